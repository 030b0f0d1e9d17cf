/*
 * Runs one command on the phone at a serial port and turns its outcome into an exit code, a
 * message and JSON values. Vorbereiten does what needs no phone first: it reads and checks input
 * files, targets and backups. AktionAusfuehren then opens a channel, searches for the phone and
 * hands channel, model and prepared data to an Aktion, whose ausfuehren picks the method for the
 * command. Failures travel back as an Ergebnis, either alone or in a variant or optional beside
 * the wanted value, and the first one ends the command. TelefonAbwarten and TelefonWegAbwarten
 * look at a port repeatedly on channels of their own until a phone comes or goes, or the abort
 * flag is set.
 */
#include "Telefonaktion.h"

#include "Anpassung.h"

#include "link/Objektablauf.h"
#include "link/Telefonkanal.h"
#include "link/Telefonsuche.h"
#include "link/Telefonvorgang.h"
#include "link/Uebertragungsfehler.h"
#include "link/Vorgangshilfen.h"
#include "logo/Logoobjekt.h"
#include "logo/mdlKonverter.h"
#include "platform/Bild.h"
#include "platform/Datei.h"
#include "platform/Modelle.h"
#include "platform/QtSerialPort.h"
#include "platform/Sprache.h"
#include "ringtone/Klingelablauf.h"
#include "ringtone/Klingelstand.h"
#include "ringtone/Klingeltondatei.h"
#include "ringtone/Klingeltonobjekt.h"
#include "ringtone/Klingeltonvorbereitung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace cli {

namespace {

using Befehl = Auftrag::Befehl;

// What one action on the identified phone gives.
struct Ergebnis {
    Ausgang code = Ausgang::Erfolg;
    QString meldung;
    // Merged into the port's JSON by AktionAusfuehren after the model entries, so a key used in
    // both places takes the value from here.
    QJsonObject daten;
    // Set by kanalFehler alone, from the channel's result; a refusal decided in this code, such as
    // a slot the model does not offer, carries none.
    std::optional<int> cmeCode = std::nullopt;
};

// The messages the window program shares, in the chosen language.
QString sendeRatschlag() { return platform::Uebersetzt(vorgang::Kontext, vorgang::SendeRatschlag); }
QString logoZuGrossText() { return platform::Uebersetzt(logoobjekt::Kontext, logoobjekt::ZuGrossText); }
QString keinLogoText() { return platform::Uebersetzt(logoobjekt::Kontext, logoobjekt::KeinBildText); }
QString keinKlingeltonText()
{
    return platform::Uebersetzt(klingeltonobjekt::Kontext, klingeltonobjekt::KeinMidifileText);
}
QString gesichertText() { return platform::Uebersetzt(klingeltonobjekt::Kontext, klingeltonobjekt::GesichertText); }
QString geloeschtText() { return platform::Uebersetzt(klingeltonobjekt::Kontext, klingeltonobjekt::GeloeschtText); }

Ergebnis fehler(Ausgang code, const QString &meldung) { return {code, meldung, {}}; }

QString keinOrdnerText()
{
    return QCoreApplication::translate("cli", "Es konnte kein temporärer Ordner angelegt werden.");
}

// The exit code of a command the phone did not take, by why it did not.
Ausgang ausgangFuer(const Kanalergebnis &kanal)
{
    using Grund = Kanalergebnis::Grund;
    switch (kanal.grund) {
    case Grund::KeineAntwort:
        return Ausgang::KeineAntwort;
    case Grund::Verweigert:
        return Ausgang::Verweigert;
    case Grund::PortVerloren:
        return Ausgang::PortVerloren;
    case Grund::Abgebrochen:
        return Ausgang::Unterbrochen;
    // Neither case names a cause with an exit code of its own, so both fall out of the switch to
    // the general transfer code.
    case Grund::Unverstaendlich:
    case Grund::Keiner: // a failure whose command was taken: its reply
        break;
    }
    return Ausgang::Uebertragung;
}

// A failed command with the program's message for it.
Ergebnis kanalFehler(const Kanalergebnis &kanal, const QString &meldung)
{
    // The JSON part stays empty; the code comes from the channel's reason, while the wording is
    // the caller's.
    return {ausgangFuer(kanal), meldung, {}, kanal.cmeCode};
}

Ergebnis uebertragungsfehler(const QByteArray &befehl, const Kanalergebnis &kanal)
{
    return kanalFehler(kanal, uebertragungsfehler::FuerBefehl(befehl));
}

// The first command of the ringer frame that failed, or else `befehl`.
Ergebnis rahmenFehler(const klingelablauf::DirekterRahmen &rahmen, const QByteArray &befehl)
{
    // The frame remembers its failed command, which can be an earlier one than the caller's last.
    // `befehl` stands in when the frame recorded none; callers that have already seen a recorded
    // failure pass an empty one.
    return uebertragungsfehler(rahmen.fehlgeschlagen().value_or(befehl), rahmen.grund());
}

QString antwortFehlerhaft()
{
    return QCoreApplication::translate("cli", "Die Antwort des Telefons ist unvollständig oder fehlerhaft.");
}

QString dateiName(const QString &pfad) { return QDir::toNativeSeparators(pfad); }

// The message shows the path with the platform's separators, the JSON keeps it as given.
// alleKlingeltoeneLesen takes the size back out of "bytes", so that key has to stay in step with
// it.
Ergebnis gespeichert(const QString &erfolg, const QString &ziel, qint64 groesse)
{
    return {Ausgang::Erfolg,
            QCoreApplication::translate("cli", "%1: %2 (%3 Bytes)").arg(erfolg, dateiName(ziel)).arg(groesse),
            {{QStringLiteral("file"), ziel}, {QStringLiteral("bytes"), groesse}}};
}

QString keinBildText(const QString &pfad)
{
    return QCoreApplication::translate("cli",
                                       "Die Datei \"%1\" ist kein lesbares Bild (BMP, JPEG, GIF, PNG, WebP oder TIFF).")
        .arg(dateiName(pfad));
}

// Both callbacks hold a reference to `stand`, so it must outlive the transfer they are handed to.
mdlKommunikation::Fortschritt fortschrittFuer(Fortschrittsstand &stand)
{
    return {[&stand](int maximum) { stand.maximum = maximum; }, [&stand](int wert) { stand.wert = wert; }};
}

// One command on one identified phone: its channel, model and progress.
class Aktion {
public:
    // Dereferences kanal.modell(), so the phone on the channel must be identified before an Aktion
    // is made. Channel, model and progress are held by reference and must outlive it.
    Aktion(Telefonkanal &kanal, Fortschrittsstand &stand, const QString &portName)
        : kanal_(kanal)
        , modell_(*kanal.modell())
        , stand_(stand)
        , portName_(portName)
    {
    }

    Ergebnis ausfuehren(const Auftrag &auftrag, const Vorbereitung &vorbereitung, const QString &ziel);

private:
    QString modellName() const { return QString::fromLatin1(modell_.name); }
    // `slot` must be an index into the model's table modell_.speicher.
    QString slotName(int slot) const { return QString::fromUtf8(modell_.speicher[size_t(slot)].beschriftung); }

    Ergebnis senden(const QByteArray &daten, const QByteArray &typ, int slot);
    Ergebnis lesen(const QByteArray &typ, int slot, const QString &ziel, const QString &keinObjekt,
                   const QString &erfolg);
    Ergebnis loeschen(const QByteArray &typ, int slot, const QString &erfolg);
    Ergebnis logoLesen(const QString &ziel);

    Ergebnis identifizieren() const;
    Ergebnis logoSenden(const Auftrag &auftrag);
    std::optional<Ergebnis> slotAbgelehnt(int slot) const;
    Ergebnis klingeltonSenden(const Vorbereitung &vorbereitung, int slot);

    std::variant<klingelablauf::Klingelbericht, Ergebnis> klingelAbfragen();
    Ergebnis klingelZeigen();
    std::optional<Ergebnis> einstellungAbgelehnt(const Auftrag &auftrag) const;
    std::variant<std::optional<int>, Ergebnis> gewaehlterTyp(const Auftrag &auftrag) const;
    Ergebnis klingelSetzen(const Auftrag &auftrag);

