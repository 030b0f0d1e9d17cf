#include "Dateien.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "logo/Fehlerstreuung.h"
#include "logo/mdlKonverter.h"
#include "platform/Raster.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <array>
#include <cmath>
#include <optional>

namespace {

const QRgb Grau = qRgb(192, 192, 192);
const QRgb Weiss = qRgb(255, 255, 255);

// The 16 colours the phone's files hold, in the file's order.
const QList<QRgb> DateiFarben = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

// A picture in which every pixel differs from its neighbours and from the background.
QImage muster(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 2 % 256, y * 5 % 256, 7 + (x * 3 + y) % 100));
    return bild;
}

// A smooth red-to-blue gradient with no grey in it.
QImage verlauf(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 255 / (groesse.width() - 1), 40, y * 255 / (groesse.height() - 1)));
    return bild;
}

bool schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size();
}

QImage vorschau() { return QImage(mdlKonverter::VorschauDatei()).convertToFormat(QImage::Format_RGB32); }

// A colour as the light a screen gives for it (linear sRGB, 0 to 1).
std::array<double, 3> licht(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return {kanal(qRed(farbe)), kanal(qGreen(farbe)), kanal(qBlue(farbe))};
}

// The luminance of light (0 to 1).
double luminanz(const std::array<double, 3> &licht) { return 0.2126 * licht[0] + 0.7152 * licht[1] + 0.0722 * licht[2]; }

} // namespace

class tst_logokonvertierung : public QObject {
    Q_OBJECT
private:
    std::optional<Testumgebung> umgebung_;

    QString datei(const QString &name) const { return umgebung_->datei(name); }

    // The canvas column W and row H keep the background in every case.
    static void randBleibtHintergrund(const QImage &leinwand, QSize rechteck)
    {
        for (int y = 0; y <= rechteck.height(); ++y)
            QCOMPARE(leinwand.pixel(rechteck.width(), y), Grau);
        for (int x = 0; x <= rechteck.width(); ++x)
            QCOMPARE(leinwand.pixel(x, rechteck.height()), Grau);
    }

private slots:
    // A program folder of its own per test: no preview or logo file is left from the last.
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    // Whole-factor pictures: canvas pixel (X, Y) shows picture pixel
    // (X / fx - 1, Y / fy - 1); the first block column and row keep the
    // background, apart from the white placeholder corner.
    void bildWirdVerschobenGezeichnet_data()
    {
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<QSize>("bildGroesse");
        QTest::newRow("R10, 98 x 27") << 1 << QSize(98, 27);
        QTest::newRow("P60a, 102 x 22") << 2 << QSize(102, 22);
        QTest::newRow("N60a, 102 x 22") << 3 << QSize(102, 22);
        QTest::newRow("T60a, 102 x 44") << 4 << QSize(102, 44);
        QTest::newRow("VX70, 102 x 47") << 5 << QSize(102, 47);
        QTest::newRow("R10, 49 x 9 enlarged 2 x 3") << 1 << QSize(49, 9);
        QTest::newRow("T60a, 51 x 22 enlarged 2 x 2") << 4 << QSize(51, 22);
    }

    void bildWirdVerschobenGezeichnet()
    {
        QFETCH(qint32, modell);
        QFETCH(QSize, bildGroesse);
        testkanal().setzeTelefontyp(modell);
        const QSize rechteck = mdlKonverter::Zeichenrechteck(modell);
        const int fx = rechteck.width() / bildGroesse.width();
        const int fy = rechteck.height() / bildGroesse.height();
        const QImage bild = muster(bildGroesse);
        QVERIFY(bild.save(datei("bild.bmp")));

        QVERIFY(mdlKonverter::LogoAnpassen(datei("bild.bmp"), testkanal().telefontyp()).geladen());

        const QImage leinwand = vorschau();
        QCOMPARE(leinwand.size(), rechteck + QSize(1, 1));
        QCOMPARE(leinwand, mdlKonverter::Leinwand().bild());
        for (int y = 0; y < rechteck.height(); ++y) {
            for (int x = 0; x < rechteck.width(); ++x) {
                QRgb erwartet = Grau;
                if (x >= fx && y >= fy)
                    erwartet = bild.pixel(x / fx - 1, y / fy - 1);
                else if (x < 3 && y < 3)
                    erwartet = Weiss;
                if (leinwand.pixel(x, y) != erwartet)
                    QFAIL(qPrintable(QStringLiteral("canvas pixel %1, %2").arg(x).arg(y)));
            }
        }
        randBleibtHintergrund(leinwand, rechteck);
    }

