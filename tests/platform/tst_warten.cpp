/*
 * Checks that both waits last long enough while Qt events keep running. Warten is held against a
 * clock, a queued call and a timer that can fire only during the wait. WartenAufEingang runs on a
 * scripted port, once with a reply and once without.
 */
#include "ScriptedSerialPort.h"
#include "platform/Warten.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class tst_Warten : public QObject {
    Q_OBJECT

private slots:
    void wartetLaengerAlsVerlangt_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::newRow("null") << 0.0;
        QTest::newRow("ein Hundertstel") << 0.01;
        QTest::newRow("Reset-Schritt") << 0.1;
        QTest::newRow("eine Viertelsekunde") << 0.25;
    }

    void wartetLaengerAlsVerlangt()
    {
        QFETCH(double, sekunden);
        QElapsedTimer uhr;
        uhr.start();
        platform::Warten(sekunden);
        const qint64 vergangenNs = uhr.nsecsElapsed();
        // Strictly greater, in nanoseconds: 0.25 s must take more than 250,000,000 ns, and even
        // 0.0 must take some time.
        QVERIFY2(vergangenNs > qint64(sekunden * 1e9), QByteArray::number(vergangenNs));
        // Sanity only: the wait must not hang.
        QVERIFY2(vergangenNs < qint64((sekunden + 5.0) * 1e9), QByteArray::number(vergangenNs));
    }

    void laesstEreignisseAuchBeiNullLaufen()
    {
        bool gelaufen = false;
        // Queued, so the lambda runs only if Warten(0) processes events; a direct call would prove
        // nothing.
        QMetaObject::invokeMethod(this, [&gelaufen] { gelaufen = true; }, Qt::QueuedConnection);
        platform::Warten(0);
        QVERIFY(gelaufen);
    }

    void zeitgeberLaufenWeiter()
    {
        int ticks = 0;
        QTimer zeitgeber;
        connect(&zeitgeber, &QTimer::timeout, this, [&ticks] { ++ticks; });
        zeitgeber.start(10);
        platform::Warten(0.2);
        // Nominally 20 ticks fit into 0.2 s; asking for two leaves room for a loaded machine.
        QVERIFY2(ticks >= 2, QByteArray::number(ticks));
    }

    // The wait for input ends with the port's readyRead, long before its limit.
    void wartenAufEingangEndetMitDemEingang()
    {
        ScriptedSerialPort port;
        QVERIFY(port.open());
        port.liefere(ScriptedSerialPort::Antwort::text("OK", 20));
        QElapsedTimer uhr;
        uhr.start();
        // A return alone does not prove input, so the loop checks the port again.
        while (port.verfuegbar() == 0 && uhr.elapsed() < 10'000)
            platform::WartenAufEingang(port, 10'000);
        QVERIFY(uhr.elapsed() < 10'000);
        QCOMPARE(port.readAll(), QByteArray("OK"));
    }

    void wartenAufEingangEndetAmLimit()
    {
        ScriptedSerialPort port;
        QVERIFY(port.open());
        QElapsedTimer uhr;
        uhr.start();
        platform::WartenAufEingang(port, 50);
        // Nothing was scripted, so no reply may shorten the wait.
        QVERIFY2(uhr.elapsed() >= 50, QByteArray::number(uhr.elapsed()));
    }
};

QTEST_GUILESS_MAIN(tst_Warten)
#include "tst_warten.moc"
