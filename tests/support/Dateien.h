#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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
