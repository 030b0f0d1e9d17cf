/*
 * Writes a phone's logo, ringtones and ringer settings to a folder and reads them back, with a
 * JSON manifest that describes the object files beside it. SicherungSchreiben stores the objects
 * first and the manifest last; SicherungLesen goes the other way, from the manifest to the model,
 * then to the objects and the ringer settings. Reading gives a whole Sicherung or a text for the
 * user, never a part. The inner checks return just the reason, which SicherungLesen wraps with the
 * folder's name through beschaedigt. SicherungsObjekte sets which objects a model's backup must
 * hold.
 */
#include "Sicherung.h"

#include "Auftrag.h"

#include "link/Vorgangshilfen.h"
#include "platform/Bild.h"
#include "platform/Datei.h"
#include "platform/Modelle.h"
#include "ringtone/Klingelstand.h"
#include "ringtone/Klingeltondatei.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string_view>

namespace cli {

namespace {

// Compared exactly on reading: with another text here, backups already written would be refused.
const QString Format = QStringLiteral("zevizizaz-backup");
// Version 2 names the ringer type as the ringtone page shows it (the
// phone's type plus one); version 1 named the phone's own number.
constexpr int FormatVersion = 2;
// Also the lowest version that manifestAuswerten accepts.
constexpr int TypAlsTelefonnummer = 1;
// A manifest of three slots is well under a kilobyte.
constexpr qint64 GroessteManifestlaenge = 64 * 1024;

QString artName(Sicherungsobjekt::Art art)
{
    return art == Sicherungsobjekt::Art::Logo ? QStringLiteral("logo") : QStringLiteral("ringtone");
}

// The reverse of artName; the two must keep the same words, or a backup just written could not be
// read. Case counts, and an unknown word gives nothing.
std::optional<Sicherungsobjekt::Art> artAusName(const QString &name)
{
    if (name == QLatin1String("logo"))
        return Sicherungsobjekt::Art::Logo;
    if (name == QLatin1String("ringtone"))
        return Sicherungsobjekt::Art::Klingelton;
    return std::nullopt;
}

qint64 grenzeFuer(Sicherungsobjekt::Art art)
{
    return art == Sicherungsobjekt::Art::Logo ? vorgang::LogoGrenze : vorgang::KlingeltonGrenze;
}

QString pruefsumme(const QByteArray &daten)
{
    // Lower-case hex. objektLesen compares it as text, so a sum in capitals would not match.
    return QString::fromLatin1(QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex());
}

QString objektBezeichnung(Sicherungsobjekt::Art art, int slot)
{
    return art == Sicherungsobjekt::Art::Logo
        ? QCoreApplication::translate("cli", "das Logo")
        : QCoreApplication::translate("cli", "der Klingelton in Speicher %1").arg(slot);
}

// A file of the backup that could not be read: a link has a reason of its own.
QString unlesbar(const QString &pfad, const QString &name, const QString &sonst)
{
    // Looked at only after the read has failed, to choose the message; the refusal itself comes
    // from Verweise::Ablehnen in the callers.
    if (QFileInfo(pfad).isSymLink())
        return QCoreApplication::translate(
                   "cli", "die Datei \"%1\" ist ein Verweis; eine Sicherung wird nur aus ihren eigenen Dateien gelesen.")
            .arg(name);
    return sonst;
}

// Every number a backup writes is a JSON integer. Qt's reader takes "0.0"
// and "1e0" for integers as well, so the text itself is looked at: the
// first number with a fraction or an exponent, or none.
std::optional<QByteArray> zahlMitBruch(const QByteArray &json)
{
    // The scan expects text that has already parsed as JSON, so outside strings a minus or a digit
    // can only begin a number. The e in true or false starts nothing, as the test below wants a
    // minus or a digit first.
    constexpr std::string_view zahlzeichen = "+-.0123456789eE";
    bool imText = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (imText) {
            // Skips the escaped character too, so that \" does not end the string and digits after
            // it are not taken for a number.
            if (c == '\\')
                ++i;
            else if (c == '"')
                imText = false;
            continue;
        }
        if (c == '"') {
            imText = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        qsizetype ende = i;
        while (ende < json.size() && zahlzeichen.find(json.at(ende)) != std::string_view::npos)
            ++ende;
        const QByteArray zahl = json.mid(i, ende - i);
        // For "slot":1e0 the run from the 1 is "1e0", which is returned; for "size":1200 it is
        // "1200", and the scan goes on.
        if (zahl.contains('.') || zahl.contains('e') || zahl.contains('E'))
            return zahl;
        // The loop's own step then lands on ende, the first character after the number. The run
        // holds at least the character it began with, so the scan moves forward.
        i = ende - 1;
    }
    return std::nullopt;
}

// The object as its send would take it, checked before anything goes to the
// phone: the logo a BMP picture, a ringtone a MIDI file.
std::optional<QString> inhaltAbgelehnt(Sicherungsobjekt::Art art, const QByteArray &daten, const QString &name)
{
    if (art == Sicherungsobjekt::Art::Logo) {
        // Judged by the data, not by the file's name: a picture of another kind stored as logo.bmp
        // is refused.
        const platform::Bild bild = platform::BildAusDaten(daten);
        if (bild.geladen() && bild.art == "bmp")
            return std::nullopt;
        return QCoreApplication::translate("cli", "die Datei \"%1\" ist kein BMP-Bild, wie es das Telefon als Logo nimmt.")
            .arg(name);
    }
    if (klingeltondatei::IstMidi(daten))
        return std::nullopt;
    return QCoreApplication::translate("cli",
                                       "die Datei \"%1\" ist keine MIDI-Datei, wie sie das Telefon als Klingelton nimmt.")
        .arg(name);
}

QJsonObject manifest(const Sicherung &sicherung)
{
    QJsonArray objekte;
    for (const Sicherungsobjekt &o : sicherung.objekte) {
        QJsonObject eintrag{{QStringLiteral("kind"), artName(o.art)}, {QStringLiteral("slot"), o.slot}};
        // No data means an empty slot on the phone. It is still listed, since objekteLesen refuses
        // a backup that leaves an object out.
        if (o.daten.isEmpty()) {
            eintrag.insert(QStringLiteral("empty"), true);
        } else {
            eintrag.insert(QStringLiteral("file"), ObjektDateiname(o.art, o.slot));
            eintrag.insert(QStringLiteral("size"), o.daten.size());
            eintrag.insert(QStringLiteral("sha256"), pruefsumme(o.daten));
        }
        objekte.append(eintrag);
    }
    const Klingelwerte &k = sicherung.klingel;
    const QJsonObject klingel{
        {QStringLiteral("type"), klingelstand::AngezeigteTypnummer(k.typ)},
        {QStringLiteral("volume"), k.lautstaerke},
        {QStringLiteral("alert"), k.alarmart ? QJsonValue(AlarmartName(*k.alarmart)) : QJsonValue()},
        {QStringLiteral("vibration"),
         k.vibration ? QJsonValue(*k.vibration ? QStringLiteral("on") : QStringLiteral("off")) : QJsonValue()}};
    return {{QStringLiteral("format"), Format},
            {QStringLiteral("version"), FormatVersion},
            {QStringLiteral("model"), sicherung.modell},
            {QStringLiteral("model_index"), sicherung.telefontyp},
            {QStringLiteral("date"), sicherung.datum},
            {QStringLiteral("port"), sicherung.port},
            {QStringLiteral("objects"), objekte},
            {QStringLiteral("ringer"), klingel}};
}

QString beschaedigt(const QString &ordner, const QString &grund)
{
    return QCoreApplication::translate("cli", "Die Sicherung in \"%1\" ist nicht zu gebrauchen: %2")
        .arg(QDir::toNativeSeparators(ordner), grund);
}

std::variant<Klingelwerte, QString> klingelLesen(const QJsonObject &k, const platform::Modell &modell, int version)
{
    // Alarm kind and vibration stay unset unless the model has ringer options, whatever the
    // manifest says about them.
    Klingelwerte werte;
    const QJsonValue typ = k.value(QStringLiteral("type"));
    const QJsonValue lautstaerke = k.value(QStringLiteral("volume"));
    // A missing key gives an undefined value, which is no number either, so this catches absent
    // and wrongly typed entries alike.
    if (!typ.isDouble() || !lautstaerke.isDouble())
        return QCoreApplication::translate("cli", "die Klingeleinstellungen fehlen.");
    // Brought to the phone's own number before the range check. A "type" of 3 is the phone's type
    // 3 in version 1, but type 2 in version 2.
    werte.typ = version == TypAlsTelefonnummer ? typ.toInt() : klingelstand::TypAusAngezeigter(typ.toInt());
    werte.lautstaerke = lautstaerke.toInt();
    if (werte.typ < 1 || werte.typ > modell.typBis || werte.lautstaerke < modell.lautstaerkeVon
        || werte.lautstaerke > modell.lautstaerkeBis)
        return QCoreApplication::translate("cli", "Klingeltyp oder Lautstärke liegen nicht im Bereich des Modells.");
    if (modell.klingeloptionen) {
        // For such a model both values are required; null or an unknown word refuses the backup
        // instead of falling back to a default.
        const std::optional<int> alarmart = AlarmartAusName(k.value(QStringLiteral("alert")).toString());
        const QString vibration = k.value(QStringLiteral("vibration")).toString();
        if (!alarmart || (vibration != QLatin1String("on") && vibration != QLatin1String("off")))
            return QCoreApplication::translate("cli", "Alarmart oder Vibrationsalarm fehlen.");
        werte.alarmart = alarmart;
        werte.vibration = vibration == QLatin1String("on");
    }
    return werte;
}

// One entry of "objects" with its file, checked against size and SHA-256.
std::variant<Sicherungsobjekt, QString> objektLesen(const QDir &ordner, const QJsonObject &eintrag,
                                                    const platform::Modell &modell)
{
    const std::optional<Sicherungsobjekt::Art> art = artAusName(eintrag.value(QStringLiteral("kind")).toString());
    const QJsonValue slotWert = eintrag.value(QStringLiteral("slot"));
    if (!art || !slotWert.isDouble())
        return QCoreApplication::translate("cli", "ein Eintrag unter \"objects\" ist unbekannt.");
    // A number that does not fit an int becomes -1, a slot no model has, and is refused by the
    // next check.
    const int slot = slotWert.toInt(-1);
    // Kind and slot are checked as a pair: the logo exists only with slot 0, a ringtone only with
    // a slot the model lets the user choose.
    if (!SicherungsObjekte(modell).contains({*art, slot}))
        return QCoreApplication::translate("cli", "der Speicher %1 passt nicht zum Modell.").arg(slot);
    Sicherungsobjekt objekt{*art, slot, {}};
    // An empty object needs no file, size or sum, and its data stays empty, the same form
    // SicherungSchreiben started from.
    if (eintrag.value(QStringLiteral("empty")).toBool())
        return objekt;
    const QString name = ObjektDateiname(*art, slot);
    // The manifest's file name is only compared. The path is built from kind and slot, so an entry
    // cannot lead to a file outside the folder's fixed names.
    if (eintrag.value(QStringLiteral("file")).toString() != name)
        return QCoreApplication::translate("cli", "die Datei zu \"%1\" heißt anders als erwartet.").arg(name);
    // A missing size reads as -1, which no file's length equals, so the comparison below refuses
    // it.
    const qint64 groesse = eintrag.value(QStringLiteral("size")).toInteger(-1);
    const QString pfad = ordner.filePath(name);
    const platform::Dateiinhalt inhalt = platform::DateiLesen(pfad, grenzeFuer(*art), platform::Verweise::Ablehnen);
    if (inhalt.fehler == platform::Dateiinhalt::Fehler::Unlesbar)
        return unlesbar(pfad, name,
                        QCoreApplication::translate("cli", "die Datei \"%1\" fehlt oder ist nicht lesbar.").arg(name));
    // The size limit comes first: beyond it the data read is not the whole file, and its sum would
    // say nothing.
    if (inhalt.laenger || inhalt.daten.size() != groesse
        || pruefsumme(inhalt.daten) != eintrag.value(QStringLiteral("sha256")).toString())
        return QCoreApplication::translate("cli", "die Datei \"%1\" hat nicht die Größe oder Prüfsumme des Manifests.")
            .arg(name);
    // A matching sum only shows that the file is the one the manifest describes; whether the
    // phone's send takes its content is a question of its own.
    if (std::optional<QString> abgelehnt = inhaltAbgelehnt(*art, inhalt.daten, name))
        return *abgelehnt;
    objekt.daten = inhalt.daten;
    return objekt;
}

// "objects": each object of the model once, as backup writes it; a list
// with one missing would restore the phone only in part.
std::variant<QList<Sicherungsobjekt>, QString> objekteLesen(const QDir &ordner, const QJsonValue &liste,
                                                            const platform::Modell &modell)
{
    if (!liste.isArray())
        return QCoreApplication::translate("cli", "\"objects\" fehlt oder ist keine Liste.");
    QList<Sicherungsobjekt> objekte;
    QList<std::pair<Sicherungsobjekt::Art, int>> gelesen;
    // The first bad entry ends the reading with its reason. An entry that is no JSON object turns
    // into an empty one and fails in objektLesen for lack of a kind.
    for (const QJsonValue &wert : liste.toArray()) {
        auto objekt = objektLesen(ordner, wert.toObject(), modell);
        if (const QString *fehler = std::get_if<QString>(&objekt))
            return *fehler;
        const Sicherungsobjekt &o = std::get<Sicherungsobjekt>(objekt);
        if (gelesen.contains({o.art, o.slot}))
            return QCoreApplication::translate("cli", "%1 steht zweimal unter \"objects\".")
                .arg(objektBezeichnung(o.art, o.slot));
        gelesen.append({o.art, o.slot});
        objekte.append(o);
    }
    // Each entry read belongs to the model and none came twice, so once this loop passes, the list
    // holds exactly the model's objects. Their order is still the manifest's.
    for (const auto &[art, slot] : SicherungsObjekte(modell)) {
        if (!gelesen.contains({art, slot}))
            return QCoreApplication::translate("cli", "unter \"objects\" fehlt %1.").arg(objektBezeichnung(art, slot));
    }
    return objekte;
}

std::variant<Sicherung, QString> manifestAuswerten(const QDir &ordner, const QJsonObject &m)
{
    // A missing or non-numeric version reads as 0 and falls below the lowest one accepted.
    const int version = m.value(QStringLiteral("version")).toInt();
    if (m.value(QStringLiteral("format")).toString() != Format || version < TypAlsTelefonnummer
        || version > FormatVersion)
        return QCoreApplication::translate("cli",
                                           "das Manifest hat nicht das Format einer Sicherung dieses Programms.");
    Sicherung sicherung;
    sicherung.modell = m.value(QStringLiteral("model")).toString();
    sicherung.telefontyp = m.value(QStringLiteral("model_index")).toInt();
    sicherung.datum = m.value(QStringLiteral("date")).toString();
    sicherung.port = m.value(QStringLiteral("port")).toString();
    // Found before objects and ringer are read, because the permitted slots and value ranges are
    // the model's.
    const platform::Modell *modell = platform::ModellFuer(sicherung.telefontyp);
    // Index and name must agree, so a manifest with only one of them changed is not restored under
    // the wrong model.
    if (!modell || QString::fromLatin1(modell->name) != sicherung.modell)
        return QCoreApplication::translate("cli", "das Modell \"%1\" ist unbekannt.").arg(sicherung.modell);
    auto objekte = objekteLesen(ordner, m.value(QStringLiteral("objects")), *modell);
    if (const QString *fehler = std::get_if<QString>(&objekte))
        return *fehler;
    sicherung.objekte = std::get<QList<Sicherungsobjekt>>(objekte);
    // Without a "ringer" object this hands over an empty one, which klingelLesen refuses as
    // missing settings.
    auto klingel = klingelLesen(m.value(QStringLiteral("ringer")).toObject(), *modell, version);
    if (const QString *fehler = std::get_if<QString>(&klingel))
        return *fehler;
    sicherung.klingel = std::get<Klingelwerte>(klingel);
    return sicherung;
}

} // namespace

// Writer and reader both take the names from here, for example "ringtone-2.mid" for slot 2. A
// change makes existing backups unreadable, as objektLesen insists on the same name.
QString ObjektDateiname(Sicherungsobjekt::Art art, int slot)
{
    return art == Sicherungsobjekt::Art::Logo ? QStringLiteral("logo.bmp") : QStringLiteral("ringtone-%1.mid").arg(slot);
}

QList<std::pair<Sicherungsobjekt::Art, int>> SicherungsObjekte(const platform::Modell &modell)
{
    // The logo has no slots of its own and goes by 0. Ringtones keep their index in
    // modell.speicher: if slots 0 and 2 of three can be chosen, the list is logo 0, ringtone 0,
    // ringtone 2, without renumbering.
    QList<std::pair<Sicherungsobjekt::Art, int>> objekte{{Sicherungsobjekt::Art::Logo, 0}};
    for (int slot = 0; slot < int(modell.speicher.size()); ++slot) {
        if (modell.speicher[size_t(slot)].waehlbar)
            objekte.append({Sicherungsobjekt::Art::Klingelton, slot});
    }
    return objekte;
}

// Gives the reason against the folder, or nothing when it will do. It creates nothing, so it can
// be asked before the phone is read.
std::optional<QString> SicherungsordnerAbgelehnt(const QString &ordner)
{
    const QFileInfo info(ordner);
    const QString name = QDir::toNativeSeparators(ordner);
    if (!info.exists()) {
        // SicherungSchreiben makes just the last folder of the path with mkdir, so the one above
        // it must be there already.
        if (!info.absoluteDir().exists())
            return QCoreApplication::translate("cli", "Der Ordner \"%1\" liegt in einem Ordner, den es nicht gibt.")
                .arg(name);
        return std::nullopt;
    }
    if (!info.isDir())
        return QCoreApplication::translate("cli", "\"%1\" ist kein Ordner.").arg(name);
    // Hidden and system entries count too; without these flags a folder holding only dot files
    // would pass as empty.
    if (!QDir(ordner).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QCoreApplication::translate(
                   "cli", "Der Ordner \"%1\" ist nicht leer; eine Sicherung wird nur in einen neuen oder leeren "
                          "Ordner geschrieben.")
            .arg(name);
    return std::nullopt;
}

std::optional<QString> SicherungSchreiben(const QString &ordner, const Sicherung &sicherung)
{
    // Noted before mkdir, so that giving up later removes the folder only if this call made it.
    const bool neu = !QFileInfo::exists(ordner);
    if (neu && !QDir().mkdir(ordner))
        return QCoreApplication::translate("cli", "Der Ordner \"%1\" konnte nicht angelegt werden.")
            .arg(QDir::toNativeSeparators(ordner));
    const QDir dir(ordner);
    QStringList geschrieben;
    // Takes back what this call has finished and returns the error text. A folder that was there
    // before stays, and rmdir removes a new one only when nothing is left in it.
    const auto aufgeben = [&](const QString &name) {
        for (const QString &datei : geschrieben)
            QFile::remove(dir.filePath(datei));
        if (neu)
            QDir().rmdir(ordner);
        return QCoreApplication::translate("cli", "Die Datei \"%1\" konnte nicht geschrieben werden.")
            .arg(QDir::toNativeSeparators(dir.filePath(name)));
    };
    for (const Sicherungsobjekt &o : sicherung.objekte) {
        // No file for an empty object; the manifest marks it with "empty" instead.
        if (o.daten.isEmpty())
            continue;
        const QString name = ObjektDateiname(o.art, o.slot);
        if (!platform::DateiSchreiben(dir.filePath(name), o.daten))
            return aufgeben(name);
        geschrieben << name;
    }
    // Last: a folder with a manifest is a whole backup.
    const QByteArray text = QJsonDocument(manifest(sicherung)).toJson(QJsonDocument::Indented);
    // If this fails, the object files go as well, since without a manifest they could not be read
    // back as a backup.
    if (!platform::DateiSchreiben(dir.filePath(ManifestName), text))
        return aufgeben(ManifestName);
    return std::nullopt;
}

std::variant<Sicherung, QString> SicherungLesen(const QString &ordner)
{
    const QDir dir(ordner);
    if (!QFileInfo(ordner).isDir())
        return QCoreApplication::translate("cli", "Der Ordner \"%1\" existiert nicht.")
            .arg(QDir::toNativeSeparators(ordner));
    const QString pfad = dir.filePath(ManifestName);
    const platform::Dateiinhalt inhalt =
        platform::DateiLesen(pfad, GroessteManifestlaenge, platform::Verweise::Ablehnen);
    // Told apart from bad JSON so that the user learns whether the manifest is missing, a link or
    // damaged.
    if (inhalt.fehler == platform::Dateiinhalt::Fehler::Unlesbar)
        return beschaedigt(
            ordner, unlesbar(pfad, ManifestName,
                             QCoreApplication::translate("cli", "%1 fehlt oder ist nicht lesbar.").arg(ManifestName)));
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt.daten, &fehler);
    // A manifest over the size limit is refused here with the same message, even if the part that
    // was read happens to parse.
    if (inhalt.laenger || fehler.error != QJsonParseError::NoError || !dokument.isObject())
        return beschaedigt(ordner, QCoreApplication::translate("cli", "%1 ist kein gültiges JSON.").arg(ManifestName));
    // Must follow the parse, as the scan relies on valid JSON, and precede the evaluation, where
    // "1e0" could no longer be told from 1.
    if (const std::optional<QByteArray> zahl = zahlMitBruch(inhalt.daten))
        return beschaedigt(ordner, QCoreApplication::translate("cli", "%1 enthält die Zahl %2; eine Sicherung kennt nur "
                                                                      "ganze Zahlen.")
                                       .arg(ManifestName, QString::fromLatin1(*zahl)));
    // Object files are opened only from here on, once the manifest as a whole has passed.
    auto sicherung = manifestAuswerten(dir, dokument.object());
    if (const QString *grund = std::get_if<QString>(&sicherung))
        return beschaedigt(ordner, *grund);
    return sicherung;
}

} // namespace cli
