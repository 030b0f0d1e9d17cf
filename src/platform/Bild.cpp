#include "Bild.h"

#include "Dateiarten.h"
#include "JpegAchtel.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// A file is taken by its content, as one of the picture kinds of the file
// table; any other decoder Qt happens to have (ICNS, TGA, ...) is never asked.
bool angebotenesFormat(const QByteArray &format)
{
    const auto zeilen = Dateiendungen();
    return !format.isEmpty() && std::any_of(zeilen.begin(), zeilen.end(), [&format](const Dateiendung &zeile) {
        return zeile.art == Dateiart::Bild && zeile.format == format;
    });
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

// The largest picture file read: several times any camera's photo (a
// 5640 x 3172 PNG is 34 MB), and what a decoder may take beside the pixels
// grows with the file.
constexpr qint64 GroessteBilddatei = qint64(128) << 20;

// The most a PNG's chunks beside its pixels (text, profiles, anything a
// program stored) may hold together. libpng reads each such chunk whole and
// Qt keeps a text chunk as text on top: a 100 x 100 picture with a 200 MB
// comment took 1.25 GB to decode.
constexpr qint64 GroessteNebenchunks = qint64(8) << 20;

// Walks a PNG's chunk headers (length, type) up to its first pixel data;
// false when the chunks before it hold more than GroessteNebenchunks. Chunks
// after the pixel data are not read by Qt's reader. A file that is no PNG
// or breaks off is left to the reader to refuse.
bool pngNebenchunksMaessig(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || !datei.seek(8))
        return true;
    qint64 nebenbei = 0;
    for (;;) {
        const QByteArray kopf = datei.read(8);
        if (kopf.size() < 8)
            return true;
        const qint64 laenge = qFromBigEndian<quint32>(kopf.constData());
        const QByteArray typ = kopf.mid(4);
        if (typ == "IDAT" || typ == "IEND")
            return true;
        if (typ != "IHDR" && typ != "PLTE")
            nebenbei += laenge;
        if (nebenbei > GroessteNebenchunks)
            return false;
        if (!datei.seek(datei.pos() + laenge + 4))
            return true;
    }
}

// From `ab` in a JPEG's entropy-coded data: where the next marker begins
// (an 0xFF that is no stuffed byte, restart marker or fill byte), or -1 when
// the file ends first.
qint64 naechsterJpegMarker(QFile &datei, qint64 ab)
{
    constexpr qint64 Stueck = 1 << 16;
    for (qint64 pos = ab;; pos += Stueck) {
        // One byte more than the step: the byte after an 0xFF at the end.
        if (!datei.seek(pos))
            return -1;
        const QByteArray puffer = datei.read(Stueck + 1);
        const char *anfang = puffer.constData();
        const char *ende = anfang + puffer.size();
        for (const char *ff = anfang; ff + 1 < ende; ++ff) {
            ff = static_cast<const char *>(std::memchr(ff, 0xFF, size_t(ende - 1 - ff)));
            if (!ff)
                break;
            const uchar danach = uchar(ff[1]);
            if (danach != 0x00 && danach != 0xFF && (danach < 0xD0 || danach > 0xD7))
                return pos + (ff - anfang);
        }
        if (puffer.size() <= Stueck)
            return -1;
    }
}

// Whether a JPEG file holds its whole picture: its segments and scans walked
// from the start up to the end-of-image marker (what follows, such as the
// video a phone appends to a photo, does not count). A file cut off (a
// download, a pipe read short) ends before it; libjpeg would decode the rest
// as grey and only warn.
bool jpegVollstaendig(const QString &pfad)
{
    constexpr uchar EOI = 0xD9, SOS = 0xDA, TEM = 0x01;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || datei.read(2) != QByteArrayLiteral("\xFF\xD8"))
        return false;
    for (qint64 pos = 2;;) {
        if (!datei.seek(pos))
            return false;
        const QByteArray kopf = datei.read(4);
        if (kopf.size() < 2 || uchar(kopf.at(0)) != 0xFF)
            return false;
        const uchar marker = uchar(kopf.at(1));
        if (marker == EOI)
            return true;
        if (marker == 0xFF || marker == TEM || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += marker == 0xFF ? 1 : 2; // a fill byte, or a marker without a segment
            continue;
        }
        if (kopf.size() < 4)
            return false;
        pos += 2 + qFromBigEndian<quint16>(kopf.constData() + 2);
        if (marker == SOS) {
            pos = naechsterJpegMarker(datei, pos);
            if (pos < 0)
                return false;
        }
    }
}

// What a picture file may cost to read, and whether it is whole, looked at
// before any decoder runs.
bool vernuenftigeDatei(const QString &pfad, const QByteArray &format)
{
    if (QFileInfo(pfad).size() > GroessteBilddatei)
        return false;
    if (format == "jpeg")
        return jpegVollstaendig(pfad);
    return format != "png" || pngNebenchunksMaessig(pfad);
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

// What the segments of a JPEG's beginning say of its frame: progressive,
// another kind, or not yet known (the frame header lies further on).
enum class Jpegrahmen { Progressiv, Anderer, Unbekannt };

Jpegrahmen jpegRahmen(const QByteArray &anfang)
{
    constexpr uchar SOF0 = 0xC0, SOF2 = 0xC2, DHT = 0xC4, JPG = 0xC8, DAC = 0xCC, SOF15 = 0xCF;
    qsizetype pos = 2;
    while (pos + 4 <= anfang.size()) {
        if (uchar(anfang.at(pos)) != 0xFF)
            return Jpegrahmen::Anderer;
        const uchar marker = uchar(anfang.at(pos + 1));
        if (marker == 0xFF) { // a fill byte before the marker
            ++pos;
            continue;
        }
        if (marker >= SOF0 && marker <= SOF15 && marker != DHT && marker != JPG && marker != DAC)
            return marker == SOF2 ? Jpegrahmen::Progressiv : Jpegrahmen::Anderer;
        pos += 2 + qFromBigEndian<quint16>(anfang.constData() + pos + 2);
    }
    return Jpegrahmen::Unbekannt;
}

// A progressive JPEG at 1/8 from its first scan; null for any other file,
// which the usual reader then takes. Only the file's beginning is read, into
// memory of the program's own, and more of it while the first scan is not
// complete: the first scan is a few per cent of the file. (A mapped file
// that shrank while it was read ended the program with SIGBUS.)
QImage progressivGeachtelt(const QString &pfad, QSize gespeichert)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return {};
    const qint64 ganz = datei.size();
    QByteArray anfang;
    for (qint64 laenge = std::min(ganz, std::max<qint64>(256 << 10, ganz / 16));; laenge = std::min(ganz, 2 * laenge)) {
        anfang += datei.read(laenge - anfang.size());
        if (anfang.size() < laenge)
            return {}; // shorter than it was a moment ago
        const Jpegrahmen rahmen = jpegRahmen(anfang);
        if (rahmen == Jpegrahmen::Anderer)
            return {};
        if (rahmen == Jpegrahmen::Progressiv) {
            QImage bild = ProgressivesJpegAchtel(reinterpret_cast<const uchar *>(anfang.constData()), anfang.size(),
                                                 gespeichert);
            if (!bild.isNull())
                return bild;
        }
        if (laenge == ganz)
            return {};
    }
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
    // Bytes come from a file read within its own bound.
    if (!angebotenesFormat(art) || (!pfad.isEmpty() && !vernuenftigeDatei(pfad, art)))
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

} // namespace platform
