// MIDI files through the preview's check (MidiPruefen) and the player:
// opened, played and rendered to memory by FluidSynth without a sound output.
//
// Input: the MIDI file.
//
// Properties: the check and "Open" agree; a file taken has a length of zero
// or more and the same length in the player; while it plays, the position
// stays within the length; a short piece ends by itself soon after its
// length (FluidSynth looping for ever shows as a time-out); "Close" leaves
// nothing open.

#include "Fuzzhilfe.h"

#include "platform/Datei.h"
#include "platform/FluidSynthAbspieler.h"
#include "platform/ProgrammOrdner.h"

#include <QCoreApplication>

#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QCoreApplication>();
    fuzz::programmOrdnerAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static platform::FluidSynthAbspieler spieler({}, platform::FluidSynthAbspieler::Ausgabe::Keine);
    const QByteArray datei(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const QString pfad = platform::KonfigOrdner() + QStringLiteral("/eingabe.mid");
    PRUEFEN(platform::DateiSchreiben(pfad, datei), "die Eingabe lässt sich nicht schreiben");

    int laengeMs = -1;
    const bool midi = platform::FluidSynthAbspieler::MidiPruefen(datei, &laengeMs);
    const bool offen = spieler.oeffnen(pfad);
    PRUEFEN(offen == midi, "Prüfung und Öffnen sind sich uneins");
    if (offen) {
        PRUEFEN(laengeMs >= 0 && spieler.laengeMs() == laengeMs, "die Länge ist falsch");
        PRUEFEN(spieler.abspielen(), "eine geöffnete Datei spielt nicht");
        // A quarter second in blocks of the sound output's size.
        std::vector<float> links(512), rechts(512);
        for (int block = 0; block < 22 && spieler.spielt(); ++block) {
            spieler.rendern(links.data(), rechts.data(), int(links.size()));
            PRUEFEN(spieler.positionMs() >= 0 && spieler.positionMs() <= spieler.laengeMs(),
                    "die Position liegt außerhalb des Stücks");
        }
        // Up to a second: played to its end in large blocks, with the time
        // the notes sound out and the player's allowance for its clock.
        if (laengeMs <= 1000) {
            std::vector<float> l(4096), r(4096);
            for (int block = 0; block < 26 && spieler.spielt(); ++block)
                spieler.rendern(l.data(), r.data(), int(l.size()));
            PRUEFEN(!spieler.spielt(), "das Stück endet nicht");
        }
    }
    spieler.schliessen();
    PRUEFEN(!spieler.offen() && !spieler.spielt() && spieler.positionMs() == 0, "nach Close bleibt etwas offen");
    return 0;
}
