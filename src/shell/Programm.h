#pragma once

#include "platform/Version.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class Telefonkanal;
class frmBmpMid;
class frmEinstellungen;

namespace platform {
struct Modell;
}

// The program as a whole: its version, its start and the wiring between the
// windows that belong to different subsystems.
namespace Programm {

inline const QString &Version = platform::ProgrammVersion;

// What the program was started with.
struct Startwunsch {
    // Opens the main window for this model at once, without a search and
    // without a phone; Setup searches as always.
    const platform::Modell *modell = nullptr;
    // A picture or ringtone to choose once the main window is up.
    QString datei;
};

// Why a file given to the program cannot be opened.
enum class Dateipruefung { Ok, Fehlt, UnbekannteArt };
Dateipruefung DateiPruefen(const QString &pfad);

// The model of that name (any case), or null.
const platform::Modell *ModellVonName(const QString &name);

// Opens the help page in the default browser.
void HilfeZeigen();

} // namespace Programm

// The window program's objects for one run: the channel it works on, the
// port dialog (made with it) and the main window (loaded by the first
// successful search), and what connects them. main() makes one; the windows
// are handed it, or what they need of it, by reference. Destroying it
// destroys the windows.
class Fensterprogramm final : public QObject {
    Q_OBJECT
public:
    // Connects the port dialog's Speichern and Abbruch to the start and main
    // windows.
    explicit Fensterprogramm(Telefonkanal &kanal);
    ~Fensterprogramm() override;

    // Creates the program's serial port on a channel without one, and loads
    // the start window, or the main window for a model without a phone.
    // False when the program is to end at once: another instance runs, and
    // the wish's file has been handed to it.
    bool starten(const Programm::Startwunsch &wunsch = {});

    Telefonkanal &kanal() const { return kanal_; }
    frmEinstellungen &einstellungen() const { return *einstellungen_; }
    // The main window, loaded on first use; it lives as long as the program.
    frmBmpMid &hauptfenster();
    bool hauptfensterGeladen() const { return hauptfenster_ != nullptr; }

    // A file from outside (a later start): chosen in the main window once it is
    // up and free; the program's windows come to the front.
    void VonSpaeteremStart(const QString &datei);

    // The program is about to end while a phone operation may run: the
    // operation is broken off (the phone left in command state) and no box is
    // shown any more, since nobody is left to read it.
    void VorgangZumEndeAbbrechen();
    // The channel works again after VorgangZumEndeAbbrechen (a new run in
    // the same process: tests).
    void ProgrammendeZuruecknehmen();

    // Shows the main window at the end of a successful search.
    void HauptfensterZeigen();

private:
    void nachSpeichernImPortDialog();
    void nachAbbruchImPortDialog();
    void aufSignal();
    void nachVorneHolen();
    bool ohneTelefonStarten(const platform::Modell &modell);

    Telefonkanal &kanal_;
    // Set once the program is to end; the channel's waits watch it.
    std::atomic<bool> programmende_{false};
    frmEinstellungen *einstellungen_;
    std::unique_ptr<frmBmpMid> hauptfenster_;
    // A file to choose once the main window is loaded.
    QString vorgemerkteDatei_;
    bool uebergabenAngenommen_ = false;
};