    void grossesFotoFuelltRechteck()
    {
        testkanal().setzeTelefontyp(1);
        const QSize rechteck(98, 27);
        QVERIFY(verlauf({640, 480}).save(datei("foto.jpg"), "JPEG", 95));

        mdlKonverter::LogoAnpassen(datei("foto.jpg"), testkanal().telefontyp());

        const QImage leinwand = vorschau();
        for (int y = 0; y < rechteck.height(); ++y) {
            for (int x = 0; x < rechteck.width(); ++x) {
                // The centre of the area the canvas pixel averages, under the
                // mapping shifted by one picture pixel.
                const double u = (x + 0.5) * 640 / 98 - 1;
                const double v = (y + 0.5) * 480 / 27 - 1;
                const QRgb p = leinwand.pixel(x, y);
                if (qAbs(qRed(p) - u * 255 / 639) > 6 || qAbs(qBlue(p) - v * 255 / 479) > 6
                    || qAbs(qGreen(p) - 40) > 6)
                    QFAIL(qPrintable(QStringLiteral("canvas pixel %1, %2").arg(x).arg(y)));
            }
        }
        randBleibtHintergrund(leinwand, rechteck);
    }

    void unlesbareDateiGibtWeissesRechteck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("broken JPEG") << "kaputt.jpg" << QByteArray("\xff\xd8\xff\xe0 nothing more", 17);
        QTest::newRow("text as SLG") << "text.SLG" << QByteArray("kein Bild");
        QTest::newRow("missing file") << "fehlt.bmp" << QByteArray();
    }

    void unlesbareDateiGibtWeissesRechteck()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        if (!inhalt.isEmpty())
            QVERIFY(schreiben(datei(name), inhalt));
        testkanal().setzeTelefontyp(2);
        const QSize rechteck(102, 22);

        QVERIFY(!mdlKonverter::LogoAnpassen(datei(name), testkanal().telefontyp()).geladen());

        const QImage leinwand = vorschau();
        QCOMPARE(leinwand.size(), QSize(103, 23));
        QCOMPARE(leinwand.copy(QRect(QPoint(0, 0), rechteck)), [&] {
            QImage weiss(rechteck, QImage::Format_RGB32);
            weiss.fill(Weiss);
            return weiss;
        }());
        randBleibtHintergrund(leinwand, rechteck);
    }

    // The kind is found from the content, whatever the name says.
    void artNachInhalt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("BMP named .SLG") << "logo.SLG" << QByteArray("BMP");
        QTest::newRow("JPEG named .tmp") << "bild.tmp" << QByteArray("JPEG");
        QTest::newRow("BMP named .jpg") << "anders.jpg" << QByteArray("BMP");
    }

    void artNachInhalt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        testkanal().setzeTelefontyp(1);
        QImage bild(98, 27, QImage::Format_RGB32);
        bild.fill(qRgb(255, 0, 0));
        QVERIFY(bild.save(datei(name), format.constData(), 100));

        QVERIFY(mdlKonverter::LogoAnpassen(datei(name), testkanal().telefontyp()).geladen());

        const QRgb mitte = vorschau().pixel(50, 13);
        QVERIFY2(qRed(mitte) > 240 && qGreen(mitte) < 15 && qBlue(mitte) < 15, qPrintable(QString::number(mitte, 16)));
    }

    void neueWahlErsetztVorschau()
    {
        testkanal().setzeTelefontyp(1);
        QImage bild(98, 27, QImage::Format_RGB32);
        bild.fill(qRgb(0, 0, 255));
        QVERIFY(bild.save(datei("blau.bmp")));
        mdlKonverter::LogoAnpassen(datei("blau.bmp"), testkanal().telefontyp());
        QCOMPARE(vorschau().pixel(50, 13), qRgb(0, 0, 255));

        testkanal().setzeTelefontyp(4); // another model in between: the canvas follows it
        mdlKonverter::LogoAnpassen(datei("fehlt.bmp"), testkanal().telefontyp());
        QCOMPARE(vorschau().size(), QSize(103, 45));
        QCOMPARE(vorschau().pixel(50, 13), Weiss);
    }

    // conv.bmp from a given canvas, checked against bytes built here from
    // the layout: colour bands of the 16 file colours, black column, bottom row first.
    void convBmpAusLeinwand()
    {
        QImage leinwand(99, 28, QImage::Format_RGB32);
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 99; ++x)
                leinwand.setPixel(x, y, DateiFarben[(x / 7 + y) % 16]);
        mdlKonverter::Logo logo;
        logo.leinwand = leinwand;
        logo.datei = mdlKonverter::LogoAusLeinwand(leinwand, mdlKonverter::Farbreduktion::Naechste);

        QString fehler;
        QVERIFY2(mdlKonverter::LogoUmwandeln(logo, &fehler), qPrintable(fehler));

        QByteArray erwartet = QByteArray::fromHex("424d" "26060000" "00000000" "76000000" "28000000"
                                                  "64000000" "1c000000" "0100" "0400" "00000000"
                                                  "b0050000" "00000000" "00000000" "10000000" "10000000");
        for (QRgb farbe : DateiFarben)
            erwartet += QByteArray::fromHex(QByteArray::number(qBlue(farbe) << 16 | qGreen(farbe) << 8 | qRed(farbe), 16)
                                                .rightJustified(6, '0'))
                + '\0';
        for (int y = 27; y >= 0; --y) {
            QByteArray zeile(52, '\0');
            for (int x = 0; x < 99; ++x) // x = 99 is the black column, index 0
                zeile[x / 2] = char(zeile[x / 2] | (((x / 7 + y) % 16) << (x % 2 ? 0 : 4)));
            erwartet += zeile;
        }
        QCOMPARE(dateiInhalt(mdlKonverter::LogoDatei()).toHex(), erwartet.toHex());
    }

    void logoDateigroesseJeModell_data()
    {
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<qint64>("groesse");
        QTest::newRow("R10") << 1 << qint64(1574);
        QTest::newRow("P60a") << 2 << qint64(1314);
        QTest::newRow("N60a") << 3 << qint64(1314);
        QTest::newRow("T60a") << 4 << qint64(2458);
        QTest::newRow("VX70") << 5 << qint64(2614);
    }

    void logoDateigroesseJeModell()
    {
        QFETCH(qint32, modell);
        QFETCH(qint64, groesse);
        testkanal().setzeTelefontyp(modell);
        QVERIFY(verlauf({320, 200}).save(datei("foto.jpg"), "JPEG"));
        QVERIFY(mdlKonverter::LogoUmwandeln(mdlKonverter::LogoAnpassen(datei("foto.jpg"), testkanal().telefontyp())));
        QCOMPARE(QFileInfo(mdlKonverter::LogoDatei()).size(), groesse);
    }

    // A flat colour: the error diffusion makes a pattern of table colours
    // that a screen mixes into about the colour's own luminance; a table
    // colour stays flat. Pale colours come within 3 % of white. Between the
    // table's far-apart dark and middle levels the pattern keeps part of the
    // coded shade as well, and so gives up to 9 % more light than the colour
    // (for a mid grey as much as a mix for the same coded numbers).
    void fehlerstreuungHaeltDieFarbe_data()
    {
        QTest::addColumn<QRgb>("farbe");
        QTest::addColumn<double>("toleranz");
        QTest::newRow("violett") << qRgb(100, 60, 160) << 0.09;
        QTest::newRow("mittleres Grau") << qRgb(96, 96, 96) << 0.09;
        QTest::newRow("fast schwarz") << qRgb(24, 14, 10) << 0.09;
        QTest::newRow("orange") << qRgb(255, 140, 0) << 0.09;
        QTest::newRow("helles Grau") << qRgb(230, 230, 230) << 0.03;
        QTest::newRow("fast weiß") << qRgb(250, 250, 250) << 0.03;
        QTest::newRow("Himmelblau, blass") << qRgb(190, 210, 235) << 0.03;
        QTest::newRow("Rosa, blass") << qRgb(240, 210, 215) << 0.03;
        QTest::newRow("Tabellengrau") << Grau << 1e-9;
        QTest::newRow("Tabellenblau") << qRgb(0, 0, 128) << 1e-9;
    }
    void fehlerstreuungHaeltDieFarbe()
    {
        QFETCH(QRgb, farbe);
        QFETCH(double, toleranz);
        QImage flach(60, 40, QImage::Format_RGB32);
        flach.fill(farbe);
        const QImage gestreut = FehlerStreuen(flach);
        QCOMPARE(gestreut.size(), flach.size());
        const std::array<double, 3> soll = licht(farbe);
        std::array<double, 3> summe{};
        for (int y = 0; y < gestreut.height(); ++y)
            for (int x = 0; x < gestreut.width(); ++x) {
                const QRgb p = gestreut.pixel(x, y);
                QVERIFY2(DateiFarben.contains(p), qPrintable(QString::number(p, 16)));
                for (size_t k = 0; k < 3; ++k)
                    summe[k] += licht(p)[k];
            }
        const double n = gestreut.width() * gestreut.height();
        const double hell = luminanz({summe[0] / n, summe[1] / n, summe[2] / n}), sollHell = luminanz(soll);
        QVERIFY2(std::abs(hell - sollHell) < toleranz,
                 qPrintable(QStringLiteral("luminance %1 against %2").arg(hell).arg(sollHell)));
        if (DateiFarben.contains(farbe))
            QCOMPARE(gestreut, flach);
    }

    // A flat pale colour keeps its hue: none of its pixels takes a strong
    // colour of a far hue (a yellow or red speck in a pale blue sky, a cyan
    // or green one in pale pink, any in pale grey).
    void fehlerstreuungOhneFremdeFlecken_data()
    {
        QTest::addColumn<QRgb>("farbe");
        QTest::addColumn<QList<QRgb>>("fremd");
        const QRgb rot = qRgb(255, 0, 0), gelb = qRgb(255, 255, 0), gruen = qRgb(0, 255, 0), cyan = qRgb(0, 255, 255),
                   magenta = qRgb(255, 0, 255);
        QTest::newRow("Himmelblau, blass") << qRgb(190, 210, 235) << QList<QRgb>{rot, gelb, gruen};
        QTest::newRow("Abendhimmel, blass") << qRgb(200, 195, 225) << QList<QRgb>{rot, gelb, gruen, cyan};
        QTest::newRow("Rosa, blass") << qRgb(240, 210, 215) << QList<QRgb>{gelb, gruen, cyan, qRgb(0, 0, 255)};
        QTest::newRow("Nebelgrau") << qRgb(200, 200, 200) << QList<QRgb>{rot, gelb, gruen, cyan, magenta};
    }
    void fehlerstreuungOhneFremdeFlecken()
    {
        QFETCH(QRgb, farbe);
        QFETCH(QList<QRgb>, fremd);
        QImage flach(60, 40, QImage::Format_RGB32);
        flach.fill(farbe);
        const QImage gestreut = FehlerStreuen(flach);
        for (int y = 0; y < gestreut.height(); ++y)
            for (int x = 0; x < gestreut.width(); ++x)
                QVERIFY2(!fremd.contains(gestreut.pixel(x, y)),
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(gestreut.pixel(x, y), 0, 16).arg(x).arg(y)));
    }

    // A photo-like picture keeps its shades: every 6 × 6 block of the result
    // gives about the luminance of the same block of the picture, and only
    // table colours are used.
    void fehlerstreuungFolgtDemVerlauf()
    {
        const QImage bild = verlauf({102, 48});
        const QImage gestreut = FehlerStreuen(bild);
        constexpr int Block = 6;
        for (int by = 0; by < bild.height(); by += Block)
            for (int bx = 0; bx < bild.width() - Block + 1; bx += Block) {
                double soll = 0, ist = 0;
                for (int y = by; y < by + Block; ++y)
                    for (int x = bx; x < bx + Block; ++x) {
                        QVERIFY(DateiFarben.contains(gestreut.pixel(x, y)));
                        soll += luminanz(licht(bild.pixel(x, y))) / (Block * Block);
                        ist += luminanz(licht(gestreut.pixel(x, y))) / (Block * Block);
                    }
                QVERIFY2(std::abs(soll - ist) <= 0.09, qPrintable(QStringLiteral("block %1, %2: luminance %3 against %4")
                                                                      .arg(bx).arg(by).arg(ist).arg(soll)));
            }
    }

    // The part of the picture that fills the drawing rectangle.
    void bildausschnitt_data()
    {
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<QSize>("rechteck");
        QTest::addColumn<bool>("seitenverhaeltnis");
        QTest::addColumn<QRect>("ausschnitt");
        QTest::newRow("ohne die Wahl das ganze Bild") << QSize(400, 50) << QSize(98, 27) << false << QRect(0, 0, 400, 50);
        QTest::newRow("breit: die Mitte") << QSize(400, 50) << QSize(98, 27) << true << QRect(109, 0, 181, 50);
        QTest::newRow("hoch: die Mitte") << QSize(100, 300) << QSize(102, 47) << true << QRect(0, 127, 100, 46);
        QTest::newRow("gleiche Form: ganz") << QSize(196, 54) << QSize(98, 27) << true << QRect(0, 0, 196, 54);
        QTest::newRow("Foto 5640 x 3172") << QSize(5640, 3172) << QSize(102, 47) << true << QRect(0, 286, 5640, 2599);
    }
    void bildausschnitt()
    {
        QFETCH(QSize, bild);
        QFETCH(QSize, rechteck);
        QFETCH(bool, seitenverhaeltnis);
        QFETCH(QRect, ausschnitt);
        QCOMPARE(mdlKonverter::Bildausschnitt(bild, rechteck, {.seitenverhaeltnisBeibehalten = seitenverhaeltnis}),
                 ausschnitt);
    }

    // A wide picture with red and blue at its left and right edges, a tall
    // one with them at its top and bottom: with the aspect ratio kept the
    // logo shows only the green middle; stretched, the edges are in it.
    void seitenverhaeltnisSchneidetDieRaender_data()
    {
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("breit");
        QTest::newRow("R10, breit") << 1 << QSize(400, 50) << true;
        QTest::newRow("VX70, hoch") << 5 << QSize(100, 300) << false;
    }
    void seitenverhaeltnisSchneidetDieRaender()
    {
        QFETCH(qint32, modell);
        QFETCH(QSize, groesse);
        QFETCH(bool, breit);
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(qRgb(0, 255, 0));
        const int rand = (breit ? groesse.width() : groesse.height()) / 8;
        const QRect anfang = breit ? QRect(0, 0, rand, groesse.height()) : QRect(0, 0, groesse.width(), rand);
        const QRect ende = breit ? anfang.translated(groesse.width() - rand, 0) : anfang.translated(0, groesse.height() - rand);
        for (const QPoint p : {anfang.topLeft(), ende.topLeft()}) {
            const QRgb farbe = p.isNull() ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
            for (int y = 0; y < anfang.height(); ++y)
                for (int x = 0; x < anfang.width(); ++x)
                    bild.setPixel(p + QPoint(x, y), farbe);
        }
        QVERIFY(bild.save(datei("bild.png")));
        const QSize rechteck = mdlKonverter::Zeichenrechteck(modell);

        mdlKonverter::LogoAnpassen(datei("bild.png"), modell, {.seitenverhaeltnisBeibehalten = true});
        const QImage geschnitten = vorschau();
        // The cut keeps the shift by one picture pixel: along the axis not
        // cut, the first column or row shows the canvas as stretched it does.
        for (int y = breit ? 1 : 0; y < rechteck.height(); ++y)
            for (int x = breit ? 0 : 1; x < rechteck.width(); ++x)
                if (geschnitten.pixel(x, y) != qRgb(0, 255, 0))
                    QFAIL(qPrintable(QStringLiteral("canvas pixel %1, %2").arg(x).arg(y)));
        randBleibtHintergrund(geschnitten, rechteck);

        mdlKonverter::LogoAnpassen(datei("bild.png"), modell);
        const QImage gestreckt = vorschau();
        const QPoint hinten(rechteck.width() - 1, rechteck.height() - 1);
        const QPoint vorn = breit ? QPoint(4, rechteck.height() / 2) : QPoint(rechteck.width() / 2, 4);
        QCOMPARE(gestreckt.pixel(vorn), qRgb(255, 0, 0));
        QCOMPARE(gestreckt.pixel(hinten), qRgb(0, 0, 255));
    }

    // The window program's work files hold the logo made in memory: the
    // pick's convpre.tmp its canvas, the send's conv.bmp its file; and a
    // logo made anew with other options from the picked picture is the one
    // made from the file with those options, whichever options came before.
    void arbeitsdateienHaltenDasLogo_data()
    {
        QTest::addColumn<bool>("seitenverhaeltnis");
        QTest::addColumn<bool>("fehlerstreuung");
        QTest::newRow("gestreckt") << false << false;
        QTest::newRow("Seitenverhältnis") << true << false;
        QTest::newRow("Fehlerstreuung") << false << true;
        QTest::newRow("beides") << true << true;
    }
    void arbeitsdateienHaltenDasLogo()
    {
        QFETCH(bool, seitenverhaeltnis);
        QFETCH(bool, fehlerstreuung);
        QVERIFY(verlauf({640, 200}).save(datei("foto.jpg"), "JPEG"));
        const mdlKonverter::Logooptionen optionen{
            .reduktion =
                fehlerstreuung ? mdlKonverter::Farbreduktion::Fehlerstreuung : mdlKonverter::Farbreduktion::Naechste,
            .seitenverhaeltnisBeibehalten = seitenverhaeltnis};
        const mdlKonverter::Logo logo = mdlKonverter::LogoErzeugen(datei("foto.jpg"), 4, optionen);
        QVERIFY(logo.geladen());
        QCOMPARE(logo.leinwand.size(), mdlKonverter::LeinwandGroesse(4));
        QCOMPARE(QImage::fromData(logo.datei, "BMP").size(), mdlKonverter::LeinwandGroesse(4) + QSize(1, 0));

        const mdlKonverter::Logo gewaehlt = mdlKonverter::LogoAnpassen(datei("foto.jpg"), 4, optionen);
        QCOMPARE(gewaehlt.datei, logo.datei);
        QCOMPARE(vorschau(), logo.leinwand.convertToFormat(QImage::Format_RGB32));
        QVERIFY(mdlKonverter::LogoUmwandeln(gewaehlt));
        QCOMPARE(dateiInhalt(mdlKonverter::LogoDatei()), logo.datei);

        for (const bool vorherSeitenverhaeltnis : {false, true})
            for (const auto vorherReduktion :
                 {mdlKonverter::Farbreduktion::Naechste, mdlKonverter::Farbreduktion::Fehlerstreuung}) {
                const mdlKonverter::Logo vorher = mdlKonverter::LogoErzeugen(
                    datei("foto.jpg"), 4,
                    {.reduktion = vorherReduktion, .seitenverhaeltnisBeibehalten = vorherSeitenverhaeltnis});
                const mdlKonverter::Logo neu = mdlKonverter::LogoErzeugen(vorher, optionen);
                QVERIFY(neu.optionen == optionen);
                QCOMPARE(neu.leinwand, logo.leinwand);
                QCOMPARE(neu.datei, logo.datei);
            }
        if (fehlerstreuung)
            QVERIFY(logo.datei
                    != mdlKonverter::LogoErzeugen(datei("foto.jpg"), 4, {.seitenverhaeltnisBeibehalten = seitenverhaeltnis})
                           .datei);
    }

    // A file that is no picture still gives a logo, the white rectangle,
    // which the window program sends; it says that the picture was not read.
    void unlesbaresBildGibtWeissesLogo()
    {
        QVERIFY(schreiben(datei("text.jpg"), "kein Bild"));
        const mdlKonverter::Logo logo = mdlKonverter::LogoErzeugen(datei("text.jpg"), 1);
        QVERIFY(!logo.geladen());
        QCOMPARE(logo.leinwand.pixel(50, 13), Weiss);
        QCOMPARE(QImage::fromData(logo.datei, "BMP").pixel(50, 13), Weiss);
    }

    void umwandelnOhneLogoScheitert()
    {
        QString fehler;
        QVERIFY(!mdlKonverter::LogoUmwandeln(mdlKonverter::Logo{}, &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFileInfo::exists(mdlKonverter::LogoDatei()));
    }

    void umwandelnOhneSchreibbaresZiel()
    {
        QVERIFY(muster({98, 27}).save(datei("bild.bmp")));
        const mdlKonverter::Logo logo = mdlKonverter::LogoErzeugen(datei("bild.bmp"), 1);
        QVERIFY(QDir().mkpath(mdlKonverter::LogoDatei())); // a folder where the file belongs
        QString fehler;
        QVERIFY(!mdlKonverter::LogoUmwandeln(logo, &fehler));
        QVERIFY2(fehler.contains(QStringLiteral("conv.bmp")), qPrintable(fehler));
        QVERIFY(QDir().rmdir(mdlKonverter::LogoDatei()));
    }
};

QTEST_MAIN(tst_logokonvertierung)
#include "tst_logokonvertierung.moc"
