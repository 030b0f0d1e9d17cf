/*
 * Draws a picture with red rising rightwards, blue downwards and green in rings.
 */
#pragma once

#include <QImage>
#include <QSize>

#include <cmath>

// A photo-like picture with detail at every scale.
inline QImage foto(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x) {
            // Stays within 0 to 254; at (320, 240) the sine is 0, giving 127.
            const int ring = int(127 + 127 * std::sin(std::hypot(x - 320, y - 240) / 30.0));
            bild.setPixel(x, y, qRgb(x * 255 / groesse.width(), ring, y * 255 / groesse.height()));
        }
    return bild;
}
