#include "Datei.h"

#include <QSaveFile>

namespace platform {

bool DateiSchreiben(const QString &pfad, const QByteArray &daten)
{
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
