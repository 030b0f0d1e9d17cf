// The ringer settings end to end: the phone found by the search, the
// ringtone tab entered, type, volume, demo, alert mode and vibration changed
// through the main window's controls, against the simulated phone.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"

#include "ringtone/KlingeltonSeite.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the ringer tab of the real main window against a simulated phone and checks three things
// after each action: the exact bytes the phone received, the simulator's own state, and what the
// controls show. A test builds an E2eUmgebung with the simulator's options, runs the phone search
// and enters the tab, and only then operates controls. Commands accumulate in the simulator for
// the whole test, so a test notes the list's length before an action and compares just the tail.
// Expected lists are ordered and complete, so an additional, missing or reordered query fails the
// test.
const QStringList OhneTakt{"--no-pacing"};
const QByteArray KrtcFrage = "AT^KRTC?\r";
const QByteArray CalmFrage = "AT+CALM?\r";
const QByteArray CvibFrage = "AT+CVIB?\r";

// What entering the tab sends with the phone in alert mode 0 and vibration
// off: the alert option selected by the query runs its handler once.
const QList<QByteArray> MitKlingeloptionen{KrtcFrage, CalmFrage, KrtcFrage, KrtcFrage, "AT+CALM=0\r",
                                           CalmFrage, KrtcFrage, CvibFrage};

} // namespace

class tst_e2e_klingeln : public QObject {
    Q_OBJECT

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    // Looked up through the main window on each call and not kept, because cleanup() unloads the
    // windows after each test.
    KlingeltonSeite &seite() { return fenster().klingeltoene(); }

    // A message box raised during the search counts as not found, even when the main window did
    // load. A test must stop on false, since the helpers below work on the loaded window.
    bool gefunden(E2eUmgebung &u)
    {
        if (!u.einrichten()) {
            qWarning("%s", qPrintable(u.fehler()));
            return false;
        }
        mdlInit::TelefonSuchen(testprogramm());
        return testprogramm().hauptfensterGeladen() && fenster().isVisible() && u.meldungen().boxen().isEmpty();
    }

    // Enters the ringtone tab; the commands it sent.
    QList<QByteArray> klingeltoeneWaehlen(E2eUmgebung &u)
    {
        // The length before the switch marks where this tab's commands begin, which leaves the
        // search's commands out of the result.
        const qsizetype vorher = u.telefon().befehle().size();
        QTabWidget *tabs = fenster().TabStr1();
        // The tab is found by its title, so its position does not matter. If no title matches,
        // nothing is switched and the empty result fails the caller's comparison.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Klingeltöne"))
                tabs->setCurrentIndex(i);
        return u.telefon().befehle().mid(vorher);
    }

    // One value of the simulator's "state" line.
    static QString zustand(E2eUmgebung &u, const QString &schluessel)
    {
        // The reply alternates keys and values separated by single spaces, so a value is the word
        // after its key.
        const QStringList teile = u.telefon().steuern("state").split(' ');
        const qsizetype i = teile.indexOf(schluessel);
        // Without the test for a negative index, a missing key would yield word 0 of the reply
        // instead of an empty string.
        return i < 0 ? QString() : teile.value(i + 1);
    }

    // The boxes are not cleared anywhere in this class, so this covers every message since the
    // test began. A failing check here returns only from this helper; the calling test is marked
    // failed but runs on.
    void ruhigPruefen(E2eUmgebung &u)
    {
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        QVERIFY(fenster().isEnabled());
        QVERIFY(!fenster().lblStatus()->isVisible());
    }

private slots:
    void init() { testprogramm(); }
    // Runs after each data row, also after a failed one. The test's local E2eUmgebung has been
    // destroyed by then.
    void cleanup() { alleFensterEntladen(); }

