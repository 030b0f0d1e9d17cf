/*
 * Carries out the read, delete, save and send commands for the phone's logo. A command that talks
 * to the phone first checks the connection, then creates a local Telefonvorgang that lives until
 * the method returns, and goes on only when the channel is ready. Reading puts the logo into
 * BildTempDatei() and sets logoGelesen_; saving copies that file and reads from the phone only
 * while the flag is empty. Sending takes its bytes from zuSendendeDaten(), which either converts
 * the chosen picture or reads its file unchanged. The preview in picLoad follows the outcome of
 * reading, deleting and sending.
 */
#include "Logobefehle.h"

#include "Bildanzeige.h"
#include "DisplaybildSeite.h"
#include "Logoobjekt.h"
#include "mdlKonverter.h"

#include "link/Objektablauf.h"
#include "link/Telefonkanal.h"
#include "link/Telefonvorgang.h"
#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"
#include "platform/Datei.h"
#include "platform/Dateidialog.h"
#include "platform/Hauptfenster.h"
#include "platform/Meldung.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Sprache.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QGroupBox>
#include <QLabel>

using namespace platform::Meldung;

namespace {

// The titles are functions, not constants, so that each call translates anew with the language
// installed at that moment.
QString titelLaden() { return QCoreApplication::translate("Logobefehle", "zevizizaz - Bild laden"); }
QString titelLoeschen() { return QCoreApplication::translate("Logobefehle", "zevizizaz - Bild löschen"); }
QString titelSichern() { return QCoreApplication::translate("Logobefehle", "zevizizaz - Bild sichern"); }
const QString Geladen = QStringLiteral("geladen");

using Anzeige = Telefonvorgang::Anzeige;
using vorgang::Fehler;
using vorgang::Hinweis;

// Replaces the target whole; a failed write keeps what it held.
bool dateiKopieren(const QString &quelle, const QString &ziel)
{
    QFile ein(quelle);
    // An empty array can mean an empty file or a failed open, so the check below asks isOpen() and
    // error() instead of the size; an empty source is copied as an empty file.
    const QByteArray inhalt = ein.open(QIODevice::ReadOnly) ? ein.readAll() : QByteArray();
    if (!ein.isOpen() || ein.error() != QFileDevice::NoError) {
        Fehler(vorgang::DateiFehlerText(vorgang::Dateiinhalt::Fehler::Unlesbar, quelle));
        return false;
    }
    if (!platform::DateiSchreiben(ziel, inhalt)) {
        vorgang::SchreibfehlerZeigen(ziel);
        return false;
    }
    return true;
}

} // namespace

// The page is the QObject parent and deletes this object with itself; window and channel are held
// by reference only and must outlive it.
Logobefehle::Logobefehle(DisplaybildSeite &seite, platform::Hauptfenster &fenster, Telefonkanal &kanal)
    : QObject(&seite)
    , seite_(seite)
    , fenster_(fenster)
    , kanal_(kanal)
{
}

QString Logobefehle::BildTempDatei() { return platform::KonfigOrdner() + QStringLiteral("/BildTemp.bmp"); }

void Logobefehle::BilderAnpassenGeklickt()
{
    emit dateimusterGeaendert(DisplaybildSeite::dateimuster(seite_.chkBmpKonv->isChecked()));
    fenster_.setzeAuswahlPfad(QString());
}

void Logobefehle::BildLesen()
{
    if (!vorgang::TelefonAngeschlossen(kanal_))
        return;
    Telefonvorgang ablauf(kanal_, &fenster_, Anzeige::Lesen,
                          QCoreApplication::translate("Logobefehle", "Bild wird eingelesen..."));
    if (!vorgang::KanalBereit(ablauf))
        return;
    const objektablauf::Ergebnis gelesen =
        objektablauf::Lesen(kanal_, logoobjekt::Typ, logoobjekt::Slot, BildTempDatei());
    using Art = objektablauf::Ergebnis::Art;
    switch (gelesen.art) {
    case Art::Erfolg:
        break;
    case Art::Uebertragung:
        Fehler(gelesen.text);
        return;
    case Art::KeinObjekt:
        ablauf.abschliessen();
        // With the flag empty LogoBereitstellen() returns false, and its next call asks the phone
        // again.
        logoGelesen_.clear();
        Hinweis(platform::Uebersetzt(logoobjekt::Kontext, logoobjekt::KeinBildText), titelLaden());
        leeresDisplayZeigen();
        return;
    case Art::AntwortFehlerhaft:
    case Art::DateiFehler:
        // A reply that cannot be decoded, or a work file that cannot be
        // written, leaves the logo read before (file, picture and flag) as it was.
        ablauf.abschliessen();
        Fehler(gelesen.text);
        return;
    }
    if (!Bildanzeige::DateiZeigen(seite_.picLoad, BildTempDatei()))
        leeresDisplayZeigen();
    // Set even when the file could not be shown: the logo's bytes are in BildTempDatei() all the
    // same and can be saved.
    logoGelesen_ = Geladen;
}

void Logobefehle::BildLoeschen()
{
    if (!vorgang::TelefonAngeschlossen(kanal_))
        return;
    // Asked before the Telefonvorgang exists, so a "no" leaves the phone and the window untouched;
    // "no" is also the preset answer.
    if (zeigen(QCoreApplication::translate("Logobefehle", "Soll das aktuelle Bild wirklich gelöscht werden"),
               Symbol::Frage, Knoepfe::JaNein, titelLoeschen(), Antwort::Nein)
        != Antwort::Ja)
        return;
    Telefonvorgang ablauf(kanal_, &fenster_);
    if (!vorgang::KanalBereit(ablauf))
        return;
    // The result serves as the condition and stays in scope in the else branch, which needs its
    // text.
    if (const objektablauf::Ergebnis geloescht = objektablauf::Loeschen(kanal_, logoobjekt::Typ, logoobjekt::Slot))
        leeresDisplayZeigen();
    else
        Fehler(geloescht.text);
}

