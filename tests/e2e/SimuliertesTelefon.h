#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The simulated phone (tools/phonesim) as a child process: started with the
// given options, driven through its control channel, its wire log and store
// read back for comparison.
class SimuliertesTelefon {
public:
    // Options as on the simulator's command line, e.g. {"--model", "R10", "--no-pacing"}.
    explicit SimuliertesTelefon(const QStringList &optionen = {});
    ~SimuliertesTelefon();
    SimuliertesTelefon(const SimuliertesTelefon &) = delete;
    SimuliertesTelefon &operator=(const SimuliertesTelefon &) = delete;

    // Starts the simulator and reads its device path. False (see fehler()) when
    // it does not come up within a few seconds.
    bool starten();
    // The device the program is to open: the --link path when one was given
    // (it survives "device back"), else the pseudo-terminal itself.
    QString geraet() const { return verweis_.isEmpty() ? geraet_ : verweis_; }
    QString fehler() const { return fehler_; }

    // Sends one control line and returns the simulator's answer line ("ok ..."
    // or "error ..."), or an empty text when none came.
    QString steuern(const QString &befehl);
    // A control line that must succeed.
    bool ok(const QString &befehl) { return steuern(befehl).startsWith(QLatin1String("ok")); }
    bool stoerung(const QString &art) { return ok(QStringLiteral("fault ") + art); }

    // The bytes the simulator has received or sent so far, in order, taken from
    // its wire log after everything written before this call was read.
    QByteArray empfangen();
    QByteArray gesendet();
    // The received bytes cut into commands and data blocks, each with its
    // closing CR or Ctrl-Z.
    QList<QByteArray> befehle();

    // The content of one store file ("logo.bmp", "ringtone0.mid", ...), saved
    // fresh; empty when that store is empty.
    QByteArray gespeichert(const QString &dateiName);

    // The line's own minimum time since the last "mark", in seconds.
    double minimum();

    QString protokollPfad() const { return arbeitsOrdner_.filePath(QStringLiteral("phonesim.log")); }

private:
    QByteArray richtung(char zeichen);
    QString zeileLesen(int millisekunden);

    QStringList optionen_;
    QTemporaryDir arbeitsOrdner_;
    QProcess prozess_;
    QString geraet_;
    QString verweis_;
    QString fehler_;
};

// The bytes of a wire-log line, unescaped as the simulator escaped them.
QByteArray ausProtokoll(const QByteArray &text);
