// The exit screen: its button after one second, the links to the product's
// web page, and the end of the program.
#include "MeldungsRecorder.h"

#include "platform/ProgrammOrdner.h"
#include "platform/Programmende.h"
#include "settings/mdlMain.h"
#include "shell/Webbrowser.h"
#include "shell/frmEnde.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class tst_frmende : public QObject {
    Q_OBJECT

    QTemporaryDir *ordner_ = nullptr;
    MeldungsRecorder *meldungen_ = nullptr;
    int beendet_ = 0;
    QList<QUrl> geoeffnet_;

private slots:
    void init()
    {
        ordner_ = new QTemporaryDir;
        platform::setzeProgrammOrdner(ordner_->path());
        QVERIFY(platform::KonfigOrdnerAnlegen());
        meldungen_ = new MeldungsRecorder;
        beendet_ = 0;
        platform::setzeProgrammendeAktion([this] { ++beendet_; });
        geoeffnet_.clear();
        Webbrowser::setzeOeffner([this](const QUrl &seite) {
            geoeffnet_.append(seite);
            return true;
        });
    }

    void cleanup()
    {
        frmEnde::entladen();
        Webbrowser::setzeOeffner({});
        platform::setzeProgrammendeAktion({});
        delete meldungen_;
        delete ordner_;
    }

    void fensterOhneRahmenMitBild()
    {
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();
        QVERIFY(ende && ende->isVisible());
        QCOMPARE(ende->windowTitle(), QStringLiteral("zevizizaz"));
        QVERIFY(ende->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(ende->size(), QSize(478, 359));
        QCOMPARE(ende->imgUrl(0)->geometry(), QRect(80, 272, 385, 65));
        QCOMPARE(ende->imgUrl(1)->geometry(), QRect(-8, 16, 105, 65));
        QCOMPARE(ende->cmdEnde()->geometry(), QRect(3, 321, 57, 33));
    }

    void endeKnopfErstNachEinerSekunde()
    {
        QElapsedTimer seitLaden;
        seitLaden.start();
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();
        QVERIFY(!ende->cmdEnde()->isVisible());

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
        QTRY_VERIFY_WITH_TIMEOUT(ende->cmdEnde()->isVisible(), 10000);
        QTest::mouseClick(ende->cmdEnde(), Qt::LeftButton);
        QCOMPARE(beendet_, 1);
    }

    void verweise_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("seite");

        const QString standard = QStringLiteral("https://www.zevizizaz.example/");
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
        if (!eintrag.isNull())
            mdlMain::IniSchreiben("frmEnde", "Webseite", eintrag);
        frmEnde::zeigen();
        frmEnde *ende = frmEnde::geladenes();

        const QString tipp = QUrl(seite).host() + QStringLiteral(" besuchen");
        for (int i = 0; i < 2; ++i) {
            QLabel *flaeche = ende->imgUrl(i);
            QCOMPARE(flaeche->toolTip(), tipp);
            QCOMPARE(flaeche->cursor().shape(), Qt::BitmapCursor);
            // Area 1 starts left of the window: click inside the part that shows.
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, flaeche->rect().center());
        }

        QCOMPARE(geoeffnet_, QList<QUrl>({QUrl(seite), QUrl(seite)}));
        QVERIFY2(ende->isVisible(), "the exit screen stays after a link");
        QCOMPARE(beendet_, 0);
    }

    void verweisOhneBrowserMeldetSich()
    {
        Webbrowser::setzeOeffner([](const QUrl &) { return false; });
        frmEnde::zeigen();
        QTest::mouseClick(frmEnde::geladenes()->imgUrl(0), Qt::LeftButton);
        QCOMPARE(meldungen_->texte(), QStringList{"Die Webseite konnte nicht geöffnet werden."});
        QVERIFY(frmEnde::geladenes()->isVisible());
    }
};

QTEST_MAIN(tst_frmende)
#include "tst_frmende.moc"
