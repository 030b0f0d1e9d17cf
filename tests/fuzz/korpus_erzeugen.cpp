// Writes the seed corpora of the fuzz targets: inputs of the shapes the
// phone, the user's files and the settings file really have, the damage a
// cable or an editor does to them, and every input that ever broke the
// program. Deterministic: the same files on every run.
//
//   korpus_erzeugen tests/fuzz/corpus

#include "Bildkoepfe.h"
#include "SchwereMidi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include <cstdio>

namespace {

QDir g_wurzel;

void ablegen(const char *ziel, const QString &name, const QByteArray &daten)
{
    g_wurzel.mkpath(QString::fromLatin1(ziel));
    QFile datei(g_wurzel.filePath(QString::fromLatin1(ziel) + u'/' + name));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(daten) != daten.size()) {
        std::fprintf(stderr, "kann %s/%s nicht schreiben\n", ziel, qPrintable(name));
        std::exit(1);
    }
}

QRandomGenerator g_zufall(20261215);

QByteArray zufallsBytes(qsizetype n)
{
    QByteArray b(n, '\0');
    for (char &c : b)
        c = char(g_zufall.bounded(256));
    return b;
}

// --- AT channel (fuzz_antwort) ---

// Indexes into fuzz_antwort's command and time-out tables.
enum Befehl { ATZ, CGMM, KCKS, CMEE0, KRTC, CALM, CVIB, KBNR_BMP, KBNR_MID, KBNW };
const QByteArray Befehlstexte[] = {"ATZ\r",      "AT+CGMM\r",  "AT^KCKS?\r", "AT+CMEE=0\r",
                                   "AT^KRTC?\r", "AT+CALM?\r", "AT+CVIB?\r", "AT^KBNR=\"BMP\",0\r",
                                   "AT^KBNR=\"MID\",2\r", "AT^KBNW=\"BMP\",0,1,1\r"};
enum Zeit { Z50ms, Z100ms, Z500ms, Z1s, Z2s, Z3_5s, Z5s, Z10s };

// A piece is due pause² / 2 ms after the one before.
struct Skript {
    QByteArray d;
    Skript(Befehl b, Zeit z, bool bisRuhe = false) { d += char(b); d += char(z | (bisRuhe ? 8 : 0)); }
    // kind 0: piece, 1: starts the next answer, 2: endless chunk, 3: then the device fails
    Skript &satz(int art, int pause, const QByteArray &daten)
    {
        for (qsizetype ab = 0; ab < daten.size() || ab == 0; ab += 255) {
            d += char(ab == 0 ? art : 0);
            d += char(ab == 0 ? pause : 0);
            const QByteArray teil = daten.mid(ab, 255);
            d += char(teil.size());
            d += teil;
            if (daten.isEmpty())
                break;
        }
        return *this;
    }
    Skript &stueck(const QByteArray &daten, int pause = 0) { return satz(0, pause, daten); }
};

QByteArray mitEcho(Befehl b, const QByteArray &inhalt)
{
    return Befehlstexte[b] + "\r\n" + inhalt + (inhalt.isEmpty() ? "" : "\r\n") + "\r\nOK\r\n";
}

QByteArray bloeckeAntwort(const QByteArray &typ, int slot, const QByteArray &objekt, qsizetype block);