    QList<int> waehlbareSpeicher() const;
    std::variant<QByteArray, Ergebnis> objektHolen(const QByteArray &typ, int slot, const QTemporaryDir &ablage);
    Ergebnis alleKlingeltoeneLesen(const QString &ziel);
    Ergebnis alleKlingeltoeneLoeschen();
    std::variant<Klingelwerte, Ergebnis> klingelwerteLesen();
    Ergebnis sichern(const QString &ordner, const QString &port);
    std::optional<Ergebnis> objektZurueckschreiben(const Sicherungsobjekt &objekt, const QTemporaryDir &ablage);
    std::optional<Ergebnis> klingelZurueckschreiben(const Klingelwerte &werte);
    Ergebnis wiederherstellen(const Sicherung &sicherung);

    Telefonkanal &kanal_;
    const platform::Modell &modell_;
    Fortschrittsstand &stand_;
    const QString portName_;
};

// The object sent; on failure the transfer's own message and the advice.
Ergebnis Aktion::senden(const QByteArray &daten, const QByteArray &typ, int slot)
{
    const objektablauf::Ergebnis gesendet = objektablauf::Senden(kanal_, daten, typ, slot, fortschrittFuer(stand_));
    // The advice on sending is appended to the transfer's own text here, so the callers pass a
    // failure on as it is.
    if (!gesendet)
        return kanalFehler(gesendet.kanal, gesendet.text + QLatin1Char(' ') + sendeRatschlag());
    // The message stays empty: logoSenden and klingeltonSenden put in their own, and
    // objektZurueckschreiben looks at the code alone.
    return {Ausgang::Erfolg, {}, {{QStringLiteral("bytes"), daten.size()}}};
}

Ergebnis Aktion::lesen(const QByteArray &typ, int slot, const QString &ziel, const QString &keinObjekt,
                       const QString &erfolg)
{
    // The object goes straight into the target file, without a temporary file between as in
    // objektHolen.
    const objektablauf::Ergebnis gelesen = objektablauf::Lesen(kanal_, typ, slot, ziel);
    using Art = objektablauf::Ergebnis::Art;
    switch (gelesen.art) {
    case Art::Erfolg:
        break;
    case Art::Uebertragung:
        return kanalFehler(gelesen.kanal, gelesen.text);
    case Art::AntwortFehlerhaft:
        // Here the exit code is set directly and not taken from the channel: the trouble lies in
        // what the reply held, so there is no channel reason to translate.
        return fehler(Ausgang::Uebertragung, gelesen.text);
    // The one outcome of this method with the code Abgelehnt, since ausgangFuer does not return
    // it. alleKlingeltoeneLesen tells an empty slot from a real failure by exactly this, so no
    // other case here may use the code.
    case Art::KeinObjekt:
        return fehler(Ausgang::Abgelehnt, keinObjekt);
    case Art::DateiFehler:
        return fehler(Ausgang::Datei, gelesen.text);
    }
    // The size is taken from the finished file, so it counts the bytes the reader wrote there.
    return gespeichert(erfolg, ziel, QFileInfo(ziel).size());
}

// The window program's work file keeps the 0x00 the reader appends; the
// command line's file is the picture exactly, as its BMP header counts it.
Ergebnis Aktion::logoLesen(const QString &ziel)
{
    // The folder and the file read into it are removed when `ablage` goes out of scope, on each
    // return below.
    const QTemporaryDir ablage;
    if (!ablage.isValid())
        return fehler(Ausgang::Datei, keinOrdnerText());
    auto geholt = objektHolen(logoobjekt::Typ, logoobjekt::Slot, ablage);
    if (const Ergebnis *e = std::get_if<Ergebnis>(&geholt))
        return *e;
    // An empty picture stands for no logo and is refused before the target is written, so an
    // existing file there is left as it was.
    const QByteArray bild = logoobjekt::Bilddatei(std::get<QByteArray>(geholt));
    if (bild.isEmpty())
        return fehler(Ausgang::Abgelehnt, keinLogoText());
    if (!platform::DateiSchreiben(ziel, bild))
        return fehler(Ausgang::Datei,
                      mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::DateiFehler, ziel));
    return gespeichert(QCoreApplication::translate("cli", "Bild gespeichert"), ziel, bild.size());
}

// `erfolg` becomes the message as it stands. alleKlingeltoeneLoeschen passes an empty one and
// words a single message for the whole run.
Ergebnis Aktion::loeschen(const QByteArray &typ, int slot, const QString &erfolg)
{
    if (const objektablauf::Ergebnis geloescht = objektablauf::Loeschen(kanal_, typ, slot); !geloescht)
        return kanalFehler(geloescht.kanal, geloescht.text);
    return {Ausgang::Erfolg, erfolg, {}};
}

// Sends nothing. It is reached after a successful search, and AktionAusfuehren answers for a phone
// without a SIM card itself, so the text can say that a card is present.
Ergebnis Aktion::identifizieren() const
{
    return {Ausgang::Erfolg, QCoreApplication::translate("cli", "%1, SIM-Karte vorhanden").arg(modellName()), {}};
}

Ergebnis Aktion::logoSenden(const Auftrag &auftrag)
{
    // Without error diffusion the nearest colour is taken. Both options come from the command
    // line; the picture's form otherwise depends on the model's index, which is why the conversion
    // waits until the phone is known.
    const mdlKonverter::Logooptionen optionen{
        .reduktion = auftrag.fehlerstreuung ? mdlKonverter::Farbreduktion::Fehlerstreuung
                                            : mdlKonverter::Farbreduktion::Naechste,
        .seitenverhaeltnisBeibehalten = auftrag.seitenverhaeltnis};
    // The window program's send makes its logo by the same call.
    const mdlKonverter::Logo logo = mdlKonverter::LogoErzeugen(auftrag.datei, modell_.index, optionen);
    if (!logo.geladen() || logo.datei.isEmpty())
        return fehler(Ausgang::Datei, keinBildText(auftrag.datei));
    // The limit applies to the converted logo and not to the file the user named: a large photo
    // may pass when its converted form is small enough.
    if (logo.datei.size() > vorgang::LogoGrenze)
        return fehler(Ausgang::Abgelehnt, logoZuGrossText());
    Ergebnis ergebnis = senden(logo.datei, logoobjekt::Typ, logoobjekt::Slot);
    // Only success gets this text; a failure keeps the message senden composed.
    if (ergebnis.code == Ausgang::Erfolg)
        ergebnis.meldung = QCoreApplication::translate("cli", "Logo übertragen (%1 Bytes)").arg(logo.datei.size());
    return ergebnis;
}

// Models 1 to 4 have slot 0 only, as the ringtone tab offers.
std::optional<Ergebnis> Aktion::slotAbgelehnt(int slot) const
{
    // Uses `slot` as an index before anything else, so the number must already lie within the
    // table; this check decides whether the model offers it, not whether it exists.
    if (modell_.speicher[size_t(slot)].waehlbar)
        return std::nullopt;
    return fehler(Ausgang::Abgelehnt,
                  QCoreApplication::translate("cli", "Der Klingeltonspeicher %1 („%2“) ist beim %3 nicht wählbar.")
                      .arg(slot)
                      .arg(slotName(slot), modellName()));
}

// The bytes were made by Vorbereiten and are the same for each port. What remains to be checked
// here is the slot, because that depends on the model.
Ergebnis Aktion::klingeltonSenden(const Vorbereitung &vorbereitung, int slot)
{
    if (auto abgelehnt = slotAbgelehnt(slot))
        return *abgelehnt;
    Ergebnis ergebnis = senden(vorbereitung.klingelton, klingeltonobjekt::Typ, slot);
    if (ergebnis.code == Ausgang::Erfolg)
        ergebnis.meldung = QCoreApplication::translate("cli", "Klingelton übertragen in „%1“ (%2 Bytes)")
                               .arg(slotName(slot))
                               .arg(vorbereitung.klingelton.size());
    return ergebnis;
}

// The alert mode is the index: 0 gives the normal alert, 1 the silent one, 2 the beep. The macro
// merely marks the texts for translation; klingelBericht translates them when it uses them.
const char *const AlarmartTexte[] = {QT_TRANSLATE_NOOP("cli", "normaler Alarm"),
                                     QT_TRANSLATE_NOOP("cli", "lautloser Alarm"),
                                     QT_TRANSLATE_NOOP("cli", "Einzelsignal (Beep)")};

