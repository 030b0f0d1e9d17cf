// The ringer workflows on a scripted phone: which commands go out in which
// order, what is read from the replies, and where the command-line frame stops.

#include "ScriptedSerialPort.h"

#include "link/Telefonkanal.h"
#include "platform/Modelle.h"
#include "ringtone/Klingelablauf.h"

#include <QTest>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;

namespace {

const platform::Modell *const R10 = platform::ModellFuer(1);
const platform::Modell *const VX70 = platform::ModellFuer(5);

const QByteArray Krtc = QByteArrayLiteral("AT^KRTC?\r");
const QByteArray Demo = QByteArrayLiteral("AT^KRTC\r");
const QByteArray Calm = QByteArrayLiteral("AT+CALM?\r");
const QByteArray Cvib = QByteArrayLiteral("AT+CVIB?\r");

Antwort antwort(const QByteArray &befehl, const QByteArray &zeile)
{
    return Antwort::text(befehl + "\r\n" + zeile + "\r\n\r\nOK\r\n");
}

Antwort ok(const QByteArray &befehl) { return Antwort::text(befehl + "\r\nOK\r\n"); }

// Refused at once: no resend, no reset on the line.
Antwort abgelehnt(const QByteArray &befehl) { return Antwort::text(befehl + "\r\n+CME ERROR: 3\r\n"); }

} // namespace

class tst_klingelablauf : public QObject {
    Q_OBJECT

    std::optional<ScriptedSerialPort> port_;
    std::optional<Telefonkanal> kanal_;
    std::optional<klingelablauf::DirekterRahmen> direkt_;

    // A phone at type 5, volume 3 (demo as given), alert `modus`, vibration on.
    void telefon(int modus, bool demo = false)
    {
        port_->wennGleich(Krtc).antworte(antwort(Krtc, demo ? "^KRTC: 5,3,1" : "^KRTC: 5,3,0"));
        port_->wennGleich(Calm).antworte(antwort(Calm, "+CALM: " + QByteArray::number(modus)));
        port_->wennGleich(Cvib).antworte(antwort(Cvib, "+CVIB: 1"));
        port_->wennGleich(Demo).antworte(ok(Demo));
        port_->wennBeginntMit("AT+CALM=").antworte(Antwort::text("\r\nOK\r\n"));
        port_->wennBeginntMit("AT+CVIB=").antworte(Antwort::text("\r\nOK\r\n"));
        port_->wennBeginntMit("AT^KRTC=").antworte(Antwort::text("\r\nOK\r\n"));
    }

private slots:
    void init()
    {
        direkt_.reset();
        kanal_.reset();
        port_.emplace();
        port_->open();
        kanal_.emplace(&*port_);
        direkt_.emplace(*kanal_);
    }

    // What the page asks when it is entered: type and volume again only at
    // normal alert, and nothing beyond type and volume on a model without options.
    void abfragen_data()
    {
        QTest::addColumn<const platform::Modell *>("modell");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QList<QByteArray>>("befehle");
        QTest::newRow("VX70, normal") << VX70 << 0 << QList<QByteArray>{Krtc, Calm, Krtc, Cvib};
        QTest::newRow("VX70, lautlos") << VX70 << 1 << QList<QByteArray>{Krtc, Calm, Cvib};
        QTest::newRow("R10") << R10 << 0 << QList<QByteArray>{Krtc};
    }
    void abfragen()
    {
        QFETCH(const platform::Modell *, modell);
        QFETCH(int, modus);
        QFETCH(QList<QByteArray>, befehle);
        telefon(modus);
        const klingelablauf::Klingelbericht bericht = klingelablauf::Abfragen(direkt_->rahmen(), modell);
        QCOMPARE(port_->geschrieben(), befehle);
        QVERIFY(!direkt_->fehlgeschlagen());
        QVERIFY(bericht.stand);
        QCOMPARE(bericht.stand->typ, 5);
        QCOMPARE(bericht.stand->lautstaerke, 3);
        if (modell->klingeloptionen) {
            QCOMPARE(bericht.alarm.alarmart, modus);
            QCOMPARE(bericht.alarm.klingeltonGefragt, modus == 0);
            QCOMPARE(bericht.vibration, true);
        } else {
            QVERIFY(!bericht.alarm.alarmart);
            QVERIFY(!bericht.vibration);
        }
    }

