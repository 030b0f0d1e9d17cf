// A large progressive JPEG read at 1/8 from its first scan: the picture
// libjpeg gives at 1/8 from the whole file, for the samplings and restart
// intervals encoders write; anything else left to the usual reader.

#include "Dateien.h"
#include "Testfoto.h"

#include "platform/Bild.h"
#include "platform/JpegAchtel.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <jpeglib.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Kodierung {
    bool grau = false;
    // The luma's sampling factors; the chroma's are 1.
    int h = 2;
    int v = 2;
    // MCUs between restart markers; 0 for none.
    unsigned neustart = 0;
    bool progressiv = true;
};

// The picture encoded by libjpeg as the given encoder setting writes it.
QByteArray kodieren(const QImage &bild, const Kodierung &k)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr fehler{};
    c.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&c);
    unsigned char *puffer = nullptr;
    unsigned long laenge = 0;
    jpeg_mem_dest(&c, &puffer, &laenge);
    c.image_width = JDIMENSION(bild.width());
    c.image_height = JDIMENSION(bild.height());
    c.input_components = k.grau ? 1 : 3;
    c.in_color_space = k.grau ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (!k.grau) {
        c.comp_info[0].h_samp_factor = k.h;
        c.comp_info[0].v_samp_factor = k.v;
    }
    c.restart_interval = k.neustart;
    if (k.progressiv)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    const QImage zeilen = bild.convertToFormat(k.grau ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    while (c.next_scanline < c.image_height) {
        auto *zeile = const_cast<JSAMPROW>(zeilen.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &zeile, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray datei(reinterpret_cast<const char *>(puffer), qsizetype(laenge));
    std::free(puffer);
    return datei;
}

// The picture's size as the header says it, as Qt's reader reads it.
QSize kopfGroesse(const QByteArray &datei)
{
    QBuffer puffer;
    puffer.setData(datei);
    return QImageReader(&puffer, "jpeg").size();
}

QImage achtel(const QByteArray &datei, QSize erwartet)
{
    return platform::ProgressivesJpegAchtel(reinterpret_cast<const uchar *>(datei.constData()), datei.size(), erwartet);
}

QImage achtel(const QByteArray &datei) { return achtel(datei, kopfGroesse(datei)); }

// What libjpeg gives at 1/8, decoding the whole file. (Qt's reader asks it
// for 1/8 only where the sides are multiples of 8, and scales otherwise.)
QImage libjpegAchtel(const QByteArray &datei)
{
    jpeg_decompress_struct d{};
    jpeg_error_mgr fehler{};
    d.err = jpeg_std_error(&fehler);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char *>(datei.constData()), (unsigned long)datei.size());
    jpeg_read_header(&d, TRUE);
    d.scale_num = 1;
    d.scale_denom = 8;
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    QImage bild(int(d.output_width), int(d.output_height), QImage::Format_RGB888);
    while (d.output_scanline < d.output_height) {
        JSAMPROW zeile = bild.scanLine(int(d.output_scanline));
        jpeg_read_scanlines(&d, &zeile, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return bild.convertToFormat(QImage::Format_RGB32);
}

// Each `f` × `f` pixels averaged into one.
QImage gemittelt(const QImage &bild, int f)
{
    QImage klein(bild.width() / f, bild.height() / f, QImage::Format_RGB32);
    for (int y = 0; y < klein.height(); ++y) {
        for (int x = 0; x < klein.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < f; ++j) {
                for (int i = 0; i < f; ++i) {
                    const QRgb p = bild.pixel(x * f + i, y * f + j);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const int n = f * f;
            klein.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    }
    return klein;
}

struct Abweichung {
    double mittel = 0;
    int groesste = 0;
};

Abweichung abweichung(const QImage &a, const QImage &b)
{
    Abweichung w;
    qint64 summe = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                summe += qAbs(d);
                w.groesste = qMax(w.groesste, qAbs(d));
            }
        }
    }
    w.mittel = double(summe) / (3.0 * a.width() * a.height());
    return w;
}

} // namespace

Q_DECLARE_METATYPE(Kodierung)

class tst_jpegachtel : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void wieLibjpegAchtel_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<Kodierung>("kodierung");
        QTest::addColumn<int>("vergleich");
        // At 1/8 libjpeg decodes 4:2:0 chroma 2 × 2 a block from its first
        // AC coefficients, which the first scan does not carry: the pictures
        // agree in what 2 × 2 pixels show.
        QTest::newRow("4:2:0") << QSize(1600, 1200) << Kodierung{} << 2;
        QTest::newRow("4:2:2 wie Kameras, Neustarts") << QSize(1603, 1201) << Kodierung{false, 2, 1, 7} << 1;
        QTest::newRow("4:4:4, Neustart je MCU") << QSize(1201, 803) << Kodierung{false, 1, 1, 1} << 1;
        QTest::newRow("4:4:0") << QSize(997, 1603) << Kodierung{false, 1, 2, 0} << 1;
        QTest::newRow("grau, Neustarts") << QSize(1605, 1207) << Kodierung{true, 1, 1, 5} << 1;
    }

    // Every pixel within a step or two of libjpeg's own 1/8 picture, which
    // has the last bit of each DC from the refinement scan.
    void wieLibjpegAchtel()
    {
        QFETCH(QSize, groesse);
        QFETCH(Kodierung, kodierung);
        QFETCH(int, vergleich);
        const QByteArray datei = kodieren(foto(groesse), kodierung);
        const QImage unseres = achtel(datei);
        const QSize erwartet((groesse.width() + 7) / 8, (groesse.height() + 7) / 8);
        QCOMPARE(unseres.size(), erwartet);
        const QImage referenz = libjpegAchtel(datei);
        QCOMPARE(referenz.size(), erwartet);
        const Abweichung w = abweichung(gemittelt(unseres, vergleich), gemittelt(referenz, vergleich));
        QVERIFY2(w.mittel < 1.0 && w.groesste <= 8,
                 qPrintable(QStringLiteral("mean %1, largest %2").arg(w.mittel).arg(w.groesste)));
    }

    // A baseline JPEG, a file cut inside its first scan, a damaged first
    // scan, and what is no JPEG: left to the usual reader.
    void anderesBleibtDemUeblichenLeser()
    {
        const QImage bild = foto(QSize(800, 600));
        QVERIFY(achtel(kodieren(bild, Kodierung{false, 2, 2, 0, false})).isNull());
        const QByteArray progressiv = kodieren(bild, Kodierung{});
        QVERIFY(!achtel(progressiv).isNull());

        const qsizetype scan = progressiv.indexOf("\xFF\xDA");
        QVERIFY(scan > 0);
        QVERIFY(achtel(progressiv.left(scan + 200)).isNull());
        QByteArray beschaedigt = progressiv;
        for (qsizetype i = scan + 100; i < scan + 140; ++i)
            beschaedigt[i] = char(0x5A);
        QVERIFY(achtel(beschaedigt).isNull());
        QVERIFY(achtel(QByteArray("\xFF\xD8\xFF\xD9", 4), QSize(800, 600)).isNull());
        QVERIFY(achtel(QByteArray(), QSize(800, 600)).isNull());
        QVERIFY(platform::ProgressivesJpegAchtel(nullptr, 0, QSize(800, 600)).isNull());
        // A frame of another size than the header was checked for.
        QVERIFY(achtel(progressiv, QSize(800, 601)).isNull());
        QVERIFY(achtel(progressiv, QSize()).isNull());
    }

    // Through the loading of a picture for the logo: a large progressive
    // photo comes at 1/8 with its own size, upright as its orientation mark
    // says, like any other JPEG.
    void bildLadenNimmtDenErstenScan()
    {
        QImage gespeichert(1600, 800, QImage::Format_RGB32);
        gespeichert.fill(Qt::blue);
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 800; ++x)
                gespeichert.setPixel(x, y, qRgb(255, 0, 0));
        // Orientation 6 (turn 90 degrees clockwise to view) in an Exif
        // segment right after the start marker, as a camera writes it.
        QByteArray datei = kodieren(gespeichert, Kodierung{false, 2, 1, 0});
        datei.insert(2, QByteArray::fromHex("FFE10022"
                                            "457869660000"
                                            "4D4D002A00000008"
                                            "0001"
                                            "011200030000000100060000"
                                            "00000000"));
        const QString pfad = ordner_.filePath("hochkant.jpg");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(datei) == datei.size());
        f.close();

        const platform::Bild bild = platform::BildLaden(pfad, {100, 50});
        QCOMPARE(bild.groesse, QSize(800, 1600));
        QCOMPARE(bild.pixel.size(), QSize(100, 200));
        QVERIFY(qRed(bild.pixel.pixel(50, 50)) > 200);
        QVERIFY(qBlue(bild.pixel.pixel(50, 150)) > 200);
        // From the first scan, turned; and as libjpeg turns and scales it.
        QCOMPARE(bild.pixel, achtel(datei).transformed(QTransform().rotate(90)));
        QImageReader leser(pfad);
        leser.setAutoTransform(true);
        leser.setScaledSize(QSize(200, 100));
        const Abweichung w = abweichung(bild.pixel, leser.read().convertToFormat(QImage::Format_RGB32));
        QVERIFY2(w.mittel < 2.0, qPrintable(QString::number(w.mittel)));
    }

    // A first scan far into the file (metadata before the frame, here twelve
    // comment segments of 64 KB): what is read first does not hold it, so
    // more is read until it does, and the picture still comes from it.
    void ersterScanWeitHinten()
    {
        QByteArray datei = kodieren(foto(QSize(1600, 1200)), Kodierung{});
        const QByteArray kommentar = QByteArray::fromHex("FFFEFFFF") + QByteArray(0xFFFF - 2, 'k');
        for (int i = 0; i < 12; ++i)
            datei.insert(2, kommentar);
        const QString pfad = ordner_.filePath("metadaten.jpg");
        QVERIFY(dateiAnlegen(pfad, datei));

        const platform::Bild bild = platform::BildLaden(pfad, {100, 50});
        QCOMPARE(bild.groesse, QSize(1600, 1200));
        QCOMPARE(bild.pixel, achtel(datei));
    }

    // A file that shrinks while it is read (a download still running, a
    // file written anew) is read as what it then holds, never a crash: read
    // from a mapping, a page past the new end ended the program with SIGBUS.
    // Another thread cuts the file and writes it whole again, over and over.
    void schrumpfendeDatei()
    {
        const QByteArray datei = kodieren(foto(QSize(2400, 1800)), Kodierung{});
        const QString pfad = ordner_.filePath("schrumpfend.jpg");
        QVERIFY(dateiAnlegen(pfad, datei));
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        std::atomic<bool> fertig{false};
        std::thread schneider([&] {
            while (!fertig) {
                if (::ftruncate(fd, 1024) != 0
                    || ::pwrite(fd, datei.constData(), size_t(datei.size()), 0) != datei.size())
                    break;
            }
        });
        int gelesen = 0;
        for (int i = 0; i < 300; ++i)
            gelesen += platform::BildLaden(pfad, {100, 50}).geladen();
        fertig = true;
        schneider.join();
        ::close(fd);
        qInfo("%d of 300 reads gave a picture", gelesen);
    }
};

QTEST_GUILESS_MAIN(tst_jpegachtel)
#include "tst_jpegachtel.moc"
