// RTTTL ringtones („name:d=4,o=6,b=63:8c,8e,4g“) turned into MIDI
// (textklingelton::RtttlLesen).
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
    fuzz::textklingeltonPruefen(textklingelton::RtttlLesen(text), QStringLiteral("Die RTTTL-Datei"));
    return 0;
}
