/*
 * Runs one control command per call and returns its one-line answer. ausfuehren trims and logs the
 * line, splits off the first word and passes the rest to the fault switches, the phone, the line
 * or one of the helpers for stores and device. The helpers report trouble as text, where empty
 * means success, and antwort turns that into "ok" or "error ...". The class holds only references,
 * so a command takes effect at once on the objects the simulator works with; quit merely sets a
 * flag that the caller has to query through beendet().
 */
#include "Steuerung.h"

#include "Ablage.h"

#include <cstdio>

namespace phonesim {

// The literals join into one text without a line break, which keeps the answer to help on a single
// line.
const char *const SteuerungHilfe =
    "fault silence on|off | fault silence CMD [N] | fault error CMD [N] | fault cme CMD [N] | fault error off | fault cme off | "
    "fault unsolicited TEXT | fault unsolicited \"TEXT\" N | fault unsolicited off | fault split BYTES MS | "
    "fault split off | fault slow MS [N] | fault slow off | fault pause OFFSET MS [N] | fault pause off | fault noise OFFSET TEXT | fault noise OFFSET \"TEXT\" N | "
    "fault noise off | fault hangup N | fault hangup answer OFFSET | fault hangup block N OFFSET | "
    "fault hangup off | fault clear | device gone | device back | "
    "sim on|off | model NAME | pacing on|off | send TEXT | store save DIR | store load DIR | store clear | "
    "mark | minimum | state | sync | help | quit";

namespace {

// Cuts the first word off the front and leaves the rest without leading blanks: "store save my
// dir" returns "store" and leaves "save my dir". Without a blank, find gives npos and min takes
// the whole text. Both views point into the caller's line.
std::string_view kopfAbtrennen(std::string_view &zeile)
{
    while (!zeile.empty() && zeile.front() == ' ')
        zeile.remove_prefix(1);
    const std::size_t ende = std::min(zeile.find(' '), zeile.size());
    const std::string_view kopf = zeile.substr(0, ende);
    zeile.remove_prefix(ende);
    while (!zeile.empty() && zeile.front() == ' ')
        zeile.remove_prefix(1);
    return kopf;
}

std::string antwort(const std::string &fehler) { return fehler.empty() ? "ok" : "error " + fehler; }

std::optional<bool> anAus(std::string_view wert)
{
    if (wert == "on")
        return true;
    if (wert == "off")
        return false;
    return std::nullopt;
}

} // namespace

std::string Steuerung::ausfuehren(std::string_view zeile, double jetzt)
{
    // A line ended by CR LF arrives with its CR; left in place, "sim on" would fail the exact
    // comparison in anAus.
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' '))
        zeile.remove_suffix(1);
    if (zeile.empty())
        return "error empty command";
    // Logged before the command runs, so that the events it causes follow it in the log.
    protokoll_.ereignis(jetzt, "control: " + std::string(zeile));
    std::string_view rest = zeile;
    const std::string_view kopf = kopfAbtrennen(rest);

    if (kopf == "fault")
        return antwort(stoerungen_.setzen(rest));
    if (kopf == "sim" || kopf == "pacing") {
        const auto wert = anAus(rest);
        if (!wert)
            return "error " + std::string(kopf) + " takes on or off";
        if (kopf == "sim")
            telefon_.setzeSim(*wert);
        else
            leitung_.setzeTakt(*wert);
        return "ok";
    }
    if (kopf == "model") {
        if (rest.empty())
            return "error which model?";
        telefon_.setzeModell(std::string(rest));
        return "ok";
    }
    if (kopf == "send") {
        // The text is unescaped first, so \r\nRING\r\n in the command sends 8 bytes.
        const auto text = demaskieren(rest);
        if (!text || text->empty())
            return "error the text is empty or has a broken escape";
        if (!leitung_.offen())
            return "error the device is closed";
        leitung_.senden(jetzt, *text);
        return "ok";
    }
    if (kopf == "store")
        return ablage(rest);
    if (kopf == "device")
        return geraet(rest, jetzt);
    if (kopf == "mark") {
        leitung_.markieren();
        return "ok";
    }
    if (kopf == "minimum") {
        char text[96];
        // With 64-bit counters the words and two 20-digit numbers take at most 51 characters,
        // which leaves 44 for the seconds; snprintf would cut a longer text, not overrun the
        // buffer.
        std::snprintf(text, sizeof text, "ok %.6f rx %zu tx %zu", leitung_.minimumSeitMarke(),
                      leitung_.empfangenSeitMarke(), leitung_.gesendetSeitMarke());
        return text;
    }
    if (kopf == "state")
        return zustand();
    if (kopf == "sync")
        return "ok"; // answered after all input that came before it was read and logged
    if (kopf == "help")
        return std::string("ok ") + SteuerungHilfe;
    if (kopf == "quit") {
        beendet_ = true;
        return "ok";
    }
    return "error unknown command: " + std::string(zeile);
}

// The device unplugged and plugged in again: a new pair, announced with its
// name (the --link path follows it).
std::string Steuerung::geraet(std::string_view argumente, double jetzt)
{
    if (argumente == "gone") {
        if (!leitung_.offen())
            return "error the device is closed";
        leitung_.auflegen(jetzt, "device gone");
        return "ok";
    }
    if (argumente == "back") {
        std::string fehler;
        const std::string name = leitung_.oeffnen(fehler);
        // An empty name means that opening failed, and fehler then holds the reason.
        if (name.empty())
            return "error " + fehler;
        protokoll_.ereignis(jetzt, "device back: " + name);
        return "ok " + name;
    }
    return "error device gone or device back";
}

std::string Steuerung::ablage(std::string_view argumente)
{
    const std::string_view was = kopfAbtrennen(argumente);
    // Only the bare word clears; "store clear x" falls through to the usage error at the end.
    if (was == "clear" && argumente.empty()) {
        telefon_.speicher() = Speicher{};
        return "ok";
    }
    if (argumente.empty())
        return "error store save DIR, store load DIR or store clear";
    // Everything after the subcommand is the directory, so its name may contain blanks.
    const std::string ordner(argumente);
    if (was == "save")
        return antwort(ablageSichern(ordner, telefon_));
    if (was == "load")
        return antwort(ablageLaden(ordner, telefon_));
    return "error store save DIR, store load DIR or store clear";
}

std::string Steuerung::zustand() const
{
    const Klingeleinstellung &k = telefon_.klingeln();
    const Speicher &s = telefon_.speicher();
    std::string text = "ok model " + telefon_.modell().name + " sim " + (telefon_.sim() ? "on" : "off")
        + " cmee " + (telefon_.erweiterteFehler() ? "1" : "0") + " pacing " + (leitung_.takt() ? "on" : "off")
        + " device " + (leitung_.offen() ? "open" : "closed") + " type " + std::to_string(k.typ) + " volume "
        + std::to_string(k.lautstaerke) + " demo " + (k.demo ? "1" : "0") + " alert " + std::to_string(k.alarmart)
        + " vibration " + std::to_string(k.vibration) + " logo " + std::to_string(s.logo.size());
    // One pair per slot, with the size in bytes: an empty slot 0 and 176 bytes in slot 1 give
    // "ringtone0 0 ringtone1 176".
    for (std::size_t slot = 0; slot < s.klingelton.size(); ++slot)
        text += " ringtone" + std::to_string(slot) + " " + std::to_string(s.klingelton[slot].size());
    // The fault text has blanks of its own, so it stands last and runs to the end of the line.
    return text + " output " + std::to_string(leitung_.ausstehend()) + " faults " + stoerungen_.beschreibung();
}

} // namespace phonesim
