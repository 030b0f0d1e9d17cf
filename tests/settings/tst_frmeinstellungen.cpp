/*
 * Drives the settings dialog through its own calls and through simulated clicks, keys and window
 * events, then checks the chosen port or device, the bytes of the ini file and the state of the
 * serial port. Before every test, init() builds a fresh Testumgebung and a dialog on the test
 * channel, with callbacks that count saves and cancels; cleanup() takes them down in reverse.
 * Since the dialog already exists when a test body starts, a test that needs one built under other
 * conditions calls entladen() first and lets dialog() make the next. Plugged-in adapters are
 * played by symbolic links in a temporary folder that an environment variable names to the
 * program.
 */
#include "Einstellungswert.h"
#include "MeldungsRecorder.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "platform/QtSerialPort.h"
#include "settings/Einstellungsfehler.h"
#include "settings/Schnittstellen.h"
#include "settings/frmEinstellungen.h"
#include "settings/mdlEinstellungen.h"
#include "settings/mdlMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHideEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <fcntl.h>
#include <optional>
#include <utility>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A pseudo-terminal: the dialog's port is a real serial device opened on its
// secondary side.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        haupt_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        // The secondary side can be opened only after grantpt and unlockpt have both succeeded, so
        // the name is taken last. If a step fails, geraet_ stays empty. ptsname returns a static
        // buffer, which fromLocal8Bit copies at once.
        if (haupt_ >= 0 && ::grantpt(haupt_) == 0 && ::unlockpt(haupt_) == 0)
            geraet_ = QString::fromLocal8Bit(::ptsname(haupt_));
    }
    // The main side must stay open as long as a port uses the secondary one. The tests declare the
    // PseudoTerminal before the port, so the port is destroyed first.
    ~PseudoTerminal()
    {
        if (haupt_ >= 0)
            ::close(haupt_);
    }
    // The object owns the descriptor; a copy would close the same number twice.
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Empty when the pseudo-terminal could not be set up.
    QString geraet() const { return geraet_; }

private:
    int haupt_ = -1;
    QString geraet_;
};

// Asks for the path on each call, so that no helper holds on to one from an earlier test.
QString ini() { return mdlMain::IniDatei(); }

// A file that cannot be opened reads as empty. The callers compare with non-empty text, so a
// missing file fails the comparison too.
QByteArray dateiInhalt()
{
    QFile datei(ini());
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name without the ending, and init() and cleanup() then run around each row, so rows
// share neither dialog nor counters.
class tst_frmEinstellungen : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    // The device folder the dialog looks in, in place of /dev: each test
    // plugs in its own adapters. A short name, so the rows show it whole.
    QTemporaryDir geraete_{QDir::tempPath() + QStringLiteral("/g-XXXXXX")};
    // Raised by the callbacks set in init(). Tests compare both counters, so a cancel that also
    // counts as a save is noticed.
    int gespeichert_ = 0;
    int abgebrochen_ = 0;

    // WriteOnly truncates, so each call replaces the whole file. A failing check in here leaves
    // only this helper: the test is marked as failed, but its body runs on.
    void dateiSchreiben(const QByteArray &inhalt)
    {
        QFile datei(ini());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(inhalt), inhalt.size());
    }

    // The dialog on the test channel, as the window program makes it: made
    // on first use, unloaded by entladen().
    static QPointer<frmEinstellungen> &geladen()
    {
        // A QPointer turns null by itself when the dialog is destroyed, so dialog() does not hand
        // out a dangling pointer.
        static QPointer<frmEinstellungen> dialog;
        return dialog;
    }
    // Makes a dialog whenever none is loaded. Even a plain check such as dialog().isHidden() after
    // entladen() therefore creates a new one.
    static frmEinstellungen &dialog()
    {
        if (!geladen())
            geladen() = new frmEinstellungen(testkanal());
        return *geladen();
    }
    static void entladen()
    {
        // The pointer is cleared before the old dialog is told to unload. A second entladen() then
        // does nothing, and a dialog() call made meanwhile gets a new instance instead of the one
        // going away.
        if (frmEinstellungen *alt = std::exchange(geladen(), nullptr))
            alt->entladen();
    }

    // Searches all descendants by object name and type, and gives null when there is no match.
    // geraeteOptionen() relies on that null to find the end of the rows.
    template <typename T>
    static T *element(const char *name)
    {
        return dialog().findChild<T *>(QLatin1String(name));
    }

    // The temporary behind qPrintable lives until the end of the full expression, which is long
    // enough for the search.
    static QRadioButton *option(int n) { return element<QRadioButton>(qPrintable(QStringLiteral("optCOM%1").arg(n))); }

    // Collects every checked option instead of stopping at the first, so two options checked at
    // once show up as a list such as {3, 5}.
    static QList<int> gewaehlte()
    {
        QList<int> nummern;
        for (int n = 1; n <= 8; ++n) {
            if (option(n)->isChecked())
                nummern.append(n);
        }
        return nummern;
    }

    // Waits until the window is really active, because tests depend on what the dialog does on
    // activation and on the keyboard focus being there.
    void zeigenUndAktivieren()
    {
        dialog().zeigen();
        QVERIFY(QTest::qWaitForWindowActive(&dialog()));
    }

    // An adapter plugged in: a name in the device folder for a device elsewhere.
    QString anstecken(const QString &name, const QString &ziel = QStringLiteral("/dev/null"))
    {
        // The link's name is what the dialog lists; its target is only the device behind it.
        // /dev/null is the default because it exists, so the link does not dangle. An empty result
        // means that the link could not be made.
        const QString pfad = geraete_.filePath(name);
        return QFile::link(ziel, pfad) ? pfad : QString();
    }

    // Counts up from optGeraet1 until a name is missing, so it depends on the rows being numbered
    // without gaps. Tests fetch the list again after each change, since the rows may have been
    // rebuilt.
    static QList<QRadioButton *> geraeteOptionen()
    {
        QList<QRadioButton *> optionen;
        for (int n = 1;; ++n) {
            auto *o = element<QRadioButton>(qPrintable(QStringLiteral("optGeraet%1").arg(n)));
            if (!o)
                return optionen;
            optionen << o;
        }
    }

    static QStringList geraeteTexte()
    {
        QStringList texte;
        for (const QRadioButton *o : geraeteOptionen())
            texte << o->text();
        return texte;
    }

    // Reads the text on screen rather than gewaehltesGeraet(), because the text also carries the
    // "(nicht angeschlossen)" ending. Empty when no row is chosen.
    static QString gewaehltesGeraetGezeigt()
    {
        for (const QRadioButton *o : geraeteOptionen()) {
            if (o->isChecked())
                return o->text();
        }
        return {};
    }

