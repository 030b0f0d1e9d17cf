#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSet>
#include <QSize>

// The bytes of a picture as a BMP file, as a user's file or the phone's logo holds them.
inline QByteArray alsBmp(const QImage &bild)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return bytes;
}

// A 24-bit BMP of one colour.
inline QByteArray einfarbigesBmp(QColor farbe, QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB888);
    bild.fill(farbe);
    return alsBmp(bild);
}

// A GIF of one colour at any size, a few kilobytes even for millions of
// pixels: LZW on a picture of one colour codes runs of 1, 2, 3, ... pixels,
// and starts again with a clear code whenever the code table is full.
inline QByteArray einfarbigesGif(QSize groesse)
{
    QByteArray gif("GIF89a");
    auto wort = [&gif](int wert) {
        gif += char(wert & 0xFF);
        gif += char(wert >> 8);
    };
    wort(groesse.width());
    wort(groesse.height());
    gif += QByteArray::fromHex("800000" "2060C0" "FFFFFF"); // two colours, the first fills
    gif += ',';
    wort(0);
    wort(0);
    wort(groesse.width());
    wort(groesse.height());
    gif += char(0);
    gif += char(2); // minimum code size: codes 4 (clear) and 5 (end) follow the colours

    constexpr int Loeschen = 4, Ende = 5, ErsterFreier = 6, VolleTabelle = 4095;
    QByteArray daten;
    quint32 puffer = 0;
    int bits = 0, breite = 3, freier = ErsterFreier;
    auto schreiben = [&](int code) {
        puffer |= quint32(code) << bits;
        for (bits += breite; bits >= 8; bits -= 8, puffer >>= 8)
            daten += char(puffer & 0xFF);
    };
    // After each code but a clear one: the next code is one bit wider once
    // the code to be assigned no longer fits (as the decoder counts it).
    auto breiter = [&] {
        if (freier >= (1 << breite) && breite < 12)
            ++breite;
    };
    auto lauf = [](qint64 laenge) { return laenge == 1 ? 0 : int(laenge) + ErsterFreier - 2; };
    schreiben(Loeschen);
    qint64 uebrig = qint64(groesse.width()) * groesse.height();
    qint64 laengster = 1;
    while (uebrig > laengster) {
        schreiben(lauf(laengster));
        uebrig -= laengster;
        breiter();
        if (freier >= VolleTabelle) {
            schreiben(Loeschen);
            breite = 3;
            freier = ErsterFreier;
            laengster = 1;
        } else {
            ++freier;
            ++laengster;
        }
    }
    if (uebrig > 0) {
        schreiben(lauf(uebrig));
        breiter();
    }
    schreiben(Ende);
    if (bits > 0)
        daten += char(puffer & 0xFF);
    for (qsizetype i = 0; i < daten.size(); i += 255) {
        const QByteArray block = daten.mid(i, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);
    gif += ';';
    return gif;
}

// How many different colours a picture holds (a logo file's at most 16).
inline qsizetype farbenZahl(const QImage &bild)
{
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y));
    return farben.size();
}