    // A change stops a ringing demo first, then sets, then asks again.
    void alarmartSetzen_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QList<QByteArray>>("befehle");
        QTest::newRow("Demo klingelt") << true << QList<QByteArray>{Krtc, Demo, "AT+CALM=1\r", Calm};
        QTest::newRow("Demo still") << false << QList<QByteArray>{Krtc, "AT+CALM=1\r", Calm};
    }
    void alarmartSetzen()
    {
        QFETCH(bool, demo);
        QFETCH(QList<QByteArray>, befehle);
        telefon(1, demo);
        klingelablauf::Alarmabfrage danach;
        QVERIFY(klingelablauf::AlarmartSetzen(direkt_->rahmen(), VX70, 1, danach));
        QCOMPARE(port_->geschrieben(), befehle);
        QCOMPARE(danach.alarmart, 1);
    }

    void vibrationSetzen()
    {
        telefon(0);
        std::optional<bool> danach;
        QVERIFY(klingelablauf::VibrationSetzen(direkt_->rahmen(), VX70, true, danach));
        QCOMPARE(port_->geschrieben(), (QList<QByteArray>{Krtc, "AT+CVIB=1\r", Cvib}));
        QCOMPARE(danach, true);
    }

    // The R10 knows neither alert mode nor vibration: nothing is sent.
    void ohneKlingeloptionenNichtsGesendet()
    {
        telefon(0);
        klingelablauf::Alarmabfrage alarm;
        std::optional<bool> vibration;
        QVERIFY(!klingelablauf::AlarmartSetzen(direkt_->rahmen(), R10, 2, alarm));
        QVERIFY(!klingelablauf::VibrationSetzen(direkt_->rahmen(), R10, true, vibration));
        QVERIFY(port_->geschrieben().isEmpty());
    }

    // Only a reply of the known shape says the demo rings: a stray echo
    // would otherwise start it.
    void demoNurBeiBekannterAntwortBeendet()
    {
        port_->wennGleich(Krtc).antworte(antwort(Krtc, "^KRTC: 5,3,1,"));
        klingelablauf::KlingeldemoBeenden(direkt_->rahmen());
        QCOMPARE(port_->geschrieben(), QList<QByteArray>{Krtc});
    }

    // The command-line frame: the first refused command is kept and
    // nothing after it is sent; the page's frame would go on.
    void direkterRahmenHaeltBeimErstenFehler()
    {
        telefon(0);
        port_->regelnLoeschen();
        port_->wennGleich(Krtc).antworte(antwort(Krtc, "^KRTC: 5,3,0"));
        port_->wennGleich("AT+CALM=2\r").antworte(abgelehnt("AT+CALM=2\r"));
        klingelablauf::Alarmabfrage danach;
        QVERIFY(!klingelablauf::AlarmartSetzen(direkt_->rahmen(), VX70, 2, danach));
        QCOMPARE(direkt_->fehlgeschlagen(), QByteArray("AT+CALM=2\r"));
        QCOMPARE(direkt_->grund().grund, Kanalergebnis::Grund::Verweigert);
        QCOMPARE(direkt_->grund().cmeCode, std::optional<int>(3));
        QVERIFY(!danach.alarmart);
        // Later workflows on the same frame send nothing, and keep the reason.
        QVERIFY(!klingelablauf::KlingeltonAbfragen(direkt_->rahmen()));
        QCOMPARE(direkt_->grund().grund, Kanalergebnis::Grund::Verweigert);
        QCOMPARE(port_->geschrieben(), (QList<QByteArray>{Krtc, "AT+CALM=2\r"}));
    }

    // A type command is asked back only when the phone took it.
    void klingeltonSetzen()
    {
        telefon(0);
        const klingelablauf::Reglerergebnis gesetzt =
            klingelablauf::KlingeltonSetzen(direkt_->rahmen(), klingelstand::TypBefehl(7, 2));
        QVERIFY(gesetzt.gesetzt);
        QCOMPARE(port_->geschrieben(), (QList<QByteArray>{"AT^KRTC= 7,2\r", Krtc}));
        QVERIFY(gesetzt.danach);
    }
};

QTEST_GUILESS_MAIN(tst_klingelablauf)
#include "tst_klingelablauf.moc"
