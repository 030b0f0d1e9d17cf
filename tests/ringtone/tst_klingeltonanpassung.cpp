// Fitting a MIDI file into the phone's 1,470 bytes: what is kept, where the
// piece is cut, and that the result is a sound file of one track.

#include "SchwereMidi.h"

#include "ringtone/Klingeltonanpassung.h"
#include "ringtone/Midistueck.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr qint64 Grenze = 1470;

QByteArray zahl(quint32 wert)
{
    QByteArray gruppen(1, char(wert & 0x7F));
    while (wert >>= 7)
        gruppen.prepend(char((wert & 0x7F) | 0x80));
    return gruppen;
}

QByteArray grossEndig(quint32 wert, int laenge)
{
    QByteArray b;
    for (int i = laenge - 1; i >= 0; --i)
        b.append(char((wert >> (8 * i)) & 0xFF));
    return b;
}

// A track written event by event, each with its gap; ended by end-of-track.
struct Spur {
    QByteArray daten;
    Spur &operator()(quint32 luecke, const QByteArray &ereignis)
    {
        daten += zahl(luecke) + ereignis;
        return *this;
    }
    QByteArray chunk(quint32 endeLuecke = 0) const
    {
        const QByteArray mitEnde = daten + zahl(endeLuecke) + QByteArray("\xFF\x2F\x00", 3);
        return "MTrk" + grossEndig(quint32(mitEnde.size()), 4) + mitEnde;
    }
};

QByteArray datei(int format, int teilung, const QList<QByteArray> &spuren)
{
    QByteArray d = "MThd" + grossEndig(6, 4) + grossEndig(quint32(format), 2) + grossEndig(quint32(spuren.size()), 2) +
                   grossEndig(quint32(teilung), 2);
    for (const QByteArray &s : spuren)
        d += s;
    return d;
}

QByteArray bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(char(w));
    return b;
}

QByteArray tempo(quint32 mikrosekunden) { return bytes({0xFF, 0x51, 0x03}) + grossEndig(mikrosekunden, 3); }
QByteArray taktart(int zaehler, int nenner) { return bytes({0xFF, 0x58, 0x04, zaehler, nenner, 24, 8}); }
QByteArray an(int kanal, int taste, int staerke = 100) { return bytes({0x90 | kanal, taste, staerke}); }
QByteArray aus(int kanal, int taste) { return bytes({0x80 | kanal, taste, 64}); }

// One channel's notes, each `dauer` ticks long, one after the other.
QByteArray stimme(int kanal, int programm, int dauer, int anzahl, int tiefste)
{
    Spur s;
    s(0, bytes({0xC0 | kanal, programm}));
    s(0, bytes({0xB0 | kanal, 7, 100}));
    for (int i = 0; i < anzahl; ++i) {
        const int taste = tiefste + (i * 5) % 24;
        s(0, an(kanal, taste))(quint32(dauer), aus(kanal, taste));
    }
    return s.chunk();
}

// A song of 64 bars in 4/4 at 120 beats per minute and 480 ticks per quarter:
// melody in eighths, bass in quarters, a pad in whole notes, drums in eighths.
QByteArray lied(int zaehler = 4)
{
    Spur kopf;
    kopf(0, bytes({0xFF, 0x03, 4}) + "Lied")(0, bytes({0xFF, 0x02, 3}) + "(c)")(0, tempo(500000))(0, taktart(zaehler, 2));
    const int takte = 64, viertel = 480;
    return datei(1, viertel,
                 {kopf.chunk(), stimme(0, 73, viertel / 2, takte * zaehler * 2, 72),
                  stimme(1, 33, viertel, takte * zaehler, 36), stimme(2, 89, viertel * zaehler, takte, 60),
                  stimme(9, 0, viertel / 2, takte * zaehler * 2, 36)});
}

struct Note {
    int kanal;
    int taste;
    double start;
    bool operator<(const Note &n) const { return std::tie(start, kanal, taste) < std::tie(n.start, n.kanal, n.taste); }
};

