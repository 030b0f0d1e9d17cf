// Random, truncated and lying picture files through BildLaden, LogoAnpassen
// and LogoUmwandeln: no crash, no hang, no giant allocation, and the work
// files always come out in the model's size.

#include "Bilddatei.h"
#include "Bildkoepfe.h"
#include "Dateien.h"
#include "Testumgebung.h"
#include "Zufall.h"

#include "link/Telefonkanal.h"
#include "logo/cDIBSection.h"
#include "logo/cDIBSectionSave.h"
#include "logo/mdlKonverter.h"
#include "platform/Bild.h"
#include "platform/ProgrammOrdner.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>

namespace {

// Two GIFs made by an image editor: a 24 × 16 gradient in 16 colours and a
// 12 × 10 animation of two frames.
const QByteArray GifVerlauf = QByteArray::fromHex(
    "47494638396118001000f30000ff0000ee0011dd0022cc0033bb0044aa00559900668800777700886600995500aa4400"
    "bb3300cc2200dd1100ee0000ff21f90400000000002c000000001800100000045c10c849ab9d21ebcdbb1660288e6438"
    "9c68aaae28e1be702cbf456ddf786e1b7cefffc0de61482c1a8f448472c96c3a9789a8744aad4a15d8ac76cbcd2ebee0"
    "b0780c6698cfe8b4fadc68bbdff0b8db41afdbeff8fa63cfeffbff7c11003b");
const QByteArray GifAnimiert = QByteArray::fromHex(
    "4749463839610c000a00f00000ffff000000ff21f904000a00000021ff0b4e45545343415045322e3003010000002c00"
    "0000000c000a0000020f848fa919edc15e8b923eeb96de3c150021f904000a0000002c000000000c000a008000800000"
    "00000209848fa9cbed0fa39c05003b");

// conv.bmp's size per model (Telefontyp 1 to 5).
const qint64 LogoBytes[] = {0, 1574, 1314, 1314, 2458, 2614};

QImage muster(QSize groesse, QImage::Format format)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 9 % 256, y * 13 % 256, (x * y) % 256));
    return bild.convertToFormat(format);
}

QByteArray speichern(const QImage &bild, const char *format, bool progressiv = false, int qualitaet = -1,
                     int kompression = -1)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    schreiber.setProgressiveScanWrite(progressiv);
    schreiber.setQuality(qualitaet);
    schreiber.setCompression(kompression);
    schreiber.write(bild);
    return daten;
}

// A 4-bit BMP as the program itself writes it for the phone.
QByteArray logoBmp(const QString &pfad)
{
    cDIBSection flaeche;
    flaeche.CreateFromPicture(muster(QSize(40, 20), QImage::Format_RGB32));
    if (cDIBSectionSave().Save(pfad, flaeche, nullptr, cDIBSectionSave::Farbtiefe16, cDIBSectionSave::ReduktionZurueck))
        return {};
    return dateiInhalt(pfad);
}

enum class Art { Bmp, Jpeg, Gif, Png, Webp, Tiff };

struct Vorlage {
    const char *name;
    Art art;
    QByteArray daten;
};

void setzen32(QByteArray &d, qsizetype an, quint32 wert)
{
    if (an + 4 <= d.size())
        qToLittleEndian(wert, d.data() + an);
}

void setzen16(QByteArray &d, qsizetype an, quint16 wert, bool bigEndian = false)
{
    if (an + 2 > d.size())
        return;
    if (bigEndian)
        qToBigEndian(wert, d.data() + an);
    else
        qToLittleEndian(wert, d.data() + an);
}

const QList<quint32> Luegen = {0, 1, 60000, 65535, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, quint32(-60000), 0x10000};

// Sizes a header may claim, each side one of the lies cut to `bits`.
QSize groessenLuege(Zufall &z, int bits)
{
    const quint32 maske = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return QSize(int(z.eines(Luegen) & maske & 0x7FFFFFFF), int(z.eines(Luegen) & maske & 0x7FFFFFFF));
}

