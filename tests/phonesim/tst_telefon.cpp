// The simulated phone's logic, byte for byte: what it answers, what it refuses,
// and what it stores.

#include "Ablage.h"
#include "Protokoll.h"
#include "Stoerungen.h"
#include "Telefon.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace phonesim;

namespace {

// Feeds the bytes to the phone and returns everything it answers.
std::string sprechen(Telefon &t, const std::string &bytes)
{
    // zeichen hands back a unit just when a byte completes one, so a string without its closing CR
    // or Ctrl-Z adds nothing here. Several commands in one string are run in order and their
    // answers joined without a separator.
    std::string antwort;
    for (char c : bytes) {
        if (const auto e = t.zeichen(c))
            antwort += t.ausfuehren(*e);
    }
    return antwort;
}

// Blocks count from 1, and i and n are written as given without a check, so the tests can also
// build headers that the phone must refuse. kopf("BMP", 0, 1, 1) gives AT^KBNW="BMP",0,1,1 and a
// CR.
std::string kopf(const std::string &typ, int slot, std::size_t i, std::size_t n)
{
    return "AT^KBNW=\"" + typ + "\"," + std::to_string(slot) + "," + std::to_string(i) + "," + std::to_string(n)
        + "\r";
}

// The whole block write of an object, as the program sends it: headers and
// blocks of 220 digits, each block closed by Ctrl-Z.
std::string blockSchreiben(const std::string &typ, int slot, const std::string &ziffern)
{
    // Rounds up: 220 digits make (220 + 219) / 220 = 1 block, 222 digits make 2. An empty string
    // gives 0 blocks and so an empty text, not a single empty block.
    const std::size_t n = (ziffern.size() + 219) / 220;
    std::string text;
    // The loop runs from 1 because the header carries i as it is; the offset into the digits
    // therefore needs i - 1. substr cuts the last block short by itself when fewer than 220 digits
    // remain.
    for (std::size_t i = 1; i <= n; ++i)
        text += kopf(typ, slot, i, n) + ziffern.substr((i - 1) * 220, 220) + '\x1a';
    return text;
}

// The values run 3, 10, 17 and so on. As 7 and 256 share no factor, 256 neighbouring bytes are all
// different, so a lost, doubled or swapped block shows up in a comparison. Zero bytes occur too,
// the first at index 219.
std::string bytesMitMuster(std::size_t laenge)
{
    std::string bytes(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    return bytes;
}

// The expected answers are built from the echo, which still holds the CR of the command, followed
// by the framed result. For a data block the tests pass an empty echo, because the phone does not
// repeat the digits.
std::string ok(const std::string &echo) { return echo + "\r\nOK\r\n"; }
std::string info(const std::string &echo, const std::string &text) { return echo + "\r\n" + text + "\r\n\r\nOK\r\n"; }
std::string cme(const std::string &echo, int code) { return echo + "\r\n+CME ERROR: " + std::to_string(code) + "\r\n"; }
std::string error(const std::string &echo) { return echo + "\r\nERROR\r\n"; }
// What follows the echo of an accepted block header. No OK comes with it; that follows after the
// data has been closed by Ctrl-Z.
const std::string Aufforderung = "\r\n> ";

// The length is passed on explicitly, so zero bytes inside an object do not end the copy early.
QByteArray qb(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

// Qt Test runs each slot once per row of the slot of the same name ending in _data. Phones and
// fault rules are created inside the slots, so no row sees what an earlier one stored or armed.
class tst_telefon : public QObject {
    Q_OBJECT
private slots:
    // Each row is one exchange with a new phone. Rows that expect a numbered error send at+cmee=1
    // first; without it the same refusal is a plain ERROR.
    void antworten_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QByteArray>("vorher"); // sent first, its answer not looked at
        QTest::addColumn<QByteArray>("befehl");
        QTest::addColumn<QByteArray>("antwort");
        const QByteArray cmee = "at+cmee=1\r";
        // sim comes last so that it can default to true; just the row without a SIM overrides it.
        const auto row = [](const char *name, const QString &modell, const QByteArray &vorher,
                            const std::string &befehl, const std::string &antwort, bool sim = true) {
            QTest::newRow(name) << modell << sim << vorher << qb(befehl) << qb(antwort);
        };

        // Written out in full instead of through ok(), so the framing that the helpers assume is
        // itself pinned down once: the echo with its CR, then CR LF, OK, CR LF.
        row("ATZ exactly", "VX70", {}, "ATZ\r", "ATZ\r\r\nOK\r\n");
        // The echo keeps the case as typed, although the command is matched without regard to it.
        row("names ignore case", "VX70", {}, "atz\r", ok("atz\r"));
        for (const char *m : {"R10", "P60a", "N60a", "T60a", "VX70"})
            row(qPrintable(QStringLiteral("model %1").arg(m)), m, {}, "AT+CGMM\r", info("AT+CGMM\r", m));
        row("unknown device names itself", "GSM Modem", {}, "AT+CGMM\r", info("AT+CGMM\r", "GSM Modem"));
        row("unknown device lacks SIM query", "GSM Modem", {}, "AT^KCKS?\r", error("AT^KCKS?\r"));
        // Extended errors are on here, yet plain ERROR is expected: a command the model does not
        // have is treated as unknown, not as one with a bad parameter.
        row("unknown device lacks block read", "GSM Modem", cmee, "AT^KBNR=\"BMP\",0\r", error("AT^KBNR=\"BMP\",0\r"));
        row("SIM present", "VX70", {}, "AT^KCKS?\r", info("AT^KCKS?\r", "^KCKS: 1"));
        row("no SIM", "VX70", {}, "AT^KCKS?\r", info("AT^KCKS?\r", "^KCKS: 0"), false);
        row("bare AT is not among the commands", "VX70", {}, "AT\r", error("AT\r"));
        row("unknown command is plain ERROR even with +CMEE=1", "VX70", cmee, "AT+CGSN\r", error("AT+CGSN\r"));
        row("+CMEE=2 refused", "VX70", {}, "AT+CMEE=2\r", error("AT+CMEE=2\r"));
        // The literal is split after \x1a because a hex escape takes in every hex digit that
        // follows, here 0A1BA. The echo in the answer starts at AT, so the dropped bytes are not
        // echoed either.
        row("noise before AT is dropped", "VX70", {}, "\x1a" "0A1BAT+CGMM\r", info("AT+CGMM\r", "VX70"));
        row("a line without AT gets no answer", "VX70", {}, "HELLO\r", "");
        row("Ctrl-Z outside a data entry is ignored", "VX70", {}, "\x1a", "");

        // Type 5 and volume 3 are the values of a new phone. The third number tells whether the
        // demo is playing.
        row("ringer query, one-digit type", "VX70", {}, "AT^KRTC?\r", info("AT^KRTC?\r", "^KRTC: 5,3,0"));
        row("ringer set with the sign blank", "VX70", "AT^KRTC= 12,5\r", "AT^KRTC?\r",
            info("AT^KRTC?\r", "^KRTC: 12,5,0"));
        // The lower end of the volume depends on the model: 0 is accepted here, while the VX70
        // refuses it below.
        row("ringer set without blank", "T60a", "AT^KRTC=42,0\r", "AT^KRTC?\r", info("AT^KRTC?\r", "^KRTC: 42,0,0"));
        // 22 is the first type refused on this model; the test of the model change further down
        // shows 21 as its highest.
        row("type above P60a range", "P60a", cmee, "AT^KRTC=22,3\r", cme("AT^KRTC=22,3\r", 50));
        row("type 0", "R10", cmee, "AT^KRTC=0,3\r", cme("AT^KRTC=0,3\r", 50));
        row("volume 0 on VX70", "VX70", cmee, "AT^KRTC=5,0\r", cme("AT^KRTC=5,0\r", 50));
        row("volume 5 on R10", "R10", cmee, "AT^KRTC=5,5\r", cme("AT^KRTC=5,5\r", 50));
        // The same refusal as in the row before, but without at+cmee=1, so the code is left out
        // and plain ERROR remains.
        row("volume 5 on R10, short reports", "R10", {}, "AT^KRTC=5,5\r", error("AT^KRTC=5,5\r"));
        // One blank before the type is accepted, as shown above; a second one makes the parameter
        // invalid.
        row("two blanks", "VX70", cmee, "AT^KRTC=  5,3\r", cme("AT^KRTC=  5,3\r", 50));
        row("leading zero", "VX70", cmee, "AT^KRTC=05,3\r", cme("AT^KRTC=05,3\r", 50));
        // The command without parameters is a toggle: sent once it sets the third number to 1,
        // sent twice it is back at 0. Type and volume stay untouched.
        row("demo starts", "VX70", "AT^KRTC\r", "AT^KRTC?\r", info("AT^KRTC?\r", "^KRTC: 5,3,1"));
        row("demo stops", "VX70", "AT^KRTC\rAT^KRTC\r", "AT^KRTC?\r", info("AT^KRTC?\r", "^KRTC: 5,3,0"));
        row("alert mode", "P60a", "AT+CALM=2\r", "AT+CALM?\r", info("AT+CALM?\r", "+CALM: 2"));
        row("alert mode 3", "P60a", cmee, "AT+CALM=3\r", cme("AT+CALM=3\r", 50));
        row("vibration", "N60a", "AT+CVIB=1\r", "AT+CVIB?\r", info("AT+CVIB?\r", "+CVIB: 1"));
        row("vibration 2", "N60a", cmee, "AT+CVIB=2\r", cme("AT+CVIB=2\r", 50));
        row("R10 has no alert mode", "R10", {}, "AT+CALM?\r", error("AT+CALM?\r"));
        row("R10 has no vibration", "R10", {}, "AT+CVIB=1\r", error("AT+CVIB=1\r"));

        row("header asks for data", "VX70", {}, kopf("BMP", 0, 1, 1), kopf("BMP", 0, 1, 1) + Aufforderung);
        row("ringtone slot 2 on VX70", "VX70", {}, kopf("MID", 2, 1, 1), kopf("MID", 2, 1, 1) + Aufforderung);
        // Slots are checked against the model. The VX70 takes ringtones in slots 0 to 2, the R10
        // refuses slot 1, and a logo has slot 0 alone. A well-formed but absent slot gives 21, a
        // malformed parameter 50.
        row("ringtone slot 1 on R10", "R10", cmee, kopf("MID", 1, 1, 1), cme(kopf("MID", 1, 1, 1), 21));
        row("ringtone slot 3 on VX70", "VX70", cmee, kopf("MID", 3, 1, 1), cme(kopf("MID", 3, 1, 1), 21));
        row("logo slot 1", "VX70", cmee, kopf("BMP", 1, 1, 1), cme(kopf("BMP", 1, 1, 1), 21));
        // Unlike command names, the object type in quotes must match in case.
        row("type in lower case", "VX70", cmee, kopf("bmp", 0, 1, 1), cme(kopf("bmp", 0, 1, 1), 50));
        row("block 0", "VX70", cmee, kopf("BMP", 0, 0, 1), cme(kopf("BMP", 0, 0, 1), 50));
        row("block beyond the count", "VX70", cmee, kopf("BMP", 0, 3, 2), cme(kopf("BMP", 0, 3, 2), 50));
        row("slot with leading zero", "VX70", cmee, "AT^KBNW=\"BMP\",00,1,1\r", cme("AT^KBNW=\"BMP\",00,1,1\r", 50));
        // The header is judged by the least the announced blocks can hold: all but the last full
        // at 110 bytes, plus one byte. For 91 blocks that is 90 * 110 + 1 = 9901, within the 9999
        // bytes of a logo; for 92 it is 10011, refused before any data is sent.
        row("91 logo blocks fit", "VX70", {}, kopf("BMP", 0, 1, 91), kopf("BMP", 0, 1, 91) + Aufforderung);
        row("92 logo blocks cannot fit", "VX70", cmee, kopf("BMP", 0, 1, 92), cme(kopf("BMP", 0, 1, 92), 20));
        // The same sum for a ringtone of at most 1584 bytes: 15 blocks need at least 14 * 110 + 1
        // = 1541 bytes, 16 need 1651.
        row("15 ringtone blocks fit", "VX70", {}, kopf("MID", 0, 1, 15), kopf("MID", 0, 1, 15) + Aufforderung);
        row("16 ringtone blocks cannot fit", "VX70", cmee, kopf("MID", 0, 1, 16), cme(kopf("MID", 0, 1, 16), 20));
        row("block 2 without block 1", "VX70", cmee, kopf("BMP", 0, 2, 3), cme(kopf("BMP", 0, 2, 3), 3));
        // With two numbers instead of three the command deletes: the slot, then a 0. Any other
        // second number, as in the next row, is refused.
        row("delete", "VX70", {}, "AT^KBNW=\"MID\",2,0\r", ok("AT^KBNW=\"MID\",2,0\r"));
        row("delete form with 1", "VX70", cmee, "AT^KBNW=\"MID\",0,1\r", cme("AT^KBNW=\"MID\",0,1\r", 50));
        // An empty store is no error: the read is answered by OK without a header or data line.
        row("reading an empty store", "VX70", {}, "AT^KBNR=\"BMP\",0\r", ok("AT^KBNR=\"BMP\",0\r"));
        row("reading a slot the model lacks", "T60a", cmee, "AT^KBNR=\"MID\",2\r", cme("AT^KBNR=\"MID\",2\r", 21));
        row("read with a block number", "VX70", cmee, "AT^KBNR=\"BMP\",0,1\r", cme("AT^KBNR=\"BMP\",0,1\r", 50));
    }
    void antworten()
    {
        QFETCH(QString, modell);
        QFETCH(bool, sim);
        QFETCH(QByteArray, vorher);
        QFETCH(QByteArray, befehl);
        QFETCH(QByteArray, antwort);
        Telefon t(modell.toStdString());
        t.setzeSim(sim);
        // The preparing commands must go to the same phone before the one under test, since they
        // leave behind the error mode, ringer or demo state it depends on.
        sprechen(t, vorher.toStdString());
        QCOMPARE(qb(sprechen(t, befehl.toStdString())), antwort);
    }

    // The lengths sit on the block borders. Writing carries 110 bytes per block, so 111 needs a
    // second block of two digits. Ringtones are read back in blocks of 176 bytes: 176 fills
    // exactly one and 1584 exactly nine.
    void uebertragungWirdGespeichertUndGelesen_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("laenge");
        QTest::newRow("logo of one byte") << "VX70" << "BMP" << 0 << 1;
        QTest::newRow("logo of one full block") << "R10" << "BMP" << 0 << 110;
        QTest::newRow("logo of one block and a byte") << "R10" << "BMP" << 0 << 111;
        QTest::newRow("VX70 logo as converted") << "VX70" << "BMP" << 0 << 2614;
        QTest::newRow("largest logo") << "T60a" << "BMP" << 0 << 9999;
        QTest::newRow("ringtone payload") << "VX70" << "MID" << 0 << 1470;
        QTest::newRow("ringtone of one read block") << "VX70" << "MID" << 1 << 176;
        QTest::newRow("largest ringtone, slot 2") << "VX70" << "MID" << 2 << 1584;
        QTest::newRow("ringtone on P60a") << "P60a" << "MID" << 0 << 500;
    }
    void uebertragungWirdGespeichertUndGelesen()
    {
        QFETCH(QString, modell);
        QFETCH(QString, typ);
        QFETCH(int, slot);
        QFETCH(int, laenge);
        const std::string objekt = bytesMitMuster(static_cast<std::size_t>(laenge));
        const std::string ziffern = alsHex(objekt);
        Telefon t(modell.toStdString());

        const std::string antworten = sprechen(t, "at+cmee=1\r" + blockSchreiben(typ.toStdString(), slot, ziffern));
        // Both forms of refusal, ERROR and +CME ERROR, contain this word, and the hex digits
        // cannot form it. One search thus covers the answers to all headers and blocks.
        QVERIFY(antworten.find("ERROR") == std::string::npos);
        // The result of objekt is dereferenced unchecked, so a row must name a type and slot that
        // its model has.
        QCOMPARE(qb(*t.objekt(typ.toStdString(), slot)), qb(objekt));

        const std::string lesen = "AT^KBNR=\"" + typ.toStdString() + "\"," + std::to_string(slot) + "\r";
        const std::string antwort = sprechen(t, lesen);
        // Echo and CR LF in front, CR LF CR LF OK CR LF behind: the reply text is in between.
        QVERIFY(antwort.starts_with(lesen + "\r\n"));
        QVERIFY(antwort.ends_with("\r\n\r\nOK\r\n"));
        // The 10 is the CR LF after the echo plus the 8 bytes of CR LF CR LF OK CR LF at the end.
        // The last data line thereby loses its CR LF, which the loop below has to allow for.
        const QByteArray text = qb(antwort.substr(lesen.size() + 2, antwort.size() - lesen.size() - 10));
        // Splitting at LF leaves the CR on every line but the last. Each read block is a header
        // line and a data line, hence the even number.
        const QList<QByteArray> zeilen = text.split('\n');
        QVERIFY(zeilen.size() % 2 == 0);
        const int n = static_cast<int>(zeilen.size() / 2);
        // The pattern below captures the block number as a single digit, so more than nine blocks
        // could not be matched. For the largest logo this means more than 1100 bytes per read
        // block on average, unlike the fixed 176 of a ringtone.
        QVERIFY(n >= 1 && n <= 9);

        QByteArray gelesen;
        // The count in each header must equal the number of blocks really found, and the CR at the
        // end of the line is part of the match.
        const QRegularExpression kopfMuster(
            QStringLiteral("^\\^KBNR: \"%1\",%2,(\\d),%3\r$").arg(typ).arg(slot).arg(n));
        for (int k = 0; k < n; ++k) {
            const QByteArray kopfZeile = zeilen[2 * k];
            const QByteArray daten = zeilen[2 * k + 1].chopped(k + 1 < n ? 1 : 0); // drop CR before LF
            const auto treffer = kopfMuster.match(QString::fromLatin1(kopfZeile));
            QVERIFY2(treffer.hasMatch(), kopfZeile.constData());
            QCOMPARE(treffer.captured(1).toInt(), k + 1);
            if (typ == "MID") {
                // The ringtone reader's fixed geometry.
                QCOMPARE(kopfZeile.size() - 1, 18);
                if (k + 1 < n)
                    QCOMPARE(daten.size(), 352);
                // A full block takes 18 + 2 for the header line and 352 + 2 for the data line, 374
                // in all. Data of block k, counted from 0, starts at 374 * k + 20, which is what
                // the expression gives: 20 for the first block, 394 for the second.
                QCOMPARE(text.mid(374 * (k + 1) - 353 - 1, daten.size()), daten);
            }
            gelesen += daten;
        }
        // alsHex must give capital letters for this to work, as the phone refuses lower-case
        // digits on writing.
        QCOMPARE(gelesen, qb(ziffern));
    }

    // letzteAntwort is the answer to the last unit alone. Refused data blocks are expected with an
    // empty echo, refused headers with their own text repeated.
    void verweigerteUebertragungSpeichertNichts_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QByteArray>("letzteAntwort");
        const std::string voll(220, 'A');
        const auto row = [](const char *name, const std::string &typ, int slot, const std::string &eingabe,
                            const std::string &letzte) {
            QTest::newRow(name) << QString::fromStdString(typ) << slot << qb(eingabe) << qb(letzte);
        };
        // The first of three announced blocks, complete and accepted, so the rows built on it
        // start in the middle of a running transfer.
        const std::string k13 = kopf("BMP", 0, 1, 3) + voll + '\x1a';
        row("block out of order", "BMP", 0, k13 + kopf("BMP", 0, 3, 3), cme(kopf("BMP", 0, 3, 3), 3));
        row("count changes", "BMP", 0, k13 + kopf("BMP", 0, 2, 4), cme(kopf("BMP", 0, 2, 4), 3));
        row("slot changes", "MID", 0, kopf("MID", 0, 1, 2) + voll + '\x1a' + kopf("MID", 1, 2, 2),
            cme(kopf("MID", 1, 2, 2), 3));
        row("type changes", "BMP", 0, k13 + kopf("MID", 0, 2, 3), cme(kopf("MID", 0, 2, 3), 3));
        row("not a hex digit", "BMP", 0, kopf("BMP", 0, 1, 1) + "0G\x1a", cme("", 25));
        // Two digits make a whole byte, so the small letter is the sole reason for the refusal.
        row("lower-case hex", "BMP", 0, kopf("BMP", 0, 1, 1) + "0a\x1a", cme("", 25));
        row("odd number of digits", "BMP", 0, kopf("BMP", 0, 1, 1) + "012\x1a", cme("", 25));
        row("Ctrl-Z ends the entry empty", "BMP", 0, kopf("BMP", 0, 1, 1) + "\x1a", cme("", 25));
        // 222 digits: even in number and all valid, but over the 220 a block may hold.
        row("too many digits", "BMP", 0, kopf("BMP", 0, 1, 1) + voll + "00\x1a", cme("", 24));
        // 218 digits are valid in themselves; they are refused because block 1 of 2 must be full,
        // and just the last block may be shorter.
        row("short block before the last", "BMP", 0, kopf("BMP", 0, 1, 2) + std::string(218, 'A') + '\x1a',
            cme("", 50));
        // 20000 digits fit into 91 blocks, so the headers pass. The limit is crossed by the data
        // of the last block: 90 * 110 + 100 = 10000 bytes. The ringtone in the next row does the
        // same in block 15 with 1540 + 45 = 1585.
        row("logo of 10,000 bytes", "BMP", 0, blockSchreiben("BMP", 0, std::string(2 * 10000, 'A')), cme("", 20));
        row("ringtone of 1,585 bytes", "MID", 0, blockSchreiben("MID", 0, std::string(2 * 1585, 'A')), cme("", 20));
        // After the refused block 2 even the header that would have come next is out of sequence;
        // the sender has to begin again at block 1.
        row("a refused block ends the transfer", "BMP", 0,
            k13 + kopf("BMP", 0, 2, 3) + "ZZ\x1a" + kopf("BMP", 0, 3, 3), cme(kopf("BMP", 0, 3, 3), 3));
        // ATZ also switches the extended errors off, so the refusal that follows is plain ERROR
        // although the test turned them on at the start.
        row("ATZ ends the transfer", "BMP", 0, k13 + "ATZ\r" + kopf("BMP", 0, 2, 3), error(kopf("BMP", 0, 2, 3)));
        // The last answer is OK because block 1 was accepted; the store must still hold the old
        // object, as two blocks are outstanding.
        row("an unfinished transfer stores nothing", "BMP", 0, k13, ok(""));
        row("injected refusal of a block", "BMP", 0, kopf("BMP", 0, 1, 1) + "4142\x1a", error(""));
    }
    void verweigerteUebertragungSpeichertNichts()
    {
        QFETCH(QString, typ);
        QFETCH(int, slot);
        QFETCH(QByteArray, eingabe);
        QFETCH(QByteArray, letzteAntwort);
        Telefon t("VX70");
        *t.objekt(typ.toStdString(), slot) = "ALT";
        Stoerungen stoerungen;
        // The fault is tied to the start of the row's name; renaming that row would silently drop
        // the injection.
        if (QByteArray(QTest::currentDataTag()).startsWith("injected"))
            QVERIFY(stoerungen.setzen("error DATA").empty());

        sprechen(t, "at+cmee=1\r");
        std::string letzte;
        for (char c : eingabe.toStdString()) {
            if (const auto e = t.zeichen(c)) {
                // The optional and the bool inside it say different things: a value means that the
                // unit is refused, and the bool chooses between +CME ERROR and plain ERROR. The
                // test for a refusal must therefore not look at the bool. Without a rule the phone
                // carries the unit out as usual.
                const auto alsCme = stoerungen.ablehnungFuer(*e);
                letzte = alsCme ? t.ablehnen(*e, *alsCme) : t.ausfuehren(*e);
            }
        }
        QCOMPARE(qb(letzte), letzteAntwort);
        QCOMPARE(qb(*t.objekt(typ.toStdString(), slot)), QByteArray("ALT"));
    }

