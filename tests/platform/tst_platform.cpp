#include "platform/Einzelinstanz.h"
#include "platform/EscTaste.h"
#include "platform/Meldung.h"
#include "platform/ProgrammOrdner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <optional>

class tst_platform : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setzeProgrammOrdner({}); }

    void konfigOrdnerWirdAngelegt()
    {
        QTemporaryDir dir;
        platform::setzeProgrammOrdner(dir.path());
        QCOMPARE(platform::KonfigOrdner(), dir.path() + "/config");
        QVERIFY(platform::KonfigOrdnerAnlegen());
        QVERIFY(QFileInfo(dir.path() + "/config").isDir());
        QVERIFY(platform::KonfigOrdnerAnlegen()); // again: already there
    }

    void konfigPfadIstEineDatei()
    {
        QTemporaryDir dir;
        platform::setzeProgrammOrdner(dir.path());
        QFile datei(dir.path() + "/config");
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(!platform::KonfigOrdnerAnlegen());
        QVERIFY(QFileInfo(dir.path() + "/config").isFile()); // left alone
    }

    void zweiteInstanzWirdAbgewiesen()
    {
        QTemporaryDir dir;
        const QString sperre = dir.path() + "/instanz.lock";
        QLockFile andere(sperre);
        QVERIFY(andere.tryLock(0));
        QVERIFY(!platform::EinzigeInstanzSichern(sperre));
        andere.unlock();
        QVERIFY(platform::EinzigeInstanzSichern(sperre));
        QVERIFY(platform::EinzigeInstanzSichern(sperre)); // holding it already
    }

    void verwaisteSperreBlockiertNicht()
    {
        QTemporaryDir dir;
        const QString sperre = dir.path() + "/verwaist.lock";
        // A lock file as a crashed run leaves it: a process id that no longer runs.
        QFile datei(sperre);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("999999999\nzevizizaz\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        datei.close();
        QVERIFY(platform::EinzigeInstanzSichern(sperre));
    }

    void escGedruecktMeldetEinenDruckEinmal()
    {
        platform::EscTasteBeobachten();
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        platform::EscGedrueckt(); // forget anything earlier

        QVERIFY(!platform::EscGedrueckt());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(platform::EscGedrueckt());
        QVERIFY(!platform::EscGedrueckt()); // consumed

        // Held down at the moment of the query: not reported, and the press is consumed.
        QTest::keyPress(&w, Qt::Key_Escape);
        QVERIFY(!platform::EscGedrueckt());
        QTest::keyRelease(&w, Qt::Key_Escape);
        QVERIFY(!platform::EscGedrueckt());

        QTest::keyClick(&w, Qt::Key_A);
        QVERIFY(!platform::EscGedrueckt());
    }

    // A new search pass forgets presses it did not see, but not a key held now.
    void escVergessen()
    {
        platform::EscTasteBeobachten();
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        platform::EscGedrueckt();

        QTest::keyClick(&w, Qt::Key_Escape);
        platform::EscVergessen();
        QVERIFY(!platform::EscGedrueckt());

        // Pressed before and released after: the press is gone with the mark.
        QTest::keyPress(&w, Qt::Key_Escape);
        platform::EscVergessen();
        QTest::keyRelease(&w, Qt::Key_Escape);
        QVERIFY(!platform::EscGedrueckt());

        // Pressed again after forgetting: reported as ever.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(platform::EscGedrueckt());
    }

    // The real message box, not a test's responder: one whose text is
    // shorter than its title is made wide enough for the whole title.
    void meldungZeigtDenTitelGanz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Midi gesichert") << "Midi gesichert" << "zevizizaz - Midifile sichern";
        QTest::newRow("Bild gespeichert") << "Bild gespeichert" << "zevizizaz - Bild sichern";
        QTest::newRow("kurzer Titel") << "Der Betrieb ohne SIM Karte ist nicht möglich." << "zevizizaz";
    }
    void meldungZeigtDenTitelGanz()
    {
        QFETCH(QString, text);
        QFETCH(QString, titel);
        QFont titelschrift = QApplication::font("QMdiSubWindowTitleBar");
        titelschrift.setBold(true);
        const QFontMetrics fm(titelschrift);
        // Whatever the allowance: at least the title, the window's icon and
        // three title buttons, each about a line high.
        QVERIFY(platform::Meldung::titelBreite(titel) >= fm.horizontalAdvance(titel) + 4 * fm.height());

        std::optional<int> breite;
        QString gezeigterTitel;
        QTimer suche;
        connect(&suche, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QCoreApplication::sendPostedEvents(box); // a pending layout request too
            breite = box->width();
            gezeigterTitel = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        suche.start(10);

        const auto antwort = platform::Meldung::zeigen(text, platform::Meldung::Symbol::Information,
                                                       platform::Meldung::Knoepfe::Ok, titel);

        QCOMPARE(antwort, platform::Meldung::Antwort::Ok);
        QCOMPARE(gezeigterTitel, titel);
        QVERIFY(breite.has_value());
        QVERIFY2(*breite >= platform::Meldung::titelBreite(titel),
                 qPrintable(QStringLiteral("%1 < %2").arg(*breite).arg(platform::Meldung::titelBreite(titel))));
    }
};

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
