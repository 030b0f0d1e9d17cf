#pragma once

// What every text ringtone's conversion must give, shared by its two fuzz
// targets: a German reason and no file, or a MIDI file this reader and the
// player's check both take, with at least one note and every note ended.

#include "Fuzzhilfe.h"

#include "platform/FluidSynthAbspieler.h"
#include "ringtone/Midistueck.h"
#include "ringtone/Textklingelton.h"

#include <algorithm>
#include <map>

namespace fuzz {

inline void textklingeltonPruefen(const textklingelton::Umwandlung &u, const QString &meldungsAnfang)
{
    if (!u) {
        PRUEFEN(u.midi.isEmpty(), "ein Fehlschlag liefert eine Datei");
        PRUEFEN(u.fehler.startsWith(meldungsAnfang) || u.fehler.startsWith(QStringLiteral("Die Datei ist keine")),
                "die Meldung ist nicht die erwartete");
        return;
    }
    const std::optional<midi::Stueck> s = midi::Lesen(u.midi);
    PRUEFEN(s.has_value(), "die MIDI-Datei ist nicht lesbar");
    std::map<int, int> klingend;
    int noten = 0;
    for (const midi::Ereignis &e : s->ereignisse) {
        if (e.art == midi::Ereignis::Art::NoteAn) {
            ++klingend[e.daten1];
            ++noten;
        } else if (e.art == midi::Ereignis::Art::NoteAus) {
            PRUEFEN(--klingend[e.daten1] >= 0, "eine Note endet, bevor sie beginnt");
        }
    }
    PRUEFEN(noten > 0 && noten <= textklingelton::HoechsteNotenzahl, "die Notenzahl stimmt nicht");
    PRUEFEN(std::all_of(klingend.begin(), klingend.end(), [](const auto &k) { return k.second == 0; }),
            "nicht jede Note wird beendet");
    PRUEFEN(platform::FluidSynthAbspieler::MidiPruefen(u.midi), "der Abspieler nimmt die Datei nicht");
}

} // namespace fuzz
