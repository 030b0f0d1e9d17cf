#pragma once

#include "MeldungsRecorder.h"
#include "SimuliertesTelefon.h"
#include "Testumgebung.h"
#include "platform/QtSerialPort.h"

#include <QStringList>

// The program's surroundings for an end-to-end test: a simulated phone and a
// Testumgebung with the program's own serial port on the channel, whose
// settings file maps COM 1 to the simulator's device (and lets the search
// start at once) and whose port is opened on COM 1. Everything is undone
// when it goes.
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
    // The file dialogs, the program's end and the rest of the seams.
    Testumgebung &umgebung() { return umgebung_; }
    MeldungsRecorder &meldungen() { return umgebung_.meldungen(); }
    platform::QtSerialPort &port() { return umgebung_.seriellerPort(); }
    QString programmOrdner() const { return umgebung_.ordner(); }

private:
    bool einstellungenSchreiben();

    SimuliertesTelefon telefon_;
    Testumgebung umgebung_;
    QString fehler_;
};