std::vector<Note> noten(const midi::Stueck &s)
{
    std::vector<Note> n;
    for (const midi::Ereignis &e : s.ereignisse)
        if (e.art == midi::Ereignis::Art::NoteAn)
            n.push_back({e.kanal(), e.daten1, midi::Sekunden(s, e.tick)});
    std::sort(n.begin(), n.end());
    return n;
}

// Every note-on has its note-off after it, per channel and key (a reader
// takes a note-off before a note-on of the same tick).
bool alleBeendet(const midi::Stueck &s)
{
    std::map<std::pair<int, int>, int> klingend;
    for (const midi::Ereignis &e : s.ereignisse) {
        if (e.art == midi::Ereignis::Art::NoteAn)
            ++klingend[{e.kanal(), e.daten1}];
        else if (e.art == midi::Ereignis::Art::NoteAus && --klingend[{e.kanal(), e.daten1}] < 0)
            return false;
    }
    return std::all_of(klingend.begin(), klingend.end(), [](const auto &k) { return k.second == 0; });
}

// A track of notes given as (start, length, key) in ticks on one channel,
// with a name and a program.
struct Notenfolge {
    int kanal;
    QByteArray name;
    int programm;
    std::vector<std::tuple<int, int, int>> noten;
};

QByteArray spurAus(const Notenfolge &f)
{
    // Note-ons and note-offs by tick, note-offs first.
    std::vector<std::tuple<int, int, int>> ereignisse; // tick, 0 off / 1 on, key
    for (const auto &[start, laenge, taste] : f.noten) {
        ereignisse.emplace_back(start, 1, taste);
        ereignisse.emplace_back(start + laenge, 0, taste);
    }
    std::sort(ereignisse.begin(), ereignisse.end());
    Spur s;
    if (!f.name.isEmpty())
        s(0, bytes({0xFF, 0x03, int(f.name.size())}) + f.name);
    s(0, bytes({0xC0 | f.kanal, f.programm}));
    int zuletzt = 0;
    for (const auto &[tick, art, taste] : ereignisse) {
        s(quint32(tick - zuletzt), art ? an(f.kanal, taste) : aus(f.kanal, taste));
        zuletzt = tick;
    }
    return s.chunk();
}

// `takte` bars of 4/4 at 480 ticks a quarter: a melody of quarter notes high
// up, and below it chords of three notes in eighths.
Notenfolge melodieInVierteln(int kanal, int takte, const QByteArray &name = "Floete")
{
    Notenfolge f{kanal, name, 73, {}};
    for (int i = 0; i < takte * 4; ++i)
        f.noten.emplace_back(i * 480, 480, 72 + (i * 5) % 12);
    return f;
}

Notenfolge akkordeInAchteln(int kanal, int takte, const QByteArray &name = "Klavier")
{
    Notenfolge f{kanal, name, 0, {}};
    for (int i = 0; i < takte * 8; ++i)
        for (int taste : {48, 52, 55})
            f.noten.emplace_back(i * 240, 240, taste + (i / 8) % 5);
    return f;
}

Notenfolge schlagzeugHoch(int takte)
{
    // Open triangle, far above every other key.
    Notenfolge f{9, "Drums", 0, {}};
    for (int i = 0; i < takte * 8; ++i)
        f.noten.emplace_back(i * 240, 120, 81);
    return f;
}

QByteArray liedAus(const QList<Notenfolge> &folgen)
{
    Spur kopf;
    kopf(0, tempo(500000))(0, taktart(4, 2));
    QList<QByteArray> spuren{kopf.chunk()};
    for (const Notenfolge &f : folgen)
        spuren << spurAus(f);
    return datei(1, 480, spuren);
}

// The channels that have notes.
std::set<int> kanaeleMitNoten(const midi::Stueck &s)
{
    std::set<int> k;
    for (const midi::Ereignis &e : s.ereignisse)
        if (e.art == midi::Ereignis::Art::NoteAn)
            k.insert(e.kanal());
    return k;
}

} // namespace

Q_DECLARE_METATYPE(SchwereMidi)