void kanalKorpus()
{
    const char *z = "fuzz_antwort";
    const std::pair<Befehl, QByteArray> antworten[] = {
        {ATZ, ""}, {CGMM, "VX70"}, {CGMM, "R10"}, {KCKS, "^KCKS: 1"}, {CMEE0, ""},
        {KRTC, "^KRTC: 5,3,0"}, {CALM, "+CALM: 0"}, {CVIB, "+CVIB: 1"}};
    for (const auto &[b, inhalt] : antworten)
        ablegen(z, QStringLiteral("ok_%1").arg(int(b)), Skript(b, Z1s).stueck(mitEcho(b, inhalt)).d);
    const QByteArray logo = bloeckeAntwort("BMP", 0, zufallsBytes(2614), 1111);
    ablegen(z, "blocklesen_logo", Skript(KBNR_BMP, Z3_5s, true).stueck(mitEcho(KBNR_BMP, logo)).d);
    Skript langsam(KBNR_MID, Z2s, true);
    const QByteArray ton = mitEcho(KBNR_MID, bloeckeAntwort("MID", 2, zufallsBytes(900), 176));
    for (qsizetype ab = 0; ab < ton.size(); ab += 200)
        langsam.stueck(ton.mid(ab, 200), 40);
    ablegen(z, "blocklesen_klingelton_langsam", langsam.d);
    ablegen(z, "datenaufforderung", Skript(KBNW, Z5s).stueck(Befehlstexte[KBNW] + "\r\r\n> ").d);
    ablegen(z, "error_dann_ok",
            Skript(CGMM, Z1s).stueck(Befehlstexte[CGMM] + "\r\nERROR\r\n").satz(1, 0, mitEcho(CGMM, "P60a")).d);
    ablegen(z, "cme_error", Skript(KCKS, Z1s).stueck(Befehlstexte[KCKS] + "\r\n+CME ERROR: 10\r\n").d);
    ablegen(z, "cme_error_geteilt",
            Skript(KCKS, Z1s).stueck(Befehlstexte[KCKS] + "\r\n+CME ").stueck("ERROR: 10\r\n", 10).d);
    Skript einzeln(CGMM, Z1s);
    for (char c : mitEcho(CGMM, "N60a"))
        einzeln.stueck(QByteArray(1, c), 2);
    ablegen(z, "einzelne_bytes", einzeln.d);
    // 44²/2 = 968 ms and 45²/2 = 1012 ms: just before and just after one second.
    ablegen(z, "knapp_vor_zeitende", Skript(CGMM, Z1s).stueck(Befehlstexte[CGMM]).stueck("\r\nT60a\r\n\r\nOK\r\n", 44).d);
    ablegen(z, "knapp_nach_zeitende",
            Skript(CGMM, Z1s).stueck(Befehlstexte[CGMM]).stueck("\r\nT60a\r\n\r\nOK\r\n", 45).satz(1, 3, mitEcho(CGMM, "T60a")).d);
    ablegen(z, "stille", Skript(ATZ, Z100ms).d);
    ablegen(z, "endloser_strom", Skript(KBNR_BMP, Z10s, true).satz(2, 1, QByteArray("0123456789ABCDEF").repeated(8)).d);
    // One byte every 2 ms for the whole time-out, three times: thousands of
    // passes of the wait (a run of it took 13 s on a loaded machine).
    ablegen(z, "langsamer_strom", Skript(CALM, Z10s).satz(2, 2, "\x80").d);
    ablegen(z, "endloser_strom_sofort", Skript(ATZ, Z1s).satz(2, 0, "RING\r\n").d);
    ablegen(z, "aufgelegt_mitten_in_antwort",
            Skript(KBNR_BMP, Z5s, true).stueck(mitEcho(KBNR_BMP, logo).left(900)).satz(3, 20, "AB").d);
    ablegen(z, "ring_mitten_in_antwort",
            Skript(CGMM, Z1s).stueck(Befehlstexte[CGMM] + "\r\n").stueck("\r\nRING\r\n", 5).stueck("VX70\r\n\r\nOK\r\n", 5).d);
    ablegen(z, "no_carrier", Skript(ATZ, Z1s).stueck("\r\nNO CARRIER\r\n").d);
}

// --- Block-read replies (fuzz_logolesen, fuzz_klingeltonlesen) ---

QByteArray kopf(const QByteArray &typ, int slot, qsizetype k, qsizetype n)
{
    return "^KBNR: \"" + typ + "\"," + QByteArray::number(slot) + ',' + QByteArray::number(k) + ','
        + QByteArray::number(n);
}

QByteArray bloeckeAntwort(const QByteArray &typ, int slot, const QByteArray &objekt, qsizetype block)
{
    QByteArrayList zeilen;
    const qsizetype n = (objekt.size() + block - 1) / block;
    for (qsizetype k = 0; k < n; ++k)
        zeilen << kopf(typ, slot, k + 1, n) << objekt.mid(k * block, block).toHex().toUpper();
    return zeilen.join("\r\n");
}

void leseKorpus(const char *z, const QByteArray &typ, qsizetype block, const QList<qsizetype> &groessen)
{
    const bool midi = typ == "MID";
    const auto ablegenMit = [&](const QString &name, int slot, bool objektform, const QByteArray &inhalt) {
        ablegen(z, name, QByteArray(1, char((objektform ? 1 : 0) | (slot << 1))) + inhalt);
    };
    for (qsizetype groesse : groessen) {
        const int slot = midi ? int(groesse % 3) : 0;
        const QByteArray objekt = zufallsBytes(groesse);
        const QByteArray gut = bloeckeAntwort(typ, slot, objekt, block);
        const QString n = QString::number(groesse);
        ablegenMit("gut_" + n, slot, false, gut);
        ablegenMit("objekt_" + n, slot, true, objekt);
        ablegenMit("klein_" + n, slot, false, QByteArray(gut).replace(gut.mid(gut.indexOf("\r\n") + 2, 8), gut.mid(gut.indexOf("\r\n") + 2, 8).toLower()));
        if (gut.count("\r\n") < 3)
            continue;
        // The two faults a real cable showed: an unsolicited line and a stray
        // CR inside a block's digits gave a shorter file reported as read.
        const qsizetype imBlock = gut.indexOf("\r\n") + 2 + 100;
        ablegenMit("fund_ring_im_block_" + n, slot, false, QByteArray(gut).insert(imBlock, "\r\nRING\r\n"));
        ablegenMit("fund_cr_im_block_" + n, slot, false, QByteArray(gut).insert(imBlock, '\r'));
        ablegenMit("lf_im_block_" + n, slot, false, QByteArray(gut).insert(imBlock, '\n'));
        ablegenMit("ziffer_fehlt_" + n, slot, false, QByteArray(gut).remove(imBlock, 1));
        ablegenMit("paar_fehlt_" + n, slot, false, QByteArray(gut).remove(imBlock, 2));
        ablegenMit("spaetantwort_" + n, slot, false, gut.mid(imBlock));
        ablegenMit("ring_am_ende_" + n, slot, false, gut + "\r\nRING");
        ablegenMit("letzter_block_fehlt_" + n, slot, false, gut.left(gut.lastIndexOf("\r\n^KBNR")));
    }
    if (!midi)
        ablegenMit("vx70_logo_2614", 0, false, bloeckeAntwort(typ, 0, zufallsBytes(2614), 1111));
}

