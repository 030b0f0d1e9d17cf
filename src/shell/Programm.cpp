#include "Programm.h"

#include "Webbrowser.h"
#include "frmBmpMid.h"
#include "frmStart.h"

#include "mdlInit.h"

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
#include <QPointer>

#include <utility>

namespace Programm {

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

void HilfeZeigen() { Webbrowser::HilfeZeigen(); }

} // namespace Programm

namespace {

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

Fensterprogramm::Fensterprogramm(Telefonkanal &kanal)
    : kanal_(kanal)
    , einstellungen_(new frmEinstellungen(kanal))
{
    einstellungen_->setzeNachSpeichern([this] { nachSpeichernImPortDialog(); });
    einstellungen_->setzeNachAbbruch([this] { nachAbbruchImPortDialog(); });
}

Fensterprogramm::~Fensterprogramm()
{
    if (uebergabenAngenommen_)
        platform::UebergabenBeenden();
    hauptfenster_.reset();
    einstellungen_->entladen();
    kanal_.setzeAbbruch(nullptr);
}

frmBmpMid &Fensterprogramm::hauptfenster()
{
    if (!hauptfenster_)
        hauptfenster_ = std::make_unique<frmBmpMid>(*this);
    return *hauptfenster_;
}

// After Speichern in the port dialog: the search starts afresh on the saved
// port; a main window already loaded waits hidden until it finds the phone.
void Fensterprogramm::nachSpeichernImPortDialog()
{
    if (kanal_.modell() && hauptfensterGeladen())
        hauptfenster_->hide();
    else
        frmStart::entladen();
    frmStart::ladenUndZeigen(*this);
}

// After Abbruch (only offered from Setup): back to the main window.
void Fensterprogramm::nachAbbruchImPortDialog()
{
    if (hauptfensterGeladen())
        HauptfensterZeigen();
}

// A termination request (the desktop's logout, kill, Ctrl+C in the
// terminal): the program ends as if from its own code, a running phone
// operation broken off first so that the phone is left in command state;
// main() exits with the signal's code.
void Fensterprogramm::aufSignal()
{
    if (hauptfensterGeladen() && hauptfenster_->isVisible()) {
        hauptfenster_->schliessenSobaldFrei(frmBmpMid::Schliessen::VomProgramm);
        return;
    }
    VorgangZumEndeAbbrechen();
    platform::ProgrammBeenden();
}

// The window the user deals with now, brought to the front for a later start.
void Fensterprogramm::nachVorneHolen()
{
    QWidget *fenster = QApplication::activeModalWidget();
    if (!fenster && hauptfensterGeladen() && hauptfenster_->isVisible())
        fenster = hauptfenster_.get();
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
bool Fensterprogramm::ohneTelefonStarten(const platform::Modell &modell)
{
    platform::KonfigOrdnerAnlegen();
    mdlEinstellungen::EinstellungenLaden(*einstellungen_);
    kanal_.setzeModellOhneTelefon(modell.index);
    mdlInit::SchriftWarnungZeigen();
    HauptfensterZeigen();
    return true;
}

bool Fensterprogramm::starten(const Programm::Startwunsch &wunsch)
{
    kennzeichnen();
    const QString datei = wunsch.datei.isEmpty() ? QString() : QFileInfo(wunsch.datei).absoluteFilePath();
    if (!platform::EinzigeInstanzSichern()) {
        platform::AnLaufendeUebergeben(datei);
        return false;
    }
    uebergabenAngenommen_ = true;
    platform::UebergabenAnnehmen([this](const QString &spaetere) { VonSpaeteremStart(spaetere); });
    vorgemerkteDatei_ = datei;
    if (!kanal_.port())
        kanal_.setzePort(new platform::QtSerialPort(QCoreApplication::instance()));
    settings::EinstellungsfehlerMelden();
    // Signals are watched for the process: a program gone meanwhile (tests)
    // leaves only the end.
    platform::SignaleBeobachten([programm = QPointer<Fensterprogramm>(this)](int) {
        if (programm) {
            programm->aufSignal();
            return;
        }
        platform::ProgrammBeenden();
    });
    if (wunsch.modell)
        return ohneTelefonStarten(*wunsch.modell);
    return frmStart::ladenUndZeigen(*this);
}

void Fensterprogramm::VonSpaeteremStart(const QString &datei)
{
    // Only what the program's own start would take.
    if (QFileInfo(datei).isAbsolute() && Programm::DateiPruefen(datei) == Programm::Dateipruefung::Ok) {
        if (hauptfensterGeladen())
            hauptfenster_->DateiOeffnen(datei);
        else
            vorgemerkteDatei_ = datei;
    }
    nachVorneHolen();
}

void Fensterprogramm::VorgangZumEndeAbbrechen()
{
    programmende_ = true;
    kanal_.setzeAbbruch(&programmende_);
    platform::Meldung::verstummen();
}

void Fensterprogramm::ProgrammendeZuruecknehmen()
{
    programmende_ = false;
    kanal_.setzeAbbruch(nullptr);
}

void Fensterprogramm::HauptfensterZeigen()
{
    frmBmpMid &fenster = hauptfenster();
    if (!vorgemerkteDatei_.isEmpty())
        fenster.DateiOeffnen(std::exchange(vorgemerkteDatei_, QString()));
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}
