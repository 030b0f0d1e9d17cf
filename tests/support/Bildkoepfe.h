#pragma once

// PNG, WebP and TIFF files whose headers claim another size than their
// pixels have, made from small real files: what a decode bomb looks like to
// the size check, with every checksum and length right so that no reader
// refuses it for anything else.

#include <QByteArray>
#include <QSize>
#include <QtEndian>

// The CRC-32 (ISO 3309) that ends each PNG chunk, over its type and data.
inline quint32 pngPruefsumme(const QByteArray &daten)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : daten) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG file whose header (IHDR, the first chunk) claims `groesse`.
inline QByteArray pngMitGroesse(QByteArray png, QSize groesse)
{
    constexpr qsizetype Kopf = 8 + 4; // signature, chunk length
    if (png.size() < Kopf + 4 + 13 + 4)
        return png;
    qToBigEndian<quint32>(quint32(groesse.width()), png.data() + Kopf + 4);
    qToBigEndian<quint32>(quint32(groesse.height()), png.data() + Kopf + 8);
    qToBigEndian<quint32>(pngPruefsumme(png.mid(Kopf, 4 + 13)), png.data() + Kopf + 4 + 13);
    return png;
}

// The PNG with a text chunk of `bytes` bytes ("Comment" and its text) right
// after its header, where a program that stores metadata puts it.
inline QByteArray pngMitText(QByteArray png, qsizetype bytes)
{
    constexpr qsizetype NachKopf = 8 + 4 + 4 + 13 + 4;
    QByteArray chunk(4, '\0');
    const QByteArray inhalt = "tEXt" + QByteArray("Comment\0", 8) + QByteArray(bytes - 8, 'x');
    qToBigEndian<quint32>(quint32(inhalt.size() - 4), chunk.data());
    chunk += inhalt;
    chunk.resize(chunk.size() + 4);
    qToBigEndian<quint32>(pngPruefsumme(inhalt), chunk.data() + chunk.size() - 4);
    return png.insert(NachKopf, chunk);
}

namespace bildkoepfe {

inline QByteArray riffBlock(const char *typ, const QByteArray &daten)
{
    QByteArray block(typ, 4);
    block.resize(8);
    qToLittleEndian<quint32>(quint32(daten.size()), block.data() + 4);
    block += daten;
    if (daten.size() % 2)
        block += '\0';
    return block;
}

inline QByteArray drei(quint32 wert)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(wert, b.data());
    return b.left(3);
}

} // namespace bildkoepfe

// A WebP file of the extended kind (VP8X) whose canvas is `leinwand`, holding
// the picture of a simple lossless WebP file (its one VP8L chunk): as a still
// picture, or as an animation of that one frame at the top left.
inline QByteArray webpMitLeinwand(const QByteArray &einfach, QSize leinwand, bool animiert)
{
    using namespace bildkoepfe;
    if (einfach.size() < 30 || !einfach.startsWith("RIFF") || einfach.mid(12, 4) != "VP8L")
        return einfach;
    const QByteArray bildBlock = einfach.mid(12);
    // The VP8L header holds the frame's size (14 bits each, minus one) after its signature byte.
    const quint32 vp8lKopf = qFromLittleEndian<quint32>(bildBlock.constData() + 9);
    const quint32 rahmenBreite = (vp8lKopf & 0x3FFF) + 1, rahmenHoehe = ((vp8lKopf >> 14) & 0x3FFF) + 1;

    QByteArray vp8x(1, char(animiert ? 0x02 : 0x00));
    vp8x += QByteArray(3, '\0') + drei(quint32(leinwand.width() - 1)) + drei(quint32(leinwand.height() - 1));
    QByteArray inhalt = "WEBP" + riffBlock("VP8X", vp8x);
    if (animiert) {
        inhalt += riffBlock("ANIM", QByteArray(6, '\0'));
        inhalt += riffBlock("ANMF", drei(0) + drei(0) + drei(rahmenBreite - 1) + drei(rahmenHoehe - 1) + drei(100)
                                        + QByteArray(1, '\0') + bildBlock);
    } else {
        inhalt += bildBlock;
    }
    return riffBlock("RIFF", inhalt);
}

// A little-endian TIFF file whose first page claims `groesse`
// (ImageWidth and ImageLength, SHORT or LONG).
inline QByteArray tiffMitGroesse(QByteArray tiff, QSize groesse)
{
    if (tiff.size() < 8 || !tiff.startsWith("II"))
        return tiff;
    const quint32 verzeichnis = qFromLittleEndian<quint32>(tiff.constData() + 4);
    if (verzeichnis + 2 > quint32(tiff.size()))
        return tiff;
    const quint16 eintraege = qFromLittleEndian<quint16>(tiff.constData() + verzeichnis);
    for (quint32 i = 0; i < eintraege && verzeichnis + 2 + 12 * (i + 1) <= quint32(tiff.size()); ++i) {
        char *eintrag = tiff.data() + verzeichnis + 2 + 12 * i;
        const quint16 feld = qFromLittleEndian<quint16>(eintrag);
        const quint16 typ = qFromLittleEndian<quint16>(eintrag + 2);
        if (feld != 256 && feld != 257)
            continue;
        const int wert = feld == 256 ? groesse.width() : groesse.height();
        if (typ == 3)
            qToLittleEndian<quint16>(quint16(wert), eintrag + 8);
        else
            qToLittleEndian<quint32>(quint32(wert), eintrag + 8);
    }
    return tiff;
}