class tst_klingeltonanpassung : public QObject {
    Q_OBJECT

private slots:
    // Format 0, one track, running status, note-offs as note-ons of velocity
    // 0, no text, copyright, sysex or bank select, the division shortened
    // without moving a note: byte for byte.
    void kompakteForm()
    {
        Spur kopf;
        kopf(0, tempo(500000))(0, bytes({0xFF, 0x01, 5}) + "Titel")(0, bytes({0xF0, 3, 0x7E, 0x7F, 0xF7}));
        Spur noten;
        noten(0, bytes({0xC0, 5}))(0, bytes({0xB0, 7, 100}))(0, bytes({0xB0, 0, 0}))(0, an(0, 60));
        noten(480, aus(0, 60))(0, an(0, 62))(480, bytes({0x90, 62, 0}));
        const QByteArray quelle = datei(1, 480, {kopf.chunk(), noten.chunk()});

        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, quelle.size() - 1);

        QVERIFY2(e, qPrintable(e.fehler));
        const QByteArray spur = bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // tempo
                                       0x00, 0xC0, 0x05,                         // program
                                       0x00, 0xB0, 0x07, 0x64,                   // volume
                                       0x00, 0x90, 0x3C, 0x64,                   // C on
                                       0x18, 0x3C, 0x00,                         // C off
                                       0x00, 0x3E, 0x64,                         // D on
                                       0x18, 0x3E, 0x00,                         // D off
                                       0x00, 0xFF, 0x2F, 0x00});
        QCOMPARE(e.midi, datei(0, 24, {}).replace(10, 2, grossEndig(1, 2)) + "MTrk" +
                             grossEndig(quint32(spur.size()), 4) + spur);
        QVERIFY(!e.gekuerzt);
        QVERIFY(e.weggelasseneKanaele.empty());
        QCOMPARE(e.sekunden, 1.0);
    }


    // The channel that carries the top line is the melody and is kept when
    // the others go: fewer notes than the chords, a name that says nothing,
    // drums above it, or an accompaniment named "Melody" beside it.
    void kanalWahl_data()
    {
        QTest::addColumn<QByteArray>("quelle");
        QTest::addColumn<int>("melodie");
        const int takte = 40;
        QTest::newRow("Melodie mit weniger Noten als die Akkorde")
            << liedAus({akkordeInAchteln(0, takte), melodieInVierteln(1, takte)}) << 1;
        QTest::newRow("Begleitung heißt Melody")
            << liedAus({melodieInVierteln(0, takte, "Strings"), akkordeInAchteln(1, takte, "Melody")}) << 0;
        QTest::newRow("Schlagzeug über der Melodie")
            << liedAus({schlagzeugHoch(takte), akkordeInAchteln(2, takte), melodieInVierteln(3, takte)}) << 3;
        // Alike in the top line, the name decides between them.
        Notenfolge zweite = melodieInVierteln(5, takte, "Lead");
        QTest::newRow("gleich oben, der Name entscheidet")
            << liedAus({melodieInVierteln(4, takte, "Oboe"), zweite}) << 5;
    }
    void kanalWahl()
    {
        QFETCH(QByteArray, quelle);
        QFETCH(int, melodie);
        const std::optional<midi::Stueck> stueck = midi::Lesen(quelle);
        QVERIFY(stueck);
        QCOMPARE(klingeltonanpassung::MelodieKanal(*stueck), melodie);

        // So small that one channel is all that stays.
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, 400);
        QVERIFY2(e, qPrintable(e.fehler));
        QCOMPARE(e.melodieKanal, melodie + 1);
        const std::optional<midi::Stueck> angepasst = midi::Lesen(e.midi);
        QVERIFY(angepasst);
        QCOMPARE(kanaeleMitNoten(*angepasst), std::set<int>{melodie});
    }

    // The melody alone: one voice of the melody's channel (of notes that
    // start together the highest, a note overlapping the next ended where
    // that begins), with its instrument, as a format-0 file that plays far
    // at least as long as the arrangement fitted into the same size.
    void melodieLinie()
    {
        Notenfolge melodie{0, "Melodie", 73, {}};
        for (int i = 0; i < 160; ++i) {
            // Legato: each note sounds half a beat into the next.
            melodie.noten.emplace_back(i * 480, 720, 72 + (i * 7) % 12);
            // Every fourth beat a second, lower note with it.
            if (i % 4 == 0)
                melodie.noten.emplace_back(i * 480, 480, 65);
        }
        const QByteArray quelle = liedAus({melodie, akkordeInAchteln(1, 40), schlagzeugHoch(40)});
        QVERIFY(quelle.size() > Grenze);

        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::MelodieAnpassen(quelle, Grenze);

        QVERIFY2(e, qPrintable(e.fehler));
        QVERIFY(e.nurMelodie);
        QCOMPARE(e.melodieKanal, 1);
        QCOMPARE(e.weggelasseneKanaele, (std::vector<int>{2, 10}));
        QVERIFY(e.midi.size() <= Grenze);
        QCOMPARE(e.midi.left(12), QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12));
        QCOMPARE(e.midi.count("MTrk"), 1);
        const std::optional<midi::Stueck> linie = midi::Lesen(e.midi);
        QVERIFY(linie);
        QVERIFY(alleBeendet(*linie));
        QCOMPARE(kanaeleMitNoten(*linie), std::set<int>{0});

        // The instrument, then one note at a time, each the melody's.
        bool programm = false;
        int klingend = 0;
        std::vector<int> tasten;
        for (const midi::Ereignis &ev : linie->ereignisse) {
            if (ev.art == midi::Ereignis::Art::Kanal && ev.typ() == 0xC0)
                programm = ev.daten1 == 73 && tasten.empty();
            if (ev.art == midi::Ereignis::Art::NoteAn) {
                QCOMPARE(klingend, 0);
                ++klingend;
                tasten.push_back(ev.daten1);
            } else if (ev.art == midi::Ereignis::Art::NoteAus) {
                --klingend;
            }
        }
        QVERIFY(programm);
        QVERIFY(tasten.size() > 20);
        for (std::size_t i = 0; i < tasten.size(); ++i)
            QCOMPARE(tasten[i], 72 + int(i * 7) % 12);

        const klingeltonanpassung::Ergebnis alle = klingeltonanpassung::Anpassen(quelle, Grenze);
        QVERIFY(alle);
        QCOMPARE_GE(e.sekunden, alle.sekunden);

        // Both versions at once, as a window asks for them.
        const klingeltonanpassung::Fassungen beide = klingeltonanpassung::BeideAnpassen(quelle, Grenze);
        QCOMPARE(beide.gekuerzt.sekunden, alle.sekunden);
        QCOMPARE(beide.melodie.sekunden, e.sekunden);
        QCOMPARE(beide.melodie.midi, e.midi);
    }

    // Drums alone have no melody.
    void melodieOhneMelodie()
    {
        const klingeltonanpassung::Ergebnis e =
            klingeltonanpassung::MelodieAnpassen(liedAus({schlagzeugHoch(4)}), Grenze);
        QVERIFY(!e);
        QCOMPARE(e.fehler, QStringLiteral("Die Datei enthält keine Melodie, nur Schlagzeug."));
    }

    // A file that fits stays byte for byte as it is.
    void passtSchon()
    {
        Spur s;
        s(0, an(0, 60))(96, aus(0, 60));
        const QByteArray quelle = datei(0, 96, {s.chunk()});
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, Grenze);
        QVERIFY(e);
        QVERIFY(e.unveraendert);
        QCOMPARE(e.midi, quelle);
    }

    void abgelehnt_data()
    {
        QTest::addColumn<QByteArray>("quelle");
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<QString>("text");
        Spur ohneNoten;
        ohneNoten(0, tempo(400000))(0, bytes({0xC0, 1}));
        QTest::newRow("Text") << QByteArray("Dies ist keine MIDI-Datei, nur Text.") << Grenze
                              << "Die Datei ist keine MIDI-Datei.";
        QTest::newRow("Teilung 0") << datei(0, 0, {ohneNoten.chunk()}) << Grenze << "Die Datei ist keine MIDI-Datei.";
        QTest::newRow("ohne Spur") << datei(1, 96, {}) << Grenze << "Die Datei ist keine MIDI-Datei.";
        QTest::newRow("ohne Noten") << datei(0, 96, {ohneNoten.chunk()}) << Grenze << "Die Datei enthält keine Noten.";
        QTest::newRow("zu knapp") << lied() << qint64(30)
                                  << "Der Klingelton lässt sich nicht auf 30 Bytes kürzen: schon die erste Note "
                                     "braucht mehr.";
        // One event more than the fitting takes: program changes with
        // running status, two bytes each, and a note.
        Spur vieleEreignisse;
        vieleEreignisse(0, an(0, 60))(0, bytes({0xC0, 0}));
        QByteArray programme = vieleEreignisse.daten;
        for (qsizetype i = 2; i <= klingeltonanpassung::GroessteEreigniszahl; ++i)
            programme += bytes({0, int(i % 2)});
        vieleEreignisse.daten = programme;
        QTest::newRow("zu viele Ereignisse")
            << datei(0, 96, {vieleEreignisse.chunk()}) << Grenze
            << "Der Klingelton ist zu umfangreich zum Anpassen: 524289 Ereignisse, höchstens 524288.";
    }
    void abgelehnt()
    {
        QFETCH(QByteArray, quelle);
        QFETCH(qint64, grenze);
        QFETCH(QString, text);
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, grenze);
        QVERIFY(!e);
        QCOMPARE(e.fehler, text);
        QVERIFY(e.midi.isEmpty());
    }

    // A song far too large: the drums go first, the other voices stay, and
    // the piece ends on a bar line with every note ended; what is kept is the
    // song's beginning note for note.
    void liedGekuerzt_data()
    {
        QTest::addColumn<int>("zaehler");
        QTest::newRow("4/4") << 4;
        QTest::newRow("3/4") << 3;
    }
    void liedGekuerzt()
    {
        QFETCH(int, zaehler);
        const QByteArray quelle = lied(zaehler);
        QVERIFY(quelle.size() > 5 * Grenze);

        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, Grenze);

        QVERIFY2(e, qPrintable(e.fehler));
        QVERIFY(e.midi.size() <= Grenze);
        QVERIFY(e.gekuerzt);
        QCOMPARE(e.weggelasseneKanaele, std::vector<int>{10});
        QVERIFY2(e.sekunden >= klingeltonanpassung::MindestSekunden, qPrintable(QString::number(e.sekunden)));
        QCOMPARE(e.ganzeSekunden, 64 * zaehler * 0.5);

        // Format 0, one track.
        QCOMPARE(e.midi.left(12), QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12));
        QCOMPARE(e.midi.count("MTrk"), 1);
        const std::optional<midi::Stueck> ergebnis = midi::Lesen(e.midi);
        QVERIFY(ergebnis);
        const std::optional<midi::Stueck> original = midi::Lesen(quelle);
        QVERIFY(original);

        // The end lies on a bar line, and that is how long it plays.
        const qint64 takt = ergebnis->teilung * zaehler;
        QCOMPARE(ergebnis->endeTick % takt, 0);
        QCOMPARE(midi::Sekunden(*ergebnis, ergebnis->endeTick), e.sekunden);
        QVERIFY(alleBeendet(*ergebnis));

        std::vector<Note> erwartet;
        for (const Note &n : noten(*original))
            if (n.kanal != 9 && n.start < e.sekunden)
                erwartet.push_back(n);
        const std::vector<Note> bekommen = noten(*ergebnis);
        QCOMPARE(bekommen.size(), erwartet.size());
        const double tick = 0.5 / ergebnis->teilung;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            QCOMPARE(bekommen[i].kanal, erwartet[i].kanal);
            QCOMPARE(bekommen[i].taste, erwartet[i].taste);
            QVERIFY(std::abs(bekommen[i].start - erwartet[i].start) <= tick);
        }
    }

    // Without the drums the whole song fits: nothing is cut.
    void ohneSchlagzeugGanz()
    {
        Spur melodie, schlagzeug;
        for (int i = 0; i < 100; ++i) {
            melodie(0, an(0, 60 + i % 12))(240, aus(0, 60 + i % 12));
            schlagzeug(0, an(9, 36))(60, aus(9, 36))(0, an(9, 42))(60, aus(9, 42))(0, an(9, 38))(120, aus(9, 38));
        }
        const QByteArray quelle = datei(1, 480, {melodie.chunk(), schlagzeug.chunk()});
        QVERIFY(quelle.size() > Grenze);

        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, Grenze);

        QVERIFY2(e, qPrintable(e.fehler));
        QVERIFY(!e.gekuerzt);
        QCOMPARE(e.weggelasseneKanaele, std::vector<int>{10});
        QCOMPARE(e.sekunden, e.ganzeSekunden);
        QCOMPARE(e.sekunden, 25.0);
    }

    // The files that give the fitting the most work: many tracks, notes
    // left sounding, note-offs without their notes between the place the
    // piece is cut and its end, tempo changes. The fitted file is a
    // format-0 file within the limit with every note ended, and its notes are
    // the source's notes of the kept channels up to where it ends.
    void schwereDateien_data()
    {
        using Noten = SchwereMidi::Noten;
        QTest::addColumn<SchwereMidi>("art");
        QTest::newRow("offen, 16 Spuren") << SchwereMidi{16, 64 * 1024, Noten::Offen, 4, 1000};
        QTest::newRow("offen, 1 Spur, ohne Tempo") << SchwereMidi{1, 64 * 1024, Noten::Offen, 0, 1000};
        QTest::newRow("ohne Anfang, 1 Spur") << SchwereMidi{1, 64 * 1024, Noten::OhneAnfang, 0, 1000};
        QTest::newRow("ohne Anfang, 16 Spuren, langsam")
            << SchwereMidi{16, 64 * 1024, Noten::OhneAnfang, 64, 500000};
        QTest::newRow("65535 Spuren") << SchwereMidi{65535, 1024 * 1024, Noten::Offen, 4, 1000};
    }
    void schwereDateien()
    {
        QFETCH(SchwereMidi, art);
        const QByteArray quelle = art.datei();

        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, Grenze);

        QVERIFY2(e, qPrintable(e.fehler));
        QVERIFY(e.midi.size() <= Grenze);
        QCOMPARE(e.midi.left(12), QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12));
        QCOMPARE(e.midi.count("MTrk"), 1);
        const std::optional<midi::Stueck> ergebnis = midi::Lesen(e.midi);
        QVERIFY(ergebnis);
        QVERIFY(alleBeendet(*ergebnis));
        const std::optional<midi::Stueck> original = midi::Lesen(quelle);
        QVERIFY(original);
        QCOMPARE(original->teilung % ergebnis->teilung, 0);
        const qint64 faktor = original->teilung / ergebnis->teilung;

        const auto weggelassen = [&e](int kanal) {
            return std::find(e.weggelasseneKanaele.begin(), e.weggelasseneKanaele.end(), kanal + 1) !=
                   e.weggelasseneKanaele.end();
        };
        std::vector<std::tuple<qint64, int, int>> erwartet, bekommen;
        for (const midi::Ereignis &n : original->ereignisse)
            if (n.art == midi::Ereignis::Art::NoteAn && !weggelassen(n.kanal()) &&
                n.tick < ergebnis->endeTick * faktor)
                erwartet.emplace_back(n.tick, n.kanal(), n.daten1);
        for (const midi::Ereignis &n : ergebnis->ereignisse)
            if (n.art == midi::Ereignis::Art::NoteAn)
                bekommen.emplace_back(n.tick * faktor, n.kanal(), n.daten1);
        std::sort(erwartet.begin(), erwartet.end());
        std::sort(bekommen.begin(), bekommen.end());
        QVERIFY(!bekommen.empty());
        QVERIFY(bekommen == erwartet);
    }

    // What the writer tells a cut would cost is what ending a copy of it
    // writes, after every event of a piece and for ends at, after and far
    // beyond its last event (one a gap too long to write); the piece written
    // whole ends every note, also one that starts at its end.
    void schnittGroesse_data()
    {
        QTest::addColumn<QByteArray>("quelle");
        QTest::newRow("Lied") << lied(3);
        QTest::newRow("offen") << SchwereMidi{4, 8 * 1024, SchwereMidi::Noten::Offen, 5, 1000}.datei();
        QTest::newRow("ohne Anfang") << SchwereMidi{2, 8 * 1024, SchwereMidi::Noten::OhneAnfang, 0, 1000}.datei();
        Spur gemischt;
        for (int i = 0; i < 200; ++i)
            gemischt(0, an(i % 3, 60 + i % 5))(i % 2, bytes({0xB0 | (i % 3), 7, i % 100}))(1, aus(i % 3, 60 + i % 7));
        QTest::newRow("Regler zwischen Noten") << datei(0, 96, {gemischt.chunk()});
        Spur amEnde;
        amEnde(0, an(0, 60))(96, aus(0, 60))(0, an(1, 48))(0, an(0, 72));
        QTest::newRow("Noten am Ende") << datei(0, 96, {amEnde.chunk()});
    }
    void schnittGroesse()
    {
        QFETCH(QByteArray, quelle);
        const std::optional<midi::Stueck> stueck = midi::Lesen(quelle);
        QVERIFY(stueck);
        midi::Spurschreiber schreiber;
        for (const midi::Ereignis &e : stueck->ereignisse) {
            schreiber.schreiben(e);
            const qint64 letzter = schreiber.letzterTick();
            for (const qint64 tick : {letzter - 1, letzter, letzter + 1, letzter + 300, letzter + 0x10000000}) {
                midi::Spurschreiber probe = schreiber;
                probe.beenden(tick);
                const std::optional<qint64> geschrieben =
                    probe.gueltig() ? std::optional<qint64>(probe.dateiGroesse()) : std::nullopt;
                QCOMPARE(schreiber.dateiGroesseBeendet(tick), geschrieben);
            }
        }
        const std::optional<QByteArray> ganz = midi::Schreiben(*stueck);
        QVERIFY(ganz);
        const std::optional<midi::Stueck> gelesen = midi::Lesen(*ganz);
        QVERIFY(gelesen);
        QVERIFY(alleBeendet(*gelesen));
    }

    // Broken files are read as far as they go and never make an invalid one.
    void kaputteDateien_data()
    {
        QTest::addColumn<QByteArray>("quelle");
        const QByteArray ganz = lied();
        QTest::newRow("mitten im Ereignis abgeschnitten") << ganz.left(ganz.size() / 2 + 1);
        Spur luecken;
        for (int i = 0; i < 300; ++i)
            luecken(0x0FFFFFFF, an(0, 60))(0x0FFFFFFF, aus(0, 60));
        QTest::newRow("riesige Lücken") << datei(0, 96, {luecken.chunk()});
        Spur ohneStatus;
        ohneStatus(0, bytes({60, 100}));
        QTest::newRow("Daten ohne Status") << datei(0, 96, {ohneStatus.chunk(), stimme(0, 1, 96, 400, 60)});
        QByteArray langeSpur = datei(0, 96, {stimme(0, 1, 96, 400, 60)});
        langeSpur.replace(18, 4, grossEndig(0x7FFFFFFF, 4));
        QTest::newRow("Spurlänge über das Ende") << langeSpur;
        // A reader puts a note-off before a note-on of the same tick: a note
        // that starts where the piece ends is ended a tick later.
        Spur amEnde;
        for (int i = 0; i < 400; ++i)
            amEnde(0, an(0, 60 + i % 12))(48, aus(0, 60 + i % 12));
        amEnde(0, an(0, 72))(0, an(1, 48));
        QTest::newRow("Noten, die am Ende beginnen") << datei(0, 96, {amEnde.chunk()});
        Spur nullLang;
        for (int i = 0; i < 400; ++i)
            nullLang(0, an(0, 60))(0, aus(0, 60))(48, an(0, 62))(0, aus(0, 62));
        QTest::newRow("Noten ohne Länge") << datei(0, 96, {nullLang.chunk()});
    }
    void kaputteDateien()
    {
        QFETCH(QByteArray, quelle);
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, Grenze);
        if (!e)
            return;
        QVERIFY(e.midi.size() <= Grenze);
        const std::optional<midi::Stueck> ergebnis = midi::Lesen(e.midi);
        QVERIFY(ergebnis);
        QVERIFY(alleBeendet(*ergebnis));
        QVERIFY(!noten(*ergebnis).empty());
    }
};

QTEST_GUILESS_MAIN(tst_klingeltonanpassung)
#include "tst_klingeltonanpassung.moc"