    void neuerBlockEinsBeginntNeu()
    {
        Telefon t("VX70");
        const std::string erster = alsHex(std::string(110, 'x'));
        // A transfer abandoned after block 1 and started again from block 1.
        sprechen(t, kopf("BMP", 0, 1, 2) + erster + '\x1a');
        // The new transfer announces one block instead of two. It is accepted all the same,
        // because a header for block 1 discards what was collected, and the store then holds the
        // three new bytes without any of the 110 old ones.
        const std::string antworten = sprechen(t, blockSchreiben("BMP", 0, alsHex("neu")));
        QCOMPARE(qb(antworten), qb(kopf("BMP", 0, 1, 1) + Aufforderung + "\r\nOK\r\n"));
        QCOMPARE(qb(t.speicher().logo), QByteArray("neu"));
    }

    void loeschenLeertDenSpeicher()
    {
        Telefon t("VX70");
        t.speicher().klingelton[1] = "melodie";
        sprechen(t, "AT^KBNW=\"MID\",1,0\r");
        QVERIFY(t.speicher().klingelton[1].empty());
        // The read confirms it from outside: the echo and OK, with no header for the emptied slot.
        QCOMPARE(qb(sprechen(t, "AT^KBNR=\"MID\",1\r")), QByteArray("AT^KBNR=\"MID\",1\r\r\nOK\r\n"));
    }

