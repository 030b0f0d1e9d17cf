#pragma once

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cmath>

// A photo-like picture: smooth colour gradients, rings and fine stripes, so
// a JPEG of it has real detail at every scale.
inline QImage fotoMalen(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    const double mx = groesse.width() / 2.0, my = groesse.height() / 2.0;
    for (int y = 0; y < groesse.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < groesse.width(); ++x) {
            const double r = std::hypot(x - mx, y - my);
            const int ring = int(127 + 127 * std::sin(r / 40.0));
            const int streifen = ((x / 3 + y / 5) % 2) * 40;
            zeile[x] = qRgb(x * 255 / groesse.width(), std::min(255, ring / 2 + streifen),
                            y * 255 / groesse.height());
        }
    }
    return bild;
}
