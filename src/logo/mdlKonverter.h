#pragma once

#include "platform/Bild.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace platform {
class Raster;
}

// Turns a chosen picture into the connected model's logo: first drawn to the
// model's size on the conversion canvas (saved as convpre.tmp), then, at send
// time, reduced to the 16-colour BMP conv.bmp.
namespace mdlKonverter {

// The drawing rectangle of a model (Telefontyp): the logo plus one pixel
// each way. The canvas is one pixel larger still.
QSize Zeichenrechteck(qint32 telefontyp);
QSize LeinwandGroesse(qint32 telefontyp);

// The canvas background, where the platform has no button-face colour of its own.
inline const QColor Knopfflaeche{192, 192, 192};

// The conversion canvas pic2, one for the program. Its geaendert() signal
// tells a window showing it to repaint.
platform::Raster &Leinwand();

// config/convpre.tmp and config/conv.bmp.
QString VorschauDatei();
QString LogoDatei();

// Draws the picture file into the canvas of the connected model, stretched
// to its drawing rectangle from the source origin (-1, -1), and saves the
// whole canvas as convpre.tmp. A file that cannot be read gives a white
// drawing rectangle. Returns the decoded picture (at a reduced resolution for
// a large JPEG; not geladen() when unreadable) so that a preview need not
// decode the file again.
platform::Bild LogoAnpassen(const QString &pfad);

// Reads convpre.tmp and writes it as the 16-colour conv.bmp. False when
// convpre.tmp cannot be read or conv.bmp cannot be written, with a German
// description for the user in *fehlertext.
bool LogoUmwandeln(QString *fehlertext = nullptr);

} // namespace mdlKonverter
