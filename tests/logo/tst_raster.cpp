/*
 * Checks drawing into a Raster and loading picture files, run by Qt Test one slot at a time.
 * Drawing tests build a fresh raster on a grey ground, make one or more calls, and compare the
 * pixels either with a map of characters or with a rule worked out in the test. Loading tests
 * write a file into a temporary folder shared by the whole run, load it back by path, and compare
 * the reported original size with the size of the decoded pixels. Slots ending in _data supply the
 * rows for the slot of the same name, which fetches the columns by name and type.
 */
#include "platform/Bild.h"
#include "platform/Dateiarten.h"
#include "platform/Raster.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QBuffer>
#include <QTest>

#include <functional>
#include <map>
#include <set>

using platform::Raster;

namespace {

// Ground colour of the rasters built here. It is opaque, so its rgb() can be compared directly
// with a stored pixel.
const QColor Grau(192, 192, 192);
// qRgb sets alpha to 255, so a comparison with a raster pixel has to match in alpha as well as in
// colour.
const QRgb Rot = qRgb(255, 0, 0);

// The raster as rows of '#' (the colour) and '.' (anything else).
QStringList karte(const Raster &raster, QRgb farbe)
{
    // A '.' does not tell the ground from a third colour. Tests that care about this also check
    // single pixels or collect the set of colours that occur.
    QStringList zeilen;
    for (int y = 0; y < raster.groesse().height(); ++y) {
        QString zeile;
        for (int x = 0; x < raster.groesse().width(); ++x)
            zeile += *raster.Pixel(x, y) == farbe ? QLatin1Char('#') : QLatin1Char('.');
        zeilen << zeile;
    }
    return zeilen;
}

// A picture in which every pixel has its own colour.
QImage muster(QSize groesse)
{
    // qRgb keeps the low 8 bits of each channel, so large coordinates wrap: at x = 13 red is 270,
    // stored as 14. Red repeats after 64 columns and green after 32 rows, so pixels are sure to
    // differ up to 64 × 32. The 640 × 480 use compares sizes only.
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(10 + x * 20, 10 + y * 40, 200 - x - y));
    return bild;
}

// Encodes in memory, so that a test can store the bytes under a file name that contradicts the
// format. If Qt has no writer for the format, the result is empty and the row using it fails on
// loading.
QByteArray kodiert(const QImage &bild, const char *format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return daten;
}

// A 1 × 1 GIF whose only pixel is red.
const QByteArray RoterGifPunkt = QByteArray::fromHex(
    "474946383961" "01000100" "800000" "ff0000" "000000" "2c00000000010001000002024401003b");

} // namespace

class tst_raster : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object and deletes its files with it. The slots share the folder,
    // so a new test needs file names that no other slot uses.
    QTemporaryDir ordner_;

