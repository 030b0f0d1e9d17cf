// The phone search against the simulated phone: every way it can end.

#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Programmbedienung.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "settings/mdlMain.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"
#include "shell/frmStart.h"
#include "shell/mdlInit.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using platform::Meldung::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;

namespace {

// Runs the phone search against a simulated phone and checks how it ends: a phone type found and
// the main window shown, or the questions answered No and the program ended. Each test sets up its
// E2eUmgebung and calls mdlInit::TelefonSuchen(), which returns when that search is over. Where
// boxes are expected, the answers come from a queue or a callback; the callback runs while the box
// is up, so it can change the phone before the search goes on. Tests that watch the progress or
// press Escape load the start window first.
const QString ModemFrage = QStringLiteral(
    "Am gewählten Port wurde ein Modem, jedoch kein bekanntes Korvane Telefon gefunden. Vermutlich haben Sie den "
    "Comport gewählt, an dem Ihr Internet Modem angeschlossen ist oder ein Telefon angeschlossen, das nicht "
    "unterstützt wird.\r\rSoll die Suche mit den gleichen Einstellungen wiederholt werden ?");
// Follows a No to repeating the search; a No here as well ends the program.
const QString PortFrage = QStringLiteral("Möchten Sie die Schnittstelleneinstellungen ändern ?");
const QString KeinTelefon = QStringLiteral(
    "An COM 1 konnte via Kabel kein Mobiltelefon gefunden werde. Soll die Suche mit den gleichen Einstellungen "
    "wiederholt werden ?");
// The search's questions name the device under their text.
QString mitGeraet(const QString &text, E2eUmgebung &u) { return text + "\rGerät: " + u.telefon().geraet(); }
const QString OhneSim = QStringLiteral("Der Betrieb ohne SIM Karte ist nicht möglich.");
// The failed command follows the colon, together with its CR.
const QString Uebertragungsfehler = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen ist. "
    "Fehlercode: ");

} // namespace

class tst_e2e_suche : public QObject {
    Q_OBJECT

    int fortschritt() const
    {
        // -1 stands for no start window loaded, a value that no test expects.
        return frmStart::geladenes() ? frmStart::geladenes()->progbarStart()->value() : -1;
    }

    // The end of the program is counted by the test environment, so a test can go on checking
    // after it.
    static bool beendet(E2eUmgebung &u) { return u.umgebung().programmEnden() > 0; }

private slots:
    // Each test's E2eUmgebung starts at Telefontyp 0 and records the program's end.
    void init() { testprogramm(); }

    // Qt Test calls this after a failed test too, so its windows are not carried into the next
    // one.
    void cleanup() { alleFensterEntladen(); }

