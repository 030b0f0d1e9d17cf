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

} // namespace

QString ProgrammOrdner()
{
    if (!zustand().gesetzt.isEmpty())
        return zustand().gesetzt;
    if (!zustand().ausweich.isEmpty())
        return zustand().ausweich;
    return QCoreApplication::applicationDirPath();
}

QString KonfigOrdner() { return ProgrammOrdner() + QStringLiteral("/config"); }

bool KonfigOrdnerAnlegen()
{
    if (alsOrdnerAnlegen(KonfigOrdner()))
        return true;
    if (!zustand().gesetzt.isEmpty() || !zustand().ausweich.isEmpty())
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
