#pragma once

// The command-line program's exit codes. With several ports, the code of
// their failures when all failed alike, else Verschieden.
namespace cli {

enum class Ausgang : int {
    Erfolg = 0,
    // Ports failed in different ways.
    Verschieden = 1,
    // The command line is wrong: unknown command or option, a value out of its range.
    Aufruf = 2,
    // No phone: the port cannot be opened, nothing answers, or a modem or
    // an unknown phone answers.
    KeinTelefon = 3,
    // The phone's reply was damaged or of another shape, or what it holds
    // after a restore differs from the backup.
    Uebertragung = 4,
    // Refused as the window program refuses it: a file too large, no logo
    // or ringtone in the phone, a slot or setting the model does not have,
    // no SIM card.
    Abgelehnt = 5,
    // A file could not be read, is no picture, or could not be written.
    Datei = 6,
    // The port exists, but another program holds it.
    PortBelegt = 7,
    // --timeout ran out before the command ended (or, with --wait, before
    // a phone answered).
    Zeitueberschreitung = 8,
    // The phone did not answer a command (silent, or nothing but noise).
    KeineAntwort = 9,
    // The phone refused a command: ERROR or +CME ERROR.
    Verweigert = 10,
    // The port was lost during the command: a hang-up, the device gone.
    PortVerloren = 11,
    // Ended by an interrupt (Ctrl+C) while a phone was being served, as a
    // shell counts a program ended by SIGINT (128 + 2).
    Unterbrochen = 130,
    // The same for a termination request (SIGTERM, 128 + 15).
    Beendet = 143,
};

inline int alsZahl(Ausgang ausgang) { return static_cast<int>(ausgang); }

// Every code a port's result can have, for the documentation's checks.
inline constexpr Ausgang AlleAusgaenge[] = {
    Ausgang::Erfolg,       Ausgang::Verschieden,         Ausgang::Aufruf,       Ausgang::KeinTelefon,
    Ausgang::Uebertragung, Ausgang::Abgelehnt,           Ausgang::Datei,        Ausgang::PortBelegt,
    Ausgang::Zeitueberschreitung, Ausgang::KeineAntwort, Ausgang::Verweigert,   Ausgang::PortVerloren,
    Ausgang::Unterbrochen, Ausgang::Beendet,
};

// The JSON "reason" of a failure with this code: stable English words for
// scripts. Null for success; Verschieden is no port's code.
inline const char *Grundwort(Ausgang ausgang)
{
    switch (ausgang) {
    case Ausgang::Erfolg:
    case Ausgang::Verschieden:
        return nullptr;
    case Ausgang::Aufruf:
        return "usage";
    case Ausgang::KeinTelefon:
        return "no-phone";
    case Ausgang::Uebertragung:
        return "bad-reply";
    case Ausgang::Abgelehnt:
        return "rejected";
    case Ausgang::Datei:
        return "file";
    case Ausgang::PortBelegt:
        return "port-busy";
    case Ausgang::Zeitueberschreitung:
        return "time-limit";
    case Ausgang::KeineAntwort:
        return "timeout";
    case Ausgang::Verweigert:
        return "refused";
    case Ausgang::PortVerloren:
        return "port-lost";
    case Ausgang::Unterbrochen:
    case Ausgang::Beendet:
        return "interrupted";
    }
    return nullptr;
}

} // namespace cli
