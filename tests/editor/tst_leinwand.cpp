// The canvas: the logo as plain blocks, the grid per model, snapping.

#include "editor/Editordokument.h"
#include "editor/Leinwand.h"
#include "platform/Modelle.h"

#include <QTest>

#include <memory>

namespace {

// A framed canvas with a drawing area of exactly five times the logo.
std::unique_ptr<Leinwand> leinwandFuer(const platform::Raster &logo)
{
    auto leinwand = std::make_unique<Leinwand>(logo, Leinwand::Block, nullptr);
    leinwand->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    leinwand->setLineWidth(2);
    // A panel frame two pixels wide takes two on each side, hence the four added; contentsRect is
    // then exactly the logo times Block.
    leinwand->resize(logo.groesse() * Leinwand::Block + QSize(4, 4));
    return leinwand;
}

// True when the column has this colour from top to bottom. One pixel of another colour ends the
// search, so a line with a gap does not count; a picture without rows gives true.
bool spalteGanz(const QImage &bild, int x, QColor farbe)
{
    for (int y = 0; y < bild.height(); ++y)
        if (bild.pixel(x, y) != farbe.rgb())
            return false;
    return true;
}

// The same across a row. Where lines cross, both have the grid colour, so a crossing does not
// break either count.
bool zeileGanz(const QImage &bild, int y, QColor farbe)
{
    for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) != farbe.rgb())
            return false;
    return true;
}

} // namespace

class tst_leinwand : public QObject {
    Q_OBJECT

private slots:
    void einrasten_data()
    {
        QTest::addColumn<QPointF>("punkt");
        QTest::addColumn<QPoint>("eingerastet");
        QTest::addColumn<QPoint>("logo");
        QTest::newRow("Ursprung") << QPointF(0, 0) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("letztes Pixel des ersten Blocks") << QPointF(4, 4) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("erstes Pixel des zweiten Blocks") << QPointF(5, 5) << QPoint(5, 5) << QPoint(1, 1);
        QTest::newRow("Bruchteile") << QPointF(7.9, 9.99) << QPoint(5, 5) << QPoint(1, 1);
        // Snapping rounds down, not towards zero: -0.1 belongs to the block from -5 to -1, logo
        // pixel -1. Rounding towards zero would put it into block 0.
        QTest::newRow("knapp links und über der Fläche") << QPointF(-0.1, -3) << QPoint(-5, -5) << QPoint(-1, -1);
        QTest::newRow("negativ auf der Blockgrenze") << QPointF(-5, -10) << QPoint(-5, -10) << QPoint(-1, -2);
        // -5.01 lies just past the edge and falls into the block that starts at -10; -11 falls
        // into the one at -15.
        QTest::newRow("negativ knapp über der Blockgrenze") << QPointF(-5.01, -11) << QPoint(-10, -15) << QPoint(-2, -3);
        QTest::newRow("rechts unten außerhalb") << QPointF(512.5, 233) << QPoint(510, 230) << QPoint(102, 46);
    }
    void einrasten()
    {
        QFETCH(QPointF, punkt);
        const QPoint eingerastet = Leinwand::einrasten(punkt);
        QTEST(eingerastet, "eingerastet");
        // logopunkt gets the snapped corner, a multiple of five, so its division leaves no
        // remainder: (-10, -15) becomes (-2, -3).
        QTEST(Leinwand::logopunkt(eingerastet), "logo");
    }

    // Every logo pixel fills its 5 × 5 block in its colour, nothing smoothed,
    // and the painted widget shows the same.
    void bloecke()
    {
        platform::Raster logo(QSize(4, 3), alsFarbe(Hintergrundgrau));
        logo.PixelSetzen(0, 0, Qt::black);
        logo.PixelSetzen(1, 0, Qt::white);
        logo.PixelSetzen(3, 2, QColor(0, 0, 255));
        logo.PixelSetzen(2, 1, QColor(255, 0, 0));
        auto leinwand = leinwandFuer(logo);
        leinwand->GitterSetzen(true); // no model: no grid

        const QImage abbild = leinwand->abbild();
        QCOMPARE(abbild.size(), QSize(20, 15));
        for (int y = 0; y < abbild.height(); ++y)
            for (int x = 0; x < abbild.width(); ++x)
                QVERIFY2(abbild.pixel(x, y) == logo.bild().pixel(x / 5, y / 5),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));

