#include "QtSerialPort.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace platform {

namespace {

// The device a name stands for, as QSerialPort finds it (a bare name lies
// in /dev), with every symbolic link resolved. QSerialPort names its lock
// file after the name it is given, and root passes the exclusive-open
// guard, so a device reached through a link would be opened twice.
QString geraetHinterDemNamen(const QString &name)
{
#ifdef Q_OS_WIN
    return name;
#else
    const bool pfad = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../"));
    const QString echt = QFileInfo(pfad ? name : QStringLiteral("/dev/") + name).canonicalFilePath();
    return echt.isEmpty() ? name : echt;
#endif
}

// QSerialPort reports a lock file held by another program, and a device
// opened exclusively by one, as a permission error, like a device the user
// may not open: a device the user may read and write is held by another.
SerialPort::Oeffnungsfehler oeffnungsfehlerNach(QSerialPort::SerialPortError fehler, const QString &geraet)
{
    using Oeffnungsfehler = SerialPort::Oeffnungsfehler;
    switch (fehler) {
    case QSerialPort::DeviceNotFoundError:
        return Oeffnungsfehler::Fehlt;
    case QSerialPort::PermissionError:
#ifdef Q_OS_WIN
        // Windows answers a port open elsewhere with "access denied".
        return Oeffnungsfehler::Belegt;
#else
        return ::access(QFile::encodeName(geraet).constData(), R_OK | W_OK) == 0 ? Oeffnungsfehler::Belegt
                                                                                  : Oeffnungsfehler::KeinRecht;
#endif
    default:
        return Oeffnungsfehler::Sonstiger;
    }
}

} // namespace

QtSerialPort::QtSerialPort(QObject *parent) : SerialPort(parent)
{
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::fehlerBehandeln);
}

void QtSerialPort::fehlerBehandeln(QSerialPort::SerialPortError fehler)
{
    // Only a failing device counts; the errors of open() and of settings a
    // device refuses (RTS on a pseudo-terminal) are reported where they happen.
    if (fehler != QSerialPort::ResourceError && fehler != QSerialPort::ReadError
        && fehler != QSerialPort::WriteError)
        return;
    // Clearing and closing a failed device fail again and report it: once is enough.
    if (!port_.isOpen() || gestoert_)
        return;
    // Left open, Qt retries its buffered write on every event-loop pass and
    // the program spins; closed, nothing waits for a device that is gone.
    gestoert_ = true;
    port_.clear();
    port_.close();
    emit gestoert();
}

void QtSerialPort::setPortName(const QString &device)
{
    name_ = device;
    port_.setPortName(device);
}

QString QtSerialPort::portName() const { return name_; }

bool QtSerialPort::setLineSettings19200N81()
{
    return port_.setBaudRate(QSerialPort::Baud19200) && port_.setParity(QSerialPort::NoParity)
        && port_.setDataBits(QSerialPort::Data8) && port_.setStopBits(QSerialPort::OneStop);
}

void QtSerialPort::setRequestToSend(bool on)
{
    // Applied when the port opens; a device without modem-control lines (a
    // pseudo-terminal, some USB adapters) refuses it, which is not a port failure.
    requestToSend_ = on;
    if (port_.isOpen())
        port_.setRequestToSend(on);
}

bool QtSerialPort::open()
{
    if (port_.isOpen())
        return true;
    // Resolved now: a link may point at another device by the time it opens.
    const QString geraet = geraetHinterDemNamen(name_);
    port_.setPortName(geraet);
    if (!port_.open(QIODevice::ReadWrite)) {
        oeffnungsfehler_ = oeffnungsfehlerNach(port_.error(), geraet);
        return false;
    }
    oeffnungsfehler_ = Oeffnungsfehler::Keiner;
    if (requestToSend_)
        port_.setRequestToSend(true);
    port_.clearError();
    gestoert_ = false;
    return true;
}

void QtSerialPort::close()
{
    if (port_.isOpen())
        port_.close();
}

bool QtSerialPort::isOpen() const { return port_.isOpen(); }

qint64 QtSerialPort::write(const QByteArray &data)
{
    if (!port_.isOpen())
        return -1;
    const qint64 n = port_.write(data);
    // Hand the bytes to the driver now rather than on the next event-loop pass.
    port_.flush();
    return n;
}

QByteArray QtSerialPort::readAll()
{
    if (!port_.isOpen())
        return {};
    return port_.readAll();
}

void QtSerialPort::discardInput()
{
    // readAll() alone would leave what the driver holds until the next
    // event-loop pass, and that would reach the next reply.
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

QString standardGeraetFuerPort(int portNummer)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNummer);
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNummer - 1);
#endif
}

} // namespace platform
