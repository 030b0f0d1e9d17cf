/*
 * Checks the colour ramp that HintergrundZeichnen gives a window, by grabbing the window into an
 * image and comparing whole rows of pixels with computed colours. The ramp runs in 256 bands
 * between the full colour and black, and the flag turns it upside down. Seven base colours are
 * tested as getting a ramp; several others must leave the window as it was. Every test builds its
 * own window, so none depends on another having run.
 */
#include "platform/Hintergrund.h"

#include <QLabel>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

// The band colour the ramp must show for v (255 full colour, 0 black).
QColor erwarteteFarbe(const QColor &voll, int v)
{
    // Only whether a channel of voll is zero counts, so it suits colours whose channels are 0 or
    // 255: yellow at 254 gives (254, 254, 0).
    return QColor(voll.red() ? v : 0, voll.green() ? v : 0, voll.blue() ? v : 0);
}

// Grabbing paints the widget with its children, shown or not; RGB32 gives every picture the same
// opaque format to compare.
QImage bildVon(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colour of a whole row; fails the test when the row is not one colour.
QColor zeilenFarbe(const QImage &bild, int y)
{
    const QRgb links = bild.pixel(0, y);
    for (int x = 1; x < bild.width(); ++x) {
        if (bild.pixel(x, y) != links)
            return QColor(Qt::transparent);
    }
    return QColor(links);
}

} // namespace

class tst_Hintergrund : public QObject {
    Q_OBJECT
private slots:
    void grundfarben_data()
    {
        QTest::addColumn<uint>("grundfarbe");
        QTest::addColumn<QColor>("voll");
        QTest::addColumn<bool>("umgekehrt");
        // The values hold red in the lowest byte and blue in the third, the reverse of QRgb:
        // 0xFF0000 is blue here.
        const struct {
            const char *name;
            uint wert;
            QColor voll;
        } farben[] = {
            {"rot", 0x0000FF, QColor(255, 0, 0)},      {"gruen", 0x00FF00, QColor(0, 255, 0)},
            {"gelb", 0x00FFFF, QColor(255, 255, 0)},   {"blau", 0xFF0000, QColor(0, 0, 255)},
            {"magenta", 0xFF00FF, QColor(255, 0, 255)}, {"cyan", 0xFFFF00, QColor(0, 255, 255)},
            {"weiss", 0xFFFFFF, QColor(255, 255, 255)},
        };
        for (const auto &f : farben) {
            QTest::addRow("%s oben", f.name) << f.wert << f.voll << false;
            QTest::addRow("%s unten", f.name) << f.wert << f.voll << true;
        }
    }

    // 512 rows: every band is exactly two rows high.
    void grundfarben()
    {
        QFETCH(uint, grundfarbe);
        QFETCH(QColor, voll);
        QFETCH(bool, umgekehrt);
        QWidget fenster;
        fenster.resize(64, 512);
        platform::HintergrundZeichnen(fenster, grundfarbe, umgekehrt);
        const QImage bild = bildVon(fenster);
        for (int band = 0; band < 256; ++band) {
            // Band 10 covers rows 20 and 21 and must show 245 with the full colour on top, 10 when
            // reversed.
            const int v = umgekehrt ? band : 255 - band;
            QCOMPARE(zeilenFarbe(bild, 2 * band), erwarteteFarbe(voll, v));
            QCOMPARE(zeilenFarbe(bild, 2 * band + 1), erwarteteFarbe(voll, v));
        }
    }

    void hoeheNichtDurch256Teilbar_data()
    {
        QTest::addColumn<int>("hoehe");
        QTest::newRow("einstellungsfenster") << 131;
        QTest::newRow("etwas mehr als 256") << 300;
        QTest::newRow("ungerade gross") << 777;
    }

    // Blue on top, black at the very bottom, fading down without a gap or step back.
    void hoeheNichtDurch256Teilbar()
    {
        QFETCH(int, hoehe);
        QWidget fenster;
        fenster.resize(40, hoehe);
        platform::HintergrundZeichnen(fenster, 0xFF0000, false);
        const QImage bild = bildVon(fenster);
        QCOMPARE(zeilenFarbe(bild, 0), QColor(0, 0, 255));
        QCOMPARE(zeilenFarbe(bild, hoehe - 1), QColor(0, 0, 0));
        QSet<int> stufen;
        // One above the highest level, so that the first row passes the check for falling values.
        int vorige = 256;
        for (int y = 0; y < hoehe; ++y) {
            const QColor farbe = zeilenFarbe(bild, y);
            QCOMPARE(farbe, erwarteteFarbe(Qt::blue, farbe.blue()));
            QVERIFY2(farbe.blue() <= vorige, qPrintable(QString("Zeile %1").arg(y)));
            vorige = farbe.blue();
            stufen.insert(farbe.blue());
        }
        // With 131 rows each row needs a level of its own; with 300 all 256 levels must appear,
        // some on more than one row.
        QCOMPARE(stufen.size(), qMin(hoehe, 256)); // each band that fits shows
    }

