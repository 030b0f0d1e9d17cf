#include "Einzelinstanz.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace platform {

namespace {

QString standardSperrdatei() { return InstanzPfad(QStringLiteral(".lock")); }

} // namespace

QString InstanzPfad(const QString &endung)
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
    // One per installed copy: two copies in different folders may run side by side.
    const QByteArray kennung = QCryptographicHash::hash(QCoreApplication::applicationFilePath().toUtf8(),
                                                         QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(16);
    return ordner + QStringLiteral("/zevizizaz-") + QString::fromLatin1(kennung) + endung;
}

bool EinzigeInstanzSichern(const QString &sperrdatei)
{
    static std::unique_ptr<QLockFile> sperre;
    if (sperre && sperre->isLocked())
        return true;
    sperre = std::make_unique<QLockFile>(sperrdatei.isEmpty() ? standardSperrdatei() : sperrdatei);
    // Never stale by age; only a lock whose process is gone counts as stale.
    sperre->setStaleLockTime(0);
    // tryLock takes over a lock whose process is gone.
    if (sperre->tryLock(0))
        return true;
    // A lock that cannot be written at all (no runtime folder) must not keep the user out.
    return sperre->error() != QLockFile::LockFailedError;
}

} // namespace platform
