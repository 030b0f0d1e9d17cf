/*
 * Keeps the faults that are switched on and hands them out as answers and data blocks go by.
 * setzen parses a switch and stores it in the fields; the query methods later read those fields
 * and, for counted faults, use them up, so each should be called once per answer or unit. Most
 * counters share one code: -1 is every time, 0 is off, a positive number is the uses left. The
 * three hang-up fields differ: there -1 is off and 0 or more is pending, with 0 meaning that the
 * awaited block count has been reached.
 */
#include "Stoerungen.h"

#include "Protokoll.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace phonesim {

namespace {

std::string gross(std::string_view s)
{
    std::string r(s);
    // toupper is undefined for negative values, hence the unsigned char.
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return r;
}

std::string_view ohneRaender(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word.
std::string_view erstesWort(std::string_view &s)
{
    s = ohneRaender(s);
    const std::size_t ende = std::min(s.find(' '), s.size());
    const std::string_view wort = s.substr(0, ende);
    s = ohneRaender(s.substr(ende));
    return wort;
}

// Accepts the text only if all of it is a number: "12x", "", "-1" and a value too large for int
// all give nothing. from_chars skips no leading blanks and takes no plus sign, so callers pass
// trimmed text.
std::optional<int> nichtNegativ(std::string_view s)
{
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size() || wert < 0)
        return std::nullopt;
    return wert;
}

// Counts down a limited fault and leaves -1, every time, as it is. At 0 the fault is off, and the
// guard keeps it from sliding to -1 and so becoming permanent.
void verbrauchen(int &rest)
{
    if (rest > 0)
        --rest;
}

// Either the bare escaped text, or "text" in quotes followed by a count.
std::string textMitAnzahl(std::string_view argumente, std::string &bytes, int &anzahl)
{
    std::string_view text = argumente;
    anzahl = -1;
    // Only the quoted form can carry a count: RING 2 without quotes is a text of six characters.
    if (text.size() >= 2 && text.front() == '"') {
        std::size_t ende = 1;
        // A backslash skips the character after it, so an escaped quote does not end the text:
        // "a\"b" 2 gives a\"b and the count 2. The skip may land one past the end, which the >=
        // below covers.
        while (ende < text.size() && text[ende] != '"')
            ende += text[ende] == '\\' ? 2 : 1;
        if (ende >= text.size())
            return "missing closing quote";
        std::string_view nachher = ohneRaender(text.substr(ende + 1));
        text = text.substr(1, ende - 1);
        if (!nachher.empty()) {
            const auto n = nichtNegativ(nachher);
            if (!n || *n < 1)
                return "the count must be a positive number";
            anzahl = *n;
        }
    }
    const auto roh = demaskieren(text);
    if (!roh || roh->empty())
        return "the text is empty or has a broken escape";
    bytes = *roh;
    return {};
}

} // namespace

