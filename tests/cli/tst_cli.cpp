// zevizizaz-cli run as a child process, with no display, against simulated
// phones on pseudo-terminals: every command's main path and its failures
// with exit code and JSON shape, the logo byte for byte as the window
// program sends it, and three phones served at once.

#include "Dateien.h"
#include "Fifo.h"
#include "Klingeltondatei.h"
#include "Leseziele.h"
#include "MidiTestdatei.h"
#include "Pseudoterminal.h"
#include "SimuliertesTelefon.h"
#include "Testfoto.h"
#include "Testumgebung.h"

#include "cli/Auftrag.h"
#include "cli/Befehlsliste.h"
#include "cli/Mehrfach.h"
#include "cli/Telefonaktion.h"
#include "link/Telefonkanal.h"
#include "logo/mdlKonverter.h"
#include "platform/QtSerialPort.h"
#include "platform/Version.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include <signal.h>
#include <unistd.h>


namespace {

// Given to the simulated phones in nearly every test so that transfers need not run at the line's
// real speed. unterbrochenesSenden leaves it out, because there the transfer must last long enough
// for a signal to arrive in its middle.
const QStringList OhneTakt{"--no-pacing"};

// The logo file the window program sends for this picture on this model:
// the picture chosen (convpre.tmp), converted at send time (conv.bmp).
QByteArray fensterLogo(const QString &bild, qint32 telefontyp, const mdlKonverter::Logooptionen &optionen = {})
{
    // The conversion runs inside the test process and not through the command line program. Its
    // bytes are thus an expectation of their own for what the phone received.
    Testumgebung umgebung(Testumgebung::Kanal::Keiner, telefontyp);
    // A failed conversion gives a text that no phone would have stored as a logo. An empty result
    // could equal the empty answer for a phone without a logo, and the comparison would pass for
    // the wrong reason.
    if (!mdlKonverter::LogoUmwandeln(mdlKonverter::LogoAnpassen(bild, telefontyp, optionen)))
        return "<nicht umgewandelt>";
    return dateiInhalt(mdlKonverter::LogoDatei());
}

// The code stays -1 when the program did not end in time or did not end normally. An exit code
// lies between 0 and 255, so -1 matches no expected code and the test fails at its first
// comparison.
struct Lauf {
    int code = -1;
    QByteArray aus;
    QByteArray fehler;
};

// The keys every result line has, whatever the command found.
void zeilePruefen(const QJsonObject &zeile, const QString &port, const QString &befehl, int code)
{
    // Checks the keys that do not depend on the command. A failed check returns from this helper
    // only; the calling test is recorded as failed but continues with its own checks.
    QCOMPARE(zeile.value("port").toString(), port);
    QVERIFY(zeile.value("device").isString());
    QCOMPARE(zeile.value("command").toString(), befehl);
    // "ok" must agree with the code: true for 0 and false for every failure.
    QCOMPARE(zeile.value("ok").toBool(), code == 0);
    // The default -1 keeps a missing key from being read as 0, which would look like success.
    QCOMPARE(zeile.value("code").toInt(-1), code);
    QVERIFY(zeile.value("message").isString());
}

// One way a backup folder is made hostile; false when the change could not be made.
using Sicherungsaenderung = std::function<bool(const QString &ordner)>;

QString manifestPfad(const QString &ordner) { return ordner + "/manifest.json"; }

// Nothing is changed here. The returned function does the work once it is called with a folder: it
// reads the manifest, lets the callback alter the object and writes the whole file back. It holds
// a copy of the callback, since it outlives the argument, for instance as a value in a data row.
Sicherungsaenderung manifestAendern(const std::function<void(QJsonObject &)> &aendern)
{
    return [aendern](const QString &ordner) {
        QJsonObject manifest = QJsonDocument::fromJson(dateiInhalt(manifestPfad(ordner))).object();
        aendern(manifest);
        return dateiAnlegen(manifestPfad(ordner), QJsonDocument(manifest).toJson());
    };
}

// For what the JSON reader would not show: a key twice, "0.0".
Sicherungsaenderung manifestTextErsetzen(const QByteArray &alt, const QByteArray &neu)
{
    // Works on the text, since an object that was read and written again could hold neither a
    // doubled key nor the spelling "0.0". If the text to be replaced is not there, the result is
    // false, so a row cannot run with an unchanged manifest and still seem to test something.
    return [=](const QString &ordner) {
        QByteArray text = dateiInhalt(manifestPfad(ordner));
        return text.contains(alt) && dateiAnlegen(manifestPfad(ordner), text.replace(alt, neu));
    };
}

// The manifest made to match new content of the file `name`, as a forger would.
bool eintragAnpassen(const QString &ordner, const QString &name, const QByteArray &inhalt)
{
    // Capturing by reference is enough here, because the function that manifestAendern returns is
    // called at once, in the same statement, while the arguments still live.
    return manifestAendern([&](QJsonObject &manifest) {
        // toArray() gives a copy. The entries are changed in that copy, so the array must be put
        // back under "objects" at the end or the changes would be lost.
        QJsonArray objekte = manifest.value("objects").toArray();
        for (QJsonValueRef eintrag : objekte) {
            QJsonObject o = eintrag.toObject();
            if (o.value("file").toString() != name)
                continue;
            // Size and checksum are brought into line with the new content. What the restore then
            // refuses must be the content or the link itself and not a mismatch with the manifest.
            o.insert("size", inhalt.size());
            o.insert("sha256", QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex()));
            // Assigning through QJsonValueRef writes into the array. Changing only the object o
            // would leave the entry as it was.
            eintrag = o;
        }
        manifest.insert("objects", objekte);
    })(ordner);
}

// Replaces the file and the manifest's entry together, so the check of size and checksum finds
// nothing to object to and the check of the file's kind has to refuse it. Both arguments are held
// by value, because the change runs later than the row is made.
Sicherungsaenderung dateiErsetzen(const QString &name, const QByteArray &inhalt)
{
    return [=](const QString &ordner) {
        return dateiAnlegen(ordner + '/' + name, inhalt) && eintragAnpassen(ordner, name, inhalt);
    };
}

// A link to `ziel` in place of the file, the manifest made to match what it points at.
Sicherungsaenderung verweisAuf(const QString &name, const QString &ziel)
{
    // The file must go first, since QFile::link does not overwrite an existing name. The entry
    // then gets the size and checksum of the link's target, which leaves the link as the one thing
    // to refuse.
    return [=](const QString &ordner) {
        const QString pfad = ordner + '/' + name;
        return QFile::remove(pfad) && QFile::link(ziel, pfad) && eintragAnpassen(ordner, name, dateiInhalt(ziel));
    };
}

// The file moved out of the folder and a link to it left in its place: the
// same bytes, but no longer a file of the backup.
Sicherungsaenderung verweisNachAussen(const QString &name)
{
    return [=](const QString &ordner) {
        const QString drinnen = ordner + '/' + name;
        // The new place is beside the folder and not in it: for ".../sicherung" and "logo.bmp" it
        // is ".../sicherung-logo.bmp". The manifest needs no change, as the bytes reached through
        // the link are the same.
        const QString draussen = ordner + '-' + name;
        return QFile::rename(drinnen, draussen) && QFile::link(draussen, drinnen);
    };
}

// Copies the files directly in the folder and no subfolders. At the first file that cannot be
// copied it returns false and leaves what was copied so far.
bool ordnerKopieren(const QString &von, const QString &nach)
{
    if (!QDir().mkpath(nach))
        return false;
    for (const QString &name : QDir(von).entryList(QDir::Files)) {
        if (!QFile::copy(von + '/' + name, nach + '/' + name))
            return false;
    }
    return true;
}

} // namespace

// Lets the function type stand in a data column, where Qt Test keeps values by their metatype. The
// macro must be used outside any namespace.
Q_DECLARE_METATYPE(Sicherungsaenderung)

class tst_cli : public QObject {
    Q_OBJECT

    // The program copied into a folder of its own, so that its settings
    // file is the test's.
    QTemporaryDir programm_;
    // One folder for the whole class. It is not emptied between tests, so files from initTestCase
    // can be used everywhere, and a test that needs something else writes its file itself before
    // using it. Names that must not exist at the start of a test have to be its own.
    QTemporaryDir dateien_;
    // The path of the copied program, set in initTestCase. The tests start this copy and not the
    // one that was built, because the settings file is written beside it.
    QString cli_;

    QString datei(const QString &name) const { return dateien_.filePath(name); }

    // A VX70's backup with a logo and a ringtone, made once by backup for
    // the tests that alter it.
    QString guteSicherung_;