    // Every model shows the phone's type and volume; only models with
    // ringer options are asked for alert mode and vibration.
    void tabWechsel_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QList<QByteArray>>("befehle");
        // The length of this list matters too: tabWechsel() takes a list of one command as the
        // sign of a model without ringer options.
        QTest::newRow("R10") << "R10" << QList<QByteArray>{KrtcFrage};
        QTest::newRow("P60a") << "P60a" << MitKlingeloptionen;
        QTest::newRow("N60a") << "N60a" << MitKlingeloptionen;
        QTest::newRow("T60a") << "T60a" << MitKlingeloptionen;
        QTest::newRow("VX70") << "VX70" << MitKlingeloptionen;
    }
    void tabWechsel()
    {
        QFETCH(QString, modell);
        QFETCH(QList<QByteArray>, befehle);
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell});
        QVERIFY(gefunden(u));

        QCOMPARE(klingeltoeneWaehlen(u), befehle);

        // The label counts types from 1 while the scroll bar and the phone count from 0, so type 5
        // reads "6". The volume is shown unchanged.
        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), QStringLiteral("6"));
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->text(), QStringLiteral("3"));
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlTyp")->value(), 5);
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlVolume")->value(), 3);
        QCOMPARE(teil<QRadioButton>(seite(), "opt60KlingelNormal")->isChecked(), befehle.size() > 1);
        QVERIFY(teil<QScrollBar>(seite(), "vscrlTyp")->isEnabled());
        QVERIFY(teil<QToolButton>(seite(), "chkKlingeln")->isEnabled());
        // Goes through all commands since the start, the search included, so a model without
        // ringer options must not be asked for them at any point.
        for (const QByteArray &befehl : u.telefon().befehle())
            QVERIFY2(befehle.size() > 1 || (!befehl.startsWith("AT+CALM") && !befehl.startsWith("AT+CVIB")),
                     befehl.constData());
        ruhigPruefen(u);
    }

    // A phone in single-beep mode with vibration on: each query's selection
    // is sent back once, and the ringer controls are locked.
    void einzelsignalUndVibration()
    {
        QTemporaryDir ablage;
        // The store has to be filled before the simulator starts with it. The directory is
        // declared ahead of the environment and is therefore removed after it.
        QVERIFY(dateiAnlegen(ablage.filePath("ringer.txt"), "type=41\nvolume=5\ndemo=0\nalert=2\nvibration=1\n"));
        E2eUmgebung u(OhneTakt + QStringList{"--model", "VX70", "--store", ablage.path()});
        QVERIFY(gefunden(u));

        // The answer 2 to the alert query selects the beep option, whose handler sends KRTC?,
        // CALM=2, CALM?. The answer 1 to the vibration query ticks the box, which likewise sends
        // KRTC?, CVIB=1, CVIB?.
        QCOMPARE(klingeltoeneWaehlen(u), (QList<QByteArray>{KrtcFrage, CalmFrage, KrtcFrage, "AT+CALM=2\r", CalmFrage,
                                                           CvibFrage, KrtcFrage, "AT+CVIB=1\r", CvibFrage}));

        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), QStringLiteral("Individuell 2"));
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->text(), QStringLiteral("ansteigend"));
        QVERIFY(teil<QRadioButton>(seite(), "opt60KlingelBeep")->isChecked());
        QVERIFY(teil<QCheckBox>(seite(), "chkt60KlingelVibra")->isChecked());
        // The list type is spelled out because the elements are pointers to different widget
        // classes, from which no common type would be deduced.
        for (QWidget *regler : std::initializer_list<QWidget *>{teil<QScrollBar>(seite(), "vscrlTyp"),
                                                                teil<QScrollBar>(seite(), "vscrlVolume"),
                                                                teil<QToolButton>(seite(), "chkKlingeln")})
            QVERIFY(!regler->isEnabled());
        // isHidden() asks whether the label itself was hidden; isVisible() would also be false if
        // merely a parent were not shown.
        QVERIFY(teil<QLabel>(seite(), "lblTon")->isHidden());
        QVERIFY(teil<QLabel>(seite(), "lblVolume")->isHidden());
        ruhigPruefen(u);

        // Back to normal: the controls come back with the phone's values.
        const qsizetype vorher = u.telefon().befehle().size();
        teil<QRadioButton>(seite(), "opt60KlingelNormal")->click();
        // The closing KRTC? fetches type and volume again for the controls that are now unlocked.
        QCOMPARE(u.telefon().befehle().mid(vorher),
                 (QList<QByteArray>{KrtcFrage, "AT+CALM=0\r", CalmFrage, KrtcFrage}));
        QCOMPARE(zustand(u, "alert"), QStringLiteral("0"));
        QVERIFY(teil<QScrollBar>(seite(), "vscrlTyp")->isEnabled());
        QVERIFY(!teil<QLabel>(seite(), "lblTon")->isHidden());
        ruhigPruefen(u);
    }

    // The scroll bars set type and volume; the phone is read back.
    void typUndLautstaerke()
    {
        E2eUmgebung u(OhneTakt + QStringList{"--model", "T60a"});
        QVERIFY(gefunden(u));
        klingeltoeneWaehlen(u);
        qsizetype vorher = u.telefon().befehle().size();

        // Acts like one step by the user, from type 5 to 6, and sends the volume 3 along
        // unchanged.
        teil<QScrollBar>(seite(), "vscrlTyp")->triggerAction(QAbstractSlider::SliderSingleStepAdd);

        // The type bar's command has a space after the equals sign, the volume bar's below has
        // none. The comparison is byte for byte, so both spellings must stay.
        QCOMPARE(u.telefon().befehle().mid(vorher), (QList<QByteArray>{"AT^KRTC= 6,3\r", KrtcFrage}));
        QCOMPARE(zustand(u, "type"), QStringLiteral("6"));
        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), QStringLiteral("7"));
        vorher = u.telefon().befehle().size();

        teil<QScrollBar>(seite(), "vscrlVolume")->triggerAction(QAbstractSlider::SliderSingleStepAdd);

        QCOMPARE(u.telefon().befehle().mid(vorher), (QList<QByteArray>{"AT^KRTC=6,4\r", KrtcFrage}));
        QCOMPARE(zustand(u, "volume"), QStringLiteral("4"));
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->text(), QStringLiteral("4"));
        ruhigPruefen(u);
    }

    // A user who steps a scroll bar with the keys goes on stepping: the
    // operation that sends each step gives the keyboard focus back to it.
    void tastenSchrittFuerSchritt()
    {
        E2eUmgebung u(OhneTakt + QStringList{"--model", "T60a"});
        QVERIFY(gefunden(u));
        klingeltoeneWaehlen(u);
        fenster().activateWindow();
        // Qt reports a focus widget only while one of the program's windows is active, so the test
        // waits for activation before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&fenster()));
        teil<QScrollBar>(seite(), "vscrlTyp")->setFocus();
        const qsizetype vorher = u.telefon().befehle().size();

        for (int i = 0; i < 3; ++i) {
            // Checked before each key, because the key goes to whichever widget has the focus.
            // Starting at type 5, the three steps send 6, 7 and 8, and the label ends at "9".
            QCOMPARE(QApplication::focusWidget(), teil<QScrollBar>(seite(), "vscrlTyp"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        }

        QCOMPARE(u.telefon().befehle().mid(vorher),
                 (QList<QByteArray>{"AT^KRTC= 6,3\r", KrtcFrage, "AT^KRTC= 7,3\r", KrtcFrage, "AT^KRTC= 8,3\r",
                                    KrtcFrage}));
        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), QStringLiteral("9"));
        QCOMPARE(QApplication::focusWidget(), teil<QScrollBar>(seite(), "vscrlTyp"));
        ruhigPruefen(u);
    }

    // The demo rings; ticking the vibration box stops it first.
    void vibrationWaehrendDemo()
    {
        E2eUmgebung u(OhneTakt + QStringList{"--model", "P60a"});
        QVERIFY(gefunden(u));
        klingeltoeneWaehlen(u);

        QTest::mouseClick(teil<QToolButton>(seite(), "chkKlingeln"), Qt::LeftButton);
        QCOMPARE(zustand(u, "demo"), QStringLiteral("1"));
        QCOMPARE(teil<QToolButton>(seite(), "chkKlingeln")->text(), QStringLiteral("Stop"));
        const qsizetype vorher = u.telefon().befehle().size();

        QTest::mouseClick(teil<QCheckBox>(seite(), "chkt60KlingelVibra"), Qt::LeftButton);

        // The bare AT^KRTC must come before AT+CVIB=1: the demo is ended first, and only then is
        // the vibration switched and read back.
        QCOMPARE(u.telefon().befehle().mid(vorher),
                 (QList<QByteArray>{KrtcFrage, "AT^KRTC\r", "AT+CVIB=1\r", CvibFrage}));
        QCOMPARE(zustand(u, "demo"), QStringLiteral("0"));
        QCOMPARE(zustand(u, "vibration"), QStringLiteral("1"));
        // Nobody clicked the demo button a second time, so the program itself has to release it
        // and restore its caption.
        QVERIFY(!teil<QToolButton>(seite(), "chkKlingeln")->isChecked());
        QCOMPARE(teil<QToolButton>(seite(), "chkKlingeln")->text(), QStringLiteral("klingeln"));
        QVERIFY(teil<QCheckBox>(seite(), "chkt60KlingelVibra")->isChecked());
        ruhigPruefen(u);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included after it;
// without that include the program would not link.
QTEST_MAIN(tst_e2e_klingeln)
#include "tst_e2e_klingeln.moc"
