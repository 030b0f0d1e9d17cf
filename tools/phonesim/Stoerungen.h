#pragma once

#include "Telefon.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phonesim {

// The faults the line and the phone can show, switched by text such as
// "silence on", "error AT+CGMM", "split 3 20" (see README.md). A count of
// -1 means "every time".
class Stoerungen {
public:
    // Applies one switch. Returns an empty text on success, else what is wrong.
    std::string setzen(std::string_view befehl);

    // Whether this unit is to be refused: nothing, or whether as +CME ERROR.
    // A counted rule is used up by this call.
    std::optional<bool> ablehnungFuer(const Einheit &e);
    // Whether this unit goes unanswered (used up like a refusal rule).
    bool schweigenFuer(const Einheit &e);

    // Text to send before the next answer (used up like a counted rule).
    std::string vorspannNehmen();
    // The answer with the noise put in at its offset (at its end when it is
    // shorter); a counted noise is used up by a non-empty answer only.
    std::string rauschenEinfuegen(std::string antwort);

    bool stille() const { return stille_; }
    std::size_t stueckGroesse() const { return stueckGroesse_; }
    double stueckPause() const { return stueckPauseMs_ / 1000.0; }
    // The delay of the next answer's start (used up like a counted rule).
    double verzoegerungNehmen();
    // A pause inside the next answer: after `pauseVersatz` bytes (counted
    // from its first byte) the rest waits `pauseDauer` seconds. Used up
    // like a counted rule by a non-empty answer; none when taken is false.
    struct Pause {
        std::size_t versatz = 0;
        double dauer = 0;
    };
    std::optional<Pause> pauseNehmen(std::size_t antwortLaenge);

    // Hang-up: the device closes after this many more data blocks have been
    // answered; -1 when no hang-up is due.
    int auflegenNach() const { return auflegenNach_; }
    void blockBeantwortet();
    // Hang-up inside the next answer: it is cut after this many bytes and the
    // device closes once they have been read; -1 when none is due. Taking it
    // turns it into a hang-up that is due now.
    int auflegenInAntwort() const { return auflegenInAntwort_; }
    void auflegenInAntwortNehmen();
    // Hang-up inside a data block the program sends: blockBegonnen() counts
    // the blocks as their first byte arrives; auflegenImBlock says whether
    // the device is to close now that `ziffern` bytes of the current one
    // have arrived.
    void blockBegonnen();
    bool auflegenImBlock(std::size_t ziffern) const;
    void aufgelegt();

    // The switches in force, in the form setzen takes them.
    std::string beschreibung() const;

private:
    struct Regel {
        std::string muster; // upper case; "DATA" stands for a data block
        bool cme = false;
        int rest = -1;
    };

    static std::string regelLesen(std::string_view argumente, Regel &regel);
    static std::optional<Regel> regelTreffen(std::vector<Regel> &regeln, const Einheit &e);
    std::string regelSetzen(bool cme, std::string_view argumente);
    std::string vorspannSetzen(std::string_view argumente);
    std::string rauschenSetzen(std::string_view argumente);
    std::string auflegenSetzen(std::string_view argumente);
    std::string pauseSetzen(std::string_view argumente);

    bool stille_ = false;
    std::vector<Regel> regeln_;
    // Commands that get no answer at all.
    std::vector<Regel> stumm_;
    std::string vorspann_;
    int vorspannRest_ = 0;
    std::size_t stueckGroesse_ = 0;
    int stueckPauseMs_ = 0;
    int verzoegerungMs_ = 0;
    int verzoegerungRest_ = 0;
    std::size_t pauseVersatz_ = 0;
    int pauseMs_ = 0;
    int pauseRest_ = 0;
    int auflegenNach_ = -1;
    std::string rauschen_;
    std::size_t rauschenVersatz_ = 0;
    int rauschenRest_ = 0;
    int auflegenInAntwort_ = -1;
    int auflegenImBlockRest_ = -1; // blocks still to begin; 0: the current one
    std::size_t auflegenImBlockNach_ = 0;
};

} // namespace phonesim
