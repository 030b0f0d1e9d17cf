#pragma once

// A large progressive JPEG read at an eighth of its size from its first scan
// alone. At 1/8 each 8×8 block of the picture becomes one pixel, which is
// the block's DC coefficient; a progressive file sends the DC coefficients
// of every block in its first scan, a few per cent of the file. A general
// decoder has to keep every coefficient of the whole picture until the last
// scan and decode every scan; this reads the first one and stops.

#include <QImage>

namespace platform {

// The picture of a progressive JPEG (8 bits a sample, grey or YCbCr, Huffman
// coded) at 1/8 of its size each way, rounded up: from the first scans that
// carry the DC coefficients of all components, without the last bits a later
// refinement scan adds. Stored orientation (no EXIF turn). `erwartet` is the
// picture's size as the header was read and checked before (by Qt's reader):
// a frame of any other size is not decoded, so nothing larger than that is
// ever allocated. A null picture for anything else (a baseline JPEG, CMYK,
// arithmetic coding, a damaged file): the caller then reads the file the
// usual way.
QImage ProgressivesJpegAchtel(const uchar *daten, qsizetype groesse, QSize erwartet);

} // namespace platform
