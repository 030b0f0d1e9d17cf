/*
 * Checks how a picture becomes a 16-colour BMP file and what the classes involved hold on the way.
 * Most tests build a small QImage, load it into a cDIBSection with CreateFromPicture, save it
 * through speichern and compare the bytes read back. In these files the pixels start at byte 118,
 * after 14 + 40 bytes of headers and 64 bytes of palette. They take four bits each, run from the
 * bottom row up and have a black column added at the right. The last tests look at the surface's
 * memory and at cPalette directly, without a file.
 */
#include "Dateien.h"
#include "logo/cDIBSection.h"
#include "logo/cDIBSectionSave.h"
#include "logo/cPalette.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The file's palette as the layout table gives it (blue, green, red, 0).
const QByteArray DateiPalette = QByteArray::fromHex(
    "00000000" "80000000" "00800000" "80800000" "00008000" "80008000" "00808000" "c0c0c000"
    "80808000" "ff000000" "00ff0000" "ffff0000" "0000ff00" "ff00ff00" "00ffff00" "ffffff00");

// Takes the pixels row by row from the top left: with a width of 3, entry 4 lands at x = 1, y = 1.
// The list needs width × height entries, because QImage leaves unset pixels undefined.
QImage bildAus(int breite, int hoehe, const QList<QRgb> &punkte)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int i = 0; i < punkte.size(); ++i)
        bild.setPixel(i % breite, i / breite, punkte[i]);
    return bild;
}

QImage einfarbig(QSize groesse, QRgb farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// Reads four bytes, lowest first, as BMP headers store them: 26 06 00 00 gives 0x626, which is
// 1574. The cast to quint8 comes before widening, since a negative char would otherwise fill the
// upper bits with ones.
quint32 doppelwortBei(const QByteArray &daten, int stelle)
{
    return quint32(quint8(daten[stelle])) | quint32(quint8(daten[stelle + 1])) << 8
        | quint32(quint8(daten[stelle + 2])) << 16 | quint32(quint8(daten[stelle + 3])) << 24;
}

} // namespace

class tst_bmpschreiber : public QObject {
    Q_OBJECT
private:
    // One folder serves all tests of the run and is deleted with the object, so a file written by
    // one data row is still there for the next.
    QTemporaryDir ordner_;

    QString pfad(const QString &name) const { return ordner_.filePath(name); }

    // The returned Fehler is true in a condition when something went wrong, so !speichern(...)
    // means success. The default depth 1 is the one for which the tests expect a file.
    cDIBSectionSave::Fehler speichern(const QString &datei, cDIBSection &dib, int tiefe = 1, int methode = 0)
    {
        return cDIBSectionSave().Save(datei, dib, nullptr, tiefe, methode);
    }

private slots:
    void kleineOberflaecheByteFuerByte()
    {
        // Top row white, red, blue; bottom row black, light grey, dark grey.
        cDIBSection dib;
        dib.CreateFromPicture(bildAus(3, 2, {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255),
                                             qRgb(0, 0, 0), qRgb(192, 192, 192), qRgb(128, 128, 128)}));
        QVERIFY(!speichern(pfad("klein.bmp"), dib));

