#include "Mehrfach.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>
#include <vector>

namespace cli {

namespace {

constexpr int AnzeigeAbstandMs = 100;

} // namespace

QList<Portergebnis> AufAllenPortsAusfuehren(const Auftrag &auftrag, const QList<Portangabe> &ports,
                                             const Vorbereitung &vorbereitung, const FortschrittAnzeige &anzeige)
{
    QList<Portergebnis> ergebnisse(ports.size());
    std::vector<std::unique_ptr<Fortschrittsstand>> staende;
    QList<const Fortschrittsstand *> ansicht;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        staende.push_back(std::make_unique<Fortschrittsstand>());
        ansicht << staende.back().get();
    }

    QEventLoop warten;
    qsizetype laufend = ports.size();
    std::vector<std::unique_ptr<QThread>> faeden;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        Fortschrittsstand *stand = staende[size_t(i)].get();
        Portergebnis *ziel = &ergebnisse[i];
        const Portangabe port = ports.at(i);
        const QString datei = i < vorbereitung.ziele.size() ? vorbereitung.ziele.at(i) : QString();
        faeden.emplace_back(QThread::create([&auftrag, &vorbereitung, port, datei, stand, ziel] {
            *ziel = AktionAusfuehren(auftrag, port, vorbereitung, datei, *stand);
        }));
        QObject::connect(faeden.back().get(), &QThread::finished, &warten, [&laufend, &warten] {
            if (--laufend == 0)
                warten.quit();
        });
    }
    QTimer takt;
    if (anzeige) {
        QObject::connect(&takt, &QTimer::timeout, &warten, [&anzeige, &ansicht] { anzeige(ansicht); });
        takt.start(AnzeigeAbstandMs);
    }
    for (const auto &faden : faeden)
        faden->start();
    if (laufend > 0)
        warten.exec();
    for (const auto &faden : faeden)
        faden->wait();
    if (anzeige)
        anzeige(ansicht);
    return ergebnisse;
}

} // namespace cli
