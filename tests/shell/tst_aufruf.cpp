// The window program asked for its usage or version from a terminal: it
// answers and ends, with or without a display, and starts nothing; an
// unknown option, an unknown model or a file it cannot open is refused as a
// usage error, a display or none.
#include "platform/Version.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_aufruf : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString programm_;
    QString notiz_ = ordner_.filePath("notiz.txt");

    struct Antwort {
        bool beendet = false;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
        QByteArray aus;
        QByteArray fehler;

        // Answered and ended by itself, neither started nor crashed.
        bool geantwortet() const { return beendet && status == QProcess::NormalExit; }
    };

    // Runs the program with no display, or on the given Qt platform, and
    // waits until it ends (or kills it: then it started instead of answering).
    Antwort fragen(const QStringList &argumente, const QString &plattform)
    {
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            umgebung.remove(QString::fromLatin1(name));
        if (!plattform.isEmpty())
            umgebung.insert("QT_QPA_PLATFORM", plattform);
        prozess.setProcessEnvironment(umgebung);
        prozess.start(programm_, argumente);
        Antwort antwort;
        antwort.beendet = prozess.waitForFinished(30000);
        if (!antwort.beendet) {
            prozess.kill();
            prozess.waitForFinished();
        }
        antwort.status = prozess.exitStatus();
        antwort.code = prozess.exitCode();
        antwort.aus = prozess.readAllStandardOutput();
        antwort.fehler = prozess.readAllStandardError();
        return antwort;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        // A copy of its own: a program that did start would keep its work folder here.
        programm_ = ordner_.filePath("zevizizaz");
        QVERIFY(QFile::copy(ZEVIZIZAZ_PROGRAMM, programm_));
        QFile notiz(notiz_);
        QVERIFY(notiz.open(QIODevice::WriteOnly));
        QVERIFY(notiz.write("keine Melodie\n") > 0);
    }

    void antwortetOhneFenster_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("plattform");
        QTest::addColumn<QString>("ausgabe");
        const QString version = QStringLiteral("zevizizaz %1\n").arg(platform::ProgrammVersion);
        const QString hilfe = QStringLiteral("Aufruf: zevizizaz [--modell MODELL] [DATEI]\n");
        // No display of any kind: before, Qt aborted for want of a platform plugin.
        QTest::newRow("Hilfe ohne Bildschirm") << QStringList{"--help"} << QString() << hilfe;
        QTest::newRow("-h ohne Bildschirm") << QStringList{"-h"} << QString() << hilfe;
        QTest::newRow("Version ohne Bildschirm") << QStringList{"--version"} << QString() << version;
        // With one, it must not start the program either.
        QTest::newRow("Hilfe mit Bildschirm") << QStringList{"--help"} << "offscreen" << hilfe;
        QTest::newRow("Version mit Bildschirm") << QStringList{"--version"} << "offscreen" << version;
        // Asked for, the usage comes before any check of the model or the file.
        QTest::newRow("Hilfe trotz fehlender Datei") << QStringList{"fehlt.jpg", "--modell", "X", "--help"} << QString()
                                                     << hilfe;
    }

    void antwortetOhneFenster()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, plattform);
        QFETCH(QString, ausgabe);
        const Antwort antwort = fragen(argumente, plattform);
        QVERIFY2(antwort.geantwortet(), antwort.beendet ? "it crashed" : "the program started instead of answering");
        QCOMPARE(antwort.code, 0);
        const QString aus = QString::fromUtf8(antwort.aus);
        QVERIFY2(aus.startsWith(ausgabe), qPrintable(aus));
        if (ausgabe.startsWith("Aufruf"))
            QVERIFY(aus.contains("  --version        Versionsnummer\n"));
        QVERIFY2(antwort.fehler.isEmpty(), "nothing on standard error");
        // Nothing of a started program: no work folder beside it.
        QVERIFY(!QFile::exists(ordner_.filePath("config")));
    }

    // Exit code 2 and the message on standard error, before any display is
    // needed: without one, Qt used to abort in its platform plugin. Qt's own
    // options stay allowed.
    void unbekannteOption_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("plattform");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("fehler");
        const QString hinweis = QStringLiteral("zevizizaz: Unbekannte Option: %1\nHilfe: zevizizaz --help\n");
        QTest::newRow("ohne Bildschirm") << QStringList{"--bogus"} << QString() << 2 << hinweis.arg("--bogus");
        QTest::newRow("kurz") << QStringList{"-x"} << QString() << 2 << hinweis.arg("-x");
        QTest::newRow("mit Bildschirm") << QStringList{"--bogus"} << "offscreen" << 2 << hinweis.arg("--bogus");
        QTest::newRow("vor der Hilfe") << QStringList{"--bogus", "--help"} << QString() << 2 << hinweis.arg("--bogus");
        QTest::newRow("Schalter mit Wert") << QStringList{"-reverse=1"} << QString() << 2 << hinweis.arg("-reverse=1");
        QTest::newRow("Qt-Optionen") << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "--version"}
                                     << QString() << 0 << QString();
        // A Qt option's value is no file to open.
        QTest::newRow("Qt-Option vor der Hilfe") << QStringList{"-style", "fusion", "--help"} << QString() << 0
                                                 << QString();

        const QString modell =
            QStringLiteral("zevizizaz: Unbekanntes Modell: %1 (bekannt: R10, P60a, N60a, T60a, VX70)\n"
                           "Hilfe: zevizizaz --help\n");
        QTest::newRow("unbekanntes Modell") << QStringList{"--modell", "X99"} << QString() << 2 << modell.arg("X99");
        QTest::newRow("Modell mit =") << QStringList{"--modell=VX7"} << "offscreen" << 2 << modell.arg("VX7");
        QTest::newRow("Modell mit Platzhalter")
            << QStringList{"--modell", "X%2"} << QString() << 2 << modell.arg("X%2");
        QTest::newRow("Modell ohne Wert") << QStringList{"--modell"} << QString() << 2
                                          << "zevizizaz: --modell braucht ein Modell\nHilfe: zevizizaz --help\n";
        const QString fehlt = ordner_.filePath("fehlt.jpg");
        QTest::newRow("Datei fehlt") << QStringList{fehlt} << QString() << 2
                                     << "zevizizaz: Datei nicht gefunden: " + fehlt + "\n";
        QTest::newRow("Ordner statt Datei") << QStringList{ordner_.path()} << "offscreen" << 2
                                            << "zevizizaz: Datei nicht gefunden: " + ordner_.path() + "\n";
        QTest::newRow("weder Bild noch Klingelton")
            << QStringList{"--modell", "r10", notiz_} << QString() << 2
            << "zevizizaz: Weder Bild noch Klingelton: " + notiz_ + "\n";
        QTest::newRow("nach -- eine Datei") << QStringList{"--", "--help"} << QString() << 2
                                            << "zevizizaz: Datei nicht gefunden: --help\n";
    }

    void unbekannteOption()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, plattform);
        QFETCH(int, code);
        QFETCH(QString, fehler);
        const Antwort antwort = fragen(argumente, plattform);
        QVERIFY2(antwort.geantwortet(), antwort.beendet ? "it crashed" : "the program started instead of answering");
        QCOMPARE(antwort.code, code);
        QCOMPARE(QString::fromUtf8(antwort.fehler), fehler);
        if (code != 0)
            QVERIFY(antwort.aus.isEmpty());
        QVERIFY(!QFile::exists(ordner_.filePath("config")));
    }

    // The usage speaks the desktop's language as Qt programs choose it: the
    // first of the user's languages that is German or translated; German
    // when none is.
    void spracheNachUmgebung_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("anfang");
        const QString deutsch = QStringLiteral("Aufruf: zevizizaz [--modell MODELL] [DATEI]\n");
        const QString englisch = QStringLiteral("Usage: zevizizaz [--modell MODEL] [FILE]\n");
        QTest::newRow("Englisch") << "en"
                                  << "en_US.UTF-8" << englisch;
        QTest::newRow("Englisch nur aus LANG") << QString() << "en_GB.UTF-8" << englisch;
        QTest::newRow("Deutsch") << "de"
                                 << "de_DE.UTF-8" << deutsch;
        QTest::newRow("Französisch ohne Übersetzung") << "fr"
                                                      << "fr_FR.UTF-8" << deutsch;
        QTest::newRow("Französisch, dann Englisch") << "fr:en"
                                                    << "fr_FR.UTF-8" << englisch;
        QTest::newRow("Deutsch vor Englisch") << "de:en"
                                              << "en_US.UTF-8" << deutsch;
        QTest::newRow("keine Sprache") << QString() << "C" << deutsch;
    }

    void spracheNachUmgebung()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, anfang);
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
            umgebung.remove(QString::fromLatin1(name));
        if (!language.isEmpty())
            umgebung.insert("LANGUAGE", language);
        umgebung.insert("LANG", lang);
        prozess.setProcessEnvironment(umgebung);
        prozess.start(programm_, {QStringLiteral("--help")});
        QVERIFY(prozess.waitForFinished(30000));
        QCOMPARE(prozess.exitCode(), 0);
        const QString aus = QString::fromUtf8(prozess.readAllStandardOutput());
        QVERIFY2(aus.startsWith(anfang), qPrintable(aus));
        // The whole text in one language: the last option's line too.
        QVERIFY2(aus.endsWith(anfang.startsWith(QLatin1String("Usage"))
                                  ? QLatin1String("  --version        version number\n")
                                  : QLatin1String("  --version        Versionsnummer\n")),
                 qPrintable(aus));
    }
};

QTEST_GUILESS_MAIN(tst_aufruf)
#include "tst_aufruf.moc"
