/*
 * Turns what the command line, the settings file and the machine's adapters name into a list of
 * Portangabe, with no device in it twice. PortsBestimmen joins the sources: arguments go through
 * PortAufloesen, COM ports come from Zuordnungen, and the chosen port and the USB adapters follow.
 * A port number of 0 marks a device named directly, and the branches here rely on that. Nothing is
 * opened, and no state is kept between calls.
 */
#include "Ports.h"

#include "settings/Schnittstellen.h"
#include "settings/mdlMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <utility>

namespace cli {

namespace {

// Bounds both the parsing of COM names and the walk in Zuordnungen; the error text in
// PortsBestimmen spells out COM8 on its own and has to change along with it.
constexpr int HoechsterComPort = 8;

QString comName(int nummer) { return QStringLiteral("COM%1").arg(nummer); }

Portangabe comPort(int nummer) { return {comName(nummer), nummer, settings::GeraetFuerPort(nummer)}; }

// The port the settings choose: COM n, or a device chosen in the port dialog.
std::optional<Portangabe> eingestellteAngabe()
{
    const std::optional<settings::Portwahl> wahl = settings::EingestelltePortwahl();
    if (!wahl)
        return std::nullopt;
    return wahl->nummer > 0 ? comPort(wahl->nummer) : Portangabe{wahl->geraet, 0, wahl->geraet};
}

} // namespace

QString Portangabe::anzeige() const { return nummer > 0 ? QStringLiteral("COM %1").arg(nummer) : geraet; }

std::optional<Portangabe> PortAufloesen(const QString &angabe)
{
    // Takes any run of digits, so COM0 or COM9 matches and is refused below instead of passing as
    // a device name. A number too large for int reads as 0 and is refused as well.
    static const QRegularExpression com(QStringLiteral("^COM ?([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = com.match(angabe.trimmed());
    if (treffer.hasMatch()) {
        const int nummer = treffer.captured(1).toInt();
        if (nummer < 1 || nummer > HoechsterComPort)
            return std::nullopt;
        return comPort(nummer);
    }
    if (angabe.isEmpty())
        return std::nullopt;
    return Portangabe{angabe, 0, angabe};
}

std::optional<int> EingestellterPort()
{
    const std::optional<settings::Portwahl> wahl = settings::EingestelltePortwahl();
    if (!wahl || wahl->nummer == 0)
        return std::nullopt;
    return wahl->nummer;
}

QList<Zuordnung> Zuordnungen()
{
    QList<Zuordnung> liste;
    for (int nummer = 1; nummer <= HoechsterComPort; ++nummer) {
        const auto eingetragen = mdlMain::IniLesen(QStringLiteral("Schnittstellen"), comName(nummer));
        // A key that is there but empty counts as not entered, so --all-ports passes over that COM
        // port unless it is the configured one.
        liste.append({nummer, settings::GeraetFuerPort(nummer), eingetragen && !eingetragen->isEmpty()});
    }
    return liste;
}

QList<Portangabe> Adapterports(const QString &wurzel)
{
    QList<Portangabe> ports;
    for (const Geraet &geraet : platform::Adapterliste(wurzel))
        ports << Portangabe{geraet.pfad, 0, geraet.pfad};
    return ports;
}

std::variant<QList<Portangabe>, QString> PortsBestimmen(const QStringList &angaben, bool allePorts)
{
    QList<Portangabe> ports;
    for (const QString &angabe : angaben) {
        const std::optional<Portangabe> port = PortAufloesen(angabe);
        if (!port)
            return QCoreApplication::translate("cli",
                                               "Unbekannter Port: „%1“ (erwartet: COM1 bis COM8 oder ein Gerät).")
                .arg(angabe);
        ports << *port;
    }
    const std::optional<int> eingestellt = EingestellterPort();
    const std::optional<Portangabe> eingestellteWahl = eingestellteAngabe();
    if (allePorts) {
        for (const Zuordnung &zuordnung : Zuordnungen()) {
            // An empty optional equals no number, so without a configured COM port only the
            // entered ones are taken.
            if (zuordnung.eingetragen || zuordnung.nummer == eingestellt)
                ports << comPort(zuordnung.nummer);
        }
        // A configured COM port already came in through the loop above; only a device is still to
        // be added.
        if (eingestellteWahl && eingestellteWahl->nummer == 0)
            ports << *eingestellteWahl;
        ports << Adapterports();
    } else if (ports.isEmpty()) {
        if (!eingestellteWahl)
            return QCoreApplication::translate(
                       "cli", "Kein Port angegeben, und die Einstellungsdatei %1 nennt keinen (frmEinstellungen, "
                              "Comport). Bitte --port angeben.")
                .arg(QDir::toNativeSeparators(mdlMain::IniDatei()));
        ports << *eingestellteWahl;
    }
    // Only --all-ports can get here with nothing: the other branch has a port by now or has
    // returned.
    if (ports.isEmpty())
        return QCoreApplication::translate("cli", "Es wurde kein Port gefunden.");

    // --all-ports may meet a device twice; a port named twice is a mistake.
    QList<Portangabe> einmal;
    QStringList geraete;
    for (const Portangabe &port : std::as_const(ports)) {
        // Compared by the real device, not by name. The first one stays: with COM1 set to ttyUSB0,
        // the adapter entry ttyUSB0 is dropped and the results say COM1.
        const QString geraet = EchtesGeraet(port.geraet);
        if (geraete.contains(geraet)) {
            if (!allePorts)
                return QCoreApplication::translate("cli", "Der Port %1 (%2) ist mehrfach angegeben.")
                    .arg(port.name, port.geraet);
            continue;
        }
        geraete << geraet;
        einmal << port;
    }
    return einmal;
}

} // namespace cli