    void andereFarbeLaesstFensterUnberuehrt_data()
    {
        QTest::addColumn<uint>("grundfarbe");
        QTest::newRow("grau") << 0xC0C0C0u;
        QTest::newRow("schwarz") << 0u;
        QTest::newRow("fast rot") << 0x0000FEu;
        // The low three bytes alone would be plain blue, so this row shows that the high byte
        // counts in the match too.
        QTest::newRow("blau mit hohem byte") << 0x01FF0000u;
        QTest::newRow("alle bits") << 0xFFFFFFFFu;
    }

    void andereFarbeLaesstFensterUnberuehrt()
    {
        QFETCH(uint, grundfarbe);
        QWidget fenster;
        fenster.resize(50, 100);
        auto *beschriftung = new QLabel(QStringLiteral("Text"), &fenster);
        beschriftung->move(5, 5);
        const QImage vorher = bildVon(fenster);
        platform::HintergrundZeichnen(fenster, grundfarbe, false);
        platform::HintergrundZeichnen(fenster, grundfarbe, true);
        QCOMPARE(bildVon(fenster), vorher);
        // The label is still the only child: the call has added no helper object to the window.
        QCOMPARE(fenster.children().size(), 1);
    }

    void fensterEinstellungenBleiben()
    {
        QWidget fenster;
        fenster.resize(50, 256);
        QPalette farben = fenster.palette();
        farben.setColor(QPalette::WindowText, Qt::red);
        fenster.setPalette(farben);
        QFont schrift = fenster.font();
        schrift.setPointSize(17);
        fenster.setFont(schrift);
        auto *kind = new QLabel(QStringLiteral("Kind"), &fenster);
        // Taken after the window's palette and font are set, so what the label inherits from them
        // is already in it and only a change by the call would show.
        const QPalette kindFarben = kind->palette();

        platform::HintergrundZeichnen(fenster, 0xFF0000, false);
        QCOMPARE(fenster.palette(), farben);
        QCOMPARE(fenster.font(), schrift);
        QVERIFY(!fenster.autoFillBackground());
        QCOMPARE(kind->palette(), kindFarben);
        QCOMPARE(kind->geometry().topLeft(), QPoint(0, 0));
    }

    // The ramp stays with the window and follows a change of its size.
    void bleibtUndFolgtDerGroesse()
    {
        QWidget fenster;
        fenster.resize(30, 256);
        platform::HintergrundZeichnen(fenster, 0x0000FF, false);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(zeilenFarbe(bildVon(fenster), 0), QColor(255, 0, 0));

        // Now each band is four rows high: row 3 ends the 255 band and row 4 starts 254, while row
        // 1019 is the last at 1 and 1020 the first at 0. A ramp fixed at the earlier 256 rows
        // would not match.
        fenster.resize(30, 1024);
        fenster.update();
        const QImage gross = bildVon(fenster);
        QCOMPARE(gross.height(), 1024);
        QCOMPARE(zeilenFarbe(gross, 0), QColor(255, 0, 0));
        QCOMPARE(zeilenFarbe(gross, 3), QColor(255, 0, 0));
        QCOMPARE(zeilenFarbe(gross, 4), QColor(254, 0, 0));
        QCOMPARE(zeilenFarbe(gross, 1023), QColor(0, 0, 0));
        QCOMPARE(zeilenFarbe(gross, 1020), QColor(0, 0, 0));
        QCOMPARE(zeilenFarbe(gross, 1019), QColor(1, 0, 0));
    }

    void neuerAufrufErsetztDenVerlauf()
    {
        QWidget fenster;
        fenster.resize(30, 256);
        platform::HintergrundZeichnen(fenster, 0xFF0000, false);
        platform::HintergrundZeichnen(fenster, 0x00FF00, true);
        // A colour without a ramp must not clear the one already there, so the green ramp, black
        // on top, is still expected below.
        platform::HintergrundZeichnen(fenster, 0x123456, false); // ignored
        const QImage bild = bildVon(fenster);
        QCOMPARE(zeilenFarbe(bild, 0), QColor(0, 0, 0));
        QCOMPARE(zeilenFarbe(bild, 255), QColor(0, 255, 0));
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_Hintergrund)
#include "tst_hintergrund.moc"
