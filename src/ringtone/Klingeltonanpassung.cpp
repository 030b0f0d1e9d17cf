#include "Klingeltonanpassung.h"

#include "Midistueck.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace klingeltonanpassung {

namespace {

using midi::Ereignis;
using midi::Stueck;

constexpr int Schlagzeugkanal = 9;

Ergebnis fehlschlag(const QString &text)
{
    Ergebnis e;
    e.fehler = text;
    return e;
}

bool hatNoten(const Stueck &s)
{
    return std::any_of(s.ereignisse.begin(), s.ereignisse.end(),
                       [](const Ereignis &e) { return e.art == Ereignis::Art::NoteAn; });
}

// Controllers whose change is heard: modulation, volume, pan, expression,
// sustain, and the parameter numbers and data entry that set the pitch-bend
// range.
bool hoerbarerRegler(int nummer)
{
    switch (nummer) {
    case 1:
    case 6:
    case 7:
    case 10:
    case 11:
    case 38:
    case 64:
    case 100:
    case 101:
        return true;
    default:
        return false;
    }
}

// Controllers whose repetition with the same value changes nothing.
bool zustandsRegler(int nummer) { return nummer == 1 || nummer == 7 || nummer == 10 || nummer == 11 || nummer == 64; }

// Into `ziel`, whose room is used again: the piece with only the events for
// which `behalten` holds. (A copy that is filtered afterwards costs more on a
// large piece than the filtering.)
template<typename Bedingung>
void filtern(const Stueck &s, Bedingung behalten, Stueck &ziel)
{
    ziel.teilung = s.teilung;
    ziel.smpte = s.smpte;
    ziel.smpteTicksProSekunde = s.smpteTicksProSekunde;
    ziel.taktarten = s.taktarten;
    ziel.endeTick = s.endeTick;
    ziel.melodieName = s.melodieName;
    ziel.verworfen = s.verworfen;
    ziel.ereignisse.clear();
    ziel.ereignisse.reserve(s.ereignisse.size());
    std::copy_if(s.ereignisse.begin(), s.ereignisse.end(), std::back_inserter(ziel.ereignisse), behalten);
}

template<typename Bedingung>
Stueck gefiltert(const Stueck &s, Bedingung behalten)
{
    Stueck ergebnis;
    filtern(s, behalten, ergebnis);
    return ergebnis;
}

// Notes, tempo and program changes, with the controllers and the pitch bend
// that are heard; a value set again to what it already is goes.
Stueck nurHoerbares(const Stueck &s)
{
    // The events are taken one by one below.
    Stueck ergebnis = gefiltert(s, [](const Ereignis &) { return false; });
    // Per channel: the last program, pitch bend and state controllers.
    std::array<std::map<int, int>, 16> stand;
    constexpr int Programm = 1000, Tonhoehe = 1001;
    const auto neu = [&stand](int kanal, int schluessel, int wert) {
        const auto [stelle, eingefuegt] = stand[kanal].try_emplace(schluessel, wert);
        if (eingefuegt)
            return true;
        if (stelle->second == wert)
            return false;
        stelle->second = wert;
        return true;
    };
    for (const Ereignis &e : s.ereignisse) {
        if (e.art == Ereignis::Art::Kanal) {
            const int k = e.kanal();
            switch (e.typ()) {
            case 0xC0:
                if (!neu(k, Programm, e.daten1))
                    continue;
                break;
            case 0xE0:
                if (!neu(k, Tonhoehe, e.daten1 | (e.daten2 << 7)))
                    continue;
                break;
            case 0xB0:
                if (!hoerbarerRegler(e.daten1) || (zustandsRegler(e.daten1) && !neu(k, e.daten1, e.daten2)))
                    continue;
                break;
            default:
                continue;
            }
        }
        ergebnis.ereignisse.push_back(e);
    }
    return ergebnis;
}

// Notes, tempo and program changes alone.
Stueck ohneRegler(const Stueck &s)
{
    return gefiltert(s, [](const Ereignis &e) { return e.art != Ereignis::Art::Kanal || e.typ() == 0xC0; });
}

// Every time divided by the largest number that divides them all: nothing
// moves, the gaps get shorter to write. A quarter note keeps at least
// MindestTeilung ticks, which players of every kind take.
void teilungKuerzen(Stueck &s)
{
    if (s.smpte)
        return;
    qint64 gemeinsam = s.teilung;
    // Once 1, it stays 1.
    for (auto e = s.ereignisse.begin(); e != s.ereignisse.end() && gemeinsam > 1; ++e)
        gemeinsam = std::gcd(gemeinsam, e->tick);
    for (const midi::Taktart &t : s.taktarten)
        gemeinsam = std::gcd(gemeinsam, t.tick);
    gemeinsam = std::gcd(gemeinsam, s.endeTick);
    qint64 teiler = gemeinsam;
    while (teiler > 1 && (gemeinsam % teiler != 0 || s.teilung / teiler < MindestTeilung))
        --teiler;
    if (teiler <= 1)
        return;
    for (Ereignis &e : s.ereignisse)
        e.tick /= teiler;
    for (midi::Taktart &t : s.taktarten)
        t.tick /= teiler;
    s.endeTick /= teiler;
    s.teilung = int(s.teilung / teiler);
}

// A tick on a grid of `neu` ticks per quarter note, rounded to the nearest.
qint64 aufRaster(qint64 tick, int alt, int neu)
{
    const qint64 ganze = tick / alt, rest = tick % alt;
    return ganze * neu + (rest * neu + alt / 2) / alt;
}

// The piece on a coarser grid; a note that would shrink to nothing keeps
// one tick.
Stueck vergroebern(const Stueck &s, int teilung)
{
    Stueck ergebnis = s;
    const int alt = s.teilung;
    std::map<std::pair<int, int>, std::deque<qint64>> anschlaege;
    for (Ereignis &e : ergebnis.ereignisse) {
        e.tick = aufRaster(e.tick, alt, teilung);
        const std::pair<int, int> taste(e.kanal(), e.daten1);
        if (e.art == Ereignis::Art::NoteAn) {
            anschlaege[taste].push_back(e.tick);
        } else if (e.art == Ereignis::Art::NoteAus) {
            auto &offen = anschlaege[taste];
            if (offen.empty())
                continue;
            e.tick = std::max(e.tick, offen.front() + 1);
            offen.pop_front();
        }
    }
    for (midi::Taktart &t : ergebnis.taktarten)
        t.tick = aufRaster(t.tick, alt, teilung);
    ergebnis.endeTick = aufRaster(s.endeTick, alt, teilung);
    ergebnis.teilung = teilung;
    midi::Ordnen(ergebnis.ereignisse);
    return ergebnis;
}

// The channels with notes in the order they are left out: the drums first,
// then the one with the fewest notes (of two alike, the lower one); the
// melody's channel last, whatever its notes.
std::vector<int> weglassReihenfolge(const Stueck &s, int melodie)
{
    std::array<qint64, 16> noten{}, tastenSumme{};
    for (const Ereignis &e : s.ereignisse) {
        if (e.art != Ereignis::Art::NoteAn)
            continue;
        ++noten[e.kanal()];
        tastenSumme[e.kanal()] += e.daten1;
    }
    std::vector<int> kanaele;
    for (int k = 0; k < 16; ++k)
        if (noten[k] > 0)
            kanaele.push_back(k);
    std::stable_sort(kanaele.begin(), kanaele.end(), [&](int a, int b) {
        if ((a == Schlagzeugkanal) != (b == Schlagzeugkanal))
            return a == Schlagzeugkanal;
        if ((a == melodie) != (b == melodie))
            return b == melodie;
        if (noten[a] != noten[b])
            return noten[a] < noten[b];
        // Mean key, compared without division.
        return tastenSumme[a] * noten[b] < tastenSumme[b] * noten[a];
    });
    return kanaele;
}

void ohneKanaele(const Stueck &s, const std::vector<int> &weg, Stueck &ziel)
{
    std::array<bool, 16> fehlt{};
    for (int k : weg)
        fehlt[std::size_t(k)] = true;
    filtern(
        s, [&fehlt](const Ereignis &e) { return e.art == Ereignis::Art::Tempo || !fehlt[std::size_t(e.kanal())]; },
        ziel);
}

// Where bars begin: from each time signature on, every bar's length; 4/4
// before the first. Without a time signature a bar is a whole note. SMPTE
// time knows no bars.
class Taktraster {
public:
    explicit Taktraster(const Stueck &s)
    {
        if (s.smpte)
            return;
        abschnitte_.push_back({0, taktLaenge(s.teilung, 4, 2)});
        for (const midi::Taktart &t : s.taktarten) {
            const Abschnitt a{t.tick, taktLaenge(s.teilung, t.zaehler, t.nenner)};
            if (abschnitte_.back().start == a.start)
                abschnitte_.back() = a;
            else
                abschnitte_.push_back(a);
        }
    }

