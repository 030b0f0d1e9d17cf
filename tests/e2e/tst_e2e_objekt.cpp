// Binary objects sent to and read back from the simulated phone through the
// real serial port and channel.

#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Testumgebung.h"

#include "link/ObjektLesen.h"
#include "link/ObjektSenden.h"
#include "link/Telefonkanal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mdlKommunikation;

namespace {

// Sends objects to a simulated phone, reads them back and deletes them, and compares both ends
// byte for byte. Each test builds its own E2eUmgebung and sets it up before anything goes over
// testkanal(); the phone's side is then checked through u.telefon(), by its stored files or the
// commands it received. Test data comes from objekt(), whose second argument tells one object from
// another. Files written on the way lie in one temporary folder that the tests share.
const QStringList OhneTakt{"--no-pacing"};

// Bytes that differ from block to block, so a lost or doubled block shows.
QByteArray objekt(int groesse, int saat = 0)
{
    QByteArray b(groesse, '\0');
    // The term i * 7 repeats after 256 bytes, so i / 256 shifts it by one each time: with saat 0,
    // byte 0 is 0 and byte 256 is 1793 & 0xff = 1. A saat of 5 instead of 0 changes every byte.
    for (int i = 0; i < groesse; ++i)
        b[i] = static_cast<char>((i * 7 + i / 256 + saat) & 0xff);
    return b;
}

QString speicherDatei(const QByteArray &typ, int slot)
{
    // A logo has the same name whatever its slot; MID in slot 2 gives ringtone2.mid.
    return typ == "BMP" ? QStringLiteral("logo.bmp") : QStringLiteral("ringtone%1.mid").arg(slot);
}

// The reply to a block read, as the logo and ringtone commands fetch it.
bool objektLesen(const QByteArray &typ, int slot, QByteArray &antwort)
{
    const QByteArray befehl = ObjektLeseBefehl(typ, slot);
    testkanal().BefehlSenden(befehl);
    // The reply ends up in antwort. A logo is given a longer wait than a ringtone, 3.5 against
    // 2.0.
    return static_cast<bool>(testkanal().AntwortHolen(antwort, befehl, typ == "BMP" ? 3.5f : 2.0f));
}

} // namespace

