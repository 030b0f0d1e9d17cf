#pragma once

#include "platform/Bild.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QFont;

namespace platform {

// A retained raster: a W × H picture with a background colour whose drawing
// persists (what a picture box with a retained image is elsewhere). All
// drawing is aliased, so every pixel it touches takes exactly the colour
// given. Coordinates are pixels, origin top left; whatever falls outside the
// raster is cut off.
class Raster final : public QObject {
    Q_OBJECT
public:
    explicit Raster(QSize groesse = QSize(1, 1), QColor hintergrund = Qt::white,
                    QObject *parent = nullptr);

    const QImage &bild() const { return bild_; }
    QSize groesse() const { return bild_.size(); }
    QColor hintergrund() const { return hintergrund_; }

    // New size; the content stays at the top left, new area takes the background.
    void GroesseSetzen(QSize groesse);
    // New background colour; the raster is cleared to it.
    void HintergrundSetzen(QColor farbe);
    // The whole raster in the background colour.
    void Leeren();
    // Clears the raster and places the picture unscaled at (0, 0).
    void BildSetzen(const QImage &bild);

    std::optional<QRgb> Pixel(int x, int y) const;
    void PixelSetzen(int x, int y, QColor farbe);
    // Every pixel of the block that lies inside the raster.
    void BlockSetzen(QRect block, QColor farbe);

    // A line from `von` towards `bis`; `bis` itself is not covered. A wider
    // pen is a square of stiftbreite pixels centred on every point.
    void LinieZeichnen(QPoint von, QPoint bis, QColor farbe, int stiftbreite = 1);
    // The axis-parallel box with both corners included.
    void RechteckZeichnen(QPoint ecke, QPoint gegenecke, QColor farbe, int stiftbreite = 1,
                          bool gefuellt = false);
    // A circle around the centre pixel; aspekt < 1 flattens it (vertical
    // semi-axis radius · aspekt), aspekt > 1 narrows it (horizontal semi-axis
    // radius / aspekt).
    void KreisZeichnen(QPoint mitte, double radius, double aspekt, QColor farbe, int stiftbreite = 1,
                       bool gefuellt = false);
    // Fills the 4-connected area of the start pixel's exact colour.
    void FlaecheFuellen(QPoint start, QColor farbe);
    // Text with a transparent background, its first line's top left at `obenLinks`.
    void TextSchreiben(QPoint obenLinks, const QString &text, const QFont &schrift, QColor farbe);

    // Stretched paint of the source rectangle (quellUrsprung, quellGroesse),
    // in the picture's own pixels, into the target rectangle `ziel`. The
    // source may reach outside the picture (a negative origin): target pixels
    // whose centre maps outside it are left as they are. A shrunk axis
    // averages the area each target pixel covers; an enlarged one repeats
    // pixels in plain blocks. An empty quellGroesse means the picture's size.
    void BildMalen(const Bild &bild, QRect ziel, QPoint quellUrsprung = QPoint(0, 0),
                   QSize quellGroesse = QSize());

    // Writes the raster as a 24-bit BMP file that reads back pixel for pixel,
    // replacing the file whole: a failed write keeps the old file.
    bool Speichern(const QString &pfad) const;

signals:
    // `bereich` holds every pixel that may have changed (raster pixels); a
    // view repaints just that. Not sent when nothing changed.
    void geaendert(QRect bereich);

private:
    // The part of the square that lies inside the raster.
    QRect quadratSetzen(QPoint mitte, int breite, QRgb farbe);
    void melden(QRect bereich);
    // The smallest rectangle holding every pixel that differs from `vorher`.
    QRect unterschied(const QImage &vorher) const;

    QImage bild_;
    QColor hintergrund_;
};

} // namespace platform
