// The real program on a real X server under a window manager (Xvfb and
// openbox), driven by real key presses and clicks (xdotool, through XTEST),
// against the simulated phone on a pseudo-terminal. These cases need what the
// offscreen platform cannot give: window frames, focus moving between
// applications, keys going to the window that has the focus.

#include "SimuliertesTelefon.h"

#include "platform/Version.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Generous: the machine may be busy with other builds.
constexpr int Frist = 20000;

// Window titles as xdotool's regular expressions (it ignores case).
const QString StartfensterTitel = QStringLiteral("^(suche Telefon|Suche Mobile an COM [0-9])$");
const QString HauptfensterTitel = QStringLiteral("^zevizizaz v1\\.0\\.2  -  Korvane");
const QString PortDialogTitel = QStringLiteral("^zevizizaz - Einstellungen$");
// The SIM message and the exit screen.
const QString ZevizizazTitel = QStringLiteral("^zevizizaz$");
// The search's no-phone and modem questions.
const QString ProgrammstartTitel = QStringLiteral("Programmstart$");
const QString AnderesTitel = QStringLiteral("^Anderes Programm$");

// Designed places (twips / 15), inside each window's client area.
const QPoint SetupKnopf(636, 344);
const QPoint EndeKnopf(636, 402);
const QPoint OptCom4(110, 40);
const QPoint SpeichernKnopf(312, 96);

void beenden(QProcess &prozess)
{
    if (prozess.state() == QProcess::NotRunning)
        return;
    prozess.terminate();
    if (!prozess.waitForFinished(5000)) {
        prozess.kill();
        prozess.waitForFinished(5000);
    }
}

// Its own X server with openbox on a free display; both end with it.
class XSitzung {
public:
    ~XSitzung()
    {
        beenden(openbox_);
        beenden(xvfb_);
    }

    static QStringList fehlendeWerkzeuge()
    {
        QStringList fehlend;
        for (const char *name : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "xmessage"}) {
            if (QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
                fehlend.append(QLatin1String(name));
        }
        return fehlend;
    }

    bool starten(QString &fehler)
    {
        // Xvfb picks a free display and writes its number once it takes connections.
        xvfb_.setReadChannel(QProcess::StandardOutput);
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QDeadlineTimer frist(Frist);
        while (!xvfb_.canReadLine() && xvfb_.state() != QProcess::NotRunning && !frist.hasExpired())
            xvfb_.waitForReadyRead(100);
        const QString nummer = QString::fromLatin1(xvfb_.readLine()).trimmed();
        if (nummer.isEmpty()) {
            fehler = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(xvfb_.readAllStandardError());
            return false;
        }
        anzeige_ = QLatin1Char(':') + nummer;

        // A config folder of its own: openbox takes its defaults, not the user's.
        openbox_.setProcessEnvironment(umgebung());
        openbox_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        openbox_.setStandardOutputFile(QProcess::nullDevice());
        openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        while (!fensterManagerLaeuft()) {
            if (openbox_.state() == QProcess::NotRunning || frist.hasExpired()) {
                fehler = QStringLiteral("openbox did not take over the display ") + anzeige_;
                return false;
            }
            QTest::qWait(20);
        }
        return true;
    }

    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), anzeige_);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), konfig_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Runs an X tool on this display; its standard output, or nothing when it fails.
    std::optional<QByteArray> werkzeug(const QString &name, const QStringList &argumente) const
    {
        QProcess p;
        p.setProcessEnvironment(umgebung());
        p.start(name, argumente);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return p.readAllStandardOutput();
    }

    // The visible windows whose title matches.
    QList<qulonglong> fenster(const QString &titel) const
    {
        QList<qulonglong> ids;
        const auto aus = werkzeug(QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titel});
        if (aus) {
            for (const QByteArray &zeile : aus->split('\n')) {
                if (!zeile.trimmed().isEmpty())
                    ids.append(zeile.trimmed().toULongLong());
            }
        }
        return ids;
    }

    qulonglong einFenster(const QString &titel) const
    {
        const QList<qulonglong> ids = fenster(titel);
        return ids.size() == 1 ? ids.first() : 0;
    }

    qulonglong aktivesFenster() const
    {
        const auto aus = werkzeug(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
        return aus ? aus->trimmed().toULongLong() : 0;
    }

    // The window's outer rectangle: the window manager's frame around it, found
    // as its ancestor right below the root window.
    std::optional<QRect> rahmen(qulonglong id) const
    {
        QString fenster = QString::number(id);
        for (int tiefe = 0; tiefe < 8; ++tiefe) {
            const auto baum = werkzeug(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-id"), fenster});
            if (!baum)
                return std::nullopt;
            const QString wurzel = wert(*baum, "Root window id:").section(QLatin1Char(' '), 0, 0);
            const QString eltern = wert(*baum, "Parent window id:").section(QLatin1Char(' '), 0, 0);
            if (eltern.isEmpty())
                return std::nullopt;
            if (eltern == wurzel)
                break;
            fenster = eltern;
        }
        const auto info = werkzeug(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenster});
        if (!info)
            return std::nullopt;
        const int rand = wert(*info, "Border width:").toInt();
        return QRect(wert(*info, "Absolute upper-left X:").toInt() - rand, wert(*info, "Absolute upper-left Y:").toInt() - rand,
                     wert(*info, "Width:").toInt() + 2 * rand, wert(*info, "Height:").toInt() + 2 * rand);
    }

    // The screen's available area, as the window manager publishes it.
    std::optional<QRect> arbeitsflaeche() const
    {
        const auto aus = werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
        if (!aus)
            return std::nullopt;
        const QStringList zahlen = QString::fromLatin1(*aus).section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (zahlen.size() < 4)
            return std::nullopt;
        return QRect(zahlen[0].trimmed().toInt(), zahlen[1].trimmed().toInt(), zahlen[2].trimmed().toInt(),
                     zahlen[3].trimmed().toInt());
    }

    // Asks the window manager to activate the window and waits until it has.
    bool aktivieren(qulonglong id) const
    {
        return werkzeug(QStringLiteral("xdotool"),
                        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(id)})
            .has_value();
    }

    // A real press and release of the key, to the window with the focus.
    bool taste(const QString &name) const
    {
        return werkzeug(QStringLiteral("xdotool"), {QStringLiteral("key"), name}).has_value();
    }

    // The key goes down, or up, alone: a press held as long as a hand holds it.
    bool tasteRunter(const QString &name) const
    {
        return werkzeug(QStringLiteral("xdotool"), {QStringLiteral("keydown"), name}).has_value();
    }
    bool tasteHoch(const QString &name) const
    {
        return werkzeug(QStringLiteral("xdotool"), {QStringLiteral("keyup"), name}).has_value();
    }

    // A real click at a point of the window's client area.
    bool klicken(qulonglong id, QPoint punkt) const
    {
        return werkzeug(QStringLiteral("xdotool"),
                        // No --sync: it waits for ever when the pointer is there already.
                        // The server takes the move before the click all the same.
                        {QStringLiteral("mousemove"), QStringLiteral("--window"),
                         QString::number(id), QString::number(punkt.x()), QString::number(punkt.y()),
                         QStringLiteral("click"), QStringLiteral("1")})
            .has_value();
    }

