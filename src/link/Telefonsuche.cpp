#include "Telefonsuche.h"

#include "Uebertragungsfehler.h"
#include "mdlKommunikation.h"

#include "platform/Modelle.h"
#include "platform/SerialPort.h"
#include "platform/Telefontyp.h"
#include "platform/Warten.h"

namespace telefonsuche {

namespace {

const QByteArray ProbeAntwort = QByteArrayLiteral("ATZ\r\r\nOK\r\n");
constexpr float Timeout = 1.0f;

void melden(const std::function<void()> &schritt)
{
    if (schritt)
        schritt();
}

bool abfragen(const QByteArray &befehl, QByteArray &antwort)
{
    return mdlKommunikation::BefehlAusfuehren(befehl, antwort, Timeout);
}

} // namespace

const QString ModemText = QStringLiteral(
    "Am gewählten Port wurde ein Modem, jedoch kein bekanntes Korvane Telefon gefunden. Vermutlich haben Sie den "
    "Comport gewählt, an dem Ihr Internet Modem angeschlossen ist oder ein Telefon angeschlossen, das nicht "
    "unterstützt wird.");
const QString KeineSimText = QStringLiteral("Der Betrieb ohne SIM Karte ist nicht möglich.");

bool ProbeDurchgang(const std::function<void()> &schritt)
{
    melden(schritt);
    platform::Warten(0.2);
    melden(schritt);
    platform::Warten(0.2);
    mdlKommunikation::BefehlSenden(ProbeBefehl);
    melden(schritt);
    platform::Warten(0.3);
    melden(schritt);
    platform::SerialPort *port = mdlKommunikation::port();
    const QByteArray antwort = port ? port->readAll() : QByteArray();
    platform::Warten(0.3);
    return antwort == ProbeAntwort;
}

std::optional<qint32> ModellAbfragen()
{
    QByteArray antwort;
    if (!abfragen(ModellBefehl, antwort))
        return std::nullopt;
    return platform::ModellIndexFuerName(antwort);
}

std::optional<bool> SimAbfragen()
{
    QByteArray antwort;
    if (!abfragen(SimBefehl, antwort))
        return std::nullopt;
    return !antwort.endsWith('0');
}

void KurzeFehlerEinschalten()
{
    QByteArray antwort;
    abfragen(KurzeFehlerBefehl, antwort);
}

Suchergebnis TelefonErkennen(int nummer, const QString &geraet)
{
    using Fehler = Suchergebnis::Fehler;
    Telefontyp = 0;
    if (!mdlKommunikation::PortOeffnen(nummer, geraet))
        return {Fehler::PortNichtGeoeffnet, 0, {}};
    bool geantwortet = false;
    for (int durchgang = 0; durchgang < ProbeDurchgaenge && !geantwortet; ++durchgang) {
        mdlKommunikation::EingangLeeren();
        geantwortet = ProbeDurchgang();
    }
    if (!geantwortet)
        return {Fehler::KeinTelefon, 0, {}};
    const std::optional<qint32> modell = ModellAbfragen();
    if (!modell)
        return {Fehler::Uebertragung, 0, ModellBefehl};
    Telefontyp = *modell;
    if (!platform::AktuellesModell())
        return {Fehler::UnbekanntesModell, *modell, {}};
    const std::optional<bool> sim = SimAbfragen();
    if (!sim)
        return {Fehler::Uebertragung, *modell, SimBefehl};
    if (!*sim)
        return {Fehler::KeineSim, *modell, {}};
    KurzeFehlerEinschalten();
    return {Fehler::Keiner, *modell, {}};
}

QString PortFehlerText(const QString &port) { return port + QStringLiteral(" konnte nicht geöffnet werden"); }

QString KeinTelefonText(const QString &port)
{
    return QStringLiteral("An ") + port + QStringLiteral(" konnte via Kabel kein Mobiltelefon gefunden werde.");
}

QString FehlerText(const Suchergebnis &ergebnis, const QString &port)
{
    using Fehler = Suchergebnis::Fehler;
    switch (ergebnis.fehler) {
    case Fehler::Keiner:
        return {};
    case Fehler::PortNichtGeoeffnet:
        return PortFehlerText(port);
    case Fehler::KeinTelefon:
        return KeinTelefonText(port);
    case Fehler::UnbekanntesModell:
        return ModemText;
    case Fehler::Uebertragung:
        return uebertragungsfehler::FuerBefehl(ergebnis.befehl);
    case Fehler::KeineSim:
        return KeineSimText;
    }
    return {};
}

} // namespace telefonsuche
