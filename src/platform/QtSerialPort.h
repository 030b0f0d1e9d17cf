#pragma once

#include "SerialPort.h"

#include <QSerialPort>

namespace platform {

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
    void discardInput() override;

private:
    QSerialPort port_;
    bool requestToSend_ = false;
};

// The device that "COM n" stands for when the settings name none:
// /dev/ttyS<n-1> on Linux, COMn on Windows.
QString standardGeraetFuerPort(int portNummer);

} // namespace platform
