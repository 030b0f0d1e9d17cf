#pragma once

#include "MidiAbspieler.h"

#include <QByteArray>

#include <functional>
#include <memory>

class QTimer;

namespace platform {

// The MIDI player on FluidSynth with a General MIDI sound font. The synth,
// the sound font and the sound output are set up at the first "Open". The
// piece advances only while audio is rendered: by the sound output's own
// thread when there is one, otherwise only by rendern() (tests, benchmark).
// No FluidSynth thread runs without a sound output.
class FluidSynthAbspieler final : public MidiAbspieler {
    Q_OBJECT
public:
    enum class Ausgabe { System, Keine };

    // `soundfontEinstellung` gives the configured sound font (none, or empty,
    // when none is set); it is asked at the first "Open".
    explicit FluidSynthAbspieler(std::function<std::optional<QString>()> soundfontEinstellung = {},
                                 Ausgabe ausgabe = Ausgabe::System, QObject *parent = nullptr);
    ~FluidSynthAbspieler() override;

    bool oeffnen(const QString &pfad) override;
    bool abspielen() override;
    void anhalten() override;
    void zumAnfang() override;
    void schliessen() override;
    bool offen() const override;
    bool spielt() const override;
    int positionMs() const override;
    int laengeMs() const override;
    bool tonausgabe() const override;
    QString fehler() const override;

    // Renders `frames` stereo frames into the two buffers, then looks for
    // the end of the piece as the timer does. For tests and the benchmark.
    void rendern(float *links, float *rechts, int frames);
    // The end of the piece is looked for; at the end the notice is sent.
    void endePruefen();

    // The sound font in use (empty before the first "Open").
    QString soundfont() const;
    static constexpr int Abtastrate = 44100;

    // The configured font when it exists, else the system's default GM
    // font, else the one scripts/bootstrap installs. Empty when none exists.
    static QString SoundfontWaehlen(const std::optional<QString> &eingestellt);

    // Whether `daten` is a Standard MIDI File that FluidSynth reads as this
    // player does and plays (the one check of "Open"); its length in ms when
    // it is.
    static bool MidiPruefen(const QByteArray &daten, int *laengeMs = nullptr);

private:
    bool synthBereit();
    void spielerNeu();
    // The position was set (Play, Prev): the clock of the end counts from here.
    void uhrStellen();

    struct Fluid;
    std::unique_ptr<Fluid> f_;
    std::function<std::optional<QString>()> soundfontEinstellung_;
    Ausgabe ausgabe_;
    QTimer *takt_;
};

} // namespace platform
