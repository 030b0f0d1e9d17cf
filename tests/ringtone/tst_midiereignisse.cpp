// The events of a MIDI track as both readers take them, the ringtone
// fitting (midi::Lesen) and the player's check (MidiPruefen): every channel
// status with its data bytes, running status, and running status across meta
// and System Exclusive events, which only the fitting takes. And the writer:
// after a meta event it writes the status again.

#include "MidiTestdatei.h"

#include "platform/FluidSynthAbspieler.h"
#include "platform/MidiEreignis.h"
#include "ringtone/Midistueck.h"

#include <QTest>

#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<midi::Ereignis>)

using platform::FluidSynthAbspieler;
using platform::MidiEreignis;

namespace {

QString hex(int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

// A channel message's data bytes as the tests write them: 0x40, then 0x41.
QByteArray datenbytes(int anzahl) { return QByteArray("\x40\x41", anzahl); }

QByteArray kanal(int status, int datenLaenge) { return char(status) + datenbytes(datenLaenge); }

QString standName(MidiEreignis::Stand stand)
{
    switch (stand) {
    case MidiEreignis::Stand::Gelesen:
        return QStringLiteral("gelesen");
    case MidiEreignis::Stand::Abgeschnitten:
        return QStringLiteral("abgeschnitten");
    case MidiEreignis::Stand::ZahlKaputt:
        return QStringLiteral("Zahl kaputt");
    case MidiEreignis::Stand::OhneStatus:
        return QStringLiteral("ohne Status");
    case MidiEreignis::Stand::Undefiniert:
        return QStringLiteral("undefiniert");
    }
    return QString();
}

// The track's events as the shared decoder gives them, one line each, and
// how the decoding ended where it ended early.
QStringList zerlegt(const QByteArray &spur)
{
    platform::MidiSpurleser leser(spur, 0, spur.size());
    QStringList zeilen;
    qint64 tick = 0;
    while (!leser.amEnde()) {
        MidiEreignis e;
        const MidiEreignis::Stand stand = leser.lesen(e);
        if (stand != MidiEreignis::Stand::Gelesen) {
            zeilen << standName(stand);
            break;
        }
        tick += e.luecke;
        QString z = QString::number(tick) + QLatin1Char(' ') + hex(e.status);
        if (e.art == MidiEreignis::Art::Kanal) {
            z += QLatin1Char(' ') + hex(e.daten1);
            if (e.datenLaenge() == 2)
                z += QLatin1Char(' ') + hex(e.daten2);
        } else if (e.art == MidiEreignis::Art::Meta) {
            z += QLatin1Char(' ') + hex(e.metaArt);
        }
        if (e.art != MidiEreignis::Art::Kanal)
            z += QStringLiteral(" (%1 Bytes)").arg(e.laenge);
        if (e.laufend)
            z += QStringLiteral(" laufend");
        if (e.nachMeta)
            z += QStringLiteral(" nach Meta");
        zeilen << z;
    }
    return zeilen;
}

// What the fitting read, one line per event.
QStringList gelesen(const midi::Stueck &s)
{
    QStringList zeilen;
    for (const midi::Ereignis &e : s.ereignisse) {
        if (e.art == midi::Ereignis::Art::Tempo)
            zeilen << QStringLiteral("%1 Tempo %2").arg(e.tick).arg(e.wert);
        else
            zeilen << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(e.tick)
                          .arg(int(e.art))
                          .arg(hex(e.status), hex(e.daten1), hex(e.daten2));
    }
    return zeilen;
}

// The channel status classes with their data bytes, over all sixteen
// channels; and what the fitting keeps of each (aftertouch it leaves out).
struct Klasse {
    int typ;
    int datenLaenge;
    const char *name;
    std::optional<midi::Ereignis::Art> art;
};
constexpr Klasse Klassen[] = {
    {0x80, 2, "Note aus", midi::Ereignis::Art::NoteAus},
    {0x90, 2, "Note an", midi::Ereignis::Art::NoteAn},
    {0xA0, 2, "Tastendruck", std::nullopt},
    {0xB0, 2, "Regler", midi::Ereignis::Art::Kanal},
    {0xC0, 1, "Programm", midi::Ereignis::Art::Kanal},
    {0xD0, 1, "Kanaldruck", std::nullopt},
    {0xE0, 2, "Tonhöhe", midi::Ereignis::Art::Kanal},
};

// The fitting's line for a channel message of the tests' data bytes.
QString gelesenerKanal(qint64 tick, midi::Ereignis::Art art, int status, int datenLaenge)
{
    return QStringLiteral("%1 %2 %3 40 %4").arg(tick).arg(int(art)).arg(hex(status), datenLaenge == 2 ? QStringLiteral("41") : QStringLiteral("00"));
}

} // namespace

class tst_MidiEreignisse : public QObject {
    Q_OBJECT

private slots:
    // Every status from 0x80 to 0xEF: the message with its status, then with
    // running status, then after a tempo change and after a System Exclusive
    // with its status written again. Both readers read the same events at
    // the same ticks: the fitting's piece is as long as the player's.
    void statusbytes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("datenLaenge");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QStringList>("imStueck");
        for (const Klasse &k : Klassen) {
            for (int kanalNr = 0; kanalNr < 16; ++kanalNr) {
                const int s = k.typ | kanalNr;
                const QString nachricht =
                    hex(s) + QStringLiteral(" 40") + (k.datenLaenge == 2 ? QStringLiteral(" 41") : QString());
                const QStringList erwartet{
                    QStringLiteral("0 ") + nachricht,
                    QStringLiteral("96 ") + nachricht + QStringLiteral(" laufend"),
                    QStringLiteral("96 FF 51 (3 Bytes)"),
                    QStringLiteral("192 ") + nachricht,
                    QStringLiteral("192 F0 (2 Bytes)"),
                    QStringLiteral("288 ") + nachricht,
                    QStringLiteral("288 FF 2F (0 Bytes)"),
                };
                QStringList imStueck{QStringLiteral("96 Tempo 1000000")};
                if (k.art) {
                    imStueck.prepend(gelesenerKanal(0, *k.art, s, k.datenLaenge));
                    imStueck << gelesenerKanal(96, *k.art, s, k.datenLaenge)
                             << gelesenerKanal(192, *k.art, s, k.datenLaenge)
                             << gelesenerKanal(288, *k.art, s, k.datenLaenge);
                }
                QTest::addRow("%s, Kanal %d (%02X)", k.name, kanalNr + 1, s)
                    << s << k.datenLaenge << erwartet << imStueck;
            }
        }
    }