// The value of a TIFF field of the first page set to a lie, where the field is there.
void tiffFeldSetzen(QByteArray &d, quint16 feld, quint32 wert)
{
    if (d.size() < 8)
        return;
    const quint32 verzeichnis = qFromLittleEndian<quint32>(d.constData() + 4);
    const quint32 eintraege = verzeichnis + 2 <= quint32(d.size()) ? qFromLittleEndian<quint16>(d.constData() + verzeichnis) : 0;
    for (quint32 i = 0; i < eintraege && verzeichnis + 2 + 12 * (i + 1) <= quint32(d.size()); ++i) {
        const qsizetype eintrag = verzeichnis + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(d.constData() + eintrag) == feld)
            setzen32(d, eintrag + 8, wert);
    }
}

// The header fields that decide sizes and allocations, set to a lie.
QByteArray kopfLuege(Zufall &z, const Vorlage &v)
{
    QByteArray d = v.daten;
    const quint32 luege = z.eines(Luegen);
    switch (v.art) {
    case Art::Bmp: {
        // file size, data offset, header size, width, height, planes, bits, compression, image size, colours
        const QList<qsizetype> felder = {2, 10, 14, 18, 22, 26, 28, 30, 34, 46};
        const qsizetype feld = z.eines(felder);
        if (feld == 26 || feld == 28)
            setzen16(d, feld, quint16(z.eines(QList<quint32>{0, 2, 3, 7, 9, 15, 31, 33, 64, 65535})));
        else
            setzen32(d, feld, luege);
        return d;
    }
    case Art::Jpeg: {
        qsizetype sof = d.indexOf("\xFF\xC0");
        if (sof < 0)
            sof = d.indexOf("\xFF\xC2");
        const qsizetype feld = sof + z.eines(QList<qsizetype>{5, 7, 9, 2});
        if (feld == sof + 9 && feld < d.size())
            d[feld] = char(z.eines(QList<quint32>{0, 2, 4, 5, 255}));
        else
            setzen16(d, feld, quint16(luege), true);
        return d;
    }
    case Art::Png: {
        // size, or bit depth, colour type and interlace method; the checksum kept right
        if (z.chance(50))
            return pngMitGroesse(d, groessenLuege(z, 32));
        const qsizetype feld = z.eines(QList<qsizetype>{24, 25, 28});
        if (feld < d.size())
            d[feld] = z.byte();
        return pngMitGroesse(d, QSize(int(qFromBigEndian<quint32>(d.constData() + 16)),
                                      int(qFromBigEndian<quint32>(d.constData() + 20))));
    }
    case Art::Webp: {
        // the canvas of a still or animated picture, or a block length
        if (z.chance(60))
            return webpMitLeinwand(d, groessenLuege(z, 24) + QSize(1, 1), z.chance(50));
        setzen32(d, z.eines(QList<qsizetype>{4, 16}), luege);
        return d;
    }
    case Art::Tiff: {
        // width, height, strip offsets, rows per strip, strip byte counts, or the page's offset
        if (z.chance(30)) {
            setzen32(d, 4, luege);
            return d;
        }
        tiffFeldSetzen(d, quint16(z.eines(QList<quint32>{256, 257, 273, 278, 279})), luege);
        return d;
    }
    case Art::Gif: {
        const qsizetype bild = d.indexOf(',', 13);
        const qsizetype feld = z.eines(QList<qsizetype>{6, 8, 10, bild + 5, bild + 7, bild + 9, bild + 10});
        if (feld == 10 || feld == bild + 9 || feld == bild + 10) {
            if (feld < d.size())
                d[feld] = z.byte();
        } else {
            setzen16(d, feld, quint16(luege));
        }
        return d;
    }
    }
    return d;
}

long hoechsterSpeicherMiB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss / 1024;
}

} // namespace

