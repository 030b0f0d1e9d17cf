/*
 * Finds serial devices by file name in a device folder and joins them to the links in
 * serial/by-id. EchtesGeraet supplies the common key: a link, a listed device and a port Qt
 * reports are the same device when their resolved paths are equal. Geraeteliste stops at the name
 * patterns, while Adapterliste also walks the links to pick up devices the patterns miss. Both
 * lists end up sorted by stem and number.
 */
#include "SerielleGeraete.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

const QStringList Adaptermuster = {QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")};

// Device names are a stem and a number: ttyS2 comes before ttyS10.
bool natuerlichVor(const QString &a, const QString &b)
{
    // Splits off the trailing digits: ttyS10 gives ("ttyS", 10), and a name without digits gets
    // the number 0. Pairs compare the stem first, then the number, so 2 comes before 10.
    const auto zerlegt = [](const QString &name) {
        qsizetype ende = name.size();
        while (ende > 0 && name.at(ende - 1) >= u'0' && name.at(ende - 1) <= u'9')
            --ende;
        return std::pair(name.left(ende), name.mid(ende).toLongLong());
    };
    return zerlegt(a) < zerlegt(b);
}

void natuerlichSortieren(QList<SeriellesGeraet> &liste)
{
    std::sort(liste.begin(), liste.end(), [](const SeriellesGeraet &a, const SeriellesGeraet &b) {
        return natuerlichVor(QFileInfo(a.pfad).fileName(), QFileInfo(b.pfad).fileName());
    });
}

QFileInfoList stabileNamen(const QDir &dev)
{
    // QDir::System is needed because links to device nodes count as system entries, not as files.
    // A missing folder gives an empty list, and the devices then simply have no stable names.
    return QDir(dev.filePath(QStringLiteral("serial/by-id")))
        .entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The devices matching the patterns, each with the stable names that point at it.
QList<SeriellesGeraet> geraeteNachMuster(const QDir &dev, const QStringList &muster, const QFileInfoList &verweise)
{
    QList<SeriellesGeraet> liste;
    for (const QString &name : dev.entryList(muster, QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        SeriellesGeraet geraet{dev.filePath(name), {}};
        const QString ziel = EchtesGeraet(geraet.pfad);
        for (const QFileInfo &verweis : verweise) {
            if (verweis.isSymLink() && EchtesGeraet(verweis.absoluteFilePath()) == ziel)
                geraet.namen << verweis.absoluteFilePath();
        }
        liste << geraet;
    }
    natuerlichSortieren(liste);
    return liste;
}

} // namespace

QString Geraeteordner()
{
    const QString ordner = qEnvironmentVariable("ZEVIZIZAZ_GERAETEORDNER");
    return ordner.isEmpty() ? QStringLiteral("/dev") : ordner;
}

QString EchtesGeraet(const QString &geraet)
{
    // canonicalFilePath is empty for a path that does not exist, such as a port name that is no
    // file; the name given then stands for itself.
    const QString echt = QFileInfo(geraet).canonicalFilePath();
    return echt.isEmpty() ? geraet : echt;
}

QList<SeriellesGeraet> Geraeteliste(const QString &wurzel)
{
    const QDir dev(wurzel);
    return geraeteNachMuster(dev, QStringList{QStringLiteral("ttyS*")} + Adaptermuster, stabileNamen(dev));
}

QList<SeriellesGeraet> Adapterliste(const QString &wurzel)
{
    const QDir dev(wurzel);
    const QFileInfoList verweise = stabileNamen(dev);
    QList<SeriellesGeraet> liste = geraeteNachMuster(dev, Adaptermuster, verweise);
    // A driver with names of its own (ttyCH341USB0 and the like) shows only
    // through its stable name.
    for (const QFileInfo &verweis : verweise) {
        const QString name = verweis.absoluteFilePath();
        const QString ziel = EchtesGeraet(name);
        // A dangling link resolves to itself in EchtesGeraet, and exists() follows it and fails,
        // so an unplugged adapter is not listed.
        if (!verweis.isSymLink() || !QFileInfo::exists(ziel))
            continue;
        // Entries added earlier in this loop are searched too, so a second link to the same device
        // joins its entry instead of listing it twice.
        const auto bekannt = std::find_if(liste.begin(), liste.end(), [&](const SeriellesGeraet &g) {
            return g.namen.contains(name) || EchtesGeraet(g.pfad) == ziel;
        });
        if (bekannt == liste.end())
            liste << SeriellesGeraet{ziel, {name}};
        else if (!bekannt->namen.contains(name))
            bekannt->namen << name;
    }
    // The loop appends at the end, so the order has to be made again: ttyCH341USB0 belongs before
    // ttyUSB0.
    natuerlichSortieren(liste);
    return liste;
}

QList<Geraetekunde> GeraeteBeschreiben(const QStringList &pfade)
{
    const QList<QSerialPortInfo> bekannte = QSerialPortInfo::availablePorts();
    QList<Geraetekunde> kunde;
    for (const QString &pfad : pfade) {
        const QString ziel = EchtesGeraet(pfad);
        const auto info = std::find_if(bekannte.begin(), bekannte.end(), [&](const QSerialPortInfo &i) {
            return EchtesGeraet(i.systemLocation()) == ziel;
        });
        // An unknown device still gets an empty entry, which keeps the result in step with pfade,
        // index by index.
        if (info == bekannte.end())
            kunde << Geraetekunde{};
        else
            kunde << Geraetekunde{info->description().trimmed(), info->manufacturer().trimmed()};
    }
    return kunde;
}

} // namespace platform
