#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace platform {
class Hauptfenster;
class MidiAbspieler;
} // namespace platform

// The ringtone preview: the selected MID or SRT file is opened in
// the MIDI player, played on a double click or Enter, rewound when it has
// played to its end, stopped and rewound before a send and closed at every
// change of the selection or tab. The transport control in the frame
// "über Soundkarte abspielen" (mciWave): play, stop, back to the start, and
// the position and length of the piece.
//
// Mends: a failing "Open" or "Play" is reported ("Fehler beim laden von …")
// and disables the send button, but never ends the program; without a sound
// output the file still opens and can be sent, and the control says so; the
// old config/srttomid.mid is removed before an SRT file is copied there, so a
// failed copy never plays an earlier ringtone; a file larger than the
// player's limit is neither read nor copied, and the message says why.
class Klingeltonvorschau final : public QObject {
    Q_OBJECT
public:
    // Builds the position and sound-output labels under mciWave and wires
    // the buttons mciWaveAbspielen, mciWaveStopp and mciWaveZurueck.
    Klingeltonvorschau(QWidget *mciWave, platform::Hauptfenster &hauptfenster, QObject *parent = nullptr);

    // The player in use; the page starts with FluidSynth. Takes ownership;
    // the player it replaces is closed and deleted.
    void abspielerSetzen(platform::MidiAbspieler *abspieler);
    platform::MidiAbspieler &abspieler() const { return *abspieler_; }

    // The ringtone branch of the preview dispatcher: a ringtone file was
    // selected. Opens what would be sent: an SRT file through its copy
    // config/srttomid.mid; a text ringtone converted, and a file larger than
    // the phone takes fitted into it, through config/hoerfassung.mid. Nothing
    // plays yet.
    void Vorschau(const QString &pfad);
    // Double click or Enter on the file list: "Open", then "Play".
    void MidiAbspielen();
    // "Close" (selection or tab changed).
    void Schliessen();
    // "Stop", then "Prev" (before every send).
    void Anhalten();

    // config/srttomid.mid, the copy an SRT file is played through.
    static QString SrtKopie();
    // config/hoerfassung.mid, the converted or fitted version played.
    static QString Hoerfassung();
    // The player file for a selected path: the path itself, or the copy.
    static QString SpielerDatei(const QString &pfad);

    QLabel *lblMidiPosition;
    QLabel *lblMidiTonausgabe;

signals:
    // The send button cmdBmpSenden is to be enabled or disabled: a ringtone
    // that cannot be played is not offered for sending.
    void sendenFreigeben(bool frei);
    // The conversion canvas pic2 is to show the light-grey imgHintergrund.
    void leinwandLeerenVerlangt();

private:
    void fehlerMelden(const QString &pfad, const QString &grund = {});
    // The file the player opens for the path; empty when none can be made.
    QString spielerDateiVorbereiten(const QString &pfad, QString &grund);
    void fertig();
    void knopfAbspielen();
    void anzeigen();

    platform::Hauptfenster &hauptfenster_;
    platform::MidiAbspieler *abspieler_ = nullptr;
    QToolButton *abspielen_ = nullptr;
    QToolButton *stopp_ = nullptr;
    QToolButton *zurueck_ = nullptr;
    // The path the preview opened last and the file it opened for it.
    QString vorschauPfad_;
    QString spielerDatei_;
};
