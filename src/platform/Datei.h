#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Whether a file may be written as the target of a read.
enum class Zielart {
    // A regular file, or nothing yet under that name.
    Datei,
    KeinName,
    Ordner,
    // A device, a FIFO or a socket: writing would replace it with a file.
    KeineDatei,
};

// What stands under the name now (a link counts as what it points at).
Zielart ZielPruefen(const QString &pfad);

// Replaces the file whole with `daten`, creating it when missing. The bytes go
// into a temporary file beside it that is then renamed over it, so a failed
// write keeps the old content. Where the folder refuses that temporary file
// but the file itself may be written, the file is written in place instead,
// without that guarantee. Anything but a regular file under the name is left
// as it is.
// False when the file could not be written completely.
bool DateiSchreiben(const QString &pfad, const QByteArray &daten);

} // namespace platform
