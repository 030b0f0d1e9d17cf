#pragma once

#include "Protokoll.h"
#include "Stoerungen.h"
#include "Telefon.h"

#include <deque>
#include <limits>
#include <string>

namespace phonesim {

// One character at 19200 baud, 8N1: start bit, 8 data bits, stop bit.
inline constexpr double Zeichenzeit = 10.0 / 19200.0;

// The serial line between the program and the phone: the master side of a
// pseudo-terminal pair. It models the line's timing both ways (a byte reaches
// the phone one character time after the previous one, and the phone's output
// leaves no faster), applies the faults of the line, and logs every byte.
// All times are seconds on the monotonic clock of the caller.
class Leitung {
public:
    Leitung(Telefon &telefon, Stoerungen &stoerungen, Protokoll &protokoll);
    ~Leitung();
    Leitung(const Leitung &) = delete;
    Leitung &operator=(const Leitung &) = delete;

    // Opens the pair in raw mode and returns the device the program opens;
    // empty with `fehler` set when that fails. The simulator keeps a descriptor
    // of that device open itself, so the program may close and reopen it.
    // Also after a hang-up: the device comes back as a new pair.
    std::string oeffnen(std::string &fehler);

    // A symbolic link kept pointing at the current device (a new pair gets a
    // new name), removed while the device is gone and at the end.
    void setzeVerweis(const std::string &pfad) { verweis_ = pfad; }
    const std::string &verweis() const { return verweis_; }
    bool offen() const { return master_ >= 0; }
    int dateiDeskriptor() const { return master_; }
    // poll() events to wait for: input, and room for output that is held up.
    short erwarteteEreignisse() const;

    void lesen(double jetzt);
    void schreiben(double jetzt);
    // Acts on all input that has arrived by now and sends what is due.
    void fortschreiten(double jetzt);
    // When fortschreiten next has something to do; infinity when only the
    // device or the control channel can bring work.
    double naechsterTermin() const;

    // Sends text at once (paced), outside any answer.
    void senden(double jetzt, const std::string &text);
    // Closes the device: the line is dead until oeffnen() makes a new one.
    void auflegen(double jetzt, const std::string &anlass = "hangup");

    // Bytes of answers not yet written to the device (delayed ones included).
    std::size_t ausstehend() const;

    void setzeTakt(bool an) { takt_ = an; }
    bool takt() const { return takt_; }

    // The line's own minimum time for the exchanges since the mark: every
    // byte received and sent, one after the other, at 19200 baud.
    void markieren();
    std::size_t empfangenSeitMarke() const { return empfangen_ - empfangenMarke_; }
    std::size_t gesendetSeitMarke() const { return gesendet_ - gesendetMarke_; }
    double minimumSeitMarke() const { return (empfangenSeitMarke() + gesendetSeitMarke()) * Zeichenzeit; }

private:
    struct Ankunft {
        char zeichen;
        double zeit;
    };
    // A piece of output: it may start at `ab` and no earlier than `luecke`
    // after the previous piece has left.
    struct Stueck {
        std::string text;
        double ab = 0;
        double luecke = 0;
        bool begonnen = false;
        double beginn = 0;
        std::size_t pos = 0;
    };

    void behandeln(const Einheit &e, double jetzt);
    // `luecke`: the first piece waits that long after the previous one has left.
    void einreihen(const std::string &text, double ab, double luecke = 0);
    void ausgabeFortschreiten(double jetzt);
    void auflegenWennFaellig(double jetzt);
    double stueckBeginn(const Stueck &s) const;
    bool verweisSetzen(const std::string &ziel, std::string &fehler);
    void verweisEntfernen();
    double freigabeZeit(const Stueck &s) const;

    Telefon &telefon_;
    Stoerungen &stoerungen_;
    Protokoll &protokoll_;
    int master_ = -1;
    int slave_ = -1;
    bool takt_ = true;

    std::deque<Ankunft> eingang_;
    double eingangFrei_ = 0;
    std::deque<Stueck> ausgang_;
    double letzteFreigabe_ = -std::numeric_limits<double>::infinity();
    std::string ungeschrieben_;
    double letztesSchreiben_ = -1;
    // The device's input held bytes since the last write: they have arrived.
    bool eingangGesehen_ = false;
    double auflegenFaelligSeit_ = -1;
    double naechstePruefung_ = 0;
    // A hang-up inside an answer cut it: the phone says nothing more.
    bool verstummt_ = false;
    std::size_t blockZiffern_ = 0;
    std::string verweis_;

    std::size_t empfangen_ = 0, gesendet_ = 0;
    std::size_t empfangenMarke_ = 0, gesendetMarke_ = 0;
};

} // namespace phonesim