private slots:
    // Runs once, before the first init() makes a dialog, so the first dialog already finds the
    // variable set.
    void initTestCase()
    {
        QVERIFY(geraete_.isValid());
        qputenv("ZEVIZIZAZ_GERAETEORDNER", QFile::encodeName(geraete_.path()));
    }

    void init()
    {
        // No port on the channel: a test that needs one gives it its own.
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        // The environment has to stand before the next lines, since dialog() builds the window on
        // testkanal().
        QVERIFY(umgebung_->bereit());
        gespeichert_ = abgebrochen_ = 0;
        // These callbacks are set on the dialog that exists now. A test that unloads it and goes
        // on with another does not count saves or cancels on the new one.
        dialog().setzeNachSpeichern([this] { ++gespeichert_; });
        dialog().setzeNachAbbruch([this] { ++abgebrochen_; });
    }

    void cleanup()
    {
        // The dialog goes before the environment because it was built on that environment's
        // channel.
        entladen();
        umgebung_.reset();
        QDir ordner(geraete_.path());
        // QDir::System is needed because a link to /dev/null is a device, not a regular file.
        // Without it the links would stay and show up as adapters in the next test. Removing a
        // link leaves its target alone.
        for (const QString &name : ordner.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY(ordner.remove(name));
    }

    // --- EinstellungenLaden and the device names ---

    void einstellungenLaden_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        // Builds the smallest file with a port in it; comport("3") gives the section line and then
        // "Comport=3".
        const auto comport = [](const QByteArray &wert) { return "[frmEinstellungen]\nComport=" + wert + "\n"; };
        QTest::newRow("3") << comport("3") << 5 << 3;
        // Only the leading number counts, as FuehrendeZahl() reads it: "3x" is 3, while "x3"
        // further down is 0 and so no port.
        QTest::newRow("3x") << comport("3x") << 5 << 3;
        QTest::newRow("blank vor 3") << comport(" 3") << 0 << 3;
        QTest::newRow("1") << comport("1") << 5 << 1;
        QTest::newRow("8") << comport("8") << 5 << 8;
        // From here on the value is no port from 1 to 8, so the option chosen before must stay: 0
        // and 9 lie just outside the range, -3 below it, and the 30-digit number must not wrap
        // into it.
        QTest::newRow("0") << comport("0") << 5 << 5;
        QTest::newRow("9") << comport("9") << 5 << 5;
        QTest::newRow("minus 3") << comport("-3") << 5 << 5;
        QTest::newRow("x3") << comport("x3") << 5 << 5;
        QTest::newRow("leer") << comport("") << 5 << 5;
        QTest::newRow("riesig") << comport("300000000000000000000000000003") << 5 << 5;
        QTest::newRow("no value") << QByteArray("[frmEinstellungen]\nVersion=1.0.2\n") << 5 << 5;
        QTest::newRow("keine datei") << QByteArray() << 5 << 5;
        // Starting from no choice shows that a bad value does not bring in a default either.
        QTest::newRow("nichts gewaehlt bleibt so") << comport("9") << 0 << 0;
    }

    void einstellungenLaden()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        if (!datei.isEmpty())
            dateiSchreiben(datei);
        // The earlier choice is made before loading. Where the row expects 5 again, this shows
        // that loading left it alone; 0 leaves a fresh dialog without a choice.
        dialog().optionWaehlen(vorher);
        mdlEinstellungen::EinstellungenLaden(dialog());
        QCOMPARE(dialog().gewaehlterPort(), nachher);
        // Checks the buttons as well as the dialog's answer. A nachher of 0 stands for no checked
        // option.
        QCOMPARE(gewaehlte(), nachher ? QList<int>{nachher} : QList<int>{});
    }

    void fuehrendeZahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        QTest::newRow("zahl") << "3" << qint64(3);
        QTest::newRow("zahl mit rest") << "3x" << qint64(3);
        QTest::newRow("blanks davor") << "  42 " << qint64(42);
        QTest::newRow("tab davor") << "\t7" << qint64(7);
        QTest::newRow("plus") << "+6" << qint64(6);
        // The sign belongs to the number, so "-2" comes out below 1 and is refused as a port
        // instead of being read as 2.
        QTest::newRow("minus") << "-2" << qint64(-2);
        QTest::newRow("kein anfang mit ziffer") << "x3" << qint64(0);
        QTest::newRow("no value") << "<no value>" << qint64(0);
        QTest::newRow("leer") << "" << qint64(0);
        // Reading stops at the blank after the first digit: the result is 1, not 12.
        QTest::newRow("zahl nach blank im wort") << "1 2" << qint64(1);
        // Only ASCII digits are digits: another script's 3 is no number.
        QTest::newRow("arabisch-indisch") << QString(QChar(0x0663)) << qint64(0);
        QTest::newRow("vollbreit") << QString(QChar(0xFF13)) << qint64(0);
        QTest::newRow("hochgestellt") << QString(QChar(0x00B3)) << qint64(0);
        QTest::newRow("ascii dann fremd") << "2" + QString(QChar(0x0663)) << qint64(2);
    }

    void fuehrendeZahl()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        QCOMPARE(mdlEinstellungen::FuehrendeZahl(text), zahl);
    }

    void fuehrendeZahlLaeuftNichtUeber()
    {
        // 400 digits go far beyond qint64. The exact result is left open; it only has to stay on
        // its own side of the range 1 to 8, so that overflow cannot produce a valid port.
        const qint64 zahl = mdlEinstellungen::FuehrendeZahl(QString(400, u'9'));
        QVERIFY(zahl > 8);
        QVERIFY(mdlEinstellungen::FuehrendeZahl(QString(400, u'9').prepend(u'-')) < 1);
    }

    void geraetFuerPort_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("geraet");
        QTest::newRow("ohne datei") << QByteArray() << 3 << platform::standardGeraetFuerPort(3);
        QTest::newRow("eingetragen") << QByteArray("[Schnittstellen]\nCOM3=/dev/ttyUSB0\n") << 3 << "/dev/ttyUSB0";
        // Section and key are found whatever their case.
        QTest::newRow("gross und klein") << QByteArray("[schnittstellen]\ncom3=/dev/ttyUSB0\n") << 3 << "/dev/ttyUSB0";
        QTest::newRow("anderer port eingetragen")
            << QByteArray("[Schnittstellen]\nCOM3=/dev/ttyUSB0\n") << 1 << platform::standardGeraetFuerPort(1);
        // An empty entry counts as none: the standard device is used, not an empty name.
        QTest::newRow("leer eingetragen") << QByteArray("[Schnittstellen]\nCOM3=\n") << 3
                                          << platform::standardGeraetFuerPort(3);
    }

    void geraetFuerPort()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, port);
        QFETCH(QString, geraet);
        if (!datei.isEmpty())
            dateiSchreiben(datei);
        QCOMPARE(settings::GeraetFuerPort(port), geraet);
    }

    // --- the window ---

    void fenster()
    {
        frmEinstellungen &d = dialog();
        QCOMPARE(d.objectName(), QStringLiteral("frmEinstellungen"));
        QCOMPARE(d.windowTitle(), QStringLiteral("zevizizaz - Einstellungen"));
        QCOMPARE(d.size(), QSize(352, 131));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(d.isWindow());
        // CustomizeWindowHint turns off the default title bar buttons, so only the hints set
        // explicitly remain: a title, but no way to close, minimise or maximise from the frame.
        const Qt::WindowFlags flags = d.windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));

        auto *frame = element<QGroupBox>("frameCom");
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("An welchem Port ist das Datenkabel ageschlossen?"));
        for (int n = 1; n <= 8; ++n) {
            QVERIFY(option(n));
            // The options are children of the frame, so their places in platz_data() count from
            // the frame's corner, not the window's.
            QCOMPARE(option(n)->parentWidget(), frame);
            QCOMPARE(option(n)->text(), QStringLiteral("COM %1").arg(n));
            QCOMPARE(option(n)->accessibleName(), QStringLiteral("COM %1").arg(n));
        }
        auto *abbruch = element<QAbstractButton>("cmdAbbruch");
        auto *ok = element<QAbstractButton>("cmdOK");
        QVERIFY(abbruch && ok);
        QCOMPARE(abbruch->text(), QStringLiteral("Abbruch"));
        QCOMPARE(abbruch->accessibleName(), QStringLiteral("Abbruch"));
        QCOMPARE(ok->text(), QStringLiteral("Speichern"));
        QCOMPARE(ok->accessibleName(), QStringLiteral("Speichern"));
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // both buttons here, since the dialog is not on screen yet.
        QVERIFY(abbruch->isHidden());
        QVERIFY(!ok->isHidden());
        QVERIFY(gewaehlte().isEmpty());
        QCOMPARE(d.gewaehlterPort(), 0);
    }

    void platz_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("platz");
        QTest::newRow("frameCom") << "frameCom" << QRect(8, 8, 265, 113);
        // Indexed by n - 1, filling each column downwards in threes: COM 5 takes entry 4 of both
        // arrays and sits at (88, 44).
        const int spalten[] = {16, 16, 16, 88, 88, 88, 168, 168};
        const int zeilen[] = {24, 44, 64, 24, 44, 64, 24, 44};
        for (int n = 1; n <= 8; ++n) {
            const QString name = QStringLiteral("optCOM%1").arg(n);
            QTest::newRow(qPrintable(name)) << name << QRect(spalten[n - 1], zeilen[n - 1], 57, 17);
        }
        QTest::newRow("cmdAbbruch") << "cmdAbbruch" << QRect(280, 16, 65, 49);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(280, 72, 65, 49);
    }

    void platz()
    {
        QFETCH(QString, name);
        QFETCH(QRect, platz);
        auto *w = dialog().findChild<QWidget *>(name);
        QVERIFY(w);
        // geometry() is relative to the parent: the frame for the options, the dialog for the
        // frame.
        QCOMPARE(w->geometry(), platz);
    }

    void beschriftungenPassen_data()
    {
        QTest::addColumn<int>("punkte");
        // 0 keeps the font as it is; any larger number is a point size to set.
        QTest::newRow("schrift des systems") << 0;
        QTest::newRow("grosse schrift") << 14;
    }

    // The captions are whole, whatever font the desktop has.
    void beschriftungenPassen()
    {
        QFETCH(int, punkte);
        const QFont vorher = QApplication::font();
        // Puts the font back even when a failing check returns early; otherwise the later tests
        // would run with the large one.
        const auto zurueck = qScopeGuard([&] { QApplication::setFont(vorher); });
        if (punkte > 0) {
            QFont gross = vorher;
            gross.setPointSize(punkte);
            QApplication::setFont(gross);
            // The dialog from init() was made with the old font. Unloading it makes the next
            // element() call build one under the new font.
            entladen();
        }
        auto *frame = element<QGroupBox>("frameCom");
        QVERIFY(frame->minimumSizeHint().width() <= frame->width());
        for (int n = 1; n <= 8; ++n) {
            QVERIFY(option(n)->sizeHint().width() <= option(n)->width());
            QVERIFY(option(n)->sizeHint().height() <= option(n)->height());
        }
        for (const char *name : {"cmdAbbruch", "cmdOK"}) {
            auto *knopf = element<QAbstractButton>(name);
            QVERIFY(knopf->fontMetrics().horizontalAdvance(knopf->text()) < knopf->width());
        }
    }

    void mittigAufDemBildschirm()
    {
        dialog().zeigen();
        // The available area leaves out panels and docks, so the centre can differ from that of
        // the whole screen.
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        // Within the window frame's few pixels.
        QVERIFY(qAbs(dialog().geometry().center().x() - flaeche.center().x()) <= 3);
        QVERIFY(qAbs(dialog().geometry().center().y() - flaeche.center().y()) <= 3);
    }

    void optionenSchliessenSichAus()
    {
        QTest::mouseClick(option(3), Qt::LeftButton);
        QCOMPARE(gewaehlte(), QList<int>{3});
        QTest::mouseClick(option(5), Qt::LeftButton);
        QCOMPARE(gewaehlte(), QList<int>{5});
        QTest::mouseClick(option(5), Qt::LeftButton); // cannot be cleared
        QCOMPARE(gewaehlte(), QList<int>{5});
        dialog().optionWaehlen(8);
        QCOMPARE(gewaehlte(), QList<int>{8});
        QCOMPARE(dialog().gewaehlterPort(), 8);
        // Numbers outside 1 to 8 are ignored: neither 9 nor 0 moves the choice away from 8, and 0
        // does not clear it.
        dialog().optionWaehlen(9);
        dialog().optionWaehlen(0);
        QCOMPARE(gewaehlte(), QList<int>{8});
    }

    void geraeteAlsTooltip()
    {
        // The dialog already exists when the file is written, so the right tips prove that the
        // file is read on showing.
        dateiSchreiben("[Schnittstellen]\nCOM2=/dev/ttyUSB1\n");
        dialog().zeigen();
        QCOMPARE(option(2)->toolTip(), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(option(2)->accessibleDescription(), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(option(5)->toolTip(), platform::standardGeraetFuerPort(5));
        QCOMPARE(option(5)->accessibleDescription(), platform::standardGeraetFuerPort(5));

        // Shown again after the file changed: the tips follow.
        dialog().hide();
        // The new file no longer names COM2, so that tip has to fall back to the standard device
        // instead of keeping the old entry.
        dateiSchreiben("[Schnittstellen]\nCOM5=/dev/ttyACM0\n");
        dialog().zeigen();
        QCOMPARE(option(2)->toolTip(), platform::standardGeraetFuerPort(2));
        QCOMPARE(option(5)->toolTip(), QStringLiteral("/dev/ttyACM0"));
    }

    void blauerVerlaufUndLesbareBeschriftung()
    {
        // grab() renders the dialog without putting it on screen.
        const QImage bild = dialog().grab().toImage();
        // The margin left of the frame shows the bare ramp.
        QCOMPARE(bild.pixelColor(2, 0), QColor(0, 0, 255));
        // Row 130 is the last of 131, where the ramp from full blue has reached black.
        QCOMPARE(bild.pixelColor(2, 130), QColor(0, 0, 0));
        // Column 349 lies right of the buttons, which end before 280 + 65 = 345. Halfway down, the
        // ramp should be near half of 255, so a blue above 100 leaves room for rounding.
        QCOMPARE(bild.pixelColor(349, 65).red(), 0);
        QVERIFY(bild.pixelColor(349, 65).blue() > 100);

        // The frame's caption is light on the dark ramp.
        auto *frame = element<QGroupBox>("frameCom");
        // One text line high along the frame's top edge, which is where the caption is drawn.
        const QRect titel(frame->x(), frame->y(), frame->width(), frame->fontMetrics().height());
        int hell = 0;
        for (int y = titel.top(); y <= titel.bottom(); ++y) {
            for (int x = titel.left(); x <= titel.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // The ramp has no red, so a pixel with both red and green above 180 has to come
                // from light drawing on top of it.
                if (c.red() > 180 && c.green() > 180)
                    ++hell;
            }
        }
        // The threshold is far below what a whole caption gives but rules out a few stray pixels;
        // the count is printed on failure.
        QVERIFY2(hell > 20, qPrintable(QString::number(hell)));
    }

    // --- Speichern, Abbruch, activation ---

    void ersterStartSpeichern()
    {
        PseudoTerminal pty;
        QVERIFY(!pty.geraet().isEmpty());
        platform::QtSerialPort port;
        port.setPortName(pty.geraet());
        QVERIFY(port.open());
        testkanal().setzePort(&port);

        // Choosing 1 beforehand plays the start-up, which selects COM 1 before the dialog shows.
        dialog().optionWaehlen(1);
        zeigenUndAktivieren();
        QCOMPARE(gewaehlte(), QList<int>{1}); // no file: activation changes nothing
        QVERIFY(element<QAbstractButton>("cmdAbbruch")->isHidden());

        QTest::mouseClick(element<QAbstractButton>("cmdOK"), Qt::LeftButton);
        // The bytes are compared whole, so the order of the keys and the line ends are part of the
        // check.
        QCOMPARE(dateiInhalt(), QByteArray("[frmEinstellungen]\nVersion=1.0.2\nComport=1\n"));
        // Saving closes the port that was open; cancelling leaves it open, as
        // abbruchStelltGespeichertenPortWiederHer() checks.
        QVERIFY(!port.isOpen());
        QVERIFY(dialog().isHidden());
        QCOMPARE(gespeichert_, 1);
        QCOMPARE(abgebrochen_, 0);
    }

    void speichernErsetztUndBehaeltAnderes()
    {
        dateiSchreiben("[frmEinstellungen]\nVersion=1.0.1\nComport=2\nSchriftWarnung=0\n[frmBmpMid]\nPathBmp=/tmp\n");
        zeigenUndAktivieren();
        QCOMPARE(gewaehlte(), QList<int>{2});
        QTest::mouseClick(option(7), Qt::LeftButton);
        QTest::mouseClick(element<QAbstractButton>("cmdOK"), Qt::LeftButton);
        // Version and Comport change in place, while the unrelated key and the other section keep
        // their text and position.
        QCOMPARE(dateiInhalt(), QByteArray("[frmEinstellungen]\nVersion=1.0.2\nComport=7\nSchriftWarnung=0\n"
                                           "[frmBmpMid]\nPathBmp=/tmp\n"));
    }

    void speichernOhneAuswahl()
    {
        dialog().zeigen();
        QCOMPARE(dialog().gewaehlterPort(), 0);
        QTest::mouseClick(element<QAbstractButton>("cmdOK"), Qt::LeftButton);
        QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        // nullopt means that the key is absent. With nothing chosen, Speichern writes the version
        // but no Comport, neither empty nor 0.
        QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Comport"), std::nullopt);
        QCOMPARE(gespeichert_, 1);
    }

    // A settings file that cannot be written: Speichern tells the user once
    // for both keys, closes as ever, and the port chosen holds for the run.
    void speichernOhneSchreibbareDatei()
    {
        MeldungsRecorder meldungen;
        settings::EinstellungsfehlerMelden();
        // Takes the error handler away again however the test ends, so it does not reach into
        // later tests.
        const auto aufraeumen = qScopeGuard([] { mdlMain::IniFehlerMelden({}); });
        // A folder at the file's own path makes opening it for writing fail whatever rights the
        // user has; a read-only file would not stop root.
        QVERIFY(QDir().mkpath(ini()));
        zeigenUndAktivieren();
        QTest::mouseClick(option(7), Qt::LeftButton);
        QTest::mouseClick(element<QAbstractButton>("cmdOK"), Qt::LeftButton);

        // Two keys are written and both fail, yet the list must hold exactly one message.
        QCOMPARE(meldungen.texte(), QStringList{settings::EinstellungsfehlerText(ini())});
        QCOMPARE(meldungen.boxen().first().symbol, platform::Meldung::Symbol::Ausrufezeichen);
        QVERIFY(dialog().isHidden());
        QCOMPARE(gespeichert_, 1);
        // The folder cannot hold any values, so these reads show that the saved ones are kept in
        // memory.
        QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        const auto wahl = settings::EingestelltePortwahl();
        QVERIFY(wahl);
        QCOMPARE(wahl->nummer, 7);

        // Saved again while the file still refuses: nothing new to tell.
        zeigenUndAktivieren();
        // The choice of 7 is shown again from the values kept for this run, as there is no file to
        // read it from.
        QCOMPARE(gewaehlte(), QList<int>{7});
        QTest::mouseClick(element<QAbstractButton>("cmdOK"), Qt::LeftButton);
        QCOMPARE(meldungen.boxen().size(), 1);
        QVERIFY(QFileInfo(ini()).isDir());
    }

    void abbruchStelltGespeichertenPortWiederHer()
    {
        PseudoTerminal pty;
        platform::QtSerialPort port;
        port.setPortName(pty.geraet());
        QVERIFY(port.open());
        testkanal().setzePort(&port);

        const QByteArray vorher = "[frmEinstellungen]\nVersion=1.0.2\nComport=2\n";
        dateiSchreiben(vorher);
        // Abbruch is hidden by default, so it has to be shown before the test can click it.
        dialog().abbruchZeigen(true);
        zeigenUndAktivieren();
        QCOMPARE(gewaehlte(), QList<int>{2});
        QTest::mouseClick(option(4), Qt::LeftButton);
        QCOMPARE(gewaehlte(), QList<int>{4});

        QTest::mouseClick(element<QAbstractButton>("cmdAbbruch"), Qt::LeftButton);
        // The unsaved 4 is dropped at the cancel itself, before any new opening could reload the
        // port.
        QCOMPARE(gewaehlte(), QList<int>{2});
        QCOMPARE(dateiInhalt(), vorher);
        QVERIFY(port.isOpen());
        QVERIFY(dialog().isHidden());
        QCOMPARE(abgebrochen_, 1);
        QCOMPARE(gespeichert_, 0);
    }

    void zeigenLiestDenGespeichertenPort()
    {
        // The start-up selects COM 1; a saved port wins once the dialog shows.
        dateiSchreiben("[frmEinstellungen]\nVersion=1.0.1\nComport=6\n");
        dialog().optionWaehlen(1);
        zeigenUndAktivieren();
        QCOMPARE(gewaehlte(), QList<int>{6});
    }

    // Switching to another window and back keeps a choice not saved yet; the
    // next opening shows the saved port again.
    void anderesFensterUndZurueck()
    {
        dateiSchreiben("[frmEinstellungen]\nVersion=1.0.2\nComport=2\n");
        dialog().abbruchZeigen(true);
        zeigenUndAktivieren();
        QTest::mouseClick(option(4), Qt::LeftButton);

        QWidget anderes;
        anderes.setWindowTitle(QStringLiteral("anderes"));
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        // Makes sure that the dialog really lost activation; otherwise coming back to it would
        // prove nothing.
        QVERIFY(!dialog().isActiveWindow());
        dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog()));
        QCOMPARE(gewaehlte(), QList<int>{4});

        // A show by the window system (restored after minimising) is no opening.
        QShowEvent wiederGezeigt;
        // Marks the event as sent by the window system. An opening would load the saved 2 over the
        // unsaved 4, so the check below tells the two kinds of show apart.
        QSpontaneKeyEvent::setSpontaneous(&wiederGezeigt);
        qApp->notify(&dialog(), &wiederGezeigt);
        QCOMPARE(gewaehlte(), QList<int>{4});

        // Hiding and showing through the program's own calls does count as an opening, so 4 gives
        // way to the saved 2.
        dialog().hide();
        zeigenUndAktivieren();
        QCOMPARE(gewaehlte(), QList<int>{2});
    }

    void modalBisVerborgen_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("abgebrochen");
        QTest::newRow("speichern") << "cmdOK" << 1 << 0;
        QTest::newRow("abbruch") << "cmdAbbruch" << 0 << 1;
    }

    void modalBisVerborgen()
    {
        QFETCH(QString, knopf);
        QFETCH(int, gespeichert);
        QFETCH(int, abgebrochen);
        dialog().abbruchZeigen(true);
        bool warModal = false;
        // Runs inside the dialog's own wait, once it is on screen.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(dialog().isActiveWindow());
            // Noted here and checked after the wait, because the dialog is the active modal widget
            // only while modalZeigen() is running.
            warModal = QApplication::activeModalWidget() == &dialog();
            dialog().findChild<QAbstractButton *>(knopf)->click();
        });
        // Does not return until the dialog is hidden, so the timer that clicks the button has to
        // be set up before this call.
        dialog().modalZeigen();
        QVERIFY(warModal);
        QVERIFY(dialog().isHidden());
        // The modality is taken back after the wait, so a later zeigen() does not block the other
        // windows.
        QCOMPARE(dialog().windowModality(), Qt::NonModal);
        QCOMPARE(gespeichert_, gespeichert);
        QCOMPARE(abgebrochen_, abgebrochen);
    }

    // Minimising or another desktop hides the window without ending the wait.
    void modalWartetUeberFensterSystemHide()
    {
        bool geklickt = false;
        QTimer::singleShot(0, this, [&] {
            QHideEvent verborgen;
            // Only the event is delivered, marked as coming from the window system; the dialog
            // itself is not hidden by it.
            QSpontaneKeyEvent::setSpontaneous(&verborgen);
            qApp->notify(&dialog(), &verborgen);
            // Clicking from a second timer gives the wait a chance to end too early. If the hide
            // event ended it, modalZeigen() would return before geklickt is set.
            QTimer::singleShot(0, this, [&] {
                geklickt = true;
                element<QAbstractButton>("cmdOK")->click();
            });
        });
        dialog().modalZeigen();
        QVERIFY(geklickt);
        QCOMPARE(gespeichert_, 1);
    }

    void escape_data()
    {
        QTest::addColumn<bool>("abbruchSichtbar");
        QTest::newRow("ohne abbruch") << false;
        QTest::newRow("mit abbruch") << true;
    }

    // Escape does what Abbruch does, and nothing while Abbruch is hidden.
    void escape()
    {
        QFETCH(bool, abbruchSichtbar);
        dateiSchreiben("[frmEinstellungen]\nVersion=1.0.2\nComport=2\n");
        dialog().abbruchZeigen(abbruchSichtbar);
        zeigenUndAktivieren();
        QTest::mouseClick(option(4), Qt::LeftButton);
        QTest::keyClick(option(4), Qt::Key_Escape); // from the focused option up to the dialog
        // The dialog is hidden exactly when Abbruch was shown.
        QCOMPARE(dialog().isHidden(), abbruchSichtbar);
        QCOMPARE(abgebrochen_, abbruchSichtbar ? 1 : 0);
        // With Abbruch the cancel restores the saved 2; without it the key does nothing and the
        // unsaved 4 stays.
        QCOMPARE(gewaehlte(), QList<int>{abbruchSichtbar ? 2 : 4});
    }

    void nutzerKannNichtSchliessen()
    {
        zeigenUndAktivieren();
        QCloseEvent schliessen;
        QSpontaneKeyEvent::setSpontaneous(&schliessen); // as the window manager sends it
        qApp->notify(&dialog(), &schliessen); // sendEvent would clear the flag
        QVERIFY(!schliessen.isAccepted());
        QVERIFY(dialog().isVisible());
        QCOMPARE(gespeichert_ + abgebrochen_, 0);
    }

    void programmendeWirdNichtBlockiert()
    {
        zeigenUndAktivieren();
        // A close() from the program carries no spontaneous mark and is accepted, unlike the
        // user's close above. It is neither a save nor a cancel, so both counters stay at 0.
        QVERIFY(dialog().close());
        QVERIFY(dialog().isHidden());
        QCOMPARE(gespeichert_ + abgebrochen_, 0);
    }

    void hakenDarfDenDialogEntladen()
    {
        QPointer<frmEinstellungen> alt = &dialog();
        // Replaces the counting callback from init() and unloads the dialog from inside its own
        // save.
        dialog().setzeNachSpeichern([&] {
            ++gespeichert_;
            entladen();
        });
        dialog().zeigen();
        // click() runs the callback before it returns, so the dialog is unloaded while its own
        // button handling is still on the stack.
        element<QAbstractButton>("cmdOK")->click();
        QCOMPARE(gespeichert_, 1);
        // The old dialog need not be gone when the click returns; this runs the event loop until
        // its deletion has happened.
        QTRY_VERIFY(alt.isNull());
        QCOMPARE(dialog().gewaehlterPort(), 0); // a fresh one loads
        QVERIFY(dialog().isHidden());
    }

    // --- devices plugged in ---

    // The adapters show below the eight options, which keep their places;
    // the window grows by a row for each.
    void geraeteUnterDenOptionen()
    {
        // Plugged in as USB then ACM but expected as ACM then USB: the rows are sorted by name,
        // not by order of arrival.
        const QString usb = anstecken(QStringLiteral("ttyUSB0"));
        const QString acm = anstecken(QStringLiteral("ttyACM3"));
        dialog().zeigen();
        QCOMPARE(geraeteTexte(), (QStringList{acm, usb}));
        const QList<QRadioButton *> optionen = geraeteOptionen();
        // x 24 is the frame's 8 plus the options' 16. The first row lies just below the frame,
        // which ends at 8 + 113 = 121, and each further row is 20 lower.
        QCOMPARE(optionen.at(0)->geometry(), QRect(24, 124, 320, 17));
        QCOMPARE(optionen.at(1)->geometry(), QRect(24, 144, 320, 17));
        QCOMPARE(optionen.at(1)->toolTip(), usb);
        QCOMPARE(optionen.at(1)->accessibleName(), usb);
        QCOMPARE(optionen.at(1)->accessibleDescription(), usb);
        // Two rows of 20 on top of the usual height give 131 + 40 = 171.
        QCOMPARE(dialog().size(), QSize(352, 131 + 2 * 20));
        QCOMPARE(element<QGroupBox>("frameCom")->geometry(), QRect(8, 8, 265, 113));
        QCOMPARE(option(1)->geometry(), QRect(16, 24, 57, 17));
        QCOMPARE(option(8)->geometry(), QRect(168, 44, 57, 17));
        QCOMPARE(element<QAbstractButton>("cmdOK")->geometry(), QRect(280, 72, 65, 49));
    }

    // Plugged in or pulled out while the dialog shows: the rows follow; the
    // device chosen stays offered when pulled out.
    void ansteckenUndAbziehen()
    {
        dialog().zeigen();
        QVERIFY(geraeteTexte().isEmpty());
        const QString usb = anstecken(QStringLiteral("ttyUSB0"));
        // The dialog looks at the folder on a timer, so the row appears with a delay; the long
        // limit allows for slow machines.
        QTRY_COMPARE_WITH_TIMEOUT(geraeteTexte(), QStringList{usb}, 10000);
        QCOMPARE(dialog().size(), QSize(352, 151));
        const QString zweites = anstecken(QStringLiteral("ttyUSB1"));
        QTRY_COMPARE_WITH_TIMEOUT(geraeteTexte(), (QStringList{usb, zweites}), 10000);

        // A radio button reacts only on its circle and text. The middle of a 320 wide row may lie
        // past a short name, so the click goes to the circle at the left.
        QTest::mouseClick(geraeteOptionen().at(1), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(dialog().gewaehltesGeraet(), zweites);
        // A chosen device means no COM number, which reads as 0.
        QCOMPARE(dialog().gewaehlterPort(), 0);
        QVERIFY(QFile::remove(usb));
        QTRY_COMPARE_WITH_TIMEOUT(geraeteTexte(), QStringList{zweites}, 10000);
        QCOMPARE(dialog().gewaehltesGeraet(), zweites);
        QVERIFY(QFile::remove(zweites));
        // The chosen device keeps its row with this ending, while ttyUSB0, which was not chosen,
        // simply disappeared.
        const QStringList abgezogen{zweites + QStringLiteral(" (nicht angeschlossen)")};
        QTRY_COMPARE_WITH_TIMEOUT(geraeteTexte(), abgezogen, 10000);
        QCOMPARE(gewaehltesGeraetGezeigt(), abgezogen.first());

        // Hidden, the dialog stops looking.
        dialog().hide();
        // The timer must stop with the window, or the folder would be searched in the background.
        QVERIFY(!dialog().findChild<QTimer *>(QStringLiteral("tmrGeraete"))->isActive());
    }

    // A device and a COM option are one group: choosing one clears the other.
    void geraetUndComSchliessenSichAus()
    {
        anstecken(QStringLiteral("ttyUSB0"));
        dialog().zeigen();
        dialog().optionWaehlen(3);
        QTest::mouseClick(geraeteOptionen().at(0), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(gewaehlte().isEmpty());
        QTest::mouseClick(option(3), Qt::LeftButton);
        QCOMPARE(gewaehlte(), QList<int>{3});
        QVERIFY(dialog().gewaehltesGeraet().isEmpty());
    }

    // Speichern stores the device where the port number goes; the next
    // opening shows it chosen, plugged in or not.
    void geraetSpeichernUndWiederLaden()
    {
        const QString usb = anstecken(QStringLiteral("ttyUSB0"));
        dateiSchreiben("[frmEinstellungen]\nVersion=1.0.2\nComport=2\n");
        zeigenUndAktivieren();
        QCOMPARE(gewaehlte(), QList<int>{2});
        QTest::mouseClick(geraeteOptionen().at(0), Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseClick(element<QAbstractButton>("cmdOK"), Qt::LeftButton);
        // The device path takes the place of the number under the same key, so a file holds either
        // a COM number or a device.
        QCOMPARE(dateiInhalt(), "[frmEinstellungen]\nVersion=1.0.2\nComport=" + QFile::encodeName(usb) + "\n");
        QCOMPARE(settings::EingestelltePortwahl()->geraet, usb);
        // A stored device leaves nummer at 0, so readers can tell the two kinds of choice apart.
        QCOMPARE(settings::EingestelltePortwahl()->nummer, 0);

        // A new dialog has no choice left over in its buttons, so what it shows next must come
        // from the settings. The COM 1 of the start-up has to give way to the saved device.
        entladen();
        dialog().optionWaehlen(1);
        dialog().zeigen();
        QVERIFY(gewaehlte().isEmpty());
        QCOMPARE(dialog().gewaehltesGeraet(), usb);

        entladen();
        QVERIFY(QFile::remove(usb));
        // The device is no longer in the folder, so its row exists only because it is the saved
        // choice.
        dialog().zeigen();
        QCOMPARE(gewaehltesGeraetGezeigt(), usb + QStringLiteral(" (nicht angeschlossen)"));
        QCOMPARE(dialog().gewaehltesGeraet(), usb);
    }

    // A name too long for its row gives way in the middle; the tool tip
    // keeps it whole.
    void langerNameGekuerzt()
    {
        const QString lang = QStringLiteral("/dev/serial/by-id/usb-Korvane_Datenkabel_mit_einem_sehr_langen_"
                                            "Namen_0123456789ABCDEF-if00-port0");
        dateiSchreiben("[frmEinstellungen]\nComport=" + lang.toUtf8() + "\n");
        dialog().zeigen();
        const QList<QRadioButton *> optionen = geraeteOptionen();
        // No adapter is plugged in here, so the single row is the saved device.
        QCOMPARE(optionen.size(), 1);
        const QString text = optionen.first()->text();
        // Both ends stay readable around the ellipsis (U+2026): the folder at the start and the
        // note that the device is not connected at the end.
        QVERIFY2(text.startsWith(QStringLiteral("/dev/serial/by-id/")) && text.contains(QChar(0x2026))
                     && text.endsWith(QStringLiteral(" (nicht angeschlossen)")),
                 qPrintable(text));
        // The shortened text has to fit its row; otherwise it would be cut off at the edge after
        // all.
        QVERIFY(optionen.first()->sizeHint().width() <= optionen.first()->width());
        QCOMPARE(optionen.first()->accessibleName(), text);
        QCOMPARE(optionen.first()->toolTip(), lang);
        QVERIFY(optionen.first()->isChecked());
    }

    void ersteWahl_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("adapter");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("geraet");
        QTest::newRow("kein Adapter") << QByteArray() << QStringList{} << 1 << QString();
        QTest::newRow("ein Adapter") << QByteArray() << QStringList{"ttyUSB0"} << 0 << "ttyUSB0";
        // A file with a version but no Comport still counts as a first start, so the adapter is
        // picked.
        QTest::newRow("ein Adapter, alte Version ohne Port")
            << QByteArray("[frmEinstellungen]\nVersion=1.0.1\n") << QStringList{"ttyACM0"} << 0 << "ttyACM0";
        // With two adapters there is no telling which is meant, so COM 1 is chosen.
        QTest::newRow("zwei Adapter") << QByteArray() << QStringList{"ttyUSB0", "ttyUSB1"} << 1 << QString();
        // The result is 1, not the saved 4: the saved port only stops the adapter from being
        // picked and takes effect itself when the dialog is shown.
        QTest::newRow("Port schon gespeichert")
            << QByteArray("[frmEinstellungen]\nComport=4\n") << QStringList{"ttyUSB0"} << 1 << QString();
    }

    // A first start picks the one adapter plugged in; otherwise "COM 1".
    void ersteWahl()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, adapter);
        QFETCH(int, port);
        QFETCH(QString, geraet);
        if (!datei.isEmpty())
            dateiSchreiben(datei);
        for (const QString &name : adapter)
            QVERIFY(!anstecken(name).isEmpty());
        // Called without showing the dialog, since showing would load the saved port over this
        // first choice.
        dialog().ersteWahlTreffen();
        QCOMPARE(dialog().gewaehlterPort(), port);
        // The table holds bare names, but the dialog reports the full path in the device folder.
        QCOMPARE(dialog().gewaehltesGeraet(), geraet.isEmpty() ? QString() : geraete_.filePath(geraet));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(tst_frmEinstellungen)
#include "tst_frmeinstellungen.moc"
