// The logo and ringtone readers against thousands of damaged block-read
// replies: every call returns, and either writes exactly the object the
// reply describes or leaves the file as it was; a reply damaged the ways a
// cable damages it gives the object the phone holds or nothing.

#include "Dateien.h"
#include "Zufall.h"

#include "link/ObjektLesen.h"
#include "link/Telefonkanal.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <optional>

using mdlKommunikation::SchreibErgebnis;

namespace {

enum class Leser { Bild, Midi };

const QByteArray AlterInhalt = QByteArrayLiteral("alte Datei, darf nicht verschwinden");

QByteArray kopf(Leser leser, int slot, int k, int n)
{
    return "^KBNR: \"" + QByteArray(leser == Leser::Bild ? "BMP" : "MID") + "\"," + QByteArray::number(slot) + ','
        + QByteArray::number(k) + ',' + QByteArray::number(n);
}

QByteArray zusammen(const QList<QByteArray> &zeilen) { return zeilen.join("\r\n"); }

// An object the phone holds and its reply, line by line.
struct Gehalten {
    QByteArray objekt;
    int slot = 0;
    QList<QByteArray> zeilen;
    QByteArray antwort() const { return zusammen(zeilen); }
};

// A reply of the phone's own shape: blocks of one size, the last not longer;
// ringtone blocks of 176 bytes in slot 0 to 2, the logo in slot 0.
Gehalten wohlgeformt(Leser leser, Zufall &z)
{
    Gehalten g;
    g.slot = leser == Leser::Midi ? int(z.zahl(0, 2)) : 0;
    const int n = int(z.zahl(1, 9));
    const qsizetype groesse = leser == Leser::Midi ? 176 : z.zahl(1, 300);
    g.objekt = z.bytes(groesse * (n - 1) + z.zahl(1, groesse));
    const bool gross = z.chance(50);
    for (int k = 1; k <= n; ++k) {
        const QByteArray daten = g.objekt.mid((k - 1) * groesse, groesse).toHex();
        g.zeilen << kopf(leser, g.slot, k, n) << (gross ? daten.toUpper() : daten);
    }
    return g;
}

// The file a reader must write for an object: the logo with a 0x00 added,
// the ringtone with its last byte replaced by 0x00.
QByteArray dateiFuer(Leser leser, const QByteArray &objekt)
{
    return (leser == Leser::Bild ? objekt : objekt.chopped(1)) + '\0';
}

bool istHex(const QByteArray &t)
{
    return std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The file a reply describes, or nothing when it is not exactly of the
// phone's shape. Found by rebuilding: its data lines (every second line) must
// be whole bytes of hex, of one length but the last, which is not longer
// (ringtone: 352 digits), and the reply built from them must be the reply itself.
std::optional<QByteArray> beschrieben(Leser leser, int slot, const QByteArray &r)
{
    const QStringList zeilen = QString::fromLatin1(r).split(QStringLiteral("\r\n"));
    QList<QByteArray> bloecke;
    for (qsizetype i = 1; i < zeilen.size(); i += 2)
        bloecke << zeilen.at(i).toLatin1();
    if (bloecke.isEmpty() || bloecke.size() > 9)
        return std::nullopt;
    const qsizetype groesse = bloecke.first().size();
    if (leser == Leser::Midi && (groesse > 352 || (bloecke.size() > 1 && groesse != 352)))
        return std::nullopt;
    QList<QByteArray> gebaut;
    for (int k = 1; k <= bloecke.size(); ++k) {
        const QByteArray &b = bloecke.at(k - 1);
        const bool letzter = k == bloecke.size();
        if (b.isEmpty() || b.size() % 2 != 0 || !istHex(b) || (letzter ? b.size() > groesse : b.size() != groesse))
            return std::nullopt;
        gebaut << kopf(leser, slot, k, int(bloecke.size())) << b;
    }
    if (zusammen(gebaut) != r)
        return std::nullopt;
    return dateiFuer(leser, QByteArray::fromHex(bloecke.join()));
}

} // namespace

Q_DECLARE_METATYPE(Leser)

class tst_robust_lesen : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    int faelle_ = 0;
    int geschrieben_ = 0;
    bool letzterGeschrieben_ = true;

    QString pfad() const { return ordner_.filePath(QStringLiteral("ziel.bin")); }

