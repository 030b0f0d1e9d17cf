// How long picking a 12-megapixel JPEG takes on the logo side: LogoAnpassen
// (decode, stretch into the model's canvas, reduce to the logo file, save
// convpre.tmp), the preview scaled from the picture it hands back, and
// LogoUmwandeln at send time (conv.bmp written).
// For comparison it also times a full-size decode and a conversion from it.

#include "Kurzlauf.h"
#include "Testfoto.h"

#include "logo/mdlKonverter.h"
#include "platform/Bild.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Raster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <time.h>
#include <vector>

namespace {

int laeufe = 15;

// CPU time of this process in milliseconds: unlike the wall clock it does
// not grow when other work shares the machine.
double prozessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Messung {
    double erste = 0, kleinste = 0, mittlere = 0, groesste = 0, prozessorMittel = 0;
};

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

Messung messen(const std::function<void()> &schritt)
{
    std::vector<double> zeiten, prozessor;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        const double cpuVorher = prozessorMs();
        uhr.start();
        schritt();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        prozessor.push_back(prozessorMs() - cpuVorher);
    }
    Messung m;
    m.erste = zeiten.front();
    m.kleinste = *std::min_element(zeiten.begin(), zeiten.end());
    m.mittlere = median(zeiten);
    m.groesste = *std::max_element(zeiten.begin(), zeiten.end());
    m.prozessorMittel = median(prozessor);
    return m;
}

void zeigen(const char *was, const Messung &m)
{
    std::printf("%-52s wall: first %6.1f  min %6.1f  median %6.1f  max %6.1f ms; CPU median %6.1f ms\n", was,
                m.erste, m.kleinste, m.mittlere, m.groesste, m.prozessorMittel);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool kurz = kurzerLauf(argc, argv);
    const QSize fotoGroesse = kurz ? QSize(1600, 1200) : QSize(4000, 3000);
    laeufe = kurz ? 1 : 15;
    QTemporaryDir ordner;
    platform::setzeProgrammOrdner(ordner.path());
    platform::KonfigOrdnerAnlegen();

    const QString foto = ordner.filePath(QStringLiteral("foto.jpg"));
    if (!fotoMalen(fotoGroesse).save(foto, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the test photo\n");
        return 1;
    }
    std::printf("%d x %d JPEG, quality 90, %lld bytes; %d runs each\n\n", fotoGroesse.width(), fotoGroesse.height(),
                static_cast<long long>(QFileInfo(foto).size()), laeufe);

    // The preview box of the logo tab at 96 dpi (2363 x 1050 twips).
    const QSize vorschauBox(158, 70);
    bool umgewandelt = true;
    for (qint32 modell : {1, 5}) {
        std::printf("model %d, drawing rectangle %d x %d\n", modell, mdlKonverter::Zeichenrechteck(modell).width(),
                    mdlKonverter::Zeichenrechteck(modell).height());
        zeigen("  LogoAnpassen (to convpre.tmp)", messen([&] {
                   umgewandelt = mdlKonverter::LogoAnpassen(foto, modell).geladen() && umgewandelt;
               }));
        zeigen("  LogoAnpassen + preview from the returned picture", messen([&] {
                   const mdlKonverter::Logo logo = mdlKonverter::LogoAnpassen(foto, modell);
                   const QImage vorschau =
                       logo.bild.pixel.scaled(vorschauBox, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                   Q_UNUSED(vorschau);
               }));
        const mdlKonverter::Logo logo = mdlKonverter::LogoAnpassen(foto, modell);
        zeigen("  LogoUmwandeln (conv.bmp written)", messen([&] {
                   umgewandelt = mdlKonverter::LogoUmwandeln(logo) && umgewandelt;
               }));
    }

    std::printf("\nfor comparison, without the reduced decode\n");
    zeigen("  full-size decode", messen([&] { platform::BildLaden(foto); }));
    const platform::Bild voll = platform::BildLaden(foto);
    zeigen("  area average of the full-size picture into 102 x 47", messen([&] {
               platform::Raster leinwand(mdlKonverter::LeinwandGroesse(5), mdlKonverter::Knopfflaeche);
               leinwand.BildMalen(voll, QRect(0, 0, 102, 47), QPoint(-1, -1));
           }));
    if (!umgewandelt || !voll.geladen()) {
        std::fprintf(stderr, "the photo did not become a logo\n");
        return 1;
    }
    return 0;
}
