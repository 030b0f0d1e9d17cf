/*
 * Scales a picture to a label's inner size before setting it, ignoring its proportions;
 * DateiZeigen decodes a file and passes the result to Zeigen.
 */
#include "Bildanzeige.h"

#include "platform/Bild.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace Bildanzeige {

namespace {

// At least 1 × 1, so a label without any inner area still gives a usable target size.
QSize innenGroesse(const QLabel *feld) { return feld->contentsRect().size().expandedTo(QSize(1, 1)); }

} // namespace

void Zeigen(QLabel *feld, const QImage &bild)
{
    const QSize ziel = innenGroesse(feld);
    // One side too large is enough: 100 × 20 into 50 × 50 is smoothed.
    const bool verkleinert = bild.width() > ziel.width() || bild.height() > ziel.height();
    feld->setPixmap(QPixmap::fromImage(bild.scaled(
        ziel, Qt::IgnoreAspectRatio, verkleinert ? Qt::SmoothTransformation : Qt::FastTransformation)));
}

bool DateiZeigen(QLabel *feld, const QString &pfad)
{
    // A large JPEG need not be decoded beyond the box's size.
    const platform::Bild bild = platform::BildLaden(pfad, innenGroesse(feld));
    if (!bild.geladen())
        return false;
    Zeigen(feld, bild.pixel);
    return true;
}

QPixmap Hintergrund()
{
    QPixmap grau(9, 2);
    grau.fill(QColor(191, 191, 191));
    return grau;
}

QPixmap Hintergrund(const QLabel *imgHintergrund) { return imgHintergrund ? imgHintergrund->pixmap() : Hintergrund(); }

} // namespace Bildanzeige
