/*
 * Fits a ringtone into a byte limit, writes it as a MIDI file and reports the outcome in one line.
 * AnpassungAusfuehren replaces "-" by the path of a Standarddatei, KlingeltonAnpassen reads and
 * fits, and the target is checked and written only after that has succeeded. An Anpassungsergebnis
 * carries code, message, bytes and JSON data through these steps, and a later failure overwrites
 * code and message. Each way out of the command ends in ausgeben, which turns the result into the
 * output line and the exit code.
 */
#include "Anpassung.h"

#include "Ausgabe.h"
#include "Standarddatei.h"

#include "link/ObjektLesen.h"
#include "link/Vorgangshilfen.h"
#include "platform/Datei.h"
#include "platform/MidiLeser.h"
#include "platform/Spieldauer.h"
#include "ringtone/Klingeltonanpassung.h"
#include "ringtone/Klingeltondatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace cli {

namespace {

QString sekunden(double s) { return QString::number(platform::GanzeSekunden(s)); }

Ausgang leseAusgang(klingeltondatei::Klingelton::Fehler fehler)
{
    // An empty file is refused as the send refuses it; the others are files
    // that cannot be used.
    return fehler == klingeltondatei::Klingelton::Fehler::Leer ? Ausgang::Abgelehnt : Ausgang::Datei;
}

// What the header of the file sent says: its format and its tracks.
struct Kopf {
    int format = 0;
    int spuren = 1;
};

Kopf kopf(const QByteArray &midi)
{
    // A MIDI header chunk is 14 bytes long, with the format in the two bytes at offset 8 and the
    // track count in the two at offset 10: 00 01 00 03 there means format 1 with 3 tracks. Shorter
    // data keeps the defaults, format 0 and one track.
    if (midi.size() < 14)
        return {};
    return {int(platform::GrossEndig(midi, 8, 2)), int(platform::GrossEndig(midi, 10, 2))};
}

QString beschreibung(const klingeltonanpassung::Ergebnis &angepasst)
{
    // Format and track count are named only for an unchanged file; a changed one is described by
    // its playing time and channels.
    if (angepasst.unveraendert) {
        const Kopf k = kopf(angepasst.midi);
        return QCoreApplication::translate("cli", "passt unverändert (Format %1, %2 Spuren)")
            .arg(k.format)
            .arg(k.spuren);
    }
    QString text = QCoreApplication::translate("cli", "spielt %1 von %2 Sekunden")
                       .arg(sekunden(angepasst.sekunden), sekunden(angepasst.ganzeSekunden));
    // The melody goes before the playing time, dropped channels after it: "nur die Melodie (Kanal
    // 4), spielt 20 von 35 Sekunden". With the melody alone the dropped channels are not listed
    // here, though daten still carries them.
    if (angepasst.nurMelodie)
        text = QCoreApplication::translate("cli", "nur die Melodie (Kanal %1), ").arg(angepasst.melodieKanal) + text;
    else if (!angepasst.weggelasseneKanaele.empty()) {
        QStringList kanaele;
        for (int kanal : angepasst.weggelasseneKanaele)
            kanaele << QString::number(kanal);
        text += QCoreApplication::translate("cli", ", Kanäle %1 weggelassen").arg(kanaele.join(QStringLiteral(", ")));
    }
    return text;
}

QJsonObject daten(const klingeltonanpassung::Ergebnis &angepasst)
{
    QJsonArray kanaele;
    for (int kanal : angepasst.weggelasseneKanaele)
        kanaele.append(kanal);
    // Read from the fitted bytes, so format and tracks describe the file that is written, not the
    // one that was read.
    const Kopf k = kopf(angepasst.midi);
    return {{QStringLiteral("bytes"), angepasst.midi.size()},
            {QStringLiteral("seconds"), platform::SekundenAufMs(angepasst.sekunden)},
            {QStringLiteral("whole_seconds"), platform::SekundenAufMs(angepasst.ganzeSekunden)},
            {QStringLiteral("shortened"), angepasst.gekuerzt},
            {QStringLiteral("dropped_channels"), kanaele},
            {QStringLiteral("unchanged"), angepasst.unveraendert},
            {QStringLiteral("format"), k.format},
            {QStringLiteral("tracks"), k.spuren},
            {QStringLiteral("melody_only"), angepasst.nurMelodie},
            {QStringLiteral("melody_channel"), angepasst.melodieKanal > 0 ? QJsonValue(angepasst.melodieKanal)
                                                                          : QJsonValue()}};
}

// One result line (text or JSON): results on standard output, failures on
// standard error; where standard output carries the fitted file, every line
// goes to standard error. Gives the exit code.
int ausgeben(const Auftrag &auftrag, const Anpassungsergebnis &ergebnis, bool ausgabeBelegt)
{
    // --quiet silences success only; a failure still gets its line.
    const bool erfolg = ergebnis.code == Ausgang::Erfolg;
    if (erfolg && auftrag.still)
        return alsZahl(ergebnis.code);
    if (auftrag.json) {
        // A failure starts from an empty object: when the fit succeeded but the writing did not,
        // ergebnis.daten is still filled and must not appear beside "ok": false.
        QJsonObject zeile = ergebnis.code == Ausgang::Erfolg ? ergebnis.daten : QJsonObject();
        zeile.insert(QStringLiteral("command"), auftrag.name());
        zeile.insert(QStringLiteral("ok"), ergebnis.code == Ausgang::Erfolg);
        zeile.insert(QStringLiteral("code"), alsZahl(ergebnis.code));
        zeile.insert(QStringLiteral("message"), ergebnis.meldung);
        // Unlike the text form, JSON puts failures on standard output too, so a script has one
        // stream to read, unless the fitted file goes there.
        schreiben(ausgabeBelegt ? stderr : stdout,
                  QString::fromUtf8(QJsonDocument(zeile).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    } else {
        const QString vorsatz = erfolg ? QString() : QCoreApplication::translate("cli", "Fehler: ");
        schreiben(erfolg && !ausgabeBelegt ? stdout : stderr, vorsatz + ergebnis.meldung + QLatin1Char('\n'));
    }
    return alsZahl(ergebnis.code);
}

} // namespace

QString AnpassungsfehlerText(const QString &datei, const QString &grund)
{
    // Both places are filled by one arg() call, so a "%2" within a file name stays as it is.
    return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(datei), grund);
}

Anpassungsergebnis KlingeltonAnpassen(const QString &datei, qint64 grenze, bool nurMelodie)
{
    const klingeltondatei::Klingelton ton = klingeltondatei::Lesen(datei, true);
    // Both failure returns leave midi and daten empty; only a result with Erfolg holds bytes to
    // write.
    if (ton.fehler != klingeltondatei::Klingelton::Fehler::Keiner)
        return {leseAusgang(ton.fehler), ton.text, {}, {}};
    const klingeltonanpassung::Ergebnis angepasst = nurMelodie ? klingeltonanpassung::MelodieAnpassen(ton.midi, grenze)
                                                               : klingeltonanpassung::Anpassen(ton.midi, grenze);
    if (!angepasst)
        return {Ausgang::Abgelehnt, AnpassungsfehlerText(datei, angepasst.fehler), {}, {}};
    return {Ausgang::Erfolg,
            QCoreApplication::translate("cli", "%1 Bytes, %2").arg(angepasst.midi.size()).arg(beschreibung(angepasst)),
            angepasst.midi, daten(angepasst)};
}

int AnpassungAusfuehren(const Auftrag &gegeben)
{
    // "-": the ringtone from standard input, the fitted file to standard output.
    Auftrag auftrag = gegeben;
    // Declared outside the if blocks because auftrag works with their paths until the end of the
    // function.
    Standarddatei eingabe, ausgabe;
    if (IstStandard(auftrag.datei)) {
        if (!eingabe.eingabeLesen(klingeltondatei::GroessteDatei))
            return ausgeben(auftrag,
                            {Ausgang::Datei,
                             QCoreApplication::translate("cli", "Die Standardeingabe konnte nicht gelesen werden "
                                                                "(höchstens %1 Bytes).")
                                 .arg(klingeltondatei::GroessteDatei),
                             {},
                             {}},
                            false);
        auftrag.datei = eingabe.pfad();
    }
    const bool aufAusgabe = IstStandard(auftrag.ziel);
    // The fitted file is first written to this path and passed on by ausgabe.ausgeben() at the
    // end, so checking and writing the target are the same with and without "-".
    if (aufAusgabe)
        auftrag.ziel = ausgabe.pfad();

    Anpassungsergebnis ergebnis = KlingeltonAnpassen(auftrag.datei, auftrag.grenze, auftrag.nurMelodie);
    ergebnis.meldung = eingabe.ohnePfad(ergebnis.meldung);
    if (ergebnis.code == Ausgang::Erfolg) {
        const platform::Zielart art = platform::ZielPruefen(auftrag.ziel);
        if (art != platform::Zielart::Datei) {
            ergebnis.code = Ausgang::Datei;
            ergebnis.meldung = vorgang::ZielFehlerText(art, auftrag.ziel);
        } else if (!platform::DateiSchreiben(auftrag.ziel, ergebnis.midi)) {
            ergebnis.code = Ausgang::Datei;
            ergebnis.meldung = mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::DateiFehler,
                                                                   auftrag.ziel);
        } else {
            // Taken from gegeben, because auftrag.ziel may by now hold the path that replaced "-".
            // The message so far becomes the part in brackets: "Klingelton angepasst: a.mid (900
            // Bytes, spielt 20 von 35 Sekunden)".
            ergebnis.meldung = QCoreApplication::translate("cli", "Klingelton angepasst: %1 (%2)")
                                   .arg(QDir::toNativeSeparators(gegeben.ziel), ergebnis.meldung);
            ergebnis.daten.insert(QStringLiteral("file"), gegeben.ziel);
            // The last step that can fail; it still turns the success into a file error, and the
            // line reports that instead.
            if (aufAusgabe && !ausgabe.ausgeben()) {
                ergebnis.code = Ausgang::Datei;
                ergebnis.meldung =
                    QCoreApplication::translate("cli", "Die Standardausgabe konnte nicht geschrieben werden.");
            }
        }
    }
    return ausgeben(auftrag, ergebnis, aufAusgabe);
}

} // namespace cli
