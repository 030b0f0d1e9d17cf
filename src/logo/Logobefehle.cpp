#include "Logobefehle.h"

#include "Bildanzeige.h"
#include "DisplaybildSeite.h"
#include "mdlKonverter.h"

#include "link/ObjektLesen.h"
#include "link/ObjektSenden.h"
#include "link/Uebertragungsfehler.h"
#include "link/mdlKommunikation.h"
#include "platform/Dateidialog.h"
#include "platform/Hauptfenster.h"
#include "platform/Meldung.h"
#include "platform/ProgrammOrdner.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSaveFile>

using namespace platform::Meldung;

namespace {

const QString Titel = QStringLiteral("zevizizaz");
const QString TitelLaden = QStringLiteral("zevizizaz - Bild laden");
const QString TitelLoeschen = QStringLiteral("zevizizaz - Bild löschen");
const QString TitelSichern = QStringLiteral("zevizizaz - Bild sichern");
const QString Geladen = QStringLiteral("geladen");

constexpr float LeseTimeout = 3.5f;
constexpr float LoeschTimeout = 1.0f;
// The status bar's range while a read waits (the animation wraps before it).
constexpr int LeseFortschrittMaximum = 150;

const QByteArray TypBild = QByteArrayLiteral("BMP");
const QByteArray TypKlingelton = QByteArrayLiteral("MID");

const QString Ratschlag = QStringLiteral(
    "Sollte dieser Fehler mehrfach auftreten, obwohl die Verbindung zum Telefon besteht und die übertragene Datei "
    "für das Telefon geeignet ist, schalten Sie das Telefon bitte einmal aus und wieder ein und starten das "
    "Programm neu.");

void hinweis(const QString &text, const QString &titel = Titel)
{
    zeigen(text, Symbol::Information, Knoepfe::Ok, titel);
}

void fehler(const QString &text) { zeigen(text, Symbol::Ausrufezeichen, Knoepfe::Ok, Titel); }

void aufrufen(const std::function<void()> &f)
{
    if (f)
        f();
}

// The status line of one phone operation: text and bar shown from the start,
// hidden again (and the animation stopped) on every path out.
class Statuszeile {
public:
    enum class Art { Uebertragung, Lesen };

    Statuszeile(const QString &text, Art art)
    {
        platform::Hauptfenster *fenster = platform::hauptfenster();
        if (!fenster)
            return;
        if (art == Art::Lesen)
            fenster->setzeFortschrittMaximum(LeseFortschrittMaximum);
        fenster->setzeFortschritt(0);
        fenster->fortschrittZeigen();
        fenster->statusZeigen(text);
        if (art == Art::Lesen)
            fenster->animationStarten();
    }
    ~Statuszeile() { verbergen(); }
    Statuszeile(const Statuszeile &) = delete;
    Statuszeile &operator=(const Statuszeile &) = delete;

    void verbergen()
    {
        platform::Hauptfenster *fenster = platform::hauptfenster();
        if (!aktiv_ || !fenster)
            return;
        aktiv_ = false;
        fenster->animationAnhalten();
        fenster->fortschrittVerbergen();
        fenster->statusVerbergen();
    }

private:
    bool aktiv_ = true;
};

// Ends an operation's display before its closing message, as the user sees
// the window usable again when the message comes.
void abschliessen(Statuszeile &status, platform::FensterSperre &sperre)
{
    status.verbergen();
    sperre.aufheben();
}

mdlKommunikation::Fortschritt fortschrittsanzeige()
{
    return {[](int maximum) {
                if (platform::Hauptfenster *fenster = platform::hauptfenster())
                    fenster->setzeFortschrittMaximum(maximum);
            },
            [](int wert) {
                if (platform::Hauptfenster *fenster = platform::hauptfenster())
                    fenster->setzeFortschritt(wert);
            }};
}

QString auswahlPfad()
{
    const platform::Hauptfenster *fenster = platform::hauptfenster();
    return fenster ? fenster->auswahlPfad() : QString();
}

enum class Lesefehler { Keiner, Oeffnen, ZuGross, Leer };

// The file to send, whole; at most the size limit is read.
Lesefehler dateiLesen(const QString &pfad, QByteArray &daten)
{
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return Lesefehler::Oeffnen;
    daten = datei.read(Logobefehle::Groessengrenze);
    if (daten.size() >= Logobefehle::Groessengrenze)
        return Lesefehler::ZuGross;
    // A read that stopped short of the end is a failed read.
    if (!datei.atEnd() || datei.error() != QFileDevice::NoError)
        return Lesefehler::Oeffnen;
    // An empty file would be "sent" as no block at all and reported as a success.
    if (daten.isEmpty())
        return Lesefehler::Leer;
    return Lesefehler::Keiner;
}

QString lesefehlerText(const QString &pfad)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(pfad));
}

