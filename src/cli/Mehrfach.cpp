#include "Mehrfach.h"

#include "Ports.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <deque>
#include <memory>
#include <vector>

namespace cli {

namespace {

constexpr int AnzeigeAbstandMs = 100;
// How often phone after phone looks for ports that came since.
constexpr int NachPortsSehenMs = 1000;

// One run's state, shared by the ports' threads and the calling thread.
struct Lauf {
    const Auftrag &auftrag;
    const Vorbereitung &vorbereitung;
    QEventLoop &schleife;
    const Ablaufmeldungen &meldungen;
    // --timeout or an interrupt.
    std::atomic<bool> abbruch{false};
    std::atomic<bool> zeitAbgelaufen{false};
};

// What a port reports that was broken off, while it waited or worked.
Portergebnis abgebrochenesErgebnis(const Lauf &lauf, const Portangabe &port, bool wartete)
{
    if (lauf.zeitAbgelaufen) {
        const int sekunden = lauf.auftrag.zeitgrenze.value_or(0);
        return {port,
                Ausgang::Zeitueberschreitung,
                wartete ? QCoreApplication::translate("cli",
                                                      "Innerhalb von %1 s hat sich kein Telefon gemeldet (--timeout).")
                              .arg(sekunden)
                        : QCoreApplication::translate("cli", "Nach %1 s abgebrochen (--timeout).").arg(sekunden),
                {}};
    }
    return {port,
            Unterbrechungssignal() == SIGTERM ? Ausgang::Beendet : Ausgang::Unterbrochen,
            wartete ? QCoreApplication::translate("cli", "Unterbrochen, bevor sich ein Telefon gemeldet hat.")
                    : QCoreApplication::translate("cli", "Unterbrochen."),
            {}};
}

// Runs on the calling thread's loop, in the order the port's thread asked.
void aufDemAufrufer(const Lauf &lauf, std::function<void()> aufruf)
{
    QMetaObject::invokeMethod(&lauf.schleife, std::move(aufruf), Qt::QueuedConnection);
}

Portergebnis einmalAusfuehren(Lauf &lauf, const Portangabe &port, const QString &datei, Fortschrittsstand &stand)
{
    Portergebnis ergebnis = AktionAusfuehren(lauf.auftrag, port, lauf.vorbereitung, datei, stand, &lauf.abbruch);
    if (lauf.abbruch && ergebnis.code != Ausgang::Erfolg)
        ergebnis = abgebrochenesErgebnis(lauf, port, false);
    return ergebnis;
}

// --wait: phone after phone (with --all-ports) or the first phone only.
// Each result is heard as soon as it is there.
QList<Portergebnis> wartendBedienen(Lauf &lauf, const Portangabe &port, const QString &datei, Fortschrittsstand &stand)
{
    QList<Portergebnis> ergebnisse;
    const auto melden = [&lauf, &ergebnisse](const Portergebnis &ergebnis) {
        ergebnisse << ergebnis;
        if (lauf.meldungen.ergebnis)
            aufDemAufrufer(lauf, [&lauf, ergebnis] { lauf.meldungen.ergebnis(ergebnis); });
    };
    const auto wartet = [&lauf, &port](Ablaufmeldungen::Warten art) {
        if (lauf.meldungen.wartet)
            aufDemAufrufer(lauf, [&lauf, port, art] { lauf.meldungen.wartet(port, art); });
    };
    for (;;) {
        wartet(Ablaufmeldungen::Warten::AufTelefon);
        if (!TelefonAbwarten(port, lauf.abbruch)) {
            // Phone after phone ends here as planned; a single wait failed.
            if (!lauf.auftrag.dauerbetrieb())
                melden(abgebrochenesErgebnis(lauf, port, true));
            break;
        }
        stand.maximum = 0;
        stand.wert = 0;
        const Portergebnis ergebnis = einmalAusfuehren(lauf, port, datei, stand);
        melden(ergebnis);
        if (!lauf.auftrag.dauerbetrieb())
            break;
        wartet(Ablaufmeldungen::Warten::AufAbziehen);
        if (!TelefonWegAbwarten(port, ergebnis.daten.value(QStringLiteral("model")).toString(), lauf.abbruch))
            break;
    }
    return ergebnisse;
}

} // namespace

std::atomic<bool> &Unterbrechung()
{
    // Constant-initialised: the signal handler may be the first to touch it.
    static constinit std::atomic<bool> unterbrochen{false};
    return unterbrochen;
}

namespace {

constinit std::atomic<int> unterbrechungssignal{0};
// The abort flag of the run under way, for the signal handler: the ports'
// channels watch it, so an interrupt reaches them without a clock.
constinit std::atomic<std::atomic<bool> *> laufenderAbbruch{nullptr};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::atomic<bool> *>::is_always_lock_free);

// Registers the run's abort flag for as long as the run lasts.
class AbbruchAnmeldung {
public:
    explicit AbbruchAnmeldung(std::atomic<bool> &abbruch)
    {
        laufenderAbbruch = &abbruch;
        if (Unterbrechung())
            abbruch = true;
    }
    ~AbbruchAnmeldung() { laufenderAbbruch = nullptr; }
    AbbruchAnmeldung(const AbbruchAnmeldung &) = delete;
    AbbruchAnmeldung &operator=(const AbbruchAnmeldung &) = delete;
};

} // namespace

