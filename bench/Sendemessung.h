#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class SimuliertesTelefon;

// CPU seconds (user and system, all threads) this process has used so far.
double ProzessCpuSekunden();

// One object sent to the simulated phone at the line's real speed, a few
// times: the wall time against the line's own minimum for the same bytes,
// and the CPU this process uses meanwhile. The simulator's wire log splits
// the time above the minimum into the phone's share (answers later than the
// line allows) and the program's share (from the last byte of an answer to
// the next command reaching the phone).
struct Sendemessung {
    // What the first line of the report says is sent.
    QString titel;
    // The object as the phone must store it, and the store file that holds it.
    QByteArray objekt;
    QString speicherDatei;
    // The send under test; true when it reports success.
    std::function<bool()> senden;
    double zielVerhaeltnis = 1.05;
    double zielCpuProzent = 5.0;
    int laeufe = 3;
};

// Runs the measurement and prints its table and the medians against the
// goals. The process's exit code: 0 when every run delivered the object intact.
int sendenMessen(SimuliertesTelefon &telefon, const Sendemessung &messung);
