// How quickly the logo tab's preview follows a tick of "Fehlerstreuung" or
// "Seitenverhältnis beibehalten" while "Bilder anpassen" is ticked: a
// 12-megapixel photo (JPEG and BMP) is picked once, then each box is clicked
// and the time taken until the preview has been repainted with the new logo.
// Limit: 30 ms. The check: every tick changes the preview, which keeps at
// most the 16 colours of the logo file.

#include "Bilddatei.h"
#include "Kurzlauf.h"
#include "Seitenteil.h"
#include "Testfoto.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "platform/ProgrammOrdner.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Umfang {
    int laeufe = 20;
    QSize foto{4000, 3000};
};
constexpr int Grenze = 30;

QImage gezeigt(const QLabel *feld) { return feld->pixmap().toImage(); }

bool hoechstens16Farben(const QImage &bild) { return farbenZahl(bild) <= 16; }

// Clicks `box` `laeufe` times, each time until the preview is repainted.
// The times in ms; false when a tick left the preview as it was or gave it
// more than 16 colours.
bool ankreuzenMessen(QCheckBox *box, QLabel *vorschau, int laeufe, std::vector<double> &zeiten)
{
    for (int i = 0; i < laeufe; ++i) {
        const QImage vorher = gezeigt(vorschau);
        QElapsedTimer uhr;
        uhr.start();
        box->click();
        vorschau->repaint();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        const QImage nachher = gezeigt(vorschau);
        if (nachher == vorher || !hoechstens16Farben(nachher))
            return false;
    }
    return true;
}

void zeigen(const char *was, std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    const double groesste = zeiten.back();
    std::printf("  %-36s min %6.1f  median %6.1f  max %6.1f ms  (limit %d ms: %s)\n", was, zeiten.front(),
                zeiten[zeiten.size() / 2], groesste, Grenze, groesste < Grenze ? "ok" : "EXCEEDED");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The short run: a small photo, two ticks of each box.
    const Umfang umfang = kurzerLauf(argc, argv) ? Umfang{2, {400, 300}} : Umfang{};
    QTemporaryDir programm;
    platform::setzeProgrammOrdner(programm.path());
    platform::KonfigOrdnerAnlegen();
    const QString fotos = programm.filePath(QStringLiteral("fotos"));
    const QImage foto = fotoMalen(umfang.foto);
    if (!QDir().mkpath(fotos) || !foto.save(fotos + QStringLiteral("/kamera.jpg"), "JPEG", 90)
        || !foto.save(fotos + QStringLiteral("/kamera.bmp"), "BMP")) {
        std::fprintf(stderr, "cannot write the test photos\n");
        return 1;
    }

    Telefonkanal kanal;
    kanal.setzeTelefontyp(5);
    Fensterprogramm fensterprogramm(kanal);
    frmBmpMid &fenster = fensterprogramm.hauptfenster();
    fenster.show();
    Dateiauswahl &browser = fenster.dateiauswahl();
    browser.dirVerzeichnis->setzePfad(fotos);
    Dateiliste &liste = *browser.filDateien;
    DisplaybildSeite &seite = fenster.displaybild();
    auto *anpassen = teil<QCheckBox>(seite, "chkBmpKonv");
    auto *streuung = teil<QCheckBox>(seite, "chkFehlerstreuung");
    auto *mitte = teil<QCheckBox>(seite, "chkSeitenverhaeltnis");
    auto *vorschau = teil<QLabel>(seite, "imgVorschauUser");
    if (!anpassen->isChecked() || !streuung->isEnabled() || !mitte->isEnabled()) {
        std::fprintf(stderr, "\"Bilder anpassen\" is not ticked\n");
        return 1;
    }

    std::printf("%d ticks each, %d x %d photo, VX70, %s platform\n", umfang.laeufe, umfang.foto.width(),
                umfang.foto.height(), qPrintable(QApplication::platformName()));
    bool gut = true;
    for (const char *const name : {"kamera.jpg", "kamera.bmp"}) {
        const QList<QListWidgetItem *> gefunden = liste.findItems(QLatin1String(name), Qt::MatchExactly);
        if (gefunden.isEmpty()) {
            std::fprintf(stderr, "%s is not listed\n", name);
            return 1;
        }
        liste.setCurrentItem(gefunden.first());
        // A user's tick comes through the event loop, after what the pick left there.
        QCoreApplication::processEvents();
        if (!fenster.auswahlPfad().endsWith(QLatin1String(name)) || !hoechstens16Farben(gezeigt(vorschau))) {
            std::fprintf(stderr, "%s: the preview shows no logo\n", name);
            return 1;
        }
        std::printf("\n%s picked, tick until the preview is repainted\n", name);
        std::vector<double> zeiten;
        gut = ankreuzenMessen(streuung, vorschau, umfang.laeufe, zeiten) && gut;
        zeigen("\"Fehlerstreuung\"", zeiten);
        zeiten.clear();
        gut = ankreuzenMessen(mitte, vorschau, umfang.laeufe, zeiten) && gut;
        zeigen("\"Seitenverhältnis beibehalten\"", zeiten);
    }
    std::printf("\nevery tick changed the preview, at most 16 colours: %s\n", gut ? "yes" : "NO");
    return gut ? 0 : 1;
}
