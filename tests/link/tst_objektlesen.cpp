/*
 * Checks how block-read replies in hex become logo and ringtone files, and that a reply of the
 * wrong shape leaves an existing file as it was. Small helpers build headers, digits and whole
 * replies; schreiben passes a reply to the logo or the ringtone writer, and Vorlage supplies an
 * intact three-block reply from which damaged ones are derived. Both kinds of file end in 0x00,
 * but in a ringtone that byte replaces the last data byte instead of following it. Most tests
 * write to one shared path, which is cleared after each row. The permission test does its writing
 * in a child process under an unprivileged user.
 */
#include "Dateien.h"
#include "Kindprozess.h"
#include "link/ObjektLesen.h"
#include "link/ObjektSenden.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using mdlKommunikation::SchreibErgebnis;

namespace {

// Selects the writer under test and, with it, the type name in the headers and the rule for the
// file's last byte.
enum class Leser { Bild, Midi };

QByteArray typVon(Leser leser) { return leser == Leser::Bild ? "BMP" : "MID"; }

// Fields after the type are slot, block number counted from 1, and block count: kopf("MID", 2, 1,
// 3) gives ^KBNR: "MID",2,1,3.
QByteArray kopf(const QByteArray &typ, int slot, int k, int n)
{
    return "^KBNR: \"" + typ + "\"," + QByteArray::number(slot) + ',' + QByteArray::number(k) + ','
        + QByteArray::number(n);
}
QByteArray bildKopf(int k, int n) { return kopf("BMP", 0, k, n); }
QByteArray midiKopf(int k, int n) { return kopf("MID", 0, k, n); }

// Puts CR LF between the lines and none after the last, since an accepted reply ends with its last
// digit.
QByteArray zeilen(const QList<QByteArray> &z) { return z.join("\r\n"); }

// A block-read reply as the channel hands it over: header, CR LF, data, and
// CR LF between the blocks.
QByteArray antwort(Leser leser, const QList<QByteArray> &bloecke, int slot = 0)
{
    // The count in each header comes from the list's size, so replies built here are consistent in
    // number; rows that need a wrong count assemble their headers by hand. An empty list gives an
    // empty reply.
    QList<QByteArray> z;
    for (int k = 1; k <= bloecke.size(); ++k)
        z << kopf(typVon(leser), slot, k, static_cast<int>(bloecke.size())) << bloecke.at(k - 1);
    return zeilen(z);
}

// `anzahl` bytes counting up from `ab`, as upper-case hex.
QByteArray ziffern(int anzahl, int ab = 0)
{
    // The cast keeps the low eight bits, so counting wraps after FF: ziffern(176, 176) runs from
    // B0 to FF and on from 00 to 5F. The result has two digits per byte.
    QByteArray bytes;
    for (int i = ab; i < ab + anzahl; ++i)
        bytes += static_cast<char>(i);
    return bytes.toHex().toUpper();
}

// The decoded counterpart of ziffern with the same arguments, used as the expected file content.
QByteArray bytes(int anzahl, int ab = 0) { return QByteArray::fromHex(ziffern(anzahl, ab)); }

// The slot reaches only the ringtone writer; the logo writer takes none, and the logo rows that
// are to be accepted use slot 0.
SchreibErgebnis schreiben(Leser leser, const QByteArray &antwort, const QString &pfad, int slot = 0)
{
    return leser == Leser::Bild ? mdlKommunikation::BildDateiSchreiben(antwort, pfad)
                                : mdlKommunikation::MidiDateiSchreiben(antwort, pfad, slot);
}

// A three-block reply of the phone's real shape, the base of the damaged ones:
// logo blocks of 1111 bytes, ringtone blocks of 176, ringtone in slot 2.
struct Vorlage {
    // The block list calls groesse(), which reads leser, so leser must already be initialised at
    // that point. The first block is one counted byte short and gets 02 appended, which brings it
    // back to full size.
    explicit Vorlage(Leser l)
        : leser(l), typ(typVon(l)), slot(l == Leser::Bild ? 0 : 2),
          // Block 1 ends in the digit 2, which a reader taking the character
          // before the first line end as the count would read as two blocks.
          bloecke{ziffern(groesse() - 1, 1) + "02", ziffern(groesse(), 7), ziffern(40, 9)}
    {
    }
    // In bytes; a full block has twice as many digits, 2222 for a logo and 352 for a ringtone.
    int groesse() const { return leser == Leser::Bild ? 1111 : 176; }
    // The count defaults to the true three; damaged replies pass another n to make a header lie.
    QByteArray k(int nr, int n = 3) const { return kopf(typ, slot, nr, n); }
    QByteArray gut() const { return zeilen({k(1), bloecke[0], k(2), bloecke[1], k(3), bloecke[2]}); }
    // Where block 1's digits start in gut().
    qsizetype block1() const { return k(1).size() + 2; }
    // The file a reader writes from gut().
    QByteArray datei() const
    {
        // The blocks are joined without separators before decoding. For a logo that is 1111 + 1111
        // + 40 = 2262 bytes plus the 0x00, 2263 in all; for a ringtone 176 + 176 + 40 = 392 bytes,
        // whose last one gives way to the 0x00, so the size stays 392.
        const QByteArray daten = QByteArray::fromHex(bloecke.join());
        return leser == Leser::Bild ? daten + '\0' : daten.chopped(1) + '\0';
    }

