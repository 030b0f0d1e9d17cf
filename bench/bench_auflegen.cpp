// The CPU this process uses once the phone's line has hung up: during the
// read the hang-up hits, while the device is gone and nothing runs, and
// during a later read against the device that is gone. A program that keeps
// retrying a failed write shows close to one core here.

#include "E2eUmgebung.h"
#include "Kurzlauf.h"
#include "Sendemessung.h"

#include "link/ObjektLesen.h"
#include "link/Telefonkanal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>


namespace {


struct Messung {
    double wand = 0;
    double cpu = 0;
    double prozent() const { return wand > 0 ? 100.0 * cpu / wand : 0; }
};

template<typename F> Messung messen(F &&arbeit)
{
    QElapsedTimer uhr;
    uhr.start();
    const double vorher = ProzessCpuSekunden();
    arbeit();
    return {double(uhr.nsecsElapsed()) / 1e9, ProzessCpuSekunden() - vorher};
}

// A block read of the logo as the logo tab makes it.
bool logoLesen()
{
    const QByteArray befehl = mdlKommunikation::ObjektLeseBefehl("BMP", 0);
    testkanal().BefehlSenden(befehl);
    QByteArray antwort;
    return static_cast<bool>(testkanal().AntwortHolen(antwort, befehl, 3.5f, Telefonkanal::Antwortzeit::BisRuhe));
}

void zeile(const char *was, const Messung &m)
{
    std::printf("%-38s %8.3f %8.3f %7.2f\n", was, m.wand, m.cpu, m.prozent());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double leerlaufSekunden = kurzerLauf(argc, argv) ? 0.1 : 3.0;
    QTemporaryDir ordner;
    QByteArray logo(2614, '\0');
    for (int i = 0; i < logo.size(); ++i)
        logo[i] = char(i * 13);
    const QString logoDatei = ordner.filePath("logo.bmp");
    QFile datei(logoDatei);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(logo) != logo.size())
        return 1;
    datei.close();

    E2eUmgebung u({"--model", "VX70", "--link", ordner.filePath("telefon"), "--logo", logoDatei});
    if (!u.einrichten()) {
        std::fprintf(stderr, "%s\n", qPrintable(u.fehler()));
        return 1;
    }
    if (!u.telefon().stoerung(QStringLiteral("hangup answer 1500"))) {
        std::fprintf(stderr, "the simulated phone takes no hang-up\n");
        return 1;
    }

    std::printf("%-38s %8s %8s %7s\n", "phase", "wall s", "CPU s", "CPU %");
    bool gelesen = true;
    zeile("read hit by the hang-up", messen([&] { gelesen = logoLesen(); }));
    if (gelesen) {
        std::fprintf(stderr, "the read did not fail\n");
        return 1;
    }
    zeile("device gone, nothing running", messen([leerlaufSekunden] {
              QEventLoop schleife;
              QTimer::singleShot(int(leerlaufSekunden * 1000), &schleife, &QEventLoop::quit);
              schleife.exec();
          }));
    zeile("later read against the gone device", messen([] {
              if (!testkanal().PortBereit())
                  return;
              logoLesen();
          }));
    return 0;
}
