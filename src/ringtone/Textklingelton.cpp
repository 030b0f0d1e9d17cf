/*
 * Turns ringtone text in one of two notations into the bytes of a MIDI file. Each public reader
 * settles tempo, style and strength first, because Melodie takes the tempo when it is built, and
 * then feeds it the notes. Melodie keeps a running tick, writes a pair of events for a note that
 * sounds and only moves the tick for a rest. RTTTL notes go straight into it, while iMelody tones
 * are first gathered in vectors so that repeated groups can be unrolled. Errors travel upwards as
 * optionals, where nothing means success, and end in an Umwandlung whose MIDI part is empty.
 */
#include "Textklingelton.h"

#include "Midistueck.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <optional>
#include <vector>

namespace textklingelton {

namespace {

using midi::Ereignis;

// Ticks of a whole note: 4 * 96 = 384. Both readers divide their note lengths out of it.
constexpr qint64 Ganze = 4 * Teilung;
constexpr int Standardstaerke = 100;

// How much of its length a note sounds.
enum class Stil { Normal, Gebunden, Staccato };

// Gives the ticks between note-on and note-off, not the distance to the next note. A quarter of 96
// ticks sounds for 96 when tied, 48 in staccato and 84 normally. The lower bound of 1 keeps
// note-on and note-off from falling on the same tick.
qint64 klingdauer(qint64 dauer, Stil stil)
{
    switch (stil) {
    case Stil::Gebunden:
        return dauer;
    case Stil::Staccato:
        return std::max<qint64>(1, dauer / 2);
    case Stil::Normal:
        break;
    }
    return std::max<qint64>(1, dauer * 7 / 8);
}

// The tune, note by note, as one MIDI track.
class Melodie {
public:
    // Puts tempo and instrument ahead of the notes. bpm is a divisor and must not be zero; both
    // readers check its range before they build a Melodie.
    explicit Melodie(int bpm)
    {
        stueck_.teilung = Teilung;
        Ereignis tempo;
        tempo.art = Ereignis::Art::Tempo;
        // MIDI states tempo as microseconds per quarter note, so 120 beats a minute become 500000.
        tempo.wert = quint32(60'000'000 / bpm);
        stueck_.ereignisse.push_back(tempo);
        Ereignis programm;
        programm.art = Ereignis::Art::Kanal;
        // Program change on the first MIDI channel. The note events below use the same channel
        // (0x90 and 0x80); if the two differed, the notes would not get this instrument.
        programm.status = 0xC0;
        programm.daten1 = Programm;
        stueck_.ereignisse.push_back(programm);
    }

    // A key of nothing is a rest.
    void note(std::optional<int> taste, qint64 dauer, Stil stil, int staerke)
    {
        // A note of strength 0 is treated like a rest: a MIDI note-on with velocity 0 means
        // note-off. It takes up time but is not counted as heard.
        if (taste && staerke > 0) {
            Ereignis an;
            an.tick = tick_;
            an.art = Ereignis::Art::NoteAn;
            an.status = 0x90;
            // The readers keep the key within 0 to 127, so the narrowing loses nothing: RTTTL
            // reaches at most 12 * 9 + 12 = 120, and iMelody checks the range itself.
            an.daten1 = quint8(*taste);
            an.daten2 = quint8(staerke);
            // Copied from the note-on so that key and channel match; otherwise the note would not
            // be ended.
            Ereignis aus = an;
            aus.tick = tick_ + klingdauer(dauer, stil);
            aus.art = Ereignis::Art::NoteAus;
            aus.status = 0x80;
            aus.daten2 = 0;
            stueck_.ereignisse.push_back(an);
            stueck_.ereignisse.push_back(aus);
            ++klingende_;
        }
        // Moves on by the full length, not the sounding one. A normal quarter falls silent after
        // 84 ticks and the next note starts at 96.
        tick_ += dauer;
        ++noten_;
    }

    // Rests count: a tune of rests alone ends too.
    bool voll() const { return noten_ >= HoechsteNotenzahl; }
    // The notes heard.
    int noten() const { return klingende_; }

