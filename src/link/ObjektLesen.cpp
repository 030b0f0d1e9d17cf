#include "ObjektLesen.h"

#include "Objekttyp.h"
#include "Telefonkanal.h"

#include "platform/Datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

#include <algorithm>

namespace mdlKommunikation {

namespace {

const QByteArray ZeilenEnde = QByteArrayLiteral("\r\n");
const QByteArray &TypBild = objekttyp::Logo;
const QByteArray &TypMidi = objekttyp::Klingelton;

// The block count in the headers is one digit.
constexpr int HoechsteBlockzahl = 9;

// Fixed geometry of a ringtone reply.
constexpr qsizetype MidiKopfLaenge = 18;
constexpr qsizetype MidiDatenLaenge = 352;
// The digit pair the phone's last block gives up for the trailing 0x00.
constexpr qsizetype MidiVerworfeneZiffern = 2;

bool istHexZiffer(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Every block the phone sends holds whole bytes, at least one.
bool istDatenblock(const QByteArray &block)
{
    return !block.isEmpty() && block.size() % 2 == 0 && std::all_of(block.begin(), block.end(), istHexZiffer);
}

QByteArray kopfZeile(const QByteArray &typ, int slot, int k, int n)
{
    return "^KBNR: \"" + typ + "\"," + QByteArray::number(slot) + ',' + QByteArray::number(k) + ','
        + QByteArray::number(n);
}

// The data lines of a reply of exactly the phone's shape for this type and
// slot. Anything else is refused rather than read around: a reply cut from
// the middle of an earlier answer, or a line (RING) or a stray CR inside a
// block, would otherwise give a damaged object that looks read.
std::optional<QList<QByteArray>> bloeckeHolen(const QByteArray &antwort, const QByteArray &typ, int slot)
{
    // Split on CR LF only, so a lone CR or LF stays in its line and spoils it.
    QList<QByteArray> zeilen;
    for (qsizetype ab = 0;;) {
        // More lines than nine blocks hold.
        if (zeilen.size() == 2 * HoechsteBlockzahl)
            return std::nullopt;
        const qsizetype ende = antwort.indexOf(ZeilenEnde, ab);
        if (ende < 0) {
            zeilen << antwort.sliced(ab);
            break;
        }
        zeilen << antwort.sliced(ab, ende - ab);
        ab = ende + ZeilenEnde.size();
    }
    if (zeilen.size() % 2 != 0)
        return std::nullopt;
    // Every header must name this count, so a missing or extra block shows.
    const int n = static_cast<int>(zeilen.size() / 2);
    QList<QByteArray> bloecke;
    for (int k = 1; k <= n; ++k) {
        const QByteArray &block = zeilen.at(2 * k - 1);
        if (zeilen.at(2 * k - 2) != kopfZeile(typ, slot, k, n) || !istDatenblock(block))
            return std::nullopt;
        bloecke << block;
    }
    // The phone cuts its object into blocks of one size; only the last may be shorter.
    const qsizetype laenge = bloecke.first().size();
    for (int k = 1; k < n - 1; ++k) {
        if (bloecke.at(k).size() != laenge)
            return std::nullopt;
    }
    if (bloecke.last().size() > laenge)
        return std::nullopt;
    return bloecke;
}

std::optional<QByteArray> midiDatenHolen(const QByteArray &antwort, int slot)
{
    if (kopfZeile(TypMidi, slot, 1, 1).size() != MidiKopfLaenge)
        return std::nullopt;
    const std::optional<QList<QByteArray>> bloecke = bloeckeHolen(antwort, TypMidi, slot);
    if (!bloecke)
        return std::nullopt;
    // Blocks of one length, the last not longer: the first decides the geometry.
    const qsizetype laenge = bloecke->first().size();
    if (laenge > MidiDatenLaenge || (bloecke->size() > 1 && laenge != MidiDatenLaenge))
        return std::nullopt;
    QByteArray daten = bloecke->join();
    daten.chop(MidiVerworfeneZiffern);
    return HexZuText(daten);
}

SchreibErgebnis dateiSchreiben(const std::optional<QByteArray> &daten, const QString &pfad)
{
    if (!daten)
        return SchreibErgebnis::AntwortFehlerhaft;
    return platform::DateiSchreiben(pfad, *daten) ? SchreibErgebnis::Geschrieben : SchreibErgebnis::DateiFehler;
}

} // namespace

QByteArray ObjektLeseBefehl(const QByteArray &typ, int slot)
{
    return "AT^KBNR=\"" + typ + "\"," + QByteArray::number(slot) + '\r';
}

Objektanforderung ObjektAnfordern(Telefonkanal &kanal, const QByteArray &typ, int slot, float timeoutSekunden)
{
    Objektanforderung ergebnis;
    ergebnis.befehl = ObjektLeseBefehl(typ, slot);
    kanal.BefehlSenden(ergebnis.befehl);
    ergebnis.beantwortet =
        kanal.AntwortHolen(ergebnis.antwort, ergebnis.befehl, timeoutSekunden, Telefonkanal::Antwortzeit::BisRuhe);
    return ergebnis;
}

std::optional<QByteArray> HexZuText(const QByteArray &hex)
{
    if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), istHexZiffer))
        return std::nullopt;
    return QByteArray::fromHex(hex) + '\0';
}

std::optional<QByteArray> ObjektDatenHolen(const QByteArray &antwort, const QByteArray &typ, int slot)
{
    const std::optional<QList<QByteArray>> bloecke = bloeckeHolen(antwort, typ, slot);
    if (!bloecke)
        return std::nullopt;
    return HexZuText(bloecke->join());
}

SchreibErgebnis BildDateiSchreiben(const QByteArray &antwort, const QString &pfad)
{
    return dateiSchreiben(ObjektDatenHolen(antwort, TypBild, 0), pfad);
}

SchreibErgebnis MidiDateiSchreiben(const QByteArray &antwort, const QString &pfad, int slot)
{
    return dateiSchreiben(midiDatenHolen(antwort, slot), pfad);
}

QString SchreibFehlerText(SchreibErgebnis ergebnis, const QString &pfad)
{
    switch (ergebnis) {
    case SchreibErgebnis::Geschrieben:
        return {};
    case SchreibErgebnis::AntwortFehlerhaft:
        return QCoreApplication::translate("mdlKommunikation",
                                           "Die Antwort des Telefons ist unvollständig oder "
                                           "fehlerhaft. Die Datei wurde nicht geschrieben.");
    case SchreibErgebnis::DateiFehler:
        return QCoreApplication::translate("mdlKommunikation",
                                           "Die Datei \"%1\" konnte nicht geschrieben werden. Bitte überprüfen "
                                           "Sie, ob der Ordner vorhanden ist und Sie darin schreiben dürfen.")
            .arg(QDir::toNativeSeparators(pfad));
    }
    return {};
}

} // namespace mdlKommunikation