std::string Stoerungen::setzen(std::string_view befehl)
{
    std::string_view rest = befehl;
    // Fault names and on/off are compared in upper case, so their spelling in the command is free.
    // erstesWort shortens rest, so aus looks at what follows the name.
    const std::string art = gross(erstesWort(rest));
    const bool aus = gross(rest) == "OFF";

    if (art == "CLEAR" && rest.empty()) {
        *this = Stoerungen{};
        return {};
    }
    // on and off must be tested before the rule form below, which would otherwise take them as
    // commands to silence. Off also drops the silence rules for single commands; on leaves them.
    if (art == "SILENCE" && (aus || gross(rest) == "ON")) {
        stille_ = !aus;
        if (aus)
            stumm_.clear();
        return {};
    }
    if (art == "SILENCE") {
        Regel regel;
        if (std::string fehler = regelLesen(rest, regel); !fehler.empty())
            return fehler;
        stumm_.push_back(regel);
        return {};
    }
    if (art == "ERROR" || art == "CME") {
        const bool cme = art == "CME";
        if (aus) {
            // Refusals of both kinds share one list, so "error off" must leave the cme rules in
            // place, and the reverse.
            std::erase_if(regeln_, [cme](const Regel &r) { return r.cme == cme; });
            return {};
        }
        return regelSetzen(cme, rest);
    }
    if (art == "UNSOLICITED") {
        if (aus) {
            vorspann_.clear();
            vorspannRest_ = 0;
            return {};
        }
        return vorspannSetzen(rest);
    }
    if (art == "SPLIT") {
        if (aus) {
            stueckGroesse_ = 0;
            return {};
        }
        // These two statements depend on their order: the first takes its word out of rest, the
        // second reads what is left. With "split 3" nothing is left, and the switch is refused.
        const auto groesse = nichtNegativ(erstesWort(rest));
        const auto pause = nichtNegativ(rest);
        if (!groesse || *groesse < 1 || !pause)
            return "split takes the piece size in bytes and the pause in ms";
        stueckGroesse_ = static_cast<std::size_t>(*groesse);
        stueckPauseMs_ = *pause;
        return {};
    }
    if (art == "SLOW") {
        if (aus) {
            verzoegerungRest_ = 0;
            return {};
        }
        const auto ms = nichtNegativ(erstesWort(rest));
        // No count means every answer. A count of 0 is refused because 0 in the counter stands for
        // off.
        const auto anzahl = rest.empty() ? std::optional<int>(-1) : nichtNegativ(rest);
        if (!ms || !anzahl || *anzahl == 0)
            return "slow takes the delay in ms and, for the next answers only, their count";
        verzoegerungMs_ = *ms;
        // A delay of 0 ms switches the fault off: "slow 0 5" stores 0 uses, "slow 200 5" stores 5
        // and "slow 200" stores -1.
        verzoegerungRest_ = *ms > 0 ? *anzahl : 0;
        return {};
    }
    if (art == "PAUSE") {
        if (aus) {
            pauseRest_ = 0;
            return {};
        }
        return pauseSetzen(rest);
    }
    if (art == "NOISE") {
        if (aus) {
            rauschen_.clear();
            rauschenRest_ = 0;
            return {};
        }
        return rauschenSetzen(rest);
    }
    if (art == "HANGUP") {
        if (aus) {
            aufgelegt();
            return {};
        }
        // A plain number is the block count, and "hangup 0" is due without a further block. Text
        // such as "answer 5" is no number and goes on to auflegenSetzen.
        if (const auto bloecke = nichtNegativ(rest)) {
            auflegenNach_ = *bloecke;
            return {};
        }
        return auflegenSetzen(rest);
    }
    return "unknown fault: " + std::string(befehl);
}

// CMD [N]: the command's beginning and, for the next times only, their count.
std::string Stoerungen::regelLesen(std::string_view argumente, Regel &regel)
{
    regel.muster = gross(erstesWort(argumente));
    if (regel.muster.empty())
        return "which command?";
    regel.rest = -1;
    if (!argumente.empty()) {
        const auto n = nichtNegativ(argumente);
        if (!n || *n < 1)
            return "the count must be a positive number";
        regel.rest = *n;
    }
    return {};
}

std::string Stoerungen::regelSetzen(bool cme, std::string_view argumente)
{
    Regel regel;
    regel.cme = cme;
    if (std::string fehler = regelLesen(argumente, regel); !fehler.empty())
        return fehler;
    regeln_.push_back(regel);
    return {};
}

std::string Stoerungen::vorspannSetzen(std::string_view argumente)
{
    // Parsed into locals first, so a bad command leaves the earlier text and count in force.
    std::string text;
    int anzahl = -1;
    if (std::string fehler = textMitAnzahl(argumente, text, anzahl); !fehler.empty())
        return fehler;
    vorspann_ = text;
    vorspannRest_ = anzahl;
    return {};
}

std::string Stoerungen::rauschenSetzen(std::string_view argumente)
{
    const auto versatz = nichtNegativ(erstesWort(argumente));
    if (!versatz)
        return "noise takes the offset in bytes, then the text";
    std::string text;
    int anzahl = -1;
    if (std::string fehler = textMitAnzahl(argumente, text, anzahl); !fehler.empty())
        return fehler;
    rauschen_ = text;
    rauschenVersatz_ = static_cast<std::size_t>(*versatz);
    rauschenRest_ = anzahl;
    return {};
}