// What the phone reported, or why it could not be read: the first failed
// command, or a reply of another shape.
std::optional<Ergebnis> berichtFehler(const klingelablauf::DirekterRahmen &rahmen,
                                      const klingelablauf::Klingelbericht &bericht, const platform::Modell &modell)
{
    // A failed command goes before a missing value, since the gap is then its consequence. The
    // frame is known to hold the failed command at this point, so the fallback can be empty.
    if (rahmen.fehlgeschlagen())
        return rahmenFehler(rahmen, {});
    // A state counts when both its type and its volume are there. letzterStand, klingelBericht and
    // klingelwerteLesen dereference them without asking again and rely on this check.
    const auto vollstaendig = [](const std::optional<klingelstand::Klingelstand> &stand) {
        return stand && stand->typ && stand->lautstaerke;
    };
    // A model without ringer options needs the plain state and nothing more. With them, alert mode
    // and vibration must be there too, and a second state if the alert query went on to ask for
    // the ringtone: klingeltonGefragt set with a volume missing is thus an incomplete reply.
    const bool unvollstaendig = !vollstaendig(bericht.stand)
        || (modell.klingeloptionen
            && (!bericht.alarm.alarmart || !bericht.vibration
                || (bericht.alarm.klingeltonGefragt && !vollstaendig(bericht.alarm.stand))));
    if (unvollstaendig)
        return fehler(Ausgang::Uebertragung, antwortFehlerhaft());
    return std::nullopt;
}

// The type and volume shown are those asked last.
const klingelstand::Klingelstand &letzterStand(const klingelablauf::Klingelbericht &bericht)
{
    // Call it after berichtFehler has found nothing, because bericht.stand is dereferenced when
    // the alert query brought no state. The reference points into `bericht`, which must live as
    // long as it is used.
    return bericht.alarm.stand ? *bericht.alarm.stand : *bericht.stand;
}

// Formats a report that berichtFehler has passed, as text for people and as JSON for programs; it
// does not talk to the phone.
Ergebnis klingelBericht(const klingelablauf::Klingelbericht &bericht, const platform::Modell &modell)
{
    const klingelstand::Klingelstand &stand = letzterStand(bericht);
    // The phone's type number differs from the one shown to the user. The JSON gives the shown
    // one, the same numbering gewaehlterTyp expects for a type on the command line.
    const int typ = klingelstand::AngezeigteTypnummer(*stand.typ);
    const int lautstaerke = *stand.lautstaerke;
    const QString typText = klingelstand::TypText(&modell, *stand.typ);
    const QString lautstaerkeText = klingelstand::LautstaerkeText(&modell, lautstaerke);
    // "alert" and "vibration" start as null and are replaced below when reported, so the keys
    // exist for a model without these options as well.
    QJsonObject daten{{QStringLiteral("type"), typ},
                      {QStringLiteral("type_label"), typText},
                      {QStringLiteral("volume"), lautstaerke},
                      {QStringLiteral("volume_label"), lautstaerkeText},
                      {QStringLiteral("demo"), stand.demoLaeuft},
                      {QStringLiteral("alert"), QJsonValue::Null},
                      {QStringLiteral("vibration"), QJsonValue::Null}};
    QString meldung = QCoreApplication::translate("cli", "Typ %1 („%2“), Lautstärke %3 („%4“)")
                          .arg(typ)
                          .arg(typText)
                          .arg(lautstaerke)
                          .arg(lautstaerkeText);
    // The value indexes AlarmartTexte, so it must be 0, 1 or 2. A mode of 1, for example, appends
    // "lautloser Alarm" to the message.
    if (const std::optional<int> alarmart = bericht.alarm.alarmart) {
        daten[QStringLiteral("alert")] = AlarmartName(*alarmart);
        meldung += QStringLiteral(", ") + QCoreApplication::translate("cli", AlarmartTexte[*alarmart]);
    }
    if (bericht.vibration) {
        daten[QStringLiteral("vibration")] = *bericht.vibration ? QStringLiteral("on") : QStringLiteral("off");
        meldung += *bericht.vibration ? QCoreApplication::translate("cli", ", Vibrationsalarm an")
                                      : QCoreApplication::translate("cli", ", Vibrationsalarm aus");
    }
    return {Ausgang::Erfolg, meldung, daten};
}

// What the phone reports, asked as the ringtone page asks it.
std::variant<klingelablauf::Klingelbericht, Ergebnis> Aktion::klingelAbfragen()
{
    // Abfragen returns whatever values it got, and the frame keeps the first failure. Both are
    // therefore judged together afterwards by berichtFehler.
    klingelablauf::DirekterRahmen rahmen(kanal_);
    klingelablauf::Klingelbericht bericht = klingelablauf::Abfragen(rahmen.rahmen(), &modell_);
    if (auto fehlgeschlagen = berichtFehler(rahmen, bericht, modell_))
        return *fehlgeschlagen;
    return bericht;
}

// Also the last step of klingelSetzen, so a change is answered with the same message and JSON as a
// plain query.
Ergebnis Aktion::klingelZeigen()
{
    const auto bericht = klingelAbfragen();
    if (const Ergebnis *fehlgeschlagen = std::get_if<Ergebnis>(&bericht))
        return *fehlgeschlagen;
    return klingelBericht(std::get<klingelablauf::Klingelbericht>(bericht), modell_);
}

// What the ringtone page would not let the user set on this model.
std::optional<Ergebnis> Aktion::einstellungAbgelehnt(const Auftrag &auftrag) const
{
    // What counts is that the option was given, not its value: asking to turn vibration off is
    // refused as well on a model without ringer options.
    if ((auftrag.alarmart || auftrag.vibration) && !modell_.klingeloptionen)
        return fehler(
            Ausgang::Abgelehnt,
            QCoreApplication::translate("cli", "Das %1 kennt weder Alarmart noch Vibrationsalarm.").arg(modellName()));
    // Both bounds belong to the range. Volume 0 is a given value like any other, because the
    // optional is tested for presence before the number is compared.
    if (auftrag.lautstaerke
        && (*auftrag.lautstaerke < modell_.lautstaerkeVon || *auftrag.lautstaerke > modell_.lautstaerkeBis))
        return fehler(Ausgang::Abgelehnt,
                      QCoreApplication::translate("cli", "Die Lautstärke %1 liegt beim %2 nicht im Bereich %3 bis %4.")
                          .arg(*auftrag.lautstaerke)
                          .arg(modellName())
                          .arg(modell_.lautstaerkeVon)
                          .arg(modell_.lautstaerkeBis));
    return std::nullopt;
}

// The phone's type for the type given as the ringtone page shows it;
// nothing when none was given.
std::variant<std::optional<int>, Ergebnis> Aktion::gewaehlterTyp(const Auftrag &auftrag) const
{
    // A type given by its number among the individual ones goes before `typ`, which is not looked
    // at in that case.
    if (const std::optional<int> nummer = auftrag.individuellerTyp) {
        if (const std::optional<int> typ = klingelstand::IndividuellerTyp(modell_, *nummer))
            return typ;
        return fehler(Ausgang::Abgelehnt,
                      QCoreApplication::translate("cli", "Das %1 hat keinen Klingeltyp „Individuell %2“.")
                          .arg(modellName())
                          .arg(*nummer));
    }
    // An empty optional means that the type is to stay as it is, unlike an Ergebnis, which means a
    // refusal.
    if (!auftrag.typ)
        return std::optional<int>();
    // The number is converted to the phone's numbering first and the range 1 to typBis is checked
    // there. The message converts both bounds back, so the user reads them in the numbering used
    // for the input.
    const int typ = klingelstand::TypAusAngezeigter(*auftrag.typ);
    if (typ < 1 || typ > modell_.typBis)
        return fehler(Ausgang::Abgelehnt,
                      QCoreApplication::translate("cli", "Der Klingeltyp %1 liegt beim %2 nicht im Bereich %3 bis %4.")
                          .arg(*auftrag.typ)
                          .arg(modellName())
                          .arg(klingelstand::AngezeigteTypnummer(1))
                          .arg(klingelstand::AngezeigteTypnummer(modell_.typBis)));
    return std::optional<int>(typ);
}

