/*
 * Holds the memory of a bottom-up 24-bit surface and copies pictures into and out of it row by
 * row. Zeile() maps a row counted from the top to its place in memory, so neither copy loop has to
 * flip anything.
 */
#include "cDIBSection.h"

#include <cstring>
#include <limits>

namespace {

// BMP sizes are 32-bit fields; larger surfaces are refused.
constexpr qint64 GroessteBildgroesse = std::numeric_limits<qint32>::max() / 2;

} // namespace

bool cDIBSection::Create(int lWidth, int lheight)
{
    ClearUp();
    if (lWidth <= 0 || lheight <= 0)
        return false;
    const qint64 bytes = qint64(BytesPerScanLine(lWidth)) * lheight;
    if (bytes > GroessteBildgroesse)
        return false;
    bits_.assign(size_t(bytes), 0);
    breite_ = lWidth;
    hoehe_ = lheight;
    return true;
}

void cDIBSection::CreateFromPicture(const QImage &picThis)
{
    if (!Create(picThis.width(), picThis.height()))
        return;
    // BGR888 rows are blue, green, red and padded to 4 bytes, like the surface's.
    const QImage bgr = picThis.convertToFormat(QImage::Format_BGR888);
    // Pixel bytes only: at width 5 that is 15 of the row's 16 bytes, and the padding keeps the 0
    // from Create().
    const size_t laenge = size_t(3 * breite_);
    for (int y = 0; y < hoehe_; ++y)
        std::memcpy(Zeile(y), bgr.constScanLine(y), laenge);
}

void cDIBSection::ClearUp()
{
    bits_.clear();
    bits_.shrink_to_fit();
    breite_ = 0;
    hoehe_ = 0;
}

QImage cDIBSection::Bild() const
{
    QImage bild(breite_, hoehe_, QImage::Format_BGR888);
    for (int y = 0; y < hoehe_; ++y)
        std::memcpy(bild.scanLine(y), Zeile(y), size_t(3 * breite_));
    return bild;
}
