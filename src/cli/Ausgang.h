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
    // A command to the phone failed or its reply was damaged.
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
    // Ended by an interrupt (Ctrl+C) while a phone was being served, as a
    // shell counts a program ended by SIGINT (128 + 2).
    Unterbrochen = 130,
    // The same for a termination request (SIGTERM, 128 + 15).
    Beendet = 143,
};

inline int alsZahl(Ausgang ausgang) { return static_cast<int>(ausgang); }

} // namespace cli