    void atzSchaltetErweiterteFehlerAus()
    {
        Telefon t("VX70");
        sprechen(t, "at+cmee=1\r");
        QVERIFY(t.erweiterteFehler());
        // The Ctrl-Z in front must not spoil the ATZ. The literal is split because the A would
        // otherwise be taken as a further hex digit.
        sprechen(t, "\x1a" "ATZ\r");
        QVERIFY(!t.erweiterteFehler());
    }

    void modellwechselHaeltKlingelnImBereich()
    {
        Telefon t("VX70");
        sprechen(t, "AT^KRTC=42,5\r");
        t.setzeModell("P60a");
        // 42 and 5 are valid on the VX70 but not on the P60a, so the change of model brings them
        // down to its highest values, 21 and 4.
        QCOMPARE(qb(sprechen(t, "AT^KRTC?\r")), qb(info("AT^KRTC?\r", "^KRTC: 21,4,0")));
    }

    // Rows cover the grammar of the fault commands alone, not their effect. Counts start at 1, and
    // so do block numbers and the offsets of pause and of a hang-up inside a block.
    void stoerungenSetzen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("silence on") << "silence on" << true;
        QTest::newRow("silence for a command") << "silence AT+CGMM" << true;
        QTest::newRow("silence without command") << "silence" << false;
        QTest::newRow("silence count 0") << "silence AT+CGMM 0" << false;
        QTest::newRow("error for a command") << "error AT+CGMM" << true;
        QTest::newRow("error twice") << "error AT+CGMM 2" << true;
        QTest::newRow("error without command") << "error" << false;
        QTest::newRow("error count 0") << "error AT+CGMM 0" << false;
        QTest::newRow("cme off") << "cme off" << true;
        QTest::newRow("unsolicited") << "unsolicited \\r\\nRING\\r\\n" << true;
        QTest::newRow("unsolicited counted") << "unsolicited \"\\r\\nRING\\r\\n\" 2" << true;
        QTest::newRow("unsolicited unquoted end") << "unsolicited \"RING" << false;
        QTest::newRow("unsolicited broken escape") << "unsolicited \\x4" << false;
        QTest::newRow("split") << "split 3 20" << true;
        QTest::newRow("split of 0 bytes") << "split 0 20" << false;
        QTest::newRow("split without pause") << "split 3" << false;
        QTest::newRow("slow") << "slow 1500" << true;
        QTest::newRow("slow negative") << "slow -5" << false;
        QTest::newRow("slow for the next answer") << "slow 1500 1" << true;
        QTest::newRow("slow count 0") << "slow 1500 0" << false;
        QTest::newRow("slow off") << "slow off" << true;
        QTest::newRow("pause") << "pause 40 500" << true;
        QTest::newRow("pause counted") << "pause 40 500 2" << true;
        QTest::newRow("pause at offset 0") << "pause 0 500" << false;
        QTest::newRow("pause without length") << "pause 40" << false;
        QTest::newRow("pause count 0") << "pause 40 500 0" << false;
        QTest::newRow("pause off") << "pause off" << true;
        QTest::newRow("hangup") << "hangup 3" << true;
        QTest::newRow("hangup text") << "hangup soon" << false;
        QTest::newRow("hangup inside an answer") << "hangup answer 120" << true;
        QTest::newRow("hangup inside an answer, no offset") << "hangup answer" << false;
        QTest::newRow("hangup inside a block") << "hangup block 2 100" << true;
        QTest::newRow("hangup inside block 0") << "hangup block 0 100" << false;
        QTest::newRow("hangup inside a block at offset 0") << "hangup block 1 0" << false;
        QTest::newRow("hangup inside a block, no offset") << "hangup block 1" << false;
        QTest::newRow("hangup off") << "hangup off" << true;
        QTest::newRow("noise") << "noise 38 \\r\\nRING\\r\\n" << true;
        QTest::newRow("noise counted") << "noise 1038 \"\\r\" 1" << true;
        QTest::newRow("noise without text") << "noise 10" << false;
        QTest::newRow("noise without offset") << "noise RING" << false;
        QTest::newRow("noise count 0") << "noise 5 \"X\" 0" << false;
        QTest::newRow("noise off") << "noise off" << true;
        QTest::newRow("clear") << "clear" << true;
        QTest::newRow("unknown") << "smoke" << false;
    }
    void stoerungenSetzen()
    {
        QFETCH(QString, befehl);
        QFETCH(bool, gueltig);
        Stoerungen s;
        // setzen returns an empty string when it accepts the command and a non-empty one when it
        // refuses it.
        QCOMPARE(s.setzen(befehl.toStdString()).empty(), gueltig);
    }

    void gezaehlteStoerungWirdVerbraucht()
    {
        Stoerungen s;
        // The rule is given in small letters and still has to match AT+CGMM below.
        QVERIFY(s.setzen("cme at+cgmm 2").empty());
        QVERIFY(s.setzen("unsolicited \"RING\" 1").empty());
        const Einheit cgmm{Einheit::Art::Befehl, "AT+CGMM"};
        QCOMPARE(s.ablehnungFuer(cgmm), std::optional<bool>(true));
        // A command that does not match is let through and must not use up the count; the next
        // line still finds the second of the two refusals.
        QCOMPARE(s.ablehnungFuer({Einheit::Art::Befehl, "AT^KCKS?"}), std::optional<bool>());
        QCOMPARE(s.ablehnungFuer(cgmm), std::optional<bool>(true));
        QCOMPARE(s.ablehnungFuer(cgmm), std::optional<bool>());
        QCOMPARE(s.vorspannNehmen(), std::string("RING"));
        // Once its count is used up the unsolicited text is gone, and an empty string stands for
        // nothing to send.
        QCOMPARE(s.vorspannNehmen(), std::string());
    }

    // A silenced command gets no answer, counted like a refusal; "silence
    // off" drops the rules with the silence of the whole line.
    void stummerBefehl()
    {
        Stoerungen s;
        // The rule names just the start of the command, yet it matches the header with all its
        // parameters. DATA in the next rule stands for data blocks, which have no command name.
        QVERIFY(s.setzen("silence at^kbnw 2").empty());
        QVERIFY(s.setzen("silence DATA").empty());
        const Einheit kopf{Einheit::Art::Befehl, "AT^KBNW=\"BMP\",0,1,1"};
        const Einheit daten{Einheit::Art::Daten, "424D"};
        QVERIFY(!s.schweigenFuer({Einheit::Art::Befehl, "ATZ"}));
        QVERIFY(s.schweigenFuer(kopf));
        QVERIFY(s.schweigenFuer(kopf));
        QVERIFY(!s.schweigenFuer(kopf));
        QVERIFY(s.schweigenFuer(daten));
        // The counted rule is gone from the description once spent, while the uncounted one stays
        // until it is switched off.
        QCOMPARE(s.beschreibung(), std::string("silence DATA"));
        QVERIFY(s.setzen("silence off").empty());
        QVERIFY(!s.schweigenFuer(daten));
    }

    // Noise lands inside the answer at its offset, or at its end when the
    // answer is shorter; a counted noise is spent on non-empty answers only.
    void rauschenImInneren_data()
    {
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QByteArrayList>("antworten");
        QTest::addColumn<QByteArrayList>("erwartet");
        QTest::newRow("inside") << "noise 3 \"\\r\\nRING\\r\\n\" 1" << QByteArrayList{"ABCDEF", "ABCDEF"}
                                << QByteArrayList{"ABC\r\nRING\r\nDEF", "ABCDEF"};
        QTest::newRow("at the start") << "noise 0 \"X\" 1" << QByteArrayList{"ABC"} << QByteArrayList{"XABC"};
        QTest::newRow("past the end") << "noise 10 \"\\r\" 1" << QByteArrayList{"ABC"} << QByteArrayList{"ABC\r"};
        QTest::newRow("empty answer keeps the count") << "noise 1 \"X\" 1" << QByteArrayList{"", "AB"}
                                                      << QByteArrayList{"", "AXB"};
        QTest::newRow("uncounted") << "noise 1 X" << QByteArrayList{"AB", "CD"} << QByteArrayList{"AXB", "CXD"};
        QTest::newRow("twice") << "noise 2 \"-\" 2" << QByteArrayList{"ABC", "ABC", "ABC"}
                               << QByteArrayList{"AB-C", "AB-C", "ABC"};
    }
    void rauschenImInneren()
    {
        QFETCH(QString, stoerung);
        QFETCH(QByteArrayList, antworten);
        QFETCH(QByteArrayList, erwartet);
        Stoerungen s;
        QVERIFY(s.setzen(stoerung.toStdString()).empty());
        // All answers of a row pass through the same object in order, since the remaining count
        // carries over from one to the next.
        for (qsizetype i = 0; i < antworten.size(); ++i)
            QCOMPARE(qb(s.rauschenEinfuegen(antworten[i].toStdString())), erwartet[i]);
    }

    // The hang-ups inside an answer or a block arm and disarm as described.
    void auflegenImInneren()
    {
        Stoerungen s;
        QVERIFY(s.setzen("hangup answer 7").empty());
        // -1 means that a hang-up is not armed. The offset inside an answer and the hang-up
        // between answers are kept apart, so arming the first leaves the second at -1.
        QCOMPARE(s.auflegenInAntwort(), 7);
        QCOMPARE(s.auflegenNach(), -1);
        s.auflegenInAntwortNehmen();
        QCOMPARE(s.auflegenInAntwort(), -1);
        QCOMPARE(s.auflegenNach(), 0); // due once the cut answer has been read

        QVERIFY(s.setzen("hangup block 2 5").empty());
        // Blocks are counted by these calls, so blockBegonnen has to come before each block's
        // checks. With block 2 and offset 5 armed, a position of 100 in block 1 does nothing, and
        // in block 2 position 4 is still too early.
        s.blockBegonnen();
        QVERIFY(!s.auflegenImBlock(100)); // block 1 is not the one
        s.blockBegonnen();
        QVERIFY(!s.auflegenImBlock(4));
        QVERIFY(s.auflegenImBlock(5));
        QVERIFY(s.setzen("hangup off").empty());
        QVERIFY(!s.auflegenImBlock(5));
        QCOMPARE(s.auflegenNach(), -1);
        QCOMPARE(s.beschreibung(), std::string("none"));
    }

    void protokollMaskierungUmkehrbar()
    {
        std::string alle;
        // The counter is an int because a char could not reach 256 and the loop would not end.
        for (int b = 0; b < 256; ++b)
            alle += static_cast<char>(b);
        const std::string maskiert = maskieren(alle);
        // Masked text has to fit on one line, so neither CR nor LF may be left in it.
        QVERIFY(maskiert.find_first_of("\r\n") == std::string::npos);
        QCOMPARE(demaskieren(maskiert), std::optional<std::string>(alle));
        QCOMPARE(maskieren("AT\r\x1a\\"), std::string("AT\\r\\x1a\\\\"));
        // An unknown escape and a backslash at the very end are refused as a whole instead of
        // being passed through.
        QCOMPARE(demaskieren("\\q"), std::optional<std::string>());
        QCOMPARE(demaskieren("abc\\"), std::optional<std::string>());
    }

    void ablageHinUndZurueck()
    {
        QTemporaryDir ordner;
        Telefon t("VX70");
        t.speicher().logo = bytesMitMuster(2614);
        // The length is given because the constructor would otherwise stop at the first zero byte
        // and lose both.
        t.speicher().klingelton[2] = std::string("MThd\0\0", 6);
        // The first three values are type, volume and demo, which come back as 41,2,1 below. 41 is
        // within the VX70's range, so loading into the same model does not change it.
        t.klingeln() = {41, 2, true, 1, 1};
        QCOMPARE(ablageSichern(ordner.path().toStdString(), t), std::string());

        Telefon zurueck("VX70");
        QCOMPARE(ablageLaden(ordner.path().toStdString(), zurueck), std::string());
        QCOMPARE(qb(zurueck.speicher().logo), qb(t.speicher().logo));
        QCOMPARE(qb(zurueck.speicher().klingelton[2]), qb(t.speicher().klingelton[2]));
        QVERIFY(zurueck.speicher().klingelton[0].empty());
        QCOMPARE(qb(sprechen(zurueck, "AT^KRTC?\r")), qb(info("AT^KRTC?\r", "^KRTC: 41,2,1")));

        // An emptied store leaves no stale file behind.
        t.speicher().logo.clear();
        QCOMPARE(ablageSichern(ordner.path().toStdString(), t), std::string());
        QVERIFY(!QFile::exists(ordner.filePath("logo.bmp")));
    }

    void ablageVerweigertUngueltiges_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        // Both sizes are one byte over what the phone accepts by transfer, 9999 and 1584.
        QTest::newRow("logo of 10,000 bytes") << "logo.bmp" << QByteArray(10000, 'x');
        QTest::newRow("ringtone of 1,585 bytes") << "ringtone1.mid" << QByteArray(1585, 'x');
        QTest::newRow("ringer file with text") << "ringer.txt" << QByteArray("type=laut\n");
        QTest::newRow("ringer file with an unknown key") << "ringer.txt" << QByteArray("colour=3\n");
    }
    void ablageVerweigertUngueltiges()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QTemporaryDir ordner;
        QFile f(ordner.filePath(datei));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        // A valid file beside the bad one: if loading took over files one at a time, this ringtone
        // could replace the old one before the error. The temporary stream is destroyed at the end
        // of the statement, which writes the text out before the load.
        std::ofstream(ordner.filePath("ringtone0.mid").toStdString()) << "neu";

        Telefon t("VX70");
        t.speicher().klingelton[0] = "alt";
        QVERIFY(!ablageLaden(ordner.path().toStdString(), t).empty());
        QCOMPARE(qb(t.speicher().klingelton[0]), QByteArray("alt")); // all or nothing
        // 5 is the type of a new phone, so a refused ringer file has left the setting alone.
        QCOMPARE(t.klingeln().typ, 5);
    }
};

// Supplies main() with an application object. The class is declared in a .cpp file, so the output
// of moc has to be included after it for Q_OBJECT to link.
QTEST_MAIN(tst_telefon)
#include "tst_telefon.moc"