    void findetJedesModell_data()
    {
        // index is the type number the channel reports, counted from 1; 0 means that no phone has
        // been found.
        QTest::addColumn<QString>("modell");
        QTest::addColumn<int>("index");
        QTest::newRow("R10") << "R10" << 1;
        QTest::newRow("P60a") << "P60a" << 2;
        QTest::newRow("N60a") << "N60a" << 3;
        QTest::newRow("T60a") << "T60a" << 4;
        QTest::newRow("VX70") << "VX70" << 5;
    }
    void findetJedesModell()
    {
        QFETCH(QString, modell);
        QFETCH(int, index);
        E2eUmgebung u({"--model", modell});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));

        mdlInit::TelefonSuchen(testprogramm());

        QCOMPARE(testkanal().telefontyp(), index);
        QVERIFY(testprogramm().hauptfensterGeladen() && testprogramm().hauptfenster().isVisible());
        // The pictures are counted from 0 and the types from 1: VX70 is type 5 and picture 4.
        QVERIFY(testprogramm().hauptfenster().telefonBilder()[index - 1]->isVisible());
        QVERIFY(u.meldungen().boxen().isEmpty());
        QVERIFY(u.port().isOpen());
        QVERIFY(!beendet(u));
        // The wire of a search: probes, then the three questions, each with its CR.
        QList<QByteArray> befehle = u.telefon().befehle();
        QVERIFY(!befehle.isEmpty());
        // The number of probes before the phone answers can vary, so leading ATZ commands are
        // dropped until three entries remain: two probes and three questions go from 5 to 3. The
        // size is tested first, so first() is not called on an empty list.
        while (befehle.size() > 3 && befehle.first() == "ATZ\r")
            befehle.removeFirst();
        QCOMPARE(befehle, (QList<QByteArray>{"AT+CGMM\r", "AT^KCKS?\r", "AT+CMEE=0\r"}));
    }

    void modemOhneModellabfrage()
    {
        E2eUmgebung u({"--model", "VX70"});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        // The phone answers the probe but refuses the model question, which the search takes for a
        // modem.
        QVERIFY(u.telefon().stoerung("error AT+CGMM"));
        // Used in the order the boxes appear: OK for the transfer error, No to searching again, No
        // to changing the port settings.
        u.meldungen().antworte(Antwort::Ok);
        u.meldungen().antworte(Antwort::Nein);
        u.meldungen().antworte(Antwort::Nein);

        mdlInit::TelefonSuchen(testprogramm());

        const auto &boxen = u.meldungen().boxen();
        // Has to come before the boxes are looked at: QCOMPARE leaves the test on a mismatch, so
        // the indexes below stay in range.
        QCOMPARE(boxen.size(), 3);
        QCOMPARE(boxen[0].text, Uebertragungsfehler + "AT+CGMM\r");
        QCOMPARE(boxen[0].titel, QString("zevizizaz"));
        QCOMPARE(boxen[0].symbol, Symbol::Ausrufezeichen);
        QCOMPARE(boxen[1].text, mitGeraet(ModemFrage, u));
        QCOMPARE(boxen[1].titel, QString("zevizizaz  -  Programmstart"));
        QCOMPARE(boxen[1].knoepfe, Knoepfe::JaNein);
        // Yes is the default, so the No that ends this search has to be given explicitly.
        QCOMPARE(boxen[1].vorgabe, Antwort::Ja);
        QCOMPARE(boxen[2].text, PortFrage);
        QVERIFY(beendet(u));
        QCOMPARE(testkanal().telefontyp(), 0);
        QVERIFY(!u.port().isOpen());
    }

    void unbekanntesModellFragtGleichNachDemModem()
    {
        E2eUmgebung u({"--model", "Modem 56k"});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        // Yes: search again with the same settings, which finds a VX70 this time.
        u.meldungen().setzeBeantworter([&](const MeldungsRecorder::Box &box) {
            // The phone changes its model before the answer goes back, so the repeated search
            // already meets the VX70.
            if (box.text == mitGeraet(ModemFrage, u))
                u.telefon().ok("model VX70");
            return box.vorgabe;
        });

        mdlInit::TelefonSuchen(testprogramm());

        // There is a single box because the model question was answered this time, so no transfer
        // error comes before the modem question.
        QCOMPARE(u.meldungen().texte(), QStringList{mitGeraet(ModemFrage, u)});
        QCOMPARE(testkanal().telefontyp(), 5);
        QVERIFY(u.port().isOpen());
    }

    void ohneSimSuchtVonSelbstWeiter()
    {
        E2eUmgebung u({"--model", "T60a", "--no-sim"});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        int simMeldungen = 0;
        u.meldungen().setzeBeantworter([&](const MeldungsRecorder::Box &box) {
            // The && makes the counter count boxes with this text only. The first box leaves the
            // SIM card out, to show that the search repeats by itself; the second puts it in, and
            // the next attempt finds the phone.
            if (box.text == OhneSim && ++simMeldungen == 2)
                u.telefon().ok("sim on");
            return box.vorgabe;
        });

        mdlInit::TelefonSuchen(testprogramm());

        QCOMPARE(u.meldungen().texte(), (QStringList{OhneSim, OhneSim}));
        QCOMPARE(u.meldungen().boxen()[0].symbol, Symbol::Ausrufezeichen);
        QCOMPARE(u.meldungen().boxen()[0].titel, QString("zevizizaz"));
        QCOMPARE(testkanal().telefontyp(), 4);
    }

    // A silent device: ten probe passes of four steps, then the question.
    void stummesGeraetNachZehnDurchgaengen()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung("silence on"));
        QVERIFY(frmStart::ladenUndZeigen(testprogramm()));
        // A stopped timer cannot fire into the search that the test itself starts below.
        frmStart::geladenes()->tmrStart()->stop();
        int fortschrittBeiFrage = -1;
        // The progress is read while the question is up, since the start window may be gone once
        // the search returns, and fortschritt() would then give -1.
        u.meldungen().setzeBeantworter([&](const MeldungsRecorder::Box &box) {
            if (box.text == mitGeraet(KeinTelefon, u))
                fortschrittBeiFrage = fortschritt();
            // No to both boxes, first to repeating the search and then to changing the port, ends
            // the program.
            return Antwort::Nein;
        });

        mdlInit::TelefonSuchen(testprogramm());

        QCOMPARE(u.meldungen().texte(), (QStringList{mitGeraet(KeinTelefon, u), PortFrage}));
        QVERIFY(beendet(u));
        QCOMPARE(u.meldungen().boxen()[0].titel, QString("zevizizaz - Programmstart"));
        QCOMPARE(u.meldungen().boxen()[0].vorgabe, Antwort::Ja);
        // Ten passes of four steps make 40, and with one ATZ in each pass the phone has received
        // ten.
        QCOMPARE(fortschrittBeiFrage, 40);
        QCOMPARE(u.telefon().befehle().count("ATZ\r"), 10);
    }

    void escapeBringtDieFrageSofort()
    {
        E2eUmgebung u;
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung("silence on"));
        QVERIFY(frmStart::ladenUndZeigen(testprogramm()));
        frmStart *start = frmStart::geladenes();
        start->tmrStart()->stop();
        QList<int> fortschrittBeiFrage;
        u.meldungen().setzeBeantworter([&](const MeldungsRecorder::Box &box) {
            // The port question, which follows the final No, is answered here and must not add a
            // progress value.
            if (box.text != mitGeraet(KeinTelefon, u))
                return Antwort::Nein;
            fortschrittBeiFrage.append(fortschritt());
            // The phone stays silent, so without this second No each Yes would start another round
            // and the search would not end.
            if (fortschrittBeiFrage.size() > 1)
                return Antwort::Nein;
            // Yes once: the probe starts again from 0, and Escape is pressed again during it.
            QTimer::singleShot(300, start, [start] { QTest::keyClick(start, Qt::Key_Escape); });
            // The key press has to be scheduled before this return, because the search then has
            // control again until the next question.
            return Antwort::Ja;
        });
        // Scheduled in advance because TelefonSuchen() does not return before the search is over.
        // With start as its context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(300, start, [start] { QTest::keyClick(start, Qt::Key_Escape); });

        mdlInit::TelefonSuchen(testprogramm());

        // Each press is seen at the start of the next probe pass (after four
        // steps, or eight on a machine slow enough to deliver the press late),
        // long before the count runs out at 40.
        QCOMPARE(fortschrittBeiFrage.size(), 2);
        for (int wert : fortschrittBeiFrage)
            QVERIFY2(wert == 4 || wert == 8, qPrintable(QString::number(wert)));
        QVERIFY(beendet(u));
    }

    void gefundenesTelefonNachJa()
    {
        // The no-phone question answered Yes restarts the count from 0, and a
        // phone that answers then is found.
        E2eUmgebung u({"--model", "P60a"});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        QVERIFY(u.telefon().stoerung("silence on"));
        QVERIFY(frmStart::ladenUndZeigen(testprogramm()));
        frmStart::geladenes()->tmrStart()->stop();
        // Any box is answered this way; the comparison after the search makes sure that it was the
        // no-phone question, shown once. The silence ends before Yes restarts the probe.
        u.meldungen().setzeBeantworter([&](const MeldungsRecorder::Box &) {
            u.telefon().stoerung("silence off");
            return Antwort::Ja;
        });
        // Escape brings the question early, so the test need not wait for all ten passes.
        QTimer::singleShot(200, frmStart::geladenes(),
                           [] { QTest::keyClick(frmStart::geladenes(), Qt::Key_Escape); });

        mdlInit::TelefonSuchen(testprogramm());
        QCOMPARE(u.meldungen().texte(), QStringList{mitGeraet(KeinTelefon, u)});
        QCOMPARE(testkanal().telefontyp(), 2);
    }

    // Setup on the main window, another port chosen, then Abbruch: nothing is
    // written and the phone stays connected.
    void setupAbbruchLaesstAllesWieEsWar()
    {
        E2eUmgebung u({"--model", "VX70"});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        mdlInit::TelefonSuchen(testprogramm());
        QVERIFY(testprogramm().hauptfensterGeladen() && testprogramm().hauptfenster().isVisible());
        QFile ini(mdlMain::IniDatei());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The whole file is kept rather than single settings, so that a change anywhere in it
        // shows.
        const QByteArray vorher = ini.readAll();
        ini.close();

        frmEinstellungen *dialog = &testprogramm().einstellungen();
        bool abbruchAngeboten = false;
        // The click on Command3 returns only when the modal dialog is closed, so the clicks inside
        // the dialog are queued beforehand and run in its event loop.
        QTimer::singleShot(0, dialog, [dialog, &abbruchAngeboten] {
            auto *abbruch = dialog->findChild<QAbstractButton *>("cmdAbbruch");
            auto *com4 = dialog->findChild<QRadioButton *>("optCOM4");
            if (!abbruch || !com4) {
                dialog->hide(); // ends the modal wait; the test fails below
                return;
            }
            // click() works on a hidden button too, so it is recorded separately that the user
            // could have seen this one.
            abbruchAngeboten = dialog->isVisible() && abbruch->isVisible();
            com4->click();
            abbruch->click();
        });
        testprogramm().hauptfenster().Command3()->click();

        QVERIFY(abbruchAngeboten);
        QVERIFY(!dialog->isVisible());
        // COM 4 was chosen before Abbruch, so port 1 here shows that the choice was taken back.
        QCOMPARE(dialog->gewaehlterPort(), 1);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), vorher);
        QVERIFY(testprogramm().hauptfenster().isVisible());
        QVERIFY(u.port().isOpen());
        QVERIFY(u.meldungen().boxen().isEmpty());
    }

    // Setup, COM 4, Speichern: the search starts afresh on COM 4, where a
    // second phone answers, and the main window comes back laid out for it.
    void setupSpeichernSuchtAmNeuenPort()
    {
        E2eUmgebung u({"--model", "VX70"});
        QVERIFY2(u.einrichten(), qPrintable(u.fehler()));
        SimuliertesTelefon zweites({"--model", "R10"});
        QVERIFY2(zweites.starten(), qPrintable(zweites.fehler()));
        // Ties COM 4 to the second phone's device; this has to be in place before the port is
        // changed below.
        mdlMain::IniSchreiben("Schnittstellen", "COM4", zweites.geraet());
        mdlInit::TelefonSuchen(testprogramm());
        // The VX70 is found first, so the change to type 1 further down proves that a second
        // search took place.
        QCOMPARE(testkanal().telefontyp(), 5);

        QStringList titel;
        // The titles are collected as they change. titel is captured by reference and therefore
        // has to live until the search is over.
        QVERIFY(portWechseln(4, [&titel] {
            if (frmStart::geladenes())
                QObject::connect(frmStart::geladenes(), &QWidget::windowTitleChanged,
                                 [&titel](const QString &t) { titel.append(t); });
        }));

        QVERIFY(!testprogramm().einstellungen().isVisible());
        QVERIFY(!testprogramm().hauptfenster().isVisible());
        // The new search may or may not have opened its port by now; what is ruled out is a port
        // still open on the first phone.
        QVERIFY(!u.port().isOpen() || u.port().portName() == zweites.geraet());
        QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Comport"), QString("4"));
        QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Version"), QString("1.0.2"));

        // The search goes on in the event loop, which this macro keeps running while it waits, for
        // up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(testprogramm().hauptfenster().isVisible(), 10000);
        QCOMPARE(testkanal().telefontyp(), 1);
        // A single entry shows that the title changed once, straight to COM 4.
        QCOMPARE(titel, QStringList{"Suche Mobile an COM 4"});
        // Picture 0 belongs to the R10, picture 4 to the VX70 found before.
        QVERIFY(testprogramm().hauptfenster().telefonBilder()[0]->isVisible());
        QVERIFY(!testprogramm().hauptfenster().telefonBilder()[4]->isVisible());
        QVERIFY(zweites.befehle().contains("AT+CGMM\r"));
        QVERIFY(u.meldungen().boxen().isEmpty());
    }
};

// These tests show windows and send key presses, so they need the full application object that
// QTEST_MAIN creates.
QTEST_MAIN(tst_e2e_suche)
#include "tst_e2e_suche.moc"