        // 4 × 2 (the black column added), a stride of 4 bytes, 8 bytes of pixels.
        const QByteArray erwartet = QByteArray::fromHex(
            "424d" "7e000000" "00000000" "76000000"                       // file header
            "28000000" "04000000" "02000000" "0100" "0400" "00000000"     // info header
            "08000000" "00000000" "00000000" "10000000" "10000000")
            + DateiPalette
            + QByteArray::fromHex("07800000"   // bottom row: black, grey 7, grey 8, black column
                                  "fc900000"); // top row: white 15, red 12, blue 9, black column
        // 126 bytes in all, 7e in the size field: 118 before the pixels and two rows of 4. Both
        // sides are turned into hex so that a mismatch prints readably.
        QCOMPARE(dateiInhalt(pfad("klein.bmp")).toHex(), erwartet.toHex());
    }

    void reduktionMethode_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QRgb>("danach");
        // With method 0, saving changes the caller's surface too: (250, 10, 20) becomes pure red,
        // the nearest of the 16 colours.
        QTest::newRow("0: the surface shows the 16-colour result") << 0 << qRgb(255, 0, 0);
        QTest::newRow("other: the surface stays as it was") << 1 << qRgb(250, 10, 20);
    }

    void reduktionMethode()
    {
        QFETCH(int, methode);
        QFETCH(QRgb, danach);
        cDIBSection dib;
        dib.CreateFromPicture(einfarbig({2, 2}, qRgb(250, 10, 20)));
        QVERIFY(!speichern(pfad("methode.bmp"), dib, 1, methode));
        QCOMPARE(dib.Bild().pixel(1, 1), danach);
        // Byte 118 holds the first two pixels, both index 12, which gives CC. The method affects
        // only the surface, not the file.
        QCOMPARE(quint8(dateiInhalt(pfad("methode.bmp")).at(118)), quint8(0xCC)); // red either way
    }

    void logoDateigroessen_data()
    {
        QTest::addColumn<QSize>("oberflaeche");
        QTest::addColumn<int>("dateigroesse");
        // 99 pixels and the black column make 100, or 50 bytes, padded to 52; 118 + 28 × 52 =
        // 1574. At width 103 the 104 pixels fill 52 bytes exactly.
        QTest::newRow("R10") << QSize(99, 28) << 1574;
        QTest::newRow("P60a, N60a") << QSize(103, 23) << 1314;
        QTest::newRow("T60a") << QSize(103, 45) << 2458;
        QTest::newRow("VX70") << QSize(103, 48) << 2614;
    }

    void logoDateigroessen()
    {
        QFETCH(QSize, oberflaeche);
        QFETCH(int, dateigroesse);
        cDIBSection dib;
        dib.CreateFromPicture(einfarbig(oberflaeche, qRgb(255, 255, 255)));
        QVERIFY(!speichern(pfad("logo.bmp"), dib));

        const QByteArray daten = dateiInhalt(pfad("logo.bmp"));
        QCOMPARE(daten.size(), dateigroesse);
        // Offsets in the BMP headers: 2 is the file size, 18 the width, 34 the size of the pixel
        // data, 46 and 50 the numbers of colours used and important.
        QCOMPARE(doppelwortBei(daten, 2), quint32(dateigroesse));
        QCOMPARE(doppelwortBei(daten, 18), quint32(oberflaeche.width() + 1));
        QCOMPARE(doppelwortBei(daten, 34), quint32(52 * oberflaeche.height())); // stride 52
        QCOMPARE(doppelwortBei(daten, 46), 16u);
        QCOMPARE(doppelwortBei(daten, 50), 16u);
        QCOMPARE(daten.mid(54, 64).toHex(), DateiPalette.toHex());
        // Every row: white up to the black column, then zero padding to 52 bytes.
        const int weissePaare = oberflaeche.width() / 2;
        // Both widths are odd, so the last white pixel shares its byte with the black column,
        // giving F0. Width 99 has 49 bytes FF, then F0 and 2 zero bytes; width 103 has 51 bytes
        // FF, then F0 and no padding.
        const QByteArray zeile = QByteArray(weissePaare, char(0xFF)) + char(0xF0)
            + QByteArray(52 - weissePaare - 1, '\0');
        for (int y = 0; y < oberflaeche.height(); ++y)
            QCOMPARE(daten.mid(118 + 52 * y, 52).toHex(), zeile.toHex());
    }

    void naechsteFarbe_data()
    {
        QTest::addColumn<QRgb>("farbe");
        QTest::addColumn<int>("index");
        QTest::newRow("white") << qRgb(255, 255, 255) << 15;
        QTest::newRow("black") << qRgb(0, 0, 0) << 0;
        QTest::newRow("grey 192") << qRgb(192, 192, 192) << 7;
        QTest::newRow("grey 128") << qRgb(128, 128, 128) << 8;
        QTest::newRow("red") << qRgb(255, 0, 0) << 12;
        QTest::newRow("blue") << qRgb(0, 0, 255) << 9;
        // Follows the table in DateiPalette: entry 4 is 00008000, and with blue stored first the
        // 80 is red.
        QTest::newRow("dark red is 4 in the file") << qRgb(128, 0, 0) << 4;
        QTest::newRow("dark blue is 1 in the file") << qRgb(0, 0, 128) << 1;
        QTest::newRow("near light grey") << qRgb(200, 190, 185) << 7;
        // 64 lies exactly halfway between 0 and 128, so only the order of the search decides.
        QTest::newRow("tie black / dark red: lower index") << qRgb(64, 0, 0) << 0;
        // Differs from yellow by 5, 55 and 30, but from light grey by 58, 8 and 162.
        QTest::newRow("orange goes to yellow") << qRgb(250, 200, 30) << 14;
    }

    // Through the written file: the pixel's index is the high nibble of the first data byte.
    void naechsteFarbe()
    {
        QFETCH(QRgb, farbe);
        QFETCH(int, index);
        cDIBSection dib;
        dib.CreateFromPicture(einfarbig({1, 1}, farbe));
        QVERIFY(!speichern(pfad("farbe.bmp"), dib));
        // The single pixel takes the high nibble and the added black column the low one, so index
        // 12 reads as C0.
        QCOMPARE(quint8(dateiInhalt(pfad("farbe.bmp")).at(118)), quint8(index << 4));
    }

    void andereFarbtiefenSchreibenNichts_data()
    {
        QTest::addColumn<int>("tiefe");
        QTest::addColumn<qint32>("fehlernummer");
        QTest::newRow("3 refused") << 3 << cDIBSectionSave::FehlerFarbtiefe;
        // Depths 2 and 0 report no error although nothing is written, so success alone does not
        // tell a caller that a file exists.
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("0") << 0 << 0;
    }

    void andereFarbtiefenSchreibenNichts()
    {
        QFETCH(int, tiefe);
        QFETCH(qint32, fehlernummer);
        const QString datei = pfad("vorhanden.bmp");
        QFile vorher(datei);
        QVERIFY(vorher.open(QIODevice::WriteOnly));
        // Known content shows whether the file was truncated or replaced, even when Save reports
        // no error.
        vorher.write("bleibt");
        vorher.close();

        cDIBSection dib;
        dib.CreateFromPicture(einfarbig({4, 4}, qRgb(250, 10, 20)));
        QCOMPARE(speichern(datei, dib, tiefe).Nummer, fehlernummer);
        QCOMPARE(dateiInhalt(datei), QByteArray("bleibt"));
        // The surface keeps its colour as well, although method 0 would reduce it if a file were
        // written.
        QCOMPARE(dib.Bild().pixel(0, 0), qRgb(250, 10, 20));
    }

    void vorhandeneDateiWirdErsetzt()
    {
        const QString datei = pfad("ersetzt.bmp");
        QFile vorher(datei);
        QVERIFY(vorher.open(QIODevice::WriteOnly));
        // Longer than the 1574 bytes that replace it, so a leftover tail of the old file would
        // show in the size.
        vorher.write(QByteArray(5000, 'x'));
        vorher.close();

        cDIBSection dib;
        dib.CreateFromPicture(einfarbig({99, 28}, qRgb(0, 0, 0)));
        QVERIFY(!speichern(datei, dib));
        QCOMPARE(QFileInfo(datei).size(), 1574);
    }

    void dateiNichtAnlegbar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "fehlt/conv.bmp";
        QTest::newRow("a folder of that name") << "";
    }

    void dateiNichtAnlegbar()
    {
        QFETCH(QString, name);
        const QString datei = pfad(name);
        cDIBSection dib;
        dib.CreateFromPicture(einfarbig({3, 3}, qRgb(0, 0, 0)));
        const cDIBSectionSave::Fehler fehler = speichern(datei, dib);
        QCOMPARE(fehler.Nummer, 17);
        QCOMPARE(fehler.Quelle, QStringLiteral("tst_bmpschreiber.cDIBSection256"));
        QVERIFY(!fehler.Beschreibung.isEmpty());
        // Asks for isFile instead of exists, because a folder already at that path is allowed to
        // remain; only a file must not have appeared.
        QVERIFY(!QFileInfo(datei).isFile());
    }

    void schreibfehlerWirdGemeldet()
    {
        // This Linux device can be opened for writing but fails every write for lack of space,
        // which reaches the error of the write itself instead of the one for opening. Systems
        // without it skip the test.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("needs /dev/full to make every write fail");
        cDIBSection dib;
        dib.CreateFromPicture(einfarbig({3, 3}, qRgb(0, 0, 0)));
        QCOMPARE(speichern(QStringLiteral("/dev/full"), dib).Nummer, cDIBSectionSave::FehlerSchreiben);
    }

    void zeilenlaenge_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("bytes");
        // Three bytes per pixel, rounded up to a multiple of 4: 15 becomes 16, 12 stays, and 309
        // becomes 312.
        QTest::newRow("5 pixels") << 5 << 16;
        QTest::newRow("4 pixels") << 4 << 12;
        QTest::newRow("103 pixels") << 103 << 312;
    }

    void zeilenlaenge()
    {
        QFETCH(int, breite);
        QFETCH(int, bytes);
        cDIBSection dib;
        QVERIFY(dib.Create(breite, 2));
        QCOMPARE(dib.BytesPerScanLine(), bytes);
    }

    void oberflaecheHaeltBildUntenZuerst()
    {
        const QImage bild = bildAus(2, 2, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)});
        cDIBSection dib;
        dib.CreateFromPicture(bild);
        QCOMPARE(dib.Width(), 2);
        QCOMPARE(dib.Height(), 2);
        // Memory starts with the bottom row, blue first; rows padded to 8 bytes.
        const QByteArray speicher(reinterpret_cast<const char *>(dib.DIBSectionBitsPtr()), 16);
        // The bottom row (7, 8, 9), (10, 11, 12) comes first, with blue leading: 09 08 07, 0c 0b
        // 0a. Its 6 bytes are padded to 8, and the padding has to be zero too.
        QCOMPARE(speicher.toHex(), QByteArray("090807" "0c0b0a" "0000" "030201" "060504" "0000"));
        // The formats are matched first because QImage treats pictures of different formats as
        // unequal.
        QCOMPARE(dib.Bild(), bild.convertToFormat(dib.Bild().format()));
    }

    void leereOberflaecheWirdAbgelehnt()
    {
        cDIBSection dib;
        // Starts from a valid surface, so the checks below show that a refused Create also drops
        // the old one instead of keeping it.
        QVERIFY(dib.Create(4, 4));
        QVERIFY(!dib.Create(0, 5));
        QVERIFY(!dib.DIBSectionBitsPtr());
        QCOMPARE(dib.Width(), 0);
        dib.CreateFromPicture(QImage());
        QVERIFY(!dib.DIBSectionBitsPtr());
    }

    void paletteWieTabelle()
    {
        cPalette palette;
        QCOMPARE(palette.Red(16), quint8(0)); // empty until filled
        palette.Create16Colour();
        // Entries count from 1, so number 8 here is the light grey that has index 7 in the file.
        QCOMPARE(palette.Red(8), quint8(192));
        // The two tables order red and blue differently: entry 10 has full red, while index 9 in
        // the file is blue. A number from one must not be used in the other by just subtracting 1.
        QCOMPARE(palette.Red(10), quint8(255));
        QCOMPARE(palette.Blue(13), quint8(255));
        QCOMPARE(palette.Green(16), quint8(255));
        // Past the sixteen entries the result is 0.
        QCOMPARE(palette.Red(17), quint8(0));
    }
};

QTEST_MAIN(tst_bmpschreiber)
#include "tst_bmpschreiber.moc"
