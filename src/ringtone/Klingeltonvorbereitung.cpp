#include "Klingeltonvorbereitung.h"

#include <QFileInfo>

namespace klingeltonvorbereitung {

Ergebnis Vorbereiten(const QString &pfad, qint64 grenze)
{
    const klingeltondatei::Klingelton ton = klingeltondatei::Lesen(pfad, true);
    if (ton.fehler != klingeltondatei::Klingelton::Fehler::Keiner)
        return Fehlschlag{ton.fehler, ton.text};
    if (ton.midi.size() <= grenze)
        return Bereit{ton.midi, std::nullopt};
    // A cut MIDI file would be stored as a damaged ringtone: fitted or nothing.
    const qint64 groesse = ton.art == klingeltondatei::Art::Midi ? QFileInfo(pfad).size() : ton.midi.size();
    return ZuGross{groesse, klingeltonanpassung::Anpassen(ton.midi, grenze)};
}

} // namespace klingeltonvorbereitung
