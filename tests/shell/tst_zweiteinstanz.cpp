// The program as a process: a second start ends at once without a window, and a
// lock left behind by a killed run does not keep the next start out.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_zweiteinstanz : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString programm_;

    QProcess *starten()
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->start(programm_, {});
        return p;
    }

    // The first thing a running program does after taking the lock is to make
    // its work folder; once that exists, it holds the lock.
    bool laeuftUndHaeltSperre(QProcess *p, const QString &merkmal)
    {
        return p->state() == QProcess::Running && QFileInfo::exists(merkmal);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        // A copy of its own, so that the program keeps its work folder here.
        programm_ = ordner_.path() + "/zevizizaz";
        QVERIFY(QFile::copy(ZEVIZIZAZ_PROGRAMM, programm_));
    }

    void zweiteInstanzEndetSofort()
    {
        QProcess *erste = starten();
        QVERIFY(erste->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(laeuftUndHaeltSperre(erste, ordner_.path() + "/config"), 10000);

        QProcess *zweite = starten();
        QVERIFY(zweite->waitForFinished(10000));
        QCOMPARE(zweite->exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweite->exitCode(), 0);
        QCOMPARE(erste->state(), QProcess::Running);

        // Killed without a chance to clean up: its lock stays behind.
        erste->kill();
        QVERIFY(erste->waitForFinished(5000));
        QDir(ordner_.path() + "/config").removeRecursively();

        QProcess *dritte = starten();
        QVERIFY(dritte->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(laeuftUndHaeltSperre(dritte, ordner_.path() + "/config"), 10000);
        QProcess *vierte = starten();
        QVERIFY(vierte->waitForFinished(10000));
        QCOMPARE(vierte->exitCode(), 0);
        QCOMPARE(dritte->state(), QProcess::Running);
        dritte->kill();
        dritte->waitForFinished(5000);
    }
};

QTEST_MAIN(tst_zweiteinstanz)
#include "tst_zweiteinstanz.moc"