// Each change as the ringtone page makes it, in the page's order: alert
// mode, type and volume, vibration; then what the phone reports now.
Ergebnis Aktion::klingelSetzen(const Auftrag &auftrag)
{
    // Both checks that need just the model and the request come before the first command, so a
    // request refused by them changes nothing in the phone.
    if (auto abgelehnt = einstellungAbgelehnt(auftrag))
        return *abgelehnt;
    const auto typWahl = gewaehlterTyp(auftrag);
    if (const Ergebnis *abgelehnt = std::get_if<Ergebnis>(&typWahl))
        return *abgelehnt;
    const std::optional<int> typ = std::get<std::optional<int>>(typWahl);
    // `direkt` records failures of the commands sent through `rahmen`, and rahmenFehler reads them
    // from it. The same frame serves the query and the changes up to the check at the end.
    klingelablauf::DirekterRahmen direkt(kanal_);
    const klingelablauf::Befehlsrahmen rahmen = direkt.rahmen();
    // Presence counts here, so a requested volume of 0 also makes this true.
    const bool typOderLautstaerke = typ || auftrag.lautstaerke;
    klingelablauf::Klingelbericht vorher;
    // The command that sets type or volume carries both values, so the current state is needed to
    // fill in the half that was not given. A change of alert mode or vibration alone skips this
    // query.
    if (typOderLautstaerke) {
        vorher = klingelablauf::Abfragen(rahmen, &modell_);
        if (auto fehlgeschlagen = berichtFehler(direkt, vorher, modell_))
            return *fehlgeschlagen;
        // The page locks type and volume while the phone is silent or beeps.
        if (auftrag.alarmart.value_or(vorher.alarm.alarmart.value_or(0)) != 0)
            return fehler(Ausgang::Abgelehnt,
                          QCoreApplication::translate(
                              "cli", "Klingeltyp und Lautstärke lassen sich nur bei normalem Alarm einstellen."));
    }
    // Handed to AlarmartSetzen but not read here, since klingelZeigen asks the phone afresh at the
    // end.
    klingelablauf::Alarmabfrage alarm;
    // Must come before type and volume. If the phone is silent (1) and the request says normal (0)
    // together with a new type, the check above goes by the requested 0 and lets it through; the
    // phone has to be at normal alert before the type is sent.
    if (auftrag.alarmart && !klingelablauf::AlarmartSetzen(rahmen, &modell_, *auftrag.alarmart, alarm))
        return rahmenFehler(direkt, klingelstand::AlarmartBefehl(*auftrag.alarmart));
    if (typOderLautstaerke) {
        const klingelstand::Klingelstand &stand = letzterStand(vorher);
        // With a volume of 3 and no type given, this is 3 and the command below takes the current
        // type from `stand`. With a type alone, the current volume is sent along unchanged.
        const int lautstaerke = auftrag.lautstaerke.value_or(*stand.lautstaerke);
        const QByteArray befehl = typ ? klingelstand::TypBefehl(*typ, lautstaerke)
                                              : klingelstand::LautstaerkeBefehl(*stand.typ, lautstaerke);
        // Whether the setting was taken is judged by `gesetzt`; the command is passed on as the
        // fallback in case the frame recorded no failed one.
        if (!klingelablauf::KlingeltonSetzen(rahmen, befehl).gesetzt)
            return rahmenFehler(direkt, befehl);
    }
    std::optional<bool> vibration;
    // The request holds a number and VibrationSetzen wants a bool, hence the comparison; the error
    // text is looked up with the number itself.
    if (auftrag.vibration && !klingelablauf::VibrationSetzen(rahmen, &modell_, *auftrag.vibration != 0, vibration))
        return rahmenFehler(direkt, klingelstand::VibrationBefehl(*auftrag.vibration));
    // Looks at the frame as a whole: a failure it recorded ends the action here even when the
    // setters above reported success.
    if (direkt.fehlgeschlagen())
        return rahmenFehler(direkt, {});
    // What the phone reports now, as the page shows it after a change.
    return klingelZeigen();
}

// The ringtone slots the model lets the user choose.
QList<int> Aktion::waehlbareSpeicher() const
{
    // In ascending order. Reading and deleting with --slot all go by this list, and sichern takes
    // its length as the total in its message.
    QList<int> liste;
    for (int slot = 0; slot < int(modell_.speicher.size()); ++slot) {
        if (modell_.speicher[size_t(slot)].waehlbar)
            liste << slot;
    }
    return liste;
}

// The object the phone holds, read through a file in `ablage`; empty when
// there is none.
std::variant<QByteArray, Ergebnis> Aktion::objektHolen(const QByteArray &typ, int slot, const QTemporaryDir &ablage)
{
    // Type and slot make the name, so the logo and the ringtones of one backup do not overwrite
    // each other in the shared folder.
    const QString datei = ablage.filePath(QStringLiteral("%1-%2").arg(QString::fromLatin1(typ)).arg(slot));
    const objektablauf::Ergebnis gelesen = objektablauf::Lesen(kanal_, typ, slot, datei);
    using Art = objektablauf::Ergebnis::Art;
    switch (gelesen.art) {
    case Art::Erfolg:
        break;
    // No failure here, unlike in lesen: sichern records the empty object, logoLesen turns it into
    // its own refusal, and objektZurueckschreiben finds it different from what it wrote.
    case Art::KeinObjekt:
        return QByteArray();
    case Art::DateiFehler:
        return fehler(Ausgang::Datei, gelesen.text);
    case Art::Uebertragung:
        return kanalFehler(gelesen.kanal, gelesen.text);
    case Art::AntwortFehlerhaft:
        return fehler(Ausgang::Uebertragung, gelesen.text);
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return fehler(Ausgang::Datei,
                      QCoreApplication::translate("cli", "Die Datei \"%1\" konnte nicht gelesen werden.").arg(datei));
    // sichern stores these bytes and objektZurueckschreiben compares with them after writing. Both
    // must therefore pass through the same trimming below, or an unchanged logo would seem to
    // differ by one byte.
    QByteArray daten = f.readAll();
    // A read file ends with a 0x00 the reader adds; a ringtone's last block
    // lacks that byte, a logo's does not. Without it, the logo is the very
    // object the phone holds, and writing it back gives the same object.
    if (typ == logoobjekt::Typ && daten.endsWith('\0'))
        daten.chop(1);
    return daten;
}

// --slot all: each slot into its own file; an empty slot is no failure
// while another holds a ringtone.
Ergebnis Aktion::alleKlingeltoeneLesen(const QString &ziel)
{
    // Collects the message's parts for full and empty slots separately, while `liste` holds both
    // in slot order for the JSON.
    QStringList gelesen;
    QStringList leer;
    QJsonArray liste;
    for (const int slot : waehlbareSpeicher()) {
        const QString datei = SlotDatei(ziel, slot);
        Ergebnis e = lesen(klingeltonobjekt::Typ, slot, datei, keinKlingeltonText(), gesichertText());
        // lesen gives this code solely for a slot without an object, so the loop may go on; other
        // failures stop it below.
        if (e.code == Ausgang::Abgelehnt) {
            leer << QStringLiteral("%1 („%2“)").arg(slot).arg(slotName(slot));
            liste.append(QJsonObject{{QStringLiteral("slot"), slot}, {QStringLiteral("empty"), true}});
            continue;
        }
        // Stops at the first real failure and returns it alone. Files of slots already read stay
        // where they are, since nothing here removes them.
        if (e.code != Ausgang::Erfolg)
            return e;
        const qint64 bytes = e.daten.value(QStringLiteral("bytes")).toInteger();
        gelesen << QCoreApplication::translate("cli", "%1 (%2 Bytes)").arg(dateiName(datei)).arg(bytes);
        liste.append(QJsonObject{{QStringLiteral("slot"), slot}, {QStringLiteral("file"), datei},
                                 {QStringLiteral("bytes"), bytes}});
    }
    // Finding each slot empty is a refusal, with the same text and code as reading a single empty
    // slot.
    if (gelesen.isEmpty())
        return fehler(Ausgang::Abgelehnt, keinKlingeltonText());
    // With slot 0 read and slot 1 empty, the text names the file and size for slot 0 and then adds
    // "; leer: Speicher 1" with that slot's name.
    QString meldung = QStringLiteral("%1: %2").arg(gesichertText(), gelesen.join(QStringLiteral(", ")));
    if (!leer.isEmpty())
        meldung += QCoreApplication::translate("cli", "; leer: Speicher ") + leer.join(QStringLiteral(", "));
    return {Ausgang::Erfolg, meldung, {{QStringLiteral("slots"), liste}}};
}

Ergebnis Aktion::alleKlingeltoeneLoeschen()
{
    QStringList namen;
    for (const int slot : waehlbareSpeicher()) {
        // The empty text is enough because the message is put together after the loop. A failure
        // ends the run, and the slots before it stay deleted.
        const Ergebnis e = loeschen(klingeltonobjekt::Typ, slot, {});
        if (e.code != Ausgang::Erfolg)
            return e;
        namen << QString::number(slot);
    }
    return {
        Ausgang::Erfolg,
        QCoreApplication::translate("cli", "%1 (Speicher %2)").arg(geloeschtText(), namen.join(QStringLiteral(", "))),
        {}};
}

// Reduces the full report to the values a backup keeps. sichern stores them, and
// klingelZurueckschreiben compares a fresh reading with them, so both sides go through here.
std::variant<Klingelwerte, Ergebnis> Aktion::klingelwerteLesen()
{
    const auto abgefragt = klingelAbfragen();
    if (const Ergebnis *fehlgeschlagen = std::get_if<Ergebnis>(&abgefragt))
        return *fehlgeschlagen;
    const auto &bericht = std::get<klingelablauf::Klingelbericht>(abgefragt);
    const klingelstand::Klingelstand &stand = letzterStand(bericht);
    // The type stays in the phone's own numbering and not the shown one, because
    // klingelZurueckschreiben passes it to TypBefehl as it is. Dereferencing is allowed since
    // klingelAbfragen returns a report just when type and volume are there.
    return Klingelwerte{*stand.typ, *stand.lautstaerke, bericht.alarm.alarmart, bericht.vibration};
}

// Everything is read first; the folder is written only when all of it came.
Ergebnis Aktion::sichern(const QString &ordner, const QString &port)
{
    const QTemporaryDir ablage;
    if (!ablage.isValid())
        return fehler(Ausgang::Datei,
                      keinOrdnerText());
    // Filled by position: model name, index, time, port, then the still empty objects and ringer
    // values. Reordering the fields of Sicherung would have to be followed here.
    Sicherung sicherung{modellName(), modell_.index, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), port, {}, {}};
    qint64 bytes = 0;
    int klingeltoene = 0;
    // SicherungsObjekte sets the order, the logo first; the message below relies on that.
    for (const auto &[art, slot] : SicherungsObjekte(modell_)) {
        const QByteArray &typ = art == Sicherungsobjekt::Art::Logo ? logoobjekt::Typ : klingeltonobjekt::Typ;
        auto geholt = objektHolen(typ, slot, ablage);
        if (const Ergebnis *e = std::get_if<Ergebnis>(&geholt))
            return *e;
        const QByteArray &daten = std::get<QByteArray>(geholt);
        // An empty object is appended too, so the backup says that nothing was there and lists
        // each object the model can hold.
        sicherung.objekte.append({art, slot, daten});
        bytes += daten.size();
        // Adds 1 for a ringtone that is not empty and 0 otherwise. With two of three slots filled,
        // the message says 2 of 3.
        klingeltoene += art == Sicherungsobjekt::Art::Klingelton && !daten.isEmpty();
    }
    auto werte = klingelwerteLesen();
    if (const Ergebnis *e = std::get_if<Ergebnis>(&werte))
        return *e;
    sicherung.klingel = std::get<Klingelwerte>(werte);
    // The first access to the target folder in this method; a failure while reading from the phone
    // has returned before it, leaving the folder untouched.
    if (const std::optional<QString> misslungen = SicherungSchreiben(ordner, sicherung))
        return fehler(Ausgang::Datei, *misslungen);
    // The first object is the logo, by the order of SicherungsObjekte, so no search is needed.
    const bool logo = !sicherung.objekte.first().daten.isEmpty();
    return {Ausgang::Erfolg,
            QCoreApplication::translate(
                "cli", "Gesichert in \"%1\": %2, Klingeltöne aus %3 von %4 Speichern, Klingeleinstellungen")
                .arg(dateiName(ordner), logo ? QCoreApplication::translate("cli", "Logo")
                                             : QCoreApplication::translate("cli", "kein Logo"))
                .arg(klingeltoene)
                .arg(waehlbareSpeicher().size()),
            {{QStringLiteral("folder"), ordner}, {QStringLiteral("bytes"), bytes}}};
}

