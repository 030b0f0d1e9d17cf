#include "Bild.h"

#include "JpegAchtel.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>

namespace platform {

namespace {

// The kinds of picture the program offers, by the name Qt's reader gives
// them, with the name endings files of that kind have. A file is taken by its
// content, and any other decoder Qt happens to have (ICNS, TGA, ...) is never
// asked.
struct Bildart {
    QByteArray format;
    QStringList endungen;
};

const QList<Bildart> &Bildarten()
{
    static const QList<Bildart> arten = {
        {"bmp", {QStringLiteral("BMP")}},
        {"jpeg", {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("JPE")}},
        {"gif", {QStringLiteral("GIF")}},
        {"png", {QStringLiteral("PNG")}},
        {"webp", {QStringLiteral("WEBP")}},
        {"tiff", {QStringLiteral("TIF"), QStringLiteral("TIFF")}},
    };
    return arten;
}

bool angebotenesFormat(const QByteArray &format)
{
    return std::any_of(Bildarten().begin(), Bildarten().end(),
                       [&format](const Bildart &art) { return art.format == format; });
}

// Far beyond any photo a user would make a logo of; a header that claims more
// is refused before any pixel memory is taken or seconds are spent decoding.
// Every reader offered names the size from the header alone: BMP, JPEG and
// PNG their one picture, TIFF its first page (the one read), WebP its canvas
// (an animation's frames are drawn onto it whole).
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

// The factor by which the decoder of `format` may reduce a picture of
// `eigene` pixels while keeping at least `mindestens` pixels each way; 1 for
// none. A picture less than about twice `mindestens` each way is read as
// stored, so a logo-sized picture keeps every pixel.
int Verkleinerung(const QByteArray &format, QSize eigene, QSize mindestens)
{
    const QSize mindestensEins = mindestens.expandedTo(QSize(1, 1));
    if (format == "jpeg") {
        // The JPEG decoder scales by 1/2, 1/4 or 1/8 itself (it averages
        // whole 8×8 blocks); the largest that keeps enough pixels.
        for (int teiler : {8, 4, 2}) {
            if (aufgerundetGeteilt(eigene.width(), teiler) >= mindestensEins.width()
                && aufgerundetGeteilt(eigene.height(), teiler) >= mindestensEins.height())
                return teiler;
        }
        return 1;
    }
    if (format == "png") {
        // Qt's PNG reader averages each decoded row into the reduced picture,
        // so only that is ever held; a whole factor averages whole pixels.
        return std::max(1, std::min(eigene.width() / mindestensEins.width(),
                                    eigene.height() / mindestensEins.height()));
    }
    // The other readers would decode whole and resample afterwards: nothing gained.
    return 1;
}

// A progressive JPEG at 1/8 from its first scan; null for any other file,
// which the usual reader then takes. The file is mapped, not read: only the
// pages of the first scan are touched.
QImage progressivGeachtelt(const QString &pfad, QSize gespeichert)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return {};
    uchar *abbild = datei.map(0, datei.size());
    if (!abbild)
        return {};
    QImage bild = ProgressivesJpegAchtel(abbild, datei.size(), gespeichert);
    datei.unmap(abbild);
    return bild;
}

// Turned the way the file's orientation mark says, as Qt's reader turns
// what it decodes: mirrored first, then a quarter turn clockwise.
QImage ausgerichtet(const QImage &bild, QImageIOHandler::Transformations wie)
{
    QImage gedreht = bild.mirrored(wie.testFlag(QImageIOHandler::TransformationMirror),
                                   wie.testFlag(QImageIOHandler::TransformationFlip));
    if (wie.testFlag(QImageIOHandler::TransformationRotate90))
        gedreht = gedreht.transformed(QTransform().rotate(90));
    return gedreht;
}

// What BildLaden and BildAusDaten share: the reader on a file or on bytes.
// `pfad` is empty for bytes, which are never read at 1/8 from a first scan.
Bild lesen(QImageReader &leser, QSize mindestens, const QString &pfad)
{
    // Qt's limit holds for every reader of the process; set where pictures are read.
    QImageReader::setAllocationLimit(DecoderGrenzeMB);
    leser.setDecideFormatFromContent(true);
    // A camera's portrait photo is stored on its side with an orientation
    // mark; the picture is shown the way it was taken.
    leser.setAutoTransform(true);
    const QByteArray art = leser.format();
    if (!angebotenesFormat(art))
        return {};
    const QSize gespeichert = leser.size();
    if (!vernuenftigeGroesse(gespeichert))
        return {};
    if (art == "gif" && !vernuenftigeGroesse(gifBildschirm(leser.device())))
        return {};
    const bool gedreht = leser.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize eigene = gedreht ? gespeichert.transposed() : gespeichert;

    // The decoder works on the stored orientation, before any turn.
    if (mindestens.isValid() && leser.supportsOption(QImageIOHandler::ScaledSize)) {
        const int teiler = Verkleinerung(art, gespeichert, gedreht ? mindestens.transposed() : mindestens);
        const QSize verkleinert(aufgerundetGeteilt(gespeichert.width(), teiler),
                                aufgerundetGeteilt(gespeichert.height(), teiler));
        if (teiler == 8 && art == "jpeg" && !pfad.isEmpty()) {
            const QImage achtel = progressivGeachtelt(pfad, gespeichert);
            if (achtel.size() == verkleinert)
                return Bild(ausgerichtet(achtel, leser.transformation()), eigene, art);
        }
        if (teiler > 1)
            leser.setScaledSize(verkleinert);
    }

    QImage pixel = leser.read();
    if (pixel.isNull())
        return {};
    const QSize groesse = leser.scaledSize().isValid() ? eigene : pixel.size();
    return Bild(std::move(pixel), groesse, art);
}

} // namespace

Bild BildLaden(const QString &pfad, QSize mindestens)
{
    QImageReader leser(pfad);
    return lesen(leser, mindestens, pfad);
}

Bild BildAusDaten(const QByteArray &daten)
{
    QBuffer puffer;
    puffer.setData(daten);
    if (!puffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader leser(&puffer);
    return lesen(leser, QSize(), QString());
}

QStringList Bildendungen()
{
    const QList<QByteArray> lesbar = QImageReader::supportedImageFormats();
    QStringList endungen;
    for (const Bildart &art : Bildarten()) {
        if (lesbar.contains(art.format))
            endungen += art.endungen;
    }
    return endungen;
}

} // namespace platform
