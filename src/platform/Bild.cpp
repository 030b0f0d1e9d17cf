#include "Bild.h"

#include <QImageReader>

namespace platform {

namespace {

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
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true);
    leser.setAutoTransform(false); // the pixels as stored; EXIF orientation is not applied
    const QSize eigene = leser.size();

    // Only the JPEG decoder scales while it decodes (it averages whole 8×8
    // blocks); for the other kinds a scaled read would just resample afterwards.
    if (mindestens.isValid() && eigene.isValid() && leser.format() == "jpeg"
        && leser.supportsOption(QImageIOHandler::ScaledSize)) {
        const int teiler = Verkleinerung(eigene, mindestens);
        if (teiler > 1)
            leser.setScaledSize(QSize(aufgerundetGeteilt(eigene.width(), teiler),
                                      aufgerundetGeteilt(eigene.height(), teiler)));
    }

    QImage pixel = leser.read();
    if (pixel.isNull())
        return {};
    const QSize groesse = leser.scaledSize().isValid() ? eigene : pixel.size();
    return Bild(std::move(pixel), groesse);
}

} // namespace platform
