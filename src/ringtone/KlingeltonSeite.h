#pragma once

#include <QObject>

class Klingeleinstellungen;
class Klingeltonbefehle;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;
class Telefonkanal;
class Klingeltonvorschau;

namespace platform {
class Hauptfenster;
}

// The controls of the tab "Klingeltöne" on the main window: the frame
// "Telefon" (frameMidi) with the ringer settings, the ringer options and the
// ringtone slots, and the preview frame with the player. It builds them on
// the window it is given.
class KlingeltonSeite final : public QObject {
    Q_OBJECT
public:
    KlingeltonSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster, Telefonkanal &kanal);

    // The preview player and its transport control in the preview frame.
    Klingeltonvorschau *vorschau;

    // Send source, read back and delete of the ringtone slots.
    Klingeltonbefehle *speicherbefehle;

    // The ringer settings behind the controls of frameMidi and frame60Mid.
    Klingeleinstellungen *einstellungen;

    // At the main window's load, and again when another model is found:
    // slot captions, scroll ranges and the ringer options frame of the
    // connected model; nothing an earlier phone reported stays shown.
    void KlingeltonSeiteEinrichten();

    // The ringer queries when the tab is entered: type and volume
    // ("AT^KRTC?"), alert mode ("AT+CALM?") and vibration ("AT+CVIB?").
    void KlingeltonAbfragen();
    void AlarmartAbfragen();
    void VibrationAbfragen();

    // The player's "Close" at every tab change and every change of the
    // selected path; a playing ringtone stops.
    void AbspielerSchliessen();
    // A MID or SRT file was selected: it is opened in the player.
    void MidiVorschau(const QString &pfad);
    // Double click or Enter on the file list: the selection plays.
    void MidiAbspielen();
    // "Stop", then "Prev": before every send.
    void VorschauAnhalten();

    // The tab's groups shown or hidden by a tab switch.
    void gruppenZeigen(bool sichtbar);
    // The editor lies over the rest: only the frames "Telefon" and the slots go.
    void unterEditorVerbergen();

private:
    // The tab's own commands and ringer settings work its controls.
    friend class Klingeltonbefehle;
    friend class Klingeleinstellungen;

    QGroupBox *frameMidi;
    QScrollBar *vscrlTyp;
    QLabel *lblTon;
    QScrollBar *vscrlVolume;
    QLabel *lblVolume;
    QToolButton *chkKlingeln;

    QGroupBox *frame60Mid;
    QRadioButton *opt60KlingelNormal;
    QRadioButton *opt60KlingelSilent;
    QRadioButton *opt60KlingelBeep;
    QCheckBox *chkt60KlingelVibra;

    QGroupBox *frameIndKlingelTon;
    QRadioButton *optMidiSpeicher0;
    QRadioButton *optMidiSpeicher1;
    QRadioButton *optMidiSpeicher2;
    QToolButton *cmdMidLesen;
    QToolButton *cmdMidLöschen;

    QGroupBox *frameMidiVorschau;
    QWidget *mciWave;

    void reglerBauen();
    void optionenBauen();
    void speicherBauen();
    void vorschauBauen(QWidget *fenster);

    platform::Hauptfenster &hauptfenster_;
};
