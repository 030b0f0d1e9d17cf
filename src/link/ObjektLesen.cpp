#include "ObjektLesen.h"

#include "platform/Datei.h"

#include <QDir>

#include <algorithm>

namespace mdlKommunikation {

namespace {

const QByteArray KopfAnfang = QByteArrayLiteral("^KBNR");
const QByteArray ZeilenEnde = QByteArrayLiteral("\r\n");

// Fixed geometry of a ringtone reply.
constexpr qsizetype MidiKopfLaenge = 18;
constexpr qsizetype MidiDatenLaenge = 352;
constexpr qsizetype MidiBlockAbstand = MidiKopfLaenge + 2 + MidiDatenLaenge + 2;
// The digit pair the phone's last block gives up for the trailing 0x00.
constexpr qsizetype MidiVerworfeneZiffern = 2;

bool istHexZiffer(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The block count is one digit; a zero would stand for ten or more blocks.
std::optional<int> blockAnzahl(char zeichen)
{
    if (zeichen < '1' || zeichen > '9')
        return std::nullopt;
    return zeichen - '0';
}

// Every block the phone sends holds whole bytes, at least one.
bool istDatenblock(const QByteArray &block)
{
    return !block.isEmpty() && block.size() % 2 == 0 && std::all_of(block.begin(), block.end(), istHexZiffer);
}

// Block k of a logo reply, searched from `ab`; `ab` moves past it.
std::optional<QByteArray> bildBlock(const QByteArray &antwort, qsizetype &ab, bool letzter)
{
    const qsizetype kopf = antwort.indexOf(KopfAnfang, ab);
    if (kopf < 0)
        return std::nullopt;
    const qsizetype kopfEnde = antwort.indexOf(ZeilenEnde, kopf);
    if (kopfEnde < 0)
        return std::nullopt;
    const qsizetype start = kopfEnde + ZeilenEnde.size();
    if (letzter) {
        ab = antwort.size();
        return antwort.sliced(start);
    }
    const qsizetype ende = antwort.indexOf('\r', start);
    if (ende < 0)
        return std::nullopt;
    ab = ende;
    return antwort.sliced(start, ende - start);
}

// Block k (from 1) of a ringtone reply at its fixed place.
std::optional<QByteArray> midiBlock(const QByteArray &antwort, int k, bool letzter)
{
    const qsizetype kopf = (k - 1) * MidiBlockAbstand;
    if (antwort.mid(kopf, KopfAnfang.size()) != KopfAnfang
        || antwort.mid(kopf + MidiKopfLaenge, ZeilenEnde.size()) != ZeilenEnde)
        return std::nullopt;
    const qsizetype start = kopf + MidiKopfLaenge + ZeilenEnde.size();
    if (letzter)
        return antwort.mid(start);
    if (antwort.mid(start + MidiDatenLaenge, ZeilenEnde.size()) != ZeilenEnde)
        return std::nullopt;
    return antwort.mid(start, MidiDatenLaenge);
}

std::optional<QByteArray> midiDatenHolen(const QByteArray &antwort)
{
    if (antwort.size() < MidiKopfLaenge)
        return std::nullopt;
    const std::optional<int> anzahl = blockAnzahl(antwort.at(MidiKopfLaenge - 1));
    if (!anzahl)
        return std::nullopt;
    QByteArray daten;
    for (int k = 1; k <= *anzahl; ++k) {
        const std::optional<QByteArray> block = midiBlock(antwort, k, k == *anzahl);
        if (!block || !istDatenblock(*block))
            return std::nullopt;
        daten += *block;
    }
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

std::optional<QByteArray> HexZuText(const QByteArray &hex)
{
    if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), istHexZiffer))
        return std::nullopt;
    return QByteArray::fromHex(hex) + '\0';
}

std::optional<QByteArray> ObjektDatenHolen(const QByteArray &antwort)
{
    const qsizetype ersterKopfEnde = antwort.indexOf(ZeilenEnde);
    if (ersterKopfEnde < 1)
        return std::nullopt;
    const std::optional<int> anzahl = blockAnzahl(antwort.at(ersterKopfEnde - 1));
    if (!anzahl)
        return std::nullopt;
    QByteArray daten;
    qsizetype ab = 0;
    for (int k = 1; k <= *anzahl; ++k) {
        const std::optional<QByteArray> block = bildBlock(antwort, ab, k == *anzahl);
        if (!block || !istDatenblock(*block))
            return std::nullopt;
        daten += *block;
    }
    return HexZuText(daten);
}

SchreibErgebnis BildDateiSchreiben(const QByteArray &antwort, const QString &pfad)
{
    return dateiSchreiben(ObjektDatenHolen(antwort), pfad);
}

SchreibErgebnis MidiDateiSchreiben(const QByteArray &antwort, const QString &pfad)
{
    return dateiSchreiben(midiDatenHolen(antwort), pfad);
}

QString SchreibFehlerText(SchreibErgebnis ergebnis, const QString &pfad)
{
    switch (ergebnis) {
    case SchreibErgebnis::Geschrieben:
        return {};
    case SchreibErgebnis::AntwortFehlerhaft:
        return QStringLiteral("Die Antwort des Telefons ist unvollständig oder fehlerhaft. "
                              "Die Datei wurde nicht geschrieben.");
    case SchreibErgebnis::DateiFehler:
        return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden. Bitte überprüfen Sie, "
                              "ob der Ordner vorhanden ist und Sie darin schreiben dürfen.")
            .arg(QDir::toNativeSeparators(pfad));
    }
    return {};
}

} // namespace mdlKommunikation
