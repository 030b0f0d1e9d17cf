#include "Programm.h"

#include "Webbrowser.h"
#include "frmBmpMid.h"
#include "frmStart.h"

#include "mdlInit.h"

#include "link/Programmkanal.h"
#include "link/Telefonkanal.h"
#include "platform/Einzelinstanz.h"
#include "platform/Meldung.h"
#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Programmende.h"
#include "platform/QtSerialPort.h"
#include "platform/Startuebergabe.h"
#include "settings/Einstellungsfehler.h"
#include "settings/frmEinstellungen.h"
#include "settings/mdlEinstellungen.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <utility>

namespace Programm {

namespace {

// A file to choose once the main window is loaded.
QString g_vorgemerkteDatei;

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

// The window the user deals with now, brought to the front for a later start.
void nachVorneHolen()
{
    QWidget *fenster = QApplication::activeModalWidget();
    if (!fenster && frmBmpMid::geladen() && frmBmpMid::instanz().isVisible())
        fenster = &frmBmpMid::instanz();
    if (!fenster && frmStart::geladenes() && frmStart::geladenes()->isVisible())
        fenster = frmStart::geladenes();
    if (!fenster)
        return;
    fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->raise();
    fenster->activateWindow();
}

// The program for a model without a phone: what the start window does
// before its search, then the main window at once.
bool ohneTelefonStarten(const platform::Modell &modell)
{
    platform::KonfigOrdnerAnlegen();
    mdlEinstellungen::EinstellungenLaden(frmEinstellungen::instanz());
    vorgang::Programmkanal().setzeModellOhneTelefon(modell.index);
    mdlInit::SchriftWarnungZeigen();
    HauptfensterZeigen();
    return true;
}

} // namespace

Dateipruefung DateiPruefen(const QString &pfad)
{
    if (!QFileInfo(pfad).isFile())
        return Dateipruefung::Fehlt;
    if (!frmBmpMid::DateiOeffenbar(pfad))
        return Dateipruefung::UnbekannteArt;
    return Dateipruefung::Ok;
}

const platform::Modell *ModellVonName(const QString &name)
{
    for (const platform::Modell &modell : platform::Modelle())
        if (name.compare(QLatin1String(modell.name), Qt::CaseInsensitive) == 0)
            return &modell;
    return nullptr;
}

bool starten(const Startwunsch &wunsch)
{
    kennzeichnen();
    const QString datei = wunsch.datei.isEmpty() ? QString() : QFileInfo(wunsch.datei).absoluteFilePath();
    if (!platform::EinzigeInstanzSichern()) {
        platform::AnLaufendeUebergeben(datei);
        return false;
    }
    platform::UebergabenAnnehmen(VonSpaeteremStart);
    g_vorgemerkteDatei = datei;
    Telefonkanal &kanal = vorgang::Programmkanal();
    if (!kanal.port())
        kanal.setzePort(new platform::QtSerialPort(QCoreApplication::instance()));
    FensterVerbinden();
    settings::EinstellungsfehlerMelden();
    platform::SignaleBeobachten(aufSignal);
    if (wunsch.modell)
        return ohneTelefonStarten(*wunsch.modell);
    return frmStart::ladenUndZeigen();
}

void VonSpaeteremStart(const QString &datei)
{
    // Only what the program's own start would take.
    if (QFileInfo(datei).isAbsolute() && DateiPruefen(datei) == Dateipruefung::Ok) {
        if (frmBmpMid::geladen())
            frmBmpMid::instanz().DateiOeffnen(datei);
        else
            g_vorgemerkteDatei = datei;
    }
    nachVorneHolen();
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
    if (!g_vorgemerkteDatei.isEmpty())
        fenster.DateiOeffnen(std::exchange(g_vorgemerkteDatei, QString()));
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void HilfeZeigen() { Webbrowser::HilfeZeigen(); }

} // namespace Programm
