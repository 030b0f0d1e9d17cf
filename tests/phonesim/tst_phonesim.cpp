// The simulated phone as the program meets it: the built executable, over a
// real QSerialPort on its pseudo-terminal.

#include "SimuliertesTelefon.h"
#include "platform/QtSerialPort.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// One character takes ten bits on the line with 19200 8N1: a start bit, eight data bits and a stop
// bit. That is about 0.52 ms per character.
constexpr double Zeichenzeit = 10.0 / 19200.0;

// Decides from the end of the collected bytes whether the phone has finished. OK, ERROR and the ">
// " prompt are fixed endings. A +CME ERROR carries a code after the colon, so it is searched for
// anywhere and counts once its line is closed. Unsolicited text such as RING matches none of
// these, so it does not cut an answer short.
bool vollstaendig(const QByteArray &a)
{
    return a.endsWith("\r\nOK\r\n") || a.endsWith("\r\nERROR\r\n") || a.endsWith("\r\n> ")
        || (a.contains("+CME ERROR:") && a.endsWith("\r\n"));
}

// Writes the bytes and waits for the phone's complete answer (or the deadline).
QByteArray austauschen(platform::SerialPort &port, const QByteArray &bytes, int millisekunden = 5000)
{
    // The spy must exist before the write, so that a signal raised early is still counted.
    QSignalSpy eingang(&port, &platform::SerialPort::readyRead);
    port.write(bytes);
    QByteArray antwort;
    const QDeadlineTimer frist(millisekunden);
    // Reads first and waits afterwards, since an answer may arrive in several pieces and each
    // piece is judged together with what came before.
    while (!frist.hasExpired()) {
        antwort += port.readAll();
        if (vollstaendig(antwort))
            break;
        // The wait runs the event loop, which the serial port needs to move bytes. The remaining
        // time can drop to 0 after the loop's check, hence the minimum of 1 ms.
        eingang.wait(static_cast<int>(qMax<qint64>(1, frist.remainingTime())));
    }
    // After a timeout this is the partial answer, possibly empty, so a failing comparison shows
    // how far the phone got.
    return antwort;
}

// Gives an open port, or null if opening fails; callers check the pointer before use. The pointer
// owns the port, so dropping it closes the device.
std::unique_ptr<platform::QtSerialPort> portOeffnen(const QString &geraet)
{
    auto port = std::make_unique<platform::QtSerialPort>();
    port->setPortName(geraet);
    port->setLineSettings19200N81();
    return port->open() ? std::move(port) : nullptr;
}

// Writes to the device and reads everything it gives until it hangs up (or
// the deadline passes), straight from the descriptor: the program's port
// drops its buffered input when the device fails, which would hide what
// arrived before the hang-up.
QByteArray bisZumAuflegen(const QString &geraet, const QByteArray &befehl, int fristMs)
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal, where a
    // hang-up could signal the test itself. With O_NONBLOCK only poll() waits, so the deadline
    // holds.
    const int fd = ::open(QFile::encodeName(geraet).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return "<cannot open>";
    QByteArray gelesen;
    if (::write(fd, befehl.constData(), size_t(befehl.size())) != befehl.size()) {
        ::close(fd);
        // Failures come back as readable text, which cannot match the length or the echo that the
        // caller expects.
        return "<cannot write>";
    }
    QDeadlineTimer frist(fristMs);
    for (;;) {
        // A hang-up wakes poll() even though only POLLIN is requested; the read below then tells
        // data from the end. A timeout or a poll error also ends the loop, and whatever was read
        // so far is kept.
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(frist.remainingTime())) <= 0)
            break;
        char puffer[512];
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n <= 0)
            break; // hung up (EIO or end of file)
        gelesen.append(puffer, n);
    }
    ::close(fd);
    return gelesen;
}