    // Sets a whole new environment on the process and so replaces one set earlier. Anything else
    // to be changed there has to be done after this call and before the start, as inSprache does.
    static void ohneAnzeige(QProcess &prozess)
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // It must need no display of any kind.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            umgebung.remove(QString::fromLatin1(name));
        prozess.setProcessEnvironment(umgebung);
    }

    // No display, and the user's languages as given ("" with an English LANG).
    static void inSprache(QProcess &prozess, const QString &sprachen)
    {
        ohneAnzeige(prozess);
        QProcessEnvironment umgebung = prozess.processEnvironment();
        // LC_ALL and LC_MESSAGES take precedence over LANG. Left over from the machine's
        // environment, they could decide the language instead of the row.
        umgebung.remove("LC_ALL");
        umgebung.remove("LC_MESSAGES");
        // With a language given, LANG is German all the same. The row "en" therefore shows that
        // LANGUAGE is heeded, while the empty one leaves the decision to the English LANG.
        umgebung.insert("LANG", sprachen.isEmpty() ? "en_GB.UTF-8" : "de_DE.UTF-8");
        umgebung.insert("LANGUAGE", sprachen);
        prozess.setProcessEnvironment(umgebung);
    }

    // Started and left running, for a command that waits.
    std::unique_ptr<QProcess> imHintergrund(const QStringList &argumente)
    {
        // The caller owns the process. The destructor of QProcess kills a program that is still
        // running, so a test that stops at a failed check leaves none behind.
        auto prozess = std::make_unique<QProcess>();
        ohneAnzeige(*prozess);
        prozess->start(cli_, argumente);
        prozess->waitForStarted();
        return prozess;
    }

    // Waits until the running command has written the text `anzahl` times
    // to standard error; everything it wrote there so far goes into `fehler`.
    static bool schreibtAufFehler(QProcess &prozess, const QByteArray &text, QByteArray &fehler, int anzahl = 1)
    {
        // The text is counted in everything collected so far, as it may arrive in pieces. Passing
        // the same `fehler` again with a higher count waits for the next occurrence: with 2, the
        // call returns once the text has come a second time since the start.
        const QDeadlineTimer frist(30000);
        while (fehler.count(text) < anzahl && !frist.hasExpired() && prozess.state() == QProcess::Running) {
            // The wait is for standard output, the default read channel, while standard error is
            // gathered meanwhile. The short limit of 100 ms lets the loop look at standard error,
            // the deadline and the state of the process again and again.
            prozess.waitForReadyRead(100);
            fehler += prozess.readAllStandardError();
        }
        // Takes what was still written between the last look and the end of the process. Without
        // it a message directly before the exit would be missed.
        fehler += prozess.readAllStandardError();
        return fehler.count(text) >= anzahl;
    }

    // `fehler` is what schreibtAufFehler has already taken out of the process. It is put in front,
    // so that the run's standard error is complete. A program that does not end within a minute or
    // is killed by a signal gives the untouched Lauf with code -1.
    static Lauf beendet(QProcess &prozess, QByteArray fehler = {})
    {
        Lauf lauf;
        if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
            return lauf;
        lauf.code = prozess.exitCode();
        lauf.aus = prozess.readAllStandardOutput();
        lauf.fehler = fehler + prozess.readAllStandardError();
        return lauf;
    }

    // Runs the program to its end. Without `eingabe` nothing is written and its standard input
    // stays an open pipe; with it, even when empty, the bytes are written and the input is closed.
    Lauf starten(const QStringList &argumente, const QString &ordner = {},
                 const std::optional<QByteArray> &eingabe = std::nullopt)
    {
        QProcess prozess;
        if (!ordner.isEmpty())
            prozess.setWorkingDirectory(ordner);
        ohneAnzeige(prozess);
        prozess.start(cli_, argumente);
        if (eingabe) {
            prozess.waitForStarted();
            prozess.write(*eingabe);
            // Closing takes effect once the bytes are written and gives the program its end of
            // input. A command that reads standard input to the end would otherwise wait until the
            // limit of two minutes.
            prozess.closeWriteChannel();
        }
        Lauf lauf;
        if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit)
            return lauf;
        lauf.code = prozess.exitCode();
        lauf.aus = prozess.readAllStandardOutput();
        lauf.fehler = prozess.readAllStandardError();
        return lauf;
    }

    enum class Terminalkanal { Ausgabe, Fehler };

    // Runs with standard output or standard error on a terminal; `terminal`
    // gets what was written there.
    Lauf aufTerminal(const QStringList &argumente, Terminalkanal kanal, QByteArray &terminal)
    {
        Pseudoterminal pty;
        // Without a terminal the program is not started. The returned code -1 fails the test, and
        // the text in `terminal` says why.
        if (!pty.offen()) {
            terminal = "<kein Terminal>";
            return {};
        }
        QProcess prozess;
        ohneAnzeige(prozess);
        // Only the chosen channel lies on the terminal; the other stays a pipe and arrives in the
        // Lauf as usual. What went to the terminal is missing from the Lauf and has to be read
        // from `terminal`.
        if (kanal == Terminalkanal::Ausgabe)
            prozess.setStandardOutputFile(pty.geraet());
        else
            prozess.setStandardErrorFile(pty.geraet());
        prozess.start(cli_, argumente);
        // The terminal is read after the program has ended, so what it wrote up to its exit is
        // included.
        const Lauf lauf = beendet(prozess);
        terminal = pty.gelesen();
        return lauf;
    }

    // One object for each line of standard output; the empty piece after the last newline is
    // skipped. A single line that is no JSON object makes the whole result empty, so a check of
    // the size catches stray text among the result lines.
    static QList<QJsonObject> zeilen(const Lauf &lauf)
    {
        QList<QJsonObject> liste;
        for (const QByteArray &zeile : lauf.aus.split('\n')) {
            if (zeile.isEmpty())
                continue;
            QJsonParseError fehler{};
            const QJsonDocument dokument = QJsonDocument::fromJson(zeile, &fehler);
            if (fehler.error != QJsonParseError::NoError || !dokument.isObject())
                return {};
            liste << dokument.object();
        }
        return liste;
    }

    // Runs with --json on the phone's device and gives its one result line.
    QJsonObject einePort(const QStringList &argumente, SimuliertesTelefon &telefon, int erwarteterCode)
    {
        // Appends --json and the phone's device to the command. With --json, standard error must
        // stay empty even when the command fails, since the reason belongs in the result line.
        const Lauf lauf = starten(argumente + QStringList{"--json", "--port", telefon.geraet()});
        // The check macros contain a plain return, which would not compile in a function that
        // returns an object. In the lambda they leave only the lambda, so the output is parsed and
        // reported even after a failed check.
        [&] {
            QCOMPARE(lauf.code, erwarteterCode);
            QVERIFY2(lauf.fehler.isEmpty(), lauf.fehler.constData());
        }();
        const QList<QJsonObject> liste = zeilen(lauf);
        // With no line or several, the output is printed and an empty object returned. The
        // caller's checks of single keys then fail as well.
        if (liste.size() != 1) {
            qWarning() << "ausgabe:" << lauf.aus;
            return {};
        }
        return liste.first();
    }

    // Writes the settings file anew and so drops every earlier mapping. `comport` left out means
    // that the key is missing, which is how a user without a chosen port is represented.
    void einstellungen(const QMap<int, QString> &zuordnung, std::optional<int> comport = std::nullopt)
    {
        QByteArray ini = "[frmEinstellungen]\r\nVersion=1.0.2\r\n";
        if (comport)
            ini += "Comport=" + QByteArray::number(*comport) + "\r\n";
        ini += "[Schnittstellen]\r\n";
        for (auto it = zuordnung.begin(); it != zuordnung.end(); ++it)
            ini += "COM" + QByteArray::number(it.key()) + '=' + it.value().toUtf8() + "\r\n";
        QVERIFY(dateiAnlegen(programm_.filePath("config/zevizizaz.ini"), ini));
    }

    // A phone that does not start is reported as a warning and returned all the same. The test
    // then fails at its own checks, with the reason already in the log.
    static std::unique_ptr<SimuliertesTelefon> telefonStarten(const QStringList &optionen)
    {
        auto telefon = std::make_unique<SimuliertesTelefon>(optionen);
        if (!telefon->starten())
            qWarning() << "simulated phone:" << telefon->fehler();
        return telefon;
    }

    bool bildSpeichern(const QString &name, const QImage &bild, const char *format)
    {
        return bild.save(datei(name), format);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(programm_.isValid() && dateien_.isValid());
        cli_ = programm_.filePath("zevizizaz-cli");
        // QFile::copy takes the permissions along, so the copy can be run.
        QVERIFY(QFile::copy(QStringLiteral(ZEVIZIZAZ_CLI), cli_));
        // The folder must exist before init() writes the settings file into it for the first test.
        QVERIFY(QDir(programm_.path()).mkdir("config"));
        QVERIFY(bildSpeichern("foto.jpg", foto({640, 480}), "JPG"));
        // 98 by 27 in a single colour; for the R10 this picture already has the logo's size, as a
        // row of logoWieImFenster_data names it.
        QImage klein(98, 27, QImage::Format_RGB32);
        klein.fill(qRgb(200, 30, 90));
        QVERIFY(bildSpeichern("klein.bmp", klein, "BMP"));
        QVERIFY(bildSpeichern("klein.jpg", foto({120, 60}), "JPG"));
        QVERIFY(bildSpeichern("foto.png", foto({800, 600}), "PNG"));
        QVERIFY(bildSpeichern("foto.webp", foto({640, 480}), "WEBP"));
        QVERIFY(bildSpeichern("scan.tiff", foto({300, 200}), "TIFF"));
        // The ending promises a picture, but the content is text. A refusal therefore shows that
        // the content was looked at and not the name alone.
        QVERIFY(dateiAnlegen(datei("kein-bild.jpg"), "Das ist Text, kein Bild.\n"));
        QVERIFY(dateiAnlegen(datei("ton.mid"), klingeltonDatei(600)));
        // 1470 bytes are the most a ringtone may have in these tests, so 1471 is the smallest size
        // that has to be refused.
        QVERIFY(dateiAnlegen(datei("zu-gross.mid"), klingeltonDatei(1471)));
        QVERIFY(dateiAnlegen(datei("leer.mid"), {}));
    }

    // Runs before every data row and clears mappings and the chosen port left by the row before. A
    // test that needs ports has to set them itself afterwards.
    void init() { einstellungen({}); }

    void aufruffehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        // A part of the expected message in German. Where it contains "Meinten Sie", the test also
        // demands a suggestion, and everywhere else it demands that there is none.
        QTest::addColumn<QString>("meldung");
        QTest::newRow("nichts") << QStringList{} << "Kein Befehl angegeben.";
        QTest::newRow("unbekannter Befehl") << QStringList{"flash"} << "Unbekannter Befehl: flash";
        QTest::newRow("logo allein") << QStringList{"logo"}
                                     << "Unbekannter Befehl: logo\nMeinten Sie „logo send“, „logo read“ oder „logo delete“?";
        QTest::newRow("vertippt") << QStringList{"idenitfy", "--port", "COM1"}
                                  << "Unbekannter Befehl: idenitfy\nMeinten Sie „identify“?";
        QTest::newRow("zweites Wort vertippt") << QStringList{"ringtone", "raed", "x.mid", "--slot", "0"}
                                               << "Unbekannter Befehl: ringtone raed\nMeinten Sie „ringtone read“?";
        QTest::newRow("Option vertippt") << QStringList{"identify", "--jsno"}
                                         << "Unbekannte Option: --jsno\nMeinten Sie „--json“?";
        QTest::newRow("ohne Datei") << QStringList{"logo", "send"} << "braucht eine Datei";
        QTest::newRow("ohne Speicher") << QStringList{"ringtone", "send", "ton.mid"} << "braucht --slot";
        QTest::newRow("Speicher 3") << QStringList{"ringtone", "delete", "--slot", "3"} << "Ungültiger Wert für --slot";
        QTest::newRow("Speicher keine Zahl") << QStringList{"ringtone", "delete", "--slot=a"} << "Ungültiger Wert für --slot";
        QTest::newRow("nichts zu setzen") << QStringList{"ringer", "set"} << "mindestens eine der Optionen";
        QTest::newRow("Alarmart") << QStringList{"ringer", "set", "--alert", "laut"} << "Ungültiger Wert für --alert";
        QTest::newRow("Vibration") << QStringList{"ringer", "set", "--vibration", "ja"} << "Ungültiger Wert für --vibration";
        QTest::newRow("Typ keine Zahl") << QStringList{"ringer", "set", "--type", "-1"} << "Ungültiger Wert für --type";
        QTest::newRow("leerer Dateiname") << QStringList{"logo", "read", ""} << "kein leeres Argument";
        QTest::newRow("dither fremd") << QStringList{"identify", "--dither"} << "gilt nicht für „identify“";
        QTest::newRow("keep-aspect fremd") << QStringList{"logo", "read", "x.bmp", "--keep-aspect"}
                                           << "gilt nicht für „logo read“";
        QTest::newRow("keep-aspect mit Wert") << QStringList{"logo", "send", "x.bmp", "--keep-aspect=1"}
                                              << "nimmt keinen Wert";
        QTest::newRow("Option ohne Wert") << QStringList{"identify", "--port"} << "braucht einen Wert";
        QTest::newRow("unbekannte Option") << QStringList{"identify", "--schnell"} << "Unbekannte Option: --schnell";
        QTest::newRow("überzählig") << QStringList{"identify", "jetzt"} << "Überzähliges Argument: jetzt";
        QTest::newRow("ports mit Port") << QStringList{"ports", "--port", "COM1"} << "gilt nicht für „ports“";
        // The COM ports run from 1 to 8, as portsZeigtZuordnungen counts them, so 9 is the first
        // number without a mapping.
        QTest::newRow("COM9") << QStringList{"identify", "--port", "COM9"} << "Unbekannter Port: „COM9“";
        QTest::newRow("zweimal") << QStringList{"identify", "--port", "/dev/null", "--port", "/dev/null"}
                                 << "mehrfach angegeben";
        // Relies on the settings that init() writes, in which no port is chosen.
        QTest::newRow("kein Port eingestellt") << QStringList{"identify"} << "Bitte --port angeben";
        QTest::newRow("alle Speicher beim Senden") << QStringList{"ringtone", "send", "ton.mid", "--slot", "all"}
                                                   << "all nur beim Lesen und Löschen";
        QTest::newRow("Zeitgrenze 0") << QStringList{"identify", "--timeout", "0"} << "Ungültiger Wert für --timeout";
        QTest::newRow("Zeitgrenze keine Zahl") << QStringList{"identify", "--timeout=1s"}
                                               << "Ungültiger Wert für --timeout";
        QTest::newRow("warten ohne Telefon") << QStringList{"ports", "--wait"} << "gilt nicht für „ports“";
        // With these two switches the phones follow each other on the same port. Target files are
        // told apart by port, so a reading command would have the same target for every phone.
        QTest::newRow("Lesen Telefon um Telefon") << QStringList{"logo", "read", "x.bmp", "--wait", "--all-ports"}
                                                  << "würde jedes Telefon";
        QTest::newRow("Sichern Telefon um Telefon") << QStringList{"backup", "ordner", "--wait", "--all-ports"}
                                                    << "würde jedes Telefon";
        QTest::newRow("Sicherung ohne Ordner") << QStringList{"backup"} << "braucht eine Datei";
    }

    void aufruffehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        const Lauf lauf = starten(argumente);
        // Code 2 stands for a call that is wrong in itself. Nothing goes to standard output, so a
        // script that reads it gets no text it could take for a result.
        QCOMPARE(lauf.code, 2);
        QVERIFY(lauf.aus.isEmpty());
        QVERIFY2(QString::fromUtf8(lauf.fehler).contains(meldung), lauf.fehler.constData());
        // Only a near word is offered: "flash" is no slip of "ports".
        QCOMPARE(lauf.fehler.contains("Meinten Sie"), meldung.contains("Meinten Sie"));
    }

    // --help: the whole help, or after a command's words only that command's
    // (or that group's); in both languages within 80 columns, ending with
    // examples.
    void hilfe_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("sprachen");
        QTest::addColumn<QStringList>("enthalten");
        QTest::addColumn<QStringList>("fehlen");
        const QStringList alleBefehle{"ports", "identify", "logo send", "logo read", "logo delete", "ringtone send",
                                      "ringtone fit", "ringtone read", "ringtone delete", "ringer show", "ringer set",
                                      "backup", "restore"};
        // The pieces with a newline and two blanks stand for lines of the exit code table. Without
        // that frame the 8 could be found in any other number of the text.
        QTest::newRow("ganz") << QStringList{"--help"} << "de"
                              << alleBefehle + QStringList{"Exit-Codes:", "\n  8  ", "\n  130  ", "--version"}
                              << QStringList{};
        QTest::newRow("ganz englisch") << QStringList{"-h"} << "en" << QStringList{"Exit codes:", "Commands:"}
                                       << QStringList{"Befehle:"};
        // Help is given even when the command is unknown, with code 0 and the whole text; without
        // --help the same word is a usage error with code 2.
        QTest::newRow("unbekannter Befehl") << QStringList{"flash", "--help"} << "de" << alleBefehle << QStringList{};
        QTest::newRow("Gruppe") << QStringList{"logo", "--help"} << "de"
                                << QStringList{"logo send DATEI", "logo read DATEI", "logo delete", "--port"}
                                << QStringList{"ringtone", "\n  130  ", "--version"};
        // The words after --help do not disturb it: the slot belongs to the command, yet only the
        // help is shown.
        QTest::newRow("ein Befehl") << QStringList{"ringtone", "read", "--help", "--slot", "0"} << "de"
                                    << QStringList{"ringtone read DATEI", "--wait"}
                                    << QStringList{"ringtone send", "ringtone delete", "logo"};
        QTest::newRow("ohne Telefon englisch") << QStringList{"ringtone", "fit", "--help"} << "en"
                                               << QStringList{"ringtone fit FILE TARGET", "--quiet"}
                                               << QStringList{"--port", "--wait", "ringtone send"};
    }

    void hilfe()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, sprachen);
        QFETCH(QStringList, enthalten);
        QFETCH(QStringList, fehlen);
        QProcess prozess;
        inSprache(prozess, sprachen);
        prozess.start(cli_, argumente);
        const Lauf lauf = beendet(prozess);
        QCOMPARE(lauf.code, 0);
        // Converted from UTF-8 first, so that the length of a line counts characters. In bytes,
        // every umlaut would count twice towards the 80.
        const QString text = QString::fromUtf8(lauf.aus);
        for (const QString &teil : enthalten)
            QVERIFY2(text.contains(teil), qPrintable(teil));
        for (const QString &teil : fehlen)
            QVERIFY2(!text.contains(teil), qPrintable(teil));
        const QStringList zeilen = text.split('\n');
        for (const QString &zeile : zeilen)
            QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
        // The last block: the heading, then one example a line.
        QStringList beispiele = text.trimmed().split("\n\n").last().split('\n');
        // takeFirst() also removes the heading, so only the examples remain for the checks below.
        QCOMPARE(beispiele.takeFirst(), sprachen == "en" ? "Examples:" : "Beispiele:");
        // Without this check a heading with no examples after it would pass the loop.
        QVERIFY(!beispiele.isEmpty());
        for (const QString &beispiel : beispiele)
            QVERIFY2(beispiel.startsWith("  zevizizaz-cli "), qPrintable(beispiel));
    }

    // The help follows the list of commands: each command's help names exactly
    // the options it takes (short forms too), the whole help every option and
    // no other; in both languages.
    void hilfeNachDerBefehlsliste_data()
    {
        QTest::addColumn<QString>("sprachen");
        QTest::newRow("deutsch") << "de";
        QTest::newRow("englisch") << "en";
    }

    void hilfeNachDerBefehlsliste()
    {
        QFETCH(QString, sprachen);
        const auto hilfe = [this, &sprachen](const QStringList &argumente) {
            QProcess prozess;
            inSprache(prozess, sprachen);
            prozess.start(cli_, argumente);
            const Lauf lauf = beendet(prozess);
            // A failed run gives an empty text, in which no option is found. The comparison of the
            // sets then fails instead of checking an error message.
            return lauf.code == 0 ? QString::fromUtf8(lauf.aus) : QString();
        };
        const auto optionenIn = [](const QString &text) {
            // The look behind refuses a hyphen that follows a letter, a digit or another hyphen.
            // In "zevizizaz-cli" the "-cli" is thus no option, while "--port" is taken as one
            // whole and not a second time from its second hyphen. A letter must follow the
            // hyphens, so a bare "--" is not found either.
            static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
            QSet<QString> namen;
            for (const QRegularExpressionMatch &treffer : option.globalMatch(text))
                namen << treffer.captured();
            return namen;
        };
        // An option counts with its long name and, where there is one, its short form, so leaving
        // either out of the help is noticed.
        const auto namen = [](const cli::Optionsform &option) {
            QSet<QString> beide{QString::fromUtf8(option.name)};
            if (option.kurz)
                beide << QString::fromUtf8(option.kurz);
            return beide;
        };

        QSet<QString> alle;
        for (const cli::Optionsform &option : cli::Optionsformen()) {
            if (!option.trenner())
                alle += namen(option);
        }
        // Comparing sets works both ways: an option missing from the help fails, and so does one
        // that the help names but the list does not know.
        QCOMPARE(optionenIn(hilfe({"--help"})), alle);
        for (const cli::Befehlsform &form : cli::Befehlsformen()) {
            const QString worte = QString::fromUtf8(form.worte);
            // The words of a command are separate arguments: "logo send" is passed as "logo" and
            // "send".
            const QString text = hilfe(worte.split(' ') + QStringList{"--help"});
            // The command must begin a line, indented by two blanks and followed by a blank or the
            // end of the line. A mention in the middle of a sentence does not count.
            QVERIFY2(QRegularExpression("\n  " + worte + "[ \n]").match(text).hasMatch(), qPrintable(worte));
            QSet<QString> erwartet;
            for (const cli::Optionsform &option : cli::Optionsformen()) {
                // The expectation comes from the same list the program is built with. A new option
                // for a command therefore fails here until the help names it, with no row to add.
                if (!option.trenner() && cli::OptionGilt(form, option))
                    erwartet += namen(option);
            }
            QCOMPARE(optionenIn(text), erwartet);
        }
    }

    void version()
    {
        const Lauf version = starten({"--version"});
        QCOMPARE(version.code, 0);
        // The newline belongs to the expected start, so nothing may follow the version number on
        // the first line.
        QVERIFY(QString::fromUtf8(version.aus).startsWith(QStringLiteral("zevizizaz-cli %1\n").arg(platform::ProgrammVersion)));
        QVERIFY(version.aus.contains("GPL-3.0-or-later"));
    }

    // A machine without a desktop can run it: it links no widget library and
    // no sound synthesizer.
    void ohneFensterUndKlang()
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(ZEVIZIZAZ_CLI)});
        QVERIFY(ldd.waitForFinished(60000));
        const QString bibliotheken = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        // Shows that ldd really gave a list. From an empty answer the two libraries looked for
        // below would be missing as well, and the test would pass without having looked.
        QVERIFY2(bibliotheken.contains(QLatin1String("libQt6Core")), qPrintable(bibliotheken));
        for (const char *fremd : {"libQt6Widgets", "libfluidsynth"})
            QVERIFY2(!bibliotheken.contains(QLatin1String(fremd)), qPrintable(bibliotheken));
    }

    void portsZeigtZuordnungen()
    {
        // Maps COM2 and also chooses it, so both marks can be seen on a single port: "listed" for
        // the entry in the settings, "configured" for the choice.
        einstellungen({{2, "/dev/ttyUSB7"}}, 2);
        const Lauf lauf = starten({"ports", "--json"});
        QCOMPARE(lauf.code, 0);
        const QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 1);
        const QJsonObject ports = liste.first();
        QCOMPARE(ports.value("configured").toString(), "COM2");
        QVERIFY(ports.value("devices").isArray());
        const QJsonArray zuordnungen = ports.value("mappings").toArray();
        // All eight COM ports are reported, with or without an entry. Index 0 is COM1, which has
        // none and shows its default device; index 1 is COM2 with the device from the settings.
        QCOMPARE(zuordnungen.size(), 8);
        QCOMPARE(zuordnungen.at(0).toObject().value("device").toString(), "/dev/ttyS0");
        QCOMPARE(zuordnungen.at(0).toObject().value("listed").toBool(), false);
        QCOMPARE(zuordnungen.at(1).toObject().value("device").toString(), "/dev/ttyUSB7");
        QCOMPARE(zuordnungen.at(1).toObject().value("listed").toBool(), true);

        const Lauf text = starten({"ports"});
        QCOMPARE(text.code, 0);
        QVERIFY(QString::fromUtf8(text.aus).contains("COM2  /dev/ttyUSB7  (eingetragen)  (eingestellt)"));
    }

    // identify tells what is attached, a phone without a SIM card too
    // (which every other command refuses).
    void identifizieren_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<int>("telefontyp");
        QTest::addColumn<bool>("sim");
        for (const char *m : {"R10", "P60a", "N60a", "T60a", "VX70"})
            QTest::newRow(m) << QString::fromLatin1(m)
                             << int(QByteArrayList{"", "R10", "P60a", "N60a", "T60a", "VX70"}.indexOf(m)) << true;
        QTest::newRow("VX70 ohne SIM-Karte") << "VX70" << 5 << false;
    }

    void identifizieren()
    {
        QFETCH(QString, modell);
        QFETCH(int, telefontyp);
        QFETCH(bool, sim);
        // The switch for the missing SIM card is added only in its own row; the other phones start
        // with one.
        auto telefon = telefonStarten(OhneTakt + QStringList{"--model", modell} + (sim ? QStringList() : QStringList{"--no-sim"}));
        const QJsonObject zeile = einePort({"identify"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "identify", 0);
        QCOMPARE(zeile.value("model").toString(), modell);
        QCOMPARE(zeile.value("model_index").toInt(), telefontyp);
        QCOMPARE(zeile.value("sim").toBool(), sim);
        QCOMPARE(zeile.value("message").toString(),
                 modell + (sim ? QStringLiteral(", SIM-Karte vorhanden") : QStringLiteral(", keine SIM-Karte")));
        if (!sim) {
            // Every other command refuses a phone without one.
            einePort({"logo", "delete"}, *telefon, 5);
            return;
        }
        // The search's commands, as the window program sends them.
        const QList<QByteArray> befehle = telefon->befehle();
        QVERIFY(befehle.contains("ATZ\r"));
        // Counted from the last ATZ, because the search may send it more than once until a phone
        // answers. After it the three queries must follow in exactly this order and nothing else.
        QCOMPARE(befehle.mid(befehle.lastIndexOf("ATZ\r") + 1),
                 (QList<QByteArray>{"AT+CGMM\r", "AT^KCKS?\r", "AT+CMEE=0\r"}));
    }

    void identifizierenScheitert_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        // Both end with code 3, but for different reasons: the first device answers with a model
        // the program does not know, the second does not answer at all. A phone that falls silent
        // later, at a single query, gives code 9 instead, as grundDesScheiterns_data shows.
        QTest::newRow("Modem") << QStringList{"--model", "Modem 56k"} << 3 << "kein bekanntes Korvane Telefon";
        QTest::newRow("stumm") << QStringList{"--fault", "silence on"} << 3
                               << "konnte via Kabel kein Mobiltelefon gefunden werde.";
    }

    void identifizierenScheitert()
    {
        QFETCH(QStringList, optionen);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        auto telefon = telefonStarten(OhneTakt + optionen);
        const QJsonObject zeile = einePort({"identify"}, *telefon, code);
        zeilePruefen(zeile, telefon->geraet(), "identify", code);
        QVERIFY2(zeile.value("message").toString().contains(meldung), qPrintable(zeile.value("message").toString()));
    }

    // A port that cannot be opened: the message names the device and why,
    // missing or not the user's to use (with the group that gives the right).
    void portNichtZuOeffnen_data()
    {
        QTest::addColumn<bool>("alsNobody");
        QTest::addColumn<QString>("grund");
        QTest::newRow("fehlt") << false << "Das Gerät %1 gibt es nicht: Ist das Kabel (der USB-Adapter) angesteckt?";
        QTest::newRow("keine Berechtigung") << true << "Keine Berechtigung für das Gerät %1: Der Benutzer muss "
                                                       "Mitglied der Gruppe „dialout“ sein";
    }

    void portNichtZuOeffnen()
    {
        QFETCH(bool, alsNobody);
        QFETCH(QString, grund);
        // Declared outside the branch, so that the phone keeps its device until the run has ended.
        std::unique_ptr<SimuliertesTelefon> telefon;
        QString geraet = datei("gibt-es-nicht");
        Lauf lauf;
        if (alsNobody) {
            // The simulated phone's device belongs to this user; the program
            // runs as another.
            if (::geteuid() != 0)
                QSKIP("needs root to run the program as another user");
            telefon = telefonStarten(OhneTakt);
            // Follows links to the device itself. The messages checked below then contain exactly
            // the name that was passed.
            geraet = QFileInfo(telefon->geraet()).canonicalFilePath();
            QProcess prozess;
            ohneAnzeige(prozess);
            // Changes user and group and drops the additional groups as well. If those stayed,
            // membership in the group that may use serial devices could be inherited and the
            // expected refusal would not come.
            prozess.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", cli_, "identify", "--port",
                                      geraet});
            lauf = beendet(prozess);
        } else {
            lauf = starten({"identify", "--port", geraet});
        }
        // Both reasons give the same code 3; only the message tells a missing device from a
        // forbidden one.
        QCOMPARE(lauf.code, 3);
        // A failure goes to standard error, nothing to standard output.
        QVERIFY(lauf.aus.isEmpty());
        const QString fehler = QString::fromUtf8(lauf.fehler);
        // Without --json the line begins with the port as it was named in the call, followed by
        // the failure with the device.
        QVERIFY2(fehler.startsWith(geraet + ": Fehler: " + geraet + " konnte nicht geöffnet werden. "), qPrintable(fehler));
        QVERIFY2(fehler.contains(grund.arg(geraet)), qPrintable(fehler));
    }

    void standardPortAusEinstellungen_data()
    {
        // "@" stands for the phone's device.
        QTest::addColumn<QString>("comport");
        // The device is known only once the phone runs, so the test replaces the "@" in all three
        // columns. The first row goes through number 3 and its mapping; in the second, the setting
        // holds the device itself, and the port is then shown without a COM name.
        QTest::addColumn<QString>("com3");
        QTest::addColumn<QString>("port");
        QTest::newRow("COM-Nummer") << "3" << "@" << "COM3 (@)";
        QTest::newRow("Gerät aus dem Portdialog") << "@" << "" << "@";
    }

    void standardPortAusEinstellungen()
    {
        QFETCH(QString, comport);
        QFETCH(QString, com3);
        QFETCH(QString, port);
        auto telefon = telefonStarten(OhneTakt + QStringList{"--model", "T60a"});
        const QString geraet = telefon->geraet();
        // Written by hand, because einstellungen() takes only a number for the chosen port, while
        // the second row needs a path there.
        const QByteArray ini = "[frmEinstellungen]\r\nVersion=1.0.2\r\nComport=" + comport.replace('@', geraet).toUtf8()
            + "\r\n[Schnittstellen]\r\nCOM3=" + com3.replace('@', geraet).toUtf8() + "\r\n";
        QVERIFY(dateiAnlegen(programm_.filePath("config/zevizizaz.ini"), ini));
        // Called without --port, so the port can come only from the settings.
        const Lauf lauf = starten({"identify"});
        QCOMPARE(lauf.code, 0);
        QCOMPARE(QString::fromUtf8(lauf.aus), port.replace('@', geraet) + ": T60a, SIM-Karte vorhanden\n");
    }

    void logoWieImFenster_data()
    {
        QTest::addColumn<QString>("modell");
        // The number must belong to the model in the same row. It chooses the conversion for the
        // expected logo, while the name goes to the simulated phone.
        QTest::addColumn<int>("telefontyp");
        QTest::addColumn<QString>("bild");
        QTest::newRow("VX70 Foto") << "VX70" << 5 << "foto.jpg";
        QTest::newRow("R10 genau so groß") << "R10" << 1 << "klein.bmp";
        QTest::newRow("T60a kleines Foto") << "T60a" << 4 << "klein.jpg";
        QTest::newRow("P60a Foto") << "P60a" << 2 << "foto.jpg";
        QTest::newRow("VX70 PNG") << "VX70" << 5 << "foto.png";
        QTest::newRow("R10 WebP") << "R10" << 1 << "foto.webp";
        QTest::newRow("N60a TIFF") << "N60a" << 3 << "scan.tiff";
    }

    void logoWieImFenster()
    {
        QFETCH(QString, modell);
        QFETCH(int, telefontyp);
        QFETCH(QString, bild);
        auto telefon = telefonStarten(OhneTakt + QStringList{"--model", modell});
        const QJsonObject zeile = einePort({"logo", "send", datei(bild)}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "logo send", 0);
        // Converted from the same picture file, so the phone must hold exactly these bytes. A
        // difference in scaling, colours or header would show up at once.
        const QByteArray erwartet = fensterLogo(datei(bild), telefontyp);
        QCOMPARE(telefon->gespeichert("logo.bmp"), erwartet);
        // The reported size is that of the converted logo and not that of the picture file.
        QCOMPARE(zeile.value("bytes").toInt(), erwartet.size());
    }

    void logoMitFehlerstreuung()
    {
        // Without --model the simulated phone is a VX70, hence the 5 in the conversion below. The
        // other tests rely on this too.
        auto telefon = telefonStarten(OhneTakt);
        const QJsonObject zeile = einePort({"logo", "send", datei("foto.jpg"), "--dither"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "logo send", 0);
        const QByteArray gespeichert = telefon->gespeichert("logo.bmp");
        const QByteArray schlicht = fensterLogo(datei("foto.jpg"), 5);
        // The same file layout, other pixels.
        QCOMPARE(gespeichert.size(), schlicht.size());
        QCOMPARE(gespeichert.left(118), schlicht.left(118));
        // Shows that the switch has an effect. Without this line a program that ignored --dither
        // would pass.
        QVERIFY(gespeichert != schlicht);
        // The stored bytes must still be a picture Qt can decode, in the VX70's size of 104 by 48.
        QCOMPARE(QImage::fromData(gespeichert).size(), QSize(104, 48));
    }

    // The picture's centre, as the conversion cuts it, and not the squeezed whole.
    void logoMitSeitenverhaeltnis()
    {
        auto telefon = telefonStarten(OhneTakt);
        const QJsonObject zeile = einePort({"logo", "send", datei("foto.png"), "--keep-aspect"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "logo send", 0);
        const QByteArray erwartet =
            fensterLogo(datei("foto.png"), 5, mdlKonverter::Logooptionen{.seitenverhaeltnisBeibehalten = true});
        QCOMPARE(telefon->gespeichert("logo.bmp"), erwartet);
        // Makes sure that the two conversions differ for this picture at all. It is 800 by 600 and
        // the logo 104 by 48, so keeping the proportions uses only about 369 of the 600 rows,
        // while squeezing uses them all.
        QVERIFY(erwartet != fensterLogo(datei("foto.png"), 5));
    }

    void logoSendenScheitert_data()
    {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("kein Bild") << "kein-bild.jpg" << "" << 6 << "ist kein lesbares Bild";
        QTest::newRow("fehlt") << "fehlt.bmp" << "" << 6 << "konnte nicht gelesen werden";
        // The picture is good, but the phone refuses the header of the first block. The message
        // quotes that command, and the code is 10 instead of 6.
        QTest::newRow("abgewiesen") << "foto.jpg" << "cme AT^KBNW" << 10
                                    << "für das Telefon geeignet ist. Fehlercode: \"AT^KBNW=\"BMP\",0,1,";
    }

    void logoSendenScheitert()
    {
        QFETCH(QString, bild);
        QFETCH(QString, stoerung);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        auto telefon = telefonStarten(OhneTakt);
        if (!stoerung.isEmpty())
            QVERIFY(telefon->stoerung(stoerung));
        // The fault is already set at this point, so it meets the very first transfer.
        const QJsonObject zeile = einePort({"logo", "send", datei(bild)}, *telefon, code);
        zeilePruefen(zeile, telefon->geraet(), "logo send", code);
        QVERIFY2(zeile.value("message").toString().contains(meldung), qPrintable(zeile.value("message").toString()));
        // Holds for every row: a logo that failed leaves nothing in the phone, not even a part.
        QVERIFY(telefon->gespeichert("logo.bmp").isEmpty());
        // A file that cannot be sent fails before the phone is asked.
        if (code == 6)
            QVERIFY(telefon->empfangen().isEmpty());
    }

    void logoLesenUndLoeschen()
    {
        // The phone starts with a logo it could have received from the program, so the reading can
        // be compared with known bytes.
        const QByteArray logo = fensterLogo(datei("foto.jpg"), 5);
        QVERIFY(dateiAnlegen(datei("im-telefon.bmp"), logo));
        auto telefon = telefonStarten(OhneTakt + QStringList{"--logo", datei("im-telefon.bmp")});
        const QString ziel = datei("gelesen.bmp");
        QJsonObject zeile = einePort({"logo", "read", ziel}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "logo read", 0);
        QCOMPARE(dateiInhalt(ziel), logo);
        QCOMPARE(zeile.value("file").toString(), ziel);

        zeile = einePort({"logo", "delete"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "logo delete", 0);
        QVERIFY(telefon->gespeichert("logo.bmp").isEmpty());

        zeile = einePort({"logo", "read", datei("nichts.bmp")}, *telefon, 5);
        QCOMPARE(zeile.value("message").toString(), "Es ist kein Bild im Telefon gespeichert");
        // An empty phone must not leave an empty file behind, which could be taken for a picture
        // that was read.
        QVERIFY(!QFile::exists(datei("nichts.bmp")));
    }

    // The file read holds the picture as many bytes as its BMP header
    // counts: nothing of what the phone's reader appends, nothing of what the
    // phone keeps beyond it; a header counting more than there is cuts nothing.
    void logoDateiGenau_data()
    {
        QTest::addColumn<QByteArray>("imTelefon");
        QTest::addColumn<QByteArray>("datei");
        const QByteArray logo = fensterLogo(datei("klein.bmp"), 5);
        QByteArray zuLang = logo;
        // A BMP file gives its own length from byte 2 on, lowest byte first. Adding 8 there makes
        // the header count eight bytes more than there are; the reading must then keep all the
        // bytes and invent none.
        zuLang[2] = char(zuLang.at(2) + 8);
        QTest::newRow("wie gesendet") << logo << logo;
        // Three bytes after the counted end, which must be missing from the file that was read.
        QTest::newRow("mit Anhang") << logo + "\x01\x02\x03" << logo;
        QTest::newRow("Kopf zählt mehr") << zuLang << zuLang;
    }

    void logoDateiGenau()
    {
        QFETCH(QByteArray, imTelefon);
        QFETCH(QByteArray, datei);
        // The fetched column `datei` hides the member function of the same name, hence the this->
        // here and below.
        QVERIFY(dateiAnlegen(this->datei("genau-im-telefon.bmp"), imTelefon));
        auto telefon = telefonStarten(OhneTakt + QStringList{"--logo", this->datei("genau-im-telefon.bmp")});
        const QString ziel = this->datei("genau.bmp");
        // The reported number is that of the shortened file and not what the phone sent.
        QCOMPARE(einePort({"logo", "read", ziel}, *telefon, 0).value("bytes").toInt(), datei.size());
        QCOMPARE(dateiInhalt(ziel), datei);
        const Lauf lauf = starten({"logo", "read", "-", "--port", telefon->geraet()});
        QCOMPARE(lauf.code, 0);
        // The same cut applies when the logo goes to standard output, where no file could be
        // corrected afterwards.
        QCOMPARE(lauf.aus, datei);
    }

    void gescheitertesLesenLaesstDateiHeil()
    {
        QVERIFY(dateiAnlegen(datei("im-telefon.bmp"), fensterLogo(datei("foto.jpg"), 5)));
        auto telefon = telefonStarten(OhneTakt + QStringList{"--logo", datei("im-telefon.bmp")});
        const QString ziel = datei("alt.bmp");
        // Gives the target a content of its own. If the program emptied the file on opening it,
        // before the phone had answered, the comparison at the end would show it.
        QVERIFY(dateiAnlegen(ziel, "die alte Datei"));
        QVERIFY(telefon->stoerung(QStringLiteral("cme AT^KBNR")));
        // The phone refuses to read, so the code is 10 for a refusal and not 6 for a file problem.
        const QJsonObject zeile = einePort({"logo", "read", ziel}, *telefon, 10);
        zeilePruefen(zeile, telefon->geraet(), "logo read", 10);
        QCOMPARE(dateiInhalt(ziel), QByteArray("die alte Datei"));
    }

    // Why a phone command failed, told apart by the exit code and the JSON
    // reason: the phone silent, the phone refusing (with the number of a
    // +CME ERROR), the port lost in the middle of a transfer. A reply in
    // pieces is no failure; a device that refuses the model query is no
    // phone, as a modem is.
    void grundDesScheiterns_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("stoerungen");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("grund");
        // With -1 the key "cme_error" must be missing altogether. It is expected only where the
        // phone answers with a numbered +CME ERROR, not after a plain ERROR.
        QTest::addColumn<int>("cmeCode"); // -1: none

        const QStringList logoSenden{"logo", "send", datei("klein.bmp")};
        const QStringList tonSenden{"ringtone", "send", datei("ton.mid"), "--slot", "1"};
        const QStringList logoLesen{"logo", "read", datei("grund.bmp")};
        const QStringList tonLesen{"ringtone", "read", datei("grund.mid"), "--slot", "0"};
        // The four reasons have codes of their own: 9 and "timeout" when no answer comes, 10 and
        // "refused" when the phone says no, 11 and "port-lost" when the line goes, 5 and
        // "rejected" when the program itself turns the request down. The rows let the same fault
        // strike different commands, to show that the place makes no difference.
        QTest::newRow("Blockkopf unbeantwortet") << logoSenden << QStringList{"silence AT^KBNW"} << 9 << "timeout" << -1;
        QTest::newRow("Blockdaten unbeantwortet") << tonSenden << QStringList{"silence DATA"} << 9 << "timeout" << -1;
        QTest::newRow("Lesen unbeantwortet") << tonLesen << QStringList{"silence AT^KBNR"} << 9 << "timeout" << -1;
        QTest::newRow("Klingel unbeantwortet") << QStringList{"ringer", "show"} << QStringList{"silence AT+CVIB?"} << 9
                                               << "timeout" << -1;
        QTest::newRow("SIM-Abfrage unbeantwortet") << QStringList{"identify"} << QStringList{"silence AT^KCKS?"} << 9
                                                   << "timeout" << -1;
        QTest::newRow("ERROR auf den Blockkopf") << logoSenden << QStringList{"error AT^KBNW"} << 10 << "refused" << -1;
        QTest::newRow("CME auf den Blockkopf") << logoSenden << QStringList{"cme AT^KBNW"} << 10 << "refused" << 100;
        QTest::newRow("CME auf die Blockdaten") << tonSenden << QStringList{"cme DATA 1"} << 10 << "refused" << 100;
        QTest::newRow("CME beim Lesen") << tonLesen << QStringList{"cme AT^KBNR"} << 10 << "refused" << 100;
        QTest::newRow("ERROR beim Löschen") << QStringList{"logo", "delete"} << QStringList{"error AT^KBNW"} << 10
                                            << "refused" << -1;
        QTest::newRow("CME auf die Alarmart") << QStringList{"ringer", "set", "--alert", "silent"}
                                              << QStringList{"cme AT+CALM="} << 10 << "refused" << 100;
        QTest::newRow("ERROR auf die SIM-Abfrage") << QStringList{"identify"} << QStringList{"error AT^KCKS?"} << 10
                                                   << "refused" << -1;
        // The same kind of refusal as in the row above, but at the query for the model. Without a
        // model there is no known phone, so the code is 3 and not 10.
        QTest::newRow("Modellabfrage verweigert") << QStringList{"identify"} << QStringList{"error AT+CGMM"} << 3
                                                  << "no-phone" << -1;
        QTest::newRow("aufgelegt im Block") << logoSenden << QStringList{"hangup block 3 40"} << 11 << "port-lost" << -1;
        QTest::newRow("aufgelegt im ersten Block") << tonSenden << QStringList{"hangup block 1 10"} << 11 << "port-lost"
                                                   << -1;
        QTest::newRow("Antworten in Stücken") << logoLesen << QStringList{"split 64 1"} << 0 << "" << -1;
        // The phone is started with a logo but without a ringtone, so slot 0 is empty without any
        // fault being set.
        QTest::newRow("leerer Speicher") << tonLesen << QStringList{} << 5 << "rejected" << -1;
    }

    void grundDesScheiterns()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, stoerungen);
        QFETCH(int, code);
        QFETCH(QString, grund);
        QFETCH(int, cmeCode);
        QStringList optionen = OhneTakt + QStringList{"--logo", datei("klein.bmp")};
        // The faults are passed at the start, so they already hold for the first command of the
        // search.
        for (const QString &stoerung : stoerungen)
            optionen << "--fault" << stoerung;
        auto telefon = telefonStarten(optionen);
        const QJsonObject zeile = einePort(argumente, *telefon, code);
        // The first two words are the command. For "identify" there is only one, and mid() simply
        // returns what is there.
        zeilePruefen(zeile, telefon->geraet(), argumente.mid(0, 2).join(' '), code);
        // "reason" is always present and is null on success, while "cme_error" below must be
        // missing when there is no number. JSON null and a missing key are different values for
        // QJsonValue, so the two expectations cannot be exchanged.
        QCOMPARE(zeile.value("reason"), grund.isEmpty() ? QJsonValue() : QJsonValue(grund));
        QCOMPARE(zeile.value("cme_error"), cmeCode < 0 ? QJsonValue(QJsonValue::Undefined) : QJsonValue(cmeCode));
    }

    // A full disk: each file the program writes is refused, the exit code
    // says so, and the file that was there keeps its bytes. The command runs
    // in a mount namespace of its own on a small tmpfs filled to the last
    // page; what the tmpfs holds afterwards is copied out for the checks.
    void volleFestplatte_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("telefon");
        // The file that must not come into being or must stay as it was, relative to the small
        // disk. An "@" at the start of an argument stands for that disk.
        QTest::addColumn<QString>("ziel");
        QTest::newRow("ringtone fit") << QStringList{"ringtone", "fit", datei("lang.mid"), "@/ziel.mid"} << false
                                      << "ziel.mid";
        QTest::newRow("logo read") << QStringList{"logo", "read", "@/ziel.bmp"} << true << "ziel.bmp";
        QTest::newRow("ringtone read") << QStringList{"ringtone", "read", "@/ziel.mid", "--slot", "0"} << true
                                       << "ziel.mid";
        QTest::newRow("backup") << QStringList{"backup", "@/sicherung"} << true << "sicherung/manifest.json";
    }

    void volleFestplatte()
    {
        QFETCH(QStringList, argumente);
        QFETCH(bool, telefon);
        QFETCH(QString, ziel);
        // Longer than the phone takes, so "ringtone fit" really has to work out and write a new
        // file.
        QVERIFY(dateiAnlegen(datei("lang.mid"), MidiTestdatei(400)));
        QVERIFY(dateiAnlegen(datei("im-telefon.bmp"), fensterLogo(datei("foto.jpg"), 5)));
        std::unique_ptr<SimuliertesTelefon> vx70;
        // Only the commands that read from a phone get one and a --port; "ringtone fit" takes
        // neither.
        if (telefon) {
            vx70 = telefonStarten(OhneTakt + QStringList{"--logo", datei("im-telefon.bmp"), "--ringtone", datei("ton.mid")});
            argumente << "--port" << vx70->geraet();
        }
        // The first folder only serves as the place to mount on, and the small disk disappears
        // with the namespace. What the checks need is therefore copied to the second folder, which
        // lies on the ordinary disk.
        QTemporaryDir platte, abzug;
        QVERIFY(platte.isValid() && abzug.isValid());
        argumente.replaceInStrings(QRegularExpression("^@"), platte.path());
        // The old file stands under the target's name (a backup's target
        // folder must be new: there the backup is to leave no manifest).
        const QString altesZiel = ziel.contains('/') ? QString() : ziel;
        // The order matters: the old file is written while there is still room, then zeros fill
        // the disk until nothing more fits. The program's exit code is kept aside, because the
        // clean-up and the copy would overwrite it. Code 125 is reserved for a preparation that
        // failed, so it cannot be confused with the program's own codes.
        const QString skript = QStringLiteral(
            "platte=$1; abzug=$2; alt=$3; shift 3\n"
            "mount -t tmpfs -o size=64k tmpfs \"$platte\" || exit 125\n"
            "if [ -n \"$alt\" ]; then printf 'die alte Datei' > \"$platte/$alt\" || exit 125; fi\n"
            "cat /dev/zero > \"$platte/fuellung\" 2>/dev/null\n"
            "\"$@\"; code=$?\n"
            "rm -f \"$platte/fuellung\"; cp -a \"$platte/.\" \"$abzug\"\n"
            "exit $code\n");
        QProcess prozess;
        ohneAnzeige(prozess);
        // unshare gives the shell a user and mount namespace of its own, in which it counts as
        // root and may mount. The rest of the machine sees nothing of that disk. The second "sh"
        // only fills the place of the script's name, so that $1 is the first path.
        prozess.start(QStringLiteral("unshare"), QStringList{"-rm", "sh", "-c", skript, "sh", platte.path(), abzug.path(),
                                                            altesZiel, cli_} + argumente);
        QVERIFY(prozess.waitForFinished(60000));
        const QByteArray fehler = prozess.readAllStandardError();
        // Where the system forbids such namespaces or has no unshare, the test is skipped instead
        // of failing.
        if (prozess.exitCode() == 125 || prozess.error() == QProcess::FailedToStart)
            QSKIP(qPrintable("no tmpfs of its own here: " + fehler));

        // Code 6 stands for trouble with a file, whether it cannot be read or, as here, not
        // written.
        QVERIFY2(prozess.exitCode() == 6, fehler.constData());
        QVERIFY2(fehler.contains("konnte nicht geschrieben werden"), fehler.constData());
        if (altesZiel.isEmpty())
            QVERIFY(!QFile::exists(abzug.filePath(ziel)));
        else
            QCOMPARE(dateiInhalt(abzug.filePath(ziel)), QByteArray("die alte Datei"));
    }

    void klingelton()
    {
        auto telefon = telefonStarten(OhneTakt);
        // Sent to slot 1 and later read and deleted there, so that a program which ignored the
        // number and used slot 0 would be noticed at the next line.
        QJsonObject zeile = einePort({"ringtone", "send", datei("ton.mid"), "--slot", "1"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "ringtone send", 0);
        QCOMPARE(telefon->gespeichert("ringtone1.mid"), dateiInhalt(datei("ton.mid")));
        QCOMPARE(zeile.value("bytes").toInt(), 600);

        zeile = einePort({"ringtone", "read", datei("zurueck.mid"), "--slot", "1"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "ringtone read", 0);
        // A MIDI file's last byte is 0x00, which is what the reader puts there.
        QCOMPARE(dateiInhalt(datei("zurueck.mid")), dateiInhalt(datei("ton.mid")));

        zeile = einePort({"ringtone", "delete", "--slot", "1"}, *telefon, 0);
        QCOMPARE(zeile.value("message").toString(), "Individueller klingelton gelöscht.");
        QVERIFY(telefon->gespeichert("ringtone1.mid").isEmpty());

        // Reading the slot again after the deletion shows that it is empty to the program too, and
        // that no file is made for it.
        zeile = einePort({"ringtone", "read", datei("leer-zurueck.mid"), "--slot", "1"}, *telefon, 5);
        QCOMPARE(zeile.value("message").toString(), "Es ist kein Midifile im Telefon gespeichert");
        QVERIFY(!QFile::exists(datei("leer-zurueck.mid")));
    }

    void klingeltonAbgelehnt_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        // Size and emptiness can be judged from the file alone, so there the phone must not hear a
        // byte. Whether a slot exists depends on the model, so in those rows the phone has to be
        // asked first.
        QTest::addColumn<bool>("telefonGefragt");
        QTest::newRow("zu groß") << "VX70" << QStringList{"ringtone", "send", "zu-gross.mid", "--slot", "0"}
                                 << "Der gewählte Klingelton ist zu groß (1471 Bytes)" << false;
        QTest::newRow("leer") << "VX70" << QStringList{"ringtone", "send", "leer.mid", "--slot", "0"}
                              << "ist leer und wurde nicht übertragen" << false;
        QTest::newRow("Speicher fehlt") << "R10" << QStringList{"ringtone", "send", "ton.mid", "--slot", "2"}
                                        << "Der Klingeltonspeicher 2 („Individuell 3 (nur VX70)“) ist beim R10 nicht wählbar."
                                        << true;
        // The T60a has no slot 1. Deleting there is refused just as sending to a missing slot is.
        QTest::newRow("Speicher fehlt beim Löschen") << "T60a" << QStringList{"ringtone", "delete", "--slot", "1"}
                                                     << "ist beim T60a nicht wählbar" << true;
    }

    void klingeltonAbgelehnt()
    {
        QFETCH(QString, modell);
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        QFETCH(bool, telefonGefragt);
        auto telefon = telefonStarten(OhneTakt + QStringList{"--model", modell});
        QStringList mitPfad = argumente;
        // Only "send" has a file name at this place; with "delete" the third argument is a switch
        // and must stay.
        if (mitPfad.at(1) == "send")
            mitPfad[2] = datei(mitPfad.at(2));
        const QJsonObject zeile = einePort(mitPfad, *telefon, 5);
        zeilePruefen(zeile, telefon->geraet(), argumente.mid(0, 2).join(' '), 5);
        QVERIFY2(zeile.value("message").toString().contains(meldung), qPrintable(zeile.value("message").toString()));
        const QByteArray empfangen = telefon->empfangen();
        QCOMPARE(!empfangen.isEmpty(), telefonGefragt);
        // Asked or not, no row may get as far as a write command.
        QVERIFY(!empfangen.contains("AT^KBNW"));
    }

    // "--" ends the options, so a file named like one is a file; --quiet says
    // nothing on success, and a failure still goes to standard error.
    void endeDerOptionenUndStill()
    {
        QVERIFY(dateiAnlegen(datei("-lied.mid"), MidiTestdatei(400)));
        // The program runs in the folder of the files, because only a relative name can begin with
        // a hyphen. With the full path the argument would begin with a slash.
        Lauf lauf = starten({"ringtone", "fit", "--quiet", "--", "-lied.mid", "-kurz.mid"}, dateien_.path());
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.aus.isEmpty() && lauf.fehler.isEmpty(), (lauf.aus + lauf.fehler).constData());
        QVERIFY(QFileInfo(datei("-kurz.mid")).size() > 0);

        // The same names without "--": the first is now taken for an option, and the call is
        // refused with code 2.
        lauf = starten({"ringtone", "fit", "-lied.mid", "-kurz.mid"}, dateien_.path());
        QCOMPARE(lauf.code, 2);
        QVERIFY2(lauf.fehler.contains("Unbekannte Option: -lied.mid"), lauf.fehler.constData());

        lauf = starten({"ringtone", "fit", "--quiet", "fehlt.mid", "x.mid"}, dateien_.path());
        QCOMPARE(lauf.code, 6);
        QVERIFY(lauf.aus.isEmpty());
        // "ringtone fit" works without a port, so the message has no port in front of it.
        QVERIFY2(lauf.fehler.startsWith("Fehler: "), lauf.fehler.constData());
    }

    // The progress bar is drawn on a terminal, but --quiet keeps standard
    // error as silent as standard output on success.
    void stillAuchAufDemTerminal_data()
    {
        QTest::addColumn<QStringList>("schalter");
        // Decides two expectations: whether the bar appears on the terminal and whether the result
        // line appears on standard output.
        QTest::addColumn<bool>("balken");
        QTest::newRow("mit Balken") << QStringList{} << true;
        QTest::newRow("still") << QStringList{"--quiet"} << false;
        QTest::newRow("still, kurz") << QStringList{"-q"} << false;
    }

    void stillAuchAufDemTerminal()
    {
        QFETCH(QStringList, schalter);
        QFETCH(bool, balken);
        auto telefon = telefonStarten(OhneTakt);
        QByteArray terminal;
        // Standard error must lie on a terminal here, since in a pipe the silence would prove
        // nothing about the switch.
        const Lauf lauf = aufTerminal(QStringList{"logo", "send", datei("foto.jpg"), "--port", telefon->geraet()} + schalter,
                                      Terminalkanal::Fehler, terminal);
        QCOMPARE(lauf.code, 0);
        QCOMPARE(terminal.contains("Block"), balken);
        QCOMPARE(lauf.aus.isEmpty(), !balken);
        if (!balken)
            QVERIFY2(terminal.isEmpty(), terminal.constData());
    }

    // "-" is standard input for a file to send and standard output for a
    // file read or written; the result line then goes to standard error.
    void standardEinUndAusgabe()
    {
        Lauf lauf = starten({"ringtone", "fit", "-", "-"}, {}, MidiTestdatei(400));
        QCOMPARE(lauf.code, 0);
        QVERIFY(lauf.aus.startsWith("MThd"));
        // The fitted file keeps the 1470 bytes a phone takes, though no phone is involved.
        QVERIFY(lauf.aus.size() <= 1470);
        QVERIFY2(lauf.fehler.startsWith("Klingelton angepasst: - ("), lauf.fehler.constData());

        auto telefon = telefonStarten(OhneTakt);
        const QByteArray bild = dateiInhalt(datei("foto.jpg"));
        // The picture comes without a name or an ending, so its kind has to be found from the
        // bytes.
        lauf = starten({"logo", "send", "-", "--port", telefon->geraet(), "--json"}, {}, bild);
        QCOMPARE(lauf.code, 0);
        QCOMPARE(telefon->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), 5));

        QVERIFY(dateiAnlegen(datei("ton-ein.mid"), klingeltonDatei(600)));
        QCOMPARE(starten({"ringtone", "send", datei("ton-ein.mid"), "--slot", "2", "--port", telefon->geraet()}).code,
                 0);
        lauf = starten({"ringtone", "read", "-", "--slot", "2", "--port", telefon->geraet()});
        QCOMPARE(lauf.code, 0);
        // Compared byte for byte, so a result line mixed into standard output would be noticed.
        QCOMPARE(lauf.aus, dateiInhalt(datei("ton-ein.mid")));
        QVERIFY2(lauf.fehler.contains("Midi gesichert: -"), lauf.fehler.constData());

        // One standard output cannot take the files of several phones.
        lauf = starten({"ringtone", "read", "-", "--slot", "0", "--port", "COM1", "--port", "COM2"});
        // Refused as a wrong call. With a file name the same two ports would each get a file of
        // their own.
        QCOMPARE(lauf.code, 2);
        QVERIFY(lauf.aus.isEmpty());
    }

    // A photo larger than a pipe holds, piped in: read to its end, the same
    // logo as from the file (one read took what had come so far, and the
    // rest of the picture was sent grey). A JPEG cut off is refused from the
    // file and from the pipe alike, before the phone is asked.
    void bildAusDerLeitung_data()
    {
        QTest::addColumn<bool>("ganz");
        QTest::newRow("progressiv, ganz") << true;
        QTest::newRow("progressiv, abgeschnitten") << false;
    }

    void bildAusDerLeitung()
    {
        QFETCH(bool, ganz);
        QBuffer puffer;
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QImageWriter schreiber(&puffer, "jpeg");
        // A progressive JPEG carries a coarse version of the whole picture first and refines it
        // afterwards. Cut off, it can still give a picture of full size, so a missing end is easy
        // to overlook.
        schreiber.setProgressiveScanWrite(true);
        schreiber.setQuality(95);
        QVERIFY(schreiber.write(foto({2400, 1600})));
        QByteArray bild = puffer.data();
        // A pipe on Linux holds 64 KiB by default. With more than 256 KiB the program cannot get
        // the picture in one piece and has to go on reading until the end of input.
        QVERIFY(bild.size() > 256 * 1024);
        if (!ganz)
            bild.truncate(bild.size() * 3 / 5);
        QVERIFY(dateiAnlegen(datei("leitung.jpg"), bild));

        auto telefon = telefonStarten(OhneTakt);
        const QStringList argumente{"--port", telefon->geraet()};
        const Lauf ausDatei = starten(QStringList{"logo", "send", datei("leitung.jpg")} + argumente);
        const QByteArray vonDatei = telefon->gespeichert("logo.bmp");
        // Empties the phone between the two runs. Otherwise the logo of the first would still be
        // there and the second could not be judged.
        QVERIFY(telefon->ok("store clear"));
        const Lauf ausLeitung = starten(QStringList{"logo", "send", "-"} + argumente, {}, bild);
        if (ganz) {
            QCOMPARE(ausDatei.code, 0);
            QCOMPARE(ausLeitung.code, 0);
            // The two logos are compared with each other, so the only difference between the runs
            // is the way the picture came in.
            QCOMPARE(telefon->gespeichert("logo.bmp"), vonDatei);
        } else {
            QCOMPARE(ausDatei.code, 6);
            QCOMPARE(ausLeitung.code, 6);
            QVERIFY2(ausLeitung.fehler.contains("kein lesbares Bild"), ausLeitung.fehler.constData());
            // Covers both runs, since the phone is the same: neither sent a block.
            QVERIFY(!telefon->empfangen().contains("AT^KBNW"));
        }
    }

    // A file read or fitted onto standard output is binary: on a terminal it
    // is refused before anything is asked of the phone, into a pipe it goes.
    void binaerNichtAufsTerminal_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("logo read") << QStringList{"logo", "read", "-"};
        QTest::newRow("ringtone read") << QStringList{"ringtone", "read", "-", "--slot", "0"};
        QTest::newRow("ringtone fit") << QStringList{"ringtone", "fit", datei("lied.mid"), "-"};
    }

    void binaerNichtAufsTerminal()
    {
        QFETCH(QStringList, argumente);
        QVERIFY(dateiAnlegen(datei("lied.mid"), MidiTestdatei(400)));
        // The phone holds a logo and a ringtone, so both readings would succeed. The refusal
        // therefore comes from the terminal and not from an empty phone.
        auto telefon = telefonStarten(OhneTakt + QStringList{"--logo", datei("klein.bmp"), "--ringtone", datei("ton.mid")});
        // "ringtone fit" takes no --port; adding it would give code 2 for another reason than the
        // one looked for.
        if (argumente.first() != "ringtone" || argumente.at(1) != "fit")
            argumente << "--port" << telefon->geraet();
        QByteArray terminal;
        const Lauf lauf = aufTerminal(argumente, Terminalkanal::Ausgabe, terminal);
        QCOMPARE(lauf.code, 2);
        QVERIFY2(terminal.isEmpty(), terminal.constData());
        QVERIFY2(lauf.fehler.contains("Die Standardausgabe ist ein Terminal"), lauf.fehler.constData());
        QVERIFY(telefon->empfangen().isEmpty());

        // The same arguments into a pipe must succeed. Only this shows that the refusal above was
        // due to the terminal.
        const Lauf inRohr = starten(argumente);
        QVERIFY2(inRohr.code == 0, inRohr.fehler.constData());
        QVERIFY(!inRohr.aus.isEmpty());
    }

    // A MIDI file larger than the phone takes: refused with the hint, sent
    // fitted with --fit, and written fitted by "ringtone fit" without a phone.
    void klingeltonAnpassen()
    {
        const QByteArray lang = MidiTestdatei(400);
        // The tests below need a file that has to be shortened. If the test file ever fell under
        // the limit, they would say nothing about fitting.
        QVERIFY(lang.size() > 1470);
        QVERIFY(dateiAnlegen(datei("lang.mid"), lang));
        auto telefon = telefonStarten(OhneTakt);

        QJsonObject zeile = einePort({"ringtone", "send", datei("lang.mid"), "--slot", "0"}, *telefon, 5);
        QVERIFY2(zeile.value("message").toString().contains("--fit"), qPrintable(zeile.value("message").toString()));
        QVERIFY(!telefon->empfangen().contains("AT^KBNW"));

        zeile = einePort({"ringtone", "send", datei("lang.mid"), "--slot", "0", "--fit"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "ringtone send", 0);
        const QByteArray gesendet = telefon->gespeichert("ringtone0.mid");
        QVERIFY(gesendet.startsWith("MThd"));
        QVERIFY(gesendet.size() <= 1470);

        // Without --port: fitting needs the file alone. The result is written so that it can be
        // compared with what the phone got.
        Lauf lauf = starten({"ringtone", "fit", datei("lang.mid"), datei("passend.mid"), "--json"});
        QCOMPARE(lauf.code, 0);
        QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste.first().value("command").toString(), "ringtone fit");
        QVERIFY(liste.first().value("shortened").toBool());
        QVERIFY(liste.first().value("seconds").toDouble() < liste.first().value("whole_seconds").toDouble());
        // The same fitting as the send's.
        QCOMPARE(dateiInhalt(datei("passend.mid")), gesendet);

        // The length to the millisecond in JSON, in whole seconds rounded from
        // it in the text, as the window's question and clock show it: a piece
        // at a second per quarter note is cut at 235.99976 s.
        QByteArray langsam = lang;
        // The bytes are the MIDI event that sets the tempo: 07A120 is 500000 microseconds per
        // quarter note, 0F423F is 999999. The cut after 236 quarter notes then lies at 236 *
        // 0.999999 = 235.99976 seconds. The comparison with the unchanged file makes sure that the
        // event was found at all.
        QVERIFY(langsam.replace(QByteArray::fromHex("FF510307A120"), QByteArray::fromHex("FF51030F423F")) != lang);
        QVERIFY(dateiAnlegen(datei("langsam.mid"), langsam));
        lauf = starten({"ringtone", "fit", datei("langsam.mid"), datei("langsam-passend.mid"), "--json"});
        QCOMPARE(lauf.code, 0);
        const double sekunden = zeilen(lauf).value(0).value("seconds").toDouble();
        // To the millisecond, 235.99976 is 236.000. Cutting the digits off instead of rounding
        // would give 235.999.
        QCOMPARE(sekunden, 236.0);
        lauf = starten({"ringtone", "fit", datei("langsam.mid"), datei("langsam-passend2.mid")});
        QVERIFY2(lauf.aus.contains("spielt 236 von 400 Sekunden"), lauf.aus.constData());

        // A smaller limit can be chosen with --max, while 1471 further below lies above what the
        // phone takes and is refused as a wrong value.
        lauf = starten({"ringtone", "fit", datei("lang.mid"), datei("klein.mid"), "--max", "600"});
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.aus.startsWith("Klingelton angepasst: "), lauf.aus.constData());
        QVERIFY(QFileInfo(datei("klein.mid")).size() <= 600);

        lauf = starten({"ringtone", "fit", datei("lang.mid"), datei("x.mid"), "--max", "1471"});
        QCOMPARE(lauf.code, 2);

        // The melody alone, written and sent alike, and what JSON says of it.
        lauf = starten({"ringtone", "fit", datei("lang.mid"), datei("melodie.mid"), "--melodie", "--json"});
        QCOMPARE(lauf.code, 0);
        // If the output is not a single valid line, value(0) gives an empty object, and the checks
        // below fail without reading past the end of the list.
        const QJsonObject melodie = zeilen(lauf).value(0);
        QVERIFY(melodie.value("melody_only").toBool());
        QCOMPARE(melodie.value("melody_channel").toInt(), 1);
        // The melody alone is written as one track in format 0, whatever the source had. The file
        // that already fits, further below, keeps its format 1 and its two tracks.
        QCOMPARE(melodie.value("format").toInt(), 0);
        QCOMPARE(melodie.value("tracks").toInt(), 1);
        QVERIFY(!melodie.value("unchanged").toBool());
        zeile = einePort({"ringtone", "send", datei("lang.mid"), "--slot", "0", "--fit=melodie"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "ringtone send", 0);
        // "--fit=melodie" on sending and "--melodie" on fitting are two spellings of the same
        // step, so the bytes must be equal.
        QCOMPARE(telefon->gespeichert("ringtone0.mid"), dateiInhalt(datei("melodie.mid")));

        // A file that fits goes as it is, in its own format and tracks.
        const QByteArray zweiSpuren = QByteArray::fromHex("4D546864000000060001000200604D54726B0000000400FF2F00"
                                                          "4D54726B0000000C00903C6460803C0000FF2F00");
        QVERIFY(dateiAnlegen(datei("zwei.mid"), zweiSpuren));
        lauf = starten({"ringtone", "fit", datei("zwei.mid"), datei("zwei-passend.mid"), "--json"});
        QCOMPARE(lauf.code, 0);
        const QJsonObject unveraendert = zeilen(lauf).value(0);
        QVERIFY(unveraendert.value("unchanged").toBool());
        QCOMPARE(unveraendert.value("format").toInt(), 1);
        QCOMPARE(unveraendert.value("tracks").toInt(), 2);
        // Compared with the source itself: a file that was read and written again, even with the
        // same notes, would not be enough.
        QCOMPARE(dateiInhalt(datei("zwei-passend.mid")), zweiSpuren);
    }

    // What a ringtone send takes besides MIDI: text ringtones, sent as MIDI;
    // a file of no known kind or a broken text is refused before any phone
    // is asked, naming the place of the mistake.
    void klingeltonArten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("RTTTL") << "lied.rtttl" << QByteArray("Lied:d=4,o=5,b=120:c,e,g,8c6") << 0 << QString();
        // The same text as in the row above with one note less, under the second ending. Both
        // endings lead to the same reader.
        QTest::newRow("RTTTL als .rtx") << "lied.rtx" << QByteArray("Lied:d=4,o=5,b=120:c,e,g") << 0 << QString();
        QTest::newRow("iMelody")
            << "lied.imy"
            << QByteArray("BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nMELODY:c2e2g2\r\nEND:IMELODY\r\n") << 0
            << QString();
        QTest::newRow("Text") << "notiz.txt" << QByteArray("Einkaufsliste: Milch") << 6 << "ist kein Klingelton";
        QTest::newRow("Text als .mid") << "falsch.mid" << QByteArray("kein MIDI, nur Text") << 6
                                       << "ist keine gültige MIDI-Datei";
        // A good text ringtone, but under the ending of a MIDI file. The ending decides what is
        // expected, and the content is not tried as another kind.
        QTest::newRow("RTTTL als .mid") << "lied.mid" << QByteArray("Lied:d=4,o=5,b=120:c,e,g") << 6
                                        << "ist keine gültige MIDI-Datei";
        QTest::newRow("RTTTL mit Fehler") << "kaputt.rtttl" << QByteArray("Lied:d=4,o=5,b=120:c,x,g") << 6
                                          << "lässt sich nicht lesen";
    }
    void klingeltonArten()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        QVERIFY(dateiAnlegen(datei(name), inhalt));
        auto telefon = telefonStarten(OhneTakt);
        const QJsonObject zeile = einePort({"ringtone", "send", datei(name), "--slot", "0"}, *telefon, code);
        zeilePruefen(zeile, telefon->geraet(), "ringtone send", code);
        // The refused rows end here. The phone must have heard nothing, so the file is read and
        // converted before the search begins.
        if (code != 0) {
            QVERIFY2(zeile.value("message").toString().contains(meldung), qPrintable(zeile.value("message").toString()));
            QVERIFY(telefon->empfangen().isEmpty());
            return;
        }
        const QByteArray gesendet = telefon->gespeichert("ringtone0.mid");
        QVERIFY(gesendet.startsWith("MThd"));
        // The header of a MIDI file takes 14 bytes. More than 20 means that something follows it
        // and the conversion did not stop after the header.
        QVERIFY(gesendet.size() > 20);
    }

    // Only a regular file is sent: a FIFO would block the open for ever,
    // /dev/zero was reported as too large with 0 bytes. Refused as the logo
    // send refuses them, before the phone is asked.
    void klingeltonKeineDatei_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("FIFO") << datei("rohr.mid");
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("Ordner") << dateien_.path();
    }

    void klingeltonKeineDatei()
    {
        QFETCH(QString, pfad);
        std::optional<Fifo> fifo;
        // The FIFO is created in its own row only and is held for the whole test, so it is still
        // there while the program runs. The other two paths exist already.
        if (pfad.endsWith("rohr.mid") && !fifo.emplace(pfad).angelegt())
            QSKIP("no FIFO here");
        auto telefon = telefonStarten(OhneTakt);
        const QJsonObject zeile = einePort({"ringtone", "send", pfad, "--slot", "0"}, *telefon, 6);
        zeilePruefen(zeile, telefon->geraet(), "ringtone send", 6);
        // All three get the same message, the one for a file that cannot be read, and not one
        // about size or content.
        QCOMPARE(zeile.value("message").toString(),
                 QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(pfad));
        QVERIFY(!fifo || !fifo->eingegriffen());
        QVERIFY(telefon->empfangen().isEmpty());
    }

    void klingelZeigenUndSetzen()
    {
        auto telefon = telefonStarten(OhneTakt);
        QJsonObject zeile = einePort({"ringer", "show"}, *telefon, 0);
        zeilePruefen(zeile, telefon->geraet(), "ringer show", 0);
        for (const char *schluessel : {"type", "type_label", "volume", "volume_label", "demo"})
            QVERIFY2(zeile.contains(schluessel), schluessel);
        // A fresh phone rings normally and does not vibrate. The changes further below are
        // measured against this state.
        QCOMPARE(zeile.value("alert").toString(), "normal");
        QCOMPARE(zeile.value("vibration").toString(), "off");

        // The type counts as the window's "Typ" shows it: the phone's 41 is
        // shown as "Individuell 2", its number as 42.
        zeile = einePort({"ringer", "set", "--type", "42", "--volume", "5"}, *telefon, 0);
        QCOMPARE(zeile.value("type").toInt(), 42);
        QCOMPARE(zeile.value("type_label").toString(), "Individuell 2");
        QCOMPARE(zeile.value("volume_label").toString(), "ansteigend");
        // Type and volume go out together in one command. The comparison is exact, including the
        // blank after the equals sign, which is missing when only the volume is set.
        QVERIFY(telefon->befehle().contains("AT^KRTC= 41,5\r"));

        // Only the volume is given, but the phone's command has room for both values. The program
        // must send the type along as it stands, here still 41, or the ringtone would change too.
        zeile = einePort({"ringer", "set", "--volume", "2"}, *telefon, 0);
        QVERIFY(telefon->befehle().contains("AT^KRTC=41,2\r"));

        // What the user reads under "Typ" is what is given and what is reported.
        const struct {
            const char *angabe;
            const char *befehl;
            int nummer;
            const char *text;
        } typen[] = {
            {"12", "AT^KRTC= 11,2\r", 12, "12"},
            {"2", "AT^KRTC= 1,2\r", 2, "2"},
            {"40", "AT^KRTC= 39,2\r", 40, "40"},
            {"individuell1", "AT^KRTC= 42,2\r", 43, "Individuell 1"},
            {"Individual-3", "AT^KRTC= 40,2\r", 41, "Individuell 3"},
        };
        for (const auto &t : typen) {
            zeile = einePort({"ringer", "set", "--type", t.angabe}, *telefon, 0);
            QVERIFY2(telefon->befehle().contains(t.befehl), t.angabe);
            QCOMPARE(zeile.value("type").toInt(), t.nummer);
            QCOMPARE(zeile.value("type_label").toString(), t.text);
        }

        zeile = einePort({"ringer", "set", "--alert", "beep", "--vibration", "on"}, *telefon, 0);
        QCOMPARE(zeile.value("alert").toString(), "beep");
        QCOMPARE(zeile.value("vibration").toString(), "on");
        // The simulated phone's own state is asked as well, so the test does not rely only on what
        // the program reports.
        QVERIFY(telefon->steuern("state").contains("alert 2"));
    }

    void klingelSetzenAbgelehnt_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QString>("meldung");
        // 23 lies directly above the P60a's range; 1 and 44 lie on either side of the VX70's. The
        // model decides the limit, so all these refusals can come only after the phone has been
        // asked.
        QTest::newRow("Typ zu hoch") << "P60a" << QStringList{"--type", "23"} << "nicht im Bereich 2 bis 22";
        QTest::newRow("Typ 1") << "VX70" << QStringList{"--type", "1"} << "nicht im Bereich 2 bis 43";
        QTest::newRow("Typ 44") << "VX70" << QStringList{"--type", "44"} << "nicht im Bereich 2 bis 43";
        QTest::newRow("individuell beim T60a") << "T60a" << QStringList{"--type", "individuell2"}
                                               << "hat keinen Klingeltyp „Individuell 2“";
        QTest::newRow("Lautstärke 0 beim VX70") << "VX70" << QStringList{"--volume", "0"} << "nicht im Bereich 1 bis 5";
        QTest::newRow("R10 ohne Optionen") << "R10" << QStringList{"--vibration", "on"} << "kennt weder Alarmart";
        // Here each value is allowed by itself. The two are refused together because a type can be
        // set only while the phone rings normally.
        QTest::newRow("lautlos") << "T60a" << QStringList{"--alert", "silent", "--type", "3"} << "nur bei normalem Alarm";
    }

    void klingelSetzenAbgelehnt()
    {
        QFETCH(QString, modell);
        QFETCH(QStringList, optionen);
        QFETCH(QString, meldung);
        auto telefon = telefonStarten(OhneTakt + QStringList{"--model", modell});
        // The whole state is compared before and after. A command with several settings must not
        // carry out the first and then fail at the second.
        const QString vorher = telefon->steuern("state");
        const QJsonObject zeile = einePort(QStringList{"ringer", "set"} + optionen, *telefon, 5);
        zeilePruefen(zeile, telefon->geraet(), "ringer set", 5);
        QVERIFY2(zeile.value("message").toString().contains(meldung), qPrintable(zeile.value("message").toString()));
        QCOMPARE(telefon->steuern("state"), vorher);
    }

    // Digits of other scripts are no numbers: before, isDigit() let them
    // through and toInt() made them 0, so slot 0 was emptied.
    void fremdeZiffernFragenDasTelefonNicht_data()
    {
        QTest::addColumn<QStringList>("argumente");
        // The characters are given by their code points: an Arabic-Indic two, a full-width zero, a
        // full-width twelve made of two characters and a Devanagari three. All of them are digits
        // to Unicode, but none is one of the characters 0 to 9.
        QTest::newRow("arabisch-indische Zwei") << QStringList{"ringtone", "delete", "--slot", QString(QChar(0x0662))};
        QTest::newRow("Vollbreite Null") << QStringList{"ringtone", "delete", "--slot=" + QString(QChar(0xFF10))};
        QTest::newRow("Vollbreite Zwölf") << QStringList{"ringer", "set", "--type", QString(QChar(0xFF11)) + QChar(0xFF12)};
        QTest::newRow("devanagari Drei") << QStringList{"ringer", "set", "--volume", QString(QChar(0x0969))};
    }

    void fremdeZiffernFragenDasTelefonNicht()
    {
        QFETCH(QStringList, argumente);
        // Slot 0 is filled, so a deletion by mistake would be seen in the content as well as in
        // the state.
        auto telefon = telefonStarten(OhneTakt + QStringList{"--ringtone", datei("ton.mid")});
        const QString vorher = telefon->steuern("state");
        const Lauf lauf = starten(argumente + QStringList{"--port", telefon->geraet()});
        QCOMPARE(lauf.code, 2);
        QVERIFY2(QString::fromUtf8(lauf.fehler).contains("Ungültiger Wert für"), lauf.fehler.constData());
        QVERIFY(telefon->empfangen().isEmpty());
        QCOMPARE(telefon->gespeichert("ringtone0.mid"), dateiInhalt(datei("ton.mid")));
        QCOMPARE(telefon->steuern("state"), vorher);
    }

    // A read writes a regular file or none: a FIFO, a device or a folder is
    // refused before the phone hears a byte, and stays what it was. (Before,
    // the file written beside it was renamed over it.)
    void leseZielOhneDatei_data()
    {
        QTest::addColumn<QStringList>("befehl");
        // The kind of node at the target: 'p' for a FIFO, 'c' for a character device, 'd' for a
        // folder. After the run knotenArt must give the same letter.
        QTest::addColumn<char>("art");
        QTest::addColumn<QString>("meldung");
        const QStringList logo{"logo", "read"};
        const QStringList ton{"ringtone", "read", "--slot", "0"};
        QTest::newRow("Logo in FIFO") << logo << 'p' << KeineDateiText;
        QTest::newRow("Logo in Gerät") << logo << 'c' << KeineDateiText;
        QTest::newRow("Logo in Ordner") << logo << 'd' << OrdnerText;
        QTest::newRow("Klingelton in FIFO") << ton << 'p' << KeineDateiText;
        QTest::newRow("Klingelton in Gerät") << ton << 'c' << KeineDateiText;
        QTest::newRow("Klingelton in Ordner") << ton << 'd' << OrdnerText;
    }

    void leseZielOhneDatei()
    {
        QFETCH(QStringList, befehl);
        QFETCH(char, art);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString ziel = ordner.filePath("ziel");
        // Creating some of these nodes takes rights an ordinary user may not have. The helper then
        // gives the reason, and the row is skipped with it.
        if (const QString grund = knotenAnlegen(ziel, art); !grund.isEmpty())
            QSKIP(qPrintable(grund));
        QVERIFY(dateiAnlegen(datei("im-telefon.bmp"), fensterLogo(datei("foto.jpg"), 5)));
        auto telefon = telefonStarten(OhneTakt + QStringList{"--logo", datei("im-telefon.bmp"), "--ringtone", datei("ton.mid")});
        QStringList argumente = befehl;
        // The target belongs directly after the two words of the command, ahead of a --slot that
        // may follow.
        argumente.insert(2, ziel);

        const QJsonObject zeile = einePort(argumente, *telefon, 6);
        zeilePruefen(zeile, telefon->geraet(), befehl.mid(0, 2).join(' '), 6);
        QCOMPARE(zeile.value("message").toString(), meldung.arg(ziel));
        QVERIFY(telefon->empfangen().isEmpty());
        QCOMPARE(knotenArt(ziel), art);
        // The filters System and Hidden make FIFOs, devices and files with a leading dot appear
        // too. A temporary file left beside the target would thus be found.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"ziel"});
    }

    // Two devices whose names end alike (two links named x in two folders):
    // each port's result has a file of its own. Before, both wrote alle-x.bmp
    // and both were reported saved.
    void gleichEndendeGeraeteLesenInEigeneDateien()
    {
        // Two different pictures, so that files exchanged between the phones would be noticed and
        // not only files that are missing.
        const QList<QByteArray> logos{fensterLogo(datei("foto.jpg"), 5), fensterLogo(datei("klein.bmp"), 5)};
        std::vector<std::unique_ptr<SimuliertesTelefon>> telefone;
        QStringList argumente{"logo", "read", datei("alle.bmp"), "--json"};
        for (int i = 0; i < 2; ++i) {
            const QString logo = datei(QStringLiteral("logo%1.bmp").arg(i));
            QVERIFY(dateiAnlegen(logo, logos.at(i)));
            telefone.push_back(telefonStarten(OhneTakt + QStringList{"--logo", logo}));
            const QString ordner = datei(QStringLiteral("geraete%1").arg(i));
            QVERIFY(QDir().mkpath(ordner));
            // Both links are called x and differ only in their folder. A file name made from the
            // last part of the port alone would be the same for both.
            QVERIFY(QFile::link(telefone.back()->geraet(), ordner + "/x"));
            argumente << "--port" << ordner + "/x";
        }
        const Lauf lauf = starten(argumente);
        QCOMPARE(lauf.code, 0);
        const QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 2);
        // The lines come in the order of the ports in the call, so the first belongs to the first
        // phone. The names of the files are taken from the result and not assumed.
        const QString erste = liste.at(0).value("file").toString();
        const QString zweite = liste.at(1).value("file").toString();
        QVERIFY2(erste != zweite, qPrintable(erste));
        QCOMPARE(dateiInhalt(erste), logos.at(0));
        QCOMPARE(dateiInhalt(zweite), logos.at(1));
        QVERIFY(!QFile::exists(datei("alle-x.bmp")));
    }

    // A device held open by one name is not opened again through a link to
    // it, or the other way round. Root passes the exclusive-open guard; only
    // the lock file, taken by the device and not by the name, keeps it out.
    void geraetUeberVerweisNichtZweimal_data()
    {
        QTest::addColumn<bool>("gehaltenUeberVerweis");
        QTest::newRow("gehalten als pts, gerufen als Verweis") << false;
        QTest::newRow("gehalten als Verweis, gerufen als pts") << true;
    }

    void geraetUeberVerweisNichtZweimal()
    {
        QFETCH(bool, gehaltenUeberVerweis);
        auto telefon = telefonStarten(OhneTakt);
        const QString verweis = datei("telefon-verweis");
        // The link of the row before still lies in the shared folder and points to a phone that is
        // gone. QFile::link would fail on the existing name.
        QFile::remove(verweis);
        QVERIFY(QFile::link(telefon->geraet(), verweis));
        // The test itself holds the device, with the same class for serial ports that belongs to
        // the program. It stays open until close() further below.
        platform::QtSerialPort gehalten;
        gehalten.setPortName(gehaltenUeberVerweis ? verweis : telefon->geraet());
        QVERIFY(gehalten.open());

        const QString gerufen = gehaltenUeberVerweis ? telefon->geraet() : verweis;
        const Lauf lauf = starten({"identify", "--port", gerufen});
        // A device in use has a code of its own, 7, apart from the 3 for one that cannot be
        // opened.
        QCOMPARE(lauf.code, 7);
        QCOMPARE(QString::fromUtf8(lauf.fehler),
                 QStringLiteral("%1: Fehler: %1 wird von einem anderen Programm benutzt\n").arg(gerufen));
        QVERIFY(telefon->empfangen().isEmpty());

        // Through the settings, the message names the COM port.
        einstellungen({{2, gerufen}});
        const Lauf com = starten({"identify", "--port", "COM2"});
        QCOMPARE(com.code, 7);
        QVERIFY2(com.fehler.contains("COM 2 wird von einem anderen Programm benutzt"), com.fehler.constData());

        // Free again, it opens by either name.
        gehalten.close();
        // Shows that the refusal came from the open port and that the lock went with close().
        QCOMPARE(starten({"identify", "--port", verweis}).code, 0);
    }

    // Three phones of three models, served at once through the settings'
    // COM ports: one line each, in the order of the ports, each phone with
    // its own model's logo.
    void dreiTelefone()
    {
        const QStringList modelle{"VX70", "R10", "T60a"};
        // The numbers belong to the models in the line above, position by position.
        const QList<int> typen{5, 1, 4};
        std::vector<std::unique_ptr<SimuliertesTelefon>> telefone;
        QMap<int, QString> zuordnung;
        for (int i = 0; i < 3; ++i) {
            telefone.push_back(telefonStarten(OhneTakt + QStringList{"--model", modelle.at(i)}));
            // COM1 gets the first phone, COM2 the second and COM3 the third. Position i in the
            // lists thus belongs to COM i + 1.
            zuordnung.insert(i + 1, telefone.back()->geraet());
        }
        einstellungen(zuordnung, 1);
        const Lauf lauf = starten({"logo", "send", datei("foto.jpg"), "--all-ports", "--json"});
        QCOMPARE(lauf.code, 0);
        const QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 3);
        for (int i = 0; i < 3; ++i) {
            zeilePruefen(liste.at(i), QStringLiteral("COM%1").arg(i + 1), "logo send", 0);
            QCOMPARE(liste.at(i).value("model").toString(), modelle.at(i));
            // A logo made for another model would differ here. The conversion has to follow the
            // phone found on each port and not be done once for all.
            QCOMPARE(telefone[size_t(i)]->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), typen.at(i)));
        }

        // Reading from several: each port its own file.
        const Lauf lesen = starten({"logo", "read", datei("alle.bmp"), "--port", "COM2", "--port", "COM3"});
        QCOMPARE(lesen.code, 0);
        // The port's name goes between the name and the ending: alle.bmp becomes alle-COM2.bmp.
        // COM2 holds the R10 with number 1 and COM3 the T60a with number 4.
        QCOMPARE(dateiInhalt(datei("alle-COM2.bmp")), fensterLogo(datei("foto.jpg"), 1));
        QCOMPARE(dateiInhalt(datei("alle-COM3.bmp")), fensterLogo(datei("foto.jpg"), 4));
        QVERIFY(!QFile::exists(datei("alle.bmp")));
    }

    void einPortScheitertUnterVielen_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("codes");
        // The same failure everywhere it fails gives its code.
        QTest::newRow("gleich") << QStringList{"identify"} << 3 << QList<int>{0, 3};
        // Different failures give 1.
        QTest::newRow("verschieden") << QStringList{"ringtone", "delete", "--slot", "1"} << 1 << QList<int>{5, 3};
    }

    void einPortScheitertUnterVielen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QList<int>, codes);
        // The R10 answers on the first port, and the second device does not exist. Deleting slot 1
        // thus fails twice for different reasons: the R10 has no such slot (5), and the other port
        // cannot be opened (3).
        auto telefon = telefonStarten(OhneTakt + QStringList{"--model", "R10"});
        const Lauf lauf = starten(argumente + QStringList{"--json", "--port", telefon->geraet(), "--port", datei("weg")});
        QCOMPARE(lauf.code, code);
        const QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.at(0).value("code").toInt(), codes.at(0));
        QCOMPARE(liste.at(1).value("code").toInt(), codes.at(1));
        QCOMPARE(liste.at(1).value("port").toString(), datei("weg"));
    }

    // The messages follow the user's languages as the window program's do:
    // English where asked for, German otherwise; the JSON keys stay.
    void sprache_data()
    {
        QTest::addColumn<QString>("sprachen");
        QTest::addColumn<QString>("meldung");
        // A port that does not exist gives a longer message without needing a phone. Both
        // sentences are compared in full, so a half-translated text would be noticed.
        const QString englisch = "%1 could not be opened. There is no device %1: is the cable (the USB adapter) "
                                 "plugged in?";
        const QString deutsch = "%1 konnte nicht geöffnet werden. Das Gerät %1 gibt es nicht: Ist das Kabel (der "
                                "USB-Adapter) angesteckt?";
        QTest::newRow("englisch") << "en" << englisch;
        QTest::newRow("britisch über LANG") << "" << englisch;
        QTest::newRow("deutsch") << "de" << deutsch;
        // There are no French messages. The program then falls back to German and not to English.
        QTest::newRow("französisch") << "fr" << deutsch;
    }

    void sprache()
    {
        QFETCH(QString, sprachen);
        QFETCH(QString, meldung);
        QProcess prozess;
        inSprache(prozess, sprachen);
        const QString port = datei("nirgends");
        prozess.start(cli_, {"identify", "--json", "--port", port});
        const Lauf lauf = beendet(prozess);
        QCOMPARE(lauf.code, 3);
        const QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste.first().value("message").toString(), meldung.arg(port));
    }

    // --slot all reads every slot the model has into its own file and
    // empties them all; an empty slot is no failure while another holds one.
    void alleSpeicher()
    {
        const QByteArray ton = klingeltonDatei(600);
        // Slots 0 and 2 are filled and slot 1 is empty, so the reading must go on beyond the gap.
        auto vx70 = telefonStarten(OhneTakt + QStringList{"--ringtone", datei("ton.mid"), "--ringtone2", datei("ton.mid")});
        QJsonObject zeile = einePort({"ringtone", "read", datei("alle.mid"), "--slot", "all"}, *vx70, 0);
        zeilePruefen(zeile, vx70->geraet(), "ringtone read", 0);
        QCOMPARE(dateiInhalt(datei("alle-0.mid")), ton);
        QCOMPARE(dateiInhalt(datei("alle-2.mid")), ton);
        QVERIFY(!QFile::exists(datei("alle-1.mid")));
        const QJsonArray speicher = zeile.value("slots").toArray();
        // The empty slot has an entry too, marked with "empty", so a script can tell it from one
        // the model does not have.
        QCOMPARE(speicher.size(), 3);
        QCOMPARE(speicher.at(0).toObject().value("file").toString(), datei("alle-0.mid"));
        QCOMPARE(speicher.at(1).toObject().value("empty").toBool(), true);
        QCOMPARE(speicher.at(2).toObject().value("bytes").toInt(), ton.size());

        zeile = einePort({"ringtone", "delete", "--slot", "all"}, *vx70, 0);
        for (const char *name : {"ringtone0.mid", "ringtone1.mid", "ringtone2.mid"})
            QVERIFY2(vx70->gespeichert(name).isEmpty(), name);
        // After the deletion all three slots are empty. Only then is an empty phone a failure,
        // with the same message as for a single slot.
        zeile = einePort({"ringtone", "read", datei("nichts.mid"), "--slot", "all"}, *vx70, 5);
        QCOMPARE(zeile.value("message").toString(), "Es ist kein Midifile im Telefon gespeichert");

        // The R10 has one slot: one file, one delete.
        auto r10 = telefonStarten(OhneTakt + QStringList{"--model", "R10", "--ringtone", datei("ton.mid")});
        einePort({"ringtone", "read", datei("r10.mid"), "--slot", "all"}, *r10, 0);
        QCOMPARE(dateiInhalt(datei("r10-0.mid")), ton);
        einePort({"ringtone", "delete", "--slot", "all"}, *r10, 0);
        // The program may not try the slots the R10 lacks, not even to have them refused. The sum
        // is 0 only if neither of the two commands was sent.
        QCOMPARE(r10->befehle().count("AT^KBNW=\"MID\",1,0,0\r") + r10->befehle().count("AT^KBNW=\"MID\",2,0,0\r"), 0);
        QVERIFY(r10->gespeichert("ringtone0.mid").isEmpty());
    }

    // Three phones of three models backed up at once, each backup written
    // back into a fresh phone of its model at once: the same objects byte
    // for byte and the same ringer settings.
    void sichernUndZurueckschreiben()
    {
        // One phone to be backed up: its model and number, the ringtones it starts with and the
        // ringer settings given to it before the backup.
        struct Telefon {
            QString modell;
            qint32 telefontyp;
            QStringList vorrat;
            QStringList klingel;
        };
        QVERIFY(dateiAnlegen(datei("ton-kurz.mid"), klingeltonDatei(300)));
        // The three differ on purpose: the VX70 has a gap between two ringtones, the R10 has one
        // ringtone, and the T60a holds none. The ringer values differ too, so settings that were
        // exchanged or left at their defaults would be noticed.
        const QList<Telefon> telefone{
            {"VX70", 5, {"--ringtone", datei("ton.mid"), "--ringtone2", datei("ton-kurz.mid")},
             {"--type", "41", "--volume", "2"}},
            {"R10", 1, {"--ringtone", datei("ton-kurz.mid")}, {"--type", "7", "--volume", "1"}},
            {"T60a", 4, {}, {"--type", "3", "--volume", "4"}},
        };
        std::vector<std::unique_ptr<SimuliertesTelefon>> quellen;
        QMap<int, QString> zuordnung;
        for (const Telefon &t : telefone) {
            const QString logo = datei("logo-" + t.modell + ".bmp");
            QVERIFY(dateiAnlegen(logo, fensterLogo(datei("foto.jpg"), t.telefontyp)));
            quellen.push_back(telefonStarten(OhneTakt + QStringList{"--model", t.modell, "--logo", logo} + t.vorrat));
            QCOMPARE(starten(QStringList{"ringer", "set", "--port", quellen.back()->geraet()} + t.klingel).code, 0);
            // size() already counts the phone just added, so the numbers start at COM1.
            zuordnung.insert(int(quellen.size()), quellen.back()->geraet());
        }
        // The VX70 also beeps and vibrates.
        QCOMPARE(starten({"ringer", "set", "--alert", "beep", "--vibration", "on", "--port", quellen[0]->geraet()}).code, 0);
        einstellungen(zuordnung, 1);

        const QString ordner = datei("sicherung");
        const Lauf sichern = starten({"backup", ordner, "--all-ports", "--json"});
        QCOMPARE(sichern.code, 0);
        QCOMPARE(zeilen(sichern).size(), 3);

        // The manifest names each object with its size and checksum.
        const QString vx70Ordner = ordner + "-COM1";
        const QJsonObject manifest = QJsonDocument::fromJson(dateiInhalt(vx70Ordner + "/manifest.json")).object();
        QCOMPARE(manifest.value("model").toString(), "VX70");
        QVERIFY(!manifest.value("date").toString().isEmpty());
        const QJsonArray objekte = manifest.value("objects").toArray();
        // The logo and the three slots of the VX70, in this order. Index 0 is therefore the logo
        // and index 2 is slot 1, the one without a ringtone.
        QCOMPARE(objekte.size(), 4);
        const QByteArray logo = quellen[0]->gespeichert("logo.bmp");
        QCOMPARE(dateiInhalt(vx70Ordner + "/logo.bmp"), logo);
        QCOMPARE(objekte.at(0).toObject().value("size").toInt(), logo.size());
        QCOMPARE(objekte.at(0).toObject().value("sha256").toString(),
                 QCryptographicHash::hash(logo, QCryptographicHash::Sha256).toHex());
        QCOMPARE(objekte.at(2).toObject().value("empty").toBool(), true);
        QCOMPARE(manifest.value("ringer").toObject().value("alert").toString(), "beep");

        std::vector<std::unique_ptr<SimuliertesTelefon>> ziele;
        std::vector<std::unique_ptr<QProcess>> laeufe;
        for (qsizetype i = 0; i < telefone.size(); ++i) {
            ziele.push_back(telefonStarten(OhneTakt + QStringList{"--model", telefone.at(i).modell}));
            // All three are started before the first is waited for, so the restores run at the
            // same time.
            laeufe.push_back(imHintergrund({"restore", QStringLiteral("%1-COM%2").arg(ordner).arg(i + 1), "--port",
                                            ziele.back()->geraet()}));
        }
        for (size_t i = 0; i < ziele.size(); ++i) {
            const Lauf lauf = beendet(*laeufe[i]);
            QVERIFY2(lauf.code == 0, lauf.fehler.constData());
            QVERIFY(lauf.aus.contains("Zurückgeschrieben und geprüft"));
            // The names are the same for every model. Where a model lacks a slot or holds nothing
            // in it, both sides are empty and equal.
            for (const char *name : {"logo.bmp", "ringtone0.mid", "ringtone1.mid", "ringtone2.mid"})
                QVERIFY2(ziele[i]->gespeichert(name) == quellen[i]->gespeichert(name), name);
            // Read through the program from both phones, so the numbers are compared as the user
            // sees them. "demo" and the labels are left out.
            const QJsonObject vorher = einePort({"ringer", "show"}, *quellen[i], 0);
            const QJsonObject nachher = einePort({"ringer", "show"}, *ziele[i], 0);
            for (const char *schluessel : {"type", "volume", "alert", "vibration"})
                QVERIFY2(vorher.value(schluessel) == nachher.value(schluessel), schluessel);
        }
    }

    // A backup names the ringer type as the window shows it; one written
    // before, which named the phone's own number, restores the same type.
    void sicherungsversionUndKlingeltyp_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("angezeigt");
        // In version 2 the number 12 means what the window shows. In version 1 it is the phone's
        // own number, which the window shows one higher, as 13.
        QTest::newRow("heute") << 2 << 12 << 12;
        QTest::newRow("ältere Sicherung") << 1 << 12 << 13;
    }

    void sicherungsversionUndKlingeltyp()
    {
        QFETCH(int, version);
        QFETCH(int, gespeichert);
        QFETCH(int, angezeigt);
        auto quelle = telefonStarten(OhneTakt);
        QCOMPARE(starten({"ringer", "set", "--type", "12", "--port", quelle->geraet()}).code, 0);
        const QString ordner = datei(QStringLiteral("sicherung-v%1").arg(version));
        QCOMPARE(starten({"backup", ordner, "--port", quelle->geraet()}).code, 0);
        QJsonObject manifest = QJsonDocument::fromJson(dateiInhalt(manifestPfad(ordner))).object();
        // First makes sure what a backup looks like today: version 2 with the shown number 12.
        // Only then is it altered below into the version of the row.
        QCOMPARE(manifest.value("version").toInt(), 2);
        QCOMPARE(manifest.value("ringer").toObject().value("type").toInt(), 12);
        // Version and type are changed together. The older backup is imitated this way; the
        // objects stay as they were written.
        QVERIFY(manifestAendern([&](QJsonObject &m) {
            m.insert("version", version);
            QJsonObject klingel = m.value("ringer").toObject();
            klingel.insert("type", gespeichert);
            m.insert("ringer", klingel);
        })(ordner));

        auto ziel = telefonStarten(OhneTakt);
        QCOMPARE(einePort({"restore", ordner}, *ziel, 0).value("code").toInt(-1), 0);
        QCOMPARE(einePort({"ringer", "show"}, *ziel, 0).value("type").toInt(), angezeigt);
    }

    void zurueckschreibenAbgelehnt()
    {
        auto vx70 = telefonStarten(OhneTakt);
        const QString ordner = datei("vx70-sicherung");
        QCOMPARE(starten({"backup", ordner, "--port", vx70->geraet()}).code, 0);

        // Another model: refused before anything is written.
        auto r10 = telefonStarten(OhneTakt + QStringList{"--model", "R10"});
        // The backup itself is in order, so it takes the phone's answer to refuse it, with code 5.
        // The broken backups below are refused with 6, from the files alone.
        QJsonObject zeile = einePort({"restore", ordner}, *r10, 5);
        QVERIFY(zeile.value("message").toString().contains("stammt von einem VX70, am Port ist ein R10"));
        QVERIFY(!r10->empfangen().contains("AT^KBNW"));

        // Into a folder that holds something: refused before a phone is asked.
        zeile = einePort({"backup", ordner}, *vx70, 6);
        QVERIFY(zeile.value("message").toString().contains("ist nicht leer"));

        // A file changed since, or a manifest that points elsewhere: refused
        // before a phone is asked.
        const QString kaputt = datei("kaputt");
        QVERIFY(QDir().mkdir(kaputt));
        QByteArray manifest = dateiInhalt(ordner + "/manifest.json");
        // The model is changed to R10, but the objects are still those of a VX70, which has more
        // slots. The folder holds nothing but this manifest.
        QVERIFY(dateiAnlegen(kaputt + "/manifest.json", manifest.replace("\"VX70\"", "\"R10\"")));
        const auto abgelehnt = [&](const char *grund) {
            const Lauf lauf = starten({"restore", kaputt, "--port", vx70->geraet()});
            QCOMPARE(lauf.code, 6);
            QVERIFY2(lauf.fehler.contains(grund), lauf.fehler.constData());
        };
        abgelehnt("ist unbekannt");
        QVERIFY(dateiAnlegen(datei("ton-klein.mid"), klingeltonDatei(200)));
        QCOMPARE(starten({"ringtone", "send", datei("ton-klein.mid"), "--slot", "0", "--port", vx70->geraet()}).code, 0);
        const QString mitTon = datei("mit-ton");
        QCOMPARE(starten({"backup", mitTon, "--port", vx70->geraet()}).code, 0);
        // One byte more than the 200 that were backed up. The manifest still counts the old size
        // and checksum.
        QVERIFY(dateiAnlegen(mitTon + "/ringtone-0.mid", klingeltonDatei(201)));
        // This phone has already been used in the test, so its log is not empty. Only a log that
        // stays the same length shows that the restore asked nothing.
        const qsizetype vorher = vx70->empfangen().size();
        const Lauf geaendert = starten({"restore", mitTon, "--port", vx70->geraet()});
        QCOMPARE(geaendert.code, 6);
        QVERIFY2(geaendert.fehler.contains("Größe oder Prüfsumme"), geaendert.fehler.constData());
        QCOMPARE(vx70->empfangen().size(), vorher);
        QByteArray umgeleitet = dateiInhalt(mitTon + "/manifest.json");
        // The path leads out of the folder. It is refused for its name, before the question arises
        // whether a file lies there.
        QVERIFY(dateiAnlegen(mitTon + "/manifest.json", umgeleitet.replace("\"ringtone-0.mid\"", "\"../ton.mid\"")));
        const Lauf woanders = starten({"restore", mitTon, "--port", vx70->geraet()});
        QCOMPARE(woanders.code, 6);
        QVERIFY2(woanders.fehler.contains("heißt anders als erwartet"), woanders.fehler.constData());
    }

    // A forged or broken backup: refused before any phone is asked, with
    // the reason, and the phone keeps what it held. Each row alters a copy
    // of a good backup.
    void feindlicheSicherungAbgelehnt_data()
    {
        QTest::addColumn<Sicherungsaenderung>("aenderung");
        QTest::addColumn<QString>("grund");
        const auto objekteAls = [](const QJsonValue &wert) {
            return manifestAendern([wert](QJsonObject &m) { m.insert("objects", wert); });
        };
        const QString keineListe = "\"objects\" fehlt oder ist keine Liste";
        // Inserting an undefined value into a QJsonObject removes the key, so this row really has
        // no "objects". The rows below it keep the key with a value of the wrong kind.
        QTest::newRow("objects fehlt") << objekteAls(QJsonValue::Undefined) << keineListe;
        QTest::newRow("objects ein Text") << objekteAls("logo.bmp") << keineListe;
        QTest::newRow("objects ein Objekt") << objekteAls(QJsonObject{{"kind", "logo"}, {"slot", 0}}) << keineListe;
        QTest::newRow("objects leer") << objekteAls(QJsonArray()) << "unter \"objects\" fehlt das Logo";
        // The JSON reader keeps the last of two keys.
        QTest::newRow("objects zweimal, zuletzt leer")
            << manifestTextErsetzen("\"ringer\":", "\"objects\": [],\n    \"ringer\":")
            << "unter \"objects\" fehlt das Logo";
        // The last entry belongs to slot 2, which the message must name. An empty slot has an
        // entry as well, so a missing one is a fault of the manifest and does not simply mean an
        // empty slot.
        QTest::newRow("ein Speicher fehlt") << manifestAendern([](QJsonObject &m) {
            QJsonArray objekte = m.value("objects").toArray();
            objekte.removeLast();
            m.insert("objects", objekte);
        }) << "unter \"objects\" fehlt der Klingelton in Speicher 2";
        QTest::newRow("Logo zweimal") << manifestAendern([](QJsonObject &m) {
            QJsonArray objekte = m.value("objects").toArray();
            objekte.append(objekte.first());
            m.insert("objects", objekte);
        }) << "das Logo steht zweimal unter \"objects\"";
        // To the JSON reader 0 and 0.0 are the same number, so the text is changed here and the
        // message has to quote it as written.
        QTest::newRow("Speicher 0.0") << manifestTextErsetzen("\"slot\": 0", "\"slot\": 0.0")
                                      << "manifest.json enthält die Zahl 0.0";
        const QString logoVerweis = "\"logo.bmp\" ist ein Verweis";
        // The manifest is made to match the target's content here, while in the next row the bytes
        // are the original ones. In both cases the link alone is reason enough to refuse.
        QTest::newRow("logo.bmp ein Verweis auf eine fremde Datei")
            << verweisAuf("logo.bmp", datei("kein-bild.jpg")) << logoVerweis;
        QTest::newRow("logo.bmp ein Verweis auf ein Logo außerhalb") << verweisNachAussen("logo.bmp") << logoVerweis;
        QTest::newRow("manifest.json ein Verweis")
            << verweisNachAussen("manifest.json") << "\"manifest.json\" ist ein Verweis";
        QTest::newRow("logo.bmp ein JPEG") << dateiErsetzen("logo.bmp", dateiInhalt(datei("klein.jpg")))
                                           << "\"logo.bmp\" ist kein BMP-Bild";
        QTest::newRow("ringtone-0.mid kein MIDI")
            << dateiErsetzen("ringtone-0.mid", "Das ist Text, keine Melodie.\n")
            << "\"ringtone-0.mid\" ist keine MIDI-Datei";
    }

    void feindlicheSicherungAbgelehnt()
    {
        QFETCH(Sicherungsaenderung, aenderung);
        QFETCH(QString, grund);
        // Made in the first row and then used by all. The path is stored only after the backup has
        // succeeded, so a later row does not copy a folder that was never completed.
        if (guteSicherung_.isEmpty()) {
            QVERIFY(dateiAnlegen(datei("logo-VX70.bmp"), fensterLogo(datei("foto.jpg"), 5)));
            auto quelle =
                telefonStarten(OhneTakt + QStringList{"--logo", datei("logo-VX70.bmp"), "--ringtone", datei("ton.mid")});
            QCOMPARE(starten({"backup", datei("gute-sicherung"), "--port", quelle->geraet()}).code, 0);
            guteSicherung_ = datei("gute-sicherung");
        }
        // Every row changes a copy in a folder of its own, so the good backup stays as it was. The
        // files that verweisNachAussen moves beside the backup also lie in this folder and go with
        // it.
        const QTemporaryDir kopie(datei("feindlich-XXXXXX"));
        const QString ordner = kopie.filePath("sicherung");
        QVERIFY(ordnerKopieren(guteSicherung_, ordner));
        QVERIFY(aenderung(ordner));

        auto telefon = telefonStarten(OhneTakt);
        const QStringList namen{"logo.bmp", "ringtone0.mid", "ringtone1.mid", "ringtone2.mid"};
        QByteArrayList vorher;
        for (const QString &name : namen)
            vorher << telefon->gespeichert(name);
        const qsizetype empfangen = telefon->empfangen().size();
        const Lauf lauf = starten({"restore", ordner, "--port", telefon->geraet()});
        QCOMPARE(lauf.code, 6);
        QVERIFY2(QString::fromUtf8(lauf.fehler).contains(grund), lauf.fehler.constData());
        QVERIFY2(telefon->empfangen().size() == empfangen, "das Telefon wurde gefragt");
        for (qsizetype i = 0; i < namen.size(); ++i)
            QVERIFY2(telefon->gespeichert(namen.at(i)) == vorher.at(i), qPrintable(namen.at(i)));
    }

    // --timeout ends a command that would wait for a silent phone, and a
    // wait for a phone that does not come.
    void zeitgrenze_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        // Both give code 8 and the reason "time-limit", in contrast to the 9 and "timeout" for a
        // single command without an answer. Only the message tells a search that was cut short
        // from a wait in vain.
        QTest::newRow("Suche") << QStringList{"identify"} << "Nach 1 s abgebrochen (--timeout).";
        QTest::newRow("warten") << QStringList{"identify", "--wait"}
                                << "Innerhalb von 1 s hat sich kein Telefon gemeldet (--timeout).";
    }

    void zeitgrenze()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        // The phone is there but answers nothing, so without the limit the first row would go on
        // searching and the second would go on waiting.
        auto telefon = telefonStarten(OhneTakt + QStringList{"--fault", "silence on"});
        const Lauf lauf = starten(argumente + QStringList{"--timeout", "1", "--json", "--port", telefon->geraet()});
        QCOMPARE(lauf.code, 8);
        const QList<QJsonObject> liste = zeilen(lauf);
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste.first().value("message").toString(), meldung);
        QCOMPARE(liste.first().value("reason").toString(), "time-limit");
    }

    // --wait: the command waits for the phone to come and serves it once.
    void wartenAufTelefon()
    {
        auto telefon = telefonStarten(OhneTakt + QStringList{"--link", datei("kabel")});
        // The device disappears under its link before the program starts, so the program cannot
        // find the phone at its first look.
        QVERIFY(telefon->ok("device gone"));
        auto prozess = imHintergrund({"identify", "--wait", "--port", datei("kabel")});
        QByteArray fehler;
        // The phone may come back only after the program has said that it waits. Otherwise it
        // could be found at once, and the waiting would not have been tested.
        QVERIFY2(schreibtAufFehler(*prozess, "warte auf ein Telefon", fehler), fehler.constData());
        QVERIFY(telefon->steuern("device back").startsWith("ok"));
        const Lauf lauf = beendet(*prozess, fehler);
        QCOMPARE(lauf.code, 0);
        // Standard output holds the result line and nothing else; the remark about waiting went to
        // standard error.
        QCOMPARE(lauf.aus, datei("kabel").toUtf8() + ": VX70, SIM-Karte vorhanden\n");
    }

    // --wait --all-ports: phone after phone, each with a line as it is
    // served, until interrupted.
    void telefonUmTelefon()
    {
        auto telefon = telefonStarten(OhneTakt + QStringList{"--link", datei("theke")});
        einstellungen({{1, datei("theke")}}, 1);
        auto prozess = imHintergrund({"logo", "send", datei("foto.jpg"), "--wait", "--all-ports"});
        QByteArray fehler;
        // This message comes after the first phone has been served, so its logo can be compared
        // from here on.
        QVERIFY2(schreibtAufFehler(*prozess, "Telefon abziehen", fehler), fehler.constData());
        QCOMPARE(telefon->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), 5));

        // The first phone goes; the next, an R10, comes on the same cable.
        QVERIFY(telefon->ok("device gone"));
        // Empties the store and changes the model while the device is away. Without this the first
        // phone's logo would remain and could pass for the second's.
        QVERIFY(telefon->ok("store clear"));
        QVERIFY(telefon->ok("model R10"));
        // `fehler` still holds the output so far, so the 2 stands for the second announcement
        // since the start. Only when it has come is the program known to have noticed that the
        // first phone left.
        QVERIFY2(schreibtAufFehler(*prozess, "warte auf ein Telefon", fehler, 2), fehler.constData());
        QVERIFY(telefon->steuern("device back").startsWith("ok"));
        QVERIFY2(schreibtAufFehler(*prozess, "Telefon abziehen", fehler, 2), fehler.constData());
        QCOMPARE(telefon->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), 1));

        ::kill(pid_t(prozess->processId()), SIGINT);
        const Lauf lauf = beendet(*prozess);
        // An interrupt while waiting is the ordinary end of this mode and gives 0. In the middle
        // of a transfer it gives 130, as unterbrochenesSenden shows.
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.aus.count("COM1 (" + datei("theke").toUtf8() + "): Logo übertragen"), 2);
    }

    // Ctrl+C or a termination request in the middle of a logo's blocks (at
    // the line's real speed): the program says so and ends with the shell's
    // code for the signal, and leaves the phone in command state, so that
    // the next command finds it at once. A second signal ends it at once.
    void unterbrochenesSenden_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        // The shell's rule is 128 plus the number of the signal: 2 for SIGINT gives 130, and 15
        // for SIGTERM gives 143.
        QTest::newRow("Strg+C") << int(SIGINT) << 130;
        QTest::newRow("Beenden") << int(SIGTERM) << 143;
    }

    void unterbrochenesSenden()
    {
        QFETCH(int, signal);
        QFETCH(int, code);
        // Started without OhneTakt, so the blocks take their real time and the signal still falls
        // within the transfer.
        auto telefon = telefonStarten({});
        auto prozess = imHintergrund({"logo", "send", datei("foto.jpg"), "--port", telefon->geraet()});
        // Three block headers mean that the transfer is well under way. A fixed pause could be
        // over too early or too late, depending on the machine.
        QTRY_VERIFY_WITH_TIMEOUT(telefon->empfangen().count("AT^KBNW") >= 3, 30000);
        ::kill(pid_t(prozess->processId()), signal);
        const Lauf lauf = beendet(*prozess);
        // beendet() accepts only a normal exit. The program must therefore catch the signal, tidy
        // up and give this code itself; killed by the signal, it would give -1.
        QCOMPARE(lauf.code, code);
        QVERIFY2(lauf.fehler.contains("Unterbrochen."), lauf.fehler.constData());
        QVERIFY(telefon->gespeichert("logo.bmp").isEmpty());
        // The phone takes commands: the search's first probe is answered.
        const qsizetype vorher = telefon->empfangen().size();
        const QJsonObject zeile = einePort({"identify"}, *telefon, 0);
        QCOMPARE(zeile.value("model").toString(), "VX70");
        // The byte 0x1A is what the search sends to end a data entry, as telefonInDateneingabe
        // shows. If it is missing, the interrupted program had already left the phone in command
        // state.
        QVERIFY(!telefon->empfangen().mid(vorher).contains(QByteArray(1, '\x1a')));
    }

    // A phone another program left in data entry (a block's header sent,
    // its data never) takes the first probe for data: the search ends the
    // data entry and finds the phone with the next probe.
    void telefonInDateneingabe()
    {
        auto telefon = telefonStarten(OhneTakt);
        {
            // The braces close the test's own access before the program opens the device.
            QFile geraet(telefon->geraet());
            QVERIFY(geraet.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            // The header announces data that never follows. Unbuffered, it goes out at once and
            // does not wait for the file to be closed.
            QVERIFY(geraet.write("AT^KBNW=\"BMP\",0,1,3\r") > 0);
            // Closing before the phone has taken the header in could leave it in command state,
            // and the test would examine an ordinary search.
            QTRY_VERIFY_WITH_TIMEOUT(telefon->empfangen().contains("AT^KBNW"), 10000);
        }
        const qsizetype vorher = telefon->empfangen().size();
        const QJsonObject zeile = einePort({"identify"}, *telefon, 0);
        QCOMPARE(zeile.value("model").toString(), "VX70");
        // The counterpart to the last check of unterbrochenesSenden: here the byte must appear,
        // because only it brings the phone back to taking commands.
        QVERIFY(telefon->empfangen().mid(vorher).contains(QByteArray(1, '\x1a')));
    }

    // Phone after phone, the next phone on the cable at once, before two
    // looks could miss the first: another model, or the same model on a
    // device made anew (a USB adapter plugged in again). Each is served.
    void schnellerWechsel_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<qint32>("telefontyp");
        QTest::newRow("anderes Modell") << "R10" << 1;
        // With the same model the answer to the query does not change. The program has to notice
        // from the device that another phone is on the cable.
        QTest::newRow("gleiches Modell") << "VX70" << 5;
    }

    void schnellerWechsel()
    {
        QFETCH(QString, modell);
        QFETCH(qint32, telefontyp);
        auto telefon = telefonStarten(OhneTakt + QStringList{"--link", datei("theke")});
        einstellungen({{1, datei("theke")}}, 1);
        auto prozess = imHintergrund({"logo", "send", datei("foto.jpg"), "--wait", "--all-ports"});
        QByteArray fehler;
        QVERIFY2(schreibtAufFehler(*prozess, "Telefon abziehen", fehler), fehler.constData());

        // In contrast to telefonUmTelefon, the test does not wait for the program to notice that
        // the phone has gone. The four commands follow each other directly, so the gap may fall
        // between two looks.
        QVERIFY(telefon->ok("device gone"));
        QVERIFY(telefon->ok("store clear"));
        QVERIFY(telefon->ok("model " + modell));
        QVERIFY(telefon->steuern("device back").startsWith("ok"));
        // The second request to unplug shows that the new phone was served and not taken for the
        // one before.
        QVERIFY2(schreibtAufFehler(*prozess, "Telefon abziehen", fehler, 2), fehler.constData());
        QCOMPARE(telefon->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), telefontyp));

        ::kill(pid_t(prozess->processId()), SIGINT);
        const Lauf lauf = beendet(*prozess);
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.aus.count("Logo übertragen"), 2);
    }

    // Phone after phone, a cable plugged in after the start (a port the
    // port list shows only later) is served as the first one is.
    void spaeterAngestecktesKabel()
    {
        auto erstes = telefonStarten(OhneTakt);
        auto zweites = telefonStarten(OhneTakt + QStringList{"--model", "R10"});
        // This test calls the program's functions directly instead of starting it, because the
        // list of ports has to change while the run is going on.
        const auto gelesen = cli::BefehlszeileLesen({"logo", "send", datei("foto.jpg"), "--wait", "--all-ports"});
        // The command line reader gives either a job or something else, such as an error. std::get
        // would throw on the wrong kind, so the kind is checked first here and below.
        QVERIFY(std::holds_alternative<cli::Auftrag>(gelesen));
        const cli::Auftrag &auftrag = std::get<cli::Auftrag>(gelesen);
        const cli::Portangabe theke{erstes->geraet(), 0, erstes->geraet()};
        const cli::Portangabe spaeter{zweites->geraet(), 0, zweites->geraet()};
        // Prepared with the first port only; the second is not yet known at this point.
        const auto vorbereitet = cli::Vorbereiten(auftrag, {theke});
        QVERIFY(std::holds_alternative<cli::Vorbereitung>(vorbereitet));

        // The second cable shows once the first phone is served; the run
        // ends like a day at the counter, by an interrupt.
        bool angesteckt = false;
        QList<cli::Portergebnis> gehoert;
        cli::Ablaufmeldungen meldungen;
        // Called for each phone served. The first result makes the second port appear in the list,
        // and the second ends the run. The count of results thus drives the whole test without any
        // waiting times.
        meldungen.ergebnis = [&](const cli::Portergebnis &ergebnis) {
            gehoert << ergebnis;
            angesteckt = true;
            if (gehoert.size() == 2)
                cli::Unterbrechung() = true;
        };
        // Stands for the machine's port list. It captures by reference, so after the change of
        // `angesteckt` the next query already sees both ports.
        const cli::Portquelle portliste = [&] {
            return angesteckt ? QList<cli::Portangabe>{theke, spaeter} : QList<cli::Portangabe>{theke};
        };
        // Bounded: a port never served would otherwise keep it waiting.
        cli::Auftrag begrenzt = auftrag;
        // 60 seconds, set on a copy of the job. It matters only if the second port is not served,
        // as the interrupt ends the run otherwise.
        begrenzt.zeitgrenze = 60;
        cli::AufAllenPortsAusfuehren(begrenzt, {theke}, std::get<cli::Vorbereitung>(vorbereitet), {}, meldungen,
                                     portliste);
        // The flag belongs to the whole process, not to this run. Left set, it would still stand
        // for anything in this process that asks for it later.
        cli::Unterbrechung() = false;

        QCOMPARE(gehoert.size(), 2);
        // The order shows that the first phone was served before the second cable appeared.
        QCOMPARE(gehoert.at(0).port.geraet, theke.geraet);
        QCOMPARE(gehoert.at(1).port.geraet, spaeter.geraet);
        for (const cli::Portergebnis &ergebnis : std::as_const(gehoert))
            QCOMPARE(ergebnis.code, cli::Ausgang::Erfolg);
        QCOMPARE(erstes->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), 5));
        QCOMPARE(zweites->gespeichert("logo.bmp"), fensterLogo(datei("foto.jpg"), 1));
    }
};

QTEST_MAIN(tst_cli)
#include "tst_cli.moc"
