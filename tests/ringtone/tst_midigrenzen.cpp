// Hostile MIDI files at the preview's player, rendered by FluidSynth to
// memory: a file FluidSynth would read into an endless loop is refused at
// "Open", every file taken plays to its end, a file larger than the limit is
// refused unread, and a FIFO or device is refused without waiting. A file
// FluidSynth refuses whole (and would play nothing of) is refused with its
// reason, and the fitting writes it anew so that it plays whole.

#include "Dateien.h"
#include "Fifo.h"
#include "MidiTestdatei.h"

#include "platform/FluidSynthAbspieler.h"
#include "ringtone/Klingeltonanpassung.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <vector>

using platform::FluidSynthAbspieler;

namespace {

QByteArray zahl32(quint32 wert)
{
    QByteArray b(4, '\0');
    qToBigEndian(wert, b.data());
    return b;
}

QByteArray block(const QByteArray &art, const QByteArray &daten)
{
    return art + zahl32(quint32(daten.size())) + daten;
}

// A header of format 1 with `spuren` tracks at 96 ticks per quarter.
QByteArray kopf(int spuren, quint32 laenge = 6)
{
    QByteArray k = "MThd" + zahl32(laenge) + QByteArray::fromHex("0001");
    k += char(spuren >> 8);
    k += char(spuren & 0xFF);
    return k + QByteArray::fromHex("0060");
}

// One note and the end of the track.
const QByteArray Spur = QByteArray::fromHex("00903C64" "60803C00" "00FF2F00");
// A chunk FluidSynth does not know, whose length of -4 it takes as a step
// back onto that length, which it then reads again, for ever.
const QByteArray Schleife = QByteArray("XXXX") + QByteArray::fromHex("FFFFFFFC") + QByteArray(8, '\0');

} // namespace

class tst_MidiGrenzen : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = ordner_.filePath(name);
        return dateiAnlegen(pfad, inhalt) ? pfad : QString();
    }

    // Plays the file to its end with the real synth into memory: until
    // where sound came out, in ms (-1 where it does not open).
    static int klingendeMs(const QString &pfad)
    {
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        if (!spieler.oeffnen(pfad) || !spieler.abspielen())
            return -1;
        std::vector<float> links(512), rechts(512);
        qint64 frames = 0, bisKlang = 0;
        const qint64 hoechstens = qint64(spieler.laengeMs() + 3000) * FluidSynthAbspieler::Abtastrate / 1000;
        while (spieler.spielt() && frames < hoechstens) {
            spieler.rendern(links.data(), rechts.data(), int(links.size()));
            frames += qint64(links.size());
            for (std::size_t i = 0; i < links.size(); ++i)
                if (std::abs(links[i]) > 1e-4f || std::abs(rechts[i]) > 1e-4f)
                    bisKlang = frames - qint64(links.size()) + qint64(i) + 1;
        }
        return int(bisKlang * 1000 / FluidSynthAbspieler::Abtastrate);
    }

    // Renders blocks of the sound output's size while the piece plays, for
    // at most `ms` of audio.
    static void spielenBis(FluidSynthAbspieler &spieler, qint64 ms)
    {
        std::vector<float> links(512), rechts(512);
        const qint64 bloecke = ms * FluidSynthAbspieler::Abtastrate / 1000 / qint64(links.size()) + 1;
        for (qint64 i = 0; i < bloecke && spieler.spielt(); ++i)
            spieler.rendern(links.data(), rechts.data(), int(links.size()));
    }