    // One reply through one reader: it returns, throws nothing, and either
    // refuses a reply not of the phone's exact shape, leaving the file as it
    // was, or writes exactly the object the reply describes. Where the object
    // the phone holds is known (`gehalten`), nothing else may be written.
    void pruefen(Leser leser, const QByteArray &antwort, int slot, bool dateiVorhanden = true,
                 const std::optional<QByteArray> &gehalten = std::nullopt)
    {
        ++faelle_;
        // The old file is put back only where the previous call changed it.
        if (!dateiVorhanden)
            QFile::remove(pfad());
        else if (!QFile::exists(pfad()) || letzterGeschrieben_)
            QVERIFY(dateiAnlegen(pfad(), AlterInhalt));
        letzterGeschrieben_ = false;
        SchreibErgebnis ergebnis = SchreibErgebnis::DateiFehler;
        QVERIFY(ohneAusnahme([&] {
            ergebnis = leser == Leser::Bild ? mdlKommunikation::BildDateiSchreiben(antwort, pfad())
                                            : mdlKommunikation::MidiDateiSchreiben(antwort, pfad(), slot);
        }));
        const std::optional<QByteArray> erwartet = beschrieben(leser, slot, antwort);
        const QByteArray wo = "Antwort (Anfang, hex): " + antwort.left(300).toHex();
        if (!erwartet) {
            QVERIFY2(ergebnis == SchreibErgebnis::AntwortFehlerhaft, wo.constData());
            QCOMPARE(dateiInhalt(pfad()), dateiVorhanden ? AlterInhalt : QByteArray("<fehlt>"));
            return;
        }
        QVERIFY2(ergebnis == SchreibErgebnis::Geschrieben, wo.constData());
        ++geschrieben_;
        letzterGeschrieben_ = true;
        QCOMPARE(dateiInhalt(pfad()), *erwartet);
        if (gehalten)
            QCOMPARE(dateiInhalt(pfad()), dateiFuer(leser, *gehalten));
    }

    // What a cable does to a reply: its tail alone (a late answer), an
    // unsolicited line or a lone CR or LF anywhere, blocks lost, repeated or
    // swapped, a header of another type or slot.
    static QByteArray gestoert(Leser leser, const Gehalten &g, int art, qsizetype pos, Zufall &z)
    {
        QByteArray a = g.antwort();
        QList<QByteArray> zeilen = g.zeilen;
        const qsizetype block = 2 * z.zahl(0, zeilen.size() / 2 - 1);
        switch (art) {
        case 0:
            return a.mid(std::max<qsizetype>(1, pos));
        case 1:
            return a.insert(pos, "\r\nRING\r\n");
        case 2:
            return a.insert(pos, '\r');
        case 3:
            return a.insert(pos, '\n');
        case 4:
            return a.insert(pos, z.eines(QList<QByteArray>{"RING", "\r\n\r\nOK\r\n", "+CRING: VOICE", "NO CARRIER"}));
        case 5:
            zeilen.remove(block, 2);
            return zusammen(zeilen);
        case 6: {
            const QByteArray kopfZeile = zeilen.at(block), daten = zeilen.at(block + 1);
            zeilen.insert(block, daten);
            zeilen.insert(block, kopfZeile);
            return zusammen(zeilen);
        }
        case 7:
            if (zeilen.size() >= 4) {
                const qsizetype anderer = block == 0 ? 2 : 0;
                std::swap(zeilen[block], zeilen[anderer]);
                std::swap(zeilen[block + 1], zeilen[anderer + 1]);
            }
            return zusammen(zeilen);
        default: {
            const int k = int(block / 2) + 1;
            const int n = int(zeilen.size() / 2);
            zeilen[block] = z.chance(50) ? kopf(leser == Leser::Bild ? Leser::Midi : Leser::Bild, g.slot, k, n)
                                         : kopf(leser, g.slot + 1, k, n);
            return zusammen(zeilen);
        }
        }
    }

    static void leserTabelle()
    {
        QTest::addColumn<Leser>("leser");
        QTest::newRow("Logo") << Leser::Bild;
        QTest::newRow("Klingelton") << Leser::Midi;
    }

private slots:
    void initTestCase() { QVERIFY(ordner_.isValid()); }

    void cleanupTestCase()
    {
        qInfo("%d replies read, %d of them written as a file", faelle_, geschrieben_);
    }

    // The generator itself must make replies the readers take.
    void wohlgeformteAntwortenWerdenGeschrieben_data() { leserTabelle(); }
    void wohlgeformteAntwortenWerdenGeschrieben()
    {
        QFETCH(Leser, leser);
        Zufall z(11);
        for (int i = 0; i < 200; ++i) {
            const Gehalten g = wohlgeformt(leser, z);
            pruefen(leser, g.antwort(), g.slot, true, g.objekt);
            QCOMPARE(dateiInhalt(pfad()), dateiFuer(leser, g.objekt));
        }
    }