    // The last bar line at or before `tick` (-1 for none).
    qint64 letzteBis(qint64 tick) const
    {
        if (abschnitte_.empty())
            return -1;
        const Abschnitt &a = abschnittBei(tick);
        return a.start + (tick - a.start) / a.laenge * a.laenge;
    }

    // The first bar line after `tick` (the largest tick for none).
    qint64 ersteNach(qint64 tick) const
    {
        if (abschnitte_.empty())
            return std::numeric_limits<qint64>::max();
        const auto naechster = folgenderAbschnitt(tick);
        const Abschnitt &a = *std::prev(naechster);
        const qint64 imAbschnitt = a.start + ((tick - a.start) / a.laenge + 1) * a.laenge;
        return naechster == abschnitte_.end() ? imAbschnitt : std::min(imAbschnitt, naechster->start);
    }

private:
    struct Abschnitt {
        qint64 start;
        qint64 laenge;
    };

    static qint64 taktLaenge(int teilung, int zaehler, int nenner)
    {
        const double viertel = 4.0 / double(qint64(1) << std::clamp(nenner, 0, 30));
        return std::max<qint64>(1, qint64(double(teilung) * std::max(1, zaehler) * viertel + 0.5));
    }

    // The first section starting after `tick`; the one before holds it.
    std::vector<Abschnitt>::const_iterator folgenderAbschnitt(qint64 tick) const
    {
        return std::upper_bound(abschnitte_.begin(), abschnitte_.end(), tick,
                                [](qint64 t, const Abschnitt &a) { return t < a.start; });
    }

