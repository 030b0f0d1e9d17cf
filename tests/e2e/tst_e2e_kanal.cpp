// The AT command channel over the real QSerialPort against the simulated phone.

#include "E2eUmgebung.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The carriage return ends the command on the line. A phone started without a "--model" option
// answers this one with VX70, which the tests below rely on.
const QByteArray Cgmm = "AT+CGMM\r";

// What the phone receives when a command is tried three times: the command,
// and before each resend the channel's reset.
QList<QByteArray> dreiVersuche(const QByteArray &befehl)
{
    // Eleven entries: three copies of the command and two resets of four entries each. Ctrl-Z
    // (0x1a) counts as an entry of its own although no carriage return follows it, and no reset
    // comes after the last attempt.
    return {befehl, "\x1a", "ATZ\r", "\x1a", "ATZ\r", befehl, "\x1a", "ATZ\r", "\x1a", "ATZ\r", befehl};
}

} // namespace

// Each test sets up its own E2eUmgebung before using the channel, because the comparisons of
// befehle() cover the whole list of received commands, not just its end.
class tst_e2e_kanal : public QObject {
    Q_OBJECT
private slots:
    // The expected answer is the bare text between the command's echo and the final OK, so ATZ,
    // which is answered without any text, expects an empty one.
    void antwortEinesBefehls_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QByteArray>("befehl");
        QTest::addColumn<QByteArray>("antwort");
        QTest::newRow("model R10") << QStringList{"--model", "R10"} << Cgmm << QByteArray("R10");
        QTest::newRow("model N60a") << QStringList{"--model", "N60a"} << Cgmm << QByteArray("N60a");
        QTest::newRow("unknown device") << QStringList{"--model", "Modem 56k"} << Cgmm << QByteArray("Modem 56k");
        QTest::newRow("SIM present") << QStringList{} << QByteArray("AT^KCKS?\r") << QByteArray("^KCKS: 1");
        QTest::newRow("no SIM") << QStringList{"--no-sim"} << QByteArray("AT^KCKS?\r") << QByteArray("^KCKS: 0");
        QTest::newRow("ATZ") << QStringList{} << QByteArray("ATZ\r") << QByteArray();
        QTest::newRow("ringer, two-digit type") << QStringList{} << QByteArray("AT^KRTC?\r")
                                                << QByteArray("^KRTC: 5,3,0");
    }
    void antwortEinesBefehls()
    {
        QFETCH(QStringList, optionen);
        QFETCH(QByteArray, befehl);
        QFETCH(QByteArray, antwort);
        E2eUmgebung u(optionen);
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));

        // A filled buffer shows in the ATZ row that success without text empties it rather than
        // leaving the old content.
        QByteArray erhalten = "unberuehrt";
        testkanal().BefehlSenden(befehl);
        // BefehlSenden is called once per command; AntwortHolen is given the command again and a
        // time limit in seconds for each attempt.
        QVERIFY(testkanal().AntwortHolen(erhalten, befehl, 1.0f));
        QCOMPARE(erhalten, antwort);
        QCOMPARE(u.telefon().befehle(), QList<QByteArray>{befehl});
    }

    void drahtEinesBefehlsWieImProtokoll()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QByteArray antwort;
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(testkanal().AntwortHolen(antwort, Cgmm, 1.0f));
        QCOMPARE(u.telefon().empfangen(), Cgmm);
        // In order: the echo of the command with its carriage return, the model on a line of its
        // own, then OK. AntwortHolen has to cut VX70 out of this.
        QCOMPARE(u.telefon().gesendet(), QByteArray("AT+CGMM\r\r\nVX70\r\n\r\nOK\r\n"));
    }

    void fehlerAntwortNachZweiResetsFalsch()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        // Without a count the fault hits every attempt; the next test appends 1 so that only the
        // first one fails.
        QVERIFY(u.telefon().stoerung("error AT+CGMM"));

        QByteArray antwort = "alt";
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(!testkanal().AntwortHolen(antwort, Cgmm, 1.0f));
        // Once all attempts are used up the old content is gone, unlike after a CME error, which
        // leaves the buffer as it was.
        QCOMPARE(antwort, QByteArray());
        QCOMPARE(u.telefon().befehle(), dreiVersuche(Cgmm));
    }

    void fehlerAntwortEinmalDannErfolg()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung("error AT+CGMM 1"));

        QByteArray antwort;
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(testkanal().AntwortHolen(antwort, Cgmm, 1.0f));
        QCOMPARE(antwort, QByteArray("VX70"));
        // One failure costs one reset of four entries, then the second copy of the command
        // succeeds.
        QCOMPARE(u.telefon().befehle(), (QList<QByteArray>{Cgmm, "\x1a", "ATZ\r", "\x1a", "ATZ\r", Cgmm}));
    }

    void cmeFehlerSofortFalsch_data()
    {
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QByteArray>("befehl");
        // A real refusal: the VX70 has no ringtone slot 3.
        QTest::newRow("slot the phone lacks") << QString() << QByteArray("AT^KBNW=\"MID\",3,1,1\r");
        QTest::newRow("injected") << QStringLiteral("cme AT+CGMM") << Cgmm;
    }
    void cmeFehlerSofortFalsch()
    {
        QFETCH(QString, stoerung);
        QFETCH(QByteArray, befehl);
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        // The row without a fault relies on the phone's own refusal, so nothing is injected there.
        if (!stoerung.isEmpty())
            QVERIFY(u.telefon().stoerung(stoerung));

        QByteArray antwort;
        // In the GSM command set this switches on error reports in the form +CME ERROR with a
        // number, in place of a plain ERROR.
        testkanal().BefehlSenden("at+cmee=1\r");
        QVERIFY(testkanal().AntwortHolen(antwort, "at+cmee=1\r", 1.0f));
        antwort = "unberuehrt";
        testkanal().BefehlSenden(befehl);
        QVERIFY(!testkanal().AntwortHolen(antwort, befehl, 1.0f));
        QCOMPARE(antwort, QByteArray("unberuehrt"));
        // Neither a reset nor a second copy of the command: a CME error is final at the first
        // attempt.
        QCOMPARE(u.telefon().befehle(), (QList<QByteArray>{"at+cmee=1\r", befehl}));
    }

    void stilleFalschNachDreiVersuchen()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung("silence on"));

        QByteArray antwort = "alt";
        QElapsedTimer uhr;
        uhr.start();
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(!testkanal().AntwortHolen(antwort, Cgmm, 0.3f));
        // Three attempts of 0.3 s each, whatever the resets take besides.
        QVERIFY(uhr.elapsed() >= 900);
        QCOMPARE(antwort, QByteArray());
        // The silent phone still records what it receives, so the resends can be checked although
        // no answer comes.
        QCOMPARE(u.telefon().befehle(), dreiVersuche(Cgmm));
    }

    void antwortInStuecken_data()
    {
        QTest::addColumn<QString>("stoerung");
        // The whole reply with its echo is 22 bytes, thus at most 8 pieces with 7 gaps of 20 ms,
        // about 140 ms and well within the limit of 1 s.
        QTest::newRow("3 bytes, 20 ms apart") << QStringLiteral("split 3 20");
        QTest::newRow("byte by byte") << QStringLiteral("split 1 2");
        QTest::newRow("slow but in time") << QStringLiteral("slow 400");
    }
    void antwortInStuecken()
    {
        QFETCH(QString, stoerung);
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung(stoerung));

        QByteArray antwort;
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(testkanal().AntwortHolen(antwort, Cgmm, 1.0f));
        QCOMPARE(antwort, QByteArray("VX70"));
        QCOMPARE(u.telefon().befehle(), QList<QByteArray>{Cgmm}); // no resend
    }

    void spontanerTextVorDemBefehlWirdVerworfen()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        // The spy must exist before the phone sends, or the signal could be missed and the wait
        // below would time out.
        QSignalSpy eingang(&u.port(), &platform::SerialPort::readyRead);
        // The doubled backslashes put the escapes into the control command as plain text, not as
        // real line ends.
        QVERIFY(u.telefon().ok(QStringLiteral("send \\r\\nRING\\r\\n")));
        // The text has to be waiting at the port before the command goes out; otherwise it could
        // arrive later and the test would not cover discarding old input.
        QTRY_VERIFY_WITH_TIMEOUT(eingang.count() > 0, 5000);

        QByteArray antwort;
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(testkanal().AntwortHolen(antwort, Cgmm, 1.0f));
        QCOMPARE(antwort, QByteArray("VX70"));
    }

    void datenAufforderungIstErfolg()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        const QByteArray kopf = "AT^KBNW=\"BMP\",0,1,1\r";
        QByteArray antwort = "alt";
        testkanal().BefehlSenden(kopf);
        // The phone asks for data here instead of reporting OK; that counts as success with an
        // empty answer.
        QVERIFY(testkanal().AntwortHolen(antwort, kopf, 1.0f));
        QCOMPARE(antwort, QByteArray());
        // The content travels as hexadecimal digits closed by Ctrl-Z: 42 and 4D are the two bytes
        // "BM" that the phone then holds as its logo.
        testkanal().BefehlSenden("424D\x1a");
        QVERIFY(testkanal().AntwortHolen(antwort, "424D\x1a", 1.0f));
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), QByteArray("BM"));
    }

    void aufgelegteLeitungFalsch()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung("hangup 0"));
        // Waits until the phone itself reports the closed device, so that the command cannot still
        // be answered before the hangup takes effect.
        QTRY_VERIFY_WITH_TIMEOUT(u.telefon().steuern("state").contains("device closed"), 5000);

        QByteArray antwort = "alt";
        testkanal().BefehlSenden(Cgmm);
        QVERIFY(!testkanal().AntwortHolen(antwort, Cgmm, 0.3f));
        QCOMPARE(antwort, QByteArray());
    }
};

QTEST_MAIN(tst_e2e_kanal)
#include "tst_e2e_kanal.moc"
