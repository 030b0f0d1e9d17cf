#include "Standarddatei.h"

#include "platform/Datei.h"

#include <QDir>
#include <QFile>

#include <algorithm>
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
    // A pipe hands its bytes over as the writer gives them: one read takes
    // what has come so far, not the whole (a photo piped in came cut off).
    // Read until the end, one byte past the bound at most.
    QByteArray daten;
    for (;;) {
        const QByteArray stueck = eingabe.read(std::min<qint64>(1 << 16, grenze + 1 - daten.size()));
        if (eingabe.error() != QFileDevice::NoError)
            return false;
        if (stueck.isEmpty())
            break;
        daten += stueck;
        if (daten.size() > grenze)
            return false;
    }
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