    const Abschnitt &abschnittBei(qint64 tick) const { return *std::prev(folgenderAbschnitt(tick)); }

    std::vector<Abschnitt> abschnitte_;
};

// What a cut at `tick` costs: the events before it as written so far, every
// sounding note ended there, the end of the track.
std::optional<qint64> schnittGroesse(const midi::Spurschreiber &bisher, qint64 tick)
{
    if (bisher.noten() == 0)
        return std::nullopt;
    return bisher.dateiGroesseBeendet(tick);
}

// The latest cut that fits: after the last whole bar if a bar fits at all,
// else before the last event that fits. Nothing when not one note fits.
std::optional<qint64> letzterSchnitt(const Stueck &s, qint64 grenze)
{
    const Taktraster takte(s);
    midi::Spurschreiber schreiber;
    std::optional<qint64> besterTakt, besterPunkt;
    const auto pruefen = [&](qint64 tick, std::optional<qint64> &bester) {
        const std::optional<qint64> groesse = schnittGroesse(schreiber, tick);
        if (groesse && *groesse <= grenze && (!bester || tick > *bester))
            bester = tick;
    };
    qint64 vorher = -1;
    for (std::size_t i = 0; i < s.ereignisse.size();) {
        const qint64 tick = s.ereignisse[i].tick;
        if (tick > vorher && vorher >= 0) {
            // The bar lines between the last events written and these.
            const qint64 erste = takte.ersteNach(vorher), letzte = takte.letzteBis(tick);
            if (erste <= letzte) {
                pruefen(erste, besterTakt);
                pruefen(letzte, besterTakt);
            }
            pruefen(tick, besterPunkt);
        }
        for (; i < s.ereignisse.size() && s.ereignisse[i].tick == tick; ++i)
            schreiber.schreiben(s.ereignisse[i]);
        vorher = tick;
        // What is written only grows: no later cut can fit.
        if (!schreiber.gueltig() || schreiber.dateiGroesse() > grenze)
            break;
    }
    return besterTakt ? besterTakt : besterPunkt;
}

// What one choice of channels keeps; the piece itself is made again for the
// choice taken (fassungBilden), so that trying up to 16 choices reuses one
// piece's room.
struct Fassung {
    std::optional<qint64> schnitt;
    double sekunden = 0;
    double ganzeSekunden = 0;
    std::vector<int> weggelassen;
};

// The piece without the channels `weg`, its division shortened, into `ziel`.
void fassungBilden(const Stueck &s, const std::vector<int> &weg, Stueck &ziel)
{
    ohneKanaele(s, weg, ziel);
    teilungKuerzen(ziel);
}

// `arbeit`: room for the piece of the choice.
std::optional<Fassung> fassen(const Stueck &s, qint64 grenze, const std::vector<int> &weg, Stueck &arbeit)
{
    fassungBilden(s, weg, arbeit);
    Fassung f{std::nullopt, 0, 0, weg};
    f.ganzeSekunden = midi::Sekunden(arbeit, arbeit.endeTick);
    if (midi::PasstGanz(arbeit, grenze)) {
        f.sekunden = f.ganzeSekunden;
        return f;
    }
    f.schnitt = letzterSchnitt(arbeit, grenze);
    if (!f.schnitt)
        return std::nullopt;
    f.sekunden = midi::Sekunden(arbeit, *f.schnitt);
    return f;
}

// `stueck`: the piece of the choice `f`.
Ergebnis ergebnisAus(const Stueck &stueck, const Fassung &f, double ganzeSekunden)
{
    Ergebnis e;
    e.midi = midi::Schreiben(stueck, f.schnitt).value_or(QByteArray());
    e.sekunden = f.sekunden;
    e.ganzeSekunden = ganzeSekunden;
    e.gekuerzt = f.schnitt.has_value();
    for (int k : f.weggelassen)
        e.weggelasseneKanaele.push_back(k + 1);
    return e;
}

// The channels are left out one by one (the drums first) until the piece
// fits whole or keeps at least MindestSekunden; failing that, the choice
// that keeps the longest.
std::optional<Fassung> besteFassung(const Stueck &s, qint64 grenze, int melodie)
{
    const std::vector<int> reihenfolge = weglassReihenfolge(s, melodie);
    const bool schlagzeug = !reihenfolge.empty() && reihenfolge.front() == Schlagzeugkanal;
    Stueck arbeit;
    std::optional<Fassung> laengste;
    // One channel is always kept.
    for (std::size_t weg = schlagzeug ? 1 : 0; weg < reihenfolge.size(); ++weg) {
        std::optional<Fassung> f =
            fassen(s, grenze, std::vector<int>(reihenfolge.begin(), reihenfolge.begin() + qsizetype(weg)), arbeit);
        if (!f)
            continue;
        if (f->sekunden >= std::min(MindestSekunden, f->ganzeSekunden))
            return f;
        if (!laengste || f->sekunden > laengste->sekunden)
            laengste = std::move(f);
    }
    // A piece of drums alone keeps them.
    if (!laengste && schlagzeug && reihenfolge.size() == 1)
        laengste = fassen(s, grenze, {}, arbeit);
    return laengste;
}

// What a piece needs to be fitted at all: readable, not too many events,
// notes. Nothing with the reason in `fehler`.
std::optional<Stueck> lesen(const QByteArray &datei, Ergebnis &fehler)
{
    QString text;
    std::optional<Stueck> gelesen = midi::Lesen(datei, &text);
    if (!gelesen) {
        fehler = fehlschlag(text);
        return std::nullopt;
    }
    if (qsizetype(gelesen->ereignisse.size()) > GroessteEreigniszahl) {
        fehler = fehlschlag(QCoreApplication::translate("klingeltonanpassung",
                                                        "Der Klingelton ist zu umfangreich zum Anpassen: %1 "
                                                        "Ereignisse, höchstens %2.")
                                .arg(gelesen->ereignisse.size())
                                .arg(GroessteEreigniszahl));
        return std::nullopt;
    }
    if (!hatNoten(*gelesen)) {
        fehler = fehlschlag(QCoreApplication::translate("klingeltonanpassung", "Die Datei enthält keine Noten."));
        return std::nullopt;
    }
    return gelesen;
}

// The piece written anew into `grenze` bytes: first everything, then with
// less of what is not the melody (on channel `melodie`) each time.
Ergebnis stueckAnpassen(const Stueck &gelesen, qint64 grenze, double ganzeSekunden, int melodie)
{
    // (Built in place: a copy of a large piece costs more than the rest.)
    std::vector<Stueck> stufen;
    stufen.reserve(3);
    stufen.push_back(nurHoerbares(gelesen));
    stufen.push_back(ohneRegler(stufen.front()));
    if (!stufen.front().smpte && stufen.front().teilung > GrobeTeilung)
        stufen.push_back(vergroebern(stufen.back(), GrobeTeilung));
    for (Stueck &stufe : stufen) {
        teilungKuerzen(stufe);
        if (midi::PasstGanz(stufe, grenze))
            return ergebnisAus(stufe, Fassung{std::nullopt, ganzeSekunden, ganzeSekunden, {}}, ganzeSekunden);
    }

    const std::optional<Fassung> f = besteFassung(stufen.back(), grenze, melodie);
    if (!f)
        return fehlschlag(QCoreApplication::translate(
                              "klingeltonanpassung",
                              "Der Klingelton lässt sich nicht auf %1 Bytes kürzen: schon die erste Note braucht mehr.")
                              .arg(grenze));
    Stueck gefasst;
    fassungBilden(stufen.back(), f->weggelassen, gefasst);
    return ergebnisAus(gefasst, *f, ganzeSekunden);
}

struct Melodienote {
    qint64 start = 0;
    // -1 while no note-off has ended it.
    qint64 ende = -1;
    quint8 taste = 0;
    quint8 staerke = 0;
};

// The notes of `kanal`, each paired with its note-off (the earliest note of
// a key ends first).
std::vector<Melodienote> notenDesKanals(const Stueck &s, int kanal)
{
    std::vector<Melodienote> noten;
    std::array<std::deque<std::size_t>, 128> offen;
    for (const Ereignis &e : s.ereignisse) {
        if (e.art == Ereignis::Art::Tempo || e.kanal() != kanal)
            continue;
        auto &taste = offen[std::size_t(e.daten1 & 0x7F)];
        if (e.art == Ereignis::Art::NoteAn) {
            taste.push_back(noten.size());
            noten.push_back({e.tick, -1, e.daten1, e.daten2});
        } else if (e.art == Ereignis::Art::NoteAus && !taste.empty()) {
            noten[taste.front()].ende = e.tick;
            taste.pop_front();
        }
    }
    return noten;
}

// One voice of `kanal`: of the notes that start together the highest, each
// ended where the next begins (a note never ended, there or at the piece's
// end).
std::vector<Melodienote> eineStimme(std::vector<Melodienote> noten, qint64 endeTick)
{
    std::stable_sort(noten.begin(), noten.end(), [](const Melodienote &a, const Melodienote &b) {
        return a.start != b.start ? a.start < b.start : a.taste > b.taste;
    });
    noten.erase(std::unique(noten.begin(), noten.end(),
                            [](const Melodienote &a, const Melodienote &b) { return a.start == b.start; }),
                noten.end());
    for (std::size_t i = 0; i < noten.size(); ++i) {
        Melodienote &n = noten[i];
        const qint64 naechste = i + 1 < noten.size() ? noten[i + 1].start : std::max(endeTick, n.start + 1);
        n.ende = n.ende < 0 ? naechste : std::min(n.ende, naechste);
        // A note of no length would end before it begins.
        n.ende = std::max(n.ende, n.start + 1);
    }
    return noten;
}

// The melody line of the piece: tempo, the channel's own messages (its
// instrument) and its one voice.
Stueck melodieLinie(const Stueck &s, int kanal)
{
    Stueck linie = gefiltert(s, [kanal](const Ereignis &e) {
        return e.art == Ereignis::Art::Tempo || (e.art == Ereignis::Art::Kanal && e.kanal() == kanal);
    });
    qint64 ende = 0;
    for (const Melodienote &n : eineStimme(notenDesKanals(s, kanal), s.endeTick)) {
        Ereignis an;
        an.tick = n.start;
        an.art = Ereignis::Art::NoteAn;
        an.status = quint8(0x90 | kanal);
        an.daten1 = n.taste;
        an.daten2 = n.staerke;
        Ereignis aus = an;
        aus.tick = n.ende;
        aus.art = Ereignis::Art::NoteAus;
        aus.daten2 = 0;
        linie.ereignisse.push_back(an);
        linie.ereignisse.push_back(aus);
        ende = std::max(ende, n.ende);
    }
    midi::Ordnen(linie.ereignisse);
    // Nothing after the melody's last note is heard.
    linie.endeTick = ende;
    return linie;
}

// The channels with notes but `kanal`, numbered 1 to 16.
std::vector<int> andereKanaele(const Stueck &s, int kanal)
{
    std::array<bool, 16> mitNoten{};
    for (const Ereignis &e : s.ereignisse)
        if (e.art == Ereignis::Art::NoteAn)
            mitNoten[std::size_t(e.kanal())] = true;
    std::vector<int> andere;
    for (int k = 0; k < 16; ++k)
        if (mitNoten[std::size_t(k)] && k != kanal)
            andere.push_back(k + 1);
    return andere;
}

} // namespace