private:
    bool fensterManagerLaeuft() const
    {
        const auto aus = werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return aus && aus->contains("window id");
    }

    static QString wert(const QByteArray &text, const char *schluessel)
    {
        for (const QByteArray &zeile : text.split('\n')) {
            const qsizetype pos = zeile.indexOf(schluessel);
            if (pos >= 0)
                return QString::fromLatin1(zeile.mid(pos + qstrlen(schluessel))).trimmed();
        }
        return {};
    }

    QProcess xvfb_;
    QProcess openbox_;
    QString anzeige_;
    QTemporaryDir konfig_;
};

// A copy of the program in a folder of its own, with COM 1 and COM 4 mapped to
// the simulated phone and a current settings file, so the search starts at once.
class LaufendesProgramm {
public:
    ~LaufendesProgramm() { beenden(prozess_); }

    bool starten(const XSitzung &x, const QString &geraet, QString &fehler)
    {
        const QString programm = ordner_.filePath(QStringLiteral("zevizizaz"));
        if (!ordner_.isValid() || !QFile::copy(QStringLiteral(ZEVIZIZAZ_PROGRAMM), programm)
            || !QDir(ordner_.path()).mkpath(QStringLiteral("config"))) {
            fehler = QStringLiteral("cannot set up the program folder ") + ordner_.path();
            return false;
        }
        QFile datei(ini());
        const QByteArray text = "[frmEinstellungen]\r\nVersion=" + platform::ProgrammVersion.toUtf8()
            + "\r\nComport=1\r\n\r\n[Schnittstellen]\r\nCOM1=" + geraet.toUtf8() + "\r\nCOM4=" + geraet.toUtf8() + "\r\n";
        if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size()) {
            fehler = QStringLiteral("cannot write ") + ini();
            return false;
        }
        datei.close();
        prozess_.setProcessEnvironment(x.umgebung());
        prozess_.setWorkingDirectory(ordner_.path());
        prozess_.setProcessChannelMode(QProcess::MergedChannels);
        prozess_.setStandardOutputFile(ordner_.filePath(QStringLiteral("ausgabe.txt")));
        prozess_.start(programm, {});
        if (!prozess_.waitForStarted(Frist)) {
            fehler = QStringLiteral("the program did not start: ") + prozess_.errorString();
            return false;
        }
        return true;
    }

    QString ini() const { return ordner_.filePath(QStringLiteral("config/zevizizaz.ini")); }

    QByteArray einstellungen() const
    {
        QFile datei(ini());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private:
    QTemporaryDir ordner_;
    QProcess prozess_;
};

