#include "Programm.h"

#include "Webbrowser.h"
#include "frmBmpMid.h"
#include "frmStart.h"

#include "link/Programmkanal.h"
#include "link/Telefonkanal.h"
#include "platform/Meldung.h"
#include "platform/Programmende.h"
#include "platform/QtSerialPort.h"
#include "platform/Modelle.h"
#include "settings/frmEinstellungen.h"

#include <QApplication>
#include <QIcon>

namespace Programm {

namespace {

// After Speichern in the port dialog: the search starts afresh on the saved
// port; a main window already loaded waits hidden until it finds the phone.
void nachSpeichernImPortDialog()
{
    if (vorgang::Programmkanal().modell() && frmBmpMid::geladen())
        frmBmpMid::instanz().hide();
    else
        frmStart::entladen();
    frmStart::ladenUndZeigen();
}

// After Abbruch (only offered from Setup): back to the main window.
void nachAbbruchImPortDialog()
{
    if (frmBmpMid::geladen())
        HauptfensterZeigen();
}

// A termination request (the desktop's logout, kill, Ctrl+C in the
// terminal): the program ends as if from its own code, a running phone
// operation broken off first so that the phone is left in command state;
// main() exits with the signal's code.
void aufSignal(int)
{
    if (frmBmpMid::geladen() && frmBmpMid::instanz().isVisible()) {
        frmBmpMid::instanz().schliessenSobaldFrei(frmBmpMid::Schliessen::VomProgramm);
        return;
    }
    VorgangZumEndeAbbrechen();
    platform::ProgrammBeenden();
}

// Every window, dialogs and message boxes included, carries the program's
// icon, and a desktop matches the windows to the menu entry.
void kennzeichnen()
{
    QGuiApplication::setDesktopFileName(platform::AnwendungsKennung);
    QIcon symbol(QStringLiteral(":/bilder/programm.png"));
    symbol.addFile(QStringLiteral(":/bilder/programm_256.png"));
    QApplication::setWindowIcon(symbol);
}

} // namespace

bool starten()
{
    kennzeichnen();
    Telefonkanal &kanal = vorgang::Programmkanal();
    if (!kanal.port())
        kanal.setzePort(new platform::QtSerialPort(QCoreApplication::instance()));
    FensterVerbinden();
    platform::SignaleBeobachten(aufSignal);
    return frmStart::ladenUndZeigen();
}

void FensterVerbinden()
{
    frmEinstellungen &dialog = frmEinstellungen::instanz();
    dialog.setzeNachSpeichern(nachSpeichernImPortDialog);
    dialog.setzeNachAbbruch(nachAbbruchImPortDialog);
}

void VorgangZumEndeAbbrechen()
{
    vorgang::ProgrammendeAnfordern();
    platform::Meldung::verstummen();
}

void HauptfensterZeigen()
{
    frmBmpMid &fenster = frmBmpMid::instanz();
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void HilfeZeigen() { Webbrowser::HilfeZeigen(); }

} // namespace Programm
