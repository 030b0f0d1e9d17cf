#!/usr/bin/env python3
"""Checks fitted ringtones with a MIDI reader of its own (python3-mido).

    klingelton_anpassen_pruefen.py SOURCE_FOLDER FITTED_FOLDER [LIMIT]

For each fitted file: a standard MIDI file of format 0 with one track, at most
LIMIT bytes (1470), every note ended, and its notes those of the source's kept
channels that start before the fitted file ends, key for key, each starting
within one tick of the fitted file's division. Ends with an error when one
file fails.
"""
import os
import sys

import mido


def noten(datei):
    """(start in seconds, channel, key) of every note, and the seconds per
    tick at the slowest tempo."""
    gefunden, zeit, tempo_max = [], 0.0, 500000
    for spur in datei.tracks:
        for nachricht in spur:
            if nachricht.type == "set_tempo":
                tempo_max = max(tempo_max, nachricht.tempo)
    for nachricht in datei:
        zeit += nachricht.time
        if nachricht.type == "note_on" and nachricht.velocity > 0:
            gefunden.append((zeit, nachricht.channel, nachricht.note))
    return gefunden, tempo_max / 1e6 / datei.ticks_per_beat


def alle_beendet(datei):
    klingend = {}
    for nachricht in datei.tracks[0]:
        if nachricht.type == "note_on" and nachricht.velocity > 0:
            klingend[(nachricht.channel, nachricht.note)] = klingend.get((nachricht.channel, nachricht.note), 0) + 1
        elif nachricht.type in ("note_off", "note_on"):
            klingend[(nachricht.channel, nachricht.note)] = klingend.get((nachricht.channel, nachricht.note), 0) - 1
    return all(n <= 0 for n in klingend.values())


def pruefen(quelle, angepasst, grenze):
    groesse = os.path.getsize(angepasst)
    if groesse > grenze:
        return f"{groesse} Bytes"
    ziel = mido.MidiFile(angepasst)
    if ziel.type != 0 or len(ziel.tracks) != 1:
        return f"Format {ziel.type}, {len(ziel.tracks)} Spuren"
    if not alle_beendet(ziel):
        return "nicht jede Note beendet"
    bekommen, tick = noten(ziel)
    ende = ziel.length
    kanaele = {k for _, k, _ in bekommen}
    erwartet = [n for n in noten(mido.MidiFile(quelle))[0] if n[1] in kanaele and n[0] < ende - tick]
    # Note for note: each expected note has a note of the same channel and
    # key within one tick; notes that start together may come in any order.
    offen = {}
    for zeit, kanal, taste in bekommen:
        offen.setdefault((kanal, taste), []).append(zeit)
    for zeit, kanal, taste in sorted(erwartet):
        kandidaten = offen.get((kanal, taste), [])
        passend = [t for t in kandidaten if abs(t - zeit) <= tick + 1e-9]
        if not passend:
            return f"Note {taste} auf Kanal {kanal + 1} bei {zeit:.3f} s fehlt"
        kandidaten.remove(min(passend, key=lambda t: abs(t - zeit)))
    return None


def main():
    quellen, angepasste = sys.argv[1], sys.argv[2]
    grenze = int(sys.argv[3]) if len(sys.argv) > 3 else 1470
    quelldateien = {}
    for wurzel, _, namen in os.walk(quellen):
        for name in namen:
            quelldateien[name] = os.path.join(wurzel, name)
    fehler = 0
    for name in sorted(os.listdir(angepasste)):
        befund = pruefen(quelldateien[name], os.path.join(angepasste, name), grenze)
        ziel = mido.MidiFile(os.path.join(angepasste, name))
        print(f"{name:34} {'ok' if befund is None else 'FEHLER: ' + befund:10} {ziel.length:6.1f} s")
        fehler += befund is not None
    sys.exit(1 if fehler else 0)


if __name__ == "__main__":
    main()