// --- Ringer replies (fuzz_klingelantwort) ---

void klingelKorpus()
{
    const char *z = "fuzz_klingelantwort";
    const char *inhalte[][2] = {
        {"\x00", "^KRTC: 5,3,0"}, {"\x00", "^KRTC: 41,2,0"}, {"\x00", "^KRTC: 12,0,1"}, {"\x00", "^KRTC: 7,5,0"},
        {"\x00", "^KRTC: x,3,0"}, {"\x00", "^KRTC: 123,3,0"}, {"\x01", "+CALM: 0"},      {"\x01", "+CALM: 1"},
        {"\x01", "+CALM: 2"},     {"\x01", "+CALM: 3"},       {"\x02", "+CVIB: 1"},      {"\x02", "+CVIB: 0"},
        {"\x03", "^KRTC: 5,3,1"}, {"\x03", "^KRTC: 5,3,0"},   {"\x00", "+CME ERROR: 3"}};
    int i = 0;
    for (int modell = 0; modell < 5; ++modell)
        for (const auto &[frage, inhalt] : inhalte)
            ablegen(z, QStringLiteral("m%1_%2").arg(modell + 1).arg(i++),
                    QByteArray(1, char(modell)) + QByteArray(frage, 1) + inhalt);
}

// --- Settings file (fuzz_ini) ---

void iniKorpus()
{
    const char *z = "fuzz_ini";
    const QByteArray datei = "[frmEinstellungen]\r\nVersion=1.0.2\r\nComport=3\r\nSchriftWarnung=0\r\n\r\n"
                             "[frmBmpMid]\r\nDriveBmp=/\r\nPathBmp=/home/nutzer/Bilder\r\nDriveMidi=/\r\n"
                             "PathMidi=/home/nutzer/Töne\r\n\r\n[Schnittstellen]\r\nCOM1=/dev/ttyUSB0\r\n";
    const auto eintrag = [](const QByteArray &a, const QByteArray &s, const QByteArray &w, const QByteArray &text) {
        return a + '\x01' + s + '\x01' + w + '\x01' + text;
    };
    ablegen(z, "leer", eintrag("frmEinstellungen", "Version", "1.0.2", ""));
    ablegen(z, "comport_ersetzen", eintrag("frmEinstellungen", "Comport", "5", datei));
    ablegen(z, "comport_gross_klein", eintrag("FRMEINSTELLUNGEN", "comport", " 7x", datei));
    ablegen(z, "neuer_schluessel", eintrag("frmBmpMid", "PathMidi2", "/tmp/a b", datei));
    ablegen(z, "neuer_abschnitt", eintrag("Neu", "Wert", "x", datei));
    ablegen(z, "nur_lf", eintrag("frmBmpMid", "PathBmp", "/mnt", QByteArray(datei).replace("\r\n", "\n")));
    ablegen(z, "nur_cr", eintrag("frmBmpMid", "DriveBmp", "/mnt", QByteArray(datei).replace("\r\n", "\r")));
    ablegen(z, "bom", eintrag("frmEinstellungen", "Version", "1.0.2", "\xEF\xBB\xBF" + datei));
    ablegen(z, "ohne_schluss_umbruch", eintrag("frmEinstellungen", "Neu", "1", datei.chopped(2)));
    ablegen(z, "wert_300_zeichen", eintrag("frmBmpMid", "PathBmp", QByteArray(300, 'a'), datei));
    ablegen(z, "wert_mehrzeilig", eintrag("frmBmpMid", "PathBmp", "/a\r\n[frmEinstellungen]\r\nVersion=9", datei));
    ablegen(z, "umlaute", eintrag("frmBmpMid", "PathBmp", "/home/Jürgen/Bilder ä", datei));
    ablegen(z, "doppelter_abschnitt", eintrag("frmBmpMid", "PathBmp", "/x", datei + "[frmBmpMid]\r\nPathBmp=/y\r\n"));
    ablegen(z, "leerzeichen_um_namen", eintrag(" frmBmpMid ", " PathBmp ", "  /x  ", "[ frmBmpMid ]\n PathBmp =  /alt\n"));
    ablegen(z, "kaputt", eintrag("frmEinstellungen", "Comport", "-12", "[frmEin\r\n=\r\n[]\r\nComport\r\n===\r\n\x00\xff"));
    ablegen(z, "grosse_zahl", eintrag("frmEinstellungen", "Comport", "99999999999999999999999", datei));
    // Found: a value starting with U+FEFF lost that character when read back.
    ablegen(z, "fund_feff_am_wertanfang", eintrag("n\xEF\xBB\xBF[frmEiompon", "1.0.2",
                                                  "\xEF\xBB\xBF\xEF\xBB\xBF[frmEiompon", "1.0huta/azer"));
}

