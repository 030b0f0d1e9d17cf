#pragma once

#include "platform/MidiEreignis.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

// A standard MIDI file read into one time-ordered list of what can be heard
// (notes, program changes, controllers, pitch bend, tempo) plus its time
// signatures, and written back as a compact single-track file: the form a
// ringtone is fitted in.
namespace midi {

struct Ereignis {
    enum class Art : quint8 {
        Tempo,      // wert: microseconds per quarter note
        NoteAus,    // kanal, taste
        Kanal,      // program change, controller or pitch bend: status, daten1, daten2
        NoteAn,     // kanal, taste, daten2 = velocity (never 0)
    };
    qint64 tick = 0;
    Art art = Art::Kanal;
    quint8 status = 0; // the channel message's status byte (0x80 to 0xEF)
    quint8 daten1 = 0;
    quint8 daten2 = 0;
    quint32 wert = 0;

    int kanal() const { return status & 0x0F; }
    int typ() const { return status & 0xF0; }
    // Data bytes of the channel message.
    int datenLaenge() const { return platform::MidiDatenLaenge(status); }
};

// A time signature from its tick on: zaehler over 2^nenner.
struct Taktart {
    qint64 tick = 0;
    int zaehler = 4;
    int nenner = 2;
};

struct Stueck {
    // Ticks per quarter note; for SMPTE time, the division word as it was.
    int teilung = 96;
    bool smpte = false;
    // SMPTE only: ticks per second.
    double smpteTicksProSekunde = 0;
    // Sorted by tick; at one tick: tempo, note-offs, other channel messages, note-ons.
    std::vector<Ereignis> ereignisse;
    std::vector<Taktart> taktarten;
    // Where the piece ends: its last event or the latest end-of-track.
    qint64 endeTick = 0;
    // Channels whose track is named as a melody ("Melody", "Lead", "Solo",
    // "Vocal", "Voice", "Gesang").
    std::array<bool, 16> melodieName{};
    // The file holds what FluidSynth refuses the whole file for
    // (platform::FluidSynthVerwirft): it plays nothing there as it stands.
    bool verworfen = false;
};

// Reads what can be read: a track cut off or broken ends there, the rest of
// the file still counts. Nothing when the file is no MIDI file at all (its
// reason in `fehler`, German).
std::optional<Stueck> Lesen(const QByteArray &datei, QString *fehler = nullptr);

// Sorts the events into the order Stueck::ereignisse keeps.
void Ordnen(std::vector<Ereignis> &ereignisse);

// Seconds from the start to `tick`, by the piece's tempo changes.
double Sekunden(const Stueck &stueck, qint64 tick);

// Writes a piece's events into one track, one by one, with running status
// (never across a meta event); without a buffer it only counts the bytes. What a cut would cost is told
// without writing it, in constant time, so that every place a piece could
// end can be weighed as the events go by.
class Spurschreiber {
public:
    explicit Spurschreiber(QByteArray *ausgabe = nullptr) : ausgabe_(ausgabe) {}

    // A note-off without a sounding note is left out.
    void schreiben(const Ereignis &e);
    // Ends every sounding note at `tick` (not before the last event, and a
    // tick after a note that starts there: a reader puts a note-off before a
    // note-on of the same tick) and writes the end of the track.
    void beenden(qint64 tick);

    // Bytes of the whole file so far: header, track header and events.
    qint64 dateiGroesse() const { return KopfLaenge + bytes_; }
    // Bytes of the whole file were it ended now by beenden(tick); nothing
    // where that could not be written.
    std::optional<qint64> dateiGroesseBeendet(qint64 tick) const;
    qint64 letzterTick() const { return letzterTick_; }
    int noten() const { return noten_; }
    // False once a gap too long to write came up.
    bool gueltig() const { return gueltig_; }

    static constexpr qint64 KopfLaenge = 14 + 8;

private:
    void zeit(qint64 tick);
    void kanalnachricht(quint8 status, quint8 d1, std::optional<quint8> d2);
    // A meta event of fewer than 128 bytes; after it the next channel
    // message writes its status.
    void meta(quint8 art, std::initializer_list<quint8> daten);
    void ausgeben(quint8 byte);
    // Where beenden(tick) ends the notes.
    qint64 endeBei(qint64 tick) const;

    struct Klingend {
        // Note-ons not yet ended.
        int anzahl = 0;
        // The tick of its latest note-on.
        qint64 seit = 0;
        // When it began to sound: the notes of a channel end in that order.
        quint64 folge = 0;
    };
    // Per channel and key (data bytes are below 128), so that finding a
    // sounding note costs the same however many sound.
    static constexpr int Tasten = 128;
    Klingend &klingend(int kanal, int taste) { return klingend_[std::size_t(kanal * Tasten + (taste & 0x7F))]; }
    void klingendZaehlen(int kanal, int dazu);

    QByteArray *ausgabe_;
    qint64 bytes_ = 0;
    qint64 letzterTick_ = 0;
    int laufenderStatus_ = 0;
    int noten_ = 0;
    bool gueltig_ = true;
    std::vector<Klingend> klingend_ = std::vector<Klingend>(16 * Tasten);
    // Sounding note-ons per channel, and in all; the channels with any as
    // bits.
    std::array<int, 16> klingendImKanal_{};
    int klingendGesamt_ = 0;
    quint16 klingendeKanaele_ = 0;
    quint64 naechsteFolge_ = 0;
};

// The piece as a format-0 file with running status, note-offs written as
// note-ons of velocity 0. A note-off without a sounding note is left out. With
// `schnitt` the piece ends there: what starts before it is kept, and every
// note still sounding is ended at it. Nothing when a gap between two events
// cannot be written (more than 2^28 - 1 ticks).
std::optional<QByteArray> Schreiben(const Stueck &stueck, std::optional<qint64> schnitt = std::nullopt);

// Whether Schreiben(stueck) gives a file of at most `grenze` bytes; counted,
// not written, and only as far as that takes.
bool PasstGanz(const Stueck &stueck, qint64 grenze);

} // namespace midi
