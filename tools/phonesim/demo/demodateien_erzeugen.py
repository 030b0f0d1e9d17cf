#!/usr/bin/env python3
"""Writes the objects the demo preloads into the simulated VX70: logo.bmp, the
phone's logo as the program sends it (104 x 48, 16 colours, 2,614 bytes), and
klingelton.mid, a short melody. Run it again only to change them."""

import os
import struct

HIER = os.path.dirname(os.path.abspath(__file__))

# The program's 16-colour palette, as (blue, green, red) in file order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
SCHWARZ, HELLGRAU, WEISS = 0, 7, 15

# 5 x 7 glyphs, one string per row.
SCHRIFT = {
    "D": ["1110 ", "1  1 ", "1   1", "1   1", "1   1", "1  1 ", "1110 "],
    "E": ["11111", "1    ", "1    ", "1111 ", "1    ", "1    ", "11111"],
    "M": ["1   1", "11 11", "1 1 1", "1 1 1", "1   1", "1   1", "1   1"],
    "O": [" 111 ", "1   1", "1   1", "1   1", "1   1", "1   1", " 111 "],
}


def logo():
    breite, hoehe = 104, 48
    bild = [[HELLGRAU] * breite for _ in range(hoehe)]
    # The drawing area of the VX70 (102 x 47) in white with a black frame.
    for y in range(47):
        for x in range(102):
            rand = x in (1, 100) or y in (1, 45)
            bild[y][x] = SCHWARZ if rand else WEISS
    # "DEMO" three times enlarged, centred.
    text, mass = "DEMO", 3
    textbreite = (len(text) * 6 - 1) * mass
    x0, y0 = (102 - textbreite) // 2, (47 - 7 * mass) // 2
    for i, zeichen in enumerate(text):
        for zy, zeile in enumerate(SCHRIFT[zeichen]):
            for zx, punkt in enumerate(zeile):
                if punkt == "1":
                    for dy in range(mass):
                        for dx in range(mass):
                            bild[y0 + zy * mass + dy][x0 + (i * 6 + zx) * mass + dx] = SCHWARZ
    for y in range(hoehe):
        bild[y][breite - 1] = SCHWARZ  # the writer's black last column
    zeilenlaenge = ((4 * breite + 31) // 32) * 4
    daten = bytearray()
    for y in reversed(range(hoehe)):
        zeile = bytearray(zeilenlaenge)
        for x in range(0, breite, 2):
            zeile[x // 2] = (bild[y][x] << 4) | bild[y][x + 1]
        daten += zeile
    kopf = struct.pack("<2sIHHI", b"BM", 118 + len(daten), 0, 0, 118)
    info = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 4, 0, len(daten), 0, 0, 16, 16)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for b, g, r in PALETTE)
    return kopf + info + palette + bytes(daten)


def klingelton():
    # Format 0, one track, 96 ticks per quarter note: a short rising phrase.
    ereignisse = bytearray(b"\x00\xff\x51\x03\x07\xa1\x20")  # tempo 120 bpm
    ereignisse += b"\x00\xc0\x50"  # square lead
    for note, dauer in [(72, 48), (76, 48), (79, 48), (84, 96), (79, 48), (84, 144)]:
        ereignisse += bytes([0x00, 0x90, note, 0x64])
        ereignisse += bytes([dauer, 0x80, note, 0x40]) if dauer < 128 else bytes(
            [0x81, dauer - 128, 0x80, note, 0x40])
    ereignisse += b"\x00\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96)
            + b"MTrk" + struct.pack(">I", len(ereignisse)) + bytes(ereignisse))


if __name__ == "__main__":
    for name, inhalt in (("logo.bmp", logo()), ("klingelton.mid", klingelton())):
        with open(os.path.join(HIER, name), "wb") as datei:
            datei.write(inhalt)
        print(name, len(inhalt), "bytes")