std::array<qint64, 16> Oberstimme(const Stueck &s)
{
    std::array<qint64, 16> anteile{};
    // Sounding notes per channel and key, and per key of all channels.
    std::vector<int> klingend(16 * 128, 0);
    std::array<int, 128> proTaste{};
    const auto werten = [&] {
        for (int taste = 127; taste >= 0; --taste) {
            if (proTaste[std::size_t(taste)] == 0)
                continue;
            for (int k = 0; k < 16; ++k)
                if (klingend[std::size_t(k * 128 + taste)] > 0)
                    ++anteile[std::size_t(k)];
            return;
        }
    };
    for (std::size_t i = 0; i < s.ereignisse.size();) {
        const qint64 tick = s.ereignisse[i].tick;
        bool anschlag = false;
        for (; i < s.ereignisse.size() && s.ereignisse[i].tick == tick; ++i) {
            const Ereignis &e = s.ereignisse[i];
            const bool note = e.art == Ereignis::Art::NoteAn || e.art == Ereignis::Art::NoteAus;
            if (!note || e.kanal() == Schlagzeugkanal)
                continue;
            const int taste = e.daten1 & 0x7F;
            int &n = klingend[std::size_t(e.kanal() * 128 + taste)];
            if (e.art == Ereignis::Art::NoteAn) {
                ++n;
                ++proTaste[std::size_t(taste)];
                anschlag = true;
            } else if (n > 0) {
                --n;
                --proTaste[std::size_t(taste)];
            }
        }
        if (anschlag)
            werten();
    }
    return anteile;
}

