#include "ProgrammOrdner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

struct Ordner {
    QString gesetzt;        // set by a test or harness
    QString ausweich;       // per-user fallback once chosen
};

Ordner &zustand()
{
    static Ordner o;
    return o;
}

bool alsOrdnerAnlegen(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir())
        return true;
    if (info.exists())
        return false; // a file stands where the folder should be
    return QDir().mkpath(pfad);
}

// The installation's data folder as seen from the executable; where it lies
// relative to bin/ is fixed when the program is built.
QString installierterDatenOrdner()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(ZEVIZIZAZ_DATEN_RELATIV));
}

// Named without the application's name, so that every program of the
// installation (window and terminal) finds the same settings.
QString benutzerKonfigOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zevizizaz");
}

bool eigenerOrdnerGesetzt() { return !zustand().gesetzt.isEmpty(); }

} // namespace

bool Installiert() { return QFileInfo(installierterDatenOrdner()).isDir(); }

QString DatenOrdner()
{
    return Installiert() ? installierterDatenOrdner() : QCoreApplication::applicationDirPath();
}

QString ProgrammOrdner()
{
    if (eigenerOrdnerGesetzt())
        return zustand().gesetzt;
    if (!zustand().ausweich.isEmpty())
        return zustand().ausweich;
    if (Installiert())
        return QDir::homePath();
    return QCoreApplication::applicationDirPath();
}

QString KonfigOrdner()
{
    if (!eigenerOrdnerGesetzt() && Installiert())
        return benutzerKonfigOrdner();
    return ProgrammOrdner() + QStringLiteral("/config");
}

bool KonfigOrdnerAnlegen()
{
    if (alsOrdnerAnlegen(KonfigOrdner()))
        return true;
    if (eigenerOrdnerGesetzt() || !zustand().ausweich.isEmpty() || Installiert())
        return false;
    const QString benutzerOrdner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (benutzerOrdner.isEmpty() || !alsOrdnerAnlegen(benutzerOrdner + QStringLiteral("/config")))
        return false;
    zustand().ausweich = benutzerOrdner;
    return true;
}

void setzeProgrammOrdner(const QString &ordner)
{
    zustand().gesetzt = ordner;
    zustand().ausweich.clear();
}

} // namespace platform