private slots:
    void initTestCase() { QVERIFY(ordner_.isValid()); }

    // Each of these made FluidSynth loop for ever at the first rendered
    // block (the fuzz corpus of fuzz_midi keeps them).
    void nichtEndendeDateienWerdenAbgewiesen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("fremder Block mit Länge -4 als zweite Spur") << kopf(2) + block("MTrk", Spur) + Schleife;
        QTest::newRow("Spurlänge über 2^31") << kopf(2) + "MTrk" + zahl32(0x80000010) + Schleife;
        // FluidSynth reads the note's last byte from the next chunk and the
        // next track four bytes later.
        QTest::newRow("Ereignis über das Spurende")
            << kopf(2) + "MTrk" + zahl32(3) + QByteArray::fromHex("00903C" "64") + Schleife;
        // After a meta event FluidSynth takes 03 as a meta event of 10 bytes.
        QTest::newRow("Laufstatus nach einem Meta-Ereignis")
            << kopf(2) + "MTrk" + zahl32(7) + QByteArray::fromHex("00FF0100" "00030A") + QByteArray(10, '\0')
                + Schleife;
        // FluidSynth keeps the running status of the track before.
        QTest::newRow("Laufstatus aus der vorigen Spur") << kopf(3) + block("MTrk", QByteArray::fromHex("00903C64"))
                + "MTrk" + zahl32(2) + QByteArray::fromHex("003C" "64") + Schleife;
        // FluidSynth reads the first track right after six header bytes.
        QByteArray langerKopf = kopf(1, 0x106) + Schleife;
        langerKopf += QByteArray(8 + 0x106 - langerKopf.size(), '\0') + block("MTrk", Spur);
        QTest::newRow("Kopf mit 262 Bytes") << langerKopf;
        // 300 tracks: FluidSynth counts 65580 and reads on past the 128th.
        QByteArray viele = kopf(300);
        for (int i = 0; i < 128; ++i)
            viele += block("MTrk", Spur);
        QTest::newRow("300 Spuren, ein fremder Block nach der 128.") << viele + Schleife;
    }

    void nichtEndendeDateienWerdenAbgewiesen()
    {
        QFETCH(QByteArray, inhalt);
        QVERIFY(!FluidSynthAbspieler::MidiPruefen(inhalt));
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        QVERIFY(!spieler.oeffnen(datei(QStringLiteral("endlos.mid"), inhalt)));
        QCOMPARE(spieler.fehler(), QStringLiteral("Die Datei ist keine MIDI-Datei."));
        QVERIFY(!spieler.offen());
    }

    // Whatever is taken ends by itself, at the latest a little after its
    // own length (audio time, not the clock's).
    void angenommeneDateienEnden_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("zwei Noten") << MidiTestdatei(2, 48);
        // A tempo of 0 stops FluidSynth's tick: its player never ends.
        QTest::newRow("Tempo 0") << MidiDateiMitSpur(QByteArray::fromHex("00FF510300000000903C64" "30803C00" "00FF2F00"));
        QTest::newRow("abgeschnitten") << MidiTestdatei(4).chopped(9);
        QTest::newRow("Laufstatus") << MidiDateiMitSpur(QByteArray::fromHex("00903C64" "003E64" "30803C00" "003E00" "00FF2F00"));
        // The header counts one track: what follows it is never read.
        QTest::newRow("fremder Block nach der Spur") << kopf(1) + block("MTrk", Spur) + Schleife;
        QTest::newRow("zwei Spuren") << kopf(2) + block("MTrk", Spur) + block("MTrk", Spur);
    }

    void angenommeneDateienEnden()
    {
        QFETCH(QByteArray, inhalt);
        int laengeMs = -1;
        QVERIFY(FluidSynthAbspieler::MidiPruefen(inhalt, &laengeMs));
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        QSignalSpy fertig(&spieler, &platform::MidiAbspieler::fertig);
        QVERIFY(spieler.oeffnen(datei(QStringLiteral("endet.mid"), inhalt)));
        QCOMPARE(spieler.laengeMs(), laengeMs);
        QVERIFY(spieler.abspielen());
        spielenBis(spieler, laengeMs + 2500);
        QVERIFY(!spieler.spielt());
        QCOMPARE(fertig.count(), 1);
    }

    // A file up to the limit is read; one byte more and it is refused
    // after reading no more than the limit, however large it is.
    void grosseDateienUngelesenAbgewiesen_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("offen");
        QTest::newRow("genau die Grenze") << platform::MidiAbspieler::Grenze << true;
        QTest::newRow("ein Byte mehr") << platform::MidiAbspieler::Grenze + 1 << false;
        QTest::newRow("256 MiB, dünn belegt") << (qint64(256) << 20) << false;
    }

    void grosseDateienUngelesenAbgewiesen()
    {
        QFETCH(qint64, groesse);
        QFETCH(bool, offen);
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        // The synthesizer and its sound font are set up at the first "Open".
        QVERIFY(spieler.oeffnen(datei(QStringLiteral("klein.mid"), MidiTestdatei())));
        // A ringtone and then nothing but zeros, which take no disk space.
        const QString pfad = datei(QStringLiteral("gross.mid"), MidiTestdatei());
        QVERIFY(QFile::resize(pfad, groesse));
        const qint64 vorher = gelesenVomProzess();
        if (vorher < 0)
            QSKIP("no /proc/self/io here");
        QCOMPARE(spieler.oeffnen(pfad), offen);
        QCOMPARE_LE(gelesenVomProzess() - vorher, platform::MidiAbspieler::Grenze + 64 * 1024);
        if (!offen)
            QCOMPARE(spieler.fehler(), platform::MidiAbspieler::ZuGrossText(groesse));
        QVERIFY(QFile::remove(pfad));
    }

    // FluidSynth's reader checks the length of the meta events it knows the
    // size of and refuses the whole file at one of another length, as at a
    // status it does not know: it would play nothing. The preview says why;
    // the fitting writes the file anew without it, and the real synth plays
    // that to its end.
    void verworfeneDateien_data()
    {
        QTest::addColumn<QByteArray>("ereignis");
        QTest::newRow("leere Taktart") << QByteArray::fromHex("00FF5800");
        QTest::newRow("leere Tonart") << QByteArray::fromHex("00FF5900");
        QTest::newRow("Tempo mit zwei Bytes") << QByteArray::fromHex("00FF51020710");
        QTest::newRow("SMPTE-Versatz mit vier Bytes") << QByteArray::fromHex("00FF540400000000");
        QTest::newRow("Spurende mit einem Byte") << QByteArray::fromHex("00FF2F0100");
        QTest::newRow("F7 an Stelle eines Status") << QByteArray::fromHex("00F70100");
    }
    void verworfeneDateien()
    {
        QFETCH(QByteArray, ereignis);
        // Eight half-second notes, the event after the first.
        QByteArray spur = QByteArray::fromHex("00FF510307A120" "00C000" "00903C64" "60803C00") + ereignis;
        for (int i = 1; i < 8; ++i)
            spur += QByteArray::fromHex("0090") + char(60 + i) + QByteArray::fromHex("64" "6080") + char(60 + i) + '\0';
        spur += QByteArray::fromHex("00FF2F00");
        const QByteArray inhalt = MidiDateiMitSpur(spur);
        QVERIFY(inhalt.size() < 1470);

        QVERIFY(!FluidSynthAbspieler::MidiPruefen(inhalt));
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        QVERIFY(!spieler.oeffnen(datei(QStringLiteral("verworfen.mid"), inhalt)));
        QCOMPARE(spieler.fehler(),
                 QStringLiteral("Die MIDI-Datei enthält ein fehlerhaftes Ereignis (etwa eine Tempo- oder Taktangabe "
                                "falscher Länge); FluidSynth kann sie nicht abspielen."));

        const klingeltonanpassung::Ergebnis angepasst = klingeltonanpassung::Anpassen(inhalt, 1470);
        QVERIFY2(angepasst, qPrintable(angepasst.fehler));
        QVERIFY(!angepasst.unveraendert);
        // An end of track with data ends the track there for both readers.
        const bool ganz = !ereignis.startsWith(QByteArray::fromHex("00FF2F"));
        const double sekunden = ganz ? 4.0 : 0.5;
        QCOMPARE(angepasst.sekunden, sekunden);
        int laengeMs = 0;
        QVERIFY(FluidSynthAbspieler::MidiPruefen(angepasst.midi, &laengeMs));
        QCOMPARE(laengeMs, int(sekunden * 1000));
        QCOMPARE_GE(klingendeMs(datei(QStringLiteral("angepasst.mid"), angepasst.midi)), laengeMs - 100);
    }

    // A FIFO would block "Open" until a writer comes, /dev/zero never ends.
    void keineRegulaereDatei()
    {
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        const QString rohr = ordner_.filePath(QStringLiteral("rohr.mid"));
        Fifo fifo(rohr);
        if (!fifo.angelegt())
            QSKIP("no FIFO here");
        QVERIFY(!spieler.oeffnen(rohr));
        QVERIFY2(!fifo.eingegriffen(), "Open wartete auf einen Schreiber");
        QCOMPARE(spieler.fehler(), QStringLiteral("Die Datei kann nicht gelesen werden."));
        for (const QString &pfad : {QStringLiteral("/dev/zero"), ordner_.path()}) {
            QVERIFY(!spieler.oeffnen(pfad));
            QCOMPARE(spieler.fehler(), QStringLiteral("Die Datei kann nicht gelesen werden."));
        }
    }
};

QTEST_MAIN(tst_MidiGrenzen)
#include "tst_midigrenzen.moc"