// Builds a repeatable test object: 5, 18, 31 and so on, wrapping at 256. As 13 is odd, every run
// of 256 bytes holds each value once, control characters included. Neighbouring blocks of 110
// bytes differ, so a swapped or repeated block shows up in a comparison.
QByteArray bytesMitMuster(int laenge)
{
    QByteArray bytes(laenge, '\0');
    for (int i = 0; i < laenge; ++i)
        bytes[i] = static_cast<char>((i * 13 + 5) % 256);
    return bytes;
}

// Builds the header that announces block i of n, counting from 1. kopf("MID", 2, 1, 14) gives
// AT^KBNW="MID",2,1,14 and a CR.
QByteArray kopf(const QByteArray &typ, int slot, int i, int n)
{
    return "AT^KBNW=\"" + typ + "\"," + QByteArray::number(slot) + "," + QByteArray::number(i) + ","
        + QByteArray::number(n) + "\r";
}

// The block write as the program performs it, each step awaited. Returns the
// answers in order.
QList<QByteArray> blockSchreiben(platform::SerialPort &port, const QByteArray &typ, int slot, const QByteArray &bytes)
{
    // Each byte becomes two digits, so a full block of 220 digits carries 110 bytes.
    const QByteArray ziffern = bytes.toHex().toUpper();
    // Rounds up to whole blocks: 1470 bytes are 2940 digits, and (2940 + 219) / 220 gives 14.
    // Empty input gives 0 blocks, and nothing is sent.
    const int n = static_cast<int>((ziffern.size() + 219) / 220);
    QList<QByteArray> antworten;
    for (int i = 1; i <= n; ++i) {
        antworten << austauschen(port, kopf(typ, slot, i, n));
        // The data may follow only once the header has been answered. mid() shortens the last
        // block by itself: with 2940 digits, block 14 holds the remaining 80. A refusal does not
        // stop the loop, so judging the answers is left to the caller.
        antworten << austauschen(port, ziffern.mid((i - 1) * 220, 220) + '\x1a');
    }
    return antworten;
}

// Returns the full path for use as a command-line option, or an empty string if the file cannot be
// opened. The file is closed on return, so the simulator started afterwards finds the content
// written out.
QString dateiSchreiben(const QTemporaryDir &ordner, const QString &name, const QByteArray &inhalt)
{
    QFile f(ordner.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(inhalt);
    return f.fileName();
}

// Input cut into commands and data blocks, each with its closing CR or Ctrl-Z.
QList<QByteArray> einheiten(const QByteArray &eingabe)
{
    // Starts with one empty piece so that last() is valid from the first character.
    QList<QByteArray> teile(1);
    for (const char c : eingabe) {
        teile.last() += c;
        if (c == '\r' || c == '\x1a')
            teile.append(QByteArray());
    }
    // Every terminator opens a new piece, so the final one is empty when the input ends in CR or
    // Ctrl-Z. An unterminated tail would be dropped here, so inputs must end with one of the two.
    teile.removeLast();
    return teile;
}

// The hex digits of a block-read reply, blocks joined.
QByteArray gelesenerInhalt(const QByteArray &antwort)
{
    QByteArray ziffern;
    const QList<QByteArray> zeilen = antwort.split('\n');
    // The digits stand on the line after each ^KBNR header, and the bound keeps i + 1 inside the
    // list. The echoed command starts with AT and so is not taken for a header. trimmed() removes
    // the CR left over from splitting at the line feed.
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        if (zeilen[i].startsWith("^KBNR"))
            ziffern += zeilen[i + 1].trimmed();
    }
    return QByteArray::fromHex(ziffern);
}

} // namespace

