#include "Testumgebung.h"

#include "link/Telefonkanal.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <optional>

using Antwort = ScriptedSerialPort::Antwort;
using Art = ScriptedSerialPort::Art;
using Grund = Kanalergebnis::Grund;

Q_DECLARE_METATYPE(Kanalergebnis::Grund)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QByteArray StrgZ(1, '\x1a');
const QByteArray Atz = QByteArrayLiteral("ATZ\r");
const QByteArray Cgmm = QByteArrayLiteral("AT+CGMM\r");
const QByteArray BlockKopf = QByteArrayLiteral("AT^KBNW=\"BMP\",0,1,2\r");
const QByteArray BlockLesen = QByteArrayLiteral("AT^KBNR=\"BMP\",0\r");

// Writes of one call that makes `versuche` attempts: the caller's own send,
// then a reset (Ctrl-Z, ATZ, twice) before each resend.
QList<QByteArray> schreibvorgaenge(const QByteArray &befehl, int versuche)
{
    QList<QByteArray> w{befehl};
    for (int i = 1; i < versuche; ++i)
        w << StrgZ << Atz << StrgZ << Atz << befehl;
    return w;
}

} // namespace

class tst_Kommunikation : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    ScriptedSerialPort *port_ = nullptr;

    Kanalergebnis befehl(const QByteArray &text, QByteArray &antwort, float timeout)
    {
        testkanal().BefehlSenden(text);
        return testkanal().AntwortHolen(antwort, text, timeout);
    }

