#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the file whole with `daten`, creating it when missing. The bytes go
// into a temporary file beside it that is then renamed over it, so a failed
// write keeps the old content. Where the folder refuses that temporary file
// but the file itself may be written, the file is written in place instead,
// without that guarantee.
// False when the file could not be written completely.
bool DateiSchreiben(const QString &pfad, const QByteArray &daten);

} // namespace platform