    // Has to stay ahead of bloecke: members are initialised in the order of declaration, and
    // building the blocks depends on this one.
    Leser leser;
    QByteArray typ;
    int slot;
    QList<QByteArray> bloecke;
};

} // namespace

// Needed for both types to be used as test table columns, and placed outside the unnamed namespace
// because the macro works at global scope.
Q_DECLARE_METATYPE(Leser)
Q_DECLARE_METATYPE(SchreibErgebnis)

class tst_ObjektLesen : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    QString pfad() const { return ordner_.filePath(QStringLiteral("BildTemp.bmp")); }

    // The reply is refused: nothing written, the old file byte for byte as it was.
    void nichtGeschrieben(Leser leser, int slot, const QByteArray &antwort)
    {
        // Holds each byte value once, so a truncated, rewritten or converted old file would show
        // up in the comparison below.
        const QByteArray alt = bytes(256);
        QVERIFY(dateiAnlegen(pfad(), alt));

        // A failing check returns only from this helper, not from the test that called it; the
        // callers therefore have it as their last statement.
        QCOMPARE(schreiben(leser, antwort, pfad(), slot), SchreibErgebnis::AntwortFehlerhaft);

        QCOMPARE(dateiInhalt(pfad()), alt);
        // The logo data can also be fetched without writing a file, and that way must refuse the
        // same reply.
        if (leser == Leser::Bild)
            QVERIFY(!mdlKommunikation::ObjektDatenHolen(antwort, "BMP", 0));
        QVERIFY(!mdlKommunikation::SchreibFehlerText(SchreibErgebnis::AntwortFehlerhaft, pfad()).isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        // Reachable for the unprivileged user of the read-only folder tests.
        QVERIFY(QFile::setPermissions(ordner_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                          | QFile::ExeOther));
    }
    // Runs after each data row, so a row finds a file at this path only if it has created one
    // itself.
    void cleanup() { QFile::remove(pfad()); }

    void hexZuText_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QByteArray>("bytes");
        // The expected value contains 0x00 bytes, so its length is given; the last of the four
        // bytes is the one HexZuText appends.
        QTest::newRow("gemischte Schreibung") << QByteArray("00FF7f") << QByteArray("\x00\xff\x7f\x00", 4);
        // Empty input is valid and yields just the appended 0x00.
        QTest::newRow("leer") << QByteArray() << QByteArray(1, '\0');
        QTest::newRow("BM") << QByteArray("424D") << QByteArray("BM\0", 3);
    }

    void hexZuText()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QByteArray, bytes);
        // The marker matches no expected value, so a refused input appears as a plain mismatch
        // instead of an access to an empty optional.
        QCOMPARE(mdlKommunikation::HexZuText(hex).value_or("<fehlerhaft>"), bytes);
    }

    void hexZuTextFehlerhaft_data()
    {
        // Decoding has to be strict here. QByteArray::fromHex skips characters that are not hex
        // digits and would turn "42 4D" into BM without complaint.
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("ungerade") << QByteArray("424");
        QTest::newRow("keine Hexziffer") << QByteArray("4G");
        QTest::newRow("Leerzeichen") << QByteArray("42 4D");
        QTest::newRow("Zeilenende") << QByteArray("424D\r\n");
    }

    void hexZuTextFehlerhaft()
    {
        QFETCH(QByteArray, hex);
        QVERIFY(!mdlKommunikation::HexZuText(hex));
    }

    // Every byte value survives the way out and back.
    void hexHinUndZurueck()
    {
        // The way back adds its 0x00, hence 257 bytes are expected for 256 put in.
        const QByteArray alle = bytes(256);
        QCOMPARE(mdlKommunikation::HexZuText(mdlKommunikation::TextZuHex(alle)).value_or("<fehlerhaft>"), alle + '\0');
    }

    void leseBefehl()
    {
        QCOMPARE(mdlKommunikation::ObjektLeseBefehl("BMP", 0), QByteArray("AT^KBNR=\"BMP\",0\r"));
        QCOMPARE(mdlKommunikation::ObjektLeseBefehl("MID", 2), QByteArray("AT^KBNR=\"MID\",2\r"));
    }

    void dateiSchreiben_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<QByteArray>("datei");

        QTest::newRow("Logo, ein Block") << Leser::Bild << antwort(Leser::Bild, {"424D"}) << QByteArray("BM\0", 3);
        // The three blocks count on from one another, 0 to 109, 110 to 219 and 220 to 224, so a
        // block lost, repeated or out of order would break the run of 225 bytes.
        QTest::newRow("Logo, drei Blöcke")
            << Leser::Bild << antwort(Leser::Bild, {ziffern(110), ziffern(110, 110), ziffern(5, 220)})
            << bytes(225) + '\0';
        // Nine is the largest count that fits in one digit; ten blocks are refused further down.
        QTest::newRow("Logo, neun Blöcke") << Leser::Bild
                                           << antwort(Leser::Bild, QList<QByteArray>(9, ziffern(110)))
                                           << bytes(110).repeated(9) + '\0';
        // The last digit pair gives way to the trailing 0x00.
        QTest::newRow("Klingelton, ein Block") << Leser::Midi << antwort(Leser::Midi, {"4D546864"})
                                               << QByteArray("MTh\0", 4);
        // Only the very last byte of the whole ringtone is replaced: 2F becomes 00, while the end
        // of the first block stays as it is.
        QTest::newRow("Klingelton, zwei Blöcke")
            << Leser::Midi << antwort(Leser::Midi, {ziffern(176), "00FF2F"}) << bytes(176) + QByteArray("\x00\xff\x00", 3);
        // The last block holds the bytes 100 to 103; 103 gives way to the 0x00, which leaves three
        // of them.
        QTest::newRow("Klingelton, drei Blöcke")
            << Leser::Midi << antwort(Leser::Midi, {ziffern(176), ziffern(176, 176), ziffern(4, 100)})
            << bytes(352) + bytes(3, 100) + '\0';
    }

    void dateiSchreiben()
    {
        QFETCH(Leser, leser);
        QFETCH(QByteArray, antwort);
        QFETCH(QByteArray, datei);
        QCOMPARE(schreiben(leser, antwort, pfad()), SchreibErgebnis::Geschrieben);
        QCOMPARE(dateiInhalt(pfad()), datei);
    }

    // A ringtone is read from the slot asked for.
    void midiSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("Slot 0") << 0;
        QTest::newRow("Slot 1") << 1;
        QTest::newRow("Slot 2") << 2;
    }

    void midiSlot()
    {
        QFETCH(int, slot);
        // The same slot goes into the reply's header and into the request, as the two must agree.
        // The data already end in 00, so replacing the last byte changes nothing visible.
        QCOMPARE(schreiben(Leser::Midi, antwort(Leser::Midi, {ziffern(176), "4D5400"}, slot), pfad(), slot),
                 SchreibErgebnis::Geschrieben);
        QCOMPARE(dateiInhalt(pfad()), bytes(176) + QByteArray("MT\0", 3));
    }

    // The undamaged base of beschaedigteAntwort is taken, so each damaged row
    // fails by its damage alone.
    void vorlage_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::newRow("Logo") << Leser::Bild;
        QTest::newRow("Klingelton") << Leser::Midi;
    }

    void vorlage()
    {
        QFETCH(Leser, leser);
        const Vorlage v(leser);
        QCOMPARE(schreiben(leser, v.gut(), pfad(), v.slot), SchreibErgebnis::Geschrieben);
        QCOMPARE(dateiInhalt(pfad()), v.datei());
        if (leser == Leser::Bild)
            QCOMPARE(mdlKommunikation::ObjektDatenHolen(v.gut(), "BMP", 0).value_or("<fehlerhaft>"), v.datei());
    }

    // The fixture builds ringtone replies in the phone's fixed geometry: data at 21, 395, 769.
    void midiPositionen()
    {
        // The markers FFFE and EEDD occur nowhere earlier, because the counted bytes stop at AF.
        // The second block is still 176 bytes long, two from the marker and 174 counted.
        const QByteArray r = antwort(Leser::Midi, {ziffern(176), "FFFE" + ziffern(174), "EEDD"});
        QCOMPARE(midiKopf(1, 3).size(), 18);
        // The added 1 turns an index into a position counted from 1. Header 18 and CR LF 2 put the
        // first digit at 21; each further block lies 352 + 2 + 18 + 2 = 374 later, at 395 and 769.
        QCOMPARE(r.indexOf(ziffern(176)) + 1, 21);
        QCOMPARE(r.indexOf("FFFE") + 1, 395);
        QCOMPARE(r.indexOf("EEDD") + 1, 769);
    }

    // Writing over a longer file leaves nothing of it behind.
    void kuerzerUeberLaenger_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::newRow("Logo") << Leser::Bild;
        QTest::newRow("Klingelton") << Leser::Midi;
    }

    void kuerzerUeberLaenger()
    {
        QFETCH(Leser, leser);
        QVERIFY(dateiAnlegen(pfad(), QByteArray(1000, 'x')));
        QCOMPARE(schreiben(leser, antwort(leser, {"424D0A"}), pfad()), SchreibErgebnis::Geschrieben);
        // Three bytes are sent: the logo adds its 0x00 and has 4, the ringtone swaps its last byte
        // for it and has 3.
        QCOMPARE(dateiInhalt(pfad()).size(), leser == Leser::Bild ? 4 : 3);
    }

    // A reply not of the expected shape writes nothing: the old file stays byte for byte.
    void fehlerhafteAntwort_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::addColumn<QByteArray>("antwort");

        const QByteArray bildBlock = ziffern(110);
        const QByteArray midiBlock = ziffern(176);
        QTest::newRow("Logo: leer") << Leser::Bild << QByteArray();
        QTest::newRow("Logo: ohne ^KBNR") << Leser::Bild << QByteArray("KBNR: \"BMP\",0,1,1\r\n424D");
        QTest::newRow("Logo: ohne CR LF") << Leser::Bild << QByteArray("^KBNR: \"BMP\",0,1,1 424D");
        QTest::newRow("Logo: Anzahl keine Ziffer") << Leser::Bild << QByteArray("^KBNR: \"BMP\",0,1,x\r\n424D");
        // With ten blocks the count takes two digits, which the single-digit header does not
        // allow.
        QTest::newRow("Logo: zehn Blöcke") << Leser::Bild << antwort(Leser::Bild, QList<QByteArray>(10, bildBlock));
        // The second header says block 2 of 1, so the first block is complete by its count and yet
        // more follows.
        QTest::newRow("Logo: mehr Blöcke als die Anzahl")
            << Leser::Bild << antwort(Leser::Bild, {bildBlock}) + "\r\n" + bildKopf(2, 1) + "\r\n" + bildBlock;
        QTest::newRow("Logo: weniger Blöcke als die Anzahl")
            << Leser::Bild << bildKopf(1, 3) + "\r\n" + bildBlock + "\r\n" + bildKopf(2, 3) + "\r\n" + bildBlock;
        // Two blocks are announced but the reply ends right after the first, so the line end
        // expected behind it is missing.
        QTest::newRow("Logo: mittlerer Block ohne CR") << Leser::Bild << bildKopf(1, 2) + "\r\n" + bildBlock;
        QTest::newRow("Logo: ungerade Ziffern") << Leser::Bild << antwort(Leser::Bild, {"424"});
        QTest::newRow("Logo: ungerader Block vor geradem") << Leser::Bild << antwort(Leser::Bild, {"424", "D0"});
        QTest::newRow("Logo: keine Hexziffern") << Leser::Bild << antwort(Leser::Bild, {"42ZZ"});
        QTest::newRow("Logo: leerer Block") << Leser::Bild << antwort(Leser::Bild, {""});
        // The digits themselves are valid; the reply is refused for the line end behind them
        // alone.
        QTest::newRow("Logo: Zeilenende am Schluss") << Leser::Bild << antwort(Leser::Bild, {"424D"}) + "\r\n";

        QTest::newRow("Klingelton: leer") << Leser::Midi << QByteArray();
        // Sixteen characters, cut off before the block count, so there is no full header of 18 to
        // read.
        QTest::newRow("Klingelton: kürzer als der Kopf") << Leser::Midi << QByteArray("^KBNR: \"MID\",0,1");
        QTest::newRow("Klingelton: ohne ^KBNR") << Leser::Midi << QByteArray("+KBNR: \"MID\",0,1,1\r\n4D54");
        QTest::newRow("Klingelton: Anzahl keine Ziffer") << Leser::Midi << QByteArray("^KBNR: \"MID\",0,1,x\r\n4D54");
        // The two-digit count makes the header 19 characters long and would shift the data by one
        // place.
        QTest::newRow("Klingelton: Kopf länger als 18")
            << Leser::Midi << QByteArray("^KBNR: \"MID\",0,1,12\r\n4D54");
        QTest::newRow("Klingelton: zehn Blöcke")
            << Leser::Midi << antwort(Leser::Midi, QList<QByteArray>(10, midiBlock));
        // 175 bytes are 350 digits, two short of the 352 that a block followed by another must
        // have.
        QTest::newRow("Klingelton: erster Block zu kurz")
            << Leser::Midi << antwort(Leser::Midi, {ziffern(175), ziffern(2)});
        QTest::newRow("Klingelton: mehr Blöcke als die Anzahl")
            << Leser::Midi << antwort(Leser::Midi, {midiBlock}) + "\r\n" + midiKopf(2, 1) + "\r\n" + midiBlock;
        QTest::newRow("Klingelton: weniger Blöcke als die Anzahl") << Leser::Midi << midiKopf(1, 2) + "\r\n" + midiBlock;
        QTest::newRow("Klingelton: nur der Kopf") << Leser::Midi << midiKopf(1, 1) + "\r\n";
        QTest::newRow("Klingelton: ungerade Ziffern") << Leser::Midi << antwort(Leser::Midi, {"4D5"});
        QTest::newRow("Klingelton: keine Hexziffern") << Leser::Midi << antwort(Leser::Midi, {"4D5X"});
    }

    void fehlerhafteAntwort()
    {
        QFETCH(Leser, leser);
        QFETCH(QByteArray, antwort);
        // The replies of this table are built for slot 0, so none of them is refused for a slot
        // that does not match.
        nichtGeschrieben(leser, 0, antwort);
    }

    // What a real cable makes of a reply (a late answer's tail, an unsolicited
    // line, a stray CR) and headers or blocks that do not fit the request: the
    // reader refuses and the old file stays byte for byte.
    void beschaedigteAntwort_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("antwort");

        // Both readers get the same damage, each on its own intact reply: the logo in slot 0, the
        // ringtone in slot 2.
        for (const Leser leser : {Leser::Bild, Leser::Midi}) {
            const Vorlage v(leser);
            const QList<QByteArray> &b = v.bloecke;
            const QByteArray andererTyp = leser == Leser::Bild ? "MID" : "BMP";
            const QByteArray gut = v.gut();
            // An even number of digits into block 1, so the damage falls between two bytes and
            // leaves the hex pairs on both sides intact.
            const qsizetype imBlock1 = v.block1() + 100;
            const auto zeile = [&](const char *name, const QByteArray &a) {
                QTest::addRow("%s: %s", leser == Leser::Bild ? "Logo" : "Klingelton", name) << leser << v.slot << a;
            };
            // Works on a copy and replaces every occurrence: a change of type or slot reaches all
            // three headers, while a full header such as v.k(2) occurs once.
            const auto ersetzt = [&gut](const QByteArray &vorher, const QByteArray &nachher) {
                return QByteArray(gut).replace(vorher, nachher);
            };

            zeile("Spätantwort, ab der Mitte des ersten Blocks", gut.mid(imBlock1));
            zeile("Spätantwort, ab dem zweiten Kopf", gut.mid(gut.indexOf(v.k(2))));
            // Dropping three characters takes away ^KB, so the reply starts inside the header's
            // name.
            zeile("Spätantwort, ab der Mitte des zweiten Kopfs", gut.mid(gut.indexOf(v.k(2)) + 3));
            zeile("RING im ersten Block", QByteArray(gut).insert(imBlock1, "\r\nRING\r\n"));
            zeile("RING zwischen zwei Blöcken", zeilen({v.k(1), b[0], "RING", v.k(2), b[1], v.k(3), b[2]}));
            zeile("RING vor dem ersten Kopf", "\r\nRING\r\n" + gut);
            zeile("RING nach dem letzten Block", gut + "\r\nRING");
            zeile("Text vor dem ersten Kopf", "AT" + gut);
            zeile("einzelnes CR im ersten Block", QByteArray(gut).insert(imBlock1, '\r'));
            zeile("einzelnes LF im ersten Block", QByteArray(gut).insert(imBlock1, '\n'));
            // The position is that of the header's own CR, so the line then ends in CR CR LF.
            zeile("einzelnes CR am Ende eines Kopfs", QByteArray(gut).insert(v.block1() - 2, '\r'));
            zeile("einzelnes CR am Schluss", gut + '\r');
            zeile("Leerzeile zwischen zwei Blöcken", zeilen({v.k(1), b[0], "", v.k(2), b[1], v.k(3), b[2]}));
            // One whole byte is removed, so the number of digits stays even and only the block's
            // length is wrong. The next row adds a byte for the same reason.
            zeile("mittlerer Block zu kurz", zeilen({v.k(1), b[0], v.k(2), b[1].chopped(2), v.k(3), b[2]}));
            zeile("mittlerer Block zu lang", zeilen({v.k(1), b[0], v.k(2), b[1] + "00", v.k(3), b[2]}));
            zeile("letzter Block länger als die anderen", zeilen({v.k(1), b[0], v.k(2), b[1], v.k(3), b[1] + "00"}));
            zeile("ungerade Ziffern im letzten Block", zeilen({v.k(1), b[0], v.k(2), b[1], v.k(3), b[2] + "0"}));
            zeile("falscher Typ", ersetzt('"' + v.typ + '"', '"' + andererTyp + '"'));
            zeile("falscher Typ in einem Kopf",
                  zeilen({v.k(1), b[0], kopf(andererTyp, v.slot, 2, 3), b[1], v.k(3), b[2]}));
            // Slot 1 is neither the logo's 0 nor the ringtone's 2, so the reply is consistent in
            // itself but answers another request.
            zeile("falscher Slot", ersetzt(v.typ + "\"," + QByteArray::number(v.slot), v.typ + "\",1"));
            zeile("Blöcke vertauscht", zeilen({v.k(2), b[1], v.k(1), b[0], v.k(3), b[2]}));
            // Only the number in the second header is wrong; the data come complete and in the
            // right order.
            zeile("Blocknummer doppelt", zeilen({v.k(1), b[0], v.k(1), b[1], v.k(3), b[2]}));
            zeile("Block fehlt", zeilen({v.k(1), b[0], v.k(3), b[2]}));
            zeile("letzter Block fehlt", zeilen({v.k(1), b[0], v.k(2), b[1]}));
            // Four blocks under headers that each say three, so the last one reads block 4 of 3.
            zeile("Block zu viel", zeilen({v.k(1), b[0], v.k(2), b[1], v.k(3), b[1], v.k(4), b[2]}));
            zeile("Blockzahl uneinheitlich", zeilen({v.k(1), b[0], v.k(2, 2), b[1], v.k(3), b[2]}));
            // The headers agree with one another, so only the missing fourth block gives the reply
            // away.
            zeile("Blockzahl größer als die Blöcke", zeilen({v.k(1, 4), b[0], v.k(2, 4), b[1], v.k(3, 4), b[2]}));
            zeile("Blockzahl null", zeilen({v.k(1, 0), b[2]}));
            zeile("Kopf ohne Leerzeichen", ersetzt("^KBNR: ", "^KBNR:"));
            zeile("Leerzeichen hinter dem Kopf", ersetzt(v.k(2), v.k(2) + ' '));
        }
        // The ringtone's fixed geometry: 352 digits a block, the last not longer.
        QTest::newRow("Klingelton: Blöcke gleich lang, aber nicht 352 Ziffern")
            << Leser::Midi << 0 << antwort(Leser::Midi, {ziffern(100), ziffern(100)});
        // 177 bytes are 354 digits; the upper limit holds for a single block too, although no
        // second one follows that would need the fixed position.
        QTest::newRow("Klingelton: einziger Block länger als 352 Ziffern")
            << Leser::Midi << 0 << antwort(Leser::Midi, {ziffern(177)});
        // Reply and request name the same slot; the reply is refused because the second slot digit
        // makes the header 19 characters long.
        QTest::newRow("Klingelton: Slot 10, Kopf länger als 18")
            << Leser::Midi << 10 << antwort(Leser::Midi, {"4D54"}, 10);
    }

    void beschaedigteAntwort()
    {
        QFETCH(Leser, leser);
        QFETCH(int, slot);
        QFETCH(QByteArray, antwort);
        nichtGeschrieben(leser, slot, antwort);
    }

    // A file that cannot be created is reported, not claimed as written.
    void dateiNichtSchreibbar_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::newRow("Logo") << Leser::Bild;
        QTest::newRow("Klingelton") << Leser::Midi;
    }

    void dateiNichtSchreibbar()
    {
        QFETCH(Leser, leser);
        // A regular file where the folder should be: no user can create a file below it.
        const QString keinOrdner = ordner_.filePath(QStringLiteral("keinOrdner"));
        QVERIFY(dateiAnlegen(keinOrdner, "x"));
        const QString ziel = keinOrdner + QStringLiteral("/BildTemp.bmp");

        // The reply itself is valid, so the result can only come from the file that could not be
        // created.
        QCOMPARE(schreiben(leser, antwort(leser, {"424D0A"}), ziel), SchreibErgebnis::DateiFehler);

        QVERIFY(!QFile::exists(ziel));
        // The user is shown the path in the platform's own notation, hence the conversion before
        // comparing.
        QVERIFY(mdlKommunikation::SchreibFehlerText(SchreibErgebnis::DateiFehler, ziel)
                    .contains(QDir::toNativeSeparators(ziel)));
        QVERIFY(mdlKommunikation::SchreibFehlerText(SchreibErgebnis::Geschrieben, ziel).isEmpty());
    }

    // A folder the user may not write, holding a file the user may: the file
    // is written in place. A file the user may not write is reported and left.
    void ordnerOhneSchreibrecht_data()
    {
        QTest::addColumn<Leser>("leser");
        QTest::addColumn<bool>("dateiBeschreibbar");
        QTest::addColumn<SchreibErgebnis>("ergebnis");
        QTest::newRow("Logo, Datei beschreibbar") << Leser::Bild << true << SchreibErgebnis::Geschrieben;
        QTest::newRow("Klingelton, Datei beschreibbar") << Leser::Midi << true << SchreibErgebnis::Geschrieben;
        QTest::newRow("Logo, Datei schreibgeschützt") << Leser::Bild << false << SchreibErgebnis::DateiFehler;
        QTest::newRow("Klingelton, Datei schreibgeschützt") << Leser::Midi << false << SchreibErgebnis::DateiFehler;
    }

    void ordnerOhneSchreibrecht()
    {
        QFETCH(Leser, leser);
        QFETCH(bool, dateiBeschreibbar);
        QFETCH(SchreibErgebnis, ergebnis);
        const QString fest = ordner_.filePath(QStringLiteral("fest"));
        const QString ziel = fest + QStringLiteral("/BildTemp.bmp");
        const auto lesenUndBetreten = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther;
        // Set up before the folder exists so that it also runs when a check below returns early or
        // the row is skipped. Write permission has to come back first, as entries of a locked
        // folder cannot be removed, and a folder left behind would make mkdir fail in the next
        // row.
        const auto freigeben = qScopeGuard([&fest, lesenUndBetreten] {
            QFile::setPermissions(fest, lesenUndBetreten | QFile::WriteOwner);
            QDir(fest).removeRecursively();
        });
        QVERIFY(QDir().mkdir(fest));
        const QByteArray alt(1000, 'x');
        // The file has to be there before the folder is locked further down; afterwards it could
        // not be created.
        QVERIFY(dateiAnlegen(ziel, alt));
        const auto alleLesen = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // The permissions cover owner, group and others, because the write happens under a
        // different user from the one who creates the file.
        QVERIFY(QFile::setPermissions(ziel, dateiBeschreibbar ? alleLesen | QFile::WriteOwner | QFile::WriteGroup
                                                                      | QFile::WriteOther
                                                              : alleLesen));
        QVERIFY(QFile::setPermissions(fest, lesenUndBetreten));

        const QByteArray r = antwort(leser, {"424D0A"});
        const KindErgebnis e = imKindprozess(
            [&fest] {
                // The user is changed first, since the check that the folder refuses new files
                // means something only for the user who then writes. A non-empty text is the
                // reason why the row cannot be run.
                const QString grund = alsUnprivilegierterNutzer();
                return grund.isEmpty() ? ordnerVerweigertNeueDateien(fest) : grund;
            },
            [leser, &r, &ziel] { return static_cast<int>(schreiben(leser, r, ziel)); });
        // Without a code the write did not give a result, for instance where the user cannot be
        // changed; the row is then skipped with the reason instead of failing.
        if (!e.code)
            QSKIP(qPrintable(e.grund));

        QCOMPARE(static_cast<SchreibErgebnis>(*e.code), ergebnis);
        // A protected file keeps its 1000 old bytes. Otherwise 424D0A gives a logo of four bytes,
        // and a ringtone of three in which 0A has become 0x00.
        const QByteArray erwartet = !dateiBeschreibbar ? alt
            : leser == Leser::Bild                     ? QByteArray("BM\n\0", 4)
                                                       : QByteArray("BM\0", 3);
        QCOMPARE(dateiInhalt(ziel), erwartet);
        // Hidden entries are listed too, so a temporary file left beside the target would be
        // noticed.
        QCOMPARE(QDir(fest).entryList(QDir::Files | QDir::Hidden), QStringList{"BildTemp.bmp"});
    }
};

// The class with Q_OBJECT is defined in a source file, so the .moc below has to be included after
// it for the program to link.
QTEST_GUILESS_MAIN(tst_ObjektLesen)
#include "tst_objektlesen.moc"