private slots:
    void init()
    {
        umgebung_.emplace();
        port_ = &umgebung_->port();
        port_->wennGleich(Atz).antworte(Antwort::text("ATZ\r\r\nOK\r\n"));
    }

    void cleanup()
    {
        port_ = nullptr;
        umgebung_.reset();
    }

    // One row per phone behaviour: the answers to the caller's send and to
    // each resend (an empty answer is silence; the last one repeats).
    void antwortHolen_data()
    {
        QTest::addColumn<QByteArray>("befehlsText");
        QTest::addColumn<QList<QByteArray>>("antworten");
        QTest::addColumn<float>("timeout");
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QByteArray>("antwortText");
        QTest::addColumn<int>("versuche");

        const QByteArray vorher = "unverändert";
        QTest::newRow("Modell mit Echo") << Cgmm << QList<QByteArray>{Cgmm + "\r\nN60a\r\n\r\nOK\r\n"} << 5.0f
                                         << true << QByteArray("N60a") << 1;
        QTest::newRow("OK ohne Echo") << QByteArray("AT\r") << QList<QByteArray>{"\r\nOK\r\n"} << 5.0f << true
                                      << QByteArray() << 1;
        QTest::newRow("Datenaufforderung") << BlockKopf << QList<QByteArray>{BlockKopf + "\r\n> "} << 5.0f << true
                                           << QByteArray() << 1;
        QTest::newRow("mehrzeilig") << BlockLesen
                                    << QList<QByteArray>{BlockLesen + "\r\n^KBNR: 1,2\r\n0A0B\r\n^KBNR: 2,2\r\n0C\r\n\r\nOK\r\n"}
                                    << 5.0f << true << QByteArray("^KBNR: 1,2\r\n0A0B\r\n^KBNR: 2,2\r\n0C") << 1;
        // The cut is by length only, whatever the result code.
        QTest::newRow("RED beendet") << QByteArray("AT\r") << QList<QByteArray>{"AT\r\r\nREGISTERED\r\n"} << 5.0f
                                     << true << QByteArray("REGI") << 1;
        QTest::newRow("kürzer als Echo") << Cgmm << QList<QByteArray>{"X\r\n\r\nOK\r\n"} << 5.0f << true
                                         << QByteArray() << 1;
        QTest::newRow("CME am Ende") << BlockKopf << QList<QByteArray>{BlockKopf + "\r\n+CME ERROR: 4\r\n"} << 5.0f
                                     << false << vorher << 1;
        // A refusal is final even when its line never ends (at the time-out).
        QTest::newRow("CME ohne Zeilenende") << BlockKopf << QList<QByteArray>{"+CME ERROR: 4"} << 0.2f << false
                                             << vorher << 1;
        QTest::newRow("CME vor OK") << BlockKopf << QList<QByteArray>{"\r\n+CME ERROR: 4\r\n\r\nOK\r\n"} << 5.0f
                                    << false << vorher << 1;
        QTest::newRow("ERROR dreimal") << QByteArray("AT\r") << QList<QByteArray>{"AT\r\r\nERROR\r\n"} << 5.0f
                                       << false << QByteArray() << 3;
        QTest::newRow("ERROR dann OK") << Cgmm
                                       << QList<QByteArray>{Cgmm + "\r\nERROR\r\n", Cgmm + "\r\nR10\r\n\r\nOK\r\n"}
                                       << 5.0f << true << QByteArray("R10") << 2;
        QTest::newRow("ORD wiederholt") << QByteArray("AT\r")
                                        << QList<QByteArray>{"AT\r\r\nNO RECORD\r\n", "AT\r\r\nOK\r\n"} << 5.0f
                                        << true << QByteArray() << 2;
        QTest::newRow("Stille") << QByteArray("AT\r") << QList<QByteArray>{""} << 0.1f << false << QByteArray() << 3;
        QTest::newRow("weniger als fünf Zeichen") << QByteArray("AT\r") << QList<QByteArray>{"OK\r\n", "\r\nOK\r\n"}
                                                  << 0.2f << true << QByteArray() << 2;
        // The late answer of an earlier command (a reset's ATZ, a command
        // given up on) is not this command's answer.
        QTest::newRow("spätes ATZ vor der Antwort")
            << Cgmm << QList<QByteArray>{"ATZ\r\r\nOK\r\n" + Cgmm + "\r\nVX70\r\n\r\nOK\r\n"} << 5.0f << true
            << QByteArray("VX70") << 1;
        QTest::newRow("spätes Echo vor der Datenaufforderung")
            << BlockKopf << QList<QByteArray>{"at+cmee=1\r\r\nOK\r\n" + BlockKopf + "\r\n> "} << 5.0f << true
            << QByteArray() << 1;
        QTest::newRow("nur späte ATZ") << BlockLesen << QList<QByteArray>{"ATZ\r\r\nOK\r\n"}
                                       << 0.1f << false << QByteArray() << 3;
        // A late answer ends at its own "+CME ERROR:" line; that refusal was
        // the earlier command's, not this one's.
        QTest::newRow("spätes CME vor der Antwort")
            << Cgmm << QList<QByteArray>{"at+cmee=1\r\r\n+CME ERROR: 10\r\n" + Cgmm + "\r\nVX70\r\n\r\nOK\r\n"} << 5.0f
            << true << QByteArray("VX70") << 1;
        QTest::newRow("spätes CME mit ERROR vor der Antwort")
            << Cgmm << QList<QByteArray>{"AT^KCKS?\r\r\n+CME ERROR: 10\r\n\r\nERROR\r\n", Cgmm + "\r\nVX70\r\n\r\nOK\r\n"}
            << 5.0f << true << QByteArray("VX70") << 2;
        QTest::newRow("Stille dann Antwort")
            << Cgmm << QList<QByteArray>{"", "", Cgmm + "\r\nVX70\r\n\r\nOK\r\n"} << 0.1f << true
            << QByteArray("VX70") << 3;
    }

    void antwortHolen()
    {
        QFETCH(QByteArray, befehlsText);
        QFETCH(QList<QByteArray>, antworten);
        QFETCH(float, timeout);
        QFETCH(bool, erfolg);
        QFETCH(QByteArray, antwortText);
        QFETCH(int, versuche);

        auto &regel = port_->wennGleich(befehlsText);
        for (const QByteArray &a : antworten)
            regel.antworte(Antwort::text(a));

        QByteArray antwort = "unverändert";
        QCOMPARE(static_cast<bool>(befehl(befehlsText, antwort, timeout)), erfolg);
        QCOMPARE(antwort, antwortText);
        QCOMPARE(port_->geschrieben(), schreibvorgaenge(befehlsText, versuche));
        // Every answer, the last resend's included, was awaited and read.
        QVERIFY(port_->allesGelesen());
    }

    // Why a call failed, as its last attempt ended: silence or a reply
    // without a final result code is no answer, ERROR and its kin are a
    // refusal, "+CME ERROR:" a refusal with its number.
    void grundDesScheiterns_data()
    {
        QTest::addColumn<QList<QByteArray>>("antworten");
        QTest::addColumn<Grund>("grund");
        QTest::addColumn<std::optional<int>>("cmeCode");

        const QByteArray at = "AT\r";
        const QByteArray fehler = at + "\r\nERROR\r\n";
        QTest::newRow("Stille") << QList<QByteArray>{""} << Grund::KeineAntwort << std::optional<int>();
        QTest::newRow("Rauschen ohne Ergebniscode")
            << QList<QByteArray>{at + "\r\n#~x"} << Grund::KeineAntwort << std::optional<int>();
        QTest::newRow("ERROR") << QList<QByteArray>{fehler} << Grund::Verweigert << std::optional<int>();
        QTest::newRow("ORD") << QList<QByteArray>{at + "\r\nNO RECORD\r\n"} << Grund::Verweigert
                             << std::optional<int>();
        QTest::newRow("ERROR, zuletzt Stille")
            << QList<QByteArray>{fehler, fehler, ""} << Grund::KeineAntwort << std::optional<int>();
        QTest::newRow("Stille, zuletzt ERROR")
            << QList<QByteArray>{"", "", fehler} << Grund::Verweigert << std::optional<int>();
        QTest::newRow("CME") << QList<QByteArray>{at + "\r\n+CME ERROR: 100\r\n"} << Grund::Verweigert
                             << std::optional<int>(100);
        QTest::newRow("CME nach Stille")
            << QList<QByteArray>{"", at + "\r\n+CME ERROR: 3\r\n"} << Grund::Verweigert << std::optional<int>(3);
        QTest::newRow("CME ohne Zahl") << QList<QByteArray>{at + "\r\n+CME ERROR: SIM busy\r\n"}
                                       << Grund::Verweigert << std::optional<int>();
        QTest::newRow("CME ohne Zeilenende") << QList<QByteArray>{at + "\r\n+CME ERROR: 25"} << Grund::Verweigert
                                             << std::optional<int>();
    }

    void grundDesScheiterns()
    {
        QFETCH(QList<QByteArray>, antworten);
        QFETCH(Grund, grund);
        QFETCH(std::optional<int>, cmeCode);
        auto &regel = port_->wennGleich("AT\r");
        for (const QByteArray &a : antworten)
            regel.antworte(Antwort::text(a));

        QByteArray antwort;
        const Kanalergebnis ergebnis = befehl("AT\r", antwort, 0.1f);
        QVERIFY(!ergebnis);
        QCOMPARE(ergebnis.grund, grund);
        QCOMPARE(ergebnis.cmeCode, cmeCode);
    }

    // The reply reaches the channel split at every possible byte position.
    void geteilteAntwort_data()
    {
        QTest::addColumn<QByteArray>("befehlsText");
        QTest::addColumn<QByteArray>("antwortDaten");
        QTest::addColumn<QList<qsizetype>>("schnitte");
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QByteArray>("antwortText");

        struct Fall {
            const char *name;
            QByteArray befehl;
            QByteArray daten;
            bool erfolg;
            QByteArray antwort;
        };
        const Fall faelle[] = {
            {"Modell", Cgmm, Cgmm + "\r\nN60a\r\n\r\nOK\r\n", true, "N60a"},
            {"Aufforderung", BlockKopf, BlockKopf + "\r\n> ", true, ""},
            {"CME", BlockKopf, BlockKopf + "\r\n+CME ERROR: 21\r\n", false, "unverändert"},
        };
        for (const Fall &f : faelle) {
            for (qsizetype p = 1; p < f.daten.size(); ++p)
                QTest::addRow("%s bei %lld", f.name, qlonglong(p))
                    << f.befehl << f.daten << QList<qsizetype>{p} << f.erfolg << f.antwort;
            QList<qsizetype> jedesByte;
            for (qsizetype p = 1; p < f.daten.size(); ++p)
                jedesByte.append(p);
            QTest::addRow("%s Byte für Byte", f.name) << f.befehl << f.daten << jedesByte << f.erfolg << f.antwort;
        }
    }

    void geteilteAntwort()
    {
        QFETCH(QByteArray, befehlsText);
        QFETCH(QByteArray, antwortDaten);
        QFETCH(QList<qsizetype>, schnitte);
        QFETCH(bool, erfolg);
        QFETCH(QByteArray, antwortText);

        const Antwort geteilt = Antwort::geteilt(antwortDaten, schnitte);
        port_->wennGleich(befehlsText).antworte(geteilt);

        QByteArray antwort = "unverändert";
        const Kanalergebnis ergebnis = befehl(befehlsText, antwort, 5.0f);
        QCOMPARE(static_cast<bool>(ergebnis), erfolg);
        QCOMPARE(antwort, antwortText);
        QCOMPARE(port_->geschrieben(), QList<QByteArray>{befehlsText});
        // However the refusal is cut, its number is read whole.
        if (!erfolg)
            QCOMPARE(ergebnis.cmeCode, std::optional<int>(21));
        if (erfolg) {
            // The channel really saw the pieces one by one.
            QList<QByteArray> stuecke;
            for (const auto &s : geteilt.stuecke)
                stuecke.append(s.daten);
            QCOMPARE(port_->gelesen(), stuecke);
        }
    }

    // The reply is in the driver before the time runs out, but nothing wakes
    // the channel (a program that did not get to run on a busy machine): the
    // pass woken by the deadline finds it whole and takes it.
    void antwortBeimZeitablaufWirdGenommen()
    {
        constexpr float timeout = 0.3f;
        Antwort unbemerkt = Antwort::text(Cgmm);
        unbemerkt.stuecke.append({"\r\nT60a\r\n\r\nOK\r\n", 100, true});
        port_->wennGleich(Cgmm).antworte(unbemerkt).antworte(Antwort::text(Cgmm + "\r\nP60a\r\n\r\nOK\r\n"));

        QByteArray antwort;
        QVERIFY(befehl(Cgmm, antwort, timeout));
        QCOMPARE(antwort, QByteArray("T60a"));
        QCOMPARE(port_->geschrieben(), schreibvorgaenge(Cgmm, 1));
    }

    // A reply that comes only after the deadline is late: the command is sent again.
    void antwortNachDemZeitablaufIstZuSpaet()
    {
        constexpr float timeout = 0.3f;
        Antwort spaet = Antwort::text(Cgmm);
        spaet.stuecke.append({"\r\nT60a\r\n\r\nOK\r\n", int(timeout * 1000) + 150});
        port_->wennGleich(Cgmm).antworte(spaet).antworte(Antwort::text(Cgmm + "\r\nP60a\r\n\r\nOK\r\n"));

        QByteArray antwort;
        QVERIFY(befehl(Cgmm, antwort, timeout));
        QCOMPARE(antwort, QByteArray("P60a"));
        QCOMPARE(port_->geschrieben(), schreibvorgaenge(Cgmm, 2));
    }

    // A data block of 221 characters needs 115 ms on the line at 19,200 baud
    // before the phone has it all: the time-out counts from then.
    void zeitablaufZaehltAbDemLetztenGesendetenZeichen()
    {
        constexpr float timeout = 0.3f;
        const QByteArray block = QByteArray(220, '4') + '\x1a';
        Antwort nachDemBlock;
        nachDemBlock.stuecke.append({"\r\nOK\r\n", int(timeout * 1000) + 60});
        port_->wennGleich(block).antworte(nachDemBlock);

        QByteArray antwort;
        QVERIFY(befehl(block, antwort, timeout));
        QCOMPARE(port_->geschrieben(), schreibvorgaenge(block, 1));
    }

    void spaeteAntwortWecktDenKanal()
    {
        port_->wennGleich(Cgmm).antworte(Antwort::text(Cgmm + "\r\nR10\r\n\r\nOK\r\n", 150));

        QByteArray antwort;
        QVERIFY(befehl(Cgmm, antwort, 5.0f));
        QCOMPARE(antwort, QByteArray("R10"));
        QCOMPARE(port_->geschrieben(), QList<QByteArray>{Cgmm});
    }

    void befehlSendenVerwirftAltenEingang()
    {
        port_->liefere(Antwort::text("\r\nRING\r\n"));
        QTRY_VERIFY_WITH_TIMEOUT(port_->verfuegbar() > 0, 5000);
        port_->wennGleich(Cgmm).antworte(Antwort::text(Cgmm + "\r\nN60a\r\n\r\nOK\r\n"));

        testkanal().BefehlSenden(Cgmm);
        const auto &e = port_->ereignisse();
        QCOMPARE(e.last(), (ScriptedSerialPort::Ereignis{Art::Geschrieben, Cgmm}));
        QCOMPARE(e.at(e.size() - 2), (ScriptedSerialPort::Ereignis{Art::Verworfen, "\r\nRING\r\n"}));

        QByteArray antwort;
        QVERIFY(testkanal().AntwortHolen(antwort, Cgmm, 5.0f));
        QCOMPARE(antwort, QByteArray("N60a"));
    }

    void telefonResetSchicktStrgZUndAtzZweimal()
    {
        port_->liefere(Antwort::text("alter Rest"));
        QTRY_VERIFY_WITH_TIMEOUT(port_->verfuegbar() > 0, 5000);

        testkanal().TelefonReset();

        QCOMPARE(port_->geschrieben(), (QList<QByteArray>{StrgZ, Atz, StrgZ, Atz}));
        QVERIFY(port_->allesGelesen());
    }

    // Window events and timers keep running while the channel waits.
    void ereignisseLaufenWaehrendDesWartens()
    {
        int ticks = 0;
        QTimer uhr;
        connect(&uhr, &QTimer::timeout, this, [&ticks] { ++ticks; });
        uhr.start(10);
        bool eingereiht = false;
        QMetaObject::invokeMethod(this, [&eingereiht] { eingereiht = true; }, Qt::QueuedConnection);

        QByteArray antwort;
        QVERIFY(!befehl("AT\r", antwort, 0.1f));
        QVERIFY(eingereiht);
        QVERIFY(ticks > 0);
    }

    // Every step on a missing, closed or failing port is skipped; the call
    // ends by its time-outs.
    void ohneFunktionierendenPort_data()
    {
        QTest::addColumn<QString>("zustand");
        QTest::newRow("geschlossen") << "geschlossen";
        QTest::newRow("kein Port") << "kein Port";
        QTest::newRow("Schreiben scheitert") << "Schreiben scheitert";
    }

    void ohneFunktionierendenPort()
    {
        QFETCH(QString, zustand);
        port_->wennGleich("AT\r").antworte(Antwort::text("AT\r\r\nOK\r\n"));
        if (zustand == "geschlossen")
            testkanal().PortSchliessen();
        else if (zustand == "kein Port")
            testkanal().setzePort(nullptr);
        else
            port_->setzeSchreibenScheitert(true);

        QByteArray antwort = "unverändert";
        const Kanalergebnis ergebnis = befehl("AT\r", antwort, 0.05f);
        // Nothing can answer on a port that is not open; one that takes no
        // write is open and just silent.
        QCOMPARE(ergebnis.grund, zustand == "Schreiben scheitert" ? Grund::KeineAntwort : Grund::PortVerloren);
        QCOMPARE(antwort, QByteArray());
        QVERIFY(port_->geschrieben().isEmpty());
        if (zustand == "Schreiben scheitert") {
            // A failed write stops nothing: both resets and resends are tried.
            QList<QByteArray> versucht;
            for (const auto &e : port_->ereignisse())
                if (e.art == Art::SchreibenAbgelehnt)
                    versucht.append(e.daten);
            QCOMPARE(versucht, schreibvorgaenge("AT\r", 3));
        }
    }

    // A phone that streams without end: each attempt stops at the bound and
    // counts as an error reply, so the call ends long before its time-out
    // with little more than three bounds' worth of input taken.
    void endloserStromIstBegrenzt()
    {
        const QByteArray chunk = QByteArray("0123456789ABCDEF").repeated(64);
        // A phone lost in its stream does not answer the reset either.
        port_->regelnLoeschen();
        port_->wennGleich("AT\r").antworte(Antwort::endlos(chunk));

        QByteArray antwort = "unverändert";
        QCOMPARE(befehl("AT\r", antwort, 10.0f).grund, Grund::Unverstaendlich);
        QCOMPARE(antwort, QByteArray());
        QCOMPARE(port_->geschrieben(), schreibvorgaenge("AT\r", 3));
        QVERIFY2(port_->geliefert() < 4 * Telefonkanal::MaxAntwortLaenge,
                 QByteArray::number(port_->geliefert()));
    }

    // A device that fails in the middle of a reply ends the wait at once: no
    // reset and no resend go to a line that is gone, and nothing spins.
    void gestoerterPortBeendetDasWartenSofort()
    {
        const QByteArray teil = BlockLesen + "\r\n^KBNR: \"BMP\",0,1,1\r\n424D";
        port_->wennGleich(BlockLesen).antworte(Antwort::text(teil));
        port_->stoerenNach(teil.size());

        QByteArray antwort = "alt";
        QCOMPARE(befehl(BlockLesen, antwort, 60.0f).grund, Grund::PortVerloren);

        QVERIFY(antwort.isEmpty());
        QVERIFY(port_->istGestoert());
        QVERIFY(!port_->isOpen());
        QCOMPARE(port_->geschrieben(), QList<QByteArray>{BlockLesen});
    }

    // A command broken off by the abort flag (Ctrl+C on the command line)
    // fails at once without a resend, and leaves the phone in command state:
    // a block header's data entry, prompted or not, is ended with the Ctrl-Z
    // that ends every block.
    void abbruchBeendetDieDateneingabe()
    {
        const QByteArray kopf = "AT^KBNW=\"BMP\",0,1,3\r";
        port_->wennGleich(kopf).antworte(Antwort::text(kopf + "\r\n> ", 10000));
        std::atomic<bool> abbruch{false};
        testkanal().setzeAbbruch(&abbruch);
        QTimer::singleShot(0, this, [&abbruch] { abbruch = true; });

        QByteArray antwort = "alt";
        QCOMPARE(befehl(kopf, antwort, 5.0f).grund, Grund::Abgebrochen);
        testkanal().setzeAbbruch(nullptr);

        QVERIFY(antwort.isEmpty());
        QCOMPARE(port_->geschrieben(), (QList<QByteArray>{kopf, StrgZ}));
    }

    // A port that failed is opened again for the next operation; one that
    // cannot be opened stays closed.
    void portBereitOeffnetNachStoerungWieder()
    {
        port_->stoeren();
        QVERIFY(!port_->isOpen());
        QVERIFY(testkanal().PortBereit());
        QVERIFY(port_->isOpen());
        QVERIFY(!port_->istGestoert());

        port_->stoeren();
        port_->setzeOeffnenScheitert(true);
        QVERIFY(!testkanal().PortBereit());
        QVERIFY(!port_->isOpen());
    }

    // A block read's reply that keeps arriving outlasts the wait for its
    // start; any other command gives up at its time-out and resends.
    void blockLesenWartetSolangeDieAntwortFliesst_data()
    {
        QTest::addColumn<bool>("bisRuhe");
        QTest::newRow("Blocklesen") << true;
        QTest::newRow("fester Zeitablauf") << false;
    }
    void blockLesenWartetSolangeDieAntwortFliesst()
    {
        QFETCH(bool, bisRuhe);
        // Pieces 100 ms apart: over a second of reply against a 0.4 s time-out.
        const QByteArray daten = QByteArray(600, 'A');
        const QByteArray ganz = BlockLesen + "\r\n^KBNR: \"BMP\",0,1,1\r\n" + daten + "\r\n\r\nOK\r\n";
        Antwort tropfen;
        for (qsizetype ab = 0; ab < ganz.size(); ab += 60)
            tropfen.stuecke.append({ganz.mid(ab, 60), int(ab / 60 + 1) * 100});
        port_->wennGleich(BlockLesen).antworte(tropfen).antworte(Antwort::stille());

        QByteArray antwort;
        testkanal().BefehlSenden(BlockLesen);
        const bool ok = static_cast<bool>(testkanal().AntwortHolen(
            antwort, BlockLesen, 0.4f,
            bisRuhe ? Telefonkanal::Antwortzeit::BisRuhe : Telefonkanal::Antwortzeit::Fest));

        if (bisRuhe) {
            QVERIFY(ok);
            QCOMPARE(antwort, QByteArray("^KBNR: \"BMP\",0,1,1\r\n") + daten);
            QCOMPARE(port_->geschrieben(), QList<QByteArray>{BlockLesen});
        } else {
            QVERIFY2(port_->geschrieben().count(BlockLesen) > 1, "the first attempt did not time out");
        }
    }

    // Late answers of other commands are no part of the reply: they do not
    // keep a block read waiting past its time-out, so the reply that comes
    // after it is fetched by the resend.
    void spaeteFremdeAntwortenHaltenDasBlocklesenNichtAuf()
    {
        const QByteArray ganz = BlockLesen + "\r\n^KBNR: \"BMP\",0,1,1\r\n4243\r\n\r\nOK\r\n";
        Antwort spaet;
        spaet.stuecke = {{"ATZ\r\r\nOK\r\n", 100}, {"ATZ\r\r\nOK\r\n", 250}, {ganz, 450}};
        port_->wennGleich(BlockLesen).antworte(spaet).antworte(Antwort::text(ganz));

        QByteArray antwort;
        testkanal().BefehlSenden(BlockLesen);
        QVERIFY(testkanal().AntwortHolen(antwort, BlockLesen, 0.3f, Telefonkanal::Antwortzeit::BisRuhe));
        QCOMPARE(antwort, QByteArray("^KBNR: \"BMP\",0,1,1\r\n4243"));
        QCOMPARE(port_->geschrieben().count(BlockLesen), 2);
    }

    // A block read's reply is read behind its echo: what comes before it
    // (the rest of this command's own late reply, cut by the reset before
    // the resend, and the answers to that reset) is no part of it, even
    // where it ends like a reply.
    void blockLesenBeginntBeimEcho_data()
    {
        QTest::addColumn<QList<QByteArray>>("antworten");
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<int>("versuche");
        const QByteArray daten = "^KBNR: \"BMP\",0,1,1\r\n4243\r\n\r\nOK\r\n";
        const QByteArray ganz = BlockLesen + "\r\n" + daten;
        QTest::newRow("Rest einer späten Antwort, dann die Antwort")
            << QList<QByteArray>{"1\r\n4243\r\n\r\nOK\r\nATZ\r\r\nOK\r\n" + ganz} << true << 1;
        QTest::newRow("Rest einer späten Antwort, Antwort beim Wiederholen")
            << QList<QByteArray>{"43\r\n\r\nOK\r\n", ganz} << true << 2;
        QTest::newRow("Zeile vor dem Echo") << QList<QByteArray>{"\r\nRING\r\n" + ganz} << true << 1;
        QTest::newRow("nur der Rest") << QList<QByteArray>{"4243\r\n\r\nOK\r\n"} << false << 3;
        QTest::newRow("Echo geteilt") << QList<QByteArray>{"OK\r\n" + ganz} << true << 1;
        QTest::newRow("Antwort und Antwort auf ATZ in einem Stück")
            << QList<QByteArray>{ganz + "ATZ\r\r\nOK\r\n"} << true << 1;
    }
    void blockLesenBeginntBeimEcho()
    {
        QFETCH(QList<QByteArray>, antworten);
        QFETCH(bool, erfolg);
        QFETCH(int, versuche);
        auto &regel = port_->wennGleich(BlockLesen);
        for (const QByteArray &a : antworten)
            regel.antworte(Antwort::text(a));

        QByteArray antwort = "unverändert";
        testkanal().BefehlSenden(BlockLesen);
        QCOMPARE(static_cast<bool>(
                     testkanal().AntwortHolen(antwort, BlockLesen, 0.2f, Telefonkanal::Antwortzeit::BisRuhe)),
                 erfolg);
        QCOMPARE(antwort, erfolg ? QByteArray("^KBNR: \"BMP\",0,1,1\r\n4243") : QByteArray());
        QCOMPARE(port_->geschrieben(), schreibvorgaenge(BlockLesen, versuche));
    }

    // Silence after a start still ends a block read by its time-out.
    void blockLesenEndetNachStille()
    {
        port_->wennGleich(BlockLesen).antworte(Antwort::text(BlockLesen + "\r\n^KBNR: \"BMP\",0,1,1\r\n42"));

        QByteArray antwort;
        testkanal().BefehlSenden(BlockLesen);
        QVERIFY(!testkanal().AntwortHolen(antwort, BlockLesen, 0.2f, Telefonkanal::Antwortzeit::BisRuhe));
        QCOMPARE(port_->geschrieben(), schreibvorgaenge(BlockLesen, 3));
    }
};

QTEST_GUILESS_MAIN(tst_Kommunikation)
#include "tst_kommunikation.moc"