    // A reply cut at every position, the file present and absent.
    void abgeschnitteneAntworten_data() { leserTabelle(); }
    void abgeschnitteneAntworten()
    {
        QFETCH(Leser, leser);
        Zufall z(leser == Leser::Bild ? 21 : 22);
        for (int runde = 0; runde < 3; ++runde) {
            const Gehalten g = wohlgeformt(leser, z);
            const QByteArray antwort = g.antwort();
            for (qsizetype laenge = 0; laenge <= antwort.size(); ++laenge) {
                pruefen(leser, antwort.left(laenge), g.slot, laenge % 7 != 0);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void verdorbeneAntworten_data() { leserTabelle(); }
    void verdorbeneAntworten()
    {
        QFETCH(Leser, leser);
        Zufall z(leser == Leser::Bild ? 31 : 32);
        for (int i = 0; i < 4000; ++i) {
            const Gehalten g = wohlgeformt(leser, z);
            pruefen(leser, z.verderben(g.antwort(), 5), g.slot);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Only the block counts changed: every digit 0-9 and some non-digits.
    void falscheBlockzahlen_data() { leserTabelle(); }
    void falscheBlockzahlen()
    {
        QFETCH(Leser, leser);
        Zufall z(41);
        for (int i = 0; i < 300; ++i) {
            const Gehalten g = wohlgeformt(leser, z);
            QByteArray antwort = g.antwort();
            for (qsizetype p = antwort.indexOf("^KBNR"); p >= 0; p = antwort.indexOf("^KBNR", p + 1)) {
                const qsizetype zahl = antwort.indexOf("\r\n", p) - 1;
                if (zahl > p && z.chance(60))
                    antwort[zahl] = z.aus(QByteArrayLiteral("0123456789 x:\x00\xff"), 1).at(0);
            }
            pruefen(leser, antwort, g.slot);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Pure noise, noise behind a real header, huge lines and replies up to the
    // channel's 64 KiB bound.
    void zufallUndRiesen_data() { leserTabelle(); }
    void zufallUndRiesen()
    {
        QFETCH(Leser, leser);
        Zufall z(51);
        for (int i = 0; i < 1000; ++i) {
            QByteArray antwort;
            switch (i % 5) {
            case 0:
                antwort = z.bytes(z.zahl(0, 600));
                break;
            case 1:
                antwort = z.aus(QByteArrayLiteral("0123456789ABCDEFabcdef\r\n^KBNR: \"MIDB,"), z.zahl(0, 2000));
                break;
            case 2:
                antwort = kopf(leser, 0, 1, int(z.zahl(1, 9))) + "\r\n" + z.aus("0123456789ABCDEF\r\n", z.zahl(0, 3000));
                break;
            case 3: // one huge data line
                antwort = kopf(leser, 0, 1, 1) + "\r\n" + z.aus("0123456789ABCDEF", z.zahl(60000, 65536) & ~1);
                break;
            default: // a well-formed reply padded to the channel's bound with line-break soup
                antwort = wohlgeformt(leser, z).antwort();
                antwort.insert(z.zahl(0, antwort.size()),
                               z.aus("\r\n", std::max<qsizetype>(0, Telefonkanal::MaxAntwortLaenge - antwort.size())));
                break;
            }
            pruefen(leser, antwort, 0);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Replies damaged the ways a cable damages them give the exact object or
    // nothing: at random places, and one reply of several blocks at every place.
    void leitungsstoerungen_data() { leserTabelle(); }
    void leitungsstoerungen()
    {
        QFETCH(Leser, leser);
        Zufall z(leser == Leser::Bild ? 61 : 62);
        for (int i = 0; i < 3000; ++i) {
            const Gehalten g = wohlgeformt(leser, z);
            const QByteArray a = gestoert(leser, g, i % 9, z.zahl(0, g.antwort().size()), z);
            pruefen(leser, a, g.slot, true, g.objekt);
            if (QTest::currentTestFailed())
                return;
        }
        Gehalten g = wohlgeformt(leser, z);
        while (g.zeilen.size() < 6)
            g = wohlgeformt(leser, z);
        for (int art = 0; art < 4; ++art) {
            for (qsizetype pos = 0; pos <= g.antwort().size(); ++pos) {
                pruefen(leser, gestoert(leser, g, art, pos, z), g.slot, true, g.objekt);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_robust_lesen)
#include "tst_robust_lesen.moc"