    void statusbytes()
    {
        QFETCH(int, status);
        QFETCH(int, datenLaenge);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, imStueck);
        const QByteArray nachricht = kanal(status, datenLaenge);
        const QByteArray spur = '\0' + nachricht                                // tick 0
            + '\x60' + datenbytes(datenLaenge)                                  // tick 96, running status
            + QByteArray::fromHex("00FF51030F4240")                             // a second per quarter
            + '\x60' + nachricht                                                // tick 192
            + QByteArray::fromHex("00F0027EF7") + '\x60' + nachricht            // tick 288
            + QByteArray::fromHex("00FF2F00");

        QCOMPARE(zerlegt(spur), erwartet);

        const std::optional<midi::Stueck> stueck = midi::Lesen(MidiDateiMitSpur(spur));
        QVERIFY(stueck);
        QCOMPARE(gelesen(*stueck), imStueck);
        QCOMPARE(stueck->endeTick, 288);

        // 96 ticks at half a second per quarter, 192 at a second.
        int laengeMs = -1;
        QVERIFY(FluidSynthAbspieler::MidiPruefen(MidiDateiMitSpur(spur), &laengeMs));
        QCOMPARE(laengeMs, 2500);
        QCOMPARE(midi::Sekunden(*stueck, stueck->endeTick) * 1000, 2500.0);
    }

    // A data byte right after a meta or System Exclusive event, the running
    // status left from before it. A standard MIDI file must not do that, as
    // those events end the running status; FluidSynth would read the byte
    // as another meta or System Exclusive event, so the player's check
    // refuses the file. The fitting reads the message with the running
    // status, as its writer meant it. With the status written again both
    // take the file and read the same; but after an F7 event, which
    // FluidSynth refuses the file for wherever it stands.
    void laufstatusNachMetaUndSysEx_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("datenLaenge");
        QTest::addColumn<QByteArray>("zwischen");
        QTest::addColumn<QStringList>("imStueck");
        const QList<std::pair<const char *, QByteArray>> zwischenereignisse{
            {"Text", QByteArray::fromHex("FF010141")},
            {"Tempo", QByteArray::fromHex("FF510307A120")},
            {"SysEx F0", QByteArray::fromHex("F0027EF7")},
            {"SysEx F7", QByteArray::fromHex("F70100")},
        };
        int kanalNr = 0;
        for (const Klasse &k : Klassen) {
            for (const auto &[name, zwischen] : zwischenereignisse) {
                const int s = k.typ | (kanalNr++ % 16);
                QStringList imStueck;
                if (zwischen.startsWith(QByteArray::fromHex("FF51")))
                    imStueck << QStringLiteral("0 Tempo 500000");
                if (k.art)
                    imStueck << gelesenerKanal(0, *k.art, s, k.datenLaenge)
                             << gelesenerKanal(96, *k.art, s, k.datenLaenge);
                QTest::addRow("%s nach %s", k.name, name) << s << k.datenLaenge << zwischen << imStueck;
            }
        }
    }

    void laufstatusNachMetaUndSysEx()
    {
        QFETCH(int, status);
        QFETCH(int, datenLaenge);
        QFETCH(QByteArray, zwischen);
        QFETCH(QStringList, imStueck);
        const QByteArray nachricht = kanal(status, datenLaenge);
        const QByteArray ende = QByteArray::fromHex("00FF2F00");
        const QByteArray ohneStatus = '\0' + nachricht + '\0' + zwischen + '\x60' + datenbytes(datenLaenge) + ende;
        const QByteArray mitStatus = '\0' + nachricht + '\0' + zwischen + '\x60' + nachricht + ende;

        const QStringList zerlegtOhne = zerlegt(ohneStatus);
        QCOMPARE(zerlegtOhne.size(), 4);
        QVERIFY2(zerlegtOhne[2].endsWith(QStringLiteral(" laufend nach Meta")), qPrintable(zerlegtOhne[2]));
        const QStringList zerlegtMit = zerlegt(mitStatus);
        QCOMPARE(zerlegtMit.size(), 4);
        QCOMPARE(zerlegtMit[2], QStringLiteral("96") + zerlegtMit[0].mid(1));

        for (const QByteArray &spur : {ohneStatus, mitStatus}) {
            const std::optional<midi::Stueck> stueck = midi::Lesen(MidiDateiMitSpur(spur));
            QVERIFY(stueck);
            QCOMPARE(gelesen(*stueck), imStueck);
            QCOMPARE(stueck->endeTick, 96);
        }
        QVERIFY(!FluidSynthAbspieler::MidiPruefen(MidiDateiMitSpur(ohneStatus)));
        // FluidSynth takes an F7 in the place of a status for a channel
        // message it does not know and refuses the whole file.
        const bool f7 = zwischen.startsWith('\xF7');
        int laengeMs = -1;
        QCOMPARE(FluidSynthAbspieler::MidiPruefen(MidiDateiMitSpur(mitStatus), &laengeMs), !f7);
        if (!f7)
            QCOMPARE(laengeMs, 500);
    }

    // Where a track goes wrong, the decoder says how, and each reader keeps
    // its own rule: the fitting keeps what came before in every case; the
    // player's check refuses what FluidSynth would read otherwise, and a
    // damaged event, at which FluidSynth refuses the whole file; it takes
    // the rest.
    void kaputteSpuren_data()
    {
        QTest::addColumn<QByteArray>("spur");
        QTest::addColumn<QString>("letzte");
        QTest::addColumn<int>("ereignisseImStueck");
        QTest::addColumn<bool>("spielbar");
        QTest::newRow("Daten ohne Status") << QByteArray::fromHex("003C64") << standName(MidiEreignis::Stand::OhneStatus)
                                           << 0 << false;
        QTest::newRow("Daten nach Meta ohne Status") << QByteArray::fromHex("00FF0100" "003C64")
                                                     << standName(MidiEreignis::Stand::OhneStatus) << 0 << false;
        QTest::newRow("Note abgeschnitten") << QByteArray::fromHex("00903C64" "00903C")
                                            << standName(MidiEreignis::Stand::Abgeschnitten) << 1 << true;
        QTest::newRow("Programm abgeschnitten") << QByteArray::fromHex("00C005" "00C0")
                                                << standName(MidiEreignis::Stand::Abgeschnitten) << 1 << true;
        QTest::newRow("Meta länger als die Spur") << QByteArray::fromHex("00903C64" "00FF0110414243")
                                                  << standName(MidiEreignis::Stand::Abgeschnitten) << 1 << true;
        // FluidSynth refuses the whole file at these and plays nothing of it.
        QTest::newRow("Zeit über vier Bytes") << QByteArray::fromHex("00903C64" "FFFFFFFF7F903C00")
                                              << standName(MidiEreignis::Stand::ZahlKaputt) << 1 << false;
        QTest::newRow("Status F4") << QByteArray::fromHex("00903C64" "00F4" "003C00")
                                   << standName(MidiEreignis::Stand::Undefiniert) << 1 << false;
        // The decoder gives the bytes as they are: the fitting stops at a
        // status byte in a message's data, FluidSynth takes it as data.
        QTest::newRow("Status als Datenbyte") << QByteArray::fromHex("00903C64" "00903C90" "00FF2F00")
                                              << QStringLiteral("0 FF 2F (0 Bytes)") << 1 << true;
    }

    void kaputteSpuren()
    {
        QFETCH(QByteArray, spur);
        QFETCH(QString, letzte);
        QFETCH(int, ereignisseImStueck);
        QFETCH(bool, spielbar);
        QCOMPARE(zerlegt(spur).constLast(), letzte);
        const std::optional<midi::Stueck> stueck = midi::Lesen(MidiDateiMitSpur(spur));
        QVERIFY(stueck);
        QCOMPARE(qsizetype(stueck->ereignisse.size()), qsizetype(ereignisseImStueck));
        QCOMPARE(FluidSynthAbspieler::MidiPruefen(MidiDateiMitSpur(spur)), spielbar);
    }

    // Two messages of one status with a tempo change between them: the
    // second is written with its status, and the file reads back as it was
    // written, also by the player's strict check. Without a meta event
    // between them the running status goes on.
    void schreiberNachMeta_data()
    {
        using Art = midi::Ereignis::Art;
        QTest::addColumn<std::vector<midi::Ereignis>>("ereignisse");
        QTest::addColumn<QByteArray>("spur");
        const auto ereignis = [](qint64 tick, Art art, int status, int d1, int d2 = 0) {
            midi::Ereignis e;
            e.tick = tick;
            e.art = art;
            e.status = quint8(status);
            e.daten1 = quint8(d1);
            e.daten2 = quint8(d2);
            return e;
        };
        midi::Ereignis tempo;
        tempo.tick = 48;
        tempo.art = Art::Tempo;
        tempo.wert = 1000000;
        const QByteArray tempoBytes = QByteArray::fromHex("30FF51030F4240");
        const QByteArray ende = QByteArray::fromHex("00FF2F00");

        QTest::newRow("Noten")
            << std::vector{ereignis(0, Art::NoteAn, 0x92, 60, 100), tempo, ereignis(96, Art::NoteAus, 0x82, 60, 64)}
            << QByteArray::fromHex("00923C64") + tempoBytes + QByteArray::fromHex("30923C00") + ende;
        QTest::newRow("Regler")
            << std::vector{ereignis(0, Art::Kanal, 0xB0, 7, 100), tempo, ereignis(96, Art::Kanal, 0xB0, 7, 80)}
            << QByteArray::fromHex("00B00764") + tempoBytes + QByteArray::fromHex("30B00750") + ende;
        QTest::newRow("Programm")
            << std::vector{ereignis(0, Art::Kanal, 0xC3, 5), tempo, ereignis(96, Art::Kanal, 0xC3, 6)}
            << QByteArray::fromHex("00C305") + tempoBytes + QByteArray::fromHex("30C306") + ende;
        QTest::newRow("Kanaldruck")
            << std::vector{ereignis(0, Art::Kanal, 0xDF, 0x40), tempo, ereignis(96, Art::Kanal, 0xDF, 0x41)}
            << QByteArray::fromHex("00DF40") + tempoBytes + QByteArray::fromHex("30DF41") + ende;
        QTest::newRow("Tonhöhe")
            << std::vector{ereignis(0, Art::Kanal, 0xE1, 0, 64), tempo, ereignis(96, Art::Kanal, 0xE1, 127, 127)}
            << QByteArray::fromHex("00E10040") + tempoBytes + QByteArray::fromHex("30E17F7F") + ende;
        QTest::newRow("Noten ohne Meta dazwischen")
            << std::vector{ereignis(0, Art::NoteAn, 0x90, 60, 100), ereignis(48, Art::NoteAn, 0x90, 62, 100),
                           ereignis(96, Art::NoteAus, 0x80, 60, 0), ereignis(96, Art::NoteAus, 0x80, 62, 0)}
            << QByteArray::fromHex("00903C64" "303E64" "303C00" "003E00") + ende;
    }

    void schreiberNachMeta()
    {
        QFETCH(std::vector<midi::Ereignis>, ereignisse);
        QFETCH(QByteArray, spur);
        midi::Stueck stueck;
        stueck.ereignisse = ereignisse;
        const std::optional<QByteArray> datei = midi::Schreiben(stueck);
        QVERIFY(datei);
        QCOMPARE(datei->toHex(), MidiDateiMitSpur(spur).toHex());

        const QByteArray geschrieben = datei->mid(22);
        for (const QString &zeile : zerlegt(geschrieben))
            QVERIFY2(!zeile.contains(QStringLiteral("nach Meta")), qPrintable(zeile));
        QVERIFY(FluidSynthAbspieler::MidiPruefen(*datei));

        // Read back: the same events, a note-off as a note-on of velocity 0
        // and aftertouch left out.
        midi::Stueck erwartet;
        for (midi::Ereignis e : ereignisse) {
            if (e.art == midi::Ereignis::Art::NoteAus)
                e.status = quint8(0x90 | e.kanal()), e.daten2 = 0;
            if (e.art != midi::Ereignis::Art::Tempo && e.typ() == 0xD0)
                continue;
            if (e.art != midi::Ereignis::Art::Tempo && e.datenLaenge() == 1)
                e.daten2 = 0;
            erwartet.ereignisse.push_back(e);
        }
        midi::Ordnen(erwartet.ereignisse);
        const std::optional<midi::Stueck> zurueck = midi::Lesen(*datei);
        QVERIFY(zurueck);
        QCOMPARE(gelesen(*zurueck), gelesen(erwartet));
    }
};

QTEST_GUILESS_MAIN(tst_MidiEreignisse)
#include "tst_midiereignisse.moc"