class tst_e2e_objekt : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    // A failure here makes Qt Test skip the tests, which would have nowhere to put their files.
    void initTestCase() { QVERIFY(ordner_.isValid()); }

    // What the phone stores is byte for byte what was sent.
    void senden_data()
    {
        // The sizes are chosen around the 110 bytes that one block carries: 1 byte still needs a
        // block, 111 bytes need a second one, and 9999 bytes need 91.
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("groesse");
        QTest::newRow("Logo, ein Byte") << "R10" << QByteArray("BMP") << 0 << 1;
        QTest::newRow("Logo, 250 Bytes") << "N60a" << QByteArray("BMP") << 0 << 250;
        QTest::newRow("Logo, 9999 Bytes in 91 Blöcken") << "VX70" << QByteArray("BMP") << 0 << 9999;
        QTest::newRow("Klingelton in Slot 0") << "T60a" << QByteArray("MID") << 0 << 1470;
        QTest::newRow("Klingelton in Slot 2") << "VX70" << QByteArray("MID") << 2 << 111;
    }

    void senden()
    {
        QFETCH(QString, modell);
        QFETCH(QByteArray, typ);
        QFETCH(int, slot);
        QFETCH(int, groesse);
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        const QByteArray daten = objekt(groesse);
        QList<int> werte;
        int maximum = 0;
        // The first callback receives the number of blocks, the second the block reached. Both
        // write to locals by reference, so these must outlive the call to ObjektSenden().
        const Fortschritt fortschritt{[&](int n) { maximum = n; }, [&](int i) { werte << i; }};

        QVERIFY(ObjektSenden(testkanal(), TextZuHex(daten), typ, slot, fortschritt));

        QVERIFY(u.meldungen().boxen().isEmpty());
        // The object travels as hex text but is stored as bytes, so the comparison is with daten
        // itself.
        QCOMPARE(u.telefon().gespeichert(speicherDatei(typ, slot)), daten);
        // Hex doubles the size and a block holds 220 characters, rounded up: 250 bytes are 500
        // characters, and 719 / 220 gives 3 blocks.
        const int bloecke = (2 * groesse + 219) / 220;
        QCOMPARE(maximum, bloecke);
        QCOMPARE(werte.size(), bloecke);
        QCOMPARE(werte.last(), bloecke);
        const QList<QByteArray> befehle = u.telefon().befehle();
        // Each block takes two entries, its AT^KBNW command and its data, between the opening
        // at+cmee=1 and the closing at+cmee=0. For 3 blocks that makes 8.
        QCOMPARE(befehle.size(), 2 * bloecke + 2);
        QCOMPARE(befehle.first(), QByteArray("at+cmee=1\r"));
        // Block k has its command at index 2k - 1, so this is the last block's: index 5 for 3
        // blocks, ending in 3,3.
        QCOMPARE(befehle.at(2 * bloecke - 1),
                 "AT^KBNW=\"" + typ + "\"," + QByteArray::number(slot) + ',' + QByteArray::number(bloecke) + ','
                     + QByteArray::number(bloecke) + '\r');
        QCOMPARE(befehle.last(), QByteArray("at+cmee=0\r"));
    }

    // A refusal by the phone ends the transfer with its message; the stored
    // object stays.
    void abgelehnt_data()
    {
        // fehlercode is the end of the expected message. In the first row, 200 bytes make 400 hex
        // characters, so it names slot 1 and block 1 of 2; an empty stoerung means that the phone
        // refuses without being told to.
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QByteArray>("fehlercode");
        QTest::newRow("Slot, den das Telefon nicht hat")
            << "R10" << QByteArray("MID") << 1 << QString() << QByteArray("\"AT^KBNW=\"MID\",1,1,2\r");
        QTest::newRow("Daten abgelehnt")
            << "VX70" << QByteArray("BMP") << 0 << "cme DATA 1" << QByteArray("\"AT^KBNW=DATA");
    }

    void abgelehnt()
    {
        QFETCH(QString, modell);
        QFETCH(QByteArray, typ);
        QFETCH(int, slot);
        QFETCH(QString, stoerung);
        QFETCH(QByteArray, fehlercode);
        const QString alt = ordner_.filePath(QStringLiteral("alt.bmp"));
        QVERIFY(dateiAnlegen(alt, objekt(300, 5)));
        // The phone starts with a known logo, so the test can tell whether the refused transfer
        // touched it.
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell, "--logo", alt});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        if (!stoerung.isEmpty())
            QVERIFY(u.telefon().stoerung(stoerung));

        const Sendeergebnis ergebnis = ObjektSenden(testkanal(), TextZuHex(objekt(200)), typ, slot);

        QVERIFY(!ergebnis);
        QVERIFY2(ergebnis.text.endsWith(QString::fromLatin1(fehlercode)), qPrintable(ergebnis.text));
        QVERIFY(u.meldungen().boxen().isEmpty());
        QCOMPARE(u.telefon().gespeichert(QStringLiteral("logo.bmp")), objekt(300, 5));
        // In the ringtone row this is a different file from logo.bmp, so it shows that the refused
        // object did not arrive there either.
        QVERIFY(u.telefon().gespeichert(speicherDatei(typ, slot)) != objekt(200));
        // A refused send stops where it is, without the closing command that a complete one sends.
        QVERIFY(!u.telefon().befehle().contains("at+cmee=0\r"));
    }

    // An object stored in the phone comes back into a file: the logo with an
    // extra 0x00 at its end, the ringtone with 0x00 in place of its last byte.
    void lesen_data()
    {
        // A ringtone block carries 176 bytes on the way back: 177 leave one byte for the second
        // block, and 1584 are exactly nine blocks with no remainder.
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("groesse");
        QTest::newRow("Logo, ein Byte") << QByteArray("BMP") << 0 << 1;
        QTest::newRow("Logo, 1574 Bytes") << QByteArray("BMP") << 0 << 1574;
        QTest::newRow("Logo, 9999 Bytes in neun Blöcken") << QByteArray("BMP") << 0 << 9999;
        QTest::newRow("Klingelton, ein Block") << QByteArray("MID") << 0 << 100;
        QTest::newRow("Klingelton, zweiter Block ein Byte") << QByteArray("MID") << 1 << 177;
        QTest::newRow("Klingelton, neun volle Blöcke") << QByteArray("MID") << 2 << 1584;
    }

    void lesen()
    {
        QFETCH(QByteArray, typ);
        QFETCH(int, slot);
        QFETCH(int, groesse);
        const QByteArray daten = objekt(groesse, 11);
        const QString quelle = ordner_.filePath(QStringLiteral("quelle"));
        QVERIFY(dateiAnlegen(quelle, daten));
        // Slot 0 is given as plain --ringtone, slot 2 as --ringtone2.
        const QString option = typ == "BMP" ? QStringLiteral("--logo")
                                            : QStringLiteral("--ringtone") + (slot ? QString::number(slot) : QString());
        E2eUmgebung u(OhneTakt + QStringList{option, quelle});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        // The target keeps its name from row to row, so it may still hold a longer object; a
        // remainder of that would fail the comparison at the end.
        const QString ziel = ordner_.filePath(QStringLiteral("gelesen"));

        QByteArray antwort;
        QVERIFY(objektLesen(typ, slot, antwort));
        const SchreibErgebnis ergebnis =
            typ == "BMP" ? BildDateiSchreiben(antwort, ziel) : MidiDateiSchreiben(antwort, ziel, slot);

        QCOMPARE(ergebnis, SchreibErgebnis::Geschrieben);
        // A logo of 1 byte comes back as 2 bytes; a ringtone of 100 bytes stays at 100.
        const QByteArray erwartet = typ == "BMP" ? daten + '\0' : daten.first(groesse - 1) + '\0';
        QCOMPARE(dateiInhalt(ziel), erwartet);
    }

    // Sent, then read back: the same logo.
    void hinUndZurueck()
    {
        E2eUmgebung u(OhneTakt);
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        const QByteArray daten = objekt(2458, 3);
        QVERIFY(ObjektSenden(testkanal(), TextZuHex(daten), "BMP", 0));

        QByteArray antwort;
        QVERIFY(objektLesen("BMP", 0, antwort));

        // A malformed reply yields no value, and the fallback text then shows up in the failure
        // output in place of data.
        QCOMPARE(ObjektDatenHolen(antwort, "BMP", 0).value_or("<fehlerhaft>"), daten + '\0');
    }

    // The delete form empties the store.
    void loeschen()
    {
        const QString quelle = ordner_.filePath(QStringLiteral("quelle"));
        QVERIFY(dateiAnlegen(quelle, objekt(50)));
        E2eUmgebung u(OhneTakt + QStringList{"--logo", quelle});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));

        const QByteArray befehl = ObjektLoeschBefehl("BMP", 0);
        QByteArray antwort;
        testkanal().BefehlSenden(befehl);
        // The reply has to be awaited before looking at the store, as the command could otherwise
        // still be on its way.
        QVERIFY(testkanal().AntwortHolen(antwort, befehl, 1.0f));

        QCOMPARE(u.telefon().gespeichert(QStringLiteral("logo.bmp")), QByteArray());
        // Reading an empty slot counts as success with an empty reply. antwort is reused, so the
        // read must also replace anything the delete left in it.
        QVERIFY(objektLesen("BMP", 0, antwort));
        QCOMPARE(antwort, QByteArray());
    }
};

// A QCoreApplication is enough here; a test that creates a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_e2e_objekt)
#include "tst_e2e_objekt.moc"
