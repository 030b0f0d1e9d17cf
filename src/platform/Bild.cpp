#include "Bild.h"

#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

namespace platform {

namespace {

// The kinds of picture the program offers; a file is taken by its content,
// and any other decoder Qt happens to have (ICNS, TGA, ...) is never asked.
bool angebotenesFormat(const QByteArray &format)
{
    return format == "bmp" || format == "jpeg" || format == "gif";
}

// Far beyond any photo a user would make a logo of; a header that claims more
// is refused before any pixel memory is taken or seconds are spent decoding.
constexpr int GroessteSeite = 20000;
constexpr qint64 GroesstePixelzahl = 50'000'000;

// Qt refuses on its own to decode a picture of more than its allocation
// limit (128 MB unless set), below the sizes taken here: a 7000 x 7000 GIF
// would pass the check and then be called no picture. The limit is set to
// the largest picture taken, at four bytes a pixel, in MB.
constexpr int DecoderGrenzeMB = int((GroesstePixelzahl * 4 + (1 << 20) - 1) >> 20);

bool vernuenftigeGroesse(QSize groesse)
{
    return groesse.isValid() && groesse.width() <= GroessteSeite && groesse.height() <= GroessteSeite
        && qint64(groesse.width()) * groesse.height() <= GroesstePixelzahl;
}

// A GIF's frames are drawn onto its logical screen, which the decoder takes
// whole, while the reader's size() names only the first frame: the screen's
// size in the header (after "GIF89a") is what must be sane.
QSize gifBildschirm(QIODevice *geraet)
{
    const QByteArray kopf = geraet ? geraet->peek(10) : QByteArray();
    if (kopf.size() < 10)
        return {};
    return QSize(qFromLittleEndian<quint16>(kopf.constData() + 6), qFromLittleEndian<quint16>(kopf.constData() + 8));
}

int aufgerundetGeteilt(int wert, int teiler) { return (wert + teiler - 1) / teiler; }

// The largest JPEG decoder reduction (1/8, 1/4, 1/2) that keeps at least
// `mindestens` pixels each way, or 1 when none does.
int Verkleinerung(QSize eigene, QSize mindestens)
{
    for (int teiler : {8, 4, 2}) {
        if (aufgerundetGeteilt(eigene.width(), teiler) >= mindestens.width()
            && aufgerundetGeteilt(eigene.height(), teiler) >= mindestens.height())
            return teiler;
    }
    return 1;
}

} // namespace

Bild BildLaden(const QString &pfad, QSize mindestens)
{
    // Qt's limit holds for every reader of the process; set where pictures are read.
    QImageReader::setAllocationLimit(DecoderGrenzeMB);
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true);
    // A camera's portrait photo is stored on its side with an orientation
    // mark; the picture is shown the way it was taken.
    leser.setAutoTransform(true);
    if (!angebotenesFormat(leser.format()))
        return {};
    const QSize gespeichert = leser.size();
    if (!vernuenftigeGroesse(gespeichert))
        return {};
    if (leser.format() == "gif" && !vernuenftigeGroesse(gifBildschirm(leser.device())))
        return {};
    const bool gedreht = leser.transformation().testFlag(QImageIOHandler::TransformationRotate90);

    // Only the JPEG decoder scales while it decodes (it averages whole 8×8
    // blocks); for the other kinds a scaled read would just resample afterwards.
    // The decoder works on the stored orientation, before any turn.
    if (mindestens.isValid() && gespeichert.isValid() && leser.format() == "jpeg"
        && leser.supportsOption(QImageIOHandler::ScaledSize)) {
        const int teiler = Verkleinerung(gespeichert, gedreht ? mindestens.transposed() : mindestens);
        if (teiler > 1)
            leser.setScaledSize(QSize(aufgerundetGeteilt(gespeichert.width(), teiler),
                                      aufgerundetGeteilt(gespeichert.height(), teiler)));
    }

    QImage pixel = leser.read();
    if (pixel.isNull())
        return {};
    const QSize eigene = gedreht ? gespeichert.transposed() : gespeichert;
    const QSize groesse = leser.scaledSize().isValid() ? eigene : pixel.size();
    return Bild(std::move(pixel), groesse);
}

} // namespace platform