std::string Stoerungen::auflegenSetzen(std::string_view argumente)
{
    const std::string wo = gross(erstesWort(argumente));
    if (wo == "ANSWER") {
        const auto versatz = nichtNegativ(argumente);
        if (!versatz)
            return "hangup answer takes the offset in bytes";
        auflegenInAntwort_ = *versatz;
        return {};
    }
    if (wo == "BLOCK") {
        // With "block 2 50" the device closes in the second block to begin from now, once 50 of
        // its bytes have arrived. Both numbers start at 1 because blockBegonnen counts down to 0
        // for the current block.
        const auto block = nichtNegativ(erstesWort(argumente));
        const auto versatz = nichtNegativ(argumente);
        if (!block || *block < 1 || !versatz || *versatz < 1)
            return "hangup block takes the block from now (1 or more) and the offset in bytes (1 or more)";
        auflegenImBlockRest_ = *block;
        auflegenImBlockNach_ = static_cast<std::size_t>(*versatz);
        return {};
    }
    return "hangup takes the number of blocks, answer OFFSET or block N OFFSET";
}

std::string Stoerungen::pauseSetzen(std::string_view argumente)
{
    // Each erstesWort call removes its word, so offset, pause and optional count must be read in
    // this order.
    const auto versatz = nichtNegativ(erstesWort(argumente));
    const auto ms = nichtNegativ(erstesWort(argumente));
    const auto anzahl = argumente.empty() ? std::optional<int>(-1) : nichtNegativ(argumente);
    if (!versatz || *versatz < 1 || !ms || !anzahl || *anzahl == 0)
        return "pause takes the offset in bytes (1 or more), the pause in ms and, for the next answers only, "
               "their count";
    pauseVersatz_ = static_cast<std::size_t>(*versatz);
    pauseMs_ = *ms;
    pauseRest_ = *anzahl;
    return {};
}

double Stoerungen::verzoegerungNehmen()
{
    if (verzoegerungRest_ == 0)
        return 0;
    verbrauchen(verzoegerungRest_);
    return verzoegerungMs_ / 1000.0;
}

std::optional<Stoerungen::Pause> Stoerungen::pauseNehmen(std::size_t antwortLaenge)
{
    if (pauseRest_ == 0 || antwortLaenge == 0)
        return std::nullopt;
    verbrauchen(pauseRest_);
    // An offset beyond the answer is moved to its end: offset 10 with an answer of 6 bytes pauses
    // after byte 6.
    return Pause{std::min(pauseVersatz_, antwortLaenge), pauseMs_ / 1000.0};
}

// The first rule for this unit, used up when counted.
std::optional<Stoerungen::Regel> Stoerungen::regelTreffen(std::vector<Regel> &regeln, const Einheit &e)
{
    // Data blocks have no command text to match, so they go by the fixed word DATA.
    const std::string text = e.art == Einheit::Art::Daten ? "DATA" : gross(e.text);
    for (auto it = regeln.begin(); it != regeln.end(); ++it) {
        // The pattern is a prefix, so AT+C also matches AT+CGMM. The oldest matching rule wins:
        // after "error AT+CGMM 2" and "cme AT", two AT+CGMM are refused with a plain error and the
        // third by the cme rule.
        if (!text.starts_with(it->muster))
            continue;
        // Copied before the erase below, which makes the iterator and the rule it points to
        // invalid.
        const Regel regel = *it;
        verbrauchen(it->rest);
        if (it->rest == 0)
            regeln.erase(it);
        return regel;
    }
    return std::nullopt;
}

std::optional<bool> Stoerungen::ablehnungFuer(const Einheit &e)
{
    if (const std::optional<Regel> regel = regelTreffen(regeln_, e))
        return regel->cme;
    return std::nullopt;
}

bool Stoerungen::schweigenFuer(const Einheit &e) { return regelTreffen(stumm_, e).has_value(); }

std::string Stoerungen::vorspannNehmen()
{
    if (vorspannRest_ == 0)
        return {};
    std::string text = vorspann_;
    verbrauchen(vorspannRest_);
    return text;
}

