#include "Telefonaktion.h"

#include "link/ObjektLesen.h"
#include "link/ObjektSenden.h"
#include "link/Telefonsuche.h"
#include "link/Telefonvorgang.h"
#include "link/Uebertragungsfehler.h"
#include "link/Vorgangshilfen.h"
#include "link/mdlKommunikation.h"
#include "logo/Logoobjekt.h"
#include "logo/mdlKonverter.h"
#include "platform/Bild.h"
#include "platform/Datei.h"
#include "platform/Modelle.h"
#include "platform/QtSerialPort.h"
#include "platform/Telefontyp.h"
#include "ringtone/Klingelstand.h"
#include "ringtone/Klingeltonobjekt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>

namespace cli {

namespace {

using Befehl = Auftrag::Befehl;

// What one action on the identified phone gives.
struct Ergebnis {
    Ausgang code = Ausgang::Erfolg;
    QString meldung;
    QJsonObject daten;
};

Ergebnis fehler(Ausgang code, const QString &meldung) { return {code, meldung, {}}; }

Ergebnis uebertragungsfehler(const QByteArray &befehl)
{
    return fehler(Ausgang::Uebertragung, uebertragungsfehler::FuerBefehl(befehl));
}

const QString AntwortFehlerhaft = QStringLiteral("Die Antwort des Telefons ist unvollständig oder fehlerhaft.");

QString dateiName(const QString &pfad) { return QDir::toNativeSeparators(pfad); }

QString keinBildText(const QString &pfad)
{
    return QStringLiteral("Die Datei \"%1\" ist kein lesbares Bild (BMP, JPEG, GIF, PNG, WebP oder TIFF).")
        .arg(dateiName(pfad));
}

const platform::Modell &modell() { return *platform::AktuellesModell(); }
QString modellName() { return QString::fromLatin1(modell().name); }

mdlKommunikation::Fortschritt fortschrittFuer(Fortschrittsstand &stand)
{
    return {[&stand](int maximum) { stand.maximum = maximum; }, [&stand](int wert) { stand.wert = wert; }};
}

// The object sent; on failure the transfer's own message and the advice.
Ergebnis senden(const QByteArray &daten, const QByteArray &typ, int slot, Fortschrittsstand &stand)
{
    const mdlKommunikation::Sendeergebnis gesendet =
        mdlKommunikation::ObjektSenden(mdlKommunikation::TextZuHex(daten), typ, slot, fortschrittFuer(stand));
    if (!gesendet)
        return fehler(Ausgang::Uebertragung, gesendet.text + QLatin1Char(' ') + logoobjekt::Ratschlag);
    return {Ausgang::Erfolg, {}, {{QStringLiteral("bytes"), daten.size()}}};
}

Ergebnis schreibErgebnis(mdlKommunikation::SchreibErgebnis ergebnis, const QString &ziel, const QString &erfolg)
{
    switch (ergebnis) {
    case mdlKommunikation::SchreibErgebnis::Geschrieben:
        break;
    case mdlKommunikation::SchreibErgebnis::AntwortFehlerhaft:
        return fehler(Ausgang::Uebertragung, mdlKommunikation::SchreibFehlerText(ergebnis, ziel));
    case mdlKommunikation::SchreibErgebnis::DateiFehler:
        return fehler(Ausgang::Datei, mdlKommunikation::SchreibFehlerText(ergebnis, ziel));
    }
    const qint64 groesse = QFileInfo(ziel).size();
    return {Ausgang::Erfolg, QStringLiteral("%1: %2 (%3 Bytes)").arg(erfolg, dateiName(ziel)).arg(groesse),
            {{QStringLiteral("datei"), ziel}, {QStringLiteral("bytes"), groesse}}};
}

Ergebnis identifizieren()
{
    return {Ausgang::Erfolg, QStringLiteral("%1, SIM-Karte vorhanden").arg(modellName()), {}};
}

Ergebnis logoSenden(const Auftrag &auftrag, Fortschrittsstand &stand)
{
    const mdlKonverter::Logooptionen optionen{
        .reduktion = auftrag.fehlerstreuung ? mdlKonverter::Farbreduktion::Fehlerstreuung
                                            : mdlKonverter::Farbreduktion::Naechste,
        .seitenverhaeltnisBeibehalten = auftrag.seitenverhaeltnis};
    const std::optional<QByteArray> logo = mdlKonverter::LogoErzeugen(auftrag.datei, Telefontyp, optionen);
    if (!logo)
        return fehler(Ausgang::Datei, keinBildText(auftrag.datei));
    if (logo->size() > vorgang::LogoGrenze)
        return fehler(Ausgang::Abgelehnt, logoobjekt::ZuGrossText);
    Ergebnis ergebnis = senden(*logo, logoobjekt::Typ, logoobjekt::Slot, stand);
    if (ergebnis.code == Ausgang::Erfolg)
        ergebnis.meldung = QStringLiteral("Logo übertragen (%1 Bytes)").arg(logo->size());
    return ergebnis;
}

Ergebnis logoLesen(const QString &ziel)
{
    const mdlKommunikation::Objektanforderung gelesen =
        mdlKommunikation::ObjektAnfordern(logoobjekt::Typ, logoobjekt::Slot, logoobjekt::LeseTimeout);
    if (!gelesen.beantwortet)
        return uebertragungsfehler(gelesen.befehl);
    if (gelesen.antwort.isEmpty())
        return fehler(Ausgang::Abgelehnt, logoobjekt::KeinBildText);
    return schreibErgebnis(mdlKommunikation::BildDateiSchreiben(gelesen.antwort, ziel), ziel,
                           QStringLiteral("Bild gespeichert"));
}

Ergebnis logoLoeschen()
{
    if (!mdlKommunikation::ObjektLoeschen(logoobjekt::Typ, logoobjekt::Slot))
        return uebertragungsfehler(mdlKommunikation::ObjektLoeschBefehl(logoobjekt::Typ, logoobjekt::Slot));
    return {Ausgang::Erfolg, QStringLiteral("Logo gelöscht"), {}};
}

QString slotName(int slot) { return QString::fromUtf8(modell().speicher[size_t(slot)].beschriftung); }

// Models 1 to 4 have slot 0 only, as the ringtone tab offers.
std::optional<Ergebnis> slotAbgelehnt(int slot)
{
    if (modell().speicher[size_t(slot)].waehlbar)
        return std::nullopt;
    return fehler(Ausgang::Abgelehnt, QStringLiteral("Der Klingeltonspeicher %1 („%2“) ist beim %3 nicht wählbar.")
                                          .arg(slot)
                                          .arg(slotName(slot), modellName()));
}

Ergebnis klingeltonSenden(const Vorbereitung &vorbereitung, int slot, Fortschrittsstand &stand)
{
    if (auto abgelehnt = slotAbgelehnt(slot))
        return *abgelehnt;
    Ergebnis ergebnis = senden(vorbereitung.klingelton, klingeltonobjekt::Typ, slot, stand);
    if (ergebnis.code == Ausgang::Erfolg)
        ergebnis.meldung = QStringLiteral("Klingelton übertragen in „%1“ (%2 Bytes)")
                               .arg(slotName(slot))
                               .arg(vorbereitung.klingelton.size());
    return ergebnis;
}

Ergebnis klingeltonLesen(int slot, const QString &ziel)
{
    if (auto abgelehnt = slotAbgelehnt(slot))
        return *abgelehnt;
    const mdlKommunikation::Objektanforderung gelesen =
        mdlKommunikation::ObjektAnfordern(klingeltonobjekt::Typ, slot, klingeltonobjekt::LeseTimeout);
    if (!gelesen.beantwortet)
        return uebertragungsfehler(gelesen.befehl);
    if (gelesen.antwort.isEmpty())
        return fehler(Ausgang::Abgelehnt, klingeltonobjekt::KeinMidifileText);
    return schreibErgebnis(mdlKommunikation::MidiDateiSchreiben(gelesen.antwort, ziel, slot), ziel,
                           klingeltonobjekt::GesichertText);
}

Ergebnis klingeltonLoeschen(int slot)
{
    if (auto abgelehnt = slotAbgelehnt(slot))
        return *abgelehnt;
    if (!mdlKommunikation::ObjektLoeschen(klingeltonobjekt::Typ, slot))
        return uebertragungsfehler(mdlKommunikation::ObjektLoeschBefehl(klingeltonobjekt::Typ, slot));
    return {Ausgang::Erfolg, klingeltonobjekt::GeloeschtText, {}};
}

// What the ringer queries found.
struct Klingelbericht {
    klingelstand::Klingelstand stand;
    std::optional<int> alarmart;
    std::optional<int> vibration;
};

const char *const AlarmartNamen[] = {"normal", "silent", "beep"};
const char *const AlarmartTexte[] = {"normaler Alarm", "lautloser Alarm", "Einzelsignal (Beep)"};

// One query; nothing but a failure result when it fails or its reply has another shape.
std::optional<Ergebnis> abfragen(const QByteArray &befehl, QByteArray &antwort)
{
    if (!klingelstand::Ausfuehren(befehl, antwort))
        return uebertragungsfehler(befehl);
    return std::nullopt;
}

std::optional<Ergebnis> wertAbfragen(const QByteArray &befehl, int hoechster, std::optional<int> &wert)
{
    QByteArray antwort;
    if (auto fehlgeschlagen = abfragen(befehl, antwort))
        return fehlgeschlagen;
    wert = klingelstand::WertLesen(antwort);
    if (!wert || *wert > hoechster)
        return fehler(Ausgang::Uebertragung, AntwortFehlerhaft);
    return std::nullopt;
}

std::optional<Ergebnis> klingelstandAbfragen(klingelstand::Klingelstand &stand)
{
    QByteArray antwort;
    if (auto fehlgeschlagen = abfragen(klingelstand::KlingeltonFrage, antwort))
        return fehlgeschlagen;
    const auto gelesen = klingelstand::KlingelstandLesen(antwort);
    if (!gelesen || !gelesen->typ || !gelesen->lautstaerke)
        return fehler(Ausgang::Uebertragung, AntwortFehlerhaft);
    stand = *gelesen;
    return std::nullopt;
}

// Type and volume; alert mode and vibration where the model has them.
std::optional<Ergebnis> klingelAbfragen(Klingelbericht &bericht)
{
    if (auto fehlgeschlagen = klingelstandAbfragen(bericht.stand))
        return fehlgeschlagen;
    if (!modell().klingeloptionen)
        return std::nullopt;
    if (auto fehlgeschlagen = wertAbfragen(klingelstand::AlarmartFrage, 2, bericht.alarmart))
        return fehlgeschlagen;
    return wertAbfragen(klingelstand::VibrationFrage, 1, bericht.vibration);
}

Ergebnis klingelBericht(const Klingelbericht &bericht)
{
    const int typ = *bericht.stand.typ;
    const int lautstaerke = *bericht.stand.lautstaerke;
    const QString typText = klingelstand::TypText(&modell(), typ);
    const QString lautstaerkeText = klingelstand::LautstaerkeText(&modell(), lautstaerke);
    QJsonObject daten{{QStringLiteral("typ"), typ},
                      {QStringLiteral("typAnzeige"), typText},
                      {QStringLiteral("lautstaerke"), lautstaerke},
                      {QStringLiteral("lautstaerkeAnzeige"), lautstaerkeText},
                      {QStringLiteral("demo"), bericht.stand.demoLaeuft},
                      {QStringLiteral("alarmart"), QJsonValue::Null},
                      {QStringLiteral("vibration"), QJsonValue::Null}};
    QString meldung = QStringLiteral("Typ %1 („%2“), Lautstärke %3 („%4“)").arg(typ).arg(typText).arg(lautstaerke).arg(lautstaerkeText);
    if (bericht.alarmart) {
        daten[QStringLiteral("alarmart")] = QString::fromLatin1(AlarmartNamen[*bericht.alarmart]);
        meldung += QStringLiteral(", ") + QString::fromUtf8(AlarmartTexte[*bericht.alarmart]);
    }
    if (bericht.vibration) {
        daten[QStringLiteral("vibration")] = *bericht.vibration ? QStringLiteral("on") : QStringLiteral("off");
        meldung += *bericht.vibration ? QStringLiteral(", Vibrationsalarm an") : QStringLiteral(", Vibrationsalarm aus");
    }
    return {Ausgang::Erfolg, meldung, daten};
}

Ergebnis klingelZeigen()
{
    Klingelbericht bericht;
    if (auto fehlgeschlagen = klingelAbfragen(bericht))
        return *fehlgeschlagen;
    return klingelBericht(bericht);
}

// What the ringtone page would not let the user set on this model.
std::optional<Ergebnis> einstellungAbgelehnt(const Auftrag &auftrag)
{
    const platform::Modell &m = modell();
    if ((auftrag.alarmart || auftrag.vibration) && !m.klingeloptionen)
        return fehler(Ausgang::Abgelehnt,
                      QStringLiteral("Das %1 kennt weder Alarmart noch Vibrationsalarm.").arg(modellName()));
    if (auftrag.typ && (*auftrag.typ < 1 || *auftrag.typ > m.typBis))
        return fehler(Ausgang::Abgelehnt, QStringLiteral("Der Klingeltyp %1 liegt beim %2 nicht im Bereich 1 bis %3.")
                                              .arg(*auftrag.typ)
                                              .arg(modellName())
                                              .arg(m.typBis));
    if (auftrag.lautstaerke && (*auftrag.lautstaerke < m.lautstaerkeVon || *auftrag.lautstaerke > m.lautstaerkeBis))
        return fehler(Ausgang::Abgelehnt, QStringLiteral("Die Lautstärke %1 liegt beim %2 nicht im Bereich %3 bis %4.")
                                              .arg(*auftrag.lautstaerke)
                                              .arg(modellName())
                                              .arg(m.lautstaerkeVon)
                                              .arg(m.lautstaerkeBis));
    return std::nullopt;
}

// A ringing demo ends before the alert mode or the vibration changes, as
// on the ringtone page.
std::optional<Ergebnis> klingeldemoBeenden()
{
    klingelstand::Klingelstand stand;
    if (auto fehlgeschlagen = klingelstandAbfragen(stand))
        return fehlgeschlagen;
    QByteArray antwort;
    if (stand.demoLaeuft)
        return abfragen(klingelstand::Klingeldemo, antwort);
    return std::nullopt;
}

std::optional<Ergebnis> setzen(const QByteArray &befehl)
{
    QByteArray antwort;
    return abfragen(befehl, antwort);
}

Ergebnis klingelSetzen(const Auftrag &auftrag)
{
    if (auto abgelehnt = einstellungAbgelehnt(auftrag))
        return *abgelehnt;
    const bool typOderLautstaerke = auftrag.typ || auftrag.lautstaerke;
    Klingelbericht vorher;
    if (typOderLautstaerke) {
        if (auto fehlgeschlagen = klingelAbfragen(vorher))
            return *fehlgeschlagen;
        // The page locks type and volume while the phone is silent or beeps.
        if (auftrag.alarmart.value_or(vorher.alarmart.value_or(0)) != 0)
            return fehler(Ausgang::Abgelehnt,
                          QStringLiteral("Klingeltyp und Lautstärke lassen sich nur bei normalem Alarm einstellen."));
    }
    if (auftrag.alarmart || auftrag.vibration) {
        if (auto fehlgeschlagen = klingeldemoBeenden())
            return *fehlgeschlagen;
    }
    if (auftrag.alarmart) {
        if (auto fehlgeschlagen = setzen(klingelstand::AlarmartBefehl(*auftrag.alarmart)))
            return *fehlgeschlagen;
    }
    if (typOderLautstaerke) {
        const int lautstaerke = auftrag.lautstaerke.value_or(*vorher.stand.lautstaerke);
        const QByteArray befehl = auftrag.typ ? klingelstand::TypBefehl(*auftrag.typ, lautstaerke)
                                              : klingelstand::LautstaerkeBefehl(*vorher.stand.typ, lautstaerke);
        if (auto fehlgeschlagen = setzen(befehl))
            return *fehlgeschlagen;
    }
    if (auftrag.vibration) {
        if (auto fehlgeschlagen = setzen(klingelstand::VibrationBefehl(*auftrag.vibration)))
            return *fehlgeschlagen;
    }
    // What the phone reports now, as the page shows it after a change.
    return klingelZeigen();
}

Ergebnis ausfuehren(const Auftrag &auftrag, const Vorbereitung &vorbereitung, const QString &ziel,
                    Fortschrittsstand &stand)
{
    switch (auftrag.befehl) {
    case Befehl::Identifizieren:
        return identifizieren();
    case Befehl::LogoSenden:
        return logoSenden(auftrag, stand);
    case Befehl::LogoLesen:
        return logoLesen(ziel);
    case Befehl::LogoLoeschen:
        return logoLoeschen();
    case Befehl::KlingeltonSenden:
        return klingeltonSenden(vorbereitung, *auftrag.slot, stand);
    case Befehl::KlingeltonLesen:
        return klingeltonLesen(*auftrag.slot, ziel);
    case Befehl::KlingeltonLoeschen:
        return klingeltonLoeschen(*auftrag.slot);
    case Befehl::KlingelZeigen:
        return klingelZeigen();
    case Befehl::KlingelSetzen:
        return klingelSetzen(auftrag);
    case Befehl::Hilfe:
    case Befehl::Version:
    case Befehl::Ports:
        break;
    }
    return fehler(Ausgang::Aufruf, QStringLiteral("Dieser Befehl braucht kein Telefon."));
}

Ausgang suchAusgang(telefonsuche::Suchergebnis::Fehler fehler)
{
    return fehler == telefonsuche::Suchergebnis::Fehler::KeineSim ? Ausgang::Abgelehnt : Ausgang::KeinTelefon;
}

// The channel of this thread on its own port for the action's length.
class EigenerKanal {
public:
    EigenerKanal() { mdlKommunikation::setzePort(&port_); }
    ~EigenerKanal()
    {
        mdlKommunikation::PortSchliessen();
        mdlKommunikation::setzePort(nullptr);
        Telefontyp = 0;
    }
    EigenerKanal(const EigenerKanal &) = delete;
    EigenerKanal &operator=(const EigenerKanal &) = delete;

private:
    platform::QtSerialPort port_;
};

// A port as a read's file names it when its name is unique: COM1, ttyUSB0.
QString portKurzname(const Portangabe &port)
{
    return port.nummer > 0 ? port.name : QFileInfo(port.geraet).fileName();
}

// The device's whole path, /dev/ left out: pts_3, serial_by-id_usb-x, tmp_x.
QString portLangname(const Portangabe &port)
{
    if (port.nummer > 0)
        return port.name;
    QString pfad = QDir::fromNativeSeparators(port.geraet);
    if (pfad.startsWith(QLatin1String("/dev/")))
        pfad.remove(0, 5);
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
        if (art != platform::Zielart::Datei)
            return Vorabfehler{art == platform::Zielart::KeinName ? Ausgang::Aufruf : Ausgang::Datei,
                               vorgang::ZielFehlerText(art, ziele.at(i))};
        const QString pfad = QFileInfo(ziele.at(i)).absoluteFilePath();
        if (const qsizetype frueher = pfade.indexOf(pfad); frueher >= 0)
            return Vorabfehler{Ausgang::Aufruf, QStringLiteral("Die Ports %1 und %2 würden in dieselbe Datei \"%3\" "
                                                               "schreiben.")
                                                    .arg(ports.at(frueher).name, ports.at(i).name, dateiName(pfad))};
        pfade << pfad;
    }
    return std::nullopt;
}

} // namespace