// --- Pictures (fuzz_bild) ---

QImage muster(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x ^ y) * 11 % 256));
    return bild;
}

QByteArray kodiert(const QImage &bild, const char *format, int qualitaet = -1, bool progressiv = false,
                   int kompression = -1)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    schreiber.setQuality(qualitaet);
    schreiber.setProgressiveScanWrite(progressiv);
    schreiber.setCompression(kompression);
    schreiber.write(bild);
    return daten;
}

// Broad colour bands: a picture large enough to be read reduced that still
// packs into a few kilobytes.
QImage baender(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x / 50 * 30, y / 40 * 35, 128));
    return bild;
}

void setzen32(QByteArray &d, qsizetype an, quint32 wert) { qToLittleEndian(wert, d.data() + an); }

// A 4-bit BMP with a 16-colour table, as the program writes it for the phone.
QByteArray bmp4(int breite, int hoehe, qsizetype datenBytes)
{
    QByteArray d(54 + 64, '\0');
    d[0] = 'B';
    d[1] = 'M';
    setzen32(d, 10, 118);
    setzen32(d, 14, 40);
    setzen32(d, 18, quint32(breite));
    setzen32(d, 22, quint32(hoehe));
    qToLittleEndian<quint16>(1, d.data() + 26);
    qToLittleEndian<quint16>(4, d.data() + 28);
    for (int i = 0; i < 16; ++i)
        setzen32(d, 54 + 4 * i, quint32(i * 0x111111));
    d += zufallsBytes(datenBytes);
    setzen32(d, 2, quint32(d.size()));
    return d;
}

void bildKorpus()
{
    const char *z = "fuzz_bild";
    const QImage bild = muster(QSize(40, 24));
    ablegen(z, "bmp24", kodiert(bild, "bmp"));
    ablegen(z, "bmp8", kodiert(bild.convertToFormat(QImage::Format_Indexed8), "bmp"));
    ablegen(z, "bmp1", kodiert(bild.convertToFormat(QImage::Format_Mono), "bmp"));
    ablegen(z, "bmp4_logo", bmp4(102, 80, 51 * 80 + 80));
    ablegen(z, "jpeg", kodiert(bild, "jpeg", 80));
    ablegen(z, "jpeg_progressiv", kodiert(muster(QSize(64, 48)), "jpeg", 50, true));
    ablegen(z, "jpeg_gross", kodiert(muster(QSize(400, 300)), "jpeg", 20));
    ablegen(z, "jpeg_hochkant", kodiert(muster(QSize(12, 30)), "jpeg", 90));
    // Two GIFs made by an image editor: a 24 × 16 gradient in 16 colours and
    // a 12 × 10 animation of two frames.
    ablegen(z, "gif_verlauf", QByteArray::fromHex(
        "47494638396118001000f30000ff0000ee0011dd0022cc0033bb0044aa00559900668800777700886600995500aa4400"
        "bb3300cc2200dd1100ee0000ff21f90400000000002c000000001800100000045c10c849ab9d21ebcdbb1660288e6438"
        "9c68aaae28e1be702cbf456ddf786e1b7cefffc0de61482c1a8f448472c96c3a9789a8744aad4a15d8ac76cbcd2ebee0"
        "b0780c6698cfe8b4fadc68bbdff0b8db41afdbeff8fa63cfeffbff7c11003b"));
    ablegen(z, "gif_animiert", QByteArray::fromHex(
        "4749463839610c000a00f00000ffff000000ff21f904000a00000021ff0b4e45545343415045322e3003010000002c00"
        "0000000c000a0000020f848fa919edc15e8b923eeb96de3c150021f904000a0000002c000000000c000a008000800000"
        "00000209848fa9cbed0fa39c05003b"));
    ablegen(z, "png", kodiert(bild, "png"));
    ablegen(z, "png_alpha", kodiert(bild.convertToFormat(QImage::Format_ARGB32).copy(0, 0, 20, 24), "png"));
    ablegen(z, "png_palette", kodiert(bild.convertToFormat(QImage::Format_Indexed8), "png"));
    ablegen(z, "png_grau16", kodiert(bild.convertToFormat(QImage::Format_Grayscale16), "png"));
    ablegen(z, "png_gross", kodiert(baender(QSize(400, 300)), "png"));
    const QByteArray webp = kodiert(bild, "webp", 100);
    ablegen(z, "webp_verlustfrei", webp);
    ablegen(z, "webp", kodiert(bild, "webp", 50));
    ablegen(z, "webp_erweitert", webpMitLeinwand(webp, bild.size(), false));
    ablegen(z, "webp_animiert", webpMitLeinwand(webp, QSize(64, 30), true));
    ablegen(z, "tiff", kodiert(bild.copy(0, 0, 20, 24), "tiff"));
    ablegen(z, "tiff_lzw", kodiert(bild, "tiff", -1, false, 1));
    ablegen(z, "tiff_mono", kodiert(bild.convertToFormat(QImage::Format_Mono), "tiff"));
    // Headers that claim 900 megapixels (an animation's canvas 100), with
    // the few pixels of a small picture behind them.
    ablegen(z, "png_30000x30000", pngMitGroesse(kodiert(bild, "png"), QSize(30000, 30000)));
    ablegen(z, "webp_30000x30000", webpMitLeinwand(webp, QSize(30000, 30000), false));
    ablegen(z, "webp_animiert_auf_10000x10000", webpMitLeinwand(webp, QSize(10000, 10000), true));
    ablegen(z, "tiff_30000x30000", tiffMitGroesse(kodiert(bild.copy(0, 0, 20, 24), "tiff"), QSize(30000, 30000)));
    // Found by fuzz_bild: the animation's 12 x 10 frames on a logical screen
    // of 64500 x 10 pixels, which the decoder took whole.
    QByteArray breitesGif = QByteArray::fromHex(
        "4749463839610c000a00f00000ffff000000ff21f904000a00000021ff0b4e45545343415045322e3003010000002c00"
        "0000000c000a0000020f848fa919edc15e8b923eeb96de3c150021f904000a0000002c000000000c000a008000800000"
        "00000209848fa9cbed0fa39c05003b");
    qToLittleEndian<quint16>(64500, breitesGif.data() + 6);
    ablegen(z, "fund_gif_bildschirm_64500x10", breitesGif);
    // The pictures that once took gigabytes or seconds: an ICNS file (which
    // Qt's ICNS reader takes) whose element claims a picture of 30000 ×
    // 20000 pixels, in 212 bytes; a monochrome BMP of 1 × 33,000,000 pixels
    // in 126 bytes; a 4-bit BMP of 524,392 × 48 pixels.
    QByteArray icns = "icns" + QByteArray(4, '\0') + "ic10" + QByteArray(4, '\0');
    icns += QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray::fromHex("0000753000004e200806000000");
    icns += QByteArray(4, '\0') + zufallsBytes(212 - icns.size() - 4);
    qToBigEndian<quint32>(212, icns.data() + 4);
    qToBigEndian<quint32>(204, icns.data() + 12);
    icns.resize(212);
    ablegen(z, "fund_icns_2gib", icns);
    QByteArray hoch = QByteArray::fromHex("424d7e000000000000003e000000280000000100000040883c0201000100"
                                          "0000000000000000000000000000000002000000000000000000000000ffffff00");
    hoch.append(QByteArray(126 - hoch.size(), '\xaa'));
    ablegen(z, "fund_bmp_1x33000000", hoch);
    ablegen(z, "fund_bmp4_524392x48", bmp4(524392, 48, 400));
    ablegen(z, "bmp_20001x1", bmp4(20001, 1, 64));
}

