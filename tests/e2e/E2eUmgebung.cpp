#include "E2eUmgebung.h"

#include "link/mdlKommunikation.h"
#include "platform/ProgrammOrdner.h"
#include "settings/Schnittstellen.h"

#include <QDir>
#include <QFile>

E2eUmgebung::E2eUmgebung(const QStringList &telefonOptionen) : telefon_(telefonOptionen) {}

E2eUmgebung::~E2eUmgebung()
{
    if (mdlKommunikation::port() == port_.get())
        mdlKommunikation::setzePort(nullptr);
    if (port_)
        port_->close();
    platform::setzeProgrammOrdner({});
}

bool E2eUmgebung::einrichten()
{
    if (!telefon_.starten()) {
        fehler_ = telefon_.fehler();
        return false;
    }
    if (!ordner_.isValid() || !einstellungenSchreiben()) {
        fehler_ = QStringLiteral("cannot write the settings file in ") + ordner_.path();
        return false;
    }
    platform::setzeProgrammOrdner(ordner_.path());

    // The port the program would open: COM 1 as the settings file maps it.
    port_ = std::make_unique<platform::QtSerialPort>();
    port_->setPortName(settings::GeraetFuerPort(1));
    port_->setLineSettings19200N81();
    port_->setRequestToSend(true);
    if (!port_->open()) {
        fehler_ = QStringLiteral("cannot open ") + port_->portName();
        return false;
    }
    mdlKommunikation::setzePort(port_.get());
    return true;
}

bool E2eUmgebung::einstellungenSchreiben()
{
    if (!QDir(ordner_.path()).mkpath(QStringLiteral("config")))
        return false;
    QFile ini(ordner_.filePath(QStringLiteral("config/zevizizaz.ini")));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = "[frmEinstellungen]\r\nVersion=1.0.2\r\nComport=1\r\n\r\n[Schnittstellen]\r\nCOM1="
        + telefon_.geraet().toUtf8() + "\r\n";
    return ini.write(text) == text.size() && ini.flush();
}
