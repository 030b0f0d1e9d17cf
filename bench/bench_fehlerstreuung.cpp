// How close the logo's error diffusion comes to a photo, against
// ImageMagick's Floyd-Steinberg to the same 16 colours. Each photo is drawn
// into the VX70's canvas as the conversion draws it (the largest logo,
// 101 x 46, drawing rectangle 102 x 47); that picture is reduced by
// FehlerStreuen, by ImageMagick (`convert IN -dither FloydSteinberg -remap
// PALETTE OUT`, when `convert` is ImageMagick's) and, for reference, by the
// nearest colour alone. Each result and the picture are blurred a little
// (3 x 3, [1 2 1] / 16 each way, as an eye at some distance sees a logo) and
// compared over the drawing rectangle: the root mean square of the
// differences over red, green and blue, 0 to 255.
//
//   bench_fehlerstreuung [--bilder ORDNER] FOTO...
//   bench_fehlerstreuung --kurz             (one photo of its own)
//
// --bilder writes each picture and its three reductions there as PNG, four
// times enlarged, to look at.

#include "Kurzlauf.h"
#include "Testfoto.h"

#include "logo/Fehlerstreuung.h"
#include "logo/cDIBSectionSave.h"
#include "logo/mdlKonverter.h"
#include "platform/Raster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr qint32 Modell = 5; // VX70

// One colour channel of a picture, as numbers.
using Kanal = std::vector<double>;

// The 3 x 3 blur [1 2 1] / 16 each way of one channel; the edge pixels
// stand in for those beyond it.
Kanal verwischt(const QImage &bild, int kanal)
{
    const int b = bild.width(), h = bild.height();
    const auto wert = [&](int x, int y) {
        const QRgb p = bild.pixel(std::clamp(x, 0, b - 1), std::clamp(y, 0, h - 1));
        return double(kanal == 0 ? qRed(p) : kanal == 1 ? qGreen(p) : qBlue(p));
    };
    Kanal waagrecht(size_t(b) * h), ergebnis(size_t(b) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x)
            waagrecht[size_t(y) * b + x] = (wert(x - 1, y) + 2 * wert(x, y) + wert(x + 1, y)) / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            const auto w = [&](int yy) { return waagrecht[size_t(std::clamp(yy, 0, h - 1)) * b + x]; };
            ergebnis[size_t(y) * b + x] = (w(y - 1) + 2 * w(y) + w(y + 1)) / 4;
        }
    return ergebnis;
}

// The root mean square difference of the blurred pictures over `bereich`.
double abweichung(const QImage &vorlage, const QImage &reduziert, QRect bereich)
{
    double summe = 0;
    for (int k = 0; k < 3; ++k) {
        const Kanal a = verwischt(vorlage, k), b = verwischt(reduziert, k);
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                const double d = a[size_t(y) * vorlage.width() + x] - b[size_t(y) * vorlage.width() + x];
                summe += d * d;
            }
    }
    return std::sqrt(summe / (3.0 * bereich.width() * bereich.height()));
}

bool nurTabellenfarben(const QImage &bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y) | 0xFF000000u;
            if (cDIBSectionSave::PaletteFarbe(cDIBSectionSave::NaechsteFarbe(p)) != p)
                return false;
        }
    return true;
}

QImage naechsteFarben(const QImage &bild)
{
    QImage ergebnis = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < ergebnis.height(); ++y)
        for (int x = 0; x < ergebnis.width(); ++x)
            ergebnis.setPixel(x, y, cDIBSectionSave::PaletteFarbe(cDIBSectionSave::NaechsteFarbe(ergebnis.pixel(x, y))));
    return ergebnis;
}

// ImageMagick's `convert`, where the one on the path is ImageMagick's.
QString imageMagick()
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (programm.isEmpty())
        return {};
    QProcess version;
    version.start(programm, {QStringLiteral("-version")});
    if (!version.waitForFinished() || !version.readAllStandardOutput().contains("ImageMagick"))
        return {};
    return programm;
}

// ImageMagick's Floyd-Steinberg of `vorlage` to the 16 table colours;
// nothing when it fails or gives other colours.
std::optional<QImage> imageMagickStreuen(const QString &programm, const QImage &vorlage, const QDir &arbeit)
{
    QImage palette(16, 1, QImage::Format_RGB32);
    for (int i = 0; i < 16; ++i)
        palette.setPixel(i, 0, cDIBSectionSave::PaletteFarbe(i));
    const QString ein = arbeit.filePath(QStringLiteral("vorlage.png")), aus = arbeit.filePath(QStringLiteral("im.png"));
    const QString tabelle = arbeit.filePath(QStringLiteral("palette.png"));
    if (!vorlage.save(ein) || !palette.save(tabelle))
        return std::nullopt;
    QFile::remove(aus);
    QProcess convert;
    convert.start(programm, {ein, QStringLiteral("-dither"), QStringLiteral("FloydSteinberg"), QStringLiteral("-remap"),
                             tabelle, QStringLiteral("PNG32:") + aus});
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
        return std::nullopt;
    const QImage ergebnis = QImage(aus).convertToFormat(QImage::Format_RGB32);
    if (ergebnis.size() != vorlage.size() || !nurTabellenfarben(ergebnis))
        return std::nullopt;
    return ergebnis;
}

