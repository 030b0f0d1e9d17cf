#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform {

// The line to the phone. Production uses QSerialPort; tests may use a scripted
// in-memory port. Every operation fails quietly on a closed port: the channel
// above skips a failed step and lets its time-out decide.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Device path (Linux) or port name (Windows) to open.
    virtual void setPortName(const QString &device) = 0;
    virtual QString portName() const = 0;
    // 19200 baud, no parity, 8 data bits, 1 stop bit.
    virtual bool setLineSettings19200N81() = 0;
    virtual void setRequestToSend(bool on) = 0;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 write(const QByteArray &data) = 0;
    virtual QByteArray readAll() = 0;
    // Drops all input received so far: what has been read into a buffer and
    // what still waits in the driver. Returns at once.
    virtual void discardInput() = 0;
    // The device failed while open (hung up, gone, an I/O error). The port
    // has then closed itself, dropping what waited to be written, and stays
    // so until open() succeeds again.
    virtual bool istGestoert() const = 0;

    // Why the last open() failed: the device is missing, another program
    // holds it, the user may not use it, or something else (a device that
    // refuses).
    enum class Oeffnungsfehler { Keiner, Fehlt, Belegt, KeinRecht, Sonstiger };
    virtual Oeffnungsfehler oeffnungsfehler() const { return Oeffnungsfehler::Sonstiger; }

signals:
    // Emitted from the event loop whenever new input has arrived.
    void readyRead();
    // The device failed while open; see istGestoert().
    void gestoert();
};

} // namespace platform