void Unterbrechen(int signal)
{
    unterbrechungssignal = signal;
    Unterbrechung() = true;
    if (std::atomic<bool> *abbruch = laufenderAbbruch.load())
        abbruch->store(true);
}

int Unterbrechungssignal() { return unterbrechungssignal; }

QList<Portergebnis> AufAllenPortsAusfuehren(const Auftrag &auftrag, const QList<Portangabe> &ports,
                                            const Vorbereitung &vorbereitung, const FortschrittAnzeige &anzeige,
                                            const Ablaufmeldungen &meldungen, const Portquelle &neuePorts)
{
    // Each port's results and progress; a deque keeps them in place while
    // ports that come later are added.
    std::deque<QList<Portergebnis>> jePort;
    std::deque<Fortschrittsstand> staende;
    QList<const Fortschrittsstand *> ansicht;
    QStringList bediente;

    QEventLoop schleife;
    Lauf lauf{auftrag, vorbereitung, schleife, meldungen};
    const AbbruchAnmeldung anmeldung(lauf.abbruch);
    qsizetype laufend = 0;
    std::vector<std::unique_ptr<QThread>> faeden;
    const auto portAnlegen = [&](const Portangabe &port) {
        const qsizetype i = qsizetype(faeden.size());
        QList<Portergebnis> *ziel = &jePort.emplace_back();
        Fortschrittsstand *stand = &staende.emplace_back();
        ansicht << stand;
        bediente << EchtesGeraet(port.geraet);
        const QString datei = i < vorbereitung.ziele.size() ? vorbereitung.ziele.at(i) : QString();
        faeden.emplace_back(QThread::create([&lauf, port, datei, stand, ziel] {
            *ziel = lauf.auftrag.warten ? wartendBedienen(lauf, port, datei, *stand)
                                        : QList<Portergebnis>{einmalAusfuehren(lauf, port, datei, *stand)};
        }));
        ++laufend;
        QObject::connect(faeden.back().get(), &QThread::finished, &schleife, [&laufend, &schleife] {
            if (--laufend == 0)
                schleife.quit();
        });
        return faeden.back().get();
    };
    for (const Portangabe &port : ports)
        portAnlegen(port);

    // Without a bar to draw, nothing wakes the calling thread while the
    // ports work (an interrupt reaches their flag from the signal handler).
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&anzeige, &ansicht] { anzeige(ansicht); });
    if (anzeige)
        takt.start(AnzeigeAbstandMs);
    QTimer zeitgrenze;
    zeitgrenze.setSingleShot(true);
    zeitgrenze.setTimerType(Qt::PreciseTimer);
    if (auftrag.zeitgrenze) {
        QObject::connect(&zeitgrenze, &QTimer::timeout, &schleife, [&lauf] {
            lauf.zeitAbgelaufen = true;
            lauf.abbruch = true;
        });
        zeitgrenze.start(std::chrono::seconds(*auftrag.zeitgrenze));
    }
    // Phone after phone, a port that comes later is served as those before.
    QTimer wache;
    if (auftrag.dauerbetrieb() && neuePorts) {
        QObject::connect(&wache, &QTimer::timeout, &schleife, [&] {
            if (lauf.abbruch)
                return;
            for (const Portangabe &port : neuePorts()) {
                if (!bediente.contains(EchtesGeraet(port.geraet)))
                    portAnlegen(port)->start();
            }
        });
        wache.start(NachPortsSehenMs);
    }
    for (const auto &faden : faeden)
        faden->start();
    if (laufend > 0)
        schleife.exec();
    for (const auto &faden : faeden)
        faden->wait();
    if (anzeige)
        anzeige(ansicht);
    QList<Portergebnis> ergebnisse;
    for (const QList<Portergebnis> &liste : jePort)
        ergebnisse << liste;
    return ergebnisse;
}

} // namespace cli
