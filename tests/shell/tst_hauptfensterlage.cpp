// The main window's place among the screens of the offscreen platform, which
// can be given several screens and change them while the test runs: the
// place is stored when the window is hidden, taken up when it is shown, and
// kept within a screen when the screens change.

#include "Fensterumgebung.h"

#include "settings/mdlMain.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QToolButton>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>

#include <optional>

namespace {

const QString Abschnitt = QStringLiteral("frmBmpMid");

QJsonObject bildschirm(const QString &name, const QRect &r)
{
    return {{"name", name}, {"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()},
            {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1.0}};
}

// The offscreen platform's own way to change its screens while it runs.
bool bildschirmeSetzen(const QJsonArray &bildschirme)
{
    QPlatformNativeInterface *schnittstelle = QGuiApplication::platformNativeInterface();
    using Setzen = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto setzen = schnittstelle
        ? reinterpret_cast<Setzen>(schnittstelle->nativeResourceForIntegration("setConfiguration"))
        : nullptr;
    if (!setzen)
        return false;
    setzen({{"windowFrameMargins", true}, {"screens", bildschirme}}, schnittstelle);
    return true;
}

// The primary on the left, a larger second screen to its right.
const QRect Links(0, 0, 800, 600);
const QRect Rechts(800, 0, 1024, 768);

bool zweiBildschirme()
{
    return bildschirmeSetzen({bildschirm("LINKS", Links), bildschirm("RECHTS", Rechts)});
}

QString ini(const QString &schluessel) { return mdlMain::IniLesen(Abschnitt, schluessel).value_or(QString()); }

} // namespace

class tst_hauptfensterlage : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    static void lageEintragen(const QString &links, const QString &oben, const QString &schirm)
    {
        mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Links"), links);
        mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Oben"), oben);
        mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Bildschirm"), schirm);
    }

    // Shown and active, as the user finds it: the placing on showing is over.
    static frmBmpMid &gezeigt()
    {
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        if (!QTest::qWaitForWindowActive(&f))
            qWarning("the main window did not become active");
        return f;
    }

    static bool liegtIn(const QWidget &f, const QRect &flaeche) { return flaeche.contains(f.frameGeometry()); }

private slots:
    void initTestCase() { QVERIFY2(zweiBildschirme(), "the offscreen platform takes no screens"); }

    void init()
    {
        QVERIFY(zweiBildschirme());
        QTRY_COMPARE(QGuiApplication::screens().size(), 2);
        umgebung_.emplace(Testumgebung::Kanal::Skript, 2);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    // What the settings file holds and where the frame's corner goes.
    void gezeigtAn_data()
    {
        QTest::addColumn<QStringList>("gespeichert");
        QTest::addColumn<QString>("bildschirm");
        QTest::addColumn<QPoint>("ecke");
        // The middle of the primary: (800 − 678) / 2, (600 − 448) / 2.
        const QPoint Mitte(61, 76);
        QTest::newRow("auf dem zweiten") << QStringList{"900", "100", "RECHTS"} << "RECHTS" << QPoint(900, 100);
        QTest::newRow("auf dem primären") << QStringList{"30", "40", "LINKS"} << "LINKS" << QPoint(30, 40);
        // 674 × 444 and two pixels of frame all round.
        QTest::newRow("über den Rand des zweiten")
            << QStringList{"1700", "700", "RECHTS"} << "RECHTS" << QPoint(800 + 1024 - 678, 768 - 448);
        QTest::newRow("links über den primären hinaus")
            << QStringList{"-500", "-20", "LINKS"} << "LINKS" << QPoint(0, 0);
        QTest::newRow("Bildschirm fort") << QStringList{"900", "100", "HDMI-9"} << "LINKS" << Mitte;
        QTest::newRow("Müll") << QStringList{"neun", "1e9", "RECHTS"} << "LINKS" << Mitte;
        QTest::newRow("nichts") << QStringList() << "LINKS" << Mitte;
    }
    void gezeigtAn()
    {
        QFETCH(QStringList, gespeichert);
        QFETCH(QString, bildschirm);
        QFETCH(QPoint, ecke);
        if (!gespeichert.isEmpty())
            lageEintragen(gespeichert[0], gespeichert[1], gespeichert[2]);
        frmBmpMid &f = gezeigt();
        const QRect flaeche = bildschirm == QLatin1String("RECHTS") ? Rechts : Links;
        QTRY_COMPARE(f.frameGeometry().topLeft(), ecke);
        QTRY_VERIFY2(liegtIn(f, flaeche), qPrintable(QStringLiteral("frame at %1,%2")
                                                         .arg(f.frameGeometry().x())
                                                         .arg(f.frameGeometry().y())));
        QCOMPARE(f.screen()->name(), bildschirm);
    }

    // Ende hides the window: its frame's corner and its screen are stored.
    void endeSpeichertDieLage()
    {
        lageEintragen("900", "100", "RECHTS");
        frmBmpMid &f = gezeigt();
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(900, 100));
        f.move(1000, 200);
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(1000, 200));
        QTest::mouseClick(f.cmdEnde(), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(ini("Links"), QStringLiteral("1000"));
        QCOMPARE(ini("Oben"), QStringLiteral("200"));
        QCOMPARE(ini("Bildschirm"), QStringLiteral("RECHTS"));
    }

    // Hidden for a new search and shown again when the phone is found, the
    // window comes back where it was.
    void verborgenUndWiederGezeigt()
    {
        frmBmpMid &f = gezeigt();
        f.move(850, 300);
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(850, 300));
        f.hide();
        QCOMPARE(ini("Bildschirm"), QStringLiteral("RECHTS"));
        f.show();
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(850, 300));
    }

    // The second screen goes away while the window is on it: the window
    // comes onto the primary.
    void bildschirmEntfernt()
    {
        lageEintragen("1500", "500", "RECHTS");
        frmBmpMid &f = gezeigt();
        QTRY_VERIFY(liegtIn(f, Rechts));
        QVERIFY(bildschirmeSetzen({bildschirm("LINKS", Links)}));
        QTRY_VERIFY2(liegtIn(f, Links), qPrintable(QStringLiteral("frame at %1,%2")
                                                       .arg(f.frameGeometry().x())
                                                       .arg(f.frameGeometry().y())));
    }

    // A screen that gets smaller: the window moves just enough to stay on it.
    void bildschirmVerkleinert()
    {
        lageEintragen("100", "150", "LINKS");
        frmBmpMid &f = gezeigt();
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(100, 150));
        QVERIFY(bildschirmeSetzen({bildschirm("LINKS", QRect(0, 0, 700, 500)), bildschirm("RECHTS", Rechts)}));
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(700 - 678, 500 - 448));
    }

    // Screens that change while the window is hidden move nothing; the next
    // showing places it.
    void verborgenBleibtLiegen()
    {
        frmBmpMid &f = gezeigt();
        f.move(1100, 300);
        QTRY_COMPARE(f.frameGeometry().topLeft(), QPoint(1100, 300));
        f.hide();
        QVERIFY(bildschirmeSetzen({bildschirm("LINKS", Links)}));
        QTRY_COMPARE(QGuiApplication::screens().size(), 1);
        f.show();
        QTRY_VERIFY(liegtIn(f, Links));
    }
};

QTEST_MAIN(tst_hauptfensterlage)
#include "tst_hauptfensterlage.moc"