// Each test function starts its own simulator process, so no state passes from one to the next.
// Most then open its device, exchange commands and compare the answers with what the simulator
// reports through its control commands, its stored files and its record of the traffic. Functions
// ending in _data supply the rows that the function of the same name fetches.
class tst_phonesim : public QObject {
    Q_OBJECT
private slots:
    void uebertragungUeberDieLeitung_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("laenge");
        // 1470 bytes make 14 blocks and the 1574 below make 15, each with a short last block.
        QTest::newRow("VX70 ringtone into slot 2") << "VX70" << QByteArray("MID") << 2 << 1470;
        QTest::newRow("R10 logo") << "R10" << QByteArray("BMP") << 0 << 1574;
    }
    // Checks one transfer from three sides: the stored file, the object read back over the line,
    // and the bytes the simulator recorded as received.
    void uebertragungUeberDieLeitung()
    {
        QFETCH(QString, modell);
        QFETCH(QByteArray, typ);
        QFETCH(int, slot);
        QFETCH(int, laenge);
        SimuliertesTelefon telefon({"--model", modell, "--no-pacing"});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);

        const QByteArray objekt = bytesMitMuster(laenge);
        // A header is echoed and ends in the prompt, so only its end is compared. A data block is
        // answered with a bare OK and no echo, so that must match exactly.
        for (const QByteArray &antwort : blockSchreiben(*port, typ, slot, objekt))
            QVERIFY2(antwort.endsWith("\r\n> ") || antwort == "\r\nOK\r\n", antwort.constData());
        const QString datei = typ == "BMP" ? "logo.bmp" : QStringLiteral("ringtone%1.mid").arg(slot);
        QCOMPARE(telefon.gespeichert(datei), objekt);

        const QByteArray lesen = "AT^KBNR=\"" + typ + "\"," + QByteArray::number(slot) + "\r";
        const QByteArray antwort = austauschen(*port, lesen);
        QVERIFY(antwort.startsWith(lesen + "\r\n^KBNR: \"" + typ + "\","));
        QCOMPARE(gelesenerInhalt(antwort), objekt);
        QVERIFY(telefon.empfangen().endsWith(lesen));
    }

    void verweigerteUebertragungBehaeltAltes_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QByteArray>("typ");
        // Block 1 of 3 is complete, then block 3 is announced. The refusal must come at the
        // header, because no data follows it.
        QTest::newRow("block out of order") << "VX70"
                                            << kopf("BMP", 0, 1, 3) + QByteArray(220, 'A') + '\x1a'
                + kopf("BMP", 0, 3, 3) << QByteArray("BMP");
        // G is not a hex digit, so here the refusal comes after the data block and not at its
        // header.
        QTest::newRow("bad hex") << "VX70" << kopf("BMP", 0, 1, 1) + "4G\x1a" << QByteArray("BMP");
        QTest::newRow("slot the R10 lacks") << "R10" << kopf("MID", 1, 1, 1) << QByteArray("MID");
        // 92 blocks mean more than 91 * 110 = 10,010 bytes. Only the header is sent, so the
        // announced count alone has to cause the refusal.
        QTest::newRow("logo too large") << "VX70" << kopf("BMP", 0, 1, 92) << QByteArray("BMP");
    }
    void verweigerteUebertragungBehaeltAltes()
    {
        QFETCH(QString, modell);
        QFETCH(QByteArray, eingabe);
        QFETCH(QByteArray, typ);
        QTemporaryDir ordner;
        const QString alt = dateiSchreiben(ordner, "alt.bin", "ALT");
        // The same three-byte file fills both the logo and the ringtone, so either type has old
        // content to lose.
        SimuliertesTelefon telefon({"--model", modell, "--no-pacing", "--logo", alt, "--ringtone", alt});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);

        // Asks for errors with a code, since a plain ERROR would not satisfy the check below. The
        // echo keeps the lower case as typed.
        QCOMPARE(austauschen(*port, "at+cmee=1\r"), QByteArray("at+cmee=1\r\r\nOK\r\n"));
        QByteArray antwort;
        // Each piece waits for its answer before the next is sent. Only the last answer is kept,
        // so the refusal must fall on the final piece of the row.
        for (const QByteArray &teil : einheiten(eingabe))
            antwort = austauschen(*port, teil);
        QVERIFY2(antwort.contains("\r\n+CME ERROR: "), antwort.constData());
        QCOMPARE(telefon.gespeichert(typ == "BMP" ? "logo.bmp" : "ringtone0.mid"), QByteArray("ALT"));
    }

    void geraetLaesstSichWiederOeffnen()
    {
        SimuliertesTelefon telefon({"--no-pacing"});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        // The port is destroyed at the end of each round, so the second round shows that closing
        // the device does not end the phone.
        for (int runde = 0; runde < 2; ++runde) {
            const auto port = portOeffnen(telefon.geraet());
            QVERIFY(port);
            QCOMPARE(austauschen(*port, "AT+CGMM\r"), QByteArray("AT+CGMM\r\r\nVX70\r\n\r\nOK\r\n"));
        }
    }

    void taktMachtLangeAntwortLangsam()
    {
        QTemporaryDir ordner;
        // A ringtone of 450 bytes is read back as an answer of 990 characters.
        const QByteArray melodie = bytesMitMuster(450);
        // Pacing stays on here, unlike in most tests, because the timing is what is measured.
        SimuliertesTelefon telefon({"--ringtone", dateiSchreiben(ordner, "m.mid", melodie)});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);
        QVERIFY(telefon.ok("mark"));

        const QByteArray lesen = "AT^KBNR=\"MID\",0\r";
        QElapsedTimer uhr;
        uhr.start();
        const QByteArray antwort = austauschen(*port, lesen);
        const qint64 dauer = uhr.elapsed();
        // 450 bytes are 900 digits; the other 90 characters are the echo, the header lines, the
        // line ends and OK.
        QCOMPARE(antwort.size(), 990);
        QCOMPARE(gelesenerInhalt(antwort), melodie);
        // A lower bound only: no reply of this length can come faster at 19200 baud.
        QVERIFY2(dauer >= static_cast<qint64>(antwort.size() * Zeichenzeit * 1000.0),
                 qPrintable(QString::number(dauer)));
        // The command has 16 characters, so 1006 characters in both directions take at least
        // 0.523958 s.
        QCOMPARE(telefon.steuern("minimum"),
                 QStringLiteral("ok %1 rx 16 tx 990").arg((16 + 990) * Zeichenzeit, 0, 'f', 6));
    }

    void auflegenNachBloecken()
    {
        SimuliertesTelefon telefon({"--no-pacing", "--fault", "hangup 2"});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);

        // 600 digits in blocks of 220, 220 and 160.
        const QByteArray ziffern = bytesMitMuster(300).toHex().toUpper(); // 3 blocks
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(austauschen(*port, kopf("MID", 0, i, 3)).endsWith("\r\n> "));
            // The hang-up comes after the second block's OK, so this answer still arrives in full.
            QCOMPARE(austauschen(*port, ziffern.mid((i - 1) * 220, 220) + '\x1a'), QByteArray("\r\nOK\r\n"));
        }
        // The device closes on its own time in another process, so the state is polled.
        QTRY_VERIFY_WITH_TIMEOUT(telefon.steuern("state").contains("device closed"), 5000);
        // The third block never came, and a transfer cut short must leave no partial ringtone.
        QCOMPARE(telefon.gespeichert("ringtone0.mid"), QByteArray());
    }

    // Noise inside a block-read answer, at a byte offset counted from the
    // answer's first byte (the echo's), once.
    void rauschenImBlock_data()
    {
        QTest::addColumn<QByteArray>("rauschen");
        QTest::addColumn<QString>("maskiert");
        // The first column holds the raw bytes expected on the line, the second the same bytes
        // escaped as the fault command takes them.
        QTest::newRow("RING line") << QByteArray("\r\nRING\r\n") << "\\r\\nRING\\r\\n";
        QTest::newRow("stray CR") << QByteArray("\r") << "\\r";
    }
    void rauschenImBlock()
    {
        QFETCH(QByteArray, rauschen);
        QFETCH(QString, maskiert);
        QTemporaryDir ordner;
        const QByteArray logo = bytesMitMuster(2614);
        SimuliertesTelefon telefon({"--no-pacing", "--logo", dateiSchreiben(ordner, "l.bmp", logo)});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);
        const QByteArray lesen = "AT^KBNR=\"BMP\",0\r";
        const QByteArray sauber = austauschen(*port, lesen);
        QVERIFY(sauber.endsWith("\r\n\r\nOK\r\n"));
        // The command's echo has 16 characters. The 22 after it are a line break and the first
        // header with its own line break, so the noise goes in at offset 1038.
        const qsizetype versatz = lesen.size() + 22 + 1000; // after 1,000 digits of block 1
        QVERIFY(telefon.stoerung(QStringLiteral("noise %1 \"%2\" 1").arg(versatz).arg(maskiert)));

        // The noise is inserted into a copy of the clean answer, so every other byte must be
        // unchanged. The trailing 1 in the fault limits it to one answer, and the next read must
        // be clean again.
        QCOMPARE(austauschen(*port, lesen), QByteArray(sauber).insert(versatz, rauschen));
        QCOMPARE(austauschen(*port, lesen), sauber);
    }

    // A hang-up inside an answer: the program gets its first bytes, then the
    // device closes; the store is untouched.
    void auflegenInDerAntwort()
    {
        QTemporaryDir ordner;
        const QByteArray logo = bytesMitMuster(500);
        SimuliertesTelefon telefon({"--no-pacing", "--logo", dateiSchreiben(ordner, "l.bmp", logo)});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        QVERIFY(telefon.stoerung("hangup answer 300"));
        const QByteArray lesen = "AT^KBNR=\"BMP\",0\r";

        // Of the 300 bytes, 16 are the echo and 22 the header with its line breaks, which leaves
        // 262 of the 1000 digits.
        const QByteArray antwort = bisZumAuflegen(telefon.geraet(), lesen, 10000);
        QVERIFY(telefon.steuern("state").contains("device closed"));
        QCOMPARE(antwort.size(), 300);
        QVERIFY(antwort.startsWith(lesen + "\r\n^KBNR: \"BMP\",0,1,1\r\n"));
        QCOMPARE(telefon.gesendet().size(), 300);
        QCOMPARE(telefon.gespeichert("logo.bmp"), logo);
        // The fault is used up once it has struck, so the state no longer lists it.
        QVERIFY(!telefon.steuern("state").contains("hangup"));
    }

    // A hang-up inside the second data block of a transfer: no answer to it,
    // nothing stored.
    void auflegenImBlock()
    {
        SimuliertesTelefon telefon({"--no-pacing", "--fault", "hangup block 2 100"});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);
        const QByteArray ziffern = bytesMitMuster(300).toHex().toUpper(); // 3 blocks

        QVERIFY(austauschen(*port, kopf("MID", 0, 1, 3)).endsWith("\r\n> "));
        QCOMPARE(austauschen(*port, ziffern.mid(0, 220) + '\x1a'), QByteArray("\r\nOK\r\n"));
        QVERIFY(austauschen(*port, kopf("MID", 0, 2, 3)).endsWith("\r\n> "));
        // Taken before the second data block, so that any byte sent in reply to it would show as a
        // difference.
        const QByteArray bisher = telefon.gesendet();
        // Written without austauschen(), which would wait out its whole deadline for an answer
        // that is not coming. The polling below runs the event loop that sends the bytes.
        port->write(ziffern.mid(220, 220) + '\x1a');
        QTRY_VERIFY_WITH_TIMEOUT(telefon.steuern("state").contains("device closed"), 5000);
        QCOMPARE(telefon.gesendet(), bisher);
        QCOMPARE(telefon.gespeichert("ringtone0.mid"), QByteArray());
    }

    // The device unplugged and back: the link follows it to the new pair, the
    // store is kept, and a hang-up can be undone the same way.
    void geraetWegUndZurueck()
    {
        QTemporaryDir ordner;
        const QString verweis = ordner.filePath("telefon");
        const QByteArray logo = bytesMitMuster(300);
        SimuliertesTelefon telefon(
            {"--no-pacing", "--link", verweis, "--logo", dateiSchreiben(ordner, "l.bmp", logo)});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        // With --link the phone offers the link's name as its device, and the terminal behind it
        // may change.
        QCOMPARE(telefon.geraet(), verweis);
        const QString erstes = QFileInfo(verweis).symLinkTarget();
        QVERIFY(erstes.startsWith("/dev/"));
        auto port = portOeffnen(verweis);
        QVERIFY(port);
        QCOMPARE(austauschen(*port, "AT+CGMM\r"), QByteArray("AT+CGMM\r\r\nVX70\r\n\r\nOK\r\n"));

        QCOMPARE(telefon.steuern("device gone"), QStringLiteral("ok"));
        // exists() follows links and is also false for a dangling one, so the second test is
        // needed to show that the link itself is gone.
        QVERIFY(!QFileInfo::exists(verweis) && !QFileInfo(verweis).isSymLink());
        QVERIFY(telefon.steuern("state").contains("device closed"));
        // While the device is gone, a second removal and sending to it are both refused.
        QVERIFY(telefon.steuern("device gone").startsWith("error"));
        QVERIFY(telefon.steuern("send RING").startsWith("error"));
        port.reset();
        QVERIFY(!portOeffnen(verweis));

        const QString zurueck = telefon.steuern("device back");
        QVERIFY2(zurueck.startsWith("ok /dev/"), qPrintable(zurueck));
        // mid(3) cuts off "ok " and leaves the new device path, which the link must now point to.
        QCOMPARE(QFileInfo(verweis).symLinkTarget(), zurueck.mid(3));
        QVERIFY(telefon.steuern("device back").startsWith("error"));
        port = portOeffnen(verweis);
        QVERIFY(port);
        // The logo survived the change of device, since only the terminal was replaced and the
        // process kept running.
        QCOMPARE(gelesenerInhalt(austauschen(*port, "AT^KBNR=\"BMP\",0\r")), logo);

        QVERIFY(telefon.stoerung("hangup 0"));
        QTRY_VERIFY_WITH_TIMEOUT(telefon.steuern("state").contains("device closed"), 5000);
        QVERIFY(!QFileInfo(verweis).isSymLink());
        QVERIFY(telefon.steuern("device back").startsWith("ok /dev/"));
        port.reset(); // its lock on the name goes with it
        // The right side runs before the assignment releases the old port, so without the reset
        // above the old port would still hold its lock while the new one tries to open the same
        // name.
        port = portOeffnen(verweis);
        QVERIFY(port);
        QCOMPARE(austauschen(*port, "ATZ\r"), QByteArray("ATZ\r\r\nOK\r\n"));
    }

    void ablageUeberlebtDenNeustart()
    {
        // Declared before both simulators and so destroyed after them; the folder has to outlast
        // the first run's save and the second run.
        QTemporaryDir ordner;
        const QString ablage = ordner.filePath("ablage");
        const QByteArray logo = bytesMitMuster(2614);
        {
            // The inner scope ends the first simulator before the file is read, because saving
            // happens when it quits.
            SimuliertesTelefon telefon({"--no-pacing", "--store", ablage});
            QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
            const auto port = portOeffnen(telefon.geraet());
            QVERIFY(port);
            blockSchreiben(*port, "BMP", 0, logo);
            QCOMPARE(austauschen(*port, "AT^KRTC=17,2\r"), QByteArray("AT^KRTC=17,2\r\r\nOK\r\n"));
        } // quits and saves
        QFile datei(ablage + "/logo.bmp");
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), logo);

        // Started with the folder alone and no --logo, so the content can only come from the
        // store.
        SimuliertesTelefon wieder({"--no-pacing", "--store", ablage});
        QVERIFY2(wieder.starten(), qPrintable(wieder.fehler()));
        const auto port = portOeffnen(wieder.geraet());
        QVERIFY(port);
        QCOMPARE(gelesenerInhalt(austauschen(*port, "AT^KBNR=\"BMP\",0\r")), logo);
        // The setting made in the first run is kept along with the logo.
        QCOMPARE(austauschen(*port, "AT^KRTC?\r"), QByteArray("AT^KRTC?\r\r\n^KRTC: 17,2,0\r\n\r\nOK\r\n"));
    }

    void startfehler_data()
    {
        QTest::addColumn<QStringList>("optionen");
        // GROSS stands for a path that is known only at run time; the test replaces it with a file
        // of 10,000 bytes.
        QTest::newRow("logo larger than the store") << QStringList{"--logo", "GROSS"};
        QTest::newRow("missing file") << QStringList{"--ringtone", "/nonexistent/melodie.mid"};
        QTest::newRow("unknown option") << QStringList{"--colour"};
        QTest::newRow("option without value") << QStringList{"--model"};
        QTest::newRow("unknown fault") << QStringList{"--fault", "smoke"};
        QTest::newRow("link option without value") << QStringList{"--link"};
    }
    void startfehler()
    {
        QFETCH(QStringList, optionen);
        QTemporaryDir ordner;
        optionen.replaceInStrings("GROSS", dateiSchreiben(ordner, "gross.bmp", QByteArray(10000, 'x')));
        QProcess prozess;
        // Runs the executable directly, since no device is expected and only the exit code and the
        // two output streams matter.
        prozess.start(QStringLiteral(ZEVIZIZAZ_PHONESIM), optionen);
        QVERIFY(prozess.waitForFinished(10000));
        QCOMPARE(prozess.exitCode(), 2);
        QCOMPARE(prozess.readAllStandardOutput(), QByteArray()); // no device offered
        QVERIFY(!prozess.readAllStandardError().isEmpty());
    }

    void steuerungAntwortet_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("antwortBeginn");
        // The answer is compared by its beginning only, so whatever follows the device state is
        // left open. This row also pins the defaults of a start without options.
        QTest::newRow("state") << "state" << "ok model VX70 sim on cmee 0 pacing on device open";
        QTest::newRow("no SIM") << "sim off" << "ok";
        QTest::newRow("sim without value") << "sim" << "error";
        QTest::newRow("model") << "model N60a" << "ok";
        QTest::newRow("fault") << "fault split 2 5" << "ok";
        QTest::newRow("bad fault") << "fault split" << "error";
        QTest::newRow("store without folder") << "store save" << "error";
        QTest::newRow("unknown") << "launch" << "error unknown command";
        QTest::newRow("noise") << "fault noise 40 \"\\r\" 1" << "ok";
        QTest::newRow("device without what") << "device" << "error";
        QTest::newRow("device back while open") << "device back" << "error";
    }
    void steuerungAntwortet()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, antwortBeginn);
        SimuliertesTelefon telefon;
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        QVERIFY2(telefon.steuern(befehl).startsWith(antwortBeginn), qPrintable(telefon.steuern(befehl)));
    }

    // A counted delay holds back only the next answer; a pause holds an
    // answer after its first bytes. The wire log's times show both.
    void verzoegerungUndPause()
    {
        SimuliertesTelefon telefon({"--no-pacing"});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);
        const QByteArray cgmm = "AT+CGMM\r";
        const QByteArray antwort = "AT+CGMM\r\r\nVX70\r\n\r\nOK\r\n";

        // Delays one answer by 300 ms. The count of 1 is then used up, which the state confirms
        // before the next fault is set.
        QVERIFY(telefon.stoerung("slow 300 1"));
        QCOMPARE(austauschen(*port, cgmm), antwort);
        QVERIFY(telefon.steuern("state").endsWith("faults none"));
        // Holds one answer for 300 ms after its first 5 bytes. The second exchange below runs with
        // no fault left and serves as the comparison.
        QVERIFY(telefon.stoerung("pause 5 300 1"));
        QCOMPARE(austauschen(*port, cgmm), antwort);
        QCOMPARE(austauschen(*port, cgmm), antwort);

        // Times of the lines received and sent, in order. The simulator logs
        // what it sent after it sent it, so the last line may still be coming.
        const auto zeilenLesen = [&telefon] {
            // Opens the log afresh on each call, because the simulator keeps adding to it. A log
            // that cannot be opened gives an empty list, and the polling tries again.
            QFile log(telefon.protokollPfad());
            QList<QPair<double, QByteArray>> zeilen;
            if (!log.open(QIODevice::ReadOnly))
                return zeilen;
            for (const QByteArray &zeile : log.readAll().split('\n')) {
                // The time stands before the first space, followed by "<" for received or ">" for
                // sent. Other lines are skipped. The stored text keeps the arrow, which mid(2)
                // strips further down.
                const qsizetype pos = zeile.indexOf(' ');
                if (pos > 0 && (zeile.mid(pos, 3) == " < " || zeile.mid(pos, 3) == " > "))
                    zeilen.append({zeile.left(pos).toDouble(), zeile.mid(pos + 1)});
            }
            return zeilen;
        };
        // Received, sent late; received, sent in two pieces held apart; received, sent at once.
        QTRY_COMPARE_WITH_TIMEOUT(zeilenLesen().size(), 7, 10000);
        const auto zeilen = zeilenLesen();
        QVERIFY2(zeilen[1].first - zeilen[0].first >= 0.3, qPrintable(QString::number(zeilen[1].first - zeilen[0].first)));
        // The first piece is the 5 bytes "AT+CG" and the second is the rest. Both are turned back
        // from the log's notation before comparing.
        QCOMPARE(ausProtokoll(zeilen[3].second.mid(2)), antwort.left(5));
        QCOMPARE(ausProtokoll(zeilen[4].second.mid(2)), antwort.mid(5));
        QVERIFY2(zeilen[4].first - zeilen[3].first >= 0.3, qPrintable(QString::number(zeilen[4].first - zeilen[3].first)));
        QCOMPARE(ausProtokoll(zeilen[6].second.mid(2)), antwort);
    }

    void steuerungWirktWaehrendDesLaufs()
    {
        SimuliertesTelefon telefon({"--no-pacing"});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        const auto port = portOeffnen(telefon.geraet());
        QVERIFY(port);
        // The model changes while the port stays open, and the next answer already uses the new
        // name.
        QVERIFY(telefon.ok("model Nokia 3310"));
        QCOMPARE(austauschen(*port, "AT+CGMM\r"), QByteArray("AT+CGMM\r\r\nNokia 3310\r\n\r\nOK\r\n"));
        QVERIFY(telefon.ok("model VX70"));
        QVERIFY(telefon.ok("sim off"));
        QCOMPARE(austauschen(*port, "AT^KCKS?\r"), QByteArray("AT^KCKS?\r\r\n^KCKS: 0\r\n\r\nOK\r\n"));
        QVERIFY(telefon.ok("fault unsolicited \"\\r\\nRING\\r\\n\" 1"));
        // The RING comes before the echo and is part of the same reading. Its count of 1 is then
        // spent, so the second ATZ gets a clean answer.
        QCOMPARE(austauschen(*port, "ATZ\r"), QByteArray("\r\nRING\r\nATZ\r\r\nOK\r\n"));
        QCOMPARE(austauschen(*port, "ATZ\r"), QByteArray("ATZ\r\r\nOK\r\n"));
    }
};

// Supplies main() with an application object, which the serial port's signals and the waits above
// depend on. The moc include has to follow the class, since the class is declared in this source
// file and not in a header.
QTEST_MAIN(tst_phonesim)
#include "tst_phonesim.moc"
