#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

// Small file helpers for tests that compare what a file holds byte for byte.

// The file's bytes; "<fehlt>" when it cannot be read, so that a missing file
// never compares equal to an empty one.
inline QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Creates or replaces the file with exactly these bytes.
inline bool dateiAnlegen(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

#ifdef Q_OS_UNIX
// What stands under a name, without following a link: 'p' FIFO, 'c'
// character device, 'd' folder, 'f' regular file, 'l' link, '-' nothing.
inline char knotenArt(const QString &pfad)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0)
        return '-';
    if (S_ISFIFO(info.st_mode))
        return 'p';
    if (S_ISCHR(info.st_mode))
        return 'c';
    if (S_ISDIR(info.st_mode))
        return 'd';
    if (S_ISLNK(info.st_mode))
        return 'l';
    return S_ISREG(info.st_mode) ? 'f' : '?';
}

// Makes a FIFO ('p'), a character device with the null device's numbers
// ('c', root only) or a folder ('d'); empty when it was made, else why not.
inline QString knotenAnlegen(const QString &pfad, char art)
{
    const QByteArray name = QFile::encodeName(pfad);
    int ergebnis = 0;
    if (art == 'p')
        ergebnis = ::mkfifo(name.constData(), 0600);
    else if (art == 'c')
        ergebnis = ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3));
    else
        ergebnis = ::mkdir(name.constData(), 0700);
    return ergebnis == 0 ? QString()
                         : QStringLiteral("cannot make %1: %2").arg(pfad, QString::fromLocal8Bit(std::strerror(errno)));
}
#endif

// The bytes this process has read so far through read() and its kin
// (/proc/self/io); -1 where the system does not tell.
inline qint64 gelesenVomProzess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : io.readAll().split('\n'))
        if (zeile.startsWith("rchar:"))
            return zeile.mid(6).trimmed().toLongLong();
    return -1;
}
