// The program as a process: a second start ends at once without a window,
// handing its file to the running one, and a lock left behind by a killed
// run does not keep the next start out.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_zweiteinstanz : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString programm_;

    QProcess *starten(const QStringList &argumente = {})
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->start(programm_, argumente);
        return p;
    }

    QString einstellung(const QString &schluessel)
    {
        QFile ini(ordner_.path() + "/config/zevizizaz.ini");
        if (!ini.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &zeile : ini.readAll().split('\n')) {
            if (zeile.startsWith(schluessel.toUtf8() + '='))
                return QString::fromUtf8(zeile.mid(schluessel.size() + 1)).trimmed();
        }
        return {};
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

    // A second start with a file hands it to the running program, which
    // shows the file's folder; it is the folder saved when that one ends.
    void zweiterStartUebergibtSeineDatei()
    {
        const QString bilder = ordner_.path() + "/Urlaubsbilder";
        QVERIFY(QDir().mkpath(bilder));
        QVERIFY(QImage(120, 40, QImage::Format_RGB32).save(bilder + "/strand.bmp"));
        QDir(ordner_.path() + "/config").removeRecursively();

        QProcess *erste = starten({"--modell", "VX70"});
        QVERIFY(erste->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(laeuftUndHaeltSperre(erste, ordner_.path() + "/config"), 10000);

        QProcess *zweite = starten({bilder + "/strand.bmp"});
        QVERIFY(zweite->waitForFinished(10000));
        QCOMPARE(zweite->exitCode(), 0);
        QCOMPARE(erste->state(), QProcess::Running);

        erste->terminate();
        QVERIFY(erste->waitForFinished(10000));
        QCOMPARE(einstellung("PathBmp"), bilder);
        QDir(ordner_.path() + "/config").removeRecursively();
    }
};

QTEST_MAIN(tst_zweiteinstanz)
#include "tst_zweiteinstanz.moc"
