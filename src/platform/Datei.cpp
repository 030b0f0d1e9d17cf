#include "Datei.h"

#include <QFileInfo>
#include <QSaveFile>

namespace platform {

Zielart ZielPruefen(const QString &pfad)
{
    if (pfad.isEmpty())
        return Zielart::KeinName;
    const QFileInfo info(pfad);
    if (!info.exists())
        return Zielart::Datei;
    if (info.isDir())
        return Zielart::Ordner;
    return info.isFile() ? Zielart::Datei : Zielart::KeineDatei;
}

bool DateiSchreiben(const QString &pfad, const QByteArray &daten)
{
    // The rename would put a regular file in the place of a device or a FIFO.
    if (ZielPruefen(pfad) != Zielart::Datei)
        return false;
    QSaveFile datei(pfad);
    // A folder the user may not write can still hold a file the user may.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(daten) != daten.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace platform