    // Meant as the last call, once the notes are in: it fixes the end of the piece and orders the
    // stored events in place.
    QByteArray midi()
    {
        // The end lies where a further note would start, so a closing rest keeps its length.
        stueck_.endeTick = tick_;
        midi::Ordnen(stueck_.ereignisse);
        return midi::Schreiben(stueck_).value_or(QByteArray());
    }

private:
    midi::Stueck stueck_;
    // Start of the next note, in ticks from the beginning.
    qint64 tick_ = 0;
    // Counts rests and silent notes as well and serves the length limit; klingende_ counts only
    // notes that wrote events and tells whether there is a tune at all.
    int noten_ = 0;
    int klingende_ = 0;
};

// Semitones above C of a note letter (h is the German b).
std::optional<int> halbtoene(char buchstabe)
{
    // Expects a lower-case letter, so callers pass it through klein first. Letters for rests give
    // nothing here and must be recognised by the caller.
    switch (buchstabe) {
    case 'c':
        return 0;
    case 'd':
        return 2;
    case 'e':
        return 4;
    case 'f':
        return 5;
    case 'g':
        return 7;
    case 'a':
        return 9;
    case 'b':
    case 'h':
        return 11;
    default:
        return std::nullopt;
    }
}

char klein(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool ziffer(char c) { return c >= '0' && c <= '9'; }
bool leer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What the user sees of a character: itself, or its code when it is not plain text.
QString zeichenName(char c)
{
    // Space, control characters and bytes from 0x7F up are shown as a code, for example "Byte
    // 0x20" for a space. The test holds whether char is signed or not.
    if (c >= 0x21 && c < 0x7F)
        return QCoreApplication::translate("textklingelton", "„%1“").arg(QLatin1Char(c));
    return QStringLiteral("Byte 0x%1").arg(quint8(c), 2, 16, QLatin1Char('0'));
}

// ---------------------------------------------------------------- RTTTL

struct RtttlFehler {
    QString text;
    qsizetype stelle; // 0-based
};

Umwandlung rtttlFehlschlag(const RtttlFehler &f)
{
    return {{},
            QCoreApplication::translate("textklingelton", "Die RTTTL-Datei ist fehlerhaft: %1 (Zeichen %2).")
                .arg(f.text)
                .arg(f.stelle + 1)};
}

// A number of at most four digits from `i` on; nothing when there is none.
std::optional<int> zahlLesen(const QByteArray &t, qsizetype &i, qsizetype ende)
{
    // Works on a copy of the position, so that `i` stays where it was when the number is refused.
    qsizetype j = i;
    int wert = 0;
    while (j < ende && ziffer(t[j]) && j - i < 4)
        wert = wert * 10 + (t[j++] - '0');
    // A fifth digit refuses the whole number instead of splitting it: "12345" gives nothing, not
    // 1234 with a 5 left over. Four digits also keep the sum far from overflowing.
    if (j == i || (j < ende && ziffer(t[j])))
        return std::nullopt;
    i = j;
    return wert;
}

// Zero is ruled out, which the division in rtttlNote relies on. Each of these values divides 384
// into an even number of ticks, down to 6 for a 64th, so a dotted note stays whole too (9).
bool gueltigeDauer(int d) { return d == 1 || d == 2 || d == 4 || d == 8 || d == 16 || d == 32 || d == 64; }

struct RtttlVorgaben {
    int dauer = 4;
    int oktave = 6;
    int bpm = 63;
    Stil stil = Stil::Normal;
};

// Reads key=value pairs from [von, bis) and overwrites only the defaults that are named; an empty
// range leaves `v` as it is. Returns the first error, or nothing. A repeated key takes its last
// value.
std::optional<RtttlFehler> vorgabenLesen(const QByteArray &t, qsizetype von, qsizetype bis, RtttlVorgaben &v)
{
    qsizetype i = von;
    while (i < bis) {
        // Separators are skipped, not demanded, so "d=4o=5" reads like "d=4,o=5".
        while (i < bis && (leer(t[i]) || t[i] == ','))
            ++i;
        if (i >= bis)
            break;
        const qsizetype start = i;
        const char schluessel = klein(t[i++]);
        while (i < bis && leer(t[i]))
            ++i;
        if (i >= bis || t[i] != '=')
            return RtttlFehler{
                QCoreApplication::translate("textklingelton", "nach %1 fehlt „=“").arg(zeichenName(t[start])), i};
        ++i;
        while (i < bis && leer(t[i]))
            ++i;
        const qsizetype wertStelle = i;
        // The style is handled before the number is read because its value is a letter.
        if (schluessel == 's') {
            if (i >= bis)
                return RtttlFehler{QCoreApplication::translate("textklingelton", "der Stil fehlt"), i};
            const char stil = klein(t[i++]);
            if (stil != 'n' && stil != 'c' && stil != 's')
                return RtttlFehler{QCoreApplication::translate("textklingelton", "unbekannter Stil %1")
                                       .arg(zeichenName(stil)),
                                   wertStelle};
            v.stil = stil == 'c' ? Stil::Gebunden : stil == 's' ? Stil::Staccato : Stil::Normal;
            continue;
        }
        // Read for "l" as well, whose value is then dropped: a number must follow it all the same.
        const std::optional<int> wert = zahlLesen(t, i, bis);
        if (!wert)
            return RtttlFehler{QCoreApplication::translate("textklingelton", "nach %1= fehlt eine Zahl")
                                   .arg(zeichenName(t[start])),
                               wertStelle};
        switch (schluessel) {
        case 'd':
            if (!gueltigeDauer(*wert))
                return RtttlFehler{QCoreApplication::translate("textklingelton", "ungültige Dauer %1").arg(*wert),
                                   wertStelle};
            v.dauer = *wert;
            break;
        case 'o':
            if (*wert < 3 || *wert > 8)
                return RtttlFehler{QCoreApplication::translate("textklingelton", "ungültige Oktave %1").arg(*wert),
                                   wertStelle};
            v.oktave = *wert;
            break;
        case 'b':
            if (*wert < 1 || *wert > 900)
                return RtttlFehler{QCoreApplication::translate("textklingelton", "ungültiges Tempo %1").arg(*wert),
                                   wertStelle};
            v.bpm = *wert;
            break;
        case 'l':
            // Repetitions: the phone repeats a ringtone itself.
            break;
        default:
            return RtttlFehler{QCoreApplication::translate("textklingelton", "unbekannte Angabe %1")
                                   .arg(zeichenName(t[start])),
                               start};
        }
    }
    return std::nullopt;
}

// One note: [duration] letter [#] [.] [octave] [.]
std::optional<RtttlFehler> rtttlNote(const QByteArray &t, qsizetype von, qsizetype bis, const RtttlVorgaben &v,
                                     Melodie &melodie)
{
    // [von, bis) must hold at least one character, since t[i] is read unchecked; RtttlLesen cuts
    // its pieces so. "8c#6." gives 384 / 8 * 3 / 2 = 72 ticks and key 12 * 7 + 1 = 85.
    qsizetype i = von;
    int dauer = v.dauer;
    if (ziffer(t[i])) {
        const std::optional<int> d = zahlLesen(t, i, bis);
        if (!d || !gueltigeDauer(*d))
            return RtttlFehler{QCoreApplication::translate("textklingelton", "ungültige Dauer"), von};
        dauer = *d;
    }
    if (i >= bis)
        return RtttlFehler{QCoreApplication::translate("textklingelton", "nach der Dauer fehlt die Note"), i};
    const char buchstabe = klein(t[i]);
    const bool pause = buchstabe == 'p';
    // Stays empty for a rest, which is why the sharp sign is refused for one before the value is
    // raised.
    std::optional<int> halbton = halbtoene(buchstabe);
    if (!pause && !halbton)
        return RtttlFehler{QCoreApplication::translate("textklingelton", "unbekannte Note %1").arg(zeichenName(t[i])),
                           i};
    ++i;
    // A sharp may lead out of the octave: b# becomes 12 semitones, the C of the next octave.
    if (i < bis && t[i] == '#') {
        if (pause)
            return RtttlFehler{QCoreApplication::translate("textklingelton", "eine Pause hat kein „#“"), i};
        *halbton += 1;
        ++i;
    }
    bool punktiert = false;
    // The dot is accepted before or after the octave, but only once. In "8c.5." the second dot is
    // left over and is reported as an unexpected character.
    if (i < bis && t[i] == '.') {
        punktiert = true;
        ++i;
    }
    int oktave = v.oktave;
    // A rest may carry an octave too; it is checked but has no effect.
    if (i < bis && ziffer(t[i])) {
        const qsizetype stelle = i;
        const std::optional<int> o = zahlLesen(t, i, bis);
        if (!o || *o < 3 || *o > 8)
            return RtttlFehler{QCoreApplication::translate("textklingelton", "ungültige Oktave"), stelle};
        oktave = *o;
    }
    if (i < bis && t[i] == '.' && !punktiert) {
        punktiert = true;
        ++i;
    }
    // The piece must be used up completely, so that a typing error is reported and not skipped.
    if (i < bis)
        return RtttlFehler{
            QCoreApplication::translate("textklingelton", "unerwartetes Zeichen %1").arg(zeichenName(t[i])), i};
    // The factor 3/2 or 2/2 is applied in whole numbers: an eighth has 48 ticks, dotted 72.
    const qint64 ticks = Ganze / dauer * (punktiert ? 3 : 2) / 2;
    // Octave 4 starts at MIDI key 60, so a4 is 69. The value of `halbton` is touched only when
    // this is no rest.
    melodie.note(pause ? std::nullopt : std::optional<int>(12 * (oktave + 1) + *halbton), ticks, v.stil,
                 Standardstaerke);
    return std::nullopt;
}

// ---------------------------------------------------------------- iMelody

struct Zeile {
    QByteArray text;
    int nummer; // 1-based, of the line it starts on
};

// Lines without their ends; a line that starts with a blank or a tab
// continues the one before it.
QList<Zeile> zeilen(const QByteArray &text)
{
    QList<Zeile> ergebnis;
    int nummer = 0;
    // Continuation lines are counted as well, so numbers in error messages match the lines of the
    // file.
    for (QByteArray zeile : text.split('\n')) {
        ++nummer;
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        // Only the one leading blank is removed; further blanks belong to the text. A first line
        // starting with a blank has nothing to continue and stands for itself.
        if (!ergebnis.isEmpty() && !zeile.isEmpty() && (zeile[0] == ' ' || zeile[0] == '\t'))
            ergebnis.last().text += zeile.mid(1);
        else
            ergebnis.append({zeile, nummer});
    }
    return ergebnis;
}

// Recursive reader of the text after "MELODY:". Its methods share the position i_ and consume what
// they recognise; octave and volume carry over from one note to the next. A reader serves for one
// pass, since the position is not reset.
class ImelodyLeser {
public:
    ImelodyLeser(const QByteArray &melodie, int zeile, Melodie &ziel, Stil stil, int staerke)
        : t_(melodie), zeile_(zeile), ziel_(ziel), stil_(stil), lautstaerke_(staerke)
    {
    }

    // The error text, or nothing.
    std::optional<QString> lesen();

private:
    struct Ton {
        std::optional<int> taste;
        qint64 dauer;
        int staerke;
    };

    // `stelle` counts from 0 within the joined melody text; the line given is the one on which the
    // melody starts, even if the error lies on a continuation line.
    QString fehler(const QString &text, qsizetype stelle) const
    {
        return QCoreApplication::translate("textklingelton",
                                           "Die iMelody-Datei ist fehlerhaft: %1 (Zeile %2, Zeichen %3 der Melodie).")
            .arg(text)
            .arg(zeile_)
            .arg(stelle + 1);
    }
    bool folgt(const char *wort) const
    {
        // `wort` must be in lower case, as only the text is converted. Near the end mid() returns
        // fewer characters and the comparison fails.
        const qsizetype laenge = qsizetype(qstrlen(wort));
        return t_.mid(i_, laenge).toLower() == wort;
    }
    std::optional<QString> element(std::vector<Ton> &toene);
    std::optional<QString> ton(std::vector<Ton> &toene);
    std::optional<QString> dauer(qint64 &ticks);
    std::optional<QString> wiederholung(std::vector<Ton> &toene);
    std::optional<QString> lautstaerke();
    void anhaengen(std::vector<Ton> &toene, const Ton &ton) const
    {
        // Tones beyond the limit are dropped silently while reading goes on, so an error further
        // back is still reported. The limit also bounds the memory nested repetitions can take.
        if (qsizetype(toene.size()) < HoechsteNotenzahl)
            toene.push_back(ton);
    }

    const QByteArray t_;
    const int zeile_;
    Melodie &ziel_;
    const Stil stil_;
    // Strength for the notes that follow, 0 to 127.
    int lautstaerke_;
    // Applies until a "*" sets another octave, also beyond the end of a repeated group.
    int oktave_ = 4;
    qsizetype i_ = 0;
    int tiefe_ = 0;
};

std::optional<QString> ImelodyLeser::lesen()
{
    // The tones reach ziel_ only after the whole text has been read, so an error leaves the tune
    // untouched.
    std::vector<Ton> toene;
    while (i_ < t_.size()) {
        if (const auto f = element(toene))
            return f;
    }
    for (const Ton &t : toene) {
        if (ziel_.voll())
            break;
        ziel_.note(t.taste, t.dauer, stil_, t.staerke);
    }
    return std::nullopt;
}

std::optional<QString> ImelodyLeser::element(std::vector<Ton> &toene)
{
    const char c = t_[i_];
    if (leer(c)) {
        ++i_;
        return std::nullopt;
    }
    // Must come before the volume and the notes: "vibeon" would otherwise be taken for a volume
    // command and "backon" for the note b without a duration. The switches are skipped because
    // they make no sound.
    for (const char *schalter : {"ledoff", "ledon", "vibeoff", "vibeon", "backoff", "backon"}) {
        if (folgt(schalter)) {
            i_ += qsizetype(qstrlen(schalter));
            return std::nullopt;
        }
    }
    if (c == '(')
        return wiederholung(toene);
    if (c == 'V' || c == 'v')
        return lautstaerke();
    // Anything else counts as a note, so a stray ")" or "@" outside a group is reported there as
    // an unknown note.
    return ton(toene);
}

// Reads [*octave] [# or &] letter duration, without blanks between the parts. The order is fixed:
// "#*5c2" is refused.
std::optional<QString> ImelodyLeser::ton(std::vector<Ton> &toene)
{
    const qsizetype start = i_;
    if (t_[i_] == '*') {
        ++i_;
        if (i_ >= t_.size() || !ziffer(t_[i_]) || t_[i_] > '8')
            return fehler(QCoreApplication::translate("textklingelton", "nach „*“ fehlt die Oktave 0 bis 8"), i_);
        oktave_ = t_[i_++] - '0';
        if (i_ >= t_.size())
            return fehler(QCoreApplication::translate("textklingelton", "nach der Oktave fehlt die Note"), i_);
    }
    int vorzeichen = 0;
    if (t_[i_] == '#' || t_[i_] == '&') {
        vorzeichen = t_[i_] == '#' ? 1 : -1;
        if (++i_ >= t_.size())
            return fehler(QCoreApplication::translate("textklingelton", "nach dem Vorzeichen fehlt die Note"), i_);
    }
    const char buchstabe = klein(t_[i_]);
    const bool pause = buchstabe == 'r';
    // RTTTL's second name for b is not accepted here. A rest with a sharp or flat is refused just
    // below.
    const std::optional<int> halbton = buchstabe == 'h' ? std::nullopt : halbtoene(buchstabe);
    if ((!pause && !halbton) || (pause && vorzeichen))
        return fehler(QCoreApplication::translate("textklingelton", "unbekannte Note %1").arg(zeichenName(t_[i_])), i_);
    ++i_;
    qint64 ticks = 0;
    if (const auto f = dauer(ticks))
        return f;
    std::optional<int> taste;
    if (!pause) {
        // Octave 4 starts at key 72, an octave above the RTTTL count. The upper limit matters:
        // "*8g" gives 24 + 96 + 7 = 127 and just fits, "*8#g" gives 128 and is refused.
        const int wert = 24 + 12 * oktave_ + *halbton + vorzeichen;
        if (wert < 0 || wert > 127)
            return fehler(QCoreApplication::translate("textklingelton", "die Note liegt außerhalb des Tonumfangs"),
                          start);
        taste = wert;
    }
    anhaengen(toene, {taste, ticks, std::max(0, lautstaerke_)});
    return std::nullopt;
}

// 0 a whole note to 5 a 32nd; "." dotted, ":" double-dotted, ";" a triplet.
std::optional<QString> ImelodyLeser::dauer(qint64 &ticks)
{
    if (i_ >= t_.size() || !ziffer(t_[i_]) || t_[i_] > '5')
        return fehler(QCoreApplication::translate("textklingelton", "nach der Note fehlt die Dauer 0 bis 5"), i_);
    // Each step halves the length: 0 gives 384 ticks, 2 a quarter of 96, 5 gives 12. All of them
    // are multiples of 12, so the factors below come out whole; 12 becomes 18, 21 or 8.
    ticks = Ganze >> (t_[i_++] - '0');
    if (i_ < t_.size()) {
        switch (t_[i_]) {
        case '.':
            ticks = ticks * 3 / 2;
            ++i_;
            break;
        case ':':
            ticks = ticks * 7 / 4;
            ++i_;
            break;
        case ';':
            ticks = ticks * 2 / 3;
            ++i_;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

// "(" melody "@" count [volume change] ")": count 0 repeats for ever, which
// the phone does with any ringtone; here it is played once.
std::optional<QString> ImelodyLeser::wiederholung(std::vector<Ton> &toene)
{
    const qsizetype start = i_++;
    // Groups nest by recursion through element(), so the depth is limited to 8 to bound the stack.
    // Error paths need not lower the count, since reading ends with them.
    if (++tiefe_ > 8)
        return fehler(QCoreApplication::translate("textklingelton", "zu tief verschachtelte Wiederholungen"), start);
    // The group is collected separately and read just once; the rounds copy finished tones. Octave
    // and volume changes inside it therefore do not build up from round to round.
    std::vector<Ton> innen;
    // An inner group consumes its own "@" and ")", so the "@" that ends this loop belongs to this
    // group.
    while (i_ < t_.size() && t_[i_] != '@') {
        if (t_[i_] == ')')
            return fehler(QCoreApplication::translate("textklingelton", "vor „)“ fehlt „@“ mit der Anzahl"), i_);
        if (const auto f = element(innen))
            return f;
    }
    if (i_ >= t_.size())
        return fehler(QCoreApplication::translate("textklingelton", "die Wiederholung ab hier ist nicht abgeschlossen"),
                      start);
    ++i_;
    int anzahl = 0;
    const qsizetype zahlStelle = i_;
    // At most four digits; a fifth is left over and fails the check for ")" below.
    while (i_ < t_.size() && ziffer(t_[i_]) && i_ - zahlStelle < 4)
        anzahl = anzahl * 10 + (t_[i_++] - '0');
    if (i_ == zahlStelle)
        return fehler(QCoreApplication::translate("textklingelton", "nach „@“ fehlt die Anzahl"), i_);
    int aenderung = 0;
    // Only V+ or V- is allowed here. A level such as V5 is left unread and leads to the missing
    // ")" error.
    if (i_ + 1 < t_.size() && (t_[i_] == 'V' || t_[i_] == 'v') && (t_[i_ + 1] == '+' || t_[i_ + 1] == '-')) {
        aenderung = t_[i_ + 1] == '+' ? 1 : -1;
        i_ += 2;
    }
    if (i_ >= t_.size() || t_[i_] != ')')
        return fehler(QCoreApplication::translate("textklingelton", "es fehlt „)“"), i_);
    ++i_;
    --tiefe_;
    // Counts 0 and 1 both play the group once. The second condition ends long repetitions as soon
    // as the limit is reached.
    for (int runde = 0; runde < std::max(1, anzahl) && qsizetype(toene.size()) < HoechsteNotenzahl; ++runde) {
        for (Ton t : innen) {
            // The first round is unchanged and each later one moves 8 further: with V+ a strength
            // of 100 becomes 108, 116, 124 and then stays at 127. `t` is a copy, so every round
            // starts from the original strength.
            t.staerke = std::clamp(t.staerke + runde * aenderung * 8, 0, 127);
            anhaengen(toene, t);
        }
    }
    return std::nullopt;
}

// "V0" to "V15", "V+", "V-".
std::optional<QString> ImelodyLeser::lautstaerke()
{
    const qsizetype start = i_++;
    if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) {
        // One step is 8 of 127, close to one of the fifteen volume levels, and stops at either
        // end.
        lautstaerke_ = std::clamp(lautstaerke_ + (t_[i_++] == '+' ? 8 : -8), 0, 127);
        return std::nullopt;
    }
    int stufe = 0;
    const qsizetype zahlStelle = i_;
    while (i_ < t_.size() && ziffer(t_[i_]) && i_ - zahlStelle < 2)
        stufe = stufe * 10 + (t_[i_++] - '0');
    if (i_ == zahlStelle || stufe > 15)
        return fehler(QCoreApplication::translate("textklingelton",
                                                  "ungültige Lautstärke, erwartet V0 bis V15, V+ oder V-"),
                      start);
    // Maps 0 to 15 onto 0 to 127; the added 7 rounds to the nearest value. V10 gives 1277 / 15 =
    // 85, where plain division would give 84.
    lautstaerke_ = (stufe * 127 + 7) / 15;
    return std::nullopt;
}

std::optional<int> kopfZahl(const QByteArray &wert, int von, int bis)
{
    // toInt demands that the whole text be a number, so "120x" is refused like a value out of
    // range.
    bool ok = false;
    const int zahl = wert.trimmed().toInt(&ok);
    if (!ok || zahl < von || zahl > bis)
        return std::nullopt;
    return zahl;
}

Umwandlung imelodyFehlschlag(const QString &text) { return {{}, text}; }

QString kopfFehler(const QString &text, int zeile)
{
    return QCoreApplication::translate("textklingelton", "Die iMelody-Datei ist fehlerhaft: %1 (Zeile %2).")
        .arg(text)
        .arg(zeile);
}

} // namespace

Umwandlung RtttlLesen(const QByteArray &text)
{
    // The name before the first colon is ignored and may be empty.
    const qsizetype ersterDoppelpunkt = text.indexOf(':');
    if (ersterDoppelpunkt < 0)
        return rtttlFehlschlag(
            {QCoreApplication::translate("textklingelton", "es fehlt „:“ nach dem Namen"), text.size()});
    // "name:notes" without defaults is taken too.
    qsizetype zweiter = text.indexOf(':', ersterDoppelpunkt + 1);
    RtttlVorgaben vorgaben;
    if (zweiter >= 0) {
        if (const auto f = vorgabenLesen(text, ersterDoppelpunkt + 1, zweiter, vorgaben))
            return rtttlFehlschlag(*f);
    } else {
        // With a single colon the notes start right after it, and the built-in defaults apply.
        zweiter = ersterDoppelpunkt;
    }
    Melodie melodie(vorgaben.bpm);
    qsizetype i = zweiter + 1;
    // Reading stops at the length limit, so text beyond it is not checked for errors.
    while (i < text.size() && !melodie.voll()) {
        while (i < text.size() && (leer(text[i]) || text[i] == ','))
            ++i;
        if (i >= text.size())
            break;
        qsizetype ende = i;
        // Starts on a character that is no separator, so the piece holds at least one character,
        // as rtttlNote requires. Blanks separate notes just like commas; "8 c" is therefore an
        // error.
        while (ende < text.size() && text[ende] != ',' && !leer(text[ende]))
            ++ende;
        if (const auto f = rtttlNote(text, i, ende, vorgaben, melodie))
            return rtttlFehlschlag(*f);
        i = ende;
    }
    // Also catches a tune made of rests alone.
    if (melodie.noten() == 0)
        return rtttlFehlschlag(
            {QCoreApplication::translate("textklingelton", "die Melodie hat keine Noten"), text.size()});
    return {melodie.midi(), {}};
}

Umwandlung ImelodyLesen(const QByteArray &text)
{
    const QList<Zeile> alle = zeilen(text);
    // Blank lines before the header are allowed, and its case does not matter.
    const auto erste = std::find_if(alle.begin(), alle.end(), [](const Zeile &z) { return !z.text.trimmed().isEmpty(); });
    if (erste == alle.end() || erste->text.trimmed().toUpper() != "BEGIN:IMELODY")
        return imelodyFehlschlag(
            QCoreApplication::translate("textklingelton",
                                        "Die Datei ist keine iMelody-Datei: sie beginnt nicht mit „BEGIN:IMELODY“."));
    int bpm = 120;
    Stil stil = Stil::Normal;
    int staerke = Standardstaerke;
    // Points into `alle`, which is const and outlives it, so the pointer stays valid.
    const Zeile *melodieZeile = nullptr;
    // All lines are read before the melody is, so a BEAT, STYLE or VOLUME below MELODY still takes
    // effect. If one is repeated the last counts, but of several MELODY lines the first does.
    // Lines with other names are passed over.
    for (const Zeile &z : alle) {
        const qsizetype doppelpunkt = z.text.indexOf(':');
        if (doppelpunkt < 0)
            continue;
        const QByteArray name = z.text.left(doppelpunkt).trimmed().toUpper();
        const QByteArray wert = z.text.mid(doppelpunkt + 1);
        if (name == "BEAT") {
            const std::optional<int> b = kopfZahl(wert, 25, 900);
            if (!b)
                return imelodyFehlschlag(
                    kopfFehler(QCoreApplication::translate("textklingelton", "BEAT muss zwischen 25 und 900 liegen"),
                               z.nummer));
            bpm = *b;
        } else if (name == "STYLE") {
            const QByteArray s = wert.trimmed().toUpper();
            if (s != "S0" && s != "S1" && s != "S2")
                return imelodyFehlschlag(
                    kopfFehler(QCoreApplication::translate("textklingelton", "STYLE muss S0, S1 oder S2 sein"),
                               z.nummer));
            stil = s == "S1" ? Stil::Gebunden : s == "S2" ? Stil::Staccato : Stil::Normal;
        } else if (name == "VOLUME") {
            const QByteArray v = wert.trimmed().toUpper();
            // Only a fixed level is valid here, as there is nothing yet that V+ or V- could
            // change.
            const std::optional<int> stufe = v.startsWith('V') ? kopfZahl(v.mid(1), 0, 15) : std::nullopt;
            if (!stufe)
                return imelodyFehlschlag(
                    kopfFehler(QCoreApplication::translate("textklingelton", "VOLUME muss V0 bis V15 sein"), z.nummer));
            staerke = (*stufe * 127 + 7) / 15;
        } else if (name == "MELODY" && !melodieZeile) {
            melodieZeile = &z;
        }
    }
    if (!melodieZeile)
        return imelodyFehlschlag(
            QCoreApplication::translate("textklingelton",
                                        "Die iMelody-Datei ist fehlerhaft: es fehlt die Zeile „MELODY:“."));
    Melodie melodie(bpm);
    // The colon is certain to be there, since the line was recognised by it. Continuation lines
    // are already joined on.
    const QByteArray noten = melodieZeile->text.mid(melodieZeile->text.indexOf(':') + 1);
    ImelodyLeser leser(noten, melodieZeile->nummer, melodie, stil, staerke);
    if (const std::optional<QString> f = leser.lesen())
        return imelodyFehlschlag(*f);
    // Reached with rests alone, and also when every note has strength 0, for instance after V0.
    if (melodie.noten() == 0)
        return imelodyFehlschlag(
            kopfFehler(QCoreApplication::translate("textklingelton", "die Melodie hat keine Noten"),
                       melodieZeile->nummer));
    return {melodie.midi(), {}};
}

} // namespace textklingelton
