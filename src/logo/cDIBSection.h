#pragma once

#include <QImage>

#include <vector>

// A 24-bit pixel surface laid out as a bottom-up device-independent bitmap:
// rows of blue, green, red bytes, each padded to a multiple of 4 bytes, the
// bottom row first in memory.
class cDIBSection {
public:
    // Replaces any surface by a black one of the given size. False, with no
    // surface left, for a size that is empty or too large.
    bool Create(int lWidth, int lheight);

    // A surface of the picture's size holding it pixel for pixel; the surface
    // stays empty when Create fails.
    void CreateFromPicture(const QImage &picThis);

    // Releases the surface.
    void ClearUp();

    int Width() const { return breite_; }
    int Height() const { return hoehe_; }
    int BytesPerScanLine() const { return (3 * breite_ + 3) / 4 * 4; }
    static int BytesPerScanLine(int breite) { return (3 * breite + 3) / 4 * 4; }

    // Start of the pixel memory (the bottom row); null while no surface exists.
    uchar *DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
    const uchar *DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }

    // Row y counted from the top, 3 bytes (blue, green, red) per pixel.
    uchar *Zeile(int y) { return bits_.data() + zeilenAnfang(y); }
    const uchar *Zeile(int y) const { return bits_.data() + zeilenAnfang(y); }

    // The surface as a picture, for showing it.
    QImage Bild() const;

private:
    qsizetype zeilenAnfang(int y) const { return qsizetype(hoehe_ - 1 - y) * BytesPerScanLine(); }

    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<uchar> bits_;
};