private slots:
    void speichernLiestPixelGenauZurueck()
    {
        // An odd width matters here: 37 pixels of 3 bytes make 111 bytes, and BMP rows are padded
        // to a multiple of 4, so a mistake in the padding would shift the rows. Every pixel is
        // compared, which needs a lossless file.
        Raster raster({37, 11}, Grau);
        raster.BildMalen(platform::Bild(muster({37, 11})), QRect(0, 0, 37, 11));
        const QString pfad = ordner_.filePath("raster.tmp");
        QVERIFY(raster.Speichern(pfad));

        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // In a BMP the bit depth sits at offset 28: 14 bytes of file header, then 14 bytes into
        // the info header.
        QCOMPARE(datei.read(30).at(28), char(24)); // 24 bits per pixel
        QCOMPARE(QImage(pfad).convertToFormat(QImage::Format_RGB32), muster({37, 11}));
    }

    void bildLadenNachInhalt_data()
    {
        // In the picture rows the ending contradicts the content or says nothing about it, so a
        // loader that trusted the name would fail.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("GIF named .SLG") << "logo.SLG" << RoterGifPunkt << QSize(1, 1);
        QTest::newRow("BMP named .tmp") << "convpre.tmp" << kodiert(muster({5, 3}), "BMP") << QSize(5, 3);
        QTest::newRow("JPEG named .gif") << "foto.gif" << kodiert(muster({8, 8}), "JPEG") << QSize(8, 8);
        QTest::newRow("PNG named .jpg") << "karte.jpg" << kodiert(muster({7, 4}), "PNG") << QSize(7, 4);
        QTest::newRow("WebP named .bmp") << "netz.bmp" << kodiert(muster({9, 2}), "WEBP") << QSize(9, 2);
        QTest::newRow("TIFF named .png") << "scan.png" << kodiert(muster({3, 6}), "TIFF") << QSize(3, 6);
        // The default QSize is invalid, which the test reads as "must not load".
        QTest::newRow("text") << "text.bmp" << QByteArray("kein Bild") << QSize();
    }

    void bildLadenNachInhalt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QSize, groesse);
        QFile datei(ordner_.filePath(name));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        // Closing flushes the bytes to disk before the loader opens the same file by its name.
        datei.close();

        const platform::Bild bild = platform::BildLaden(datei.fileName());
        QCOMPARE(bild.geladen(), groesse.isValid());
        // For the text row this also demands that a failed load leaves the size invalid, not 0 ×
        // 0.
        QCOMPARE(bild.groesse, groesse);
        // Only the GIF row checks a colour. The others settle for the size, which also suits JPEG,
        // as it does not keep colours exactly.
        if (name.endsWith(QLatin1String(".SLG")))
            QCOMPARE(bild.pixel.pixel(0, 0), Rot);
    }

    void grossesJpegWirdVerkleinertDecodiert()
    {
        const QString pfad = ordner_.filePath("gross.jpg");
        QImage foto(1600, 1200, QImage::Format_RGB32);
        foto.fill(Qt::darkCyan);
        QVERIFY(foto.save(pfad, "JPEG"));

        // The second argument is the least size the caller needs. The result reports the stored
        // size in groesse even when pixel holds a reduced picture, so callers must not take one
        // for the other.
        const platform::Bild klein = platform::BildLaden(pfad, {100, 50});
        QCOMPARE(klein.groesse, QSize(1600, 1200));
        QCOMPARE(klein.pixel.size(), QSize(200, 150)); // decoded at 1/8
        // The width decides: 1600 / 500 = 3.2, while the height would allow 1200 / 50 = 24.
        // Halving leaves 800, enough for 500, but a quarter would leave 400, so the picture is
        // decoded at 1/2.
        QCOMPARE(platform::BildLaden(pfad, {500, 50}).pixel.size(), QSize(800, 600));
        QCOMPARE(platform::BildLaden(pfad).pixel.size(), QSize(1600, 1200));
    }

    // Qt's PNG reader averages rows into the reduced picture as it decodes,
    // so a large PNG never takes its full size in memory: a fine black and
    // white checkerboard comes out as an even grey, not as picked pixels.
    // A picture less than twice the size asked for is read as stored.
    void grossesPngWirdVerkleinertGemittelt()
    {
        QImage schach(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < 1200; ++y)
            for (int x = 0; x < 1600; ++x)
                schach.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QString pfad = ordner_.filePath("schach.png");
        QVERIFY(schach.save(pfad, "PNG"));

        // 1600 / 100 = 16 and 1200 / 50 = 24, and the smaller factor wins so that neither side
        // falls below the size asked for.
        const platform::Bild klein = platform::BildLaden(pfad, {100, 50});
        QCOMPARE(klein.groesse, QSize(1600, 1200));
        QCOMPARE(klein.pixel.size(), QSize(100, 75)); // 1/16, the whole factor that keeps 100 wide
        // Each 16 × 16 block holds 128 black and 128 white pixels, a mean of 127.5. The tolerance
        // of 2 leaves room for rounding, while a picked pixel would be 0 or 255.
        for (int y = 0; y < klein.pixel.height(); ++y)
            for (int x = 0; x < klein.pixel.width(); ++x)
                QVERIFY2(qAbs(qGray(klein.pixel.pixel(x, y)) - 128) <= 2, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        // 1600 / 801 is just under 2, so no whole factor above 1 fits and the full size comes
        // back.
        QCOMPARE(platform::BildLaden(pfad, {801, 50}).pixel.size(), QSize(1600, 1200));
        QCOMPARE(platform::BildLaden(pfad).pixel, schach);
    }

    // WebP and TIFF readers would decode whole and resample afterwards: they
    // are read whole.
    void webpUndTiffWerdenGanzGelesen_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("WebP") << QByteArray("WEBP");
        QTest::newRow("TIFF") << QByteArray("TIFF");
    }
    void webpUndTiffWerdenGanzGelesen()
    {
        QFETCH(QByteArray, format);
        // The format name serves as file ending and, below, as the writer's name.
        const QString pfad = ordner_.filePath("gross." + format);
        QVERIFY(muster({640, 480}).save(pfad, format.constData()));
        // The size asked for would allow a reduction by 6, so the full size in the result shows
        // that none took place.
        const platform::Bild bild = platform::BildLaden(pfad, {100, 50});
        QCOMPARE(bild.groesse, QSize(640, 480));
        QCOMPARE(bild.pixel.size(), QSize(640, 480));
    }

    // Every ending offered is read: a picture saved in the kind Qt gives that
    // ending loads. WebP and TIFF are offered where Qt reads them.
    void angeboteneEndungenWerdenGelesen()
    {
        const QStringList endungen = platform::Bildendungen();
        for (const char *immer : {"BMP", "JPG", "JPEG", "JPE", "GIF", "PNG"})
            QVERIFY2(endungen.contains(QLatin1String(immer)), immer);
        const QList<QByteArray> lesbar = QImageReader::supportedImageFormats();
        // Compared as equal truth values, so the test fails both when an ending is offered that Qt
        // cannot read and when a readable one is left out.
        QCOMPARE(endungen.contains(QStringLiteral("WEBP")), lesbar.contains("webp"));
        QCOMPARE(endungen.contains(QStringLiteral("TIFF")), lesbar.contains("tiff"));
        QCOMPARE(endungen.contains(QStringLiteral("TIF")), lesbar.contains("tiff"));
        for (const QString &endung : endungen) {
            const QString pfad = ordner_.filePath(QStringLiteral("bild.") + endung.toLower());
            // Qt writes no GIF: a GIF made by an image editor.
            if (endung == QLatin1String("GIF")) {
                // The file object ends with this block, which closes and flushes it before the
                // load below.
                QFile datei(pfad);
                QVERIFY(datei.open(QIODevice::WriteOnly));
                datei.write(RoterGifPunkt);
            } else {
                // Qt finds no writer by the ending .jpe.
                const char *format = endung == QLatin1String("JPE") ? "JPEG" : nullptr;
                QVERIFY2(muster({6, 5}).save(pfad, format), qPrintable(endung));
            }
            QVERIFY2(platform::BildLaden(pfad).geladen(), qPrintable(endung));
        }
    }

    // A portrait photo stored on its side with an orientation mark comes out
    // upright, at full and at reduced decoding alike.
    void hochformatFotoStehtAufrecht()
    {
        // Stored lying down, 1600 × 800, with red on the left and blue on the right, so that both
        // the swapped sides and the direction of the turn can be checked.
        QImage gespeichert(1600, 800, QImage::Format_RGB32);
        gespeichert.fill(Qt::blue);
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 800; ++x)
                gespeichert.setPixel(x, y, qRgb(255, 0, 0)); // the left half red
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        QVERIFY(gespeichert.save(&jpeg, "JPEG"));
        // An Exif segment right after the start marker, as a camera writes
        // it: orientation 6, "turn 90 degrees clockwise to view".
        const QByteArray exif = QByteArray::fromHex("FFE10022"
                                                    "457869660000"
                                                    "4D4D002A00000008"
                                                    "0001"
                                                    "011200030000000100060000"
                                                    "00000000");
        QByteArray mitExif = jpeg.data();
        // The JPEG start marker takes two bytes, so offset 2 is the first place where a segment
        // may stand.
        mitExif.insert(2, exif);
        const QString pfad = ordner_.filePath("hochkant.jpg");
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(mitExif);
        datei.close();

        // The invalid size asks for full decoding, the other for a reduced one.
        for (const QSize mindestens : {QSize(), QSize(100, 50)}) {
            const platform::Bild bild = platform::BildLaden(pfad, mindestens);
            // The reported size is that of the upright picture, with the stored width and height
            // swapped.
            QCOMPARE(bild.groesse, QSize(800, 1600));
            // A ratio instead of fixed numbers, so that the same check holds for both decodings.
            QCOMPARE(bild.pixel.width() * 2, bild.pixel.height());
            // Turned clockwise: the stored left half is now on top.
            QVERIFY(qRed(bild.pixel.pixel(bild.pixel.width() / 2, bild.pixel.height() / 4)) > 200);
            // The samples lie a quarter of the height from the top and bottom, far from the colour
            // border, and have a threshold because JPEG changes colours slightly. A turn the wrong
            // way would swap red and blue.
            QVERIFY(qBlue(bild.pixel.pixel(bild.pixel.width() / 2, bild.pixel.height() * 3 / 4)) > 200);
        }
    }

    void ganzzahligVergroessertGibtBloecke()
    {
        Raster raster({20, 15}, Grau);
        const QImage quelle = muster({4, 3});
        // 20 / 4 and 15 / 3 both give 5, so each source pixel becomes a 5 × 5 block without
        // blending. Target pixel (7, 12), for example, must equal source pixel (1, 2).
        raster.BildMalen(platform::Bild(quelle), QRect(0, 0, 20, 15));
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(*raster.Pixel(x, y), quelle.pixel(x / 5, y / 5));
    }

    void quelleAusserhalbLaesstZielStehen()
    {
        Raster raster({10, 10}, Grau);
        raster.PixelSetzen(1, 1, Qt::green);
        QImage rot(4, 4, QImage::Format_RGB32);
        rot.fill(Rot);
        // Source (-2, -2) to (2, 2) enlarged twice into (0, 0)-(8, 8).
        raster.BildMalen(platform::Bild(rot), QRect(0, 0, 8, 8), QPoint(-2, -2), QSize(4, 4));
        QCOMPARE(karte(raster, Rot), QStringList({
            "..........", "..........", "..........", "..........",
            "....####..", "....####..", "....####..", "....####..",
            "..........", ".........."}));
        // The map shows green and grey alike as '.', so this pixel proves that the part without a
        // source was left alone and not cleared to the ground colour.
        QCOMPARE(*raster.Pixel(1, 1), QColor(Qt::green).rgb());
    }

    void verkleinertWirdGemittelt()
    {
        QImage streifen(4, 2, QImage::Format_RGB32);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y)
                streifen.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        Raster raster({2, 1}, Grau);
        raster.BildMalen(platform::Bild(streifen), QRect(0, 0, 2, 1));
        // Each target pixel covers two black and two white source pixels: 510 / 4 = 127.5, which
        // must round up to 128.
        QCOMPARE(*raster.Pixel(0, 0), qRgb(128, 128, 128));
        QCOMPARE(*raster.Pixel(1, 0), qRgb(128, 128, 128));
    }

    void durchsichtigeQuelleZeigtZiel()
    {
        QImage halb(2, 2, QImage::Format_ARGB32);
        halb.fill(Qt::transparent);
        halb.setPixel(1, 1, qRgba(255, 0, 0, 255));
        Raster raster({2, 2}, Grau);
        raster.BildMalen(platform::Bild(halb), QRect(0, 0, 2, 2));
        // A source pixel with alpha 0 leaves the target as it was, while the opaque one replaces
        // it.
        QCOMPARE(*raster.Pixel(0, 0), Grau.rgb());
        QCOMPARE(*raster.Pixel(1, 1), Rot);
    }

    void linie_data()
    {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("bis");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QStringList>("erwartet");
        // The line runs from 2 up to but not including 8, so six pixels are set.
        QTest::newRow("end pixel not covered") << QPoint(2, 2) << QPoint(8, 2) << 1
            << QStringList({"..........", "..........", "..######..", "..........", ".........."});
        // The last point drawn is x = 7. The pen adds one pixel on each side, giving columns 1 to
        // 8 and rows 1 to 3.
        QTest::newRow("pen 3 is a square around each point") << QPoint(2, 2) << QPoint(8, 2) << 3
            << QStringList({"..........", ".########.", ".########.", ".########.", ".........."});
        // The end left out is the one passed second, here (0, 0), whichever way the line runs.
        QTest::newRow("diagonal backwards") << QPoint(4, 4) << QPoint(0, 0) << 1
            << QStringList({"..........", ".#........", "..#.......", "...#......", "....#....."});
        QTest::newRow("no length, nothing") << QPoint(3, 3) << QPoint(3, 3) << 1
            << QStringList({"..........", "..........", "..........", "..........", ".........."});
    }

    void linie()
    {
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        QFETCH(int, breite);
        QFETCH(QStringList, erwartet);
        Raster raster({10, 5}, Grau);
        raster.LinieZeichnen(von, bis, Rot, breite);
        QCOMPARE(karte(raster, Rot), erwartet);
    }

    void rechteck_data()
    {
        QTest::addColumn<bool>("gefuellt");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("outline, both corners included") << false
            << QStringList({"........", ".#####..", ".#...#..", ".#####..", "........"});
        QTest::newRow("filled") << true
            << QStringList({"........", ".#####..", ".#####..", ".#####..", "........"});
    }

    void rechteck()
    {
        QFETCH(bool, gefuellt);
        QFETCH(QStringList, erwartet);
        Raster raster({8, 5}, Grau);
        // The corners are passed in reverse, so the call has to sort them. Unlike a line, a box
        // includes both: columns 1 to 5 and rows 1 to 3.
        raster.RechteckZeichnen({5, 3}, {1, 1}, Rot, 1, gefuellt);
        QCOMPARE(karte(raster, Rot), erwartet);
    }

    void kreis_data()
    {
        QTest::addColumn<double>("aspekt");
        QTest::addColumn<bool>("gefuellt");
        QTest::newRow("circle") << 1.0 << false;
        QTest::newRow("filled circle") << 1.0 << true;
        QTest::newRow("flat ellipse") << 0.5 << true;
        QTest::newRow("narrow ellipse") << 2.0 << true;
    }

    // Symmetric about its centre pixel, in one exact colour, within its semi-axes.
    void kreis()
    {
        QFETCH(double, aspekt);
        QFETCH(bool, gefuellt);
        // 21 is odd, so pixel 10 is the exact centre and 20 - x mirrors x.
        Raster raster({21, 21}, Grau);
        raster.KreisZeichnen({10, 10}, 6, aspekt, Rot, 1, gefuellt);
        const QStringList k = karte(raster, Rot);
        std::set<QRgb> farben;
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
                farben.insert(*raster.Pixel(x, y));
                QCOMPARE(k[y][x], k[20 - y][x]);
                QCOMPARE(k[y][x], k[y][20 - x]);
            }
        }
        // Any blended edge pixel would add a third colour to the set.
        QCOMPARE(farben, std::set<QRgb>({Grau.rgb(), Rot}));
        QCOMPARE(k[10][10] == QLatin1Char('#'), gefuellt);
        // The radius is the longer semi-axis and the aspect is height to width. With radius 6,
        // aspect 2 gives 3 across and 6 down, and aspect 0.5 gives 6 across and 3 down.
        const int halbX = aspekt > 1 ? int(6 / aspekt) : 6;
        const int halbY = aspekt > 1 ? 6 : int(6 * aspekt);
        QCOMPARE(k[10].indexOf(QLatin1Char('#')), 10 - halbX);
        QCOMPARE(k[10].lastIndexOf(QLatin1Char('#')), 10 + halbX);
        int oberste = 0;
        // Relies on column 10 being hit somewhere, which holds for an outline as well because it
        // crosses the column at the top.
        while (k[oberste][10] != QLatin1Char('#'))
            ++oberste;
        QCOMPARE(oberste, 10 - halbY);
    }

    void flaecheFuellen()
    {
        Raster raster({7, 5}, Grau);
        // A wall with a diagonal gap only: the fill must not leak through it.
        for (QPoint p : {QPoint(3, 0), QPoint(3, 1), QPoint(2, 2), QPoint(2, 3), QPoint(2, 4)})
            raster.PixelSetzen(p.x(), p.y(), Qt::black);
        raster.FlaecheFuellen({0, 0}, Rot);
        QCOMPARE(karte(raster, Rot), QStringList({"###....", "###....", "##.....", "##.....", "##....."}));

        // The spy is set up after the first fill, so it counts the second one only, which must
        // change nothing and send no signal.
        QSignalSpy geaendert(&raster, &Raster::geaendert);
        const QImage vorher = raster.bild();
        raster.FlaecheFuellen({1, 1}, Rot); // already that colour
        QCOMPARE(raster.bild(), vorher);
        QCOMPARE(geaendert.count(), 0);
    }

    void textOhneGlaettungAbObenLinks()
    {
        Raster raster({60, 30}, Grau);
        QFont schrift;
        schrift.setPixelSize(14);
        // The point is the top left of the text, not its baseline. The glyphs depend on the
        // installed font, so the test checks only the colours, the empty rows above y = 4 and that
        // a fair number of pixels is set.
        raster.TextSchreiben({5, 4}, QStringLiteral("Hallo"), schrift, Rot);
        const QStringList k = karte(raster, Rot);
        std::set<QRgb> farben;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                farben.insert(*raster.Pixel(x, y));
        QCOMPARE(farben, std::set<QRgb>({Grau.rgb(), Rot}));
        for (int y = 0; y < 4; ++y)
            QVERIFY(!k[y].contains(QLatin1Char('#')));
        QVERIFY(k.join(QString()).count(QLatin1Char('#')) > 10);
    }

    // A circle reaching over the edge is the same as on a larger raster, cut.
    void kreisUeberDenRand_data()
    {
        QTest::addColumn<QPoint>("mitte");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("aspekt");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("gefuellt");
        QTest::newRow("centre outside on the left") << QPoint(-3, 5) << 12.0 << 1.0 << 1 << false;
        QTest::newRow("wide pen, filled, centre below") << QPoint(8, 24) << 9.5 << 0.7 << 3 << true;
        QTest::newRow("narrow ellipse over the corner") << QPoint(19, 0) << 15.0 << 2.5 << 2 << false;
    }
    void kreisUeberDenRand()
    {
        QFETCH(QPoint, mitte);
        QFETCH(double, radius);
        QFETCH(double, aspekt);
        QFETCH(int, breite);
        QFETCH(bool, gefuellt);
        Raster raster({20, 20}, Grau);
        raster.KreisZeichnen(mitte, radius, aspekt, Rot, breite, gefuellt);
        Raster gross({80, 80}, Grau);
        // The shift by 30 keeps the whole shape inside the larger raster for the rows above. The
        // same shift is used to cut out the part for comparison.
        gross.KreisZeichnen(mitte + QPoint(30, 30), radius, aspekt, Rot, breite, gefuellt);
        QCOMPARE(raster.bild(), gross.bild().copy(30, 30, 20, 20));
        // Without this, the comparison would also pass if neither raster had been drawn on.
        QVERIFY(karte(raster, Rot).join(QString()).contains(QLatin1Char('#')));
    }

    // Each drawing reports exactly the rectangle round the pixels it changed,
    // so a view repaints no more than that.
    void meldetGeaendertenBereich_data()
    {
        QTest::addColumn<QString>("zeichnung");
        for (const char *name : {"pixel", "block over the edge", "line, pen 3", "box outline", "box filled",
                                 "ellipse, pen 2", "flood fill", "text", "picture set", "picture set back"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void meldetGeaendertenBereich()
    {
        QFETCH(QString, zeichnung);
        QFont schrift;
        schrift.setPixelSize(11);
        // The keys must match the row names, since at() throws for an unknown one. The text entry
        // captures the font by reference, which works because the functions run within this slot.
        const std::map<QString, std::function<void(Raster &)>> zeichnungen{
            {"pixel", [](Raster &r) { r.PixelSetzen(4, 7, Rot); }},
            {"block over the edge", [](Raster &r) { r.BlockSetzen(QRect(27, -2, 5, 6), Rot); }},
            {"line, pen 3", [](Raster &r) { r.LinieZeichnen({3, 4}, {12, 9}, Rot, 3); }},
            {"box outline", [](Raster &r) { r.RechteckZeichnen({5, 3}, {11, 8}, Rot, 1, false); }},
            {"box filled", [](Raster &r) { r.RechteckZeichnen({5, 3}, {11, 8}, Rot, 2, true); }},
            {"ellipse, pen 2", [](Raster &r) { r.KreisZeichnen({15, 10}, 6, 0.5, Rot, 2, false); }},
            {"flood fill", [](Raster &r) { r.FlaecheFuellen({1, 1}, Rot); }},
            {"text", [&](Raster &r) { r.TextSchreiben({2, 3}, QStringLiteral("Ab"), schrift, Rot); }},
            {"picture set", [](Raster &r) {
                 QImage bild = r.bild().copy();
                 // Two pixels far apart, so the expected report is the rectangle spanning both,
                 // from (9, 2) to (20, 15).
                 bild.setPixel(20, 15, Rot);
                 bild.setPixel(9, 2, Rot);
                 r.BildSetzen(bild);
             }},
            {"picture set back", [](Raster &r) {
                 const QImage vorher = r.bild().copy();
                 r.BlockSetzen(QRect(6, 6, 3, 2), Rot);
                 r.BildSetzen(vorher);
             }},
        };
        Raster raster({30, 20}, Grau);
        // A closed frame for the fill to stay in.
        raster.RechteckZeichnen({0, 0}, {8, 6}, Qt::black);
        // Taken after the frame is drawn, as is the spy, so that the frame counts neither as a
        // change nor as a report.
        const QImage vorher = raster.bild().copy();
        QSignalSpy geaendert(&raster, &Raster::geaendert);
        zeichnungen.at(zeichnung)(raster);

        QRect gemeldet;
        // A drawing may report in several signals, so their rectangles are united. A null
        // rectangle adds nothing to a union, which makes it the right start for both sums.
        for (const QList<QVariant> &meldung : geaendert)
            gemeldet |= meldung.at(0).toRect();
        QRect anders;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                if (raster.bild().pixel(x, y) != vorher.pixel(x, y))
                    anders |= QRect(x, y, 1, 1);
        if (zeichnung == QLatin1String("picture set back")) {
            // The block and the picture that takes it back: nothing is left changed.
            QVERIFY(anders.isNull());
            QCOMPARE(geaendert.count(), 2);
            // The block covers part of the black frame and part of the grey ground, yet all six
            // pixels turn red. Putting the old picture back changes the same six, so the second
            // report must equal the block.
            QCOMPARE(geaendert.at(1).at(0).toRect(), QRect(6, 6, 3, 2));
            return;
        }
        // Guards against a drawing that does nothing, for which two null rectangles would compare
        // as equal.
        QVERIFY(!anders.isNull());
        QCOMPARE(gemeldet, anders);
    }

    void groesseSetzenBehaeltInhalt()
    {
        Raster raster({3, 3}, Grau);
        raster.PixelSetzen(1, 1, Rot);
        raster.PixelSetzen(7, 1, Rot); // outside: ignored
        raster.GroesseSetzen({5, 4});
        QCOMPARE(karte(raster, Rot), QStringList({".....", ".#...", ".....", "....."}));
        // The area gained by enlarging takes the ground colour, which the map alone would not
        // show.
        QCOMPARE(*raster.Pixel(4, 3), Grau.rgb());
        // Pixel returns null outside the raster, so callers must check before dereferencing unless
        // they stay within groesse().
        QVERIFY(!raster.Pixel(5, 0));
    }

    void bildSetzenLeertUndLegtOben()
    {
        Raster raster({6, 4}, Grau);
        raster.PixelSetzen(5, 3, Rot);
        QSignalSpy geaendert(&raster, &Raster::geaendert);
        QImage weiss(3, 3, QImage::Format_RGB32);
        weiss.fill(Qt::white);
        // A smaller picture goes to the top left and the raster keeps its 6 × 4 size. The rest
        // returns to the ground colour, which wipes the red pixel, and the whole change is
        // reported in one signal.
        raster.BildSetzen(weiss);
        QCOMPARE(karte(raster, qRgb(255, 255, 255)), QStringList({"###...", "###...", "###...", "......"}));
        QCOMPARE(*raster.Pixel(5, 3), Grau.rgb());
        QCOMPARE(geaendert.count(), 1);
    }
};

// Supplies main() and the application object that fonts need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_raster)
#include "tst_raster.moc"
