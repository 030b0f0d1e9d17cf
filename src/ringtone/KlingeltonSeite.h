#pragma once

#include <QObject>

class Klingeleinstellungen;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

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
    KlingeltonSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster);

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

    // The ringer settings behind the controls of frameMidi and frame60Mid.
    Klingeleinstellungen *einstellungen;

    // Once at the main window's load: slot captions, scroll ranges and the
    // ringer options frame of the connected model. Empty until the slots
    // are built.
    void KlingeltonSeiteEinrichten();

    // The ringer queries when the tab is entered: type and volume
    // ("AT^KRTC?"), alert mode ("AT+CALM?") and vibration ("AT+CVIB?").
    void KlingeltonAbfragen();
    void AlarmartAbfragen();
    void VibrationAbfragen();

    // The player's "Close" at every tab change; a playing ringtone stops.
    // Empty until the preview player is built.
    void AbspielerSchliessen();

private:
    void reglerBauen();
    void optionenBauen();
    void speicherBauen();
    void vorschauBauen(QWidget *fenster);

    platform::Hauptfenster &hauptfenster_;
};
