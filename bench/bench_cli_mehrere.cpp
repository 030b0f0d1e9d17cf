// The same logo sent by zevizizaz-cli to three simulated phones at once
// against one phone alone, at the line's real speed (19200 baud). The goal:
// three at once take no more than 1.1 times one. Each figure is the median
// of a few runs of the whole program (search and send).

#include "Kurzlauf.h"
#include "SimuliertesTelefon.h"
#include "Testfoto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double Ziel = 1.1;

// Seconds of one run of the program, or a negative value when it failed.
double laufen(const QStringList &argumente)
{
    QProcess prozess;
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(QStringLiteral(ZEVIZIZAZ_CLI), argumente);
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        std::fprintf(stderr, "zevizizaz-cli failed: %s%s\n", prozess.readAllStandardOutput().constData(),
                     prozess.readAllStandardError().constData());
        return -1;
    }
    return double(uhr.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int laeufe = kurzerLauf(argc, argv) ? 1 : 3;
    QTemporaryDir ordner;
    const QString bild = ordner.filePath(QStringLiteral("foto.jpg"));
    if (!fotoMalen(QSize(640, 480)).save(bild, "JPG")) {
        std::fprintf(stderr, "cannot write the picture\n");
        return 1;
    }
    std::vector<std::unique_ptr<SimuliertesTelefon>> telefone;
    QStringList alle;
    for (int i = 0; i < 3; ++i) {
        telefone.push_back(std::make_unique<SimuliertesTelefon>(QStringList{"--model", "VX70"}));
        if (!telefone.back()->starten()) {
            std::fprintf(stderr, "simulated phone: %s\n", qPrintable(telefone.back()->fehler()));
            return 1;
        }
        alle << QStringLiteral("--port") << telefone.back()->geraet();
    }
    const QStringList senden{QStringLiteral("logo"), QStringLiteral("send"), bild};

    std::vector<double> eins, drei;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        eins.push_back(laufen(senden + alle.mid(0, 2)));
        drei.push_back(laufen(senden + alle));
    }
    if (*std::min_element(eins.begin(), eins.end()) < 0 || *std::min_element(drei.begin(), drei.end()) < 0)
        return 1;
    for (const auto &telefon : telefone) {
        if (telefon->gespeichert(QStringLiteral("logo.bmp")).size() != 2614) {
            std::fprintf(stderr, "a phone did not get the logo\n");
            return 1;
        }
    }
    std::printf("zevizizaz-cli logo send, VX70 logo of 2614 bytes, line paced at 19200 baud, %d runs\n", laeufe);
    std::printf("run   one phone (s)   three phones (s)\n");
    for (int lauf = 0; lauf < laeufe; ++lauf)
        std::printf("%3d   %13.3f   %16.3f\n", lauf + 1, eins[size_t(lauf)], drei[size_t(lauf)]);
    const double verhaeltnis = median(drei) / median(eins);
    std::printf("median: one %.3f s, three %.3f s, ratio %.3f (goal <= %.1f): %s\n", median(eins), median(drei),
                verhaeltnis, Ziel, verhaeltnis <= Ziel ? "met" : "NOT met");
    return 0;
}
