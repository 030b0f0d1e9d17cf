// The display-metrics check over the ways a screen is scaled and text is
// made larger. Qt reads these settings once, when the application starts, so
// every case runs this program again under its settings (`--messen`): it
// runs the check, the warning after a search and the main window's load, and
// prints what came of them on one line for the case to compare.
#include "Seitenteil.h"
#include "Fensterumgebung.h"
#include "Testumgebung.h"

#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "platform/Bildschirm.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <optional>

namespace {

const QString Messen = QStringLiteral("--messen");

// What one start under the case's settings saw.
struct Messung {
    int zeichenhoehe = 0;
    bool gewarnt = false;
    bool editorAn = false;
    bool anpassungAn = false;
    double geraetePixel = 0;

    QString zeile() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(zeichenhoehe)
            .arg(int(gewarnt))
            .arg(int(editorAn))
            .arg(int(anpassungAn))
            .arg(geraetePixel);
    }
    static std::optional<Messung> lesen(const QString &zeile)
    {
        const QStringList teile = zeile.trimmed().split(QLatin1Char(' '));
        if (teile.size() != 5)
            return std::nullopt;
        return Messung{teile[0].toInt(), teile[1] == QLatin1String("1"), teile[2] == QLatin1String("1"),
                       teile[3] == QLatin1String("1"), teile[4].toDouble()};
    }
};

// The child's side: the check, the warning (both boxes answered) and the
// editor and the adjustment box of a freshly loaded main window.
int messen(int argc, char **argv)
{
    QApplication app(argc, argv);
    Fensterumgebung umgebung(Testumgebung::Kanal::Keiner);
    if (!umgebung.bereit())
        return 2;
    umgebung.meldungen().antworte(platform::Meldung::Antwort::Ok);
    umgebung.meldungen().antworte(platform::Meldung::Antwort::Ja);
    mdlInit::SchriftWarnungZeigen();

    Messung m;
    m.zeichenhoehe = platform::BildschirmZeichenhoehe().value_or(0);
    m.gewarnt = !umgebung.meldungen().boxen().isEmpty();
    testkanal().setzeTelefontyp(4);
    frmBmpMid &f = testprogramm().hauptfenster();
    f.show();
    EditorSeite &e = f.editor();
    m.editorAn = teil<Leinwand>(e, "picEdit")->isEnabled() && teil<QLabel>(e, "lblEditorWarnung")->isHidden();
    m.anpassungAn = teil<QCheckBox>(f.displaybild(), "chkBmpKonv")->isEnabled();
    m.geraetePixel = f.devicePixelRatioF();
    std::printf("%s\n", qPrintable(m.zeile()));
    return 0;
}

} // namespace

class tst_metrik_skalen : public QObject {
    Q_OBJECT

    static std::optional<Messung> unter(const QStringList &einstellungen, QString &fehler)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
            env.remove(QString::fromLatin1(name));
        for (const QString &e : einstellungen)
            env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        QProcess kind;
        kind.setProcessEnvironment(env);
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {Messen});
        if (!kind.waitForFinished(120000) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0) {
            fehler = QStringLiteral("the measuring run failed: exit %1").arg(kind.exitCode());
            return std::nullopt;
        }
        const QString ausgabe = QString::fromUtf8(kind.readAllStandardOutput());
        const auto m = Messung::lesen(ausgabe.split(QLatin1Char('\n')).value(0));
        if (!m)
            fehler = QStringLiteral("unreadable: ") + ausgabe;
        return m;
    }

private slots:
    void pruefung_data()
    {
        QTest::addColumn<QStringList>("einstellungen");
        QTest::addColumn<double>("geraetePixel");
        QTest::addColumn<int>("zeichenhoehe");
        // A larger text than the scale: the warning, and the editor and the
        // adjustment off, as on a 96-dpi screen with a larger font setting.
        QTest::addColumn<bool>("groessereSchrift");

        QTest::newRow("100 %") << QStringList{} << 1.0 << 16 << false;
        QTest::newRow("QT_SCALE_FACTOR 1.25") << QStringList{"QT_SCALE_FACTOR=1.25"} << 1.25 << 16 << false;
        QTest::newRow("QT_SCALE_FACTOR 1.5") << QStringList{"QT_SCALE_FACTOR=1.5"} << 1.5 << 16 << false;
        QTest::newRow("QT_SCALE_FACTOR 2") << QStringList{"QT_SCALE_FACTOR=2"} << 2.0 << 16 << false;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 1.5") << QStringList{"QT_SCREEN_SCALE_FACTORS=1.5"} << 1.5 << 16 << false;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 2") << QStringList{"QT_SCREEN_SCALE_FACTORS=2"} << 2.0 << 16 << false;
        // Qt turns it into a device pixel ratio like a scale.
        QTest::newRow("QT_FONT_DPI 120") << QStringList{"QT_FONT_DPI=120"} << 1.25 << 20 << true;
        QTest::newRow("QT_FONT_DPI 120 at 200 %") << QStringList{"QT_FONT_DPI=120", "QT_SCALE_FACTOR=2"} << 2.5 << 20
                                                  << true;
        QTest::newRow("QT_FONT_DPI 96 at 200 %") << QStringList{"QT_FONT_DPI=96", "QT_SCALE_FACTOR=2"} << 2.0 << 16
                                                 << false;
        // Without high-dpi scaling the larger text is a larger logical dpi.
        QTest::newRow("144 dpi unscaled") << QStringList{"QT_ENABLE_HIGHDPI_SCALING=0", "QT_FONT_DPI=144"} << 1.0 << 24
                                          << true;
    }

    void pruefung()
    {
        QFETCH(QStringList, einstellungen);
        QFETCH(double, geraetePixel);
        QFETCH(int, zeichenhoehe);
        QFETCH(bool, groessereSchrift);
        QString fehler;
        const auto m = unter(einstellungen, fehler);
        QVERIFY2(m, qPrintable(fehler));
        // The settings did reach Qt.
        QCOMPARE(m->geraetePixel, geraetePixel);
        QCOMPARE(m->zeichenhoehe, zeichenhoehe);
        QCOMPARE(m->gewarnt, groessereSchrift);
        QCOMPARE(m->editorAn, !groessereSchrift);
        QCOMPARE(m->anpassungAn, !groessereSchrift);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == Messen)
        return messen(1, argv);
    QCoreApplication app(argc, argv);
    tst_metrik_skalen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_metrik_skalen.moc"
