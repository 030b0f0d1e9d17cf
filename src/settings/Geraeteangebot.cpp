#include "Geraeteangebot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace settings {

namespace {

// A name stands for an adapter when it is the adapter's path or one of its
// stable names, or ends at the same device.
bool bezeichnet(const platform::SeriellesGeraet &adapter, const QString &name)
{
    return adapter.pfad == name || adapter.namen.contains(name)
        || platform::EchtesGeraet(name) == platform::EchtesGeraet(adapter.pfad);
}

QString gespeicherterName(const platform::SeriellesGeraet &adapter, const QStringList &genannt)
{
    for (const QString &name : genannt) {
        if (!name.isEmpty() && bezeichnet(adapter, name))
            return name;
    }
    return adapter.namen.isEmpty() ? adapter.pfad : adapter.namen.first();
}

} // namespace

QString GeraetBeschriften(const platform::Geraetekunde &kunde, const QString &geraet, bool vorhanden)
{
    const QString name = QDir::toNativeSeparators(geraet);
    if (!vorhanden)
        return QCoreApplication::translate("frmEinstellungen", "%1 (nicht angeschlossen)").arg(name);
    // Many drivers give the maker as the product too.
    const bool herstellerExtra = !kunde.hersteller.isEmpty() && kunde.hersteller != kunde.produkt;
    QString wer = kunde.produkt.isEmpty() ? kunde.hersteller : kunde.produkt;
    if (herstellerExtra && !kunde.produkt.isEmpty())
        wer += QStringLiteral(" (%1)").arg(kunde.hersteller);
    return wer.isEmpty() ? name : QStringLiteral("%1 – %2").arg(wer, name);
}

QList<Geraeteangebot> GeraeteAnbieten(const QList<platform::SeriellesGeraet> &adapter,
                                      const QList<platform::Geraetekunde> &kunde, const QStringList &genannt)
{
    QList<Geraeteangebot> angebot;
    for (qsizetype i = 0; i < adapter.size(); ++i) {
        const platform::Geraetekunde bekannt = i < kunde.size() ? kunde.at(i) : platform::Geraetekunde{};
        angebot << Geraeteangebot{gespeicherterName(adapter.at(i), genannt),
                                  GeraetBeschriften(bekannt, adapter.at(i).pfad), true};
    }
    for (const QString &name : genannt) {
        const bool dabei = std::any_of(adapter.begin(), adapter.end(),
                                       [&](const platform::SeriellesGeraet &a) { return bezeichnet(a, name); });
        const bool schonAngeboten = std::any_of(angebot.begin(), angebot.end(),
                                                [&](const Geraeteangebot &a) { return a.geraet == name; });
        if (name.isEmpty() || dabei || schonAngeboten)
            continue;
        // A device named outright need not be an adapter (a port of the board, a link).
        const bool vorhanden = QFileInfo::exists(name);
        angebot << Geraeteangebot{name, GeraetBeschriften({}, name, vorhanden), vorhanden};
    }
    return angebot;
}

} // namespace settings
