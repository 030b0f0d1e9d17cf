#pragma once

#include "platform/Bild.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {
class Raster;
}

// Turns a chosen picture into the connected model's logo, in one function
// for both programs (LogoErzeugen): drawn to the model's size on a canvas and
// reduced to the 16-colour BMP the phone gets. The window program shows the
// result on its conversion canvas and keeps the design's work files:
// convpre.tmp (the canvas) at each pick, conv.bmp (the file) at each send.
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

// How the canvas's colours become the logo file's 16.
enum class Farbreduktion {
    // Each pixel the nearest colour: what the window program sends.
    Naechste,
    // Error diffusion first (FehlerStreuen), for photos.
    Fehlerstreuung,
};

// How a picture becomes a logo. The defaults give the logo the window
// program has always made.
struct Logooptionen {
    Farbreduktion reduktion = Farbreduktion::Naechste;
    // Fill the drawing rectangle with the picture's centre, cut to the
    // rectangle's aspect ratio, instead of stretching the whole picture: a
    // wide photo loses its left and right edges, a tall one its top and
    // bottom, and nothing in it is squeezed.
    bool seitenverhaeltnisBeibehalten = false;

    bool operator==(const Logooptionen &) const = default;
};

// One picture made into the logo of one model: what both programs send and
// what the window program shows. Only LogoErzeugen makes one.
struct Logo {
    // What it was made of and for.
    QString pfad;
    qint32 telefontyp = 0;
    Logooptionen optionen;
    // The picture as decoded (at a reduced resolution for a large JPEG or
    // PNG); not geladen() when the file could not be read as a picture.
    platform::Bild bild;
    // The conversion canvas: the model's canvas with the picture drawn into
    // its drawing rectangle, or the white rectangle for a file that could
    // not be read. convpre.tmp holds these pixels.
    QImage leinwand;
    // The 16-colour BMP file the phone gets, made of the canvas (conv.bmp's
    // bytes); empty when the canvas could not be converted.
    QByteArray datei;

    // The file was read as a picture.
    bool geladen() const { return bild.geladen(); }
    // Nothing has been made.
    bool leer() const { return leinwand.isNull(); }
};

// The logo of the picture file for model `telefontyp`, in memory and
// without work files: the canvas drawn (the picture stretched from the
// source origin (-1, -1), or its centre, see Logooptionen) and the file
// made of it. The one conversion both programs send.
Logo LogoErzeugen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen = {});
// The same picture made anew with other options, without reading its file
// again: the canvas is kept where the cut stays, and the file where the
// reduction stays too.
Logo LogoErzeugen(const Logo &vorher, const Logooptionen &optionen);

// Loads the picture file as LogoErzeugen does for the model `telefontyp`.
platform::Bild LogoBildLaden(const QString &pfad, qint32 telefontyp);

// Draws the picture into `leinwand` as LogoErzeugen does: the canvas of the
// model's size in the background colour, the white corner, the picture
// stretched (or its centre, see Logooptionen) from the source origin
// (-1, -1), or the white rectangle for a picture that is not geladen().
void LogoZeichnen(platform::Raster &leinwand, const platform::Bild &bild, qint32 telefontyp,
                  const Logooptionen &optionen = {});

// The part of a picture of `bildGroesse` pixels that fills the drawing
// rectangle `rechteck`: the whole picture, or with seitenverhaeltnisBeibehalten
// its centre cut to the rectangle's aspect ratio.
QRect Bildausschnitt(QSize bildGroesse, QSize rechteck, const Logooptionen &optionen);

// The logo file made of a canvas, reduced as `reduktion` says: the last
// step of LogoErzeugen. Empty when the canvas cannot be converted.
QByteArray LogoAusLeinwand(const QImage &leinwand, Farbreduktion reduktion);

// The window program's pick of a picture: the logo made (LogoErzeugen) and
// shown on the conversion canvas, which is saved as convpre.tmp.
Logo LogoAnpassen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen = {});
// Shows a logo's canvas on the conversion canvas and saves it as
// convpre.tmp; a canvas that cannot be saved leaves no convpre.tmp behind.
void LeinwandZeigen(const Logo &logo);

// The send's work file: the logo's file written as conv.bmp. False when
// there is no file or it cannot be written, with a German description for
// the user in *fehlertext.
bool LogoUmwandeln(const Logo &logo, QString *fehlertext = nullptr);

} // namespace mdlKonverter