// Written, then read back and compared byte for byte.
std::optional<Ergebnis> Aktion::objektZurueckschreiben(const Sicherungsobjekt &objekt, const QTemporaryDir &ablage)
{
    const bool logo = objekt.art == Sicherungsobjekt::Art::Logo;
    const QByteArray &typ = logo ? logoobjekt::Typ : klingeltonobjekt::Typ;
    // The success values are dropped, since the comparison below decides; a failed transfer is
    // passed on with its own message.
    if (const Ergebnis gesendet = senden(objekt.daten, typ, objekt.slot); gesendet.code != Ausgang::Erfolg)
        return gesendet;
    auto zurueck = objektHolen(typ, objekt.slot, ablage);
    if (const Ergebnis *e = std::get_if<Ergebnis>(&zurueck))
        return *e;
    // objektHolen trims the logo as it did for the backup, so equal objects compare equal. If the
    // phone holds nothing after the write, the empty bytes differ from objekt.daten, which is not
    // empty because wiederherstellen skips such objects.
    if (std::get<QByteArray>(zurueck) != objekt.daten)
        return fehler(Ausgang::Uebertragung,
                      logo ? QCoreApplication::translate(
                                 "cli", "Das Logo im Telefon weicht nach dem Schreiben von der Sicherung ab.")
                           : QCoreApplication::translate(
                                 "cli", "Der Klingelton in „%1“ weicht nach dem Schreiben von der Sicherung ab.")
                                 .arg(slotName(objekt.slot)));
    return std::nullopt;
}

// Type and volume are set at normal alert, as the ringtone page allows;
// then the alert mode and vibration; then what the phone reports is compared.
std::optional<Ergebnis> Aktion::klingelZurueckschreiben(const Klingelwerte &werte)
{
    klingelablauf::DirekterRahmen direkt(kanal_);
    const klingelablauf::Befehlsrahmen rahmen = direkt.rahmen();
    // Serves both alert changes below but is not evaluated; the comparison at the end uses a fresh
    // reading.
    klingelablauf::Alarmabfrage alarm;
    // Sent whatever mode the phone is in, so a phone left silent does not stand in the way of type
    // and volume. Models without ringer options skip it.
    if (modell_.klingeloptionen && !klingelablauf::AlarmartSetzen(rahmen, &modell_, 0, alarm))
        return rahmenFehler(direkt, klingelstand::AlarmartBefehl(0));
    // One command sets both values. Nothing has to be asked first as in klingelSetzen, because the
    // backup holds type and volume.
    const QByteArray befehl = klingelstand::TypBefehl(werte.typ, werte.lautstaerke);
    if (!klingelablauf::KlingeltonSetzen(rahmen, befehl).gesetzt)
        return rahmenFehler(direkt, befehl);
    // A second change is needed just for a mode other than normal. A backup with mode 2 sets 0,
    // then type and volume, then 2; one with mode 0 is finished after the first step.
    if (werte.alarmart.value_or(0) != 0 && !klingelablauf::AlarmartSetzen(rahmen, &modell_, *werte.alarmart, alarm))
        return rahmenFehler(direkt, klingelstand::AlarmartBefehl(*werte.alarmart));
    std::optional<bool> vibration;
    // The outer test is for presence: a stored "off" is written as well, and a backup without a
    // vibration value sends nothing.
    if (werte.vibration && !klingelablauf::VibrationSetzen(rahmen, &modell_, *werte.vibration, vibration))
        return rahmenFehler(direkt, klingelstand::VibrationBefehl(*werte.vibration));
    auto jetzt = klingelwerteLesen();
    if (const Ergebnis *e = std::get_if<Ergebnis>(&jetzt))
        return *e;
    // Compares type, volume, alert mode and vibration. A value that is absent on one side and 0 on
    // the other counts as a difference, because the optionals are compared as such.
    if (!(std::get<Klingelwerte>(jetzt) == werte))
        return fehler(Ausgang::Uebertragung,
                      QCoreApplication::translate(
                          "cli", "Die Klingeleinstellungen des Telefons weichen nach dem Schreiben von der "
                                 "Sicherung ab."));
    return std::nullopt;
}

