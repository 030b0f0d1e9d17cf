#pragma once

#include "MeldungsRecorder.h"
#include "ScriptedSerialPort.h"

#include "platform/Dateidialog.h"
#include "platform/QtSerialPort.h"
#include "platform/Schriftdialog.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>

class Telefonkanal;

// What a test of the program's objects runs in, made for one test and put
// back after it: a program folder of its own with `config` (or without, for
// the first start), every message box, file and font dialog recorded and answered,
// the program's end recorded instead of ending the test, a scripted phone, a
// real serial port or none on the window program's channel, and the model
// index. The destructor restores every seam and leaves the channel without
// port and model.
//
// Use one per test: std::optional<Testumgebung> emplaced in init(), reset in cleanup().
//
// testkanal() is the same channel, for code that has no Testumgebung at hand.
Telefonkanal &testkanal();

class Testumgebung {
public:
    enum class Kanal {
        // An open scripted port is the channel's port.
        Skript,
        // The channel has no port; the test may give it its own.
        Keiner,
        // A real serial port, closed and unnamed, is the channel's port: for
        // start-up code that opens it, or a harness that names and opens it.
        Seriell,
    };

    enum class Konfig {
        // `config` exists, as after any earlier start.
        Angelegt,
        // Only the program folder exists, as before the first start.
        Fehlt,
    };

    explicit Testumgebung(Kanal kanal = Kanal::Skript, qint32 telefontyp = 0, Konfig konfig = Konfig::Angelegt);
    ~Testumgebung();
    Testumgebung(const Testumgebung &) = delete;
    Testumgebung &operator=(const Testumgebung &) = delete;

    // True when the program folder and (unless Konfig::Fehlt) its `config` could be made.
    bool bereit() const { return bereit_; }
    QString ordner() const { return ordner_.path(); }
    QString datei(const QString &name) const { return ordner_.filePath(name); }

    MeldungsRecorder &meldungen() { return meldungen_; }
    // The window program's channel, which the test's windows use.
    Telefonkanal &kanal();
    // The scripted port (Kanal::Skript only).
    ScriptedSerialPort &port() { return *port_; }
    // The real port (Kanal::Seriell only).
    platform::QtSerialPort &seriellerPort() { return *seriell_; }

    // The scripted phone answers the ringer queries the ringtone tab asks
    // when it is entered (type 5, volume 3, no demo; normal alert; no
    // vibration) and takes a new alert mode.
    void klingelabfragenBeantworten();

    // The file dialogs shown so far, and what the next ones answer: queued
    // answers first, then the standing one (empty: cancelled).
    const QList<platform::Dateidialog::Aufruf> &dateidialoge() const { return dateidialoge_; }
    void dateidialogAntwort(const QString &pfad) { dialogAntwort_ = pfad; }
    void dateidialogAntworten(const QString &pfad) { dialogWarteschlange_.push_back(pfad); }

    // The font dialogs shown so far, and what the next ones answer
    // (nothing: cancelled).
    const QList<platform::Schriftdialog::Aufruf> &schriftdialoge() const { return schriftdialoge_; }
    void schriftdialogAntwort(std::optional<QFont> schrift) { schriftAntwort_ = std::move(schrift); }

    // How often the program asked to end.
    int programmEnden() const { return programmEnden_; }

private:
    QTemporaryDir ordner_;
    bool bereit_ = false;
    MeldungsRecorder meldungen_;
    std::unique_ptr<ScriptedSerialPort> port_;
    std::unique_ptr<platform::QtSerialPort> seriell_;
    QList<platform::Dateidialog::Aufruf> dateidialoge_;
    QString dialogAntwort_;
    std::deque<QString> dialogWarteschlange_;
    QList<platform::Schriftdialog::Aufruf> schriftdialoge_;
    std::optional<QFont> schriftAntwort_;
    int programmEnden_ = 0;
};
