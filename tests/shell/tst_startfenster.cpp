// Start-up: work folder, settings check, port dialog or search, and the search's
// port failures (no phone needed for these).
#include "Fensterumgebung.h"

#include "settings/frmEinstellungen.h"
#include "settings/mdlMain.h"
#include "shell/Programm.h"
#include "shell/frmStart.h"
#include "shell/mdlInit.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

using platform::Meldung::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;

// Each test starts without a `config` folder. Tests that need settings write them with
// iniSchreiben() before loading the start window, because the settings decide between the search
// and the port dialog.
class tst_startfenster : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    // The environment counts requests to end the program, so a test can see the end without its
    // own process stopping.
    bool beendet() const { return umgebung_->programmEnden() > 0; }

    // The folder is created first because the environment starts without it; mkpath() also
    // succeeds when it already exists.
    void iniSchreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
    {
        QDir().mkpath(umgebung_->datei("config"));
        mdlMain::IniSchreiben(abschnitt, schluessel, wert);
    }

    // geladenes() is null once the start window has been unloaded, so the pointer is tested before
    // it is used.
    bool startfensterSichtbar() const { return frmStart::geladenes() && frmStart::geladenes()->isVisible(); }

private slots:
    // Before the first start: no `config` yet, the program's own serial port on the channel.
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Seriell, 0, Testumgebung::Konfig::Fehlt);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    // With no settings there is nothing to search with: the folder is created and the port dialog
    // opens with port 1 selected. The start window is loaded but stays hidden, its timer is idle,
    // and the port remains closed.
    void ersterStartFragtNachDemPort()
    {
        QVERIFY(testprogramm().starten());
        QVERIFY(QFileInfo(umgebung_->ordner() + "/config").isDir());
        QVERIFY(testprogramm().einstellungen().isVisible());
        QCOMPARE(testprogramm().einstellungen().gewaehlterPort(), 1);
        QVERIFY(!startfensterSichtbar());
        QVERIFY(!frmStart::geladenes()->tmrStart()->isActive());
        QVERIFY(!umgebung_->seriellerPort().isOpen());
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
    }

    // Every window carries the program's icon, not only the main window, and
    // the desktop matches them to the menu entry by its file name.
    void fensterTragenDasProgrammsymbol()
    {
        QVERIFY(testprogramm().starten());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.zevizizaz.zevizizaz"));
        const QIcon symbol = QGuiApplication::windowIcon();
        QVERIFY(!symbol.isNull());
        // Both images are brought into one pixel format, so the comparison sees differences in the
        // picture and not in its storage.
        constexpr auto Format = QImage::Format_ARGB32_Premultiplied;
        const QImage erwartet = QImage(QStringLiteral(":/bilder/programm.png")).convertToFormat(Format);
        QVERIFY(!erwartet.isNull());
        // The icon is asked for at the image's own size, so no scaling blurs the comparison.
        QCOMPARE(symbol.pixmap(erwartet.size()).toImage().convertToFormat(Format), erwartet);
        QWidget *fenster[] = {&testprogramm().einstellungen(), frmStart::geladenes()};
        // Equal cache keys mean the same icon, not just a similar one. The message box below is
        // freshly made and gets no icon here, so it shows that new windows take over the
        // application's.
        for (QWidget *f : fenster)
            QCOMPARE(f->windowIcon().cacheKey(), symbol.cacheKey());
        QMessageBox box;
        QCOMPARE(box.windowIcon().cacheKey(), symbol.cacheKey());
    }

    // Only an exact match leads to the search. "1.0.20" begins with "1.0.2" and still opens the
    // dialog, so neither a comparison of beginnings nor one for "at least" would do.
    void versionEntscheidet_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("sucht");
        QTest::newRow("aktuell") << "1.0.2" << true;
        QTest::newRow("alt") << "1.0.1" << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("später") << "1.0.20" << false;
    }
    // The two outcomes exclude each other: either the start window is visible with its timer
    // running, or the port dialog is open.
    void versionEntscheidet()
    {
        QFETCH(QString, version);
        QFETCH(bool, sucht);
        iniSchreiben("frmEinstellungen", "Version", version);
        QVERIFY(frmStart::ladenUndZeigen(testprogramm()));
        QCOMPARE(startfensterSichtbar(), sucht);
        QCOMPARE(frmStart::geladenes()->tmrStart()->isActive(), sucht);
        QCOMPARE(testprogramm().einstellungen().isVisible(), !sucht);
    }

    // The counterpart to the test program that runs at 120 dpi. It expects a screen at 96 dpi,
    // where the check succeeds and no box appears.
    void bei96DpiKeineSchriftwarnung()
    {
        QVERIFY(mdlInit::SchriftPruefen());
        mdlInit::SchriftWarnungZeigen();
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
    }

    void startfensterGestalt()
    {
        iniSchreiben("frmEinstellungen", "Version", "1.0.2");
        QVERIFY(frmStart::ladenUndZeigen(testprogramm()));
        frmStart *f = frmStart::geladenes();
        // Keeps the search from starting while the window is being examined.
        f->tmrStart()->stop();
        QCOMPARE(f->windowTitle(), QString("suche Telefon"));
        QCOMPARE(f->size(), QSize(404, 289));
        QCOMPARE(f->findChild<QLabel *>("lblVersion")->text(), QString("v1.0.2"));
        QCOMPARE(f->findChild<QLabel *>("Label1")->text(), QString("F1 - Hilfe"));
        QCOMPARE(f->findChild<QLabel *>("Label1")->pos(), QPoint(3, 275));
        // Ends flush with the window's lower right corner: 97 + 307 = 404 and 279 + 10 = 289, the
        // size checked above. Changing one of these numbers means changing the others.
        QCOMPARE(f->progbarStart()->geometry(), QRect(97, 279, 307, 10));
        QCOMPARE(f->tmrStart()->interval(), 100);
        QVERIFY(f->windowFlags() & Qt::Tool);
    }

    // A port that cannot be opened: the message names the port (and, under
    // the design's text, the device and why), then the change-port question
    // decides between the dialog and the end.
    void portFehler_data()
    {
        QTest::addColumn<QString>("comport");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<bool>("aendern");
        QTest::newRow("fehlendes Gerät, Nein") << "1" << "1" << false;
        QTest::newRow("fehlendes Gerät, Ja") << "5" << "5" << true;
        QTest::newRow("keine ganze Zahl") << "3x" << "3x" << false;
        QTest::newRow("außerhalb 1 bis 8") << "9" << "9" << true;
        // A device chosen in the port dialog; "@" stands for the program folder.
        QTest::newRow("Gerät statt Nummer") << "@/ttyUSB9" << "@/ttyUSB9" << true;
    }
    // Writes the settings, queues the answers to both boxes, lets the search run into the failure
    // and checks the texts, then where the program went.
    void portFehler()
    {
        QFETCH(QString, comport);
        QFETCH(QString, portText);
        QFETCH(bool, aendern);
        // The folder differs from run to run, so the table can only hold a placeholder for it.
        comport.replace('@', umgebung_->ordner());
        portText.replace('@', umgebung_->ordner());
        const bool geraet = comport.startsWith('/');
        iniSchreiben("frmEinstellungen", "Version", "1.0.2");
        iniSchreiben("frmEinstellungen", "Comport", comport);
        // All eight numbers point to a device that doesn't exist, so no row can open a real port
        // of the machine running the tests.
        for (int n = 1; n <= 8; ++n)
            iniSchreiben("Schnittstellen", QString("COM%1").arg(n), umgebung_->ordner() + "/kein-geraet");
        umgebung_->meldungen().antworte(Antwort::Ok);
        umgebung_->meldungen().antworte(aendern ? Antwort::Ja : Antwort::Nein);

        QVERIFY(frmStart::ladenUndZeigen(testprogramm()));
        // The search is started by the window's timer, so both boxes appear only while the event
        // loop runs.
        QTRY_COMPARE_WITH_TIMEOUT(umgebung_->meldungen().boxen().size(), 2, 10000);

        const auto &boxen = umgebung_->meldungen().boxen();
        const QString text = (geraet ? portText : "COM " + portText) + " konnte nicht geöffnet werden";
        // Three forms of the text. A device path is named without "COM" and gets the line about
        // the missing device. "5" gives "COM 5" with that line for its assigned device. "3x"
        // (toInt() yields 0) and "9" lie outside 1 to 8, so no device belongs to them and the
        // first line stands alone.
        if (geraet)
            QCOMPARE(boxen[0].text, text + "\rDas Gerät " + comport
                                        + " gibt es nicht: Ist das Kabel (der USB-Adapter) angesteckt?");
        else if (portText == comport && comport.toInt() >= 1 && comport.toInt() <= 8)
            QCOMPARE(boxen[0].text, text + "\rDas Gerät " + umgebung_->ordner()
                                        + "/kein-geraet gibt es nicht: Ist das Kabel (der USB-Adapter) angesteckt?");
        else
            QCOMPARE(boxen[0].text, text);
        QCOMPARE(boxen[0].titel, QString("zevizizaz - Programmstart"));
        QCOMPARE(boxen[0].symbol, Symbol::Ausrufezeichen);
        QCOMPARE(boxen[1].text, QString("Möchten Sie die Schnittstelleneinstellungen ändern ?"));
        QCOMPARE(boxen[1].titel, QString("zevizizaz"));
        QCOMPARE(boxen[1].knoepfe, Knoepfe::JaNein);
        QCOMPARE(boxen[1].vorgabe, Antwort::Ja);

        // Either outcome ends the wait: after Yes the start window is unloaded, after No the
        // program is asked to end. The lines below then check that it was the right one.
        QTRY_VERIFY_WITH_TIMEOUT(!frmStart::geladenes() || beendet(), 5000);
        QCOMPARE(beendet(), !aendern);
        QCOMPARE(testprogramm().einstellungen().isVisible(), aendern);
        if (aendern) {
            // In the dialog reached this way the cancel button is hidden.
            QVERIFY(!testprogramm().einstellungen().findChild<QWidget *>("cmdAbbruch")->isVisible());
            QVERIFY(!frmStart::geladenes());
        }
        QVERIFY(!umgebung_->seriellerPort().isOpen());
    }
};

QTEST_MAIN(tst_startfenster)
#include "tst_startfenster.moc"