// --- MIDI files (fuzz_midi) ---

QByteArray vlq(quint32 wert)
{
    QByteArray b(1, char(wert & 0x7F));
    while (wert >>= 7)
        b.prepend(char(0x80 | (wert & 0x7F)));
    return b;
}

QByteArray spur(const QByteArray &ereignisse)
{
    QByteArray d = "MTrk" + QByteArray(4, '\0') + ereignisse;
    qToBigEndian<quint32>(quint32(ereignisse.size()), d.data() + 4);
    return d;
}

QByteArray midi(int format, quint16 teilung, const QList<QByteArray> &spuren)
{
    QByteArray d = QByteArray("MThd\0\0\0\x06", 8) + QByteArray(6, '\0');
    qToBigEndian<quint16>(quint16(format), d.data() + 8);
    qToBigEndian<quint16>(quint16(spuren.size()), d.data() + 10);
    qToBigEndian<quint16>(teilung, d.data() + 12);
    for (const QByteArray &s : spuren)
        d += spur(s);
    return d;
}

const QByteArray Ende = QByteArray("\x00\xFF\x2F\x00", 4);

QByteArray tempo(quint32 mikrosekunden)
{
    return QByteArray("\x00\xFF\x51\x03", 4) + QByteArray(1, char(mikrosekunden >> 16))
        + QByteArray(1, char(mikrosekunden >> 8)) + QByteArray(1, char(mikrosekunden));
}

QByteArray noten(int anzahl, quint32 abstand)
{
    QByteArray d = QByteArray("\x00\xC0\x05", 3);
    for (int i = 0; i < anzahl; ++i)
        d += vlq(i ? abstand : 0) + QByteArray(1, '\x90') + char(60 + i % 12) + char(100) + vlq(abstand)
            + QByteArray(1, '\x80') + char(60 + i % 12) + char(0);
    return d;
}

QByteArray meta(int art, const QByteArray &daten)
{
    return QByteArray(1, '\xFF') + char(art) + vlq(quint32(daten.size())) + daten;
}

// One track of a piece as a sequencer writes it: events at absolute ticks,
// stored with their deltas and running status.
class Spurschreiber {
public:
    void ereignis(quint32 tick, const QByteArray &nachricht)
    {
        daten_ += vlq(tick - zuletzt_);
        zuletzt_ = tick;
        const char status = nachricht.at(0);
        const bool kanal = (status & 0xF0) != 0xF0;
        daten_ += kanal && status == laufend_ ? nachricht.mid(1) : nachricht;
        laufend_ = kanal ? status : 0;
    }
    QByteArray ende(quint32 tick)
    {
        ereignis(tick, meta(0x2F, {}));
        return daten_;
    }
    qsizetype groesse() const { return daten_.size(); }

private:
    QByteArray daten_;
    quint32 zuletzt_ = 0;
    char laufend_ = 0;
};