Ergebnis Aktion::wiederherstellen(const Sicherung &sicherung)
{
    // The index decides and the name serves the message alone. The check comes before the first
    // write, so a phone of another model is left unchanged.
    if (sicherung.telefontyp != modell_.index)
        return fehler(Ausgang::Abgelehnt,
                      QCoreApplication::translate("cli", "Die Sicherung stammt von einem %1, am Port ist ein %2; "
                                                         "sie wird nur in ein Telefon desselben Modells geschrieben.")
                          .arg(sicherung.modell, modellName()));
    const QTemporaryDir ablage;
    if (!ablage.isValid())
        return fehler(Ausgang::Datei,
                      keinOrdnerText());
    QStringList geschrieben;
    for (const Sicherungsobjekt &objekt : sicherung.objekte) {
        // An object that was empty in the backup is neither written nor deleted: what the phone
        // holds in that place stays, and the closing message does not list it.
        if (objekt.daten.isEmpty())
            continue;
        // The first failure ends the restore. Objects written before it remain in the phone, and
        // the ringer settings are then not touched.
        if (auto misslungen = objektZurueckschreiben(objekt, ablage))
            return *misslungen;
        geschrieben << (objekt.art == Sicherungsobjekt::Art::Logo
                            ? QCoreApplication::translate("cli", "Logo")
                            : QCoreApplication::translate("cli", "Klingelton in „%1“").arg(slotName(objekt.slot)));
    }
    // Runs even when the backup holds no objects with data, so the message names at least the
    // ringer settings.
    if (auto misslungen = klingelZurueckschreiben(sicherung.klingel))
        return *misslungen;
    geschrieben << QCoreApplication::translate("cli", "Klingeleinstellungen");
    return {Ausgang::Erfolg,
            QCoreApplication::translate("cli", "Zurückgeschrieben und geprüft: %1")
                .arg(geschrieben.join(QStringLiteral(", "))),
            {}};
}

// Relies on Vorbereiten having run for the same command: it supplies the ringtone bytes, the
// checked target and the backup that the branches below use.
Ergebnis Aktion::ausfuehren(const Auftrag &auftrag, const Vorbereitung &vorbereitung, const QString &ziel)
{
    switch (auftrag.befehl) {
    case Befehl::Identifizieren:
        return identifizieren();
    case Befehl::LogoSenden:
        return logoSenden(auftrag);
    case Befehl::LogoLesen:
        return logoLesen(ziel);
    case Befehl::LogoLoeschen:
        return loeschen(logoobjekt::Typ, logoobjekt::Slot, QCoreApplication::translate("cli", "Logo gelöscht"));
    case Befehl::KlingeltonSenden:
        // auftrag.slot must be set for sending, and for reading and deleting when alleSlots is
        // not; it is dereferenced without a test.
        return klingeltonSenden(vorbereitung, *auftrag.slot);
    case Befehl::KlingeltonLesen:
        // Asked before the slot is touched, because a request for each slot need not carry a
        // number. The slots then come from the model, so slotAbgelehnt is not needed.
        if (auftrag.alleSlots)
            return alleKlingeltoeneLesen(ziel);
        if (auto abgelehnt = slotAbgelehnt(*auftrag.slot))
            return *abgelehnt;
        return lesen(klingeltonobjekt::Typ, *auftrag.slot, ziel, keinKlingeltonText(), gesichertText());
    case Befehl::KlingeltonLoeschen:
        if (auftrag.alleSlots)
            return alleKlingeltoeneLoeschen();
        if (auto abgelehnt = slotAbgelehnt(*auftrag.slot))
            return *abgelehnt;
        return loeschen(klingeltonobjekt::Typ, *auftrag.slot, geloeschtText());
    case Befehl::KlingelZeigen:
        return klingelZeigen();
    case Befehl::KlingelSetzen:
        return klingelSetzen(auftrag);
    case Befehl::Sichern:
        return sichern(ziel, portName_);
    case Befehl::Wiederherstellen:
        // Set by Vorbereiten for this command; a backup that could not be read has already ended
        // the run there.
        return wiederherstellen(*vorbereitung.sicherung);
    // Named one by one in place of a default, so a compiler that warns about unhandled enum values
    // points here when a new Befehl is added.
    case Befehl::Hilfe:
    case Befehl::Version:
    case Befehl::Ports:
    case Befehl::KlingeltonAnpassen:
        break;
    }
    return fehler(Ausgang::Aufruf, QCoreApplication::translate("cli", "Dieser Befehl braucht kein Telefon."));
}

// A command of the search that failed once the phone had answered the
// probe tells why, as every other command does; only a device that refuses
// the model query is no phone of these models (a modem), as before.
Ausgang suchAusgang(const telefonsuche::Suchergebnis &suche)
{
    using Fehler = telefonsuche::Suchergebnis::Fehler;
    switch (suche.fehler) {
    case Fehler::KeineSim:
        return Ausgang::Abgelehnt;
    case Fehler::PortBelegt:
        return Ausgang::PortBelegt;
    case Fehler::Uebertragung:
        // Both conditions are needed: a refusal of another command, or a model query that got no
        // answer, goes to ausgangFuer and keeps its own cause.
        if (suche.befehl == telefonsuche::ModellBefehl && suche.kanal.grund == Kanalergebnis::Grund::Verweigert)
            return Ausgang::KeinTelefon;
        return ausgangFuer(suche.kanal);
    // A port that could not be opened ends with the same code as a port without a phone; only a
    // busy one has a code of its own.
    case Fehler::Keiner:
    case Fehler::PortNichtGeoeffnet:
    case Fehler::KeinTelefon:
    case Fehler::UnbekanntesModell:
        break;
    }
    return Ausgang::KeinTelefon;
}

// The channel of one action on a port of its own, closed at the end.
class EigenerKanal {
public:
    EigenerKanal() : kanal_(&port_) {}
    // Runs while both members still exist, so the port is closed on each way out of the scope that
    // owns this object.
    ~EigenerKanal() { kanal_.PortSchliessen(); }
    EigenerKanal(const EigenerKanal &) = delete;
    EigenerKanal &operator=(const EigenerKanal &) = delete;

    Telefonkanal &kanal() { return kanal_; }

private:
    // Declared before kanal_, which is given its address: members are built in this order and
    // destroyed in reverse, so the port exists as long as the channel does. That address is also
    // why the class cannot be copied.
    platform::QtSerialPort port_;
    Telefonkanal kanal_;
};

// A port as a read's file names it when its name is unique: COM1, ttyUSB0.
QString portKurzname(const Portangabe &port)
{
    // A number above 0 marks a port known by its name. Otherwise the last part of the device path
    // is taken, so /dev/pts/3 becomes just "3", which another port may share.
    return port.nummer > 0 ? port.name : QFileInfo(port.geraet).fileName();
}

// The device's whole path, /dev/ left out: pts_3, serial_by-id_usb-x, tmp_x.
QString portLangname(const Portangabe &port)
{
    if (port.nummer > 0)
        return port.name;
    // For /dev/pts/3 the steps give "pts/3" and then "pts_3"; for /tmp/x, which lacks the prefix,
    // "tmp/x" and then "tmp_x".
    QString pfad = QDir::fromNativeSeparators(port.geraet);
    if (pfad.startsWith(QLatin1String("/dev/")))
        pfad.remove(0, 5);
    // Without this, a path outside /dev would begin with an underscore after the replacement
    // below.
    while (pfad.startsWith(QLatin1Char('/')))
        pfad.remove(0, 1);
    return pfad.replace(QLatin1Char('/'), QLatin1Char('_'));
}

// A target a read must not write, or two ports writing one file: every port
// fails before any phone is asked, since a result would be lost.
std::optional<Vorabfehler> zieleAbgelehnt(const QStringList &ziele, const QList<Portangabe> &ports)
{
    QStringList pfade;
    for (qsizetype i = 0; i < ziele.size(); ++i) {
        const platform::Zielart art = platform::ZielPruefen(ziele.at(i));
        // A target that is no file name is an error in the call; the other refusals concern the
        // file system and get the file code.
        if (art != platform::Zielart::Datei)
            return Vorabfehler{art == platform::Zielart::KeinName ? Ausgang::Aufruf : Ausgang::Datei,
                               vorgang::ZielFehlerText(art, ziele.at(i))};
        // Made absolute so that a relative and an absolute spelling of one file are found to be
        // the same.
        const QString pfad = QFileInfo(ziele.at(i)).absoluteFilePath();
        if (const qsizetype frueher = pfade.indexOf(pfad); frueher >= 0)
            return Vorabfehler{Ausgang::Aufruf,
                               QCoreApplication::translate("cli", "Die Ports %1 und %2 würden in dieselbe Datei \"%3\" "
                                                                  "schreiben.")
                                   .arg(ports.at(frueher).name, ports.at(i).name, dateiName(pfad))};
        pfade << pfad;
    }
    return std::nullopt;
}