int MelodieKanal(const Stueck &s)
{
    const std::array<qint64, 16> anteile = Oberstimme(s);
    std::array<qint64, 16> noten{};
    for (const Ereignis &e : s.ereignisse)
        if (e.art == Ereignis::Art::NoteAn)
            ++noten[std::size_t(e.kanal())];
    int bester = -1;
    qint64 besterWert = 0;
    for (int k = 0; k < 16; ++k) {
        if (k == Schlagzeugkanal || noten[std::size_t(k)] == 0)
            continue;
        // A name helps a channel that carries the top line, never one that does not.
        const qint64 wert = anteile[std::size_t(k)] * (s.melodieName[std::size_t(k)] ? 5 : 4);
        const bool mehrNoten = bester >= 0 && noten[std::size_t(k)] > noten[std::size_t(bester)];
        if (bester < 0 || wert > besterWert || (wert == besterWert && mehrNoten)) {
            bester = k;
            besterWert = wert;
        }
    }
    return bester;
}

namespace {

// A piece read by lesen(), with what both versions need of it.
struct Gelesen {
    Stueck stueck;
    double ganzeSekunden = 0;
    int melodie = -1;
};

std::optional<Gelesen> gelesen(const QByteArray &datei, Ergebnis &fehler)
{
    std::optional<Stueck> stueck = lesen(datei, fehler);
    if (!stueck)
        return std::nullopt;
    const double ganzeSekunden = midi::Sekunden(*stueck, stueck->endeTick);
    const int melodie = MelodieKanal(*stueck);
    return Gelesen{std::move(*stueck), ganzeSekunden, melodie};
}

Ergebnis gekuerzt(const QByteArray &datei, const Gelesen &g, qint64 grenze)
{
    Ergebnis e;
    // What FluidSynth would refuse is written anew even where it fits.
    if (datei.size() <= grenze && !g.stueck.verworfen) {
        e.midi = datei;
        e.sekunden = e.ganzeSekunden = g.ganzeSekunden;
        e.unveraendert = true;
    } else {
        e = stueckAnpassen(g.stueck, grenze, g.ganzeSekunden, g.melodie);
    }
    e.melodieKanal = g.melodie + 1;
    return e;
}

Ergebnis nurMelodie(const Gelesen &g, qint64 grenze)
{
    if (g.melodie < 0)
        return fehlschlag(QCoreApplication::translate("klingeltonanpassung",
                                                      "Die Datei enthält keine Melodie, nur Schlagzeug."));
    Ergebnis e = stueckAnpassen(melodieLinie(g.stueck, g.melodie), grenze, g.ganzeSekunden, g.melodie);
    if (!e)
        return e;
    e.melodieKanal = g.melodie + 1;
    e.nurMelodie = true;
    e.weggelasseneKanaele = andereKanaele(g.stueck, g.melodie);
    return e;
}

} // namespace

Ergebnis Anpassen(const QByteArray &datei, qint64 grenze)
{
    Ergebnis fehler;
    const std::optional<Gelesen> g = gelesen(datei, fehler);
    return g ? gekuerzt(datei, *g, grenze) : fehler;
}

Ergebnis MelodieAnpassen(const QByteArray &datei, qint64 grenze)
{
    Ergebnis fehler;
    const std::optional<Gelesen> g = gelesen(datei, fehler);
    return g ? nurMelodie(*g, grenze) : fehler;
}

Fassungen BeideAnpassen(const QByteArray &datei, qint64 grenze)
{
    Ergebnis fehler;
    const std::optional<Gelesen> g = gelesen(datei, fehler);
    if (!g)
        return {fehler, fehler};
    return {gekuerzt(datei, *g, grenze), nurMelodie(*g, grenze)};
}

} // namespace klingeltonanpassung