QByteArray kanalNachricht(int status, int kanal, int a, int b = -1)
{
    QByteArray n(1, char(status | kanal));
    n += char(a & 0x7F);
    if (b >= 0)
        n += char(b & 0x7F);
    return n;
}

// A piece of the kind real MIDI files hold, of about `zielgroesse` bytes: a
// conductor track (names, time and key signature, tempo changes, markers)
// and `stimmen` instrument tracks (GM reset, program, controllers, pitch
// bend, notes ended by a velocity of 0 in running status, lyrics, a drum
// track on channel 10), 480 ticks per quarter, bar after bar.
QByteArray echtesStueck(int stimmen, qsizetype zielgroesse)
{
    constexpr quint32 Viertel = 480, Takt = 4 * Viertel;
    Spurschreiber dirigent;
    dirigent.ereignis(0, meta(0x03, "Stueck"));
    dirigent.ereignis(0, meta(0x02, "(c) zevizizaz-Tests"));
    dirigent.ereignis(0, meta(0x58, QByteArray::fromHex("04021808")));
    dirigent.ereignis(0, meta(0x59, QByteArray::fromHex("0000")));
    dirigent.ereignis(0, meta(0x51, QByteArray::fromHex("07A120")));
    QList<Spurschreiber> spuren(stimmen);
    for (int s = 0; s < stimmen; ++s) {
        const int kanal = s == stimmen - 1 ? 9 : s % 9;
        Spurschreiber &sp = spuren[s];
        sp.ereignis(0, meta(0x03, "Stimme " + QByteArray::number(s + 1)));
        if (s == 0)
            sp.ereignis(0, QByteArray::fromHex("F0057E7F0901F7"));
        sp.ereignis(0, kanalNachricht(0xC0, kanal, int(g_zufall.bounded(128))));
        sp.ereignis(0, kanalNachricht(0xB0, kanal, 7, 90 + int(g_zufall.bounded(30))));
        sp.ereignis(0, kanalNachricht(0xB0, kanal, 10, int(g_zufall.bounded(128))));
        sp.ereignis(0, kanalNachricht(0xB0, kanal, 91, 40));
    }
    auto gesamt = [&] {
        qsizetype n = 14 + 8 + dirigent.groesse();
        for (const Spurschreiber &sp : spuren)
            n += 8 + sp.groesse();
        return n;
    };
    quint32 takt = 0;
    // Room for the track ends and the last bar.
    while (gesamt() + 64 * stimmen + 400 < zielgroesse) {
        const quint32 anfang = takt * Takt;
        if (takt % 8 == 0)
            dirigent.ereignis(anfang, meta(0x06, "Teil " + QByteArray::number(takt / 8 + 1)));
        if (takt % 16 == 4)
            dirigent.ereignis(anfang, meta(0x51, QByteArray::fromHex(takt % 32 == 4 ? "0927C0" : "07A120")));
        for (int s = 0; s < stimmen; ++s) {
            const bool trommel = s == stimmen - 1;
            const int kanal = trommel ? 9 : s % 9;
            const quint32 schritt = trommel ? Viertel / 2 : Viertel / quint32(1 << (s % 3));
            Spurschreiber &sp = spuren[s];
            if (!trommel && takt % 4 == 2)
                sp.ereignis(anfang, kanalNachricht(0xE0, kanal, 0, 64 + int(g_zufall.bounded(8))));
            for (quint32 t = anfang; t < anfang + Takt; t += schritt) {
                const int taste = trommel ? 35 + int(g_zufall.bounded(12)) : 36 + 12 * (s % 4) + int(g_zufall.bounded(24));
                if (s == 0 && t % Viertel == 0 && g_zufall.bounded(4) == 0)
                    sp.ereignis(t, meta(0x05, "la"));
                sp.ereignis(t, kanalNachricht(0x90, kanal, taste, 40 + int(g_zufall.bounded(80))));
                sp.ereignis(t + schritt - schritt / 8, kanalNachricht(0x90, kanal, taste, 0));
            }
        }
        ++takt;
    }
    QList<QByteArray> alle{dirigent.ende(takt * Takt)};
    for (Spurschreiber &sp : spuren)
        alle << sp.ende(takt * Takt);
    return midi(1, Viertel, alle);
}

