#include "Midistueck.h"

#include "platform/MidiEreignis.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <limits>

namespace midi {

namespace {

// The longest gap a variable-length quantity of four bytes holds.
constexpr qint64 GroessteLuecke = 0x0FFFFFFF;
constexpr quint32 Standardtempo = 500000;

// Bytes of a variable-length quantity.
int zahlLaenge(qint64 wert)
{
    int laenge = 1;
    while (wert >>= 7)
        ++laenge;
    return laenge;
}

QString keinMidiText() { return QCoreApplication::translate("midi", "Die Datei ist keine MIDI-Datei."); }

using platform::GrossEndig;

// A track or instrument name that calls it the melody.
bool melodieName(const QByteArray &name)
{
    static const QRegularExpression muster(
        QStringLiteral("melod|lead|solo|vocal|voice|gesang"),
        QRegularExpression::CaseInsensitiveOption);
    return muster.match(QString::fromLatin1(name)).hasMatch();
}

void metaLesen(const platform::MidiEreignis &m, const QByteArray &d, qint64 tick, Stueck &s)
{
    if (m.metaArt == 0x51 && m.laenge == 3) {
        Ereignis e;
        e.tick = tick;
        e.art = Ereignis::Art::Tempo;
        e.wert = GrossEndig(d, m.von, 3);
        s.ereignisse.push_back(e);
    } else if (m.metaArt == 0x58 && m.laenge >= 2) {
        s.taktarten.push_back({tick, quint8(d[m.von]), quint8(d[m.von + 1])});
    }
}

void kanalLesen(const platform::MidiEreignis &m, qint64 tick, Stueck &s)
{
    Ereignis e;
    e.tick = tick;
    e.status = m.status;
    e.daten1 = m.daten1;
    e.daten2 = m.daten2;
    switch (m.status & 0xF0) {
    case 0x80:
        e.art = Ereignis::Art::NoteAus;
        break;
    case 0x90:
        e.art = m.daten2 ? Ereignis::Art::NoteAn : Ereignis::Art::NoteAus;
        break;
    case 0xB0:
    case 0xC0:
    case 0xE0:
        e.art = Ereignis::Art::Kanal;
        break;
    default:
        // Aftertouch: nothing a ringtone needs.
        return;
    }
    s.ereignisse.push_back(e);
}

// One track, up to its end or up to the first event that cannot be read.
// A running status across a meta or System Exclusive event is taken as the
// writer meant it: files written so play their notes elsewhere too.
void spurLesen(const QByteArray &d, qsizetype von, qsizetype bis, Stueck &s)
{
    platform::MidiSpurleser leser(d, von, bis);
    qint64 tick = 0;
    // A name counts for the channels of the notes of its track.
    bool benannt = false;
    const qsizetype ersteNote = qsizetype(s.ereignisse.size());
    const auto namenVergeben = [&] {
        if (!benannt)
            return;
        for (qsizetype i = ersteNote; i < qsizetype(s.ereignisse.size()); ++i)
            if (s.ereignisse[std::size_t(i)].art == Ereignis::Art::NoteAn)
                s.melodieName[std::size_t(s.ereignisse[std::size_t(i)].kanal())] = true;
    };
    while (!leser.amEnde()) {
        platform::MidiEreignis m;
        const platform::MidiEreignis::Stand stand = leser.lesen(m);
        if (stand == platform::MidiEreignis::Stand::ZahlKaputt || stand == platform::MidiEreignis::Stand::Undefiniert
            || (stand == platform::MidiEreignis::Stand::Gelesen && platform::FluidSynthVerwirft(m)))
            s.verworfen = true;
        if (!m.begonnen)
            break;
        tick += m.luecke;
        s.endeTick = std::max(s.endeTick, tick);
        if (stand != platform::MidiEreignis::Stand::Gelesen)
            break;
        switch (m.art) {
        case platform::MidiEreignis::Art::Meta:
            metaLesen(m, d, tick, s);
            if ((m.metaArt == 0x03 || m.metaArt == 0x04) && melodieName(d.mid(m.von, qsizetype(m.laenge))))
                benannt = true;
            break;
        case platform::MidiEreignis::Art::SysEx:
            break;
        case platform::MidiEreignis::Art::Kanal:
            // A status byte where a data byte belongs: the track is damaged.
            if (m.daten1 >= 0x80 || m.daten2 >= 0x80) {
                namenVergeben();
                return;
            }
            kanalLesen(m, tick, s);
            break;
        }
        if (m.spurende())
            break;
    }
    namenVergeben();
}

bool kopfLesen(const QByteArray &d, Stueck &s, int &format, int &spurzahl, qsizetype &erstesStueck)
{
    if (d.size() < 14 || !d.startsWith("MThd"))
        return false;
    const quint32 kopfLaenge = GrossEndig(d, 4, 4);
    if (kopfLaenge < 6 || kopfLaenge > quint32(d.size() - 8))
        return false;
    format = int(GrossEndig(d, 8, 2));
    spurzahl = int(GrossEndig(d, 10, 2));
    const quint32 teilung = GrossEndig(d, 12, 2);
    if (format > 2 || teilung == 0)
        return false;
    s.teilung = int(teilung);
    if (teilung & 0x8000) {
        const int bilderProSekunde = -qint8(teilung >> 8);
        const int ticksProBild = int(teilung & 0xFF);
        if (bilderProSekunde <= 0 || ticksProBild == 0)
            return false;
        s.smpte = true;
        s.smpteTicksProSekunde = (bilderProSekunde == 29 ? 29.97 : bilderProSekunde) * ticksProBild;
    }
    erstesStueck = 8 + qsizetype(kopfLaenge);
    return true;
}

} // namespace

std::optional<Stueck> Lesen(const QByteArray &datei, QString *fehler)
{
    Stueck s;
    int format = 0, spurzahl = 0;
    qsizetype pos = 0;
    if (!kopfLesen(datei, s, format, spurzahl, pos)) {
        if (fehler)
            *fehler = keinMidiText();
        return std::nullopt;
    }
    // Format 2 holds independent pieces: the first is the ringtone.
    const int zuLesen = format == 2 ? std::min(spurzahl, 1) : spurzahl;
    int gelesen = 0;
    // Chunks of another kind are skipped, as the format asks.
    while (gelesen < zuLesen && pos + 8 <= datei.size()) {
        const qint64 laenge = GrossEndig(datei, pos + 4, 4);
        const qsizetype ende = qsizetype(std::min<qint64>(datei.size(), pos + 8 + laenge));
        if (datei.mid(pos, 4) == "MTrk") {
            spurLesen(datei, pos + 8, ende, s);
            ++gelesen;
        }
        pos = ende;
    }
    if (gelesen == 0) {
        if (fehler)
            *fehler = keinMidiText();
        return std::nullopt;
    }
    Ordnen(s.ereignisse);
    std::stable_sort(s.taktarten.begin(), s.taktarten.end(),
                     [](const Taktart &a, const Taktart &b) { return a.tick < b.tick; });
    return s;
}

void Ordnen(std::vector<Ereignis> &ereignisse)
{
    std::stable_sort(ereignisse.begin(), ereignisse.end(), [](const Ereignis &a, const Ereignis &b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        return int(a.art) < int(b.art);
    });
}

double Sekunden(const Stueck &stueck, qint64 tick)
{
    if (stueck.smpte)
        return double(tick) / stueck.smpteTicksProSekunde;
    double sekunden = 0;
    qint64 von = 0;
    quint32 tempo = Standardtempo;
    for (const Ereignis &e : stueck.ereignisse) {
        if (e.tick >= tick)
            break;
        if (e.art != Ereignis::Art::Tempo)
            continue;
        sekunden += double(e.tick - von) * tempo / (1e6 * stueck.teilung);
        von = e.tick;
        tempo = e.wert;
    }
    return sekunden + double(tick - von) * tempo / (1e6 * stueck.teilung);
}

void Spurschreiber::ausgeben(quint8 byte)
{
    ++bytes_;
    if (ausgabe_)
        ausgabe_->append(char(byte));
}

void Spurschreiber::zeit(qint64 tick)
{
    const qint64 luecke = std::max<qint64>(0, tick - letzterTick_);
    if (luecke > GroessteLuecke) {
        gueltig_ = false;
        return;
    }
    letzterTick_ = std::max(letzterTick_, tick);
    quint8 gruppen[4];
    int n = 0;
    qint64 rest = luecke;
    do {
        gruppen[n++] = quint8(rest & 0x7F);
        rest >>= 7;
    } while (rest);
    while (n > 1)
        ausgeben(gruppen[--n] | 0x80);
    ausgeben(gruppen[0]);
}

void Spurschreiber::kanalnachricht(quint8 status, quint8 d1, std::optional<quint8> d2)
{
    if (status != laufenderStatus_)
        ausgeben(status);
    laufenderStatus_ = status;
    ausgeben(d1);
    if (d2)
        ausgeben(*d2);
}

void Spurschreiber::meta(quint8 art, std::initializer_list<quint8> daten)
{
    ausgeben(0xFF);
    ausgeben(art);
    ausgeben(quint8(daten.size()));
    for (quint8 b : daten)
        ausgeben(b);
    // A meta event ends the running status in a standard MIDI file, and
    // FluidSynth would read a data byte after it as another meta event.
    laufenderStatus_ = 0;
}

void Spurschreiber::schreiben(const Ereignis &e)
{
    if (!gueltig_)
        return;
    switch (e.art) {
    case Ereignis::Art::Tempo:
        zeit(e.tick);
        meta(0x51, {quint8(e.wert >> 16), quint8(e.wert >> 8), quint8(e.wert)});
        return;
    case Ereignis::Art::NoteAus: {
        Klingend &k = klingend(e.kanal(), e.daten1);
        if (k.anzahl == 0)
            return;
        --k.anzahl;
        klingendZaehlen(e.kanal(), -1);
        zeit(e.tick);
        kanalnachricht(quint8(0x90 | e.kanal()), e.daten1, quint8(0));
        return;
    }
    case Ereignis::Art::NoteAn: {
        zeit(e.tick);
        kanalnachricht(quint8(0x90 | e.kanal()), e.daten1, e.daten2);
        ++noten_;
        Klingend &k = klingend(e.kanal(), e.daten1);
        if (k.anzahl == 0)
            k.folge = naechsteFolge_++;
        ++k.anzahl;
        k.seit = e.tick;
        klingendZaehlen(e.kanal(), 1);
        return;
    }
    case Ereignis::Art::Kanal:
        zeit(e.tick);
        kanalnachricht(e.status, e.daten1, e.datenLaenge() == 2 ? std::optional<quint8>(e.daten2) : std::nullopt);
        return;
    }
}

void Spurschreiber::klingendZaehlen(int kanal, int dazu)
{
    int &imKanal = klingendImKanal_[std::size_t(kanal)];
    imKanal += dazu;
    klingendGesamt_ += dazu;
    if (imKanal > 0)
        klingendeKanaele_ |= quint16(1u << kanal);
    else
        klingendeKanaele_ &= quint16(~(1u << kanal));
}

qint64 Spurschreiber::endeBei(qint64 tick) const
{
    // No note starts after the last event written.
    if (tick > letzterTick_ || klingendGesamt_ == 0)
        return tick;
    for (const Klingend &n : klingend_)
        if (n.anzahl > 0)
            tick = std::max(tick, n.seit + 1);
    return tick;
}

void Spurschreiber::beenden(qint64 tick)
{
    tick = endeBei(tick);
    // By channel, one status byte serving each channel's endings; within a
    // channel in the order the notes began to sound.
    for (int kanal = 0; kanal < 16; ++kanal) {
        if (klingendImKanal_[std::size_t(kanal)] == 0)
            continue;
        std::vector<std::pair<quint64, int>> tasten;
        for (int taste = 0; taste < Tasten; ++taste)
            if (klingend(kanal, taste).anzahl > 0)
                tasten.emplace_back(klingend(kanal, taste).folge, taste);
        std::sort(tasten.begin(), tasten.end());
        for (const auto &[folge, taste] : tasten) {
            Klingend &n = klingend(kanal, taste);
            for (; n.anzahl > 0; --n.anzahl) {
                zeit(tick);
                kanalnachricht(quint8(0x90 | kanal), quint8(taste), quint8(0));
            }
        }
    }
    klingendImKanal_.fill(0);
    klingendGesamt_ = 0;
    klingendeKanaele_ = 0;
    zeit(tick);
    meta(0x2F, {});
}

std::optional<qint64> Spurschreiber::dateiGroesseBeendet(qint64 tick) const
{
    const qint64 luecke = std::max<qint64>(0, endeBei(tick) - letzterTick_);
    if (!gueltig_ || luecke > GroessteLuecke)
        return std::nullopt;
    // The gap once, before the first ending or the end of the track; then
    // per note-off a gap of 0 and two data bytes, a gap of 0 before the end
    // of the track, and its three bytes.
    qint64 bytes = bytes_ + zahlLaenge(luecke) + 3;
    if (klingendGesamt_ > 0) {
        // A status byte per channel, but for the first where it runs on.
        const bool laeuftSchon = laufenderStatus_ == (0x90 | std::countr_zero(klingendeKanaele_));
        bytes += 3 * qint64(klingendGesamt_) + std::popcount(klingendeKanaele_) - (laeuftSchon ? 1 : 0);
    }
    return KopfLaenge + bytes;
}

namespace {

// The piece's events into `schreiber`, up to `schnitt`, and the end of the
// track: false where that cannot be written or the file grows past `grenze`
// bytes, at which the writing stops.
bool spurSchreiben(Spurschreiber &schreiber, const Stueck &stueck, std::optional<qint64> schnitt, qint64 grenze)
{
    for (const Ereignis &e : stueck.ereignisse) {
        if (schnitt && e.tick >= *schnitt)
            break;
        schreiber.schreiben(e);
        if (schreiber.dateiGroesse() > grenze)
            return false;
    }
    schreiber.beenden(schnitt ? *schnitt : std::max(stueck.endeTick, schreiber.letzterTick()));
    return schreiber.gueltig() && schreiber.dateiGroesse() <= grenze;
}

} // namespace

std::optional<QByteArray> Schreiben(const Stueck &stueck, std::optional<qint64> schnitt)
{
    QByteArray spur;
    Spurschreiber schreiber(&spur);
    if (!spurSchreiben(schreiber, stueck, schnitt, std::numeric_limits<qint64>::max()))
        return std::nullopt;

    QByteArray datei("MThd\0\0\0\x06\0\0\0\x01", 12);
    datei.append(char(stueck.teilung >> 8)).append(char(stueck.teilung & 0xFF));
    datei.append("MTrk");
    for (int verschiebung : {24, 16, 8, 0})
        datei.append(char((spur.size() >> verschiebung) & 0xFF));
    return datei + spur;
}

bool PasstGanz(const Stueck &stueck, qint64 grenze)
{
    Spurschreiber zaehler;
    return spurSchreiben(zaehler, stueck, std::nullopt, grenze);
}

} // namespace midi