double mitteAbstand(const QRect &r, const QRect &flaeche)
{
    const double dx = (r.x() + r.width() / 2.0) - (flaeche.x() + flaeche.width() / 2.0);
    const double dy = (r.y() + r.height() / 2.0) - (flaeche.y() + flaeche.height() / 2.0);
    return qMax(qAbs(dx), qAbs(dy));
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_desktop : public QObject {
    Q_OBJECT

    std::unique_ptr<XSitzung> x_;
    std::unique_ptr<SimuliertesTelefon> telefon_;
    std::unique_ptr<LaufendesProgramm> programm_;
    QProcess anderes_;

    XSitzung &x() { return *x_; }
    SimuliertesTelefon &telefon() { return *telefon_; }

    qsizetype gesendet(const QByteArray &befehl) { return telefon().befehle().count(befehl); }

    // Starts the phone with the given options and the program against it.
    void starten(const QStringList &telefonOptionen)
    {
        telefon_ = std::make_unique<SimuliertesTelefon>(telefonOptionen);
        QVERIFY2(telefon_->starten(), qPrintable(telefon_->fehler()));
        programm_ = std::make_unique<LaufendesProgramm>();
        QString fehler;
        QVERIFY2(programm_->starten(x(), telefon_->geraet(), fehler), qPrintable(fehler));
    }

    // Waits until exactly one visible window has the title; its id.
    qulonglong fensterAbwarten(const QString &titel)
    {
        qulonglong id = 0;
        const QDeadlineTimer frist(Frist);
        while (!(id = x().einFenster(titel)) && !frist.hasExpired())
            QTest::qWait(20);
        return id;
    }

    bool verschwunden(const QString &titel)
    {
        const QDeadlineTimer frist(Frist);
        while (!x().fenster(titel).isEmpty()) {
            if (frist.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // Setup on the main window; the port dialog's id.
    qulonglong setupOeffnen(qulonglong haupt)
    {
        if (!x().klicken(haupt, SetupKnopf))
            return 0;
        return fensterAbwarten(PortDialogTitel);
    }

    // Runs a search that was started by what the test did; true when it ends
    // with the main window, false when a question of the search comes instead.
    bool sucheFindetTelefon(qsizetype cmeeVorher)
    {
        const QDeadlineTimer frist(Frist);
        while (!frist.hasExpired()) {
            if (!x().fenster(ProgrammstartTitel).isEmpty())
                return false;
            if (gesendet("AT+CMEE=0\r") > cmeeVorher && x().einFenster(HauptfensterTitel))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        const QStringList fehlend = XSitzung::fehlendeWerkzeuge();
        QVERIFY2(fehlend.isEmpty(),
                 qPrintable(QStringLiteral("missing: ") + fehlend.join(QLatin1Char(' ')) + QStringLiteral("; run scripts/bootstrap")));
        x_ = std::make_unique<XSitzung>();
        QString fehler;
        QVERIFY2(x_->starten(fehler), qPrintable(fehler));
    }

    void cleanup()
    {
        beenden(anderes_);
        programm_.reset();
        telefon_.reset();
        // The next case starts on an empty screen.
        QVERIFY(verschwunden(QStringLiteral(".")));
    }

    void cleanupTestCase() { x_.reset(); }

    // An Escape that closes the SIM message is not taken for an Escape during
    // the next search pass: the search probes again and finds the phone.
    void simMeldungMitEscape()
    {
        starten({QStringLiteral("--no-sim")});
        const qulonglong meldung = fensterAbwarten(ZevizizazTitel);
        QVERIFY2(meldung, "no SIM message");
        QCOMPARE(gesendet("AT^KCKS?\r"), 1);
        const qsizetype atzVorher = gesendet("ATZ\r");
        QVERIFY(telefon().ok(QStringLiteral("sim on")));

        // Held like a hand holds it: the message closes on the press, and the
        // release reaches the window that has the focus after it.
        QVERIFY(x().aktivieren(meldung));
        QVERIFY(x().tasteRunter(QStringLiteral("Escape")));
        const bool zu = verschwunden(ZevizizazTitel);
        QVERIFY(x().tasteHoch(QStringLiteral("Escape")));
        QVERIFY2(zu, "Escape did not close the SIM message");
        QVERIFY2(sucheFindetTelefon(0), "the search asked instead of probing again");
        QVERIFY(gesendet("ATZ\r") > atzVorher);
        QCOMPARE(gesendet("AT^KCKS?\r"), 2);
    }

    // Setup, Escape in the port dialog (Abbruch), Setup again, Speichern: the
    // new search probes and finds the phone; the Escape belonged to the dialog.
    void portDialogMitEscape()
    {
        starten({});
        const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");

        const qulonglong dialog = setupOeffnen(haupt);
        QVERIFY2(dialog, "no port dialog");
        QVERIFY(x().aktivieren(dialog));
        QVERIFY(x().taste(QStringLiteral("Escape")));
        QVERIFY2(verschwunden(PortDialogTitel), "Escape did not act as Abbruch");
        QVERIFY(fensterAbwarten(HauptfensterTitel));

        const qulonglong wieder = setupOeffnen(haupt);
        QVERIFY2(wieder, "no port dialog the second time");
        const qsizetype cmeeVorher = gesendet("AT+CMEE=0\r");
        const qsizetype atzVorher = gesendet("ATZ\r");
        QVERIFY(x().klicken(wieder, SpeichernKnopf));
        QVERIFY2(sucheFindetTelefon(cmeeVorher), "the search asked instead of probing");
        QVERIFY(gesendet("ATZ\r") > atzVorher);
    }

    // A choice not yet saved survives a visit to another application.
    void portWahlNachAnwendungswechsel()
    {
        starten({});
        const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");
        // The first showing places the dialog once its frame is known; from
        // the second on, it opens where it stays, so clicks land where aimed.
        qulonglong dialog = setupOeffnen(haupt);
        QVERIFY2(dialog, "no port dialog");
        QVERIFY(x().aktivieren(dialog));
        QVERIFY(x().taste(QStringLiteral("Escape")));
        QVERIFY(verschwunden(PortDialogTitel));
        QVERIFY(fensterAbwarten(HauptfensterTitel));
        dialog = setupOeffnen(haupt);
        QVERIFY2(dialog, "no port dialog the second time");

        QVERIFY(x().klicken(dialog, OptCom4));

        anderes_.setProcessEnvironment(x().umgebung());
        anderes_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        anderes_.setStandardOutputFile(QProcess::nullDevice());
        anderes_.start(QStringLiteral("xmessage"),
                       {QStringLiteral("-title"), QStringLiteral("Anderes Programm"), QStringLiteral("Ein anderes Programm")});
        const qulonglong anderes = fensterAbwarten(AnderesTitel);
        QVERIFY2(anderes, "xmessage did not show");
        QVERIFY(x().aktivieren(anderes));
        QCOMPARE(x().aktivesFenster(), anderes);
        QVERIFY(x().aktivieren(dialog));
        QCOMPARE(x().aktivesFenster(), dialog);

        QVERIFY(x().klicken(dialog, SpeichernKnopf));
        QVERIFY(verschwunden(PortDialogTitel));
        const QByteArray ini = programm_->einstellungen();
        QVERIFY2(ini.contains("Comport=4\r\n"), ini.constData());
    }

    void rahmenMittig_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::newRow("frmStart") << StartfensterTitel;
        QTest::newRow("frmEinstellungen") << PortDialogTitel;
        QTest::newRow("frmEnde") << ZevizizazTitel;
    }

    // The window's frame, decorations included, sits in the middle of the
    // screen's available area.
    void rahmenMittig()
    {
        QFETCH(QString, titel);
        // A silent phone keeps the start window up while the probe runs.
        const bool start = titel == StartfensterTitel;
        starten(start ? QStringList{QStringLiteral("--fault"), QStringLiteral("silence on")} : QStringList{});
        if (!start) {
            const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
            QVERIFY2(haupt, "no main window");
            QVERIFY(x().klicken(haupt, titel == PortDialogTitel ? SetupKnopf : EndeKnopf));
        }
        const qulonglong id = fensterAbwarten(titel);
        QVERIFY2(id, "the window did not show");

        const auto flaeche = x().arbeitsflaeche();
        QVERIFY(flaeche);
        // The window manager frames the window after it is mapped; the
        // program may place it once more then.
        std::optional<QRect> r;
        const QDeadlineTimer frist(5000);
        while ((!(r = x().rahmen(id)) || mitteAbstand(*r, *flaeche) > 2.0) && !frist.hasExpired())
            QTest::qWait(20);
        QVERIFY(r);
        QVERIFY2(mitteAbstand(*r, *flaeche) <= 2.0,
                 qPrintable(QStringLiteral("frame %1 in the area %2").arg(text(*r), text(*flaeche))));
    }
};

QTEST_GUILESS_MAIN(tst_desktop)
#include "tst_desktop.moc"
