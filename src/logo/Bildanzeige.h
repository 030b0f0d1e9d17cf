#pragma once

#include <QString>

class QImage;
class QLabel;
class QPixmap;

// Pictures shown in the image boxes of the logo tab (picLoad,
// imgVorschauUser), stretched over the box.
namespace Bildanzeige {

// Shows the picture at the box's inner size, prepared once: a shrunk photo
// averaged smoothly, an enlarged logo in plain blocks so its pixels stay sharp.
void Zeigen(QLabel *feld, const QImage &bild);

// Decodes the file (by its content) and shows it. False, and the box keeps
// what it showed, when the file is no picture.
bool DateiZeigen(QLabel *feld, const QString &pfad);

// The light grey (191, 191, 191) picture of 9 × 2 pixels that blanks a box,
// for when the main window's imgHintergrund is not at hand.
QPixmap Hintergrund();
// The main window's imgHintergrund where it is set, else the same grey.
QPixmap Hintergrund(const QLabel *imgHintergrund);

} // namespace Bildanzeige
