#pragma once

#include "MeldungsRecorder.h"
#include "SimuliertesTelefon.h"
#include "platform/QtSerialPort.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The program's surroundings for an end-to-end test: a simulated phone, a
// fresh program folder whose settings file maps COM 1 to the simulator's
// device (and lets the search start at once), the test's message-box
// responder, and the program's own serial port on COM 1, handed to the
// channel. Everything is undone when it goes.
class E2eUmgebung {
public:
    explicit E2eUmgebung(const QStringList &telefonOptionen = {});
    ~E2eUmgebung();
    E2eUmgebung(const E2eUmgebung &) = delete;
    E2eUmgebung &operator=(const E2eUmgebung &) = delete;

    // Starts the phone, writes the settings and opens the port. False (see
    // fehler()) when any of it fails.
    bool einrichten();
    QString fehler() const { return fehler_; }

    SimuliertesTelefon &telefon() { return telefon_; }
    MeldungsRecorder &meldungen() { return meldungen_; }
    platform::QtSerialPort &port() { return *port_; }
    QString programmOrdner() const { return ordner_.path(); }

private:
    bool einstellungenSchreiben();

    SimuliertesTelefon telefon_;
    QTemporaryDir ordner_;
    MeldungsRecorder meldungen_;
    std::unique_ptr<platform::QtSerialPort> port_;
    QString fehler_;
};