void ansichtSpeichern(const QImage &bild, const QDir &ordner, const QString &name)
{
    bild.scaled(bild.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(ordner.filePath(name));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir arbeit;
    QStringList fotos = app.arguments().mid(1);
    const bool kurz = kurzerLauf(argc, argv);
    if (kurz) {
        fotos = {arbeit.filePath(QStringLiteral("foto.jpg"))};
        if (!fotoMalen({640, 480}).save(fotos.first(), "JPEG", 90)) {
            std::fprintf(stderr, "cannot write the test photo\n");
            return 1;
        }
    }
    std::optional<QDir> bilder;
    if (fotos.size() >= 2 && fotos.first() == QLatin1String("--bilder")) {
        bilder = QDir(fotos.at(1));
        bilder->mkpath(QStringLiteral("."));
        fotos = fotos.mid(2);
    }
    if (fotos.isEmpty()) {
        std::fprintf(stderr, "usage: bench_fehlerstreuung [--bilder FOLDER] PHOTO...\n");
        return 2;
    }
    const QString convert = imageMagick();
    const QSize rechteck = mdlKonverter::Zeichenrechteck(Modell);
    std::printf("VX70 canvas, drawing rectangle %d x %d; RMSE after a 3 x 3 blur, RGB 0-255\n", rechteck.width(),
                rechteck.height());
    if (convert.isEmpty())
        std::printf("(ImageMagick's convert not found: its column is skipped)\n");
    std::printf("\n%-36s %10s %12s %10s\n", "photo", "ours", "ImageMagick", "nearest");

    double summeUns = 0, summeIm = 0;
    int mitIm = 0, geschlagen = 0;
    for (const QString &foto : fotos) {
        const platform::Bild bild = mdlKonverter::LogoBildLaden(foto, Modell);
        if (!bild.geladen()) {
            std::printf("%-36s not a picture\n", qPrintable(QFileInfo(foto).fileName()));
            if (kurz)
                return 1;
            continue;
        }
        platform::Raster leinwand;
        mdlKonverter::LogoZeichnen(leinwand, bild, Modell);
        const QImage vorlage = leinwand.bild().convertToFormat(QImage::Format_RGB32);
        const QRect bereich(QPoint(0, 0), rechteck);

        const QImage unsere = FehlerStreuen(vorlage);
        if (!nurTabellenfarben(unsere)) {
            std::printf("%-36s FehlerStreuen gave colours outside the table\n", qPrintable(QFileInfo(foto).fileName()));
            return 1;
        }
        const double uns = abweichung(vorlage, unsere, bereich);
        const double naechste = abweichung(vorlage, naechsteFarben(vorlage), bereich);
        std::optional<QImage> im;
        if (!convert.isEmpty())
            im = imageMagickStreuen(convert, vorlage, QDir(arbeit.path()));
        const QString name = QFileInfo(foto).fileName();
        if (im) {
            const double ihre = abweichung(vorlage, *im, bereich);
            summeUns += uns;
            summeIm += ihre;
            ++mitIm;
            geschlagen += uns < ihre;
            std::printf("%-36s %10.2f %12.2f %10.2f\n", qPrintable(name), uns, ihre, naechste);
        } else {
            std::printf("%-36s %10.2f %12s %10.2f\n", qPrintable(name), uns, convert.isEmpty() ? "-" : "failed",
                        naechste);
        }
        if (bilder) {
            const QString stamm = QFileInfo(foto).completeBaseName();
            ansichtSpeichern(vorlage, *bilder, stamm + QStringLiteral("-vorlage.png"));
            ansichtSpeichern(unsere, *bilder, stamm + QStringLiteral("-unsere.png"));
            ansichtSpeichern(naechsteFarben(vorlage), *bilder, stamm + QStringLiteral("-naechste.png"));
            if (im)
                ansichtSpeichern(*im, *bilder, stamm + QStringLiteral("-imagemagick.png"));
        }
    }
    if (mitIm > 0)
        std::printf("\nmean over %d photos: ours %.2f, ImageMagick %.2f; ours better on %d of %d\n", mitIm,
                    summeUns / mitIm, summeIm / mitIm, geschlagen, mitIm);
    return 0;
}
