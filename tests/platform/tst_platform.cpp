#include "platform/Einzelinstanz.h"
#include "platform/EscTaste.h"
#include "platform/ProgrammOrdner.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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
};

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