        // grab includes the frame, so the copy is cut to contentsRect. Both sides need the same
        // format because QImage compares formats too.
        const QImage gemalt = leinwand->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gemalt.copy(leinwand->contentsRect()), abbild);
    }

    void gitter_data()
    {
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<int>("senkrecht");
        QTest::addColumn<int>("waagrecht");
        QTest::newRow("R10") << 1 << 96 << 25;
        // Lines run between the pixels, not round the outside: 101 columns have 100 lines.
        QTest::newRow("P60a") << 2 << 100 << 20;
        QTest::newRow("N60a") << 3 << 100 << 20;
        QTest::newRow("T60a") << 4 << 100 << 42;
        // 45 lines end at 5 * 45 = 225, just before the places 230, 235 and 240.
        QTest::newRow("VX70 ohne die Linien bei 230 bis 240") << 5 << 100 << 45;
    }
    void gitter()
    {
        QFETCH(qint32, modell);
        QFETCH(int, senkrecht);
        QFETCH(int, waagrecht);
        const platform::Modell *m = platform::ModellFuer(modell);
        platform::Raster logo(m->logo, alsFarbe(Hintergrundgrau));
        const QImage vorher = logo.bild();
        auto leinwand = leinwandFuer(logo);
        leinwand->modellAnwenden(m);

        // The grid starts switched off, even with a model set.
        QVERIFY(!spalteGanz(leinwand->abbild(), 5, Leinwand::Gitterfarbe));
        leinwand->GitterSetzen(true);
        const QImage abbild = leinwand->abbild();
        QList<int> spalten, zeilen;
        for (int x = 0; x < abbild.width(); ++x)
            if (spalteGanz(abbild, x, Leinwand::Gitterfarbe))
                spalten.append(x);
        for (int y = 0; y < abbild.height(); ++y)
            if (zeileGanz(abbild, y, Leinwand::Gitterfarbe))
                zeilen.append(y);
        QCOMPARE(spalten.size(), senkrecht);
        QCOMPARE(zeilen.size(), waagrecht);
        // Together with the count this fixes each line: the first at 5, then one every five pixels
        // without a gap, and none at 0.
        for (int i = 0; i < spalten.size(); ++i)
            QCOMPARE(spalten[i], 5 * (i + 1));
        for (int i = 0; i < zeilen.size(); ++i)
            QCOMPARE(zeilen[i], 5 * (i + 1));
        // Between the lines the logo shows unchanged, and the logo itself takes no grid.
        QCOMPARE(QColor(abbild.pixel(6, 6)), alsFarbe(Hintergrundgrau));
        QCOMPARE(logo.bild(), vorher);

        leinwand->GitterSetzen(false);
        QVERIFY(!spalteGanz(leinwand->abbild(), 5, Leinwand::Gitterfarbe));
    }

    void leinwandFolgtDemLogo()
    {
        Editordokument dokument;
        dokument.picEditKlein().GroesseSetzen(QSize(101, 21));
        auto leinwand = leinwandFuer(dokument.picEditKlein());
        leinwand->modellAnwenden(platform::ModellFuer(2));
        leinwand->GitterSetzen(true);
        // Width 3 sets logo pixels 10 to 12 by 5 to 7, which are canvas pixels 50 to 64 by 25 to
        // 39. The canvas was made before this stroke, so abbild has to read the logo as it is now.
        dokument.PunktSetzen(10, 5, 0x0000FF, 3);
        const QImage abbild = leinwand->abbild();
        // The block of (10, 5) inside the grid frame, the block beyond the brush untouched.
        QCOMPARE(QColor(abbild.pixel(51, 26)), QColor(255, 0, 0));
        // Column 50 is a grid line and lies over the colour; the colour starts at 51.
        QCOMPARE(QColor(abbild.pixel(50, 26)), Leinwand::Gitterfarbe);
        QCOMPARE(QColor(abbild.pixel(64, 39)), QColor(255, 0, 0));
        // Column 65 is the next grid line, so 66 is the first pixel of logo column 13 that shows
        // its own colour.
        QCOMPARE(QColor(abbild.pixel(66, 39)), alsFarbe(Hintergrundgrau));
    }
};

QTEST_MAIN(tst_leinwand)
#include "tst_leinwand.moc"
