#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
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
