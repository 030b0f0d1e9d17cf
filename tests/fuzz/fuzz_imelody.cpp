// iMelody ringtones (BEGIN:IMELODY … MELODY: … END:IMELODY) turned into MIDI
// (textklingelton::ImelodyLesen).
//
// Input: the text.
//
// Properties: see Textklingeltonpruefung.h.

#include "Textklingeltonpruefung.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray text(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    fuzz::textklingeltonPruefen(textklingelton::ImelodyLesen(text), QStringLiteral("Die iMelody-Datei"));
    return 0;
}
