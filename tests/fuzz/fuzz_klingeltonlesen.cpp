// The ringtone reader: a block-read reply of a slot written into a MIDI file
// (MidiDateiSchreiben).
//
// Input: a first byte (slot in bits 1-2), then either (bit 0 clear) the reply
// itself, or (bit 0 set) a ringtone the phone sends in its blocks of 176 bytes.
//
// Properties: the file holds exactly the object the reading rule gives for
// the reply, or stays byte for byte the old one; a ringtone sent the phone's
// way is read back whole, its last byte given up for the closing 0x00.

#include "Lesepruefung.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QCoreApplication>();
    fuzz::programmOrdnerAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzz::Leser leser(daten, groesse);
    const quint8 wahl = leser.byte();
    const int slot = (wahl >> 1) % 3;
    const leseregel::Form form{"MID", slot, true};
    QByteArray antwort = leser.rest();
    std::optional<QByteArray> ganz;
    if (wahl & 1) {
        const QByteArray klingelton = antwort.left(9 * 176);
        antwort = leseregel::antwortFuer(klingelton, form, 176);
        if (!klingelton.isEmpty())
            ganz = klingelton.chopped(1) + '\0';
    }
    lesenPruefen(antwort, form, [&antwort, slot](const QString &pfad) {
        return mdlKommunikation::MidiDateiSchreiben(antwort, pfad, slot);
    });
    if (ganz)
        PRUEFEN(leseregel::dateiInhalt(platform::KonfigOrdner() + QStringLiteral("/gelesen.bin")) == *ganz,
                "ein Klingelton kommt nicht so zurück, wie das Telefon ihn sendet");
    return 0;
}
