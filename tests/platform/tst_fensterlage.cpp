// Where the main window's frame goes among the screens: the stored place on
// its screen, the platform's place, and always within a screen's available
// area, whatever the settings file holds.

#include "platform/Fensterlage.h"

#include <QTest>

#include <algorithm>

using platform::Bildschirmflaeche;

namespace {

// A frame of the main window: 674 × 444 inside, the window manager's title
// and borders around it.
const QSize Rahmen(678, 472);

// A desktop of three screens: the primary with a panel at its bottom, one to
// its right, one to its left (negative coordinates).
QList<Bildschirmflaeche> bildschirme(const QString &art)
{
    const Bildschirmflaeche primaer{QStringLiteral("HDMI-1"), QRect(0, 0, 1920, 1040)};
    const Bildschirmflaeche rechts{QStringLiteral("DP-1"), QRect(1920, 0, 1280, 1024)};
    const Bildschirmflaeche links{QStringLiteral("DP-2"), QRect(-1280, 0, 1280, 1024)};
    if (art == QStringLiteral("drei"))
        return {primaer, rechts, links};
    if (art == QStringLiteral("nur primär"))
        return {primaer};
    if (art == QStringLiteral("klein"))
        return {{QStringLiteral("HDMI-1"), QRect(0, 0, 640, 400)}};
    return {};
}

// Wherever a frame goes, its title bar's corner is on a screen.
void imSichtbaren(QPoint ecke, const QList<Bildschirmflaeche> &alle)
{
    QVERIFY(alle.isEmpty() || std::any_of(alle.begin(), alle.end(), [&](const Bildschirmflaeche &b) {
                return b.flaeche.contains(ecke);
            }));
}

// A stored text as the settings read it: a null text stands for a missing key.
std::optional<QString> alsWert(const QString &text) { return text.isNull() ? std::nullopt : std::optional(text); }

} // namespace

class tst_fensterlage : public QObject {
    Q_OBJECT

private slots:
    // What the settings file holds, read as a place or as none.
    void gespeichertGelesen_data()
    {
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("bildschirm");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QPoint>("ecke");
        QTest::newRow("Zahlen") << "100" << "200" << "DP-1" << true << QPoint(100, 200);
        QTest::newRow("links vom primären") << "-1280" << "-30" << "DP-2" << true << QPoint(-1280, -30);
        QTest::newRow("mit Leerzeichen") << " 15 " << "7" << "DP-1" << true << QPoint(15, 7);
        QTest::newRow("fehlt") << QString() << QString() << QString() << false << QPoint();
        QTest::newRow("nur der Bildschirm fehlt") << "100" << "200" << QString() << false << QPoint();
        QTest::newRow("Bildschirm leer") << "100" << "200" << "" << false << QPoint();
        QTest::newRow("oben fehlt") << "100" << QString() << "DP-1" << false << QPoint();
        QTest::newRow("Buchstaben") << "abc" << "200" << "DP-1" << false << QPoint();
        QTest::newRow("Zahl mit Einheit") << "100px" << "200" << "DP-1" << false << QPoint();
        QTest::newRow("Bruch") << "100" << "20.5" << "DP-1" << false << QPoint();
        QTest::newRow("größer als int") << "99999999999" << "200" << "DP-1" << false << QPoint();
        QTest::newRow("jenseits aller Bildschirme") << "100" << "-2000000" << "DP-1" << false << QPoint();
        QTest::newRow("leer") << "" << "" << "" << false << QPoint();
    }
    void gespeichertGelesen()
    {
        QFETCH(QString, links);
        QFETCH(QString, oben);
        QFETCH(QString, bildschirm);
        QFETCH(bool, gueltig);
        QFETCH(QPoint, ecke);
        const auto lage = platform::GemerkteLageLesen(alsWert(links), alsWert(oben), alsWert(bildschirm));
        QCOMPARE(lage.has_value(), gueltig);
        if (lage) {
            QCOMPARE(lage->ecke, ecke);
            QCOMPARE(lage->bildschirm, bildschirm);
        }
    }

