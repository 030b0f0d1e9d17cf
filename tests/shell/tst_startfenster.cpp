// Start-up: work folder, settings check, port dialog or search, and the search's
// port failures (no phone needed for these).
#include "MeldungsRecorder.h"

#include "link/mdlKommunikation.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Programmende.h"
#include "platform/QtSerialPort.h"
#include "settings/frmEinstellungen.h"
#include "settings/mdlMain.h"
#include "shell/Programm.h"
#include "shell/frmStart.h"
#include "shell/mdlInit.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::Meldung::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;

class tst_startfenster : public QObject {
    Q_OBJECT

    QTemporaryDir *ordner_ = nullptr;
    MeldungsRecorder *meldungen_ = nullptr;
    platform::QtSerialPort *port_ = nullptr;
    bool beendet_ = false;

    void iniSchreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
    {
        QDir().mkpath(ordner_->path() + "/config");
        mdlMain::IniSchreiben(abschnitt, schluessel, wert);
    }

    bool startfensterSichtbar() const { return frmStart::geladenes() && frmStart::geladenes()->isVisible(); }

private slots:
    void init()
    {
        ordner_ = new QTemporaryDir;
        platform::setzeProgrammOrdner(ordner_->path());
        meldungen_ = new MeldungsRecorder;
        port_ = new platform::QtSerialPort;
        mdlKommunikation::setzePort(port_);
        beendet_ = false;
        platform::setzeProgrammendeAktion([this] { beendet_ = true; });
    }

    void cleanup()
    {
        frmStart::entladen();
        frmEinstellungen::entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdlKommunikation::setzePort(nullptr);
        delete port_;
        delete meldungen_;
        platform::setzeProgrammendeAktion({});
        platform::setzeProgrammOrdner({});
        delete ordner_;
    }

    void ersterStartFragtNachDemPort()
    {
        QVERIFY(Programm::starten());
        QVERIFY(QFileInfo(ordner_->path() + "/config").isDir());
        QVERIFY(frmEinstellungen::instanz().isVisible());
        QCOMPARE(frmEinstellungen::instanz().gewaehlterPort(), 1);
        QVERIFY(!startfensterSichtbar());
        QVERIFY(!frmStart::geladenes()->tmrStart()->isActive());
        QVERIFY(!port_->isOpen());
        QVERIFY(meldungen_->boxen().isEmpty());
    }

    void versionEntscheidet_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("sucht");
        QTest::newRow("aktuell") << "1.0.2" << true;
        QTest::newRow("alt") << "1.0.1" << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("später") << "1.0.20" << false;
    }
    void versionEntscheidet()
    {
        QFETCH(QString, version);
        QFETCH(bool, sucht);
        iniSchreiben("frmEinstellungen", "Version", version);
        QVERIFY(frmStart::ladenUndZeigen());
        QCOMPARE(startfensterSichtbar(), sucht);
        QCOMPARE(frmStart::geladenes()->tmrStart()->isActive(), sucht);
        QCOMPARE(frmEinstellungen::instanz().isVisible(), !sucht);
    }

    void bei96DpiKeineSchriftwarnung()
    {
        QVERIFY(mdlInit::SchriftPruefen());
        mdlInit::SchriftWarnungZeigen();
        QVERIFY(meldungen_->boxen().isEmpty());
    }

    void startfensterGestalt()
    {
        iniSchreiben("frmEinstellungen", "Version", "1.0.2");
        QVERIFY(frmStart::ladenUndZeigen());
        frmStart *f = frmStart::geladenes();
        f->tmrStart()->stop();
        QCOMPARE(f->windowTitle(), QString("suche Telefon"));
        QCOMPARE(f->size(), QSize(404, 289));
        QCOMPARE(f->findChild<QLabel *>("lblVersion")->text(), QString("v1.0.2"));
        QCOMPARE(f->findChild<QLabel *>("Label1")->text(), QString("F1 - Hilfe"));
        QCOMPARE(f->findChild<QLabel *>("Label1")->pos(), QPoint(3, 275));
        QCOMPARE(f->progbarStart()->geometry(), QRect(97, 279, 307, 10));
        QCOMPARE(f->tmrStart()->interval(), 100);
        QVERIFY(f->windowFlags() & Qt::Tool);
    }

    // A port that cannot be opened: the message names the port, then the
    // change-port question decides between the dialog and the end.
    void portFehler_data()
    {
        QTest::addColumn<QString>("comport");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<bool>("aendern");
        QTest::newRow("fehlendes Gerät, Nein") << "1" << "1" << false;
        QTest::newRow("fehlendes Gerät, Ja") << "5" << "5" << true;
        QTest::newRow("keine ganze Zahl") << "3x" << "3x" << false;
        QTest::newRow("außerhalb 1 bis 8") << "9" << "9" << true;
    }
    void portFehler()
    {
        QFETCH(QString, comport);
        QFETCH(QString, portText);
        QFETCH(bool, aendern);
        iniSchreiben("frmEinstellungen", "Version", "1.0.2");
        iniSchreiben("frmEinstellungen", "Comport", comport);
        for (int n = 1; n <= 8; ++n)
            iniSchreiben("Schnittstellen", QString("COM%1").arg(n), ordner_->path() + "/kein-geraet");
        meldungen_->antworte(Antwort::Ok);
        meldungen_->antworte(aendern ? Antwort::Ja : Antwort::Nein);

        QVERIFY(frmStart::ladenUndZeigen());
        QTRY_COMPARE_WITH_TIMEOUT(meldungen_->boxen().size(), 2, 10000);

        const auto &boxen = meldungen_->boxen();
        QCOMPARE(boxen[0].text, "COM " + portText + " konnte nicht geöffnet werden");
        QCOMPARE(boxen[0].titel, QString("zevizizaz - Programmstart"));
        QCOMPARE(boxen[0].symbol, Symbol::Ausrufezeichen);
        QCOMPARE(boxen[1].text, QString("Möchten Sie die Schnittstelleneinstellungen ändern ?"));
        QCOMPARE(boxen[1].titel, QString("zevizizaz"));
        QCOMPARE(boxen[1].knoepfe, Knoepfe::JaNein);
        QCOMPARE(boxen[1].vorgabe, Antwort::Ja);

        QTRY_VERIFY_WITH_TIMEOUT(!frmStart::geladenes() || beendet_, 5000);
        QCOMPARE(beendet_, !aendern);
        QCOMPARE(frmEinstellungen::instanz().isVisible(), aendern);
        if (aendern) {
            QVERIFY(!frmEinstellungen::instanz().findChild<QWidget *>("cmdAbbruch")->isVisible());
            QVERIFY(!frmStart::geladenes());
        }
        QVERIFY(!port_->isOpen());
    }
};

QTEST_MAIN(tst_startfenster)
#include "tst_startfenster.moc"