QStringList ZielDateien(const QString &datei, const QList<Portangabe> &ports)
{
    if (ports.size() < 2 || datei.isEmpty())
        return QStringList(ports.size(), datei);
    QStringList kurz;
    for (const Portangabe &port : ports)
        kurz << portKurzname(port);
    const QFileInfo info(datei);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QStringList ziele;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const QString name = kurz.count(kurz.at(i)) > 1 ? portLangname(ports.at(i)) : kurz.at(i);
        ziele << info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + name + suffix);
    }
    return ziele;
}

std::variant<Vorbereitung, Vorabfehler> Vorbereiten(const Auftrag &auftrag, const QList<Portangabe> &ports)
{
    Vorbereitung vorbereitung;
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
        const vorgang::Dateiinhalt inhalt = vorgang::DateiLesen(auftrag.datei, vorgang::KlingeltonGrenze);
        if (inhalt.fehler == vorgang::Dateiinhalt::Fehler::Unlesbar)
            return Vorabfehler{Ausgang::Datei, vorgang::DateiFehlerText(inhalt.fehler, auftrag.datei)};
        if (inhalt.fehler == vorgang::Dateiinhalt::Fehler::Leer)
            return Vorabfehler{Ausgang::Abgelehnt, vorgang::DateiFehlerText(inhalt.fehler, auftrag.datei)};
        if (inhalt.laenger)
            return Vorabfehler{Ausgang::Abgelehnt, klingeltonobjekt::ZuGrossText(QFileInfo(auftrag.datei).size())};
        vorbereitung.klingelton = inhalt.daten;
    }
    if (auftrag.befehl == Befehl::LogoLesen || auftrag.befehl == Befehl::KlingeltonLesen) {
        vorbereitung.ziele = ZielDateien(auftrag.datei, ports);
        if (auto fehler = zieleAbgelehnt(vorbereitung.ziele, ports))
            return *fehler;
    }
    return vorbereitung;
}

