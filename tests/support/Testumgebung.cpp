/*
 * Sets up the surroundings of one test: the constructor redirects the program folder, the dialogs
 * and the program's end to this object and gives the shared channel its port and model. The dialog
 * responders record each call and then answer from this object's state, and the destructor
 * detaches it all again.
 */
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Programmende.h"

Testumgebung::Testumgebung(Kanal kanal, qint32 telefontyp, Konfig konfig)
{
    if (ordner_.isValid()) {
        platform::setzeProgrammOrdner(ordner_.path());
        bereit_ = konfig == Konfig::Fehlt || platform::KonfigOrdnerAnlegen();
    }
    platform::Dateidialog::setzeResponder([this](const platform::Dateidialog::Aufruf &aufruf) {
        dateidialoge_.append(aufruf);
        // Queued answers are used up in order; the standing one stays for every later dialog.
        if (dialogWarteschlange_.empty())
            return dialogAntwort_;
        const QString antwort = dialogWarteschlange_.front();
        dialogWarteschlange_.pop_front();
        return antwort;
    });
    platform::Schriftdialog::setzeResponder([this](const platform::Schriftdialog::Aufruf &aufruf) {
        schriftdialoge_.append(aufruf);
        return schriftAntwort_;
    });
    platform::setzeProgrammendeAktion([this] { ++programmEnden_; });
    if (kanal == Kanal::Skript) {
        port_ = std::make_unique<ScriptedSerialPort>();
        port_->open();
        // The parameter hides the method of the same name, hence this->.
        this->kanal().setzePort(port_.get());
    } else if (kanal == Kanal::Seriell) {
        seriell_ = std::make_unique<platform::QtSerialPort>();
        this->kanal().setzePort(seriell_.get());
    }
    this->kanal().setzeTelefontyp(telefontyp);
}

Telefonkanal &testkanal()
{
    static Telefonkanal kanal;
    return kanal;
}

Telefonkanal &Testumgebung::kanal() { return testkanal(); }

Testumgebung::~Testumgebung()
{
    // Runs before the members are destroyed: the channel points at a port owned here, and the
    // responders capture this object.
    kanal().setzeAbbruch(nullptr);
    kanal().setzeTelefontyp(0);
    kanal().setzePort(nullptr);
    platform::setzeProgrammendeAktion({});
    platform::Dateidialog::setzeResponder({});
    platform::Schriftdialog::setzeResponder({});
    platform::setzeProgrammOrdner({});
}

void Testumgebung::klingelabfragenBeantworten()
{
    // Each answer begins with the query itself, as a phone's echo: AT+CALM? is followed by +CALM:
    // 0 and then OK. Needs the scripted port.
    for (const auto &[frage, stand] : {std::pair{"AT^KRTC?\r", "^KRTC: 5,3,0"}, std::pair{"AT+CALM?\r", "+CALM: 0"},
                                       std::pair{"AT+CVIB?\r", "+CVIB: 0"}})
        port_->wennGleich(frage).antworte(
            ScriptedSerialPort::Antwort::text(QByteArray(frage) + "\r\n" + stand + "\r\n\r\nOK\r\n"));
    port_->wennBeginntMit("AT+CALM=").antworte(ScriptedSerialPort::Antwort::text("\r\nOK\r\n"));
}