// The bytes a ringtone send takes, prepared as the window program prepares
// them: a MIDI file as it is, a text ringtone as MIDI; with --fit, one too
// large fitted into the phone. Anything else is refused before a phone is asked.
std::variant<QByteArray, Vorabfehler> klingeltonVorbereiten(const Auftrag &auftrag)
{
    namespace vorbereitung = klingeltonvorbereitung;
    // Three outcomes are possible: the bytes are ready, the file cannot be used, or the ringtone
    // is over the limit. They are handled in turn, and the last may still be fitted.
    const vorbereitung::Ergebnis vorbereitet = vorbereitung::Vorbereiten(auftrag.datei, vorgang::KlingeltonGrenze);
    if (const auto *fehlschlag = std::get_if<vorbereitung::Fehlschlag>(&vorbereitet)) {
        // A file that was readable but holds an empty ringtone is a refusal; other failures count
        // as file errors.
        const bool leer = fehlschlag->art == klingeltondatei::Klingelton::Fehler::Leer;
        return Vorabfehler{leer ? Ausgang::Abgelehnt : Ausgang::Datei, fehlschlag->grund};
    }
    if (const auto *bereit = std::get_if<vorbereitung::Bereit>(&vorbereitet))
        return bereit->daten;
    // The one alternative left after the two returns above.
    const vorbereitung::ZuGross &zuGross = std::get<vorbereitung::ZuGross>(vorbereitet);
    if (!auftrag.anpassen)
        return Vorabfehler{Ausgang::Abgelehnt,
                           klingeltonobjekt::ZuGrossText(zuGross.groesse) +
                               QCoreApplication::translate("cli", " Mit --fit wird eine gekürzte Fassung gesendet.")};
    // Reached just for a ringtone that is too large; one that fits is sent whole even when the
    // melody alone was asked for.
    if (auftrag.nurMelodie) {
        const Anpassungsergebnis melodie = KlingeltonAnpassen(auftrag.datei, vorgang::KlingeltonGrenze, true);
        if (melodie.code != Ausgang::Erfolg)
            return Vorabfehler{melodie.code, melodie.meldung};
        return melodie.midi;
    }
    // Fitting was asked for, but no offer could be made; the offer itself tells why.
    if (!zuGross.angebot)
        return Vorabfehler{Ausgang::Abgelehnt, AnpassungsfehlerText(auftrag.datei, zuGross.angebot.fehler)};
    return zuGross.annehmen().daten;
}

// --slot all: the files of every slot a model may have, for each port.
QStringList alleSlotDateien(const QStringList &ziele)
{
    QStringList dateien;
    for (const QString &ziel : ziele) {
        // The model is not known yet, so the names for slots 0 to 2 are checked even if the phone
        // turns out to offer fewer. Two ports thus give six names.
        for (int slot = 0; slot < 3; ++slot)
            dateien << SlotDatei(ziel, slot);
    }
    return dateien;
}

// Sleeps up to `millisekunden`, in steps short enough to notice an abort;
// true as soon as `vorbei` (when given), asked after each step, says so.
bool ruhen(int millisekunden, const std::atomic<bool> &abbruch, const std::function<bool()> &vorbei = {})
{
    // Time is counted in whole steps, so the sleep can run over by part of one. False comes back
    // both when the time is up and after an abort; the callers look at `abbruch` to tell them
    // apart.
    for (int geschlafen = 0; geschlafen < millisekunden && !abbruch; geschlafen += Telefonkanal::AbbruchtaktMs) {
        QThread::msleep(Telefonkanal::AbbruchtaktMs);
        // Asked after the sleep, so a wait of 0 returns without asking.
        if (vorbei && vorbei())
            return true;
    }
    return false;
}

// Between two looks at a port: a probe pass itself takes about a second.
constexpr int WarteAbstandMs = 1000;

// A look's channel: the port opened with pending input dropped; false when
// it cannot be opened. It closes with `eigener`.
bool zumSehenOeffnen(EigenerKanal &eigener, const Portangabe &port, const std::atomic<bool> &abbruch)
{
    Telefonkanal &kanal = eigener.kanal();
    // The channel gets the flag's address, so `abbruch` must outlive `eigener`.
    kanal.setzeAbbruch(&abbruch);
    if (!kanal.PortOeffnen(port.nummer, port.geraet))
        return false;
    // Bytes left over from before could otherwise be taken for an answer to the probe.
    kanal.EingangLeeren();
    return true;
}

// One look: the port opened and probed once; closed again at the end. A
// probe unanswered ends a data entry a phone may have been left in, so the
// next look finds it.
bool telefonAntwortet(const Portangabe &port, const std::atomic<bool> &abbruch)
{
    EigenerKanal eigener;
    // A port that cannot be opened is treated as no answer, so TelefonAbwarten also waits for a
    // device that is not there yet.
    if (!zumSehenOeffnen(eigener, port, abbruch))
        return false;
    Telefonkanal &kanal = eigener.kanal();
    if (telefonsuche::ProbeDurchgang(kanal))
        return true;
    kanal.DateneingabeBeenden();
    return false;
}

// The phone just served, as the wait for its going away knows it.
struct BedientesTelefon {
    // The device node it was served on (platform::GeraetKennung).
    QByteArray geraet;
    // 0 stands for an unknown model and switches off the comparison of models in
    // nachDemTelefonSehen.
    qint32 modell = 0;
};

// What one look at the port while the phone served last should go away tells.
enum class Blick { DasTelefon, Stumm, Weg };

// A device node missing or made anew is a cable pulled (and maybe another
// plugged in); an answer of another model is another phone.
Blick nachDemTelefonSehen(const Portangabe &port, const BedientesTelefon &bedient, const std::atomic<bool> &abbruch)
{
    // Looked at before opening, so a device that has been replaced is not probed at all.
    if (platform::GeraetKennung(port.geraet) != bedient.geraet)
        return Blick::Weg;
    EigenerKanal eigener;
    // The node is still the same, so a failure to open is no proof that the phone has gone; it
    // counts as one silent look.
    if (!zumSehenOeffnen(eigener, port, abbruch))
        return Blick::Stumm;
    Telefonkanal &kanal = eigener.kanal();
    const bool antwortet = telefonsuche::ProbeDurchgang(kanal);
    // Checked again because the probe takes time. A cable pulled meanwhile would otherwise pass
    // for mere silence, and an answer could come from a device plugged in since.
    if (!kanal.PortBereit() || platform::GeraetKennung(port.geraet) != bedient.geraet)
        return Blick::Weg;
    if (!antwortet)
        return Blick::Stumm;
    const std::optional<qint32> modell = telefonsuche::ModellAbfragen(kanal);
    // Gone needs proof: the model was reported, the served one is known, and the two differ. An
    // answer to the probe without a readable model still counts as the same phone.
    return modell && bedient.modell != 0 && *modell != bedient.modell ? Blick::Weg : Blick::DasTelefon;
}

} // namespace

// "out/ton.mid" with slot 1 becomes "out/ton-1.mid", and "ton" without a suffix becomes "ton-1".
// Just the last dot starts the suffix, so "a.b.mid" becomes "a.b-1.mid".
QString SlotDatei(const QString &datei, int slot)
{
    const QFileInfo info(datei);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The folder as given, "ton.mid" staying without "./".
    const QString ordner = datei.left(datei.size() - info.fileName().size());
    return ordner + info.completeBaseName() + QLatin1Char('-') + QString::number(slot) + suffix;
}

bool TelefonAbwarten(const Portangabe &port, const std::atomic<bool> &abbruch)
{
    while (!abbruch) {
        // An abort set during a successful look still gives false, so true means that a phone
        // answered and the run goes on.
        if (telefonAntwortet(port, abbruch))
            return !abbruch;
        // The return value is not needed: the loop condition notices an abort, and no other early
        // end is asked for.
        ruhen(WarteAbstandMs, abbruch);
    }
    return false;
}

