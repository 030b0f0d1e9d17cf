#include "Standarddatei.h"

#include "platform/Datei.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace cli {

Standarddatei::Standarddatei()
{
    if (ordner_.isValid())
        pfad_ = ordner_.filePath(QStringLiteral("standard"));
}

bool Standarddatei::eingabeLesen(qint64 grenze)
{
    if (pfad_.isEmpty())
        return false;
    QFile eingabe;
    if (!eingabe.open(stdin, QIODevice::ReadOnly))
        return false;
    const QByteArray daten = eingabe.read(grenze + 1);
    if (eingabe.error() != QFileDevice::NoError || daten.size() > grenze)
        return false;
    return platform::DateiSchreiben(pfad_, daten);
}

bool Standarddatei::ausgeben() const
{
    QFile datei(pfad_);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray daten = datei.readAll();
    QFile ausgabe;
    if (!ausgabe.open(stdout, QIODevice::WriteOnly))
        return false;
    return ausgabe.write(daten) == daten.size() && ausgabe.flush();
}

QString Standarddatei::ohnePfad(QString text) const
{
    if (pfad_.isEmpty())
        return text;
    return text.replace(QDir::toNativeSeparators(pfad_), QStringLiteral("-")).replace(pfad_, QStringLiteral("-"));
}

} // namespace cli
