// The real program on a real X server under a window manager (Xvfb and
// openbox), driven by real key presses and clicks (xdotool, through XTEST),
// against the simulated phone on a pseudo-terminal. These cases need what the
// offscreen platform cannot give: window frames, focus moving between
// applications, keys going to the window that has the focus. What the
// program shows is read back as a screen reader reads it, over the
// accessibility bus of the session.

#include "Bildlaufbedienung.h"
#include "MidiTestdatei.h"
#include "Testfoto.h"
#include "SimuliertesTelefon.h"
#include "Uebersetzungsdatei.h"
#include "Vorleser.h"

#include "platform/Version.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <csignal>

namespace {

// Generous: the machine may be busy with other builds.
constexpr int Frist = 20000;

const QString BarrierefreiheitsBus = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// Window titles as xdotool's regular expressions (it ignores case).
const QString StartfensterTitel = QStringLiteral("^(suche Telefon|Suche Mobile an COM [0-9])$");
const QString HauptfensterTitel = QStringLiteral("^zevizizaz v1\\.0\\.2  -  Korvane");
const QString PortDialogTitel = QStringLiteral("^zevizizaz - Einstellungen$");
// The SIM message and the exit screen.
const QString ZevizizazTitel = QStringLiteral("^zevizizaz$");
// The search's no-phone and modem questions.
const QString ProgrammstartTitel = QStringLiteral("Programmstart$");
const QString AnderesTitel = QStringLiteral("^Anderes Programm$");
const QString SchriftWarnungTitel = QStringLiteral("Warnung Schriftgr");
// The same windows in English.
const QString HauptfensterTitelEnglisch = QStringLiteral("^zevizizaz v1\\.0\\.2  -  Korvane picture");
const QString PortDialogTitelEnglisch = QStringLiteral("^zevizizaz - Settings$");
const QString BildOeffnenTitelEnglisch = QStringLiteral("^Open picture$");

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
        beenden(a11yBus_);
        beenden(openbox_);
        beenden(xvfb_);
        beenden(sitzungsbus_);
    }

    static QStringList fehlendeWerkzeuge()
    {
        QStringList fehlend;
        for (const char *name : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "xmessage", "dbus-daemon", "xwd", "xwdtopnm"}) {
            if (QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
                fehlend.append(QLatin1String(name));
        }
        if (!QFileInfo(BarrierefreiheitsBus).isExecutable())
            fehlend.append(BarrierefreiheitsBus);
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
        if (!busStarten(fehler))
            return false;

        // On a loaded machine openbox has been seen to end at once, silently;
        // a second start takes over.
        for (int versuch = 1;; ++versuch) {
            if (fensterManagerStarten(frist))
                return true;
            if (versuch == 3 || frist.hasExpired()) {
                fehler = QStringLiteral("openbox did not take over the display %1 (%2, exit %3)")
                             .arg(anzeige_, openbox_.errorString())
                             .arg(openbox_.exitCode());
                return false;
            }
        }
    }

    bool fensterManagerStarten(const QDeadlineTimer &frist)
    {
        // A config folder of its own: openbox takes its defaults, not the user's.
        openbox_.setProcessEnvironment(umgebung());
        openbox_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        openbox_.setStandardOutputFile(QProcess::nullDevice());
        openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        while (!fensterManagerLaeuft()) {
            if (openbox_.state() == QProcess::NotRunning || frist.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), anzeige_);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAdresse_);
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

    // The titles of the visible windows, for a failure's message.
    QStringList fensterNamen() const
    {
        QStringList namen;
        for (const qulonglong id : fenster(QStringLiteral("."))) {
            const auto name = werkzeug(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(id)});
            namen.append(name ? QString::fromUtf8(name->trimmed()) : QStringLiteral("?"));
        }
        return namen;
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

    const Vorleser &vorleser() const { return vorleser_; }

    // A real click (button 1), or a wheel step (4 up, 5 down), at a point of the screen.
    bool klickenBei(QPoint punkt, int knopf = 1) const
    {
        return werkzeug(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(punkt.x()),
                                                    QString::number(punkt.y()), QStringLiteral("click"),
                                                    QString::number(knopf)})
            .has_value();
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

    // A real drag with button 1 from one point of the screen to another.
    bool ziehen(QPoint von, QPoint nach) const
    {
        const auto punkt = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
        return werkzeug(QStringLiteral("xdotool"), QStringList{QStringLiteral("mousemove")} + punkt(von)
                                                       + QStringList{QStringLiteral("mousedown"), QStringLiteral("1"),
                                                                     QStringLiteral("mousemove")}
                                                       + punkt(nach) + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")})
            .has_value();
    }

    // A window dragged by a real press on its title bar as a hand drags it:
    // the pointer goes down on the bar and moves in steps to the place, and
    // lets go once the frame has followed. openbox begins the drag with the
    // first motion past its threshold and moves the frame only with motions
    // after that, which on a busy machine may come before it has begun, so
    // the hand moves on the place until the frame is there. True when it is.
    bool titelZiehen(qulonglong id, QPoint von, QPoint nach) const
    {
        const auto maus = [this](const QStringList &befehle) {
            return werkzeug(QStringLiteral("xdotool"), befehle).has_value();
        };
        const auto hin = [&](QPoint p) {
            return maus({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        };
        const auto vorher = rahmen(id);
        if (!vorher || !hin(von) || !maus({QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        const QPoint ziel = vorher->topLeft() + (nach - von);
        const auto angekommen = [&] {
            const auto r = rahmen(id);
            return r && r->topLeft() == ziel;
        };
        for (const double anteil : {0.05, 0.1, 0.5, 1.0})
            hin(von + (nach - von) * anteil);
        const QDeadlineTimer frist(Frist);
        while (!angekommen() && !frist.hasExpired()) {
            hin(nach + QPoint(1, 1));
            hin(nach);
            QTest::qWait(20);
        }
        return maus({QStringLiteral("mouseup"), QStringLiteral("1")}) && angekommen();
    }

    // What the screen shows now, pixel for pixel as the X server holds it.
    QImage bildschirmfoto() const
    {
        // Into a file: a whole screen is more than a pipe holds.
        const QString datei = konfig_.filePath(QStringLiteral("bildschirm.ppm"));
        QProcess xwd, pnm;
        xwd.setProcessEnvironment(umgebung());
        xwd.setStandardOutputProcess(&pnm);
        pnm.setStandardOutputFile(datei);
        pnm.setStandardErrorFile(QProcess::nullDevice());
        xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
        pnm.start(QStringLiteral("xwdtopnm"), {});
        if (!xwd.waitForFinished(Frist) || !pnm.waitForFinished(Frist) || pnm.exitCode() != 0)
            return {};
        return QImage(datei, "PPM");
    }

    // Sets the X resources (RESOURCE_MANAGER) that programs read at their
    // start, as a desktop does; empty removes them.
    bool ressourcenSetzen(const QString &text) const
    {
        if (text.isEmpty())
            return werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"),
                                                      QStringLiteral("RESOURCE_MANAGER")})
                .has_value();
        return werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                  QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                                  QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"), text})
            .has_value();
    }

private:
    // A session bus of its own with the accessibility bus on it, switched on
    // as a desktop does for a screen reader: the program then shows itself there.
    bool busStarten(QString &fehler)
    {
        sitzungsbus_.setReadChannel(QProcess::StandardOutput);
        sitzungsbus_.start(QStringLiteral("dbus-daemon"),
                           {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        const QDeadlineTimer frist(Frist);
        while (!sitzungsbus_.canReadLine() && sitzungsbus_.state() != QProcess::NotRunning && !frist.hasExpired())
            sitzungsbus_.waitForReadyRead(100);
        busAdresse_ = QString::fromLatin1(sitzungsbus_.readLine()).trimmed();
        if (busAdresse_.isEmpty()) {
            fehler = QStringLiteral("dbus-daemon did not start");
            return false;
        }
        a11yBus_.setProcessEnvironment(umgebung());
        a11yBus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a11yBus_.setStandardOutputFile(QProcess::nullDevice());
        a11yBus_.start(BarrierefreiheitsBus, {QStringLiteral("--launch-immediately")});
        if (!a11yBus_.waitForStarted(Frist)) {
            fehler = QStringLiteral("the accessibility bus did not start");
            return false;
        }
        return vorleser_.verbinden(busAdresse_, fehler);
    }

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
    QProcess sitzungsbus_;
    QProcess a11yBus_;
    QString anzeige_;
    QString busAdresse_;
    Vorleser vorleser_;
    QTemporaryDir konfig_;
};

// A copy of the program in a folder of its own, with COM 1 and COM 4 mapped to
// the simulated phone and a current settings file, so the search starts at once.
class LaufendesProgramm {
public:
    ~LaufendesProgramm() { beenden(prozess_); }

    // `sprache`: the desktop's language settings for the program (LANGUAGE,
    // LANG); none, the test's own (German). `bildschirm`: the screen's
    // settings for Qt (QT_SCALE_FACTOR and the like).
    // `weitere`: more sections for the settings file.
    bool starten(const XSitzung &x, const QString &geraet, QString &fehler,
                 const QList<std::pair<QString, QString>> &sprache = {},
                 const QList<std::pair<QString, QString>> &bildschirm = {}, const QByteArray &weitere = {})
    {
        if (!einrichten(fehler))
            return false;
        QFile datei(ini());
        const QByteArray text = "[frmEinstellungen]\r\nVersion=" + platform::ProgrammVersion.toUtf8()
            + "\r\nComport=1\r\n\r\n[Schnittstellen]\r\nCOM1=" + geraet.toUtf8() + "\r\nCOM4=" + geraet.toUtf8() + "\r\n"
            + weitere;
        if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size()) {
            fehler = QStringLiteral("cannot write ") + ini();
            return false;
        }
        datei.close();
        QProcessEnvironment umgebung = x.umgebung();
        if (!sprache.isEmpty()) {
            umgebung.remove(QStringLiteral("LC_ALL"));
            umgebung.remove(QStringLiteral("LC_MESSAGES"));
        }
        for (const auto &[name, wert] : sprache + bildschirm)
            umgebung.insert(name, wert);
        return ausfuehren(umgebung, fehler);
    }

    // As on a machine where it never ran: no settings file; the serial
    // devices are looked for in `geraeteordner` in place of /dev.
    bool erstmalsStarten(const XSitzung &x, const QString &geraeteordner, QString &fehler)
    {
        QProcessEnvironment umgebung = x.umgebung();
        umgebung.insert(QStringLiteral("ZEVIZIZAZ_GERAETEORDNER"), geraeteordner);
        return einrichten(fehler) && ausfuehren(umgebung, fehler);
    }

    // Ends the program and starts it again in its folder, as it was started.
    bool neuStarten(QString &fehler)
    {
        beenden(prozess_);
        return ausfuehren(prozess_.processEnvironment(), fehler);
    }

    QString ini() const { return ordner_.filePath(QStringLiteral("config/zevizizaz.ini")); }
    QString ordner() const { return ordner_.path(); }

    // The command line of the next start.
    void setzeArgumente(const QStringList &argumente) { argumente_ = argumente; }

    void signalSenden(int signal) { ::kill(pid_t(prozess_.processId()), signal); }

    // The program's exit code once it has ended by itself within the time;
    // nothing while it runs on.
    std::optional<int> endeAbwarten(int millisekunden)
    {
        if (!prozess_.waitForFinished(millisekunden) || prozess_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return prozess_.exitCode();
    }

    // A file beside the program, where its file lists start.
    bool ablegen(const QString &name, const QByteArray &inhalt)
    {
        QDir().mkpath(QFileInfo(ordner_.filePath(name)).absolutePath());
        QFile datei(ordner_.filePath(name));
        return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
    }

    QByteArray einstellungen() const
    {
        QFile datei(ini());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private:
    bool einrichten(QString &fehler)
    {
        const QString programm = ordner_.filePath(QStringLiteral("zevizizaz"));
        if (!ordner_.isValid() || !QFile::copy(QStringLiteral(ZEVIZIZAZ_PROGRAMM), programm)
            || !QDir(ordner_.path()).mkpath(QStringLiteral("config"))) {
            fehler = QStringLiteral("cannot set up the program folder ") + ordner_.path();
            return false;
        }
        return true;
    }

    bool ausfuehren(const QProcessEnvironment &umgebung, QString &fehler)
    {
        prozess_.setProcessEnvironment(umgebung);
        prozess_.setWorkingDirectory(ordner_.path());
        prozess_.setProcessChannelMode(QProcess::MergedChannels);
        prozess_.setStandardOutputFile(ordner_.filePath(QStringLiteral("ausgabe.txt")), QIODevice::Append);
        prozess_.start(ordner_.filePath(QStringLiteral("zevizizaz")), argumente_);
        if (!prozess_.waitForStarted(Frist)) {
            fehler = QStringLiteral("the program did not start: ") + prozess_.errorString();
            return false;
        }
        return true;
    }

    QTemporaryDir ordner_;
    QProcess prozess_;
    QStringList argumente_;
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

// One hand movement on a scroll bar and what the program then shows (and,
// for the ringer bars, sends).
struct Schritt {
    Bildlauf::Bedienung bedienung;
    QString anzeige;
    QByteArray befehl;
};

QString name(Bildlauf::Bedienung b)
{
    for (const Bildlauf::Fall &fall : Bildlauf::alleFaelle()) {
        if (fall.bedienung == b)
            return QLatin1String(fall.name);
    }
    return {};
}

// Tells German from English: an umlaut or ß, a word that only the German
// source texts of the translation use and none of its English ones, or one
// of Qt's own German dialog words. Names read the same in both languages and
// count as neither: the phone models, zevizizaz, Korvane, Zentrova (the
// design's name in two titles), the ports "COM n", files and folders.
class DeutschErkennung {
public:
    DeutschErkennung()
    {
        QSet<QString> englisch;
        for (const Uebersetzungseintrag &e : uebersetzungsdatei::lesen(QStringLiteral(ZEVIZIZAZ_UEBERSETZUNG))) {
            deutsch_.unite(woerter(e.quelle));
            englisch.unite(woerter(e.uebersetzung));
        }
        deutsch_.subtract(englisch);
        for (const char *wort : {"ja", "nein", "abbrechen", "dateiname", "dateityp", "suchen", "zurück", "vorwärts",
                                 "detailansicht", "listenansicht", "schließen", "öffnen"})
            deutsch_.insert(QString::fromUtf8(wort));
        for (const char *name : {"zevizizaz", "korvane", "zentrova", "com", "vx70", "r10", "p60a", "n60a", "t60a"})
            deutsch_.remove(QLatin1String(name));
    }

    bool gelesen() const { return !deutsch_.isEmpty(); }

    bool istDeutsch(const QString &text) const
    {
        static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
        if (text.contains(umlaut))
            return true;
        for (const QString &wort : woerter(text)) {
            if (deutsch_.contains(wort))
                return true;
        }
        return false;
    }

private:
    static QSet<QString> woerter(const QString &text)
    {
        static const QRegularExpression trenner(QStringLiteral("[^\\p{L}0-9]+"));
        QSet<QString> menge;
        for (const QString &wort : text.toLower().split(trenner, Qt::SkipEmptyParts)) {
            if (wort.size() >= 3)
                menge.insert(wort);
        }
        return menge;
    }

    QSet<QString> deutsch_;
};

QList<QByteArray> einstellbefehle(const QList<QByteArray> &befehle)
{
    QList<QByteArray> gesucht;
    for (const QByteArray &b : befehle) {
        if (b.startsWith("AT^KRTC="))
            gesucht.append(b);
    }
    return gesucht;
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

    // Starts the phone with the given options and the program against it,
    // on a German desktop or on the given language settings, with the files
    // beside it.
    void starten(const QStringList &telefonOptionen, const QList<std::pair<QString, QString>> &sprache = {},
                 const QList<std::pair<QString, QByteArray>> &dateien = {},
                 const QList<std::pair<QString, QString>> &bildschirm = {}, const QByteArray &einstellungen = {},
                 const QStringList &argumente = {})
    {
        telefon_ = std::make_unique<SimuliertesTelefon>(telefonOptionen);
        QVERIFY2(telefon_->starten(), qPrintable(telefon_->fehler()));
        programm_ = std::make_unique<LaufendesProgramm>();
        for (const auto &[name, inhalt] : dateien)
            QVERIFY2(programm_->ablegen(name, inhalt), qPrintable(name));
        // A path in the arguments may name the program's folder, not known before.
        QStringList aufruf;
        for (const QString &a : argumente)
            aufruf.append(QString(a).replace(QStringLiteral("%ORDNER%"), programm_->ordner()));
        programm_->setzeArgumente(aufruf);
        QString fehler;
        QVERIFY2(programm_->starten(x(), telefon_->geraet(), fehler, sprache, bildschirm, einstellungen),
                 qPrintable(fehler));
    }

    // Every window title and everything a screen reader reads of the
    // program now (names and descriptions, shown or not) that is German,
    // with where it was read. `erwartet` must be among the names: proof
    // that the window meant was read.
    QStringList deutschGelesen(const DeutschErkennung &erkennung, const QString &erwartet)
    {
        QStringList gefunden;
        const auto pruefen = [&](const QString &wo, const QString &text) {
            if (erkennung.istDeutsch(text))
                gefunden.append(wo + QStringLiteral(": \"") + text + QLatin1Char('"'));
        };
        for (const QString &titel : x().fensterNamen())
            pruefen(QStringLiteral("window title"), titel);
        bool gesehen = false;
        for (const Vorleser::Objekt &o : vorleser().alle()) {
            gesehen = gesehen || o.name == erwartet;
            pruefen(o.rolle, o.name);
            pruefen(o.rolle + QStringLiteral(" description"), vorleser().beschreibung(o));
        }
        if (!gesehen)
            gefunden.append(QStringLiteral("nothing read is named \"") + erwartet + QLatin1Char('"'));
        return gefunden;
    }

    // Clicks the shown object with the role and name.
    bool anklicken(const QString &rolle, const QString &name)
    {
        const auto o = objektAbwarten(rolle, name);
        return o && x().klickenBei(o->flaeche.center());
    }

    // Clicks it once the main window takes input: entering a tab may ask
    // the phone first, and while it does the window takes none, so a click as
    // soon as the object shows would be lost (the ringtone tab's ringer query
    // at the line's speed outlasted the test on a busy machine). A list item
    // reads enabled all the while; the window's Ende button tells.
    bool bedienbarAnklicken(const QString &rolle, const QString &name)
    {
        const auto ende = objektAbwarten(QStringLiteral("push button"), QStringLiteral("Ende"));
        const QDeadlineTimer frist(Frist);
        while (ende && !vorleser().freigegeben(*ende) && !frist.hasExpired())
            QTest::qWait(20);
        return ende && vorleser().freigegeben(*ende) && anklicken(rolle, name);
    }

    // Waits until exactly one visible window has the title; its id.
    qulonglong fensterAbwarten(const QString &titel)
    {
        qulonglong id = 0;
        const QDeadlineTimer frist(Frist);
        while (!(id = x().einFenster(titel)) && !frist.hasExpired())
            QTest::qWait(20);
        if (!id)
            qWarning("no single window \"%s\" among: %s", qPrintable(titel), qPrintable(x().fensterNamen().join(QStringLiteral(" | "))));
        return id;
    }

    const Vorleser &vorleser() { return x().vorleser(); }

    std::optional<Vorleser::Objekt> objektAbwarten(const QString &rolle, const QString &name)
    {
        const QDeadlineTimer frist(Frist);
        std::optional<Vorleser::Objekt> o;
        while (!(o = vorleser().finden(rolle, name)) && !frist.hasExpired())
            QTest::qWait(50);
        return o;
    }

    // Waits until a screen reader reads the object as the text; what it
    // read last.
    QString liestAbwarten(const Vorleser::Objekt &o, const QString &text)
    {
        const QDeadlineTimer frist(Frist);
        QString gelesen;
        while ((gelesen = vorleser().name(o)) != text && !frist.hasExpired())
            QTest::qWait(20);
        return gelesen;
    }

    // Starts the program against a VX70 and opens the tab of the main
    // window with a click on it.
    void tabAufgeschlagen(const QString &tab)
    {
        starten({});
        QVERIFY2(fensterAbwarten(HauptfensterTitel), "no main window");
        const auto reiter = objektAbwarten(QStringLiteral("page tab"), tab);
        QVERIFY2(reiter, qPrintable(tab));
        QVERIFY(x().klickenBei(reiter->flaeche.center()));
    }

    // The part of the bar where the program's style draws it, on the screen:
    // the same style, size, range and value in this process tell.
    std::optional<QRect> bildschirmTeil(const Vorleser::Objekt &bar, bool pfeil, bool oben)
    {
        static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto wert = vorleser().wert(bar);
        if (!wert || !fusion)
            return std::nullopt;
        QScrollBar modell(Qt::Vertical);
        modell.setStyle(fusion.get());
        modell.setInvertedAppearance(true);
        modell.setRange(std::get<0>(*wert), std::get<1>(*wert));
        modell.setPageStep(1);
        modell.setValue(std::get<2>(*wert));
        modell.resize(bar.flaeche.size());
        const QRect r = pfeil ? Bildlauf::pfeil(&modell, oben) : Bildlauf::rinne(&modell, oben);
        return r.translated(bar.flaeche.topLeft());
    }

    // Moves the bar as a hand does: the pointer on its parts, the wheel over
    // it, or the keys once it has the focus.
    bool bedienen(const Vorleser::Objekt &bar, Bildlauf::Bedienung b)
    {
        using B = Bildlauf::Bedienung;
        const auto klick = [&](bool pfeil, bool oben) {
            const auto teil = bildschirmTeil(bar, pfeil, oben);
            return teil && x().klickenBei(teil->center());
        };
        const auto taste = [&](const char *name) {
            return vorleser().fokusGeben(bar) && x().taste(QLatin1String(name));
        };
        switch (b) {
        case B::PfeilOben: return klick(true, true);
        case B::PfeilUnten: return klick(true, false);
        case B::RinneUeberDemSchieber: return klick(false, true);
        case B::RinneUnterDemSchieber: return klick(false, false);
        case B::RadHoch: return x().klickenBei(bar.flaeche.center(), 4);
        case B::RadRunter: return x().klickenBei(bar.flaeche.center(), 5);
        case B::TasteHoch: return taste("Up");
        case B::TasteRunter: return taste("Down");
        case B::BildHoch: return taste("Prior");
        case B::BildRunter: return taste("Next");
        }
        return false;
    }

    // The window carries the program's icon, as the window manager reads it:
    // one of its pictures is the program's picture, pixel for pixel where
    // that is opaque (Qt gives a window without an icon a generic one).
    bool hatProgrammsymbol(qulonglong id)
    {
        const QImage symbol = QImage(QStringLiteral(ZEVIZIZAZ_PROGRAMMSYMBOL)).convertToFormat(QImage::Format_ARGB32);
        const auto aus = x().werkzeug(QStringLiteral("xprop"),
                                      {QStringLiteral("-id"), QString::number(id), QStringLiteral("-notype"),
                                       QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                                       QStringLiteral("_NET_WM_ICON")});
        if (symbol.isNull() || !aus || !aus->contains('='))
            return false;
        const QList<QByteArray> zahlen = aus->mid(aus->indexOf('=') + 1).split(',');
        // The property holds pictures one after the other: width, height, pixels.
        for (qsizetype i = 0; i + 2 <= zahlen.size();) {
            const qsizetype breite = zahlen[i].trimmed().toLongLong();
            const qsizetype hoehe = zahlen[i + 1].trimmed().toLongLong();
            i += 2;
            if (breite <= 0 || hoehe <= 0 || i + breite * hoehe > zahlen.size())
                return false;
            if (breite == symbol.width() && hoehe == symbol.height()) {
                bool gleich = true;
                for (int y = 0; y < hoehe && gleich; ++y) {
                    for (int x = 0; x < breite && gleich; ++x) {
                        const QRgb soll = symbol.pixel(x, y);
                        gleich = qAlpha(soll) != 255 || zahlen[i + y * breite + x].trimmed().toUInt() == soll;
                    }
                }
                if (gleich)
                    return true;
            }
            i += breite * hoehe;
        }
        return false;
    }

    template<class Bedingung> static bool bisWahr(Bedingung bedingung)
    {
        const QDeadlineTimer frist(Frist);
        while (!bedingung()) {
            if (frist.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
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

    // The window's frame once the window manager has framed it and it
    // stands still where `bedingung` wants it; the last frame read.
    template<class Bedingung> std::optional<QRect> rahmenAbwarten(qulonglong id, Bedingung bedingung)
    {
        std::optional<QRect> r;
        const QDeadlineTimer frist(Frist);
        while (!((r = x().rahmen(id)) && bedingung(*r)) && !frist.hasExpired())
            QTest::qWait(20);
        return r;
    }

    // Ends the program as a user does: the main window's Ende, then the
    // exit screen's Ende once it shows.
    void mitEndeBeenden(qulonglong haupt)
    {
        QVERIFY(x().klicken(haupt, EndeKnopf));
        const qulonglong ende = fensterAbwarten(ZevizizazTitel);
        QVERIFY2(ende, "no exit screen");
        const auto endeRahmen = x().rahmen(ende);
        QVERIFY(endeRahmen);
        std::optional<QRect> knopf;
        QVERIFY2(bisWahr([&] {
                     for (const Vorleser::Objekt &o : vorleser().alle()) {
                         if (o.rolle == QLatin1String("push button") && o.name == QLatin1String("Ende")
                             && !o.flaeche.isEmpty() && endeRahmen->contains(o.flaeche))
                             knopf = o.flaeche;
                     }
                     return knopf.has_value();
                 }),
                 "the exit screen's Ende did not show");
        QVERIFY(x().klickenBei(knopf->center()));
        QCOMPARE(programm_->endeAbwarten(Frist).value_or(-1), 0);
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
        x().ressourcenSetzen({});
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
        QVERIFY2(hatProgrammsymbol(meldung), "the message box has no icon of the program");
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

    // A phone on a USB adapter: plugged in while the port dialog of a first
    // start shows, it is offered there, chosen with the pointer and saved; the
    // search finds it, and after the program starts again it goes straight
    // to the search there and finds it without asking.
    void adapterImPortdialog()
    {
        QTemporaryDir geraete;
        QVERIFY(geraete.isValid());
        telefon_ = std::make_unique<SimuliertesTelefon>(QStringList{});
        QVERIFY2(telefon_->starten(), qPrintable(telefon_->fehler()));
        programm_ = std::make_unique<LaufendesProgramm>();
        QString fehler;
        QVERIFY2(programm_->erstmalsStarten(x(), geraete.path(), fehler), qPrintable(fehler));
        const qulonglong dialog = fensterAbwarten(PortDialogTitel);
        QVERIFY2(dialog, "no port dialog on the first start");

        const QString adapter = geraete.filePath(QStringLiteral("ttyUSB0"));
        QVERIFY(QFile::link(telefon().geraet(), adapter));
        const auto option = objektAbwarten(QStringLiteral("radio button"), adapter);
        QVERIFY2(option, "the adapter plugged in is not offered");
        QVERIFY(x().klickenBei(QPoint(option->flaeche.left() + 8, option->flaeche.center().y())));
        QVERIFY(x().klicken(dialog, SpeichernKnopf));
        QVERIFY2(sucheFindetTelefon(0), "the search on the adapter asked instead of finding the phone");
        const QByteArray ini = programm_->einstellungen();
        QVERIFY2(ini.contains("Comport=" + QFile::encodeName(adapter) + "\n"), ini.constData());

        const qsizetype cmeeVorher = gesendet("AT+CMEE=0\r");
        QVERIFY2(programm_->neuStarten(fehler), qPrintable(fehler));
        QVERIFY2(sucheFindetTelefon(cmeeVorher), "after the restart the search asked instead of finding the phone");
        QVERIFY(x().fenster(PortDialogTitel).isEmpty());
    }

    void rahmenMittig_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::newRow("frmStart") << StartfensterTitel;
        // On the first start: no place stored yet.
        QTest::newRow("frmBmpMid") << HauptfensterTitel;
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
        if (!start && titel != HauptfensterTitel) {
            const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
            QVERIFY2(haupt, "no main window");
            QVERIFY(x().klicken(haupt, titel == PortDialogTitel ? SetupKnopf : EndeKnopf));
        }
        const qulonglong id = fensterAbwarten(titel);
        QVERIFY2(id, "the window did not show");
        QVERIFY2(hatProgrammsymbol(id), "the window has no icon of the program");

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

    // The main window, dragged by its title bar elsewhere and the program
    // ended with Ende, stands there again at the next start.
    void hauptfensterlageGemerkt()
    {
        starten({});
        qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");
        const auto flaeche = x().arbeitsflaeche();
        QVERIFY(flaeche);
        // Framed: the frame's title bar lies above the window.
        const auto vorher = rahmenAbwarten(haupt, [&](const QRect &r) { return r.height() > 444 + 10; });
        QVERIFY(vorher);
        const QPoint schritt(-(vorher->x() - flaeche->x()) + 150, -(vorher->y() - flaeche->y()) + 120);
        QVERIFY2(!schritt.isNull(), qPrintable(text(*vorher)));
        const QPoint titel = vorher->topLeft() + QPoint(vorher->width() / 2, 8);
        QVERIFY(x().titelZiehen(haupt, titel, titel + schritt));
        const QPoint ziel = vorher->topLeft() + schritt;
        // Empty when the frame's corner comes to `ziel` in time; else what it did.
        const auto kommtAn = [&](qulonglong id, const QString &wie) {
            const auto r = rahmenAbwarten(id, [&](const QRect &r) { return r.topLeft() == ziel; });
            return r && r->topLeft() == ziel ? QString()
                                             : QStringLiteral("frame %1, %2 %3,%4")
                                                   .arg(r ? text(*r) : QStringLiteral("?"), wie)
                                                   .arg(ziel.x())
                                                   .arg(ziel.y());
        };
        const QString gezogen = kommtAn(haupt, QStringLiteral("dragged to"));
        QVERIFY2(gezogen.isEmpty(), qPrintable(gezogen));

        mitEndeBeenden(haupt);
        if (QTest::currentTestFailed())
            return;
        const QByteArray ini = programm_->einstellungen();
        QVERIFY2(ini.contains("Links=" + QByteArray::number(ziel.x())) && ini.contains("Oben=" + QByteArray::number(ziel.y())),
                 ini.constData());

        QString fehler;
        QVERIFY2(programm_->neuStarten(fehler), qPrintable(fehler));
        haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window after the new start");
        const QString wieder = kommtAn(haupt, QStringLiteral("left at"));
        QVERIFY2(wieder.isEmpty(), qPrintable(wieder));
    }

    void hauptfensterImSichtbaren_data()
    {
        QTest::addColumn<QByteArray>("gespeichert");
        // Where in the area the frame goes: a corner or the middle.
        QTest::addColumn<QString>("ecke");
        // Xvfb's one screen is named "screen".
        QTest::newRow("rechts unten hinaus")
            << QByteArray("Links=5000\r\nOben=4000\r\nBildschirm=screen\r\n") << QStringLiteral("unten rechts");
        QTest::newRow("links oben hinaus")
            << QByteArray("Links=-900\r\nOben=-700\r\nBildschirm=screen\r\n") << QStringLiteral("oben links");
        QTest::newRow("Bildschirm fort")
            << QByteArray("Links=5000\r\nOben=4000\r\nBildschirm=HDMI-9\r\n") << QStringLiteral("mitte");
        QTest::newRow("Müll")
            << QByteArray("Links=abc\r\nOben=99999999999999\r\nBildschirm=\r\n") << QStringLiteral("mitte");
    }

    // Whatever place the settings file holds, the main window's frame lies
    // within the screen's available area: a place beyond the edge goes just
    // to the edge, one that is no place to the middle.
    void hauptfensterImSichtbaren()
    {
        QFETCH(QByteArray, gespeichert);
        QFETCH(QString, ecke);
        starten({}, {}, {}, {}, "\r\n[frmBmpMid]\r\n" + gespeichert);
        const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");
        const auto flaeche = x().arbeitsflaeche();
        QVERIFY(flaeche);
        const auto r = rahmenAbwarten(haupt, [&](const QRect &r) { return r.height() > 444 + 10 && flaeche->contains(r); });
        QVERIFY(r);
        QVERIFY2(flaeche->contains(*r), qPrintable(QStringLiteral("frame %1 in the area %2").arg(text(*r), text(*flaeche))));
        if (ecke == QLatin1String("unten rechts"))
            QCOMPARE(r->bottomRight(), flaeche->bottomRight());
        else if (ecke == QLatin1String("oben links"))
            QCOMPARE(r->topLeft(), flaeche->topLeft());
        else
            QVERIFY2(mitteAbstand(*r, *flaeche) <= 2.0,
                     qPrintable(QStringLiteral("frame %1 in the area %2").arg(text(*r), text(*flaeche))));
    }

    // A panel that takes the lower part of the screen while the program
    // runs: the main window moves up out of its way.
    void hauptfensterWeichtDerLeiste()
    {
        starten({});
        const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");
        const auto vorher = rahmenAbwarten(haupt, [&](const QRect &r) { return r.height() > 444 + 10; });
        QVERIFY(vorher);
        const auto flaeche = x().arbeitsflaeche();
        QVERIFY(flaeche);
        // The panel reserves the screen's lower part up to 50 pixels above
        // the frame's bottom: the frame no longer fits where it is.
        const int unten = flaeche->bottom() - vorher->bottom() + 50;
        QVERIFY(unten > 0);
        anderes_.setProcessEnvironment(x().umgebung());
        anderes_.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), QStringLiteral("leiste"),
                                                    QStringLiteral("-geometry"), QStringLiteral("+0+0"),
                                                    QStringLiteral("Leiste")});
        QVERIFY(anderes_.waitForStarted(Frist));
        const qulonglong leiste = fensterAbwarten(QStringLiteral("^leiste$"));
        QVERIFY2(leiste, "no panel window");
        QVERIFY(x().werkzeug(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), QString::number(leiste), QStringLiteral("-f"),
                              QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"), QStringLiteral("-set"),
                              QStringLiteral("_NET_WM_STRUT_PARTIAL"),
                              QStringLiteral("0,0,0,%1,0,0,0,0,0,0,0,%2").arg(unten).arg(flaeche->right())}));
        const auto kleiner = [&] {
            const auto f = x().arbeitsflaeche();
            return f && f->height() == flaeche->height() - unten;
        };
        QVERIFY2(bisWahr(kleiner), "the window manager kept the area");
        const auto neu = x().arbeitsflaeche();
        const auto r = rahmenAbwarten(haupt, [&](const QRect &r) { return neu->contains(r); });
        QVERIFY(r);
        QVERIFY2(neu->contains(*r), qPrintable(QStringLiteral("frame %1 in the area %2").arg(text(*r), text(*neu))));
        // Moved just enough: its bottom on the panel's edge, across as before.
        QCOMPARE(r->bottom(), neu->bottom());
        QCOMPARE(r->x(), vorher->x());
    }

    // A ringtone too large for the phone: the refusal, and after it the
    // question whether to send a shortened version, each opens over the main
    // window, where the user is looking, though the first box's closing
    // leaves no window active for a moment.
    void fitFrageUeberDemHauptfenster()
    {
        starten({}, {}, {{QStringLiteral("lied.mid"), MidiTestdatei(400)}});
        const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");
        // The tab's ringer query answered slowly: the window is locked a
        // while after the tab shows, as on a busy machine.
        QVERIFY(telefon().ok("fault slow 1500 3"));
        QVERIFY(anklicken(QStringLiteral("page tab"), QStringLiteral("Klingeltöne")));
        QVERIFY2(bedienbarAnklicken(QStringLiteral("list item"), QStringLiteral("lied.mid")), "lied.mid is not listed");
        // The send button takes a click once the file's preview is ready.
        const auto senden = objektAbwarten(QStringLiteral("push button"), QStringLiteral("übertragen"));
        QVERIFY(senden);
        const QDeadlineTimer bereit(Frist);
        while (!vorleser().freigegeben(*senden) && !bereit.hasExpired())
            QTest::qWait(20);
        QVERIFY2(vorleser().freigegeben(*senden), "übertragen stayed disabled");
        QVERIFY(x().klickenBei(senden->flaeche.center()));
        const auto hauptRahmen = x().rahmen(haupt);
        QVERIFY(hauptRahmen);

        // Each box in turn: where its frame settles, then Return on it.
        const auto boxUeberHaupt = [&](const QString &textAnfang, const QString &knopf) {
            bool gezeigt = false;
            const QDeadlineTimer frist(Frist);
            while (!gezeigt && !frist.hasExpired()) {
                for (const Vorleser::Objekt &o : vorleser().alle()) {
                    gezeigt = gezeigt || (o.rolle == QLatin1String("label") && o.name.startsWith(textAnfang) &&
                                          !o.flaeche.isEmpty());
                }
                QTest::qWait(50);
            }
            if (!gezeigt)
                return QStringLiteral("no box saying \"%1…\"").arg(textAnfang);
            const qulonglong box = fensterAbwarten(ZevizizazTitel);
            if (!box)
                return QStringLiteral("no single box window");
            std::optional<QRect> r;
            const QDeadlineTimer setzen(5000);
            while ((!(r = x().rahmen(box)) || mitteAbstand(*r, *hauptRahmen) > 40.0) && !setzen.hasExpired())
                QTest::qWait(20);
            if (!r || mitteAbstand(*r, *hauptRahmen) > 40.0)
                return QStringLiteral("box \"%1…\" at %2, main window at %3")
                    .arg(textAnfang, r ? text(*r) : QStringLiteral("?"), text(*hauptRahmen));
            if (!anklicken(QStringLiteral("push button"), knopf))
                return QStringLiteral("no %1 on the box \"%2…\"").arg(knopf, textAnfang);
            const QDeadlineTimer zu(Frist);
            while (x().fenster(ZevizizazTitel).contains(box) && !zu.hasExpired())
                QTest::qWait(20);
            if (x().fenster(ZevizizazTitel).contains(box))
                return QStringLiteral("%1 did not close the box \"%2…\"").arg(knopf, textAnfang);
            return QString();
        };
        QString fehler = boxUeberHaupt(QStringLiteral("Der gewählte Klingelton ist zu groß"), QStringLiteral("OK"));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        fehler = boxUeberHaupt(QStringLiteral("Soll eine gekürzte Fassung"), QStringLiteral("Nein"));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // Closing the window, or a termination request, in the middle of a
    // logo's blocks at the line's real speed: the transfer is broken off
    // with the phone left in command state (it takes the next command as a
    // command, not as data), no box asks or reports anything, and the
    // window goes (closed: to the exit screen; a request: the program ends
    // with the signal's code).
    void endeWaehrendUebertragung_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Fenster schließen") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("Strg+C") << int(SIGINT);
    }

    void endeWaehrendUebertragung()
    {
        QFETCH(int, signal);
        QImage bild(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
        QByteArray png;
        {
            QBuffer puffer(&png);
            QVERIFY(puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "PNG"));
        }
        starten({}, {}, {{QStringLiteral("bunt.png"), png}});
        const qulonglong haupt = fensterAbwarten(HauptfensterTitel);
        QVERIFY2(haupt, "no main window");
        QVERIFY2(bedienbarAnklicken(QStringLiteral("list item"), QStringLiteral("bunt.png")), "bunt.png is not listed");
        const auto senden = objektAbwarten(QStringLiteral("push button"), QStringLiteral("übertragen"));
        QVERIFY(senden);
        const QDeadlineTimer bereit(Frist);
        while (!vorleser().freigegeben(*senden) && !bereit.hasExpired())
            QTest::qWait(20);
        QVERIFY(x().klickenBei(senden->flaeche.center()));
        const QDeadlineTimer bloecke(Frist);
        while (telefon().empfangen().count("AT^KBNW") < 3 && !bloecke.hasExpired())
            QTest::qWait(20);
        QVERIFY2(telefon().empfangen().count("AT^KBNW") >= 3, "the transfer did not start");

        if (signal) {
            programm_->signalSenden(signal);
            QCOMPARE(programm_->endeAbwarten(Frist).value_or(-1), 128 + signal);
        } else {
            QVERIFY(x().aktivieren(haupt));
            QVERIFY(x().taste(QStringLiteral("alt+F4")));
            QVERIFY2(verschwunden(HauptfensterTitel), "the main window stayed");
            QVERIFY2(fensterAbwarten(ZevizizazTitel), "no exit screen");
        }
        QVERIFY(telefon().gespeichert("logo.bmp").isEmpty());
        // In command state the phone takes a command as one; in a data
        // entry it would take it for data.
        const qsizetype vorher = telefon().befehle().count("AT+CGMM\r");
        QFile geraet(telefon().geraet());
        QVERIFY(geraet.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        QVERIFY(geraet.write("AT+CGMM\r") > 0);
        const QDeadlineTimer antwort(Frist);
        while (telefon().befehle().count("AT+CGMM\r") == vorher && !antwort.hasExpired())
            QTest::qWait(20);
        QVERIFY2(telefon().befehle().count("AT+CGMM\r") > vorher, "the phone was left in data entry");
    }

    // On an English desktop nothing German is left: the start window with
    // the SIM message over it, the main window's three tabs, the editor's
    // open dialog (Qt's own), the port dialog and the exit screen, read as a
    // screen reader reads them, with their titles.
    void englischOhneDeutsch()
    {
        const DeutschErkennung erkennung;
        QVERIFY2(erkennung.gelesen(), ZEVIZIZAZ_UEBERSETZUNG);
        starten({QStringLiteral("--no-sim")},
                {{QStringLiteral("LANGUAGE"), QStringLiteral("en")},
                 {QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}});
        QStringList deutsch;
        const auto lesen = [&](const QString &schritt, const QString &erwartet) {
            for (const QString &fund : deutschGelesen(erkennung, erwartet))
                deutsch.append(schritt + QStringLiteral(" - ") + fund);
        };

        const qulonglong meldung = fensterAbwarten(ZevizizazTitel);
        QVERIFY2(meldung, "no SIM message");
        QVERIFY(
            objektAbwarten(QStringLiteral("label"), QStringLiteral("The phone cannot be used without a SIM card.")));
        lesen(QStringLiteral("start window, SIM message"), QStringLiteral("OK"));
        QVERIFY(telefon().ok(QStringLiteral("sim on")));
        QVERIFY(x().aktivieren(meldung));
        QVERIFY(x().taste(QStringLiteral("Return")));

        const qulonglong haupt = fensterAbwarten(HauptfensterTitelEnglisch);
        QVERIFY2(haupt, "no English main window");
        for (const auto &[tab, erwartet] : {std::pair{QStringLiteral("Logo"), QStringLiteral("Fit pictures")},
                                            std::pair{QStringLiteral("Picture editor"), QStringLiteral("Brush width")},
                                            std::pair{QStringLiteral("Ringtones"), QStringLiteral("Ring options")}}) {
            QVERIFY2(anklicken(QStringLiteral("page tab"), tab), qPrintable(tab));
            QVERIFY2(objektAbwarten(QStringLiteral("label"), QStringLiteral("F1 - Help")), qPrintable(tab));
            lesen(QStringLiteral("tab ") + tab, erwartet);
            if (tab == QLatin1String("Picture editor")) {
                QVERIFY(anklicken(QStringLiteral("push button"), QStringLiteral("Open picture")));
                const qulonglong dialog = fensterAbwarten(BildOeffnenTitelEnglisch);
                QVERIFY2(dialog, "no open dialog");
                lesen(QStringLiteral("open dialog"), QStringLiteral("Cancel"));
                QVERIFY(x().aktivieren(dialog));
                QVERIFY(x().taste(QStringLiteral("Escape")));
                QVERIFY(verschwunden(BildOeffnenTitelEnglisch));
            }
        }

        QVERIFY(x().klicken(haupt, SetupKnopf));
        const qulonglong dialog = fensterAbwarten(PortDialogTitelEnglisch);
        QVERIFY2(dialog, "no port dialog");
        lesen(QStringLiteral("port dialog"), QStringLiteral("Which port is the data cable connected to?"));
        QVERIFY(x().aktivieren(dialog));
        QVERIFY(x().taste(QStringLiteral("Escape")));
        QVERIFY(verschwunden(PortDialogTitelEnglisch));

        QVERIFY(fensterAbwarten(HauptfensterTitelEnglisch));
        QVERIFY(x().klicken(haupt, EndeKnopf));
        QVERIFY2(fensterAbwarten(ZevizizazTitel), "no exit screen");
        QVERIFY2(objektAbwarten(QStringLiteral("push button"), QStringLiteral("Exit")), "no Exit on the exit screen");
        lesen(QStringLiteral("exit screen"), QStringLiteral("Exit"));

        QVERIFY2(deutsch.isEmpty(), qPrintable(deutsch.join(QLatin1Char('\n'))));
    }

    // The ringer bars of a VX70 at type 5, volume 3, moved as a hand moves
    // them. Whatever points up raises the value: the phone gets the new value
    // and a screen reader reads it in the label under the bar.
    void klingelreglerVonHand()
    {
        using B = Bildlauf::Bedienung;
        tabAufgeschlagen(QStringLiteral("Klingeltöne"));
        if (QTest::currentTestFailed())
            return;
        const auto typ = objektAbwarten(QStringLiteral("scroll bar"), QStringLiteral("Typ"));
        const auto volume = objektAbwarten(QStringLiteral("scroll bar"), QStringLiteral("Lautstärke"));
        QVERIFY(typ && volume);
        const auto lblTon = vorleser().labelDaneben(*typ, Vorleser::Seite::Unten);
        const auto lblVolume = vorleser().labelDaneben(*volume, Vorleser::Seite::Unten);
        QVERIFY(lblTon && lblVolume);
        // The query on opening the tab showed type 5, volume 3.
        QCOMPARE(liestAbwarten(*lblTon, QStringLiteral("6")), QStringLiteral("6"));
        QCOMPARE(liestAbwarten(*lblVolume, QStringLiteral("3")), QStringLiteral("3"));

        // Up first, so that the thumb leaves the trough room below it.
        const QList<std::pair<Vorleser::Objekt, Schritt>> schritte{
            {*typ, {B::PfeilOben, "7", "AT^KRTC= 6,3\r"}},
            {*typ, {B::RinneUeberDemSchieber, "8", "AT^KRTC= 7,3\r"}},
            {*typ, {B::RadHoch, "9", "AT^KRTC= 8,3\r"}},
            {*typ, {B::TasteHoch, "10", "AT^KRTC= 9,3\r"}},
            {*typ, {B::BildHoch, "11", "AT^KRTC= 10,3\r"}},
            {*typ, {B::RinneUnterDemSchieber, "10", "AT^KRTC= 9,3\r"}},
            {*typ, {B::PfeilUnten, "9", "AT^KRTC= 8,3\r"}},
            {*typ, {B::RadRunter, "8", "AT^KRTC= 7,3\r"}},
            {*typ, {B::TasteRunter, "7", "AT^KRTC= 6,3\r"}},
            {*typ, {B::BildRunter, "6", "AT^KRTC= 5,3\r"}},
            {*volume, {B::PfeilOben, "4", "AT^KRTC=5,4\r"}},
            {*volume, {B::PfeilUnten, "3", "AT^KRTC=5,3\r"}},
            {*volume, {B::RinneUeberDemSchieber, "4", "AT^KRTC=5,4\r"}},
            {*volume, {B::RinneUnterDemSchieber, "3", "AT^KRTC=5,3\r"}},
            {*volume, {B::RadHoch, "4", "AT^KRTC=5,4\r"}},
            {*volume, {B::RadRunter, "3", "AT^KRTC=5,3\r"}},
            {*volume, {B::TasteHoch, "4", "AT^KRTC=5,4\r"}},
            {*volume, {B::TasteRunter, "3", "AT^KRTC=5,3\r"}},
            {*volume, {B::BildHoch, "4", "AT^KRTC=5,4\r"}},
            {*volume, {B::BildRunter, "3", "AT^KRTC=5,3\r"}},
        };
        for (const auto &[bar, schritt] : schritte) {
            const bool typBar = bar.name == typ->name;
            const QString wo = bar.name + QStringLiteral(", ") + name(schritt.bedienung);
            const qsizetype vorher = einstellbefehle(telefon().befehle()).size();
            QVERIFY2(bedienen(bar, schritt.bedienung), qPrintable(wo));
            const Vorleser::Objekt &label = typBar ? *lblTon : *lblVolume;
            QCOMPARE(liestAbwarten(label, schritt.anzeige), schritt.anzeige);
            QVERIFY2(einstellbefehle(telefon().befehle()).mid(vorher) == QList<QByteArray>{schritt.befehl},
                     qPrintable(wo + QStringLiteral(": ")
                                + QString::fromLatin1(einstellbefehle(telefon().befehle()).mid(vorher).join(' '))));
        }
    }

    // The editor's brush width, 1 to 5 with 5 at the top: whatever points up
    // widens the brush; a screen reader reads the width beside the bar.
    void pinselbreiteVonHand()
    {
        using B = Bildlauf::Bedienung;
        tabAufgeschlagen(QStringLiteral("Bildeditor"));
        if (QTest::currentTestFailed())
            return;
        const auto bar = objektAbwarten(QStringLiteral("scroll bar"), QStringLiteral("Pinselbreite"));
        QVERIFY(bar);
        const auto lblMalBreite = vorleser().labelDaneben(*bar, Vorleser::Seite::Rechts);
        QVERIFY(lblMalBreite);
        QCOMPARE(liestAbwarten(*lblMalBreite, QStringLiteral("1")), QStringLiteral("1"));

        const QList<Schritt> schritte{
            {B::PfeilOben, "2", {}},    {B::RinneUeberDemSchieber, "3", {}}, {B::RadHoch, "4", {}},
            {B::TasteHoch, "5", {}},    {B::RinneUnterDemSchieber, "4", {}}, {B::PfeilUnten, "3", {}},
            {B::RadRunter, "2", {}},    {B::TasteRunter, "1", {}},           {B::BildHoch, "2", {}},
            {B::BildRunter, "1", {}},
        };
        for (const Schritt &schritt : schritte) {
            QVERIFY2(bedienen(*bar, schritt.bedienung), qPrintable(name(schritt.bedienung)));
            QCOMPARE(liestAbwarten(*lblMalBreite, schritt.anzeige), schritt.anzeige);
        }
    }

    // Started with a photo on the command line, the program opens with it
    // chosen on the logo tab, previewed as the phone will get it: at most
    // 16 colours. A real click on "Fehlerstreuung" changes the preview,
    // still within 16 colours.
    void bildVomAufruf()
    {
        QByteArray jpeg;
        QBuffer puffer(&jpeg);
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QVERIFY(foto(QSize(640, 480)).save(&puffer, "JPEG", 90));
        starten({}, {}, {{QStringLiteral("Urlaub/strand.jpg"), jpeg}}, {}, {},
                {QStringLiteral("%ORDNER%/Urlaub/strand.jpg")});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(fensterAbwarten(HauptfensterTitel), "no main window");
        QVERIFY2(objektAbwarten(QStringLiteral("list item"), QStringLiteral("strand.jpg")), "the photo is not listed");

        // The picture named "Vorschau", not its caption of the same name.
        const auto vorschau = objektAbwarten(QStringLiteral("graphic"), QStringLiteral("Vorschau"));
        QVERIFY(vorschau);
        // Inside the frame the label draws: the logo's pixels alone.
        const QRect innen = vorschau->flaeche.adjusted(2, 2, -2, -2);
        const auto farben = [&](const QImage &bild) {
            QSet<QRgb> gesehen;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    gesehen.insert(bild.pixel(x, y));
            return gesehen.size();
        };
        QImage logo;
        QVERIFY2(bisWahr([&] {
                     logo = x().bildschirmfoto().copy(innen);
                     return farben(logo) > 2;
                 }),
                 "no picture in the preview");
        QVERIFY2(farben(logo) <= 16, qPrintable(QString::number(farben(logo)) + " colours"));

        QVERIFY2(bedienbarAnklicken(QStringLiteral("check box"), QStringLiteral("Fehlerstreuung")),
                 "no box Fehlerstreuung");
        QImage gestreut;
        QVERIFY2(bisWahr([&] {
                     gestreut = x().bildschirmfoto().copy(innen);
                     return gestreut != logo;
                 }),
                 "the click on Fehlerstreuung left the preview as it was");
        QVERIFY2(farben(gestreut) <= 16, qPrintable(QString::number(farben(gestreut)) + " colours"));
    }

    // Started for a model without a phone: the main window comes without a
    // search, the editor draws under a real drag, and a phone operation
    // says that no phone is connected.
    void ohneTelefon()
    {
        starten({}, {}, {}, {}, {}, {QStringLiteral("--modell"), QStringLiteral("R10")});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(fensterAbwarten(HauptfensterTitel), "no main window");
        QVERIFY(x().fenster(ProgrammstartTitel).isEmpty());
        QCOMPARE(gesendet("AT\r"), 0);
        QVERIFY2(objektAbwarten(QStringLiteral("graphic"), QStringLiteral("R10")), "the R10 is not shown");

        QVERIFY(anklicken(QStringLiteral("page tab"), QStringLiteral("Bildeditor")));
        const auto leinwand = objektAbwarten(QStringLiteral("label"), QStringLiteral("Zeichenfläche"));
        QVERIFY(leinwand);
        const QRect flaeche = leinwand->flaeche;
        const QImage vorher = x().bildschirmfoto().copy(flaeche);
        const QPoint schritt(flaeche.width() / 4, 0);
        QVERIFY(x().ziehen(flaeche.center() - schritt, flaeche.center() + schritt));
        QVERIFY2(bisWahr([&] { return x().bildschirmfoto().copy(flaeche) != vorher; }),
                 "the drag left the canvas as it was");

        // Entering the ringtone tab asks no phone and shows no box.
        QVERIFY(bedienbarAnklicken(QStringLiteral("page tab"), QStringLiteral("Klingeltöne")));
        QVERIFY(bedienbarAnklicken(QStringLiteral("page tab"), QStringLiteral("Displaybild")));
        QVERIFY(x().fenster(ZevizizazTitel).isEmpty());
        QVERIFY(bedienbarAnklicken(QStringLiteral("push button"), QStringLiteral("Lesen")));
        QVERIFY2(fensterAbwarten(ZevizizazTitel), "no message");
        QVERIFY2(bisWahr([&] {
                     for (const Vorleser::Objekt &o : vorleser().alle())
                         if (o.rolle == QLatin1String("label")
                             && o.name.startsWith(QLatin1String("Es ist kein Telefon angeschlossen.")))
                             return true;
                     return false;
                 }),
                 "the message does not say that no phone is connected");
        QVERIFY(x().taste(QStringLiteral("Return")));
        QVERIFY(verschwunden(ZevizizazTitel));
        QCOMPARE(telefon().befehle().size(), 0);
    }

    void skaliert_data()
    {
        // The desktop's X resources and Qt's settings for the screen.
        QTest::addColumn<QString>("ressourcen");
        QTest::addColumn<QStringList>("einstellungen");
        QTest::addColumn<double>("geraetePixel");
        QTest::newRow("QT_SCALE_FACTOR 2") << QString() << QStringList{"QT_SCALE_FACTOR=2"} << 2.0;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 1.5") << QString() << QStringList{"QT_SCREEN_SCALE_FACTORS=1.5"} << 1.5;
        // A desktop scaled to 150 % sets Xft.dpi, which Qt takes as the scale.
        QTest::newRow("Xft.dpi 144") << QStringLiteral("Xft.dpi:\t144\n") << QStringList{} << 1.5;
    }

    // On a scaled screen Qt lays out in device-independent pixels, where the
    // windows keep their designed sizes: no warning about the font size, the
    // adjustment box takes a click and the editor draws under the pointer.
    void skaliert()
    {
        QFETCH(QString, ressourcen);
        QFETCH(QStringList, einstellungen);
        QFETCH(double, geraetePixel);
        // The accessibility bus gives places in device-independent pixels;
        // the pointer and the screen are in the X server's.
        const auto geraet = [geraetePixel](const QRect &r) {
            return QRect((QPointF(r.topLeft()) * geraetePixel).toPoint(), (QSizeF(r.size()) * geraetePixel).toSize());
        };
        if (!ressourcen.isEmpty())
            QVERIFY(x().ressourcenSetzen(ressourcen));
        QList<std::pair<QString, QString>> bildschirm;
        for (const QString &e : einstellungen)
            bildschirm.append({e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1)});
        starten({}, {}, {}, bildschirm);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(fensterAbwarten(HauptfensterTitel), "no main window");
        // The warning would have come before the main window.
        QVERIFY(x().fenster(SchriftWarnungTitel).isEmpty());

        const auto anpassen = objektAbwarten(QStringLiteral("check box"), QStringLiteral("Bilder anpassen"));
        QVERIFY(anpassen);
        QVERIFY(vorleser().freigegeben(*anpassen));
        const bool angekreuzt = vorleser().angekreuzt(*anpassen);
        QVERIFY(x().klickenBei(geraet(anpassen->flaeche).center()));
        QVERIFY(bisWahr([&] { return vorleser().angekreuzt(*anpassen) != angekreuzt; }));

        const auto reiter = objektAbwarten(QStringLiteral("page tab"), QStringLiteral("Bildeditor"));
        QVERIFY(reiter);
        QVERIFY(x().klickenBei(geraet(reiter->flaeche).center()));
        const auto leinwand = objektAbwarten(QStringLiteral("label"), QStringLiteral("Zeichenfläche"));
        QVERIFY(leinwand);
        QVERIFY(vorleser().freigegeben(*leinwand));
        const auto warnung = vorleser().finden(QStringLiteral("label"),
                                               QStringLiteral("Deaktiviert  -  falsche Standardschriftgröße"));
        QVERIFY(!warnung || warnung->flaeche.isEmpty());

        const QRect flaeche = geraet(leinwand->flaeche);
        const QImage vorher = x().bildschirmfoto().copy(flaeche);
        QVERIFY(!vorher.isNull());
        const QPoint schritt(flaeche.width() / 4, 0);
        QVERIFY(x().ziehen(flaeche.center() - schritt, flaeche.center() + schritt));
        QVERIFY2(bisWahr([&] { return x().bildschirmfoto().copy(flaeche) != vorher; }),
                 "the drag left the canvas as it was");
    }
};

QTEST_MAIN(tst_desktop)
#include "tst_desktop.moc"
