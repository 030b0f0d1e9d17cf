// Ringtones written as text (RTTTL, iMelody) turned into MIDI: the notes,
// their lengths and the tempo, and a message naming the place of a fault.

#include "ringtone/Midistueck.h"
#include "ringtone/Textklingelton.h"

#include <QTest>

#include <map>
#include <tuple>
#include <vector>

namespace {

// A note as heard: key, first tick, tick of its end.
struct Ton {
    // MIDI key number, where 60 is middle C; the ticks beside it count from the start of the tune.
    int taste;
    qint64 von;
    qint64 bis;
    bool operator==(const Ton &) const = default;
};

// Both note lists are compared as text such as "72@0-84 76@96-138", so a failed comparison prints
// every note. An empty list gives an empty string.
QString alsText(const std::vector<Ton> &toene)
{
    QStringList teile;
    for (const Ton &t : toene)
        teile << QStringLiteral("%1@%2-%3").arg(t.taste).arg(t.von).arg(t.bis);
    return teile.join(QLatin1Char(' '));
}

// The defaults are what stays when the MIDI data can't be read or lacks the event. Tempo 0 matches
// no row below, so such a result fails the comparison.
struct Gelesen {
    std::vector<Ton> toene;
    quint32 tempo = 0;
    int programm = -1;
    qint64 ende = 0;
};

// Reads the converted MIDI data back and pairs each note's start with its end, so the tests check
// what sounds, not the raw bytes.
Gelesen lesen(const QByteArray &midiDatei)
{
    Gelesen g;
    const std::optional<midi::Stueck> s = midi::Lesen(midiDatei);
    if (!s)
        return g;
    g.ende = s->endeTick;
    // Start tick of the latest note-on per key. Channels are not told apart, and a second start of
    // a key before its end would replace the first.
    std::map<int, qint64> offen;
    for (const midi::Ereignis &e : s->ereignisse) {
        switch (e.art) {
        // With several tempo events the last one wins. The value is microseconds per quarter: 120
        // beats a minute give 60000000 / 120 = 500000.
        case midi::Ereignis::Art::Tempo:
            g.tempo = e.wert;
            break;
        case midi::Ereignis::Art::Kanal:
            // 0xC0 is the MIDI program change, whose first data byte is the instrument; other
            // channel events are passed over.
            if (e.typ() == 0xC0)
                g.programm = e.daten1;
            break;
        case midi::Ereignis::Art::NoteAn:
            offen[e.daten1] = e.tick;
            break;
        case midi::Ereignis::Art::NoteAus:
            // An end without a start would be listed as starting at tick 0, since the map creates
            // a missing entry as zero.
            g.toene.push_back({e.daten1, offen[e.daten1], e.tick});
            break;
        }
    }
    // Notes were collected in the order they end. The rows list them by start, then by key, so the
    // order must be settled before comparing.
    std::sort(g.toene.begin(), g.toene.end(),
              [](const Ton &a, const Ton &b) { return std::tie(a.von, a.taste) < std::tie(b.von, b.taste); });
    return g;
}

QByteArray imelodyDatei(const QByteArray &kopf, const QByteArray &melodie)
{
    return "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\n" + kopf + "MELODY:" + melodie + "\r\nEND:IMELODY\r\n";
}

} // namespace

// Lets a test table carry note lists as a column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Ton>)

