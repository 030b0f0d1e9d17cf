// How the file browser of the main window feels in use: a folder of 10,000
// files opened in the folder list until the file list is filled (and until
// it is painted), and a 12-megapixel JPEG picked in the file list until its
// preview is shown and convpre.tmp written. Limits: 200 ms and 300 ms.
// A folder of 100,000 files is measured too, against a limit of one second
// (a wait a user still takes for a folder that large, not a frozen window).

#include "Kurzlauf.h"
#include "Seitenteil.h"
#include "Testfoto.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "logo/mdlKonverter.h"
#include "platform/ProgrammOrdner.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// How many files and runs; a short run takes small folders once.
struct Umfang {
    int laeufe = 15;
    int dateienImOrdner = 10000;
    int dateienImGrossenOrdner = 100000;
    int laeufeGrosserOrdner = 5;
};
constexpr Umfang Voll;
constexpr Umfang Kurz{1, 100, 200, 1};

struct Messung {
    double erste = 0, kleinste = 0, mittlere = 0, groesste = 0;
};

// `vorher` runs untimed before each run (to leave the state the step starts from).
Messung messen(const std::function<void()> &vorher, const std::function<void()> &schritt, int laeufe)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        vorher();
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
    }
    Messung m;
    m.erste = zeiten.front();
    m.kleinste = *std::min_element(zeiten.begin(), zeiten.end());
    m.groesste = *std::max_element(zeiten.begin(), zeiten.end());
    std::sort(zeiten.begin(), zeiten.end());
    m.mittlere = zeiten[zeiten.size() / 2];
    return m;
}

void zeigen(const char *was, const Messung &m, double grenze)
{
    std::printf("%-56s first %6.1f  min %6.1f  median %6.1f  max %6.1f ms  (limit %.0f ms: %s)\n", was, m.erste,
                m.kleinste, m.mittlere, m.groesste, grenze, m.groesste < grenze ? "ok" : "EXCEEDED");
}

// Names as a camera and a user leave them: numbered photos, a few kinds.
bool ordnerFuellen(const QString &ordner, int anzahl)
{
    static const char *const arten[] = {"jpg", "JPG", "bmp", "gif", "txt", "mid", "png", "SLG"};
    for (int i = 0; i < anzahl; ++i) {
        QFile datei(QStringLiteral("%1/IMG_%2.%3").arg(ordner).arg(i).arg(QLatin1String(arten[i % 8])));
        if (!datei.open(QIODevice::WriteOnly))
            return false;
    }
    return QDir().mkpath(ordner + QStringLiteral("/Unterordner"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Umfang umfang = kurzerLauf(argc, argv) ? Kurz : Voll;
    QTemporaryDir programm;
    platform::setzeProgrammOrdner(programm.path());
    platform::KonfigOrdnerAnlegen();
    const QString gross = programm.filePath(QStringLiteral("zehntausend"));
    const QString riesig = programm.filePath(QStringLiteral("hunderttausend"));
    const QString fotos = programm.filePath(QStringLiteral("fotos"));
    if (!QDir().mkpath(gross) || !ordnerFuellen(gross, umfang.dateienImOrdner) || !QDir().mkpath(riesig)
        || !ordnerFuellen(riesig, umfang.dateienImGrossenOrdner) || !QDir().mkpath(fotos)
        || !fotoMalen({4000, 3000}).save(fotos + QStringLiteral("/kamera.jpg"), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the test files\n");
        return 1;
    }

    Telefonkanal kanal;
    kanal.setzeTelefontyp(5);
    Fensterprogramm fensterprogramm(kanal);
    frmBmpMid &fenster = fensterprogramm.hauptfenster();
    fenster.show();
    Dateiauswahl &browser = fenster.dateiauswahl();
    Verzeichnisliste &ordner = *browser.dirVerzeichnis;
    Dateiliste &liste = *browser.filDateien;

    std::printf("%d runs each, %s platform\n\n", umfang.laeufe, qPrintable(QApplication::platformName()));
    std::printf("folder of %d files (pattern %s)\n", umfang.dateienImOrdner, qPrintable(liste.muster()));
    const auto zurueck = [&] { ordner.setzePfad(programm.path()); };
    zeigen("  folder set until the file list is filled", messen(zurueck, [&] { ordner.setzePfad(gross); }, umfang.laeufe), 200);
    zeigen("  ... and painted", messen(zurueck, [&] {
               ordner.setzePfad(gross);
               liste.repaint();
           }, umfang.laeufe), 200);
    if (liste.count() == 0) {
        std::fprintf(stderr, "the folder's pictures are not listed\n");
        return 1;
    }
    std::printf("  %d files listed, first %s, last %s\n", liste.count(), qPrintable(liste.item(0)->text()),
                qPrintable(liste.item(liste.count() - 1)->text()));

    std::printf("\nfolder of %d files (pattern %s), %d runs\n", umfang.dateienImGrossenOrdner,
                qPrintable(liste.muster()), umfang.laeufeGrosserOrdner);
    zeigen("  folder set until the file list is filled",
           messen(zurueck, [&] { ordner.setzePfad(riesig); }, umfang.laeufeGrosserOrdner), 1000);
    zeigen("  ... and painted", messen(zurueck, [&] {
               ordner.setzePfad(riesig);
               liste.repaint();
           }, umfang.laeufeGrosserOrdner), 1000);
    std::printf("  %d files listed\n", liste.count());

    std::printf("\n4000 x 3000 JPEG, quality 90, %lld bytes, VX70\n",
                static_cast<long long>(QFileInfo(fotos + QStringLiteral("/kamera.jpg")).size()));
    ordner.setzePfad(fotos);
    const auto nichtsGewaehlt = [&] { fenster.setzeAuswahlPfad(QString()); liste.clearSelection(); };
    zeigen("  picked until preview and convpre.tmp are done", messen(nichtsGewaehlt, [&] {
               liste.setCurrentRow(0);
           }, umfang.laeufe), 300);
    zeigen("  ... and the preview painted", messen(nichtsGewaehlt, [&] {
               liste.setCurrentRow(0);
               teil<QLabel>(fenster.displaybild(), "imgVorschauUser")->repaint();
           }, umfang.laeufe), 300);
    const bool fertig = fenster.auswahlPfad().endsWith(QStringLiteral("kamera.jpg")) &&
                        QFileInfo::exists(mdlKonverter::VorschauDatei()) &&
                        !teil<QLabel>(fenster.displaybild(), "imgVorschauUser")->pixmap().isNull();
    std::printf("  preview shown and convpre.tmp written: %s\n", fertig ? "yes" : "NO");
    return fertig ? 0 : 1;
}
