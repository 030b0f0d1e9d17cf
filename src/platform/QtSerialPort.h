#pragma once

#include "SerialPort.h"

#include <QSerialPort>

namespace platform {

// The serial port of a real device (or a pseudo-terminal), through Qt's
// QSerialPort; it notices a device that goes away (a cable pulled).
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject *parent = nullptr);

    void setPortName(const QString &device) override;
    QString portName() const override;
    bool setLineSettings19200N81() override;
    void setRequestToSend(bool on) override;
    bool open() override;
    void close() override;
    bool isOpen() const override;
    qint64 write(const QByteArray &data) override;
    QByteArray readAll() override;
    bool istGestoert() const override { return gestoert_; }
    Oeffnungsfehler oeffnungsfehler() const override { return oeffnungsfehler_; }
    void discardInput() override;

private:
    void fehlerBehandeln(QSerialPort::SerialPortError fehler);

    QSerialPort port_;
    // As given; the port itself opens the device it resolves to.
    QString name_;
    bool requestToSend_ = false;
    bool gestoert_ = false;
    Oeffnungsfehler oeffnungsfehler_ = Oeffnungsfehler::Keiner;
};

// The device that "COM n" stands for when the settings name none:
// /dev/ttyS<n-1> on Linux, COMn on Windows.
QString standardGeraetFuerPort(int portNummer);

} // namespace platform
