/*
 * Brings up the test's surroundings in a fixed order: the phone first, because its device path
 * goes into the settings file, then that file, then the serial port, whose name is looked up
 * through the file. The first step that fails leaves its reason in fehler_ and ends the sequence.
 */
#include "E2eUmgebung.h"

#include "platform/Version.h"
#include "settings/Schnittstellen.h"

#include <QFile>

E2eUmgebung::E2eUmgebung(const QStringList &telefonOptionen)
    : telefon_(telefonOptionen)
    , umgebung_(Testumgebung::Kanal::Seriell)
{
}

// The port closes before the phone stops; Testumgebung puts the seams back.
E2eUmgebung::~E2eUmgebung() { port().close(); }

bool E2eUmgebung::einrichten()
{
    if (!telefon_.starten()) {
        fehler_ = telefon_.fehler();
        return false;
    }
    if (!umgebung_.bereit() || !einstellungenSchreiben()) {
        fehler_ = QStringLiteral("cannot write the settings file in ") + umgebung_.ordner();
        return false;
    }

    // The port the program would open: COM 1 as the settings file maps it.
    port().setPortName(settings::GeraetFuerPort(1));
    port().setLineSettings19200N81();
    port().setRequestToSend(true);
    if (!port().open()) {
        fehler_ = QStringLiteral("cannot open ") + port().portName();
        return false;
    }
    return true;
}

bool E2eUmgebung::einstellungenSchreiben()
{
    QFile ini(umgebung_.datei(QStringLiteral("config/zevizizaz.ini")));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = "[frmEinstellungen]\r\nVersion=" + platform::ProgrammVersion.toUtf8()
        + "\r\nComport=1\r\n\r\n[Schnittstellen]\r\nCOM1=" + telefon_.geraet().toUtf8() + "\r\n";
    // A short write counts as a failure, and flush() brings out errors that buffering would
    // otherwise hide until the file closes.
    return ini.write(text) == text.size() && ini.flush();
}