// Replaces the target only once all of it is written, so a failure keeps it.
bool dateiKopieren(const QString &quelle, const QString &ziel, QString &fehlertext)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        fehlertext = lesefehlerText(quelle);
        return false;
    }
    const QByteArray inhalt = ein.readAll();
    QSaveFile aus(ziel);
    if (ein.error() != QFileDevice::NoError) {
        fehlertext = lesefehlerText(quelle);
        return false;
    }
    if (!aus.open(QIODevice::WriteOnly) || aus.write(inhalt) != inhalt.size() || !aus.commit()) {
        fehlertext = mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::DateiFehler, ziel);
        return false;
    }
    return true;
}

} // namespace

Logobefehle::Logobefehle(DisplaybildSeite &seite)
    : QObject(&seite)
    , seite_(seite)
{
}

QString Logobefehle::BildTempDatei() { return platform::KonfigOrdner() + QStringLiteral("/BildTemp.bmp"); }

void Logobefehle::BilderAnpassenGeklickt()
{
    if (nachbarn.dateimusterSetzen)
        nachbarn.dateimusterSetzen(DisplaybildSeite::dateimuster(seite_.chkBmpKonv->isChecked()));
    if (platform::Hauptfenster *fenster = platform::hauptfenster())
        fenster->setzeAuswahlPfad(QString());
}

void Logobefehle::BildLesen()
{
    platform::FensterSperre sperre;
    const QByteArray befehl = mdlKommunikation::ObjektLeseBefehl(TypBild, 0);
    mdlKommunikation::BefehlSenden(befehl);
    Statuszeile status(QStringLiteral("Bild wird eingelesen..."), Statuszeile::Art::Lesen);

    QByteArray antwort;
    if (!mdlKommunikation::AntwortHolen(antwort, befehl, LeseTimeout)) {
        uebertragungsfehler::Zeigen(befehl);
        return;
    }
    if (antwort.isEmpty()) {
        abschliessen(status, sperre);
        logoGelesen_.clear();
        hinweis(QStringLiteral("Es ist kein Bild im Telefon gespeichert"), TitelLaden);
        leeresDisplayZeigen();
        return;
    }
    // A reply that cannot be decoded, or a work file that cannot be written,
    // leaves the logo read before (file, picture and flag) as it was.
    const auto ergebnis = mdlKommunikation::BildDateiSchreiben(antwort, BildTempDatei());
    if (ergebnis != mdlKommunikation::SchreibErgebnis::Geschrieben) {
        abschliessen(status, sperre);
        fehler(mdlKommunikation::SchreibFehlerText(ergebnis, BildTempDatei()));
        return;
    }
    if (!Bildanzeige::DateiZeigen(seite_.picLoad, BildTempDatei()))
        leeresDisplayZeigen();
    logoGelesen_ = Geladen;
}

void Logobefehle::BildLoeschen()
{
    if (zeigen(QStringLiteral("Soll das aktuelle Bild wirklich gelöscht werden"), Symbol::Frage, Knoepfe::JaNein,
               TitelLoeschen, Antwort::Nein)
        != Antwort::Ja)
        return;
    platform::FensterSperre sperre;
    const QByteArray befehl = mdlKommunikation::ObjektLoeschBefehl(TypBild, 0);
    mdlKommunikation::BefehlSenden(befehl);
    QByteArray antwort;
    if (mdlKommunikation::AntwortHolen(antwort, befehl, LoeschTimeout))
        leeresDisplayZeigen();
    else
        uebertragungsfehler::Zeigen(befehl);
}

