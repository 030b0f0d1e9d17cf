#pragma once

#include <QByteArray>
#include <QString>

class QFile;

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

// What tells the device node under `pfad` from one made anew under the same
// name (a USB adapter plugged in again, a link pointed at a new device):
// empty when there is none; the same while the device stays, however it is
// used.
QByteArray GeraetKennung(const QString &pfad);

// Whether a symbolic link under the name is followed when it is opened.
// A backup's files are refused as links: a manifest made to match could
// otherwise hand any file of the machine to the phone.
enum class Verweise { Folgen, Ablehnen };

// Opens `pfad` for reading when it is a regular file. A FIFO, a device node
// or a folder is refused, and without waiting: opening a FIFO would block
// until a writer comes, and /dev/zero never ends.
bool RegulaereDateiOeffnen(QFile &datei, const QString &pfad, Verweise verweise = Verweise::Folgen);

struct Dateiinhalt {
    enum class Fehler {
        Keiner,
        // Not a regular file, or it could not be opened or read to the limit.
        Unlesbar,
        // Nothing to send: a transfer of no block would be reported as sent.
        Leer,
    };
    Fehler fehler = Fehler::Keiner;
    // At most the limit's bytes, first byte first.
    QByteArray daten;
    // The file holds more than the limit.
    bool laenger = false;
};

// Reads the regular file's first `grenze` bytes and tells whether more follow;
// a larger file is never read further.
Dateiinhalt DateiLesen(const QString &pfad, qint64 grenze, Verweise verweise = Verweise::Folgen);

} // namespace platform