class tst_robust_bilder : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QList<Vorlage> vorlagen_;
    int faelle_ = 0;

    QString pfad() const { return ordner_.filePath(QStringLiteral("bild.slg")); }

    // One file through both loads and the conversion for one model; every
    // few cases the send conversion too.
    void pruefen(const QByteArray &inhalt, bool umwandeln)
    {
        QVERIFY(dateiAnlegen(pfad(), inhalt));
        testkanal().setzeTelefontyp(qint32(faelle_ % 5 + 1));
        ++faelle_;
        // The full-size load of the preview; LogoAnpassen loads at a reduced size.
        platform::Bild bild;
        QVERIFY(ohneAusnahme([&] { bild = platform::BildLaden(pfad()); }));
        QVERIFY(!bild.geladen() || !bild.pixel.isNull());
        mdlKonverter::Logo logo;
        QVERIFY(ohneAusnahme([&] { logo = mdlKonverter::LogoAnpassen(pfad(), testkanal().telefontyp()); }));
        QVERIFY(!logo.geladen() || !logo.bild.pixel.isNull());
        QCOMPARE(QImage(mdlKonverter::VorschauDatei()).size(), mdlKonverter::LeinwandGroesse(testkanal().telefontyp()));
        if (!umwandeln)
            return;
        QVERIFY(mdlKonverter::LogoUmwandeln(logo));
        QCOMPARE(QFile(mdlKonverter::LogoDatei()).size(), LogoBytes[testkanal().telefontyp()]);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        // The decoders' complaints about each broken file say nothing here.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        platform::setzeProgrammOrdner(ordner_.path());
        QVERIFY(platform::KonfigOrdnerAnlegen());
        vorlagen_ = {
            {"BMP 24 Bit", Art::Bmp, speichern(muster(QSize(30, 20), QImage::Format_RGB32), "bmp")},
            {"BMP 8 Bit", Art::Bmp, speichern(muster(QSize(30, 20), QImage::Format_Indexed8), "bmp")},
            {"BMP 1 Bit", Art::Bmp, speichern(muster(QSize(30, 20), QImage::Format_Mono), "bmp")},
            {"BMP 4 Bit", Art::Bmp, logoBmp(ordner_.filePath("logo.bmp"))},
            {"JPEG", Art::Jpeg, speichern(muster(QSize(40, 30), QImage::Format_RGB32), "jpeg")},
            {"JPEG progressiv", Art::Jpeg, speichern(muster(QSize(40, 30), QImage::Format_RGB32), "jpeg", true)},
            {"GIF", Art::Gif, GifVerlauf},
            {"GIF animiert", Art::Gif, GifAnimiert},
            {"PNG", Art::Png, speichern(muster(QSize(30, 20), QImage::Format_RGB32), "png")},
            {"PNG mit Alpha", Art::Png, speichern(muster(QSize(30, 20), QImage::Format_ARGB32), "png")},
            {"WebP verlustfrei", Art::Webp, speichern(muster(QSize(30, 20), QImage::Format_RGB32), "webp", false, 100)},
            {"WebP", Art::Webp, speichern(muster(QSize(30, 20), QImage::Format_RGB32), "webp", false, 60)},
            {"TIFF", Art::Tiff, speichern(muster(QSize(30, 20), QImage::Format_RGB32), "tiff")},
            {"TIFF LZW", Art::Tiff, speichern(muster(QSize(30, 20), QImage::Format_RGB32), "tiff", false, -1, 1)},
        };
        for (const Vorlage &v : vorlagen_) {
            QVERIFY2(!v.daten.isEmpty(), v.name);
            QVERIFY2(QImage::fromData(v.daten).width() > 0, v.name);
        }
    }

    void cleanupTestCase()
    {
        testkanal().setzeTelefontyp(0);
        platform::setzeProgrammOrdner({});
        qInfo("%d picture files converted", faelle_);
    }

    // Runs first, while the process's peak memory is still low: headers that
    // claim about 60000 × 60000 pixels are refused by the size check before
    // any pixel memory is taken.
    void riesigeKoepfeBelegenKeinenSpeicher_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QByteArray bmp = speichern(muster(QSize(30, 20), QImage::Format_RGB32), "bmp");
        setzen32(bmp, 18, 60000);
        setzen32(bmp, 22, 60000);
        QTest::newRow("BMP 60000 x 60000") << bmp;
        setzen32(bmp, 22, quint32(-60000));
        QTest::newRow("BMP 60000 x -60000") << bmp;
        QByteArray jpeg = speichern(muster(QSize(40, 30), QImage::Format_RGB32), "jpeg");
        const qsizetype sof = jpeg.indexOf("\xFF\xC0");
        setzen16(jpeg, sof + 5, 65500, true);
        setzen16(jpeg, sof + 7, 65500, true);
        QTest::newRow("JPEG 65500 x 65500") << jpeg;
        QByteArray gif = GifVerlauf;
        setzen16(gif, 6, 65535);
        setzen16(gif, 8, 65535);
        const qsizetype bild = gif.indexOf(',', 13);
        setzen16(gif, bild + 5, 65535);
        setzen16(gif, bild + 7, 65535);
        QTest::newRow("GIF 65535 x 65535") << gif;
        const QByteArray png = speichern(muster(QSize(30, 20), QImage::Format_RGB32), "png");
        QTest::newRow("PNG 30000 x 30000") << pngMitGroesse(png, QSize(30000, 30000));
        const QByteArray webp = speichern(muster(QSize(30, 20), QImage::Format_RGB32), "webp", false, 100);
        QTest::newRow("WebP 30000 x 30000") << webpMitLeinwand(webp, QSize(30000, 30000), false);
        // The frame is small; the decoder draws it onto the whole canvas.
        QTest::newRow("WebP animiert auf 10000 x 10000") << webpMitLeinwand(webp, QSize(10000, 10000), true);
        const QByteArray tiff = speichern(muster(QSize(30, 20), QImage::Format_RGB32), "tiff");
        QTest::newRow("TIFF 30000 x 30000") << tiffMitGroesse(tiff, QSize(30000, 30000));
        // A small picture with a large comment: libpng reads the chunk whole
        // and Qt copies it on as text, six times its size in all.
        QTest::newRow("PNG mit 24 MB Text") << pngMitText(png, 24 << 20);
    }

    void riesigeKoepfeBelegenKeinenSpeicher()
    {
        QFETCH(QByteArray, daten);
        const long vorher = hoechsterSpeicherMiB();
        pruefen(daten, true);
        QCOMPARE_LT(hoechsterSpeicherMiB() - vorher, 100);
    }

    // Only BMP, JPEG, GIF, PNG, WebP and TIFF are taken, and only with a
    // header of a sane size: a decoder Qt has for other kinds, or a header
    // claiming a picture of millions of pixels on a side, would take
    // gigabytes or seconds.
    void nurAngeboteneArtenUndGroessen_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("geladen");
        // A monochrome BMP of 1 × 33,000,000 pixels in 126 bytes.
        QByteArray hoch = QByteArray::fromHex("424d7e000000000000003e000000280000000100000040883c0201000100"
                                              "0000000000000000000000000000000002000000000000000000000000ffffff00");
        hoch.append(QByteArray(126 - hoch.size(), '\xaa'));
        QTest::newRow("BMP 1 x 33000000") << hoch << false;
        QByteArray breit = speichern(muster(QSize(16, 48), QImage::Format_Indexed8).convertToFormat(
                                         QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)}),
                                     "bmp");
        setzen32(breit, 18, 524392);
        QTest::newRow("BMP 524392 x 48") << breit << false;
        QByteArray schmal = speichern(muster(QSize(20000, 1), QImage::Format_RGB32), "bmp");
        QTest::newRow("BMP 20000 x 1") << schmal << true;
        QByteArray zuSchmal = speichern(muster(QSize(20001, 1), QImage::Format_RGB32), "bmp");
        QTest::newRow("BMP 20001 x 1") << zuSchmal << false;
        QTest::newRow("PNG") << speichern(muster(QSize(30, 20), QImage::Format_RGB32), "png") << true;
        QTest::newRow("WebP") << speichern(muster(QSize(30, 20), QImage::Format_RGB32), "webp") << true;
        QTest::newRow("TIFF") << speichern(muster(QSize(30, 20), QImage::Format_RGB32), "tiff") << true;
        QTest::newRow("PPM, nicht angeboten") << speichern(muster(QSize(30, 20), QImage::Format_RGB32), "ppm") << false;
        QTest::newRow("XPM, nicht angeboten") << speichern(muster(QSize(30, 20), QImage::Format_RGB32), "xpm") << false;
        const QByteArray png = speichern(muster(QSize(20000, 1), QImage::Format_RGB32), "png");
        QTest::newRow("PNG 20000 x 1") << png << true;
        QTest::newRow("PNG 20001 x 1") << pngMitGroesse(png, QSize(20001, 1)) << false;
        QTest::newRow("PNG 10000 x 5001") << pngMitGroesse(png, QSize(10000, 5001)) << false;
        QTest::newRow("PNG mit 100 KB Text") << pngMitText(png, 100 << 10) << true;
        QTest::newRow("PNG mit 9 MB Text") << pngMitText(png, 9 << 20) << false;
        const QByteArray webp = speichern(muster(QSize(12, 10), QImage::Format_RGB32), "webp", false, 100);
        QTest::newRow("WebP auf 20000 x 10") << webpMitLeinwand(webp, QSize(20000, 10), true) << true;
        QTest::newRow("WebP auf 20001 x 10") << webpMitLeinwand(webp, QSize(20001, 10), true) << false;
        QTest::newRow("WebP auf 12 x 10") << webpMitLeinwand(webp, QSize(12, 10), false) << true;
        const QByteArray tiff = speichern(muster(QSize(20, 1), QImage::Format_RGB32), "tiff");
        QTest::newRow("TIFF 20001 x 1") << tiffMitGroesse(tiff, QSize(20001, 1)) << false;
        QTest::newRow("GIF") << GifVerlauf << true;
        // Found by fuzz_bild: a GIF whose first frame is 12 x 10 on a logical
        // screen of 64500 x 10 pixels, which the decoder takes whole.
        QByteArray breitesGif = GifAnimiert;
        setzen16(breitesGif, 6, 64500);
        QTest::newRow("GIF auf 64500 x 10") << breitesGif << false;
        QByteArray gifAmRand = GifAnimiert;
        setzen16(gifAmRand, 6, 20000);
        QTest::newRow("GIF auf 20000 x 10") << gifAmRand << true;
        QTest::newRow("JPEG") << speichern(muster(QSize(30, 20), QImage::Format_RGB32), "jpeg") << true;
    }

    void nurAngeboteneArtenUndGroessen()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, geladen);
        QVERIFY(dateiAnlegen(pfad(), daten));
        QCOMPARE(platform::BildLaden(pfad()).geladen(), geladen);
    }

    // A picture file larger than 128 MB is refused before any decoder reads
    // it, whatever its header says (here a small PNG padded with a hole).
    void grosseDateienAbgelehnt_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("geladen");
        QTest::newRow("128 MB") << (qint64(128) << 20) << true;
        QTest::newRow("128 MB und ein Byte") << (qint64(128) << 20) + 1 << false;
    }

    void grosseDateienAbgelehnt()
    {
        QFETCH(qint64, groesse);
        QFETCH(bool, geladen);
        QVERIFY(dateiAnlegen(pfad(), speichern(muster(QSize(30, 20), QImage::Format_RGB32), "png")));
        QVERIFY(QFile::resize(pfad(), groesse));
        QCOMPARE(platform::BildLaden(pfad()).geladen(), geladen);
    }

    // Every template cut at about 150 places, down to nothing.
    void abgeschnitteneDateien()
    {
        for (const Vorlage &v : vorlagen_) {
            const qsizetype schritt = std::max<qsizetype>(1, v.daten.size() / 150);
            for (qsizetype laenge = 0; laenge < v.daten.size() && !QTest::currentTestFailed(); laenge += schritt)
                pruefen(v.daten.left(laenge), laenge % 10 == 0);
        }
    }

    // Sizes, bit depths, palette counts and offsets that lie, alone and together.
    void luegendeKoepfe()
    {
        Zufall z(71);
        for (int i = 0; i < 600 && !QTest::currentTestFailed(); ++i) {
            const Vorlage &v = vorlagen_.at(i % vorlagen_.size());
            QByteArray d = kopfLuege(z, v);
            if (z.chance(30))
                d = kopfLuege(z, {v.name, v.art, d});
            pruefen(d, i % 10 == 0);
        }
    }

    void verdorbeneDateien()
    {
        Zufall z(72);
        for (int i = 0; i < 1000 && !QTest::currentTestFailed(); ++i)
            pruefen(z.verderben(vorlagen_.at(i % vorlagen_.size()).daten, 6), i % 10 == 0);
    }

    // Noise, some of it behind the magic bytes of each kind.
    void zufallsdateien()
    {
        Zufall z(73);
        const QList<QByteArray> anfaenge = {"",
                                            "BM",
                                            "\xFF\xD8\xFF\xE0",
                                            "GIF89a",
                                            "GIF87a",
                                            "\x89PNG\r\n\x1a\n",
                                            QByteArray("RIFF\0\0\0\0WEBPVP8L", 16),
                                            QByteArray("RIFF\0\0\0\0WEBPVP8X", 16),
                                            QByteArray("II*\0", 4),
                                            QByteArray("MM\0*", 4)};
        for (int i = 0; i < 250 && !QTest::currentTestFailed(); ++i)
            pruefen(z.eines(anfaenge) + z.bytes(z.zahl(0, 2000)), i % 10 == 0);
    }

    // Whatever a damaged picture decodes to, of any size, the file writer
    // turns into a logo of that size with its black column, or into nothing.
    void verdorbeneLeinwand()
    {
        Zufall z(74);
        for (int i = 0; i < 400 && !QTest::currentTestFailed(); ++i) {
            const Vorlage &v = vorlagen_.at(i % vorlagen_.size());
            const QByteArray d = i % 2 ? z.verderben(v.daten, 4) : kopfLuege(z, v);
            // Decoded as the program decodes, with its own size check.
            const QImage bild = platform::BildAusDaten(d).pixel;
            if (bild.isNull() || qint64(bild.width()) * bild.height() > 4'000'000)
                continue;
            QByteArray datei;
            QVERIFY(ohneAusnahme([&] {
                datei = mdlKonverter::LogoAusLeinwand(bild, mdlKonverter::Farbreduktion::Naechste);
            }));
            if (!datei.isEmpty())
                QCOMPARE(QImage::fromData(datei, "BMP").size(), bild.size() + QSize(1, 0));
        }
    }

    // What the size check takes, the decoder decodes: Qt's own limit on a
    // picture's memory (128 MB unless set) refused a 7000 x 7000 GIF, which
    // was then called no picture. Whatever is above the program's limit is
    // refused by its own check, before Qt is asked (see above).
    void grosseBilderInnerhalbDerGrenze_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("GIF 37 x 23") << QSize(37, 23);
        QTest::newRow("GIF 7000 x 7000") << QSize(7000, 7000);
        QTest::newRow("GIF 10000 x 5000, die Grenze") << QSize(10000, 5000);
    }

    void grosseBilderInnerhalbDerGrenze()
    {
        QFETCH(QSize, groesse);
        QVERIFY(dateiAnlegen(pfad(), einfarbigesGif(groesse)));
        const platform::Bild bild = platform::BildLaden(pfad());
        QVERIFY(bild.geladen());
        QCOMPARE(bild.groesse, groesse);
        const QRgb farbe = qRgb(0x20, 0x60, 0xC0);
        QCOMPARE(bild.pixel.pixel(0, 0), farbe);
        QCOMPARE(bild.pixel.pixel(groesse.width() - 1, groesse.height() - 1), farbe);
        QCOMPARE(bild.pixel.pixel(groesse.width() / 2, groesse.height() / 3), farbe);
    }
};

QTEST_MAIN(tst_robust_bilder)
#include "tst_robust_bilder.moc"
