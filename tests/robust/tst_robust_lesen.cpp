// The logo and ringtone readers against thousands of damaged block-read
// replies: every call returns, and either writes exactly the object the
// reply describes or leaves the file as it was.

#include "Dateien.h"
#include "Zufall.h"

#include "link/ObjektLesen.h"
#include "link/mdlKommunikation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>
#include <optional>

using mdlKommunikation::SchreibErgebnis;

namespace {

enum class Leser { Bild, Midi };

const QByteArray AlterInhalt = QByteArrayLiteral("alte Datei, darf nicht verschwinden");

QByteArray kopf(Leser leser, int k, int n)
{
    return (leser == Leser::Bild ? "^KBNR: \"BMP\",0," : "^KBNR: \"MID\",0,") + QByteArray::number(k) + ','
        + QByteArray::number(n);
}

// A reply of the phone's own shape; ringtone blocks but the last hold 352 digits.
QByteArray wohlgeformt(Leser leser, Zufall &z)
{
    const int n = int(z.zahl(1, 9));
    QList<QByteArray> zeilen;
    for (int k = 1; k <= n; ++k) {
        const qsizetype bytes = leser == Leser::Midi && k < n ? 176 : z.zahl(1, 300);
        QByteArray daten = z.bytes(bytes).toHex();
        if (z.chance(50))
            daten = daten.toUpper();
        zeilen << kopf(leser, k, n) << daten;
    }
    return zeilen.join("\r\n");
}

// Hex pairs to bytes plus the trailing 0x00, or nothing for an odd count or a non-hex character.
std::optional<QByteArray> dekodieren(const QByteArray &hex)
{
    const auto istHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), istHex))
        return std::nullopt;
    return QByteArray::fromHex(hex) + '\0';
}

std::optional<int> anzahlAus(char c)
{
    if (c < '1' || c > '9')
        return std::nullopt;
    return c - '0';
}

// The logo's bytes, found the way the phone's reply is documented to be
// read: the count before the first CR LF, then from header to header.
std::optional<QByteArray> bildErwartet(const QByteArray &r)
{
    const qsizetype ersteZeile = r.indexOf("\r\n");
    const auto n = ersteZeile >= 1 ? anzahlAus(r.at(ersteZeile - 1)) : std::nullopt;
    if (!n)
        return std::nullopt;
    QByteArray rest = r, daten;
    for (int k = 1; k <= *n; ++k) {
        const qsizetype kopfAn = rest.indexOf("^KBNR");
        if (kopfAn < 0)
            return std::nullopt;
        rest = rest.mid(kopfAn);
        const qsizetype zeilenEnde = rest.indexOf("\r\n");
        if (zeilenEnde < 0)
            return std::nullopt;
        rest = rest.mid(zeilenEnde + 2);
        if (k == *n)
            return dekodieren(daten + rest);
        const qsizetype cr = rest.indexOf('\r');
        if (cr < 0)
            return std::nullopt;
        daten += rest.left(cr);
    }
    return std::nullopt;
}

// The ringtone's bytes cut at the fixed places: block k's data from
// character 374 k - 353, 352 digits but the last, whose final pair is dropped.
std::optional<QByteArray> midiErwartet(const QByteArray &r)
{
    const auto n = r.size() >= 18 ? anzahlAus(r.at(17)) : std::nullopt;
    if (!n)
        return std::nullopt;
    QByteArray daten;
    for (int k = 1; k < *n; ++k)
        daten += r.mid(374 * k - 354, 352);
    daten += r.mid(374 * *n - 354);
    daten.chop(2);
    return dekodieren(daten);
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

    // One reply through one reader: it returns, throws nothing, and the file
    // afterwards holds either the old bytes or exactly the described object.
    void pruefen(Leser leser, const QByteArray &antwort, bool dateiVorhanden = true)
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
                                            : mdlKommunikation::MidiDateiSchreiben(antwort, pfad());
        }));
        if (ergebnis == SchreibErgebnis::AntwortFehlerhaft) {
            QCOMPARE(dateiInhalt(pfad()), dateiVorhanden ? AlterInhalt : QByteArray("<fehlt>"));
            return;
        }
        QCOMPARE(ergebnis, SchreibErgebnis::Geschrieben);
        ++geschrieben_;
        letzterGeschrieben_ = true;
        const auto erwartet = leser == Leser::Bild ? bildErwartet(antwort) : midiErwartet(antwort);
        QVERIFY2(erwartet.has_value(), antwort.left(200).toHex().constData());
        QCOMPARE(dateiInhalt(pfad()), *erwartet);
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
            const QByteArray antwort = wohlgeformt(leser, z);
            pruefen(leser, antwort);
            QCOMPARE(dateiInhalt(pfad()), *(leser == Leser::Bild ? bildErwartet(antwort) : midiErwartet(antwort)));
        }
    }

    // A reply cut at every position, the file present and absent.
    void abgeschnitteneAntworten_data() { leserTabelle(); }
    void abgeschnitteneAntworten()
    {
        QFETCH(Leser, leser);
        Zufall z(leser == Leser::Bild ? 21 : 22);
        for (int runde = 0; runde < 3; ++runde) {
            const QByteArray antwort = wohlgeformt(leser, z);
            for (qsizetype laenge = 0; laenge <= antwort.size(); ++laenge) {
                pruefen(leser, antwort.left(laenge), laenge % 7 != 0);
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
            pruefen(leser, z.verderben(wohlgeformt(leser, z), 5));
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
            QByteArray antwort = wohlgeformt(leser, z);
            for (qsizetype p = antwort.indexOf("^KBNR"); p >= 0; p = antwort.indexOf("^KBNR", p + 1)) {
                const qsizetype zahl = antwort.indexOf("\r\n", p) - 1;
                if (zahl > p && z.chance(60))
                    antwort[zahl] = z.aus(QByteArrayLiteral("0123456789 x:\x00\xff"), 1).at(0);
            }
            pruefen(leser, antwort);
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
                antwort = kopf(leser, 1, int(z.zahl(1, 9))) + "\r\n" + z.aus("0123456789ABCDEF\r\n", z.zahl(0, 3000));
                break;
            case 3: // one huge data line
                antwort = kopf(leser, 1, 1) + "\r\n" + z.aus("0123456789ABCDEF", z.zahl(60000, 65536) & ~1);
                break;
            default: // a well-formed reply padded to the channel's bound with line-break soup
                antwort = wohlgeformt(leser, z);
                antwort.insert(z.zahl(0, antwort.size()),
                               z.aus("\r\n", std::max<qsizetype>(0, mdlKommunikation::MaxAntwortLaenge - antwort.size())));
                break;
            }
            pruefen(leser, antwort);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(tst_robust_lesen)
#include "tst_robust_lesen.moc"
