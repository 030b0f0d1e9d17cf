#pragma once

#include "platform/Bild.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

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
    // Taken by LogoErzeugen, which makes the file; LogoAnpassen leaves the
    // reduction to LogoUmwandeln at send time.
    Farbreduktion reduktion = Farbreduktion::Naechste;
    // Fill the drawing rectangle with the picture's centre, cut to the
    // rectangle's aspect ratio, instead of stretching the whole picture: a
    // wide photo loses its left and right edges, a tall one its top and
    // bottom, and nothing in it is squeezed.
    bool seitenverhaeltnisBeibehalten = false;
};

// Draws the picture file into the canvas of model `telefontyp`, stretched
// to its drawing rectangle from the source origin (-1, -1), and saves the
// whole canvas as convpre.tmp. A file that cannot be read gives a white
// drawing rectangle. Returns the decoded picture (at a reduced resolution for
// a large JPEG or PNG; not geladen() when unreadable) so that a preview need
// not decode the file again.
platform::Bild LogoAnpassen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen = {});
// The same for a picture already decoded by LogoBildLaden: a change of the
// options draws the picked picture anew without reading its file again.
void LogoAnpassen(const platform::Bild &bild, qint32 telefontyp, const Logooptionen &optionen);
// Puts a canvas drawn before by LogoZeichnen (for the same picture and
// model) back as the conversion canvas and saves it as convpre.tmp.
void LeinwandZuruecksetzen(const QImage &leinwand);

// Loads the picture file as LogoAnpassen does for the model `telefontyp`.
platform::Bild LogoBildLaden(const QString &pfad, qint32 telefontyp);

// Draws the picture into `leinwand` as LogoAnpassen does: the canvas of the
// model's size in the background colour, the white corner, the picture
// stretched (or its centre, see Logooptionen) from the source origin
// (-1, -1), or the white rectangle for a picture that is not geladen().
void LogoZeichnen(platform::Raster &leinwand, const platform::Bild &bild, qint32 telefontyp,
                  const Logooptionen &optionen = {});

// The part of a picture of `bildGroesse` pixels that fills the drawing
// rectangle `rechteck`: the whole picture, or with seitenverhaeltnisBeibehalten
// its centre cut to the rectangle's aspect ratio.
QRect Bildausschnitt(QSize bildGroesse, QSize rechteck, const Logooptionen &optionen);

// The logo file for model `telefontyp` in memory, without work files: with
// the default options byte for byte what LogoAnpassen and LogoUmwandeln
// write as conv.bmp. Nothing when the file cannot be read as a picture.
std::optional<QByteArray> LogoErzeugen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen);
// The same with the default options but the reduction.
std::optional<QByteArray> LogoErzeugen(const QString &pfad, qint32 telefontyp,
                                       Farbreduktion reduktion = Farbreduktion::Naechste);

// The logo file made of a canvas (convpre.tmp's pixels), reduced as
// `reduktion` says: what LogoUmwandeln writes as conv.bmp from that canvas.
// Nothing when the canvas cannot be converted.
std::optional<QByteArray> LogoAusLeinwand(const QImage &leinwand, Farbreduktion reduktion);

// Reads convpre.tmp and writes it as the 16-colour conv.bmp, reduced as
// `reduktion` says (what LogoErzeugen makes of the same picture). False when
// convpre.tmp cannot be read or conv.bmp cannot be written, with a German
// description for the user in *fehlertext.
bool LogoUmwandeln(QString *fehlertext = nullptr, Farbreduktion reduktion = Farbreduktion::Naechste);

} // namespace mdlKonverter