void midiKorpus()
{
    const char *z = "fuzz_midi";
    ablegen(z, "format0", midi(0, 96, {tempo(500000) + noten(8, 48) + Ende}));
    ablegen(z, "format1", midi(1, 480, {tempo(600000) + Ende, noten(16, 120) + Ende, noten(4, 960) + Ende}));
    QByteArray laufend = QByteArray("\x00\x90\x3c\x64\x30\x3e\x64\x30\x40\x64\x30\x3c\x00", 13) + Ende;
    ablegen(z, "laufender_status", midi(0, 96, {laufend}));
    ablegen(z, "sysex_und_meta", midi(0, 96, {QByteArray("\x00\xF0\x05\x7E\x7F\x09\x01\xF7\x00\xFF\x03\x04Piep", 16) + noten(2, 96) + Ende}));
    ablegen(z, "smpte", midi(0, quint16(0xE728), {noten(4, 40) + Ende}));
    ablegen(z, "ohne_ende", midi(0, 96, {noten(3, 96)}));
    ablegen(z, "abgeschnitten", midi(0, 96, {noten(8, 96) + Ende}).chopped(9));
    ablegen(z, "keine_spur", midi(0, 96, {}));
    // Found by fuzz_midi: a length of more milliseconds than an int holds.
    ablegen(z, "fund_laenge_ueberlauf", midi(0, 1, {tempo(0xFFFFFF) + vlq(0x0FFFFFFF) + QByteArray("\x90\x3c\x64", 3)
                                                    + vlq(0x0FFFFFFF) + QByteArray("\x80\x3c\x00", 3) + Ende}));
    ablegen(z, "tempo_null", midi(0, 96, {tempo(0) + noten(2, 96) + Ende}));
    // Real sizes, up to the player's limit of 1 MiB: a ringtone, a song, a long piece.
    ablegen(z, "stueck_2k", echtesStueck(2, 2000));
    ablegen(z, "stueck_40k", echtesStueck(6, 40000));
    ablegen(z, "stueck_250k", echtesStueck(12, 250000));
    ablegen(z, "stueck_1m", echtesStueck(16, 1040000));
    // Found in a probe: 2100 rests of 0x0FFFFFFF ticks at the slowest tempo,
    // more microseconds than a 64-bit integer holds (inputs of real size).
    QByteArray pausen = tempo(0xFFFFFF) + QByteArray("\x00\xC0\x00", 3);
    for (int i = 0; i < 2100; ++i)
        pausen += vlq(0x0FFFFFFF) + char(0);
    ablegen(z, "fund_laenge_ueberlauf_64bit", midi(0, 96, {pausen + Ende}));
    // Found by fuzz_midi and a probe: files FluidSynth reads into an endless
    // loop; a chunk it does not know with a length of -4 takes it back onto
    // that length, for ever. Each is refused at "Open".
    const QByteArray schleife = "XXXX" + QByteArray::fromHex("FFFFFFFC") + QByteArray(8, '\0');
    const QByteArray note = QByteArray::fromHex("00903C64" "60803C00") + Ende;
    QByteArray zwei = midi(1, 96, {note, note});
    qToBigEndian<quint32>(3, zwei.data() + 18); // the first track's note runs into the second
    ablegen(z, "fund_endlos_ereignis_ueber_spurende", zwei.left(22 + 4) + schleife);
    QByteArray fremd = midi(1, 96, {note}) + schleife;
    qToBigEndian<quint16>(2, fremd.data() + 10);
    ablegen(z, "fund_endlos_fremder_block", fremd);
    QByteArray negativ = midi(1, 96, {schleife});
    qToBigEndian<quint16>(2, negativ.data() + 10);
    qToBigEndian<quint32>(0x80000010, negativ.data() + 18);
    ablegen(z, "fund_endlos_spurlaenge_negativ", negativ);
    QByteArray nachMeta = midi(1, 96, {QByteArray::fromHex("00FF0100" "00030A") + QByteArray(10, '\0') + schleife});
    qToBigEndian<quint16>(2, nachMeta.data() + 10);
    qToBigEndian<quint32>(7, nachMeta.data() + 18);
    ablegen(z, "fund_endlos_laufstatus_nach_meta", nachMeta);
    QByteArray langerKopf = midi(1, 96, {}) + schleife;
    qToBigEndian<quint32>(0x106, langerKopf.data() + 4);
    qToBigEndian<quint16>(1, langerKopf.data() + 10);
    langerKopf += QByteArray(8 + 0x106 - langerKopf.size(), '\0') + spur(note);
    ablegen(z, "fund_endlos_langer_kopf", langerKopf);
    ablegen(z, "rmid_huelle", "RIFF" + QByteArray(4, '\0') + "RMIDdata" + QByteArray(4, '\0') + midi(0, 96, {noten(2, 96) + Ende}));
}

// --- Fitting into the phone (fuzz_klingeltonanpassung), text ringtones (fuzz_rtttl, fuzz_imelody) ---

// Two bytes choose the limit (both 0: the phone's 1,470 bytes), then the file.
QByteArray mitGrenze(quint16 wahl, const QByteArray &datei)
{
    QByteArray d(2, '\0');
    qToBigEndian<quint16>(wahl, d.data());
    return d + datei;
}