bool TelefonWegAbwarten(const Portangabe &port, const QString &modell, const std::atomic<bool> &abbruch)
{
    // The device's identity is taken at the time of the call, as the state later looks are
    // compared with. Call it directly after serving the phone; a device swapped before this point
    // would be taken for the one served.
    const BedientesTelefon bedient{platform::GeraetKennung(port.geraet),
                                   platform::ModellIndexFuerName(modell.toLatin1())};
    // Between the looks too: a cable pulled and another plugged in.
    const auto geraetGewechselt = [&port, &bedient] { return platform::GeraetKennung(port.geraet) != bedient.geraet; };
    // Two passes unanswered in a row: a phone busy for a moment is not gone.
    int stumm = 0;
    while (!abbruch) {
        const Blick blick = nachDemTelefonSehen(port, bedient, abbruch);
        // An answer sets the count back: silent, answered, silent, silent counts 1, 0, 1, 2 and
        // ends at the fourth look.
        stumm = blick == Blick::Stumm ? stumm + 1 : 0;
        // The order spares the pause once the phone is known to be gone. ruhen gives true solely
        // for a changed device here; after its full time or an abort the loop condition decides.
        if (blick == Blick::Weg || stumm >= 2 || ruhen(WarteAbstandMs, abbruch, geraetGewechselt))
            return !abbruch;
    }
    return false;
}

QStringList ZielDateien(const QString &datei, const QList<Portangabe> &ports)
{
    // The list still has one entry per port, so callers can use the port's index. With a single
    // port the name stays exactly as the user gave it.
    if (ports.size() < 2 || datei.isEmpty())
        return QStringList(ports.size(), datei);
    QStringList kurz;
    for (const Portangabe &port : ports)
        kurz << portKurzname(port);
    const QFileInfo info(datei);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QStringList ziele;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        // The long name is used just for ports whose short name occurs more than once: /dev/pts/3
        // and /tmp/3 would both be "3" and become "pts_3" and "tmp_3", while a COM1 beside them
        // stays COM1.
        const QString name = kurz.count(kurz.at(i)) > 1 ? portLangname(ports.at(i)) : kurz.at(i);
        // "ton.mid" for COM1 and COM2 ends as ton-COM1.mid and ton-COM2.mid in the folder of the
        // given file.
        ziele << info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + name + suffix);
    }
    return ziele;
}

// Runs once for the whole list of ports, before a phone is asked, so a failure here stops the
// command for each of them. Commands without a branch below get an empty Vorbereitung.
std::variant<Vorbereitung, Vorabfehler> Vorbereiten(const Auftrag &auftrag, const QList<Portangabe> &ports)
{
    Vorbereitung vorbereitung;
    // The picture is merely tested here. Its conversion depends on the phone's model and is done
    // by logoSenden.
    if (auftrag.befehl == Befehl::LogoSenden) {
        QFile datei;
        if (!platform::RegulaereDateiOeffnen(datei, auftrag.datei))
            return Vorabfehler{Ausgang::Datei,
                               vorgang::DateiFehlerText(vorgang::Dateiinhalt::Fehler::Unlesbar, auftrag.datei)};
        // Decoded small: only whether it is a picture at all matters here.
        if (!platform::BildLaden(auftrag.datei, QSize(1, 1)).geladen())
            return Vorabfehler{Ausgang::Datei, keinBildText(auftrag.datei)};
    }
    if (auftrag.befehl == Befehl::KlingeltonSenden) {
        const auto klingelton = klingeltonVorbereiten(auftrag);
        if (const Vorabfehler *fehler = std::get_if<Vorabfehler>(&klingelton))
            return *fehler;
        vorbereitung.klingelton = std::get<QByteArray>(klingelton);
    }
    if (auftrag.befehl == Befehl::LogoLesen || auftrag.befehl == Befehl::KlingeltonLesen) {
        // `ziele` keeps the names without a slot number. With --slot all the slot files are
        // derived for the check alone, and alleKlingeltoeneLesen derives them again with
        // SlotDatei.
        vorbereitung.ziele = ZielDateien(auftrag.datei, ports);
        if (auto fehler = zieleAbgelehnt(auftrag.alleSlots ? alleSlotDateien(vorbereitung.ziele) : vorbereitung.ziele,
                                         ports))
            return *fehler;
    }
    if (auftrag.befehl == Befehl::Sichern) {
        // "sicherung/" names the folder sicherung, also for sicherung-COM1.
        vorbereitung.ziele = ZielDateien(QDir::cleanPath(auftrag.datei), ports);
        for (const QString &ordner : std::as_const(vorbereitung.ziele)) {
            if (const std::optional<QString> grund = SicherungsordnerAbgelehnt(ordner))
                return Vorabfehler{Ausgang::Datei, *grund};
        }
    }
    if (auftrag.befehl == Befehl::Wiederherstellen) {
        // Sizes and checksums are thus verified before a phone is written to, and each port is
        // given the same contents.
        auto gelesen = SicherungLesen(auftrag.datei);
        if (const QString *grund = std::get_if<QString>(&gelesen))
            return Vorabfehler{Ausgang::Datei, *grund};
        vorbereitung.sicherung = std::get<Sicherung>(gelesen);
    }
    return vorbereitung;
}

Portergebnis AktionAusfuehren(const Auftrag &auftrag, const Portangabe &port, const Vorbereitung &vorbereitung,
                              const QString &zielDatei, Fortschrittsstand &fortschritt, const std::atomic<bool> *abbruch)
{
    Portergebnis ergebnis{port, Ausgang::Erfolg, {}, {}};
    // Closes the port on each return below. Being declared before the Telefonvorgang, it is
    // destroyed after it, so the channel still exists when that scope ends.
    EigenerKanal eigener;
    Telefonkanal &kanal = eigener.kanal();
    // Set before the search so that an abort can reach the channel during the search too.
    kanal.setzeAbbruch(abbruch);
    const telefonsuche::Suchergebnis suche = telefonsuche::TelefonErkennen(kanal, port.nummer, port.geraet);
    // Filled in before the search is judged, so a failed result still names the model when it was
    // recognised, as with a missing SIM card.
    if (const platform::Modell *gefunden = platform::ModellFuer(suche.telefontyp)) {
        ergebnis.daten[QStringLiteral("model")] = QString::fromLatin1(gefunden->name);
        ergebnis.daten[QStringLiteral("model_index")] = suche.telefontyp;
        ergebnis.daten[QStringLiteral("sim")] = suche.fehler != telefonsuche::Suchergebnis::Fehler::KeineSim;
    }
    // identify tells what is attached: a phone without a SIM card too,
    // which every other command refuses.
    if (auftrag.befehl == Befehl::Identifizieren && suche.fehler == telefonsuche::Suchergebnis::Fehler::KeineSim
        && ergebnis.daten.contains(QStringLiteral("model"))) {
        // The code stays Erfolg as set at the start: for this command a missing card is a finding,
        // not a failure.
        ergebnis.meldung = QCoreApplication::translate("cli", "%1, keine SIM-Karte")
                               .arg(ergebnis.daten.value(QStringLiteral("model")).toString());
        return ergebnis;
    }
    if (!suche) {
        ergebnis.code = suchAusgang(suche);
        ergebnis.cmeCode = suche.kanal.cmeCode;
        ergebnis.meldung = telefonsuche::FehlerText(suche, port.anzeige());
        // The operating system side of the failure adds its reason here; other search failures are
        // described by FehlerText alone.
        if (suche.fehler == telefonsuche::Suchergebnis::Fehler::PortNichtGeoeffnet)
            ergebnis.meldung += QStringLiteral(". ") + suche.grund;
        return ergebnis;
    }
    // The operation's scope, with no window to lock.
    Telefonvorgang vorgang(kanal, nullptr);
    // The search succeeded, but the channel can be closed again by now; this is reported as no
    // phone before an Aktion is made.
    if (!vorgang.kanalOffen()) {
        ergebnis.code = Ausgang::KeinTelefon;
        ergebnis.meldung = telefonsuche::PortFehlerText(port.anzeige());
        return ergebnis;
    }
    const Ergebnis aktion = Aktion(kanal, fortschritt, port.name).ausfuehren(auftrag, vorbereitung, zielDatei);
    ergebnis.code = aktion.code;
    ergebnis.meldung = aktion.meldung;
    ergebnis.cmeCode = aktion.cmeCode;
    // Added to the model entries rather than replacing the object, so the output of each command
    // also says which phone it came from.
    for (auto it = aktion.daten.begin(); it != aktion.daten.end(); ++it)
        ergebnis.daten.insert(it.key(), it.value());
    return ergebnis;
}

} // namespace cli
