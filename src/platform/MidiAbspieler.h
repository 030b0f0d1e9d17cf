#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace platform {

// The MIDI player of the ringtone preview: the commands "Open",
// "Play", "Stop", "Prev" and "Close", and the completion notice. Tests put a
// recording stand-in behind this seam; the program plays through FluidSynth.
class MidiAbspieler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MidiAbspieler() override = default;

    // The most of a file "Open" reads: a ringtone has a few kilobytes, a
    // large MIDI file a few hundred. A larger file is refused unread.
    static constexpr qint64 Grenze = 1024 * 1024;
    static QString ZuGrossText(qint64 groesse)
    {
        return QCoreApplication::translate("MidiAbspieler",
                                           "Die Datei ist zu groß für einen Klingelton (%1 Bytes, höchstens %2 Bytes).")
            .arg(groesse)
            .arg(Grenze);
    }

    // "Open": loads and checks the MIDI file; the player then stands at the
    // start. Whatever was open before is closed first. False, with fehler(),
    // when the file is no regular file, cannot be read, is larger than
    // Grenze or is no MIDI file the player can play to its end.
    virtual bool oeffnen(const QString &pfad) = 0;
    // "Play": plays from the current position. False when nothing is open.
    virtual bool abspielen() = 0;
    // "Stop": stops playing; the position stays.
    virtual void anhalten() = 0;
    // "Prev": back to the start of the piece.
    virtual void zumAnfang() = 0;
    // "Close": nothing is open afterwards; a playing piece stops.
    virtual void schliessen() = 0;

    virtual bool offen() const = 0;
    virtual bool spielt() const = 0;
    // Position and length of the open piece in milliseconds (0 when closed).
    virtual int positionMs() const = 0;
    virtual int laengeMs() const = 0;

    // Whether the PC has a sound output to play through. Without one a file
    // still opens; playing it is heard nowhere.
    virtual bool tonausgabe() const = 0;
    // Why the last "Open" or "Play" failed, or why there is no sound output.
    virtual QString fehler() const = 0;

signals:
    // The completion notice: the piece has played to its end.
    void fertig();
    // Open, closed, playing, stopped, or the position moved while playing.
    void zustandGeaendert();
};

} // namespace platform