class tst_textklingelton : public QObject {
    Q_OBJECT

private slots:
    void rtttl_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("tempo");
        QTest::addColumn<std::vector<Ton>>("toene");
        QTest::addColumn<qint64>("ende");
        // A quarter is 96 ticks; a note sounds 7/8 of its length.
        QTest::newRow("Vorgaben, Oktave, Pause, punktiert")
            << QByteArray("Test:d=4,o=5,b=120:c,8e,g6,p,2c#.") << quint32(500000)
            << std::vector<Ton>{{72, 0, 84}, {76, 96, 138}, {91, 144, 228}, {73, 336, 588}} << qint64(624);
        // 60000000 / 63 is cut to 952380. The eighth lasts 48 ticks and sounds 42; h is the German
        // name for B, key 95, and falls back to the default quarter, sounding from 48 to 132.
        QTest::newRow("ohne Vorgaben: d=4, o=6, b=63")
            << QByteArray("Melodie::8a,h") << quint32(952380) << std::vector<Ton>{{93, 0, 42}, {95, 48, 132}}
            << qint64(144);
        QTest::newRow("ohne Vorgabenteil") << QByteArray("kurz:8a") << quint32(952380)
                                           << std::vector<Ton>{{93, 0, 42}} << qint64(48);
        // A dotted eighth lasts 48 + 24 = 72 ticks and sounds 63, wherever the dot stands. The
        // sixteenth starts at 144 and sounds 21 of its 24 ticks.
        QTest::newRow("Punkt vor und nach der Oktave, Leerzeichen, Großbuchstaben")
            << QByteArray(" X : D=8 , O=4 , B=240 : C.5 , c5. ,\r\n 16G# ") << quint32(250000)
            << std::vector<Ton>{{72, 0, 63}, {72, 72, 135}, {68, 144, 165}} << qint64(168);
        // s=s sounds half the length, 48 of 96 ticks, yet the tune still ends at 96.
        QTest::newRow("staccato und gebunden") << QByteArray("s:d=4,o=5,b=60,s=s:c") << quint32(1000000)
                                               << std::vector<Ton>{{72, 0, 48}} << qint64(96);
        // s=c leaves no gap: the first note ends at tick 96, where the second begins. The l=15
        // entry is accepted and changes none of the checked values.
        QTest::newRow("gebunden") << QByteArray("s:d=4,o=5,b=60,s=c,l=15:c,c") << quint32(1000000)
                                  << std::vector<Ton>{{72, 0, 96}, {72, 96, 192}} << qint64(192);
    }
    void rtttl()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, tempo);
        QFETCH(std::vector<Ton>, toene);
        QFETCH(qint64, ende);
        const textklingelton::Umwandlung u = textklingelton::RtttlLesen(text);
        QVERIFY2(u, qPrintable(u.fehler));
        const Gelesen g = lesen(u.midi);
        QCOMPARE(g.tempo, tempo);
        QCOMPARE(g.programm, textklingelton::Programm);
        QCOMPARE(alsText(g.toene), alsText(toene));
        // The end includes the silence after the last note: in the first row that note stops at
        // 588, but its full length runs to 624.
        QCOMPARE(g.ende, ende);
    }

    void rtttlFehler_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("meldung");
        const QString vorn = QStringLiteral("Die RTTTL-Datei ist fehlerhaft: ");
        // Places count from 1. Where something is missing at the end, the place is one past the
        // last character: 9 for a text of 8.
        QTest::newRow("kein Doppelpunkt") << QByteArray("nur Text") << vorn + "es fehlt „:“ nach dem Namen (Zeichen 9).";
        QTest::newRow("Dauer 3") << QByteArray("x:d=3:c") << vorn + "ungültige Dauer 3 (Zeichen 5).";
        QTest::newRow("fremde Note") << QByteArray("x:d=4:c,x,e") << vorn + "unbekannte Note „x“ (Zeichen 9).";
        QTest::newRow("Dauer der Note") << QByteArray("x:d=4:c,9c") << vorn + "ungültige Dauer (Zeichen 9).";
        QTest::newRow("Oktave der Note") << QByteArray("x:d=4:c9") << vorn + "ungültige Oktave (Zeichen 8).";
        QTest::newRow("fremde Angabe") << QByteArray("x:q=4:c") << vorn + "unbekannte Angabe „q“ (Zeichen 3).";
        QTest::newRow("Tempo 0") << QByteArray("x:b=0:c") << vorn + "ungültiges Tempo 0 (Zeichen 5).";
        QTest::newRow("ohne Noten") << QByteArray("x:d=4:") << vorn + "die Melodie hat keine Noten (Zeichen 7).";
        // A control character can't be shown in a message, so it is named by its byte value.
        QTest::newRow("Steuerzeichen") << QByteArray("x:d=4:c,\x01") << vorn + "unbekannte Note Byte 0x01 (Zeichen 9).";
        QTest::newRow("Kreuz an der Pause") << QByteArray("x:d=4:p#") << vorn + "eine Pause hat kein „#“ (Zeichen 8).";
    }
    void rtttlFehler()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, meldung);
        const textklingelton::Umwandlung u = textklingelton::RtttlLesen(text);
        QVERIFY(!u);
        QCOMPARE(u.fehler, meldung);
        // A failed conversion must not leave half-built MIDI data beside the message.
        QVERIFY(u.midi.isEmpty());
    }

    // The length digit halves a whole note of 384 ticks that many times: 2 gives 96, 3 gives 48, 4
    // gives 24.
    void imelody_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("tempo");
        QTest::addColumn<std::vector<Ton>>("toene");
        // Octave *3 holds middle C (60); the octave prefix stays until the next.
        QTest::newRow("Oktave, Vorzeichen, Pause, Wiederholung")
            << imelodyDatei("BEAT:120\r\nSTYLE:S1\r\n", "*3c2#d3.r1(e4@2)") << quint32(500000)
            << std::vector<Ton>{{60, 0, 96}, {63, 96, 168}, {64, 360, 384}, {64, 384, 408}};
        // The continuation line's break and leading space are skipped, and ledon and vibeoff take
        // no time. &e in octave *4 is 76 - 1 = 75.
        QTest::newRow("Vorgaben: *4, BEAT 120, S0; fortgesetzte Zeile, Schalter")
            << imelodyDatei("", "c2ledon\r\n &e3 vibeoff") << quint32(500000) << std::vector<Ton>{{72, 0, 84}, {75, 96, 138}};
        // The triplet eighth lasts 48 * 2/3 = 32 ticks, the double-dotted one 48 * 7/4 = 84. S2
        // sounds half of each: 16 and 42.
        QTest::newRow("Triole, doppelt punktiert, staccato") << imelodyDatei("STYLE:S2\r\nBEAT:60\r\n", "c3;d3:")
                                                             << quint32(1000000)
                                                             << std::vector<Ton>{{72, 0, 16}, {74, 32, 74}};
        // The silent note still takes its 96 ticks, so the next one starts at 96, not at 0.
        QTest::newRow("Lautstärke 0 schweigt") << imelodyDatei("VOLUME:V0\r\n", "c2V15d2") << quint32(500000)
                                               << std::vector<Ton>{{74, 96, 180}};
    }
    void imelody()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, tempo);
        QFETCH(std::vector<Ton>, toene);
        const textklingelton::Umwandlung u = textklingelton::ImelodyLesen(text);
        QVERIFY2(u, qPrintable(u.fehler));
        const Gelesen g = lesen(u.midi);
        QCOMPARE(g.tempo, tempo);
        QCOMPARE(alsText(g.toene), alsText(toene));
    }

    void imelodyFehler_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("meldung");
        const QString vorn = QStringLiteral("Die iMelody-Datei ist fehlerhaft: ");
        // Without the opening line the text isn't taken as iMelody at all, so this message has
        // neither the usual prefix nor a place.
        QTest::newRow("kein iMelody") << QByteArray("MELODY:c2")
                                      << "Die Datei ist keine iMelody-Datei: sie beginnt nicht mit „BEGIN:IMELODY“.";
        QTest::newRow("ohne MELODY") << QByteArray("BEGIN:IMELODY\r\nEND:IMELODY\r\n")
                                     << vorn + "es fehlt die Zeile „MELODY:“.";
        QTest::newRow("Dauer 9") << imelodyDatei("", "c2d9") << vorn + "nach der Note fehlt die Dauer 0 bis 5 (Zeile 4, Zeichen 4 der Melodie).";
        QTest::newRow("fremde Note") << imelodyDatei("", "c2x2") << vorn + "unbekannte Note „x“ (Zeile 4, Zeichen 3 der Melodie).";
        // The place is that of the opening bracket, not the end of the melody where the fault
        // shows.
        QTest::newRow("offene Wiederholung") << imelodyDatei("", "c2(d2")
                                             << vorn + "die Wiederholung ab hier ist nicht abgeschlossen (Zeile 4, Zeichen 3 der Melodie).";
        QTest::newRow("Wiederholung ohne Anzahl") << imelodyDatei("", "(d2)")
                                                  << vorn + "vor „)“ fehlt „@“ mit der Anzahl (Zeile 4, Zeichen 4 der Melodie).";
        QTest::newRow("Oktave 9") << imelodyDatei("", "*9c2") << vorn + "nach „*“ fehlt die Oktave 0 bis 8 (Zeile 4, Zeichen 2 der Melodie).";
        // Octave *8 starts at key 120, so b would be 131, above MIDI's highest key 127. The place
        // is the start of the octave prefix, not the note letter.
        QTest::newRow("zu hoch") << imelodyDatei("", "*8b2") << vorn + "die Note liegt außerhalb des Tonumfangs (Zeile 4, Zeichen 1 der Melodie).";
        QTest::newRow("Tempo") << imelodyDatei("BEAT:10\r\n", "c2") << vorn + "BEAT muss zwischen 25 und 900 liegen (Zeile 4).";
        QTest::newRow("Lautstärke") << imelodyDatei("", "V16c2") << vorn + "ungültige Lautstärke, erwartet V0 bis V15, V+ oder V- (Zeile 4, Zeichen 1 der Melodie).";
        QTest::newRow("ohne Noten") << imelodyDatei("", "ledon") << vorn + "die Melodie hat keine Noten (Zeile 4).";
    }
    void imelodyFehler()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, meldung);
        const textklingelton::Umwandlung u = textklingelton::ImelodyLesen(text);
        QVERIFY(!u);
        QCOMPARE(u.fehler, meldung);
    }

    // Repetitions inside repetitions end at the note limit at once.
    void wiederholungenBegrenzt()
    {
        // Played out in full this would be 9999 to the fourth power, about 10^16 notes. Reaching
        // the limit counts as success: the tune is cut to exactly that many notes.
        const textklingelton::Umwandlung u = textklingelton::ImelodyLesen(imelodyDatei("", "((((c5@9999)@9999)@9999)@9999)"));
        QVERIFY2(u, qPrintable(u.fehler));
        QCOMPARE(qsizetype(lesen(u.midi).toene.size()), qsizetype(textklingelton::HoechsteNotenzahl));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(tst_textklingelton)
#include "tst_textklingelton.moc"
