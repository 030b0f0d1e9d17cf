// MIDI files fitted into the phone's limit (klingeltonanpassung::Anpassen).
//
// Input: two bytes for the limit (22 bytes and up, the phone's 1,470 when
// both are 0), then the MIDI file.
//
// Properties: a file that fits comes back byte for byte; otherwise either a
// German reason and no file, or a file within the limit that is a format-0
// MIDI file of one track which this reader and the player's check both take,
// with at least one note, every note ended, and no longer than the piece.

#include "Fuzzhilfe.h"

#include "platform/FluidSynthAbspieler.h"
#include "ringtone/Klingeltonanpassung.h"
#include "ringtone/Midistueck.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace {

bool alleBeendet(const midi::Stueck &s)
{
    std::map<std::pair<int, int>, int> klingend;
    for (const midi::Ereignis &e : s.ereignisse) {
        if (e.art == midi::Ereignis::Art::NoteAn)
            ++klingend[{e.kanal(), e.daten1}];
        else if (e.art == midi::Ereignis::Art::NoteAus && --klingend[{e.kanal(), e.daten1}] < 0)
            return false;
    }
    return std::all_of(klingend.begin(), klingend.end(), [](const auto &k) { return k.second == 0; });
}

bool hatNoten(const midi::Stueck &s)
{
    return std::any_of(s.ereignisse.begin(), s.ereignisse.end(),
                       [](const midi::Ereignis &e) { return e.art == midi::Ereignis::Art::NoteAn; });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzz::Leser leser(daten, groesse);
    const int wahl = leser.byte() << 8 | leser.byte();
    const qint64 grenze = wahl == 0 ? 1470 : 22 + wahl % 4000;
    const QByteArray datei = leser.rest();

    const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(datei, grenze);
    if (!e) {
        PRUEFEN(e.midi.isEmpty(), "ein Fehlschlag liefert eine Datei");
        PRUEFEN(e.fehler.startsWith(QStringLiteral("Die Datei")) || e.fehler.startsWith(QStringLiteral("Der Klingelton")),
                "die Meldung ist nicht die erwartete");
        return 0;
    }
    PRUEFEN(e.midi.size() <= grenze, "die Datei ist größer als die Grenze");
    if (e.unveraendert) {
        PRUEFEN(e.midi == datei, "eine passende Datei wurde verändert");
        return 0;
    }
    PRUEFEN(e.midi.startsWith(QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12)), "keine Datei in Format 0 mit einer Spur");
    const std::optional<midi::Stueck> s = midi::Lesen(e.midi);
    PRUEFEN(s.has_value(), "die angepasste Datei ist nicht lesbar");
    PRUEFEN(hatNoten(*s), "die angepasste Datei hat keine Note");
    PRUEFEN(alleBeendet(*s), "nicht jede Note wird beendet");
    PRUEFEN(platform::FluidSynthAbspieler::MidiPruefen(e.midi), "der Abspieler nimmt die angepasste Datei nicht");
    PRUEFEN(e.sekunden >= 0 && e.sekunden <= e.ganzeSekunden * 1.01 + 1, "länger als das Stück");
    return 0;
}