void Logobefehle::BildSpeichern()
{
    platform::Dateidialog::Aufruf aufruf;
    aufruf.art = platform::Dateidialog::Art::Speichern;
    aufruf.titel = QStringLiteral("Bild sichern");
    aufruf.filter = QStringLiteral(" (*.bmp Bitmap)|*.bmp");
    aufruf.startOrdner = platform::ProgrammOrdner() + QLatin1Char('/');
    const QString ziel = platform::Dateidialog::zeigen(aufruf);
    if (ziel.isEmpty()) {
        hinweis(QStringLiteral("Speichern abgebrochen"), TitelSichern);
        return;
    }
    if (logoGelesen_.isEmpty())
        BildLesen();
    // No logo in the phone: the read has said so.
    if (logoGelesen_ != Geladen)
        return;
    QString fehlertext;
    if (!dateiKopieren(BildTempDatei(), ziel, fehlertext)) {
        fehler(fehlertext);
        return;
    }
    hinweis(QStringLiteral("Bild gespeichert"), TitelSichern);
    aufrufen(nachbarn.dateilisteAuffrischen);
}

void Logobefehle::Senden()
{
    aufrufen(nachbarn.vorschauAnhalten);
    if (istLogo())
        logoSenden();
    else
        klingeltonSenden();
    aufrufen(nachbarn.dateilisteFokussieren);
}

bool Logobefehle::istLogo() const
{
    return seite_.frameBmp->isVisible() || (nachbarn.editorSichtbar && nachbarn.editorSichtbar());
}

void Logobefehle::logoSenden()
{
    platform::FensterSperre sperre;
    Statuszeile status(QStringLiteral("Daten werden übertragen..."), Statuszeile::Art::Uebertragung);

    const bool anpassen = seite_.chkBmpKonv->isChecked();
    QString fehlertext;
    if (anpassen && !mdlKonverter::LogoUmwandeln(&fehlertext)) {
        abschliessen(status, sperre);
        fehler(fehlertext);
        return;
    }
    const QString datei = anpassen ? mdlKonverter::LogoDatei() : auswahlPfad();
    QByteArray daten;
    switch (dateiLesen(datei, daten)) {
    case Lesefehler::Keiner:
        break;
    case Lesefehler::ZuGross:
        abschliessen(status, sperre);
        hinweis(QStringLiteral("Das gewählte Bild ist zu groß"));
        return;
    case Lesefehler::Oeffnen:
        abschliessen(status, sperre);
        fehler(lesefehlerText(datei));
        return;
    case Lesefehler::Leer:
        abschliessen(status, sperre);
        fehler(QStringLiteral("Die Datei \"%1\" ist leer und wurde nicht übertragen.")
                   .arg(QDir::toNativeSeparators(datei)));
        return;
    }
    QFile::remove(mdlKonverter::LogoDatei());

    const bool gesendet = mdlKommunikation::ObjektSenden(mdlKommunikation::TextZuHex(daten), TypBild, 0,
                                                         fortschrittsanzeige());
    abschliessen(status, sperre);
    if (!gesendet) {
        hinweis(Ratschlag);
        return;
    }
    // The picture as the user picked it, not conv.bmp.
    if (!Bildanzeige::DateiZeigen(seite_.picLoad, auswahlPfad()))
        leeresDisplayZeigen();
}

void Logobefehle::klingeltonSenden()
{
    // The ringtone tab supplies its file and slot; until it does, nothing is sent.
    if (!nachbarn.klingeltonLesen)
        return;
    platform::FensterSperre sperre;
    Statuszeile status(QStringLiteral("Daten werden übertragen..."), Statuszeile::Art::Uebertragung);
    const std::optional<Klingelton> klingelton = nachbarn.klingeltonLesen();
    if (!klingelton)
        return;
    QFile::remove(mdlKonverter::LogoDatei());
    const bool gesendet = mdlKommunikation::ObjektSenden(mdlKommunikation::TextZuHex(klingelton->daten),
                                                         TypKlingelton, klingelton->slot, fortschrittsanzeige());
    abschliessen(status, sperre);
    if (!gesendet)
        hinweis(Ratschlag);
}

void Logobefehle::leeresDisplayZeigen()
{
    seite_.picLoad->setPixmap(seite_.imgHintergrund ? seite_.imgHintergrund->pixmap() : Bildanzeige::Hintergrund());
}
