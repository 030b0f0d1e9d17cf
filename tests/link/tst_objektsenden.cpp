/*
 * Runs mdlKommunikation::ObjektSenden against a scripted serial port and compares the complete
 * list of writes with an expected one, together with the returned result and the recorded message
 * boxes. The port answers by rules: telefonEinrichten sets up a phone that accepts everything, and
 * the failure test puts its own rule in front. ObjektSenden opens with at+cmee=1, sends a header
 * and a data write per block, and closes with at+cmee=0. TextZuHex and ObjektLoeschBefehl are
 * checked by their return values alone.
 */
#include "Testumgebung.h"

#include "link/ObjektSenden.h"
#include "link/Telefonkanal.h"

#include <QTest>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;

using Sendefehler = mdlKommunikation::Sendeergebnis::Fehler;

// QTest stores column values as QVariant, so the type has to be known to the meta-type system
// before fehler_data adds a column of it.
Q_DECLARE_METATYPE(ScriptedSerialPort::Antwort)

namespace {

// Has two uses on the wire: appended to a block's digits it ends the data, and written alone it is
// the first half of a reset.
const QByteArray StrgZ(1, '\x1a');
const QByteArray Atz = QByteArrayLiteral("ATZ\r");
const QByteArray CmeeEin = QByteArrayLiteral("at+cmee=1\r");
const QByteArray CmeeAus = QByteArrayLiteral("at+cmee=0\r");
const Antwort Ok = Antwort::text("\r\nOK\r\n");
const Antwort Fehler = Antwort::text("\r\nERROR\r\n");
// The numbered form of a refusal. The rows using it expect cmeCode 100 in the result, while a
// plain ERROR leaves cmeCode empty.
const Antwort CmeFehler = Antwort::text("\r\n+CME ERROR: 100\r\n");

// Expected when switching at+cmee on or off fails; the rows append the command, including its
// carriage return.
const QString Meldung1 = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig "
    "angeschlossen ist. Fehlercode: ");
// Expected when a block's header or data fail; the rows append a quotation mark and then the
// command text.
const QString Meldung2 = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig "
    "angeschlossen und die gesendete Datei für das Telefon geeignet ist. Fehlercode: ");

// Hex digits whose period (16) does not divide the block length, so a block
// cut at the wrong place shows.
QByteArray ziffern(qsizetype anzahl, qsizetype ab = 0)
{
    // The index runs on from ab, so ziffern(n, 220) continues exactly where ziffern(220) stopped:
    // 220 % 16 is 12, and the second block starts with "CDEF".
    static const QByteArray muster = "0123456789ABCDEF";
    QByteArray z;
    for (qsizetype i = ab; i < ab + anzahl; ++i)
        z += muster.at(i % muster.size());
    return z;
}

// Resends of a command that keeps failing: a reset (Ctrl-Z, ATZ, twice) before each.
QList<QByteArray> wiederholungen(const QByteArray &befehl)
{
    // Two rounds of five writes make ten entries. The caller puts the first, failed attempt in
    // front, so a command that never succeeds is written three times in all.
    QList<QByteArray> w;
    for (int i = 0; i < 2; ++i)
        w << StrgZ << Atz << StrgZ << Atz << befehl;
    return w;
}

} // namespace

// QTest calls init and cleanup around every data row, not just around every slot, so neither rules
// nor recorded writes reach the next row.
class tst_ObjektSenden : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    // Points into umgebung_ and is valid only between init and cleanup.
    ScriptedSerialPort *port_ = nullptr;

    // A phone that takes every step; a rule set up before this one wins.
    void telefonEinrichten()
    {
        port_->wennGleich(Atz).antworte(Antwort::text("ATZ\r\r\nOK\r\n"));
        // No answer is given for a lone Ctrl-Z. The match is on the whole write, so a data block
        // that merely ends in Ctrl-Z is not caught here.
        port_->wennGleich(StrgZ);
        // A header is answered with the input prompt instead of OK; the block's digits follow it.
        port_->wennBeginntMit("AT^KBNW=").antworte(Antwort::text("\r\r\n> "));
        // The at+cmee commands and the data blocks match none of the rules above and get their OK
        // here. It is set up last because earlier rules win.
        port_->wennBeginntMit("").antworte(Ok);
    }

