#include "ObjektSenden.h"

#include "Uebertragungsfehler.h"
#include "mdlKommunikation.h"
#include "platform/Meldung.h"

namespace mdlKommunikation {

namespace {

constexpr float BlockTimeout = 1.0f;
constexpr char StrgZ = '\x1a';
const QByteArray FehlerberichteEin = QByteArrayLiteral("at+cmee=1\r");
const QByteArray FehlerberichteAus = QByteArrayLiteral("at+cmee=0\r");
// What the data failure shows in place of the digits.
const QByteArray DatenFehlercode = QByteArrayLiteral("AT^KBNW=DATA");

const QString BlockFehlerText = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig "
    "angeschlossen und die gesendete Datei für das Telefon geeignet ist. Fehlercode: \"");

bool befehl(const QByteArray &text)
{
    BefehlSenden(text);
    QByteArray antwort;
    return AntwortHolen(antwort, text, BlockTimeout);
}

void blockFehlerZeigen(const QByteArray &fehlercode)
{
    using namespace platform::Meldung;
    zeigen(BlockFehlerText + QString::fromLatin1(fehlercode), Symbol::Ausrufezeichen, Knoepfe::Ok,
           uebertragungsfehler::Titel);
}

QByteArray blockKopf(const QByteArray &typ, int slot, int block, int anzahl)
{
    return "AT^KBNW=\"" + typ + "\"," + QByteArray::number(slot) + ',' + QByteArray::number(block) + ','
        + QByteArray::number(anzahl) + '\r';
}

// Header, then digits and Ctrl-Z in one write; false after a failure shown.
bool blockSenden(const QByteArray &kopf, const QByteArray &ziffern)
{
    if (!befehl(kopf)) {
        blockFehlerZeigen(kopf);
        return false;
    }
    if (!befehl(ziffern + StrgZ)) {
        blockFehlerZeigen(DatenFehlercode);
        return false;
    }
    return true;
}

bool fehlerberichteSchalten(const QByteArray &text)
{
    if (befehl(text))
        return true;
    uebertragungsfehler::Zeigen(text);
    return false;
}

void melden(const std::function<void(int)> &ziel, int wert)
{
    if (ziel)
        ziel(wert);
}

} // namespace

QByteArray TextZuHex(const QByteArray &bytes) { return bytes.toHex().toUpper(); }

int BlockAnzahl(qsizetype hexLaenge) { return static_cast<int>((hexLaenge + BlockLaenge - 1) / BlockLaenge); }

bool ObjektSenden(const QByteArray &hex, const QByteArray &typ, int slot, const Fortschritt &fortschritt)
{
    const int anzahl = BlockAnzahl(hex.size());
    melden(fortschritt.setzeMaximum, anzahl);
    if (!fehlerberichteSchalten(FehlerberichteEin))
        return false;
    for (int block = 1; block <= anzahl; ++block) {
        melden(fortschritt.setzeWert, block);
        const QByteArray ziffern = hex.mid((block - 1) * BlockLaenge, BlockLaenge);
        if (!blockSenden(blockKopf(typ, slot, block, anzahl), ziffern))
            return false;
    }
    return fehlerberichteSchalten(FehlerberichteAus);
}

QByteArray ObjektLoeschBefehl(const QByteArray &typ, int slot)
{
    return "AT^KBNW=\"" + typ + "\"," + QByteArray::number(slot) + ",0\r";
}

} // namespace mdlKommunikation
