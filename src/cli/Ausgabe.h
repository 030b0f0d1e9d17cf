#pragma once

#include "Mehrfach.h"

#include <QString>

#include <cstdio>

// What the command-line program writes: one result line per port (text or
// JSON), the port list, and the progress bar on a terminal.
namespace cli {

// "COM1 (/dev/pts/3): VX70, SIM-Karte vorhanden", a failure with "Fehler: "
// before its message; one line, the message's own line breaks as blanks.
QString Textzeile(const Portergebnis &ergebnis);

// One JSON object on one line: port, device, command, ok, code, message (the
// message exactly), reason (Grundwort, null on success), cme_error with a
// "+CME ERROR:" refusal, and what the command found.
QString Jsonzeile(const Portergebnis &ergebnis, const QString &befehl);

// The exit code of all ports: success when all succeeded, the code of the
// failures when they agree, else Ausgang::Verschieden.
Ausgang GesamtAusgang(const QList<Portergebnis> &ergebnisse);

// `ports`: the COM mappings and the devices present.
QString Portliste(bool json);

// UTF-8, as the terminal shows it.
void schreiben(std::FILE *ziel, const QString &text);

// The transfer's progress on standard error, only when it is a terminal and
// the user wants output at all (not --quiet): one bar for all ports together,
// drawn over itself, gone at the end.
class Fortschrittsbalken {
public:
    explicit Fortschrittsbalken(bool still);
    ~Fortschrittsbalken();
    Fortschrittsbalken(const Fortschrittsbalken &) = delete;
    Fortschrittsbalken &operator=(const Fortschrittsbalken &) = delete;

    bool aktiv() const { return aktiv_; }
    void zeichnen(const QList<const Fortschrittsstand *> &staende);
    // Takes the bar off its line, so a line can be written there; the next
    // drawing brings it back.
    void wegnehmen();

private:
    bool aktiv_ = false;
    bool gezeichnet_ = false;
};

} // namespace cli
