// The logo reader: a block-read reply written into the logo file
// (BildDateiSchreiben) and decoded (ObjektDatenHolen).
//
// Input: a first byte, then either (bit 0 clear) the reply itself, or (bit 0
// set) a logo the phone sends in blocks of 1 + 8 × (first byte >> 1) bytes
// (at least a ninth of the logo).
//
// Properties: the file holds exactly the object the reading rule gives for
// the reply, or stays byte for byte the old one; a logo sent the phone's way
// is read back whole.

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
    const leseregel::Form form{"BMP", 0, false};
    QByteArray antwort = leser.rest();
    if (wahl & 1) {
        const QByteArray logo = antwort;
        // The phone sends at most nine blocks: a smaller block size is
        // widened to that, so no run is spent on thousands of headers.
        const qsizetype block = qMax<qsizetype>(1 + 8 * (wahl >> 1), (logo.size() + 8) / 9);
        antwort = leseregel::antwortFuer(logo, form, block);
        if (!logo.isEmpty())
            PRUEFEN(mdlKommunikation::ObjektDatenHolen(antwort, "BMP", 0) == logo + '\0',
                    "ein Logo kommt nicht so zurück, wie das Telefon es sendet");
    }
    lesenPruefen(antwort, form, [&antwort](const QString &pfad) {
        return mdlKommunikation::BildDateiSchreiben(antwort, pfad);
    });
    return 0;
}