    // The frame's new top-left corner when the window is shown: `jetzt` is
    // where the frame is before, the three texts are what the settings file
    // holds. Without a usable place the frame goes to the middle of the
    // primary's area.
    void lage_data()
    {
        QTest::addColumn<QString>("schirme");
        QTest::addColumn<QPoint>("jetzt");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QStringList>("gespeichert");
        QTest::addColumn<QPoint>("ziel");
        const QStringList nichts{QString(), QString(), QString()};
        const QPoint jetzt(5, 5);
        // (1920 − 678) / 2, (1040 − 472) / 2
        const QPoint mitte(621, 284);

        QTest::newRow("nichts gespeichert") << "drei" << jetzt << Rahmen << nichts << mitte;
        QTest::newRow("nichts gespeichert, größer als der Bildschirm: die Titelleiste bleibt zu greifen")
            << "klein" << QPoint(-300, 50) << QSize(1011, 700) << nichts << QPoint(0, 0);
        QTest::newRow("gespeichert, passt")
            << "drei" << jetzt << Rahmen << QStringList{"100", "120", "HDMI-1"} << QPoint(100, 120);
        QTest::newRow("gespeichert auf dem zweiten")
            << "drei" << jetzt << Rahmen << QStringList{"2000", "300", "DP-1"} << QPoint(2000, 300);
        QTest::newRow("ragt über den Rand des zweiten")
            << "drei" << jetzt << Rahmen << QStringList{"3000", "900", "DP-1"} << QPoint(1920 + 1280 - 678, 1024 - 472);
        QTest::newRow("der zweite ist fort")
            << "nur primär" << jetzt << Rahmen << QStringList{"2000", "300", "DP-1"} << mitte;
        QTest::newRow("kein Bildschirm dieses Namens")
            << "drei" << jetzt << Rahmen << QStringList{"2000", "300", "VGA-1"} << mitte;
        QTest::newRow("linker Bildschirm, negative Koordinaten")
            << "drei" << jetzt << Rahmen << QStringList{"-1000", "50", "DP-2"} << QPoint(-1000, 50);
        QTest::newRow("links über den linken hinaus")
            << "drei" << jetzt << Rahmen << QStringList{"-5000", "-50", "DP-2"} << QPoint(-1280, 0);
        QTest::newRow("auf dem primären gespeichert, aber über ihm")
            << "drei" << jetzt << Rahmen << QStringList{"-400", "-400", "HDMI-1"} << QPoint(0, 0);
        QTest::newRow("gespeichert, größer als der Bildschirm")
            << "klein" << jetzt << QSize(1011, 700) << QStringList{"100", "100", "HDMI-1"} << QPoint(0, 0);
        QTest::newRow("Müll: Buchstaben") << "drei" << jetzt << Rahmen << QStringList{"x", "y", "HDMI-1"} << mitte;
        QTest::newRow("Müll: größer als int")
            << "drei" << jetzt << Rahmen << QStringList{"99999999999", "5", "HDMI-1"} << mitte;
        QTest::newRow("groß, aber eine Zahl")
            << "drei" << jetzt << Rahmen << QStringList{"900000", "900000", "DP-1"}
            << QPoint(1920 + 1280 - 678, 1024 - 472);
        QTest::newRow("kein Bildschirm") << "keiner" << jetzt << Rahmen << nichts << jetzt;
    }
    void lage()
    {
        QFETCH(QString, schirme);
        QFETCH(QPoint, jetzt);
        QFETCH(QSize, groesse);
        QFETCH(QStringList, gespeichert);
        QFETCH(QPoint, ziel);
        const auto gemerkt =
            platform::GemerkteLageLesen(alsWert(gespeichert[0]), alsWert(gespeichert[1]), alsWert(gespeichert[2]));
        const QPoint ecke = platform::FensterlageBestimmen(QRect(jetzt, groesse), bildschirme(schirme), gemerkt);
        QCOMPARE(ecke, ziel);
        imSichtbaren(ecke, bildschirme(schirme));
    }

    // After a change of the screens: where the frame is, moved just enough
    // to lie within the screen it lies on most.
    void gehalten_data()
    {
        QTest::addColumn<QString>("schirme");
        QTest::addColumn<QPoint>("jetzt");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPoint>("ziel");
        QTest::newRow("passt") << "drei" << QPoint(621, 284) << Rahmen << QPoint(621, 284);
        QTest::newRow("ragt unten hinaus (die Leiste wuchs)") << "drei" << QPoint(600, 800) << Rahmen << QPoint(600, 1040 - 472);
        QTest::newRow("größtenteils auf dem rechten") << "drei" << QPoint(1800, 100) << Rahmen << QPoint(1920, 100);
        QTest::newRow("auf dem linken, ragt links hinaus") << "drei" << QPoint(-1300, 10) << Rahmen << QPoint(-1280, 10);
        QTest::newRow("der rechte ist fort") << "nur primär" << QPoint(2000, 300) << Rahmen << QPoint(1920 - 678, 300);
        QTest::newRow("auf keinem") << "nur primär" << QPoint(5000, 5000) << Rahmen << QPoint(1920 - 678, 1040 - 472);
        QTest::newRow("größer als der Bildschirm") << "klein" << QPoint(-300, 50) << QSize(1011, 700) << QPoint(0, 0);
        QTest::newRow("kein Bildschirm") << "keiner" << QPoint(5000, 5000) << Rahmen << QPoint(5000, 5000);
    }
    void gehalten()
    {
        QFETCH(QString, schirme);
        QFETCH(QPoint, jetzt);
        QFETCH(QSize, groesse);
        QFETCH(QPoint, ziel);
        const QPoint ecke = platform::ImSichtbarenHalten(QRect(jetzt, groesse), bildschirme(schirme));
        QCOMPARE(ecke, ziel);
        imSichtbaren(ecke, bildschirme(schirme));
    }

    // The screen a frame lies on most, for the name stored with it.
    void bildschirmDesRahmens_data()
    {
        QTest::addColumn<QPoint>("ecke");
        QTest::addColumn<QString>("name");
        QTest::newRow("primär") << QPoint(100, 100) << "HDMI-1";
        QTest::newRow("rechts") << QPoint(2000, 100) << "DP-1";
        QTest::newRow("links, negativ") << QPoint(-700, 100) << "DP-2";
        QTest::newRow("über der Grenze, mehr links") << QPoint(-400, 100) << "DP-2";
        QTest::newRow("über der Grenze, mehr rechts") << QPoint(-200, 100) << "HDMI-1";
        QTest::newRow("auf keinem: der primäre") << QPoint(100, 5000) << "HDMI-1";
    }
    void bildschirmDesRahmens()
    {
        QFETCH(QPoint, ecke);
        QFETCH(QString, name);
        const auto b = platform::BildschirmVon(QRect(ecke, Rahmen), bildschirme(QStringLiteral("drei")));
        QVERIFY(b);
        QCOMPARE(b->name, name);
    }
};

QTEST_APPLESS_MAIN(tst_fensterlage)
#include "tst_fensterlage.moc"
