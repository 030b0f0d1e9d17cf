// How close the logo's error diffusion comes to a photo, against
// ImageMagick's Floyd-Steinberg to the same 16 colours. Each photo is drawn
// into the VX70's canvas as the conversion draws it (the largest logo,
// 101 x 46, drawing rectangle 102 x 47); that picture is reduced by
// FehlerStreuen, by ImageMagick (`convert IN -dither FloydSteinberg -remap
// PALETTE OUT`, on the same drawn picture, so the same size and colours)
// and, to look at, by the nearest colour alone. Ours and ImageMagick's are
// compared with the picture over the drawing rectangle, each measure
// computed by Bildmasse.h, which shares no code with the conversion:
//
//   RGB 121     both blurred [1 2 1] / 16 each way in the coded sRGB values,
//               root mean square difference over red, green, blue (0-255)
//   lin RMSE    both blurred in linear light (Gaussian, 1 pixel), as a
//               screen's neighbouring pixels mix; root mean square
//               difference of the light (0-255 for 0 to full)
//   lin>sRGB    the same blurred light coded back to sRGB (0-255)
//   dE00        mean CIEDE2000 after a linear-light blur of 1.5 pixels
//   SSIM L*     structural similarity of the lightness after that blur
//   bias        mean luminance of the result minus the picture's, in % of white
//   colours     distinct colours used; vivid: share of pixels with a
//               channel at 255 and another at 0
//   ms          time of one FehlerStreuen (median of 5)
//
//   bench_fehlerstreuung [--bilder FOLDER] [--markdown] PHOTO...
//   bench_fehlerstreuung --kurz             (one photo of its own; fails
//                                            without ImageMagick)
//
// --bilder writes for each photo one PNG, four times enlarged: the picture,
// ours, ImageMagick's and the nearest colour side by side. --markdown adds
// the table as Markdown.

#include "Bildmasse.h"
#include "Kurzlauf.h"
#include "Testfoto.h"

#include "logo/Fehlerstreuung.h"
#include "logo/cDIBSectionSave.h"
#include "logo/mdlKonverter.h"
#include "platform/Raster.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr qint32 Modell = 5; // VX70

using namespace bildmasse;

// Every measure of one reduction of one picture.
struct Messwerte {
    double rgb121 = 0, linRmse = 0, gesehenRmse = 0, deltaE = 0, ssim = 0, bias = 0;
    Farbbilanz bilanz;
};

// How the drawn picture looks, prepared once for every reduction of it.
struct Vorlage {
    QImage bild;
    QRect bereich;
    Ebenen kodiert, verwischt121, licht, licht1, kodiert1, licht15;
    std::vector<Lab> lab15;
    double luminanz = 0;

    Vorlage(const QImage &b, QRect r)
        : bild(b), bereich(r), kodiert(kodierteEbenen(b)), verwischt121(verwischt(kodiert, {0.25, 0.5, 0.25})),
          licht(lineareEbenen(b)), licht1(verwischt(licht, gauss(1.0))), kodiert1(kodiertZurueck(licht1)),
          licht15(verwischt(licht, gauss(1.5))), lab15(labEbene(licht15)), luminanz(mittlereLuminanz(licht, r))
    {
    }

    static Ebenen kodiertZurueck(Ebenen e)
    {
        for (auto &k : e.kanal)
            for (double &w : k)
                w = bildmasse::kodiert(w);
        return e;
    }

    Messwerte messen(const QImage &reduziert) const
    {
        Messwerte m;
        m.rgb121 = rmse(verwischt121, verwischt(kodierteEbenen(reduziert), {0.25, 0.5, 0.25}), bereich);
        const Ebenen l = lineareEbenen(reduziert);
        const Ebenen l1 = verwischt(l, gauss(1.0));
        m.linRmse = rmse(licht1, l1, bereich, 255);
        m.gesehenRmse = rmse(kodiert1, kodiertZurueck(l1), bereich);
        const std::vector<Lab> lab = labEbene(verwischt(l, gauss(1.5)));
        m.deltaE = mittleresDeltaE(lab15, lab, bild.width(), bereich);
        m.ssim = ssimHelligkeit(lab15, lab, bild.width(), bild.height(), bereich);
        m.bias = 100 * (mittlereLuminanz(l, bereich) - luminanz);
        m.bilanz = farbbilanz(reduziert, bereich);
        return m;
    }
};

