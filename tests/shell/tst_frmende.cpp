// The exit screen: its button after one second, the links to the product's
// web page, and the end of the program.
#include "Fensterumgebung.h"

#include "settings/mdlMain.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

// Shows the exit screen through its static zeigen and then works on the instance that geladenes
// returns. The environment stands in for the outside world: it counts program ends, collects
// opened pages and messages, and can act as if there were no browser. Each test has its own
// environment, so these records start afresh. Settings and the browser state are prepared before
// the step that uses them.
class tst_frmende : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    void fensterOhneRahmenMitBild()
    {
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();
        // The pointer is checked first, since every later line uses it.
        QVERIFY(ende && ende->isVisible());
        QCOMPARE(ende->windowTitle(), QStringLiteral("zevizizaz"));
        QVERIFY(ende->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(ende->size(), QSize(478, 359));
        QCOMPARE(ende->imgUrl(0)->geometry(), QRect(80, 272, 385, 65));
        // This area starts 8 pixels left of the window, so 97 of its 105 pixels show. Its centre,
        // 52, lies at 44 in the window.
        QCOMPARE(ende->imgUrl(1)->geometry(), QRect(-8, 16, 105, 65));
        QCOMPARE(ende->cmdEnde()->geometry(), QRect(3, 321, 57, 33));
    }

    void endeKnopfErstNachEinerSekunde()
    {
        QElapsedTimer seitLaden;
        // Started before the screen is shown, so the measured time also covers the loading and
        // cannot come out shorter than the button's real wait.
        seitLaden.start();
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();
        QVERIFY(!ende->cmdEnde()->isVisible());

        // Returns as soon as the button shows; the ten seconds are only the limit for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(ende->cmdEnde()->isVisible(), 10000);
        QVERIFY2(seitLaden.elapsed() >= 1000, qPrintable(QString::number(seitLaden.elapsed())));
        // The timer keeps running; its later ticks change nothing.
        QVERIFY(ende->Timer1()->isActive());
        QCOMPARE(ende->Timer1()->interval(), 1000);
    }

    void endeBeendetDasProgramm()
    {
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();
        // The button can be clicked only once it is visible, so the click has to wait for the
        // timer.
        QTRY_VERIFY_WITH_TIMEOUT(ende->cmdEnde()->isVisible(), 10000);
        QTest::mouseClick(ende->cmdEnde(), Qt::LeftButton);
        // The end is counted by the environment, and the test process runs on.
        QCOMPARE(umgebung_->programmEnden(), 1);
    }

    void verweise_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("seite");

        const QString standard = QStringLiteral("https://www.zevizizaz.example/");
        // A null string means that verweise writes no setting at all, which differs from writing
        // an empty one.
        QTest::newRow("no setting") << QString() << standard;
        QTest::newRow("own page") << "https://korvane.example/service" << "https://korvane.example/service";
        QTest::newRow("plain http") << "http://zevizizaz.example/" << "http://zevizizaz.example/";
        QTest::newRow("local file refused") << "file:///bin/sh" << standard;
        QTest::newRow("no address") << "zevizizaz" << standard;
        QTest::newRow("other scheme refused") << "javascript:alert(1)" << standard;
    }

    void verweise()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, seite);
        // The setting has to be in place before the screen is shown.
        if (!eintrag.isNull())
            mdlMain::IniSchreiben("frmEnde", "Webseite", eintrag);
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();

        // The tooltip names the host alone: for the row with the path /service, the scheme and the
        // path are dropped.
        const QString tipp = QUrl(seite).host() + QStringLiteral(" besuchen");
        for (int i = 0; i < 2; ++i) {
            QLabel *flaeche = ende->imgUrl(i);
            QCOMPARE(flaeche->toolTip(), tipp);
            QCOMPARE(flaeche->cursor().shape(), Qt::BitmapCursor);
            // Area 1 starts left of the window: click inside the part that shows.
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, flaeche->rect().center());
        }

        // Both areas open the same page, one entry per click.
        QCOMPARE(umgebung_->geoeffneteSeiten(), QList<QUrl>({QUrl(seite), QUrl(seite)}));
        QVERIFY2(ende->isVisible(), "the exit screen stays after a link");
        QCOMPARE(umgebung_->programmEnden(), 0);
    }

    void verweisOhneBrowserMeldetSich()
    {
        // Set before the click, so that opening the page fails and the message appears while the
        // screen stays.
        umgebung_->keinBrowser();
        frmEnde::zeigen();
        QTest::mouseClick(frmEnde::geladenes()->imgUrl(0), Qt::LeftButton);
        QCOMPARE(umgebung_->meldungen().texte(), QStringList{"Die Webseite konnte nicht geöffnet werden."});
        QVERIFY(frmEnde::geladenes()->isVisible());
    }
};

QTEST_MAIN(tst_frmende)
#include "tst_frmende.moc"
