// How long a large camera picture takes to become a logo (LogoErzeugen for
// the VX70, the largest logo, as the command line's `logo send` makes it),
// and how much memory that takes at its peak. Each step is measured in a
// process of its own, after small pictures have loaded the decoders: the
// peak is the growth of the resident set over what the process had then.
// For comparison, the same for a full-size decode (BildLaden without a size).
//
//   bench_grosses_foto PICTURE...
//   bench_grosses_foto --kurz            (one run on a picture of its own)
//
// Targets: 300 ms and 40 MB for a 16 MB JPEG.

#include "Kurzlauf.h"
#include "Testfoto.h"

#include "logo/mdlKonverter.h"
#include "platform/Bild.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <time.h>

namespace {

constexpr qint32 Modell = 5; // VX70

// A field of /proc/self/status in MiB ("VmHWM", "VmRSS").
double statusMiB(const char *feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ':';
    while (std::getline(status, zeile)) {
        if (zeile.rfind(name, 0) == 0)
            return std::stod(zeile.substr(name.size())) / 1024.0;
    }
    return 0;
}

// Sets the peak resident set back to the current one (Linux 4.0 on); false
// where that is not possible.
bool spitzeZuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusMiB("VmHWM") - statusMiB("VmRSS") < 1.0;
}

double prozessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Loads the picture decoders, so that their code is not counted as the picture's.
void decoderLaden()
{
    for (const char *format : {"JPEG", "PNG", "WEBP", "TIFF"}) {
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QImage klein(16, 16, QImage::Format_RGB32);
        klein.fill(Qt::gray);
        klein.save(&puffer, format);
        QImage::fromData(daten);
    }
}

// The steps measured.
struct Schritt {
    const char *name;
    std::function<bool(const QString &pfad)> ausfuehren;
};

const std::vector<Schritt> &schritte()
{
    static const std::vector<Schritt> liste = {
        {"LogoErzeugen", [](const QString &pfad) { return mdlKonverter::LogoErzeugen(pfad, Modell).geladen(); }},
        {"LogoErzeugen, Fehlerstreuung",
         [](const QString &pfad) {
             return mdlKonverter::LogoErzeugen(pfad, Modell, {.reduktion = mdlKonverter::Farbreduktion::Fehlerstreuung})
                 .geladen();
         }},
        {"full-size decode", [](const QString &pfad) { return platform::BildLaden(pfad).geladen(); }},
    };
    return liste;
}

// One step on one picture: the peak's growth on its first run, then the
// median wall and CPU time of `laeufe` runs.
int schrittMessen(const Schritt &schritt, const QString &pfad, int laeufe)
{
    decoderLaden();
    const bool spitzeMessbar = spitzeZuruecksetzen();
    const double vorher = statusMiB("VmRSS");
    if (!schritt.ausfuehren(pfad)) {
        std::printf("  %-28s failed\n", schritt.name);
        return 1;
    }
    const double spitze = statusMiB("VmHWM") - vorher;
    std::vector<double> wand, prozessor;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        const double cpu = prozessorMs();
        uhr.start();
        schritt.ausfuehren(pfad);
        wand.push_back(uhr.nsecsElapsed() / 1e6);
        prozessor.push_back(prozessorMs() - cpu);
    }
    std::printf("  %-28s %6.0f ms wall, %6.0f ms CPU, ", schritt.name, median(wand), median(prozessor));
    if (spitzeMessbar)
        std::printf("peak +%6.1f MB\n", spitze);
    else
        std::printf("peak not measurable here\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumente = app.arguments().mid(1);
    if (argumente.size() == 4 && argumente.first() == QLatin1String("--schritt"))
        return schrittMessen(schritte().at(argumente.at(1).toUInt()), argumente.at(2), argumente.at(3).toInt());
    const bool kurz = kurzerLauf(argc, argv);
    const int laeufe = kurz ? 1 : 5;
    QTemporaryDir arbeit;
    if (kurz) {
        argumente = {arbeit.filePath(QStringLiteral("kamera.jpg"))};
        if (!fotoMalen({1600, 1200}).save(argumente.first(), "JPEG", 90)) {
            std::fprintf(stderr, "cannot write the test photo\n");
            return 1;
        }
    }
    if (argumente.isEmpty()) {
        std::fprintf(stderr, "usage: bench_grosses_foto PICTURE...\n");
        return 2;
    }
    std::printf("VX70 logo, median of %d runs; peak: growth of the resident set on the first run\n", laeufe);
    int fehler = 0;
    for (const QString &pfad : argumente) {
        QImageReader leser(pfad);
        std::printf("\n%s: %lld bytes, %s %d x %d\n", qPrintable(QFileInfo(pfad).fileName()),
                    static_cast<long long>(QFileInfo(pfad).size()), leser.format().constData(),
                    leser.size().width(), leser.size().height());
        std::fflush(stdout);
        // A process of its own for each step: what one left in the heap would
        // hide the next one's peak.
        for (size_t nummer = 0; nummer < schritte().size(); ++nummer) {
            QProcess einzeln;
            einzeln.setProcessChannelMode(QProcess::ForwardedChannels);
            einzeln.start(app.applicationFilePath(),
                          {QStringLiteral("--schritt"), QString::number(nummer), pfad, QString::number(laeufe)});
            if (!einzeln.waitForFinished(-1) || einzeln.exitStatus() != QProcess::NormalExit
                || einzeln.exitCode() != 0)
                ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