// The pairs of Sharma, Wu and Dalal's test data that the ΔE2000 code must
// reproduce (pairs 1, 7, 17 and 25), so that a slip in it shows.
bool deltaEStimmt()
{
    struct Paar {
        Lab a, b;
        double dE;
    };
    const Paar paare[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                          {{50, 0, 0}, {50, -1, 2}, 2.3669},
                          {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                          {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
    for (const Paar &p : paare)
        if (std::abs(deltaE2000(p.a, p.b) - p.dE) > 5e-5 || std::abs(deltaE2000(p.b, p.a) - p.dE) > 5e-5)
            return false;
    return true;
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
    if (!version.waitForFinished() || version.exitCode() != 0
        || !version.readAllStandardOutput().startsWith("Version: ImageMagick"))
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

// The milliseconds of one FehlerStreuen of `bild`, the median of `laeufe`.
double streuzeit(const QImage &bild, int laeufe)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const QImage ergebnis = FehlerStreuen(bild);
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        if (ergebnis.isNull())
            return -1;
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// The pictures side by side, each four times enlarged, a gap between them.
bool nebeneinanderSpeichern(const std::vector<QImage> &bilder, const QString &datei)
{
    constexpr int Faktor = 4, Abstand = 8;
    const QSize einzeln = bilder.front().size() * Faktor;
    QImage blatt(int(bilder.size()) * (einzeln.width() + Abstand) - Abstand, einzeln.height(), QImage::Format_RGB32);
    blatt.fill(Qt::white);
    QPainter maler(&blatt);
    for (size_t i = 0; i < bilder.size(); ++i)
        maler.drawImage(int(i) * (einzeln.width() + Abstand), 0,
                        bilder[i].scaled(einzeln, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    maler.end();
    return blatt.save(datei);
}

// One photo's figures for ours and ImageMagick's, and the time.
struct Zeile {
    QString name;
    Messwerte uns, im;
    bool mitIm = false;
    double ms = 0;
};

// Which of two values is better, for each measure: the lower, the higher
// (SSIM), or the one nearer 0 (the bias).
enum class Besser { Kleiner, Groesser, NaeherNull };
struct Mass {
    const char *name;
    double (*wert)(const Messwerte &);
    Besser besser;
    const char *format;
};
const Mass Masse[] = {
    {"RGB 121", [](const Messwerte &m) { return m.rgb121; }, Besser::Kleiner, "%.2f"},
    {"lin RMSE", [](const Messwerte &m) { return m.linRmse; }, Besser::Kleiner, "%.2f"},
    {"lin>sRGB", [](const Messwerte &m) { return m.gesehenRmse; }, Besser::Kleiner, "%.2f"},
    {"dE00", [](const Messwerte &m) { return m.deltaE; }, Besser::Kleiner, "%.2f"},
    {"SSIM L*", [](const Messwerte &m) { return m.ssim; }, Besser::Groesser, "%.3f"},
    {"bias %", [](const Messwerte &m) { return m.bias; }, Besser::NaeherNull, "%+.2f"},
    {"colours", [](const Messwerte &m) { return double(m.bilanz.farben); }, Besser::Kleiner, "%.1f"},
    {"vivid %", [](const Messwerte &m) { return 100 * m.bilanz.grellAnteil; }, Besser::Kleiner, "%.1f"},
};

bool besser(const Mass &mass, const Messwerte &a, const Messwerte &b)
{
    const double x = mass.wert(a), y = mass.wert(b);
    switch (mass.besser) {
    case Besser::Groesser:
        return x > y;
    case Besser::NaeherNull:
        return std::abs(x) < std::abs(y);
    case Besser::Kleiner:
        break;
    }
    return x < y;
}

std::string zahl(const Mass &mass, double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, mass.format, wert);
    return text;
}

void tabelleZeigen(const std::vector<Zeile> &zeilen, bool markdown)
{
    std::vector<const Zeile *> mitIm;
    for (const Zeile &z : zeilen)
        if (z.mitIm)
            mitIm.push_back(&z);
    if (!markdown) {
        std::printf("\n%-22s", "photo (ours / IM)");
        for (const Mass &m : Masse)
            std::printf(" %17s", m.name);
        std::printf(" %8s\n", "ms");
        for (const Zeile &z : zeilen) {
            std::printf("%-22s", qPrintable(z.name.left(22)));
            for (const Mass &m : Masse) {
                const std::string paar =
                    zahl(m, m.wert(z.uns)) + " / " + (z.mitIm ? zahl(m, m.wert(z.im)) : std::string("-"));
                std::printf(" %17s", paar.c_str());
            }
            std::printf(" %8.1f\n", z.ms);
        }
    }
    if (mitIm.empty())
        return;
    const double n = double(mitIm.size());
    if (markdown) {
        std::printf("\n| Photo |");
        for (const Mass &m : Masse)
            std::printf(" %s |", m.name);
        std::printf(" ms |\n|---|");
        for (size_t i = 0; i <= std::size(Masse); ++i)
            std::printf("---|");
        std::printf("\n");
        for (const Zeile *z : mitIm) {
            std::printf("| %s |", qPrintable(z->name));
            for (const Mass &m : Masse) {
                const bool wir = besser(m, z->uns, z->im);
                std::printf(" %s%s%s / %s |", wir ? "**" : "", zahl(m, m.wert(z->uns)).c_str(), wir ? "**" : "",
                            zahl(m, m.wert(z->im)).c_str());
            }
            std::printf(" %.1f |\n", z->ms);
        }
    }
    // The means and on how many photos ours is better, measure by measure.
    const std::string mittel = "mean of " + std::to_string(mitIm.size());
    if (markdown)
        std::printf("| **%s** |", mittel.c_str());
    else
        std::printf("\n%-22s", mittel.c_str());
    double ms = 0;
    for (const Zeile *z : mitIm)
        ms += z->ms;
    for (const Mass &m : Masse) {
        double uns = 0, im = 0;
        for (const Zeile *z : mitIm)
            uns += m.wert(z->uns), im += m.wert(z->im);
        const std::string paar = zahl(m, uns / n) + " / " + zahl(m, im / n);
        std::printf(markdown ? " %s |" : " %17s", paar.c_str());
    }
    std::printf(markdown ? " %.1f |\n" : " %8.1f\n", ms / n);
    std::printf(markdown ? "| ours better on |" : "%-22s", "ours better on");
    for (const Mass &m : Masse) {
        int besserZahl = 0;
        for (const Zeile *z : mitIm)
            besserZahl += besser(m, z->uns, z->im);
        const std::string text = std::to_string(besserZahl) + " of " + std::to_string(mitIm.size());
        std::printf(markdown ? " %s |" : " %17s", text.c_str());
    }
    std::printf(markdown ? " |\n" : "\n");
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
    bool markdown = false;
    while (!fotos.isEmpty() && fotos.first().startsWith(QLatin1String("--"))) {
        if (fotos.first() == QLatin1String("--bilder") && fotos.size() >= 2) {
            bilder = QDir(fotos.at(1));
            bilder->mkpath(QStringLiteral("."));
            fotos = fotos.mid(2);
        } else if (fotos.first() == QLatin1String("--markdown")) {
            markdown = true;
            fotos = fotos.mid(1);
        } else {
            fotos.clear();
        }
    }
    if (fotos.isEmpty()) {
        std::fprintf(stderr, "usage: bench_fehlerstreuung [--bilder FOLDER] [--markdown] PHOTO...\n");
        return 2;
    }
    if (!deltaEStimmt()) {
        std::fprintf(stderr, "the CIEDE2000 code misses the published test pairs\n");
        return 1;
    }
    const QString convert = imageMagick();
    const QSize rechteck = mdlKonverter::Zeichenrechteck(Modell);
    std::printf("VX70 canvas, drawing rectangle %d x %d\n", rechteck.width(), rechteck.height());
    if (convert.isEmpty()) {
        std::printf("ImageMagick's convert not found: its column is skipped\n");
        if (kurz)
            return 1;
    }

    std::vector<Zeile> zeilen;
    for (const QString &foto : fotos) {
        const QString name = QFileInfo(foto).fileName();
        const platform::Bild bild = mdlKonverter::LogoBildLaden(foto, Modell);
        if (!bild.geladen()) {
            std::printf("%s: not a picture\n", qPrintable(name));
            if (kurz)
                return 1;
            continue;
        }
        platform::Raster leinwand;
        mdlKonverter::LogoZeichnen(leinwand, bild, Modell);
        const Vorlage vorlage(leinwand.bild().convertToFormat(QImage::Format_RGB32), QRect(QPoint(0, 0), rechteck));

        const QImage unsere = FehlerStreuen(vorlage.bild);
        if (!nurTabellenfarben(unsere) || unsere.size() != vorlage.bild.size()) {
            std::printf("%s: FehlerStreuen gave colours outside the table\n", qPrintable(name));
            return 1;
        }
        Zeile zeile{name, vorlage.messen(unsere), {}, false, streuzeit(vorlage.bild, kurz ? 1 : 5)};
        std::optional<QImage> im;
        if (!convert.isEmpty()) {
            im = imageMagickStreuen(convert, vorlage.bild, QDir(arbeit.path()));
            if (!im) {
                std::printf("%s: ImageMagick failed\n", qPrintable(name));
                if (kurz)
                    return 1;
            } else {
                zeile.im = vorlage.messen(*im);
                zeile.mitIm = true;
            }
        }
        zeilen.push_back(zeile);
        if (bilder) {
            std::vector<QImage> reihe{vorlage.bild, unsere};
            if (im)
                reihe.push_back(*im);
            reihe.push_back(naechsteFarben(vorlage.bild));
            nebeneinanderSpeichern(reihe, bilder->filePath(QFileInfo(foto).completeBaseName() + QStringLiteral(".png")));
        }
    }
    tabelleZeigen(zeilen, false);
    if (markdown)
        tabelleZeigen(zeilen, true);
    return 0;
}
