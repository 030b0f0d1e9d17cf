#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

namespace platform {

// A decoded picture. `groesse` is the picture's own size in pixels, the unit
// every stretched paint counts in; `pixel` may hold it at a lower resolution
// (a large JPEG decoded at 1/2, 1/4 or 1/8 of its size).
struct Bild {
    Bild() = default;
    explicit Bild(QImage voll) : pixel(std::move(voll)), groesse(pixel.size()) {}
    Bild(QImage verkleinert, QSize eigeneGroesse, QByteArray gefundeneArt = {})
        : pixel(std::move(verkleinert))
        , groesse(eigeneGroesse)
        , art(std::move(gefundeneArt))
    {
    }

    bool geladen() const { return !pixel.isNull() && !groesse.isEmpty(); }

    QImage pixel;
    QSize groesse;
    // The kind the content showed, as Qt's reader names it ("bmp", "jpeg",
    // ...); empty for a picture not loaded from a file or bytes.
    QByteArray art;
};

// Loads a BMP, JPEG, GIF, PNG, WebP or TIFF picture file; its kind is found
// from the content, whatever the name says (".SLG", ".tmp"). An unreadable
// file, any other kind, a kind this Qt has no reader for, and a picture whose
// header claims more than 20,000 pixels on a side or 50 megapixels give a
// Bild that is not geladen(). With `mindestens` given, a large JPEG or PNG may
// be decoded at a reduced size that still has at least that many pixels each
// way, which makes a large photo several times faster to load and a large PNG
// take a fraction of the memory; a progressive JPEG read at 1/8 is read from
// its first scan alone (JpegAchtel.h).
Bild BildLaden(const QString &pfad, QSize mindestens = QSize());

// The same for a picture already in memory (a backup's logo), decoded whole.
Bild BildAusDaten(const QByteArray &daten);

// The size to decode a picture at that is then painted stretched into `ziel`
// pixels (Raster::BildMalen): twice as many each way keep the paint's area
// average true to the full-size picture.
inline QSize DecodierGroesseFuer(QSize ziel) { return ziel * 2; }

} // namespace platform
