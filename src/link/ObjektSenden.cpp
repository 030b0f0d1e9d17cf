/*
 * Turns an object's hex text into a chain of commands on the channel, each of which must be taken
 * before the next goes out. ObjektSenden cuts the text and drives the loop, and blockSenden makes
 * two commands of each block. These, the error-report switches and the delete all pass through one
 * helper, so they share a time-out and the channel's own resends.
 */
#include "ObjektSenden.h"

#include "Uebertragungsfehler.h"
#include "Telefonkanal.h"

namespace mdlKommunikation {

namespace {

const QByteArray FehlerberichteEin = QByteArrayLiteral("at+cmee=1\r");
const QByteArray FehlerberichteAus = QByteArrayLiteral("at+cmee=0\r");
// What the data failure names in place of the digits.
const QByteArray DatenFehlercode = QByteArrayLiteral("AT^KBNW=DATA");

using Fehler = Sendeergebnis::Fehler;

Kanalergebnis befehl(Telefonkanal &kanal, const QByteArray &text)
{
    // The reply text is dropped; callers need only whether the command was taken.
    QByteArray antwort;
    return kanal.BefehlAusfuehren(text, antwort, BlockTimeout);
}

Sendeergebnis blockFehler(Fehler fehler, const QByteArray &fehlercode, const Kanalergebnis &kanal)
{
    return {fehler, uebertragungsfehler::FuerBlock(fehlercode), kanal};
}

QByteArray blockKopf(const QByteArray &typ, int slot, int block, int anzahl)
{
    return "AT^KBNW=\"" + typ + "\"," + QByteArray::number(slot) + ',' + QByteArray::number(block) + ','
        + QByteArray::number(anzahl) + '\r';
}

// Header, then digits and Ctrl-Z in one write.
Sendeergebnis blockSenden(Telefonkanal &kanal, const QByteArray &kopf, const QByteArray &ziffern)
{
    if (const Kanalergebnis angenommen = befehl(kanal, kopf); !angenommen)
        return blockFehler(Fehler::Blockkopf, kopf, angenommen);
    // The channel adds the line time of the text to BlockTimeout: a full block with Ctrl-Z is 221
    // characters, about 0.115 s at 1,920 a second.
    if (const Kanalergebnis angenommen = befehl(kanal, ziffern + Telefonkanal::StrgZ); !angenommen)
        return blockFehler(Fehler::Blockdaten, DatenFehlercode, angenommen);
    return {};
}

Sendeergebnis fehlerberichteSchalten(Telefonkanal &kanal, const QByteArray &text)
{
    const Kanalergebnis geschaltet = befehl(kanal, text);
    if (geschaltet)
        return {};
    return {Fehler::Fehlerberichte, uebertragungsfehler::FuerBefehl(text), geschaltet};
}

void melden(const std::function<void(int)> &ziel, int wert)
{
    // Calling an empty std::function would throw.
    if (ziel)
        ziel(wert);
}

} // namespace

QByteArray TextZuHex(const QByteArray &bytes) { return bytes.toHex().toUpper(); }

// Rounds up, so a remainder gets its own block: 500 digits give 719 / 220 = 3, 440 give 2, none
// give 0.
int BlockAnzahl(qsizetype hexLaenge) { return static_cast<int>((hexLaenge + BlockLaenge - 1) / BlockLaenge); }

Sendeergebnis ObjektSenden(Telefonkanal &kanal, const QByteArray &hex, const QByteArray &typ, int slot,
                           const Fortschritt &fortschritt)
{
    const int anzahl = BlockAnzahl(hex.size());
    melden(fortschritt.setzeMaximum, anzahl);
    if (Sendeergebnis ein = fehlerberichteSchalten(kanal, FehlerberichteEin); !ein)
        return ein;
    for (int block = 1; block <= anzahl; ++block) {
        melden(fortschritt.setzeWert, block);
        // Blocks count from 1, offsets from 0: of 500 digits, block 3 starts at 440, and mid()
        // stops at the end with 60.
        const QByteArray ziffern = hex.mid((block - 1) * BlockLaenge, BlockLaenge);
        if (Sendeergebnis gesendet = blockSenden(kanal, blockKopf(typ, slot, block, anzahl), ziffern); !gesendet)
            return gesendet;
    }
    // A failure here makes the whole result a failure, although the blocks were all taken.
    return fehlerberichteSchalten(kanal, FehlerberichteAus);
}

QByteArray ObjektLoeschBefehl(const QByteArray &typ, int slot)
{
    // Block number 0 cannot collide with a data block, as those start at 1.
    return "AT^KBNW=\"" + typ + "\"," + QByteArray::number(slot) + ",0\r";
}

Kanalergebnis ObjektLoeschen(Telefonkanal &kanal, const QByteArray &typ, int slot)
{
    return befehl(kanal, ObjektLoeschBefehl(typ, slot));
}

} // namespace mdlKommunikation