Portergebnis AktionAusfuehren(const Auftrag &auftrag, const Portangabe &port, const Vorbereitung &vorbereitung,
                              const QString &zielDatei, Fortschrittsstand &fortschritt)
{
    Portergebnis ergebnis{port, Ausgang::Erfolg, {}, {}};
    EigenerKanal kanal;
    const telefonsuche::Suchergebnis suche = telefonsuche::TelefonErkennen(port.nummer, port.geraet);
    if (const platform::Modell *gefunden = platform::ModellFuer(suche.telefontyp)) {
        ergebnis.daten[QStringLiteral("modell")] = QString::fromLatin1(gefunden->name);
        ergebnis.daten[QStringLiteral("telefontyp")] = suche.telefontyp;
        ergebnis.daten[QStringLiteral("sim")] = suche.fehler != telefonsuche::Suchergebnis::Fehler::KeineSim;
    }
    if (!suche) {
        ergebnis.code = suchAusgang(suche.fehler);
        ergebnis.meldung = telefonsuche::FehlerText(suche, port.anzeige());
        return ergebnis;
    }
    // The operation's scope, with no window to lock.
    Telefonvorgang vorgang(nullptr);
    if (!vorgang.kanalOffen()) {
        ergebnis.code = Ausgang::KeinTelefon;
        ergebnis.meldung = telefonsuche::PortFehlerText(port.anzeige());
        return ergebnis;
    }
    const Ergebnis aktion = ausfuehren(auftrag, vorbereitung, zielDatei, fortschritt);
    ergebnis.code = aktion.code;
    ergebnis.meldung = aktion.meldung;
    for (auto it = aktion.daten.begin(); it != aktion.daten.end(); ++it)
        ergebnis.daten.insert(it.key(), it.value());
    return ergebnis;
}

} // namespace cli