void anpassungKorpus()
{
    const char *z = "fuzz_klingeltonanpassung";
    ablegen(z, "passt", mitGrenze(0, midi(0, 96, {tempo(500000) + noten(8, 48) + Ende})));
    ablegen(z, "format1", mitGrenze(0, midi(1, 480, {tempo(600000) + Ende, noten(300, 120) + Ende, noten(100, 960) + Ende})));
    ablegen(z, "smpte", mitGrenze(0, midi(0, quint16(0xE728), {noten(400, 40) + Ende})));
    ablegen(z, "stueck_2k_grenze_500", mitGrenze(478, echtesStueck(2, 2000)));
    ablegen(z, "stueck_40k", mitGrenze(0, echtesStueck(6, 40000)));
    ablegen(z, "abgeschnitten", mitGrenze(0, echtesStueck(4, 8000).chopped(101)));
    // A tempo change between each note's start and end, the end written with
    // the running status from before it, as some writers do: the fitting
    // reads it so, and writes the status again after each tempo change.
    QByteArray ueberTempo = QByteArray("\x00\xC0\x05", 3);
    for (int i = 0; i < 400; ++i)
        ueberTempo += QByteArray("\x18\x90", 2) + char(60 + i % 12) + char(100) + tempo(i % 2 ? 400000 : 500000)
            + QByteArray(1, '\x18') + char(60 + i % 12) + char(0);
    ablegen(z, "laufstatus_ueber_tempo", mitGrenze(0, midi(0, 96, {ueberTempo + Ende})));
    // The files that give the fitting the most work, small: notes left
    // sounding on every channel, note-offs without notes at every tick
    // before the cut (with the largest limit the most notes sound there),
    // tempo changes, many tracks. Each once took seconds.
    using Noten = SchwereMidi::Noten;
    ablegen(z, "schwer_offen_16_spuren", mitGrenze(0, SchwereMidi{16, 60000, Noten::Offen, 4, 1000}.datei()));
    ablegen(z, "schwer_ohne_anfang", mitGrenze(3999, SchwereMidi{1, 60000, Noten::OhneAnfang, 0, 1000}.datei()));
    ablegen(z, "schwer_ohne_anfang_tempo", mitGrenze(0, SchwereMidi{16, 60000, Noten::OhneAnfang, 64, 1000}.datei()));
    ablegen(z, "schwer_4000_spuren", mitGrenze(0, SchwereMidi{4000, 60000, Noten::Offen, 0, 1000}.datei()));
    ablegen(z, "schwer_programmwechsel", mitGrenze(0, SchwereMidi{16, 60000, Noten::Programmwechsel, 0, 1000}.datei()));
}

void textKorpus()
{
    const char *r = "fuzz_rtttl";
    ablegen(r, "klassisch", "Nokia:d=4,o=5,b=225:8e6,8d6,4f#,4g#,8c#6,8b,4d,4e,8b,8a,4c#,4e,2a");
    ablegen(r, "ohne_vorgaben", "x::8a,h,p,32c#.7");
    ablegen(r, "stil_und_schleife", "s:d=8,o=6,b=180,s=s,l=3:c,d,e.,f#7,p,2g.");
    ablegen(r, "fehlerhaft", "x:d=3:c");
    const char *i = "fuzz_imelody";
    const QByteArray kopf = "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\n";
    ablegen(i, "einfach", kopf + "BEAT:120\r\nSTYLE:S1\r\nVOLUME:V10\r\nMELODY:*3c2#d3.r1(e4@2V+)ledon&b3:\r\nEND:IMELODY\r\n");
    ablegen(i, "gefaltet", kopf + "MELODY:c2d2e2\r\n f2g2vibeon\r\n\ta2;b2\r\nEND:IMELODY\r\n");
    ablegen(i, "verschachtelt", kopf + "STYLE:S2\r\nMELODY:((c5@3)@2)V0d1V15e0\r\nEND:IMELODY\r\n");
    ablegen(i, "fehlerhaft", kopf + "MELODY:c9\r\nEND:IMELODY\r\n");
}

} // namespace

// --- Progressive JPEGs at 1/8 (fuzz_jpegachtel) ---

void jpegAchtelKorpus()
{
    const char *z = "fuzz_jpegachtel";
    ablegen(z, "progressiv", kodiert(muster(QSize(64, 48)), "jpeg", 50, true));
    ablegen(z, "progressiv_randbloecke", kodiert(muster(QSize(37, 29)), "jpeg", 80, true));
    ablegen(z, "progressiv_grau",
            kodiert(muster(QSize(48, 40)).convertToFormat(QImage::Format_Grayscale8), "jpeg", 70, true));
    ablegen(z, "progressiv_baender", kodiert(baender(QSize(200, 150)), "jpeg", 30, true));
    ablegen(z, "baseline", kodiert(muster(QSize(40, 24)), "jpeg", 80));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: korpus_erzeugen ZIELORDNER\n");
        return 2;
    }
    g_wurzel = QDir(QString::fromLocal8Bit(argv[1]));
    kanalKorpus();
    leseKorpus("fuzz_logolesen", "BMP", 1111, {1, 2, 300, 1111, 1574, 2614, 9999});
    leseKorpus("fuzz_klingeltonlesen", "MID", 176, {1, 176, 177, 500, 1584});
    klingelKorpus();
    iniKorpus();
    bildKorpus();
    jpegAchtelKorpus();
    midiKorpus();
    anpassungKorpus();
    textKorpus();
    return 0;
}