std::string Stoerungen::rauschenEinfuegen(std::string antwort)
{
    // An empty answer returns before the count is touched, so the noise waits for one that has
    // bytes.
    if (rauschenRest_ == 0 || antwort.empty())
        return antwort;
    antwort.insert(std::min(rauschenVersatz_, antwort.size()), rauschen_);
    verbrauchen(rauschenRest_);
    return antwort;
}

void Stoerungen::auflegenInAntwortNehmen()
{
    // Moves the hang-up from "inside the next answer" to "due now": 0 in auflegenNach_ is what a
    // finished block count leaves, so callers need to check only auflegenNach() afterwards.
    auflegenInAntwort_ = -1;
    auflegenNach_ = 0;
}

void Stoerungen::blockBegonnen()
{
    // Stops at 0, the current block, and leaves -1, off, untouched.
    if (auflegenImBlockRest_ > 0)
        --auflegenImBlockRest_;
}

bool Stoerungen::auflegenImBlock(std::size_t ziffern) const
{
    // False while blocks are still to begin. At least, not exactly, the offset counts, since
    // several bytes may arrive in one go.
    return auflegenImBlockRest_ == 0 && ziffern >= auflegenImBlockNach_;
}

void Stoerungen::aufgelegt()
{
    // Clears all three forms, so a hang-up that was also pending does not strike after the device
    // comes back. "hangup off" uses the same reset.
    auflegenNach_ = -1;
    auflegenInAntwort_ = -1;
    auflegenImBlockRest_ = -1;
}

void Stoerungen::blockBeantwortet()
{
    // Going below 0 would turn a hang-up that is due into none.
    if (auflegenNach_ > 0)
        --auflegenNach_;
}

std::string Stoerungen::beschreibung() const
{
    std::string text;
    // Puts "; " between the entries but not before the first. In the entries a count appears only
    // when limited, so "slow 200" stands for every answer and "slow 200 3" for three more.
    const auto anhaengen = [&text](const std::string &teil) { text += (text.empty() ? "" : "; ") + teil; };
    if (stille_)
        anhaengen("silence on");
    for (const Regel &r : stumm_)
        anhaengen("silence " + r.muster + (r.rest > 0 ? " " + std::to_string(r.rest) : ""));
    for (const Regel &r : regeln_)
        anhaengen(std::string(r.cme ? "cme " : "error ") + r.muster
                  + (r.rest > 0 ? " " + std::to_string(r.rest) : ""));
    if (vorspannRest_ != 0)
        anhaengen("unsolicited \"" + maskieren(vorspann_) + "\""
                  + (vorspannRest_ > 0 ? " " + std::to_string(vorspannRest_) : ""));
    if (stueckGroesse_ > 0)
        anhaengen("split " + std::to_string(stueckGroesse_) + " " + std::to_string(stueckPauseMs_));
    if (verzoegerungRest_ != 0)
        anhaengen("slow " + std::to_string(verzoegerungMs_)
                  + (verzoegerungRest_ > 0 ? " " + std::to_string(verzoegerungRest_) : ""));
    if (pauseRest_ != 0)
        anhaengen("pause " + std::to_string(pauseVersatz_) + " " + std::to_string(pauseMs_)
                  + (pauseRest_ > 0 ? " " + std::to_string(pauseRest_) : ""));
    if (rauschenRest_ != 0)
        anhaengen("noise " + std::to_string(rauschenVersatz_) + " \"" + maskieren(rauschen_) + "\""
                  + (rauschenRest_ > 0 ? " " + std::to_string(rauschenRest_) : ""));
    if (auflegenNach_ >= 0)
        anhaengen("hangup " + std::to_string(auflegenNach_));
    if (auflegenInAntwort_ >= 0)
        anhaengen("hangup answer " + std::to_string(auflegenInAntwort_));
    if (auflegenImBlockRest_ >= 0)
        anhaengen("hangup block " + std::to_string(auflegenImBlockRest_) + " "
                  + std::to_string(auflegenImBlockNach_));
    return text.empty() ? "none" : text;
}

} // namespace phonesim