void Logobefehle::BildSpeichern()
{
    platform::Dateidialog::Aufruf aufruf;
    aufruf.art = platform::Dateidialog::Art::Speichern;
    aufruf.titel = QCoreApplication::translate("Logobefehle", "Bild sichern");
    aufruf.filter = QCoreApplication::translate("Logobefehle", " (*.bmp Bitmap)|*.bmp");
    aufruf.startOrdner = platform::ProgrammOrdner() + QLatin1Char('/');
    const QString ziel = platform::Dateidialog::zeigen(aufruf);
    if (ziel.isEmpty()) {
        Hinweis(QCoreApplication::translate("Logobefehle", "Speichern abgebrochen"), titelSichern());
        return;
    }
    // Before the phone is asked: the logo read would be lost.
    if (!vorgang::ZielBeschreibbar(ziel))
        return;
    // No logo in the phone: the read has said so.
    if (!LogoBereitstellen())
        return;
    // Copies the file's bytes rather than saving the shown picture, so the target holds exactly
    // what the read stored.
    if (!dateiKopieren(BildTempDatei(), ziel))
        return;
    Hinweis(QCoreApplication::translate("Logobefehle", "Bild gespeichert"), titelSichern());
    emit dateienGeaendert();
}

bool Logobefehle::LogoBereitstellen()
{
    if (logoGelesen_.isEmpty())
        BildLesen();
    // BildLesen() returns nothing, so the flag tells how it went: a first read that fails leaves
    // it empty and gives false.
    return logoGelesen_ == Geladen;
}

void Logobefehle::Senden()
{
    if (!vorgang::TelefonAngeschlossen(kanal_))
        return;
    Telefonvorgang ablauf(kanal_, &fenster_, Anzeige::Uebertragung,
                          platform::Uebersetzt(vorgang::Kontext, vorgang::UebertragungText));
    if (!vorgang::KanalBereit(ablauf))
        return;

    // Fetched before anything is removed or sent; when it is empty the user has been told and the
    // operation has ended.
    const std::optional<QByteArray> daten = zuSendendeDaten(ablauf);
    if (!daten)
        return;
    // The bytes to send are already in daten, so the transfer does not need this file.
    QFile::remove(mdlKonverter::LogoDatei());
    if (!vorgang::Uebertragen(ablauf, *daten, logoobjekt::Typ, logoobjekt::Slot))
        return;
    // "aktuell" shows the logo as it went to the phone (conv.bmp's pixels
    // when adjusted), not the picture as picked.
    const QImage gesendet = QImage::fromData(*daten);
    // A file sent unchanged may hold bytes Qt cannot decode; it has gone to the phone all the
    // same, and the empty display stands in for it.
    if (gesendet.isNull())
        leeresDisplayZeigen();
    else
        Bildanzeige::Zeigen(seite_.picLoad, gesendet);
}

// Both ways end at the same size check: exactly LogoGrenze bytes still pass, one more is refused.
// Refusals go through abbrechen, whose empty result makes Senden() stop before the transfer.
std::optional<QByteArray> Logobefehle::zuSendendeDaten(Telefonvorgang &ablauf)
{
    // Ends the operation before the message appears, then shows the text as an error or as a mere
    // hint. The return type is spelled out because std::nullopt alone would not give the optional
    // that the callers pass on.
    const auto abbrechen = [&ablauf](const QString &text, bool fehler) -> std::optional<QByteArray> {
        ablauf.abschliessen();
        if (fehler)
            Fehler(text);
        else
            Hinweis(text);
        return std::nullopt;
    };
    QByteArray daten;
    if (seite_.chkBmpKonv->isChecked()) {
        // The logo previewed, made by the conversion both programs share;
        // conv.bmp is written as the work file it has always been.
        const mdlKonverter::Logo logo = seite_.logoFuer(fenster_.auswahlPfad(), kanal_.telefontyp());
        QString fehlertext;
        if (!mdlKonverter::LogoUmwandeln(logo, &fehlertext))
            return abbrechen(fehlertext, true);
        daten = logo.datei;
    } else {
        const QString datei = fenster_.auswahlPfad();
        const vorgang::Dateiinhalt inhalt = vorgang::DateiLesen(datei, vorgang::LogoGrenze);
        if (inhalt.fehler != vorgang::Dateiinhalt::Fehler::Keiner)
            return abbrechen(vorgang::DateiFehlerText(inhalt.fehler, datei), true);
        // Too long is no read error, so it is tested apart from inhalt.fehler and reported as a
        // hint.
        if (inhalt.laenger)
            return abbrechen(platform::Uebersetzt(logoobjekt::Kontext, logoobjekt::ZuGrossText), false);
        daten = inhalt.daten;
    }
    // Nothing is sent, and conv.bmp stays, for a file too large.
    if (daten.size() > vorgang::LogoGrenze)
        return abbrechen(platform::Uebersetzt(logoobjekt::Kontext, logoobjekt::ZuGrossText), false);
    return daten;
}

void Logobefehle::LogoVergessen()
{
    // BildTempDatei() may still hold the last phone's logo; the empty flag keeps it from being
    // used, as LogoBereitstellen() then reads again.
    logoGelesen_.clear();
    seite_.picLoad->clear();
}

void Logobefehle::leeresDisplayZeigen() { seite_.picLoad->setPixmap(Bildanzeige::Hintergrund(seite_.imgHintergrund_)); }