private slots:
    void init()
    {
        umgebung_.emplace();
        port_ = &umgebung_->port();
    }

    void cleanup()
    {
        // Cleared first, because the reset destroys the port it points to.
        port_ = nullptr;
        umgebung_.reset();
    }

    void textZuHex_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("drei Bytes") << QByteArray("\x05\xa0\xff", 3) << QByteArray("05A0FF");
        // The length must be passed explicitly: without it QByteArray would stop at the leading
        // zero byte and hold nothing.
        QTest::newRow("führende Nullen") << QByteArray("\x00\x0f\x10\xab", 4) << QByteArray("000F10AB");
        QTest::newRow("leer") << QByteArray() << QByteArray();
    }

    void textZuHex()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, hex);
        QCOMPARE(mdlKommunikation::TextZuHex(bytes), hex);
    }

    // The whole exchange on the wire, step by step.
    void senden_data()
    {
        // Holds hex digits, two per byte of the object, so 500 digits stand for a logo of 250
        // bytes.
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<QByteArray>>("erwartet");

        // The header carries type, slot, block number counted from 1, and number of blocks. One
        // at+cmee pair encloses the whole transfer, not each block.
        QTest::newRow("ein Byte") << QByteArray("0A") << QByteArray("BMP") << 0
                                  << QList<QByteArray>{CmeeEin, "AT^KBNW=\"BMP\",0,1,1\r", "0A" + StrgZ, CmeeAus};
        // Exactly 220 digits fill one block; no empty second block may follow.
        QTest::newRow("ein voller Block")
            << ziffern(220) << QByteArray("BMP") << 0
            << QList<QByteArray>{CmeeEin, "AT^KBNW=\"BMP\",0,1,1\r", ziffern(220) + StrgZ, CmeeAus};
        // Two digits more than a block holds: the count rounds up to 2, and the second block
        // carries only the digits at 220 and 221.
        QTest::newRow("222 Ziffern") << ziffern(222) << QByteArray("BMP") << 0
                                     << QList<QByteArray>{CmeeEin,
                                                          "AT^KBNW=\"BMP\",0,1,2\r",
                                                          ziffern(220) + StrgZ,
                                                          "AT^KBNW=\"BMP\",0,2,2\r",
                                                          ziffern(2, 220) + StrgZ,
                                                          CmeeAus};
        // 500 digits split into 220, 220 and 60, hence three blocks.
        QTest::newRow("Logo von 250 Bytes") << ziffern(500) << QByteArray("BMP") << 0
                                            << QList<QByteArray>{CmeeEin,
                                                                 "AT^KBNW=\"BMP\",0,1,3\r",
                                                                 ziffern(220) + StrgZ,
                                                                 "AT^KBNW=\"BMP\",0,2,3\r",
                                                                 ziffern(220, 220) + StrgZ,
                                                                 "AT^KBNW=\"BMP\",0,3,3\r",
                                                                 ziffern(60, 440) + StrgZ,
                                                                 CmeeAus};
        // The slot is repeated in each header, and 240 digits leave 20 for the second block.
        QTest::newRow("Klingelton in Slot 2") << ziffern(240) << QByteArray("MID") << 2
                                              << QList<QByteArray>{CmeeEin,
                                                                   "AT^KBNW=\"MID\",2,1,2\r",
                                                                   ziffern(220) + StrgZ,
                                                                   "AT^KBNW=\"MID\",2,2,2\r",
                                                                   ziffern(20, 220) + StrgZ,
                                                                   CmeeAus};
    }

    void senden()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QByteArray, typ);
        QFETCH(int, slot);
        QFETCH(QList<QByteArray>, erwartet);
        telefonEinrichten();
        const MeldungsRecorder &meldungen = umgebung_->meldungen();

        QVERIFY(mdlKommunikation::ObjektSenden(testkanal(), hex, typ, slot));

        // Comparing the whole list also catches extra, missing or reordered writes.
        QCOMPARE(port_->geschrieben(), erwartet);
        QVERIFY(meldungen.boxen().isEmpty());
    }

    // Maximum before the first command, value i before block i's header.
    void fortschritt()
    {
        telefonEinrichten();
        QStringList protokoll;
        // Builds a callback that logs its label, the value and the number of writes made so far,
        // which ties each report to a point in the exchange. The label is captured by copy, since
        // the parameter is gone when the callback runs.
        const auto melden = [&](const char *was) {
            return [&protokoll, was, this](int wert) {
                protokoll << QStringLiteral("%1 %2 nach %3 Schreibvorgängen")
                                 .arg(QLatin1String(was))
                                 .arg(wert)
                                 .arg(port_->geschrieben().size());
            };
        };
        const mdlKommunikation::Fortschritt fortschritt{melden("Maximum"), melden("Wert")};

        QVERIFY(mdlKommunikation::ObjektSenden(testkanal(), ziffern(500), "BMP", 0, fortschritt));

        // Value 1 comes after at+cmee=1 alone. Each block then adds a header and a data write, so
        // the next values come after 3 and 5 writes.
        QCOMPARE(protokoll, (QStringList{"Maximum 3 nach 0 Schreibvorgängen", "Wert 1 nach 1 Schreibvorgängen",
                                         "Wert 2 nach 3 Schreibvorgängen", "Wert 3 nach 5 Schreibvorgängen"}));
    }

    // The first failing step ends the exchange with its message text; nothing
    // is sent after it, and the channel itself shows no message box.
    void fehler_data()
    {
        QTest::addColumn<QByteArray>("scheitertBei");
        QTest::addColumn<Antwort>("fehlerAntwort");
        QTest::addColumn<QList<QByteArray>>("erwartet");
        QTest::addColumn<Sendefehler>("art");
        QTest::addColumn<QString>("meldung");
        // Every row's phone refuses: the number of its +CME ERROR, -1 for ERROR.
        QTest::addColumn<int>("cmeCode");

        const QByteArray kopf1 = "AT^KBNW=\"BMP\",0,1,3\r";
        const QByteArray kopf2 = "AT^KBNW=\"BMP\",0,2,3\r";
        const QByteArray daten1 = ziffern(220) + StrgZ;
        // The rule also matches the resends, so all of them fail: 1 + 10 writes, and no header
        // follows.
        QTest::newRow("at+cmee=1 scheitert")
            << CmeeEin << Fehler << (QList<QByteArray>{CmeeEin} + wiederholungen(CmeeEin))
            << Sendefehler::Fehlerberichte << Meldung1 + "at+cmee=1\r" << -1;
        QTest::newRow("Kopf 2 unbeantwortet")
            << kopf2 << Fehler << (QList<QByteArray>{CmeeEin, kopf1, daten1, kopf2} + wiederholungen(kopf2))
            << Sendefehler::Blockkopf << Meldung2 + "\"" + QString::fromLatin1(kopf2) << -1;
        // The numbered error ends the exchange with no reset or resend. The text names the step as
        // DATA instead of repeating the 220 digits.
        QTest::newRow("Daten abgelehnt") << daten1 << CmeFehler << QList<QByteArray>{CmeeEin, kopf1, daten1}
                                         << Sendefehler::Blockdaten << Meldung2 + "\"AT^KBNW=DATA" << 100;
        // All three blocks were accepted, yet a refused closing command still makes the result a
        // failure.
        QTest::newRow("at+cmee=0 scheitert")
            << CmeeAus << CmeFehler
            << QList<QByteArray>{CmeeEin, kopf1, daten1, kopf2, ziffern(220, 220) + StrgZ, "AT^KBNW=\"BMP\",0,3,3\r",
                                 ziffern(60, 440) + StrgZ, CmeeAus}
            << Sendefehler::Fehlerberichte << Meldung1 + "at+cmee=0\r" << 100;
    }

    void fehler()
    {
        QFETCH(QByteArray, scheitertBei);
        QFETCH(Antwort, fehlerAntwort);
        QFETCH(QList<QByteArray>, erwartet);
        QFETCH(Sendefehler, art);
        QFETCH(QString, meldung);
        QFETCH(int, cmeCode);
        // Has to come before telefonEinrichten, whose rules would otherwise answer this command
        // first.
        port_->wennGleich(scheitertBei).antworte(fehlerAntwort);
        telefonEinrichten();
        const MeldungsRecorder &meldungen = umgebung_->meldungen();

        const mdlKommunikation::Sendeergebnis ergebnis = mdlKommunikation::ObjektSenden(testkanal(), ziffern(500), "BMP", 0);

        QVERIFY(!ergebnis);
        QCOMPARE(port_->geschrieben(), erwartet);
        QCOMPARE(ergebnis.fehler, art);
        QCOMPARE(ergebnis.text, meldung);
        QCOMPARE(ergebnis.kanal.grund, Kanalergebnis::Grund::Verweigert);
        // The table uses -1 for "no number", which becomes an empty optional here.
        QCOMPARE(ergebnis.kanal.cmeCode, cmeCode < 0 ? std::nullopt : std::optional<int>(cmeCode));
        QVERIFY(meldungen.boxen().isEmpty());
    }

    void loeschBefehl_data()
    {
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("befehl");
        // Deleting uses the same command with a 0 after the slot and no block count. Slots count
        // from 0, so ringtone 3 is slot 2.
        QTest::newRow("Logo") << QByteArray("BMP") << 0 << QByteArray("AT^KBNW=\"BMP\",0,0\r");
        QTest::newRow("Klingelton 3") << QByteArray("MID") << 2 << QByteArray("AT^KBNW=\"MID\",2,0\r");
    }

    void loeschBefehl()
    {
        QFETCH(QByteArray, typ);
        QFETCH(int, slot);
        QFETCH(QByteArray, befehl);
        QCOMPARE(mdlKommunikation::ObjektLoeschBefehl(typ, slot), befehl);
    }
};

// Creates only a QCoreApplication, so no widget can be used in this test.
QTEST_GUILESS_MAIN(tst_ObjektSenden)
#include "tst_objektsenden.moc"
