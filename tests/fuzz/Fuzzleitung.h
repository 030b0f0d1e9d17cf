#pragma once

#include "platform/SerialPort.h"
#include "platform/Warten.h"

#include <QHash>
#include <QList>

#include <deque>
#include <limits>

// A serial line for fuzz targets whose input arrives at set points of a
// virtual time. While it lives it is also the program's clock: time moves
// only when a wait sleeps, to the next piece due on the line or to the end
// of the wait, so a run never waits in real time however long the time-outs.
class Fuzzleitung final : public platform::SerialPort, public platform::Uhr {
    Q_OBJECT
public:
    // One piece of input, due this long after the previous one (or the write).
    struct Stueck {
        QByteArray daten;
        qint64 nachMs = 0;
    };
    // What the phone sends in answer to one write of the command.
    struct Antwort {
        QList<Stueck> stuecke;
        // Not empty: after the pieces this chunk follows every `stromTaktMs`
        // once the previous one has been read, without end (up to StromGrenze).
        QByteArray strom;
        qint64 stromTaktMs = 0;
        // The device fails once the pieces are due (a hang-up).
        bool danachStoeren = false;
    };

    static constexpr qint64 StromGrenze = 1024 * 1024;

    Fuzzleitung();
    ~Fuzzleitung() override;

    // The n-th write of `befehl` gets the n-th answer; further writes and
    // every write of a text not given here get nothing.
    void beantworte(const QByteArray &befehl, const QList<Antwort> &antworten);

    // Input read since a command given to beantworte() was last written
    // (what one attempt saw), and how often one was written.
    const QByteArray &seitBefehl() const { return seitBefehl_; }
    int befehlGeschrieben() const { return befehlGeschrieben_; }
    // Writes attempted while the device had failed.
    int schreibenNachStoerung() const { return schreibenNachStoerung_; }
    QList<QByteArray> geschrieben() const { return geschrieben_; }

    // platform::Uhr
    qint64 nanosekunden() override { return jetztNs_; }
    void schlafen(qint64 maxMillisekunden, platform::SerialPort *port) override;

    // platform::SerialPort
    void setPortName(const QString &device) override { name_ = device; }
    QString portName() const override { return name_; }
    bool setLineSettings19200N81() override { return true; }
    void setRequestToSend(bool) override {}
    bool open() override;
    void close() override;
    bool isOpen() const override { return offen_; }
    bool istGestoert() const override { return gestoert_; }
    qint64 write(const QByteArray &data) override;
    QByteArray readAll() override;
    void discardInput() override;

private:
    struct Geplant {
        QByteArray daten;
        qint64 faelligNs;
    };

    void einreihen(const Antwort &antwort);
    QByteArray faelligesNehmen();
    void stromNachschieben();
    void stoerungPruefen();

    QHash<QByteArray, std::deque<Antwort>> antworten_;
    std::deque<Geplant> warteschlange_;
    QByteArray strom_;
    qint64 stromTaktNs_ = 0;
    qint64 stromRest_ = 0;
    QByteArray seitBefehl_;
    QList<QByteArray> geschrieben_;
    int befehlGeschrieben_ = 0;
    int schreibenNachStoerung_ = 0;
    qint64 jetztNs_ = 0;
    // When the device fails, if it will.
    qint64 stoerungNs_ = std::numeric_limits<qint64>::max();
    QString name_;
    bool offen_ = true;
    bool gestoert_ = false;
};
