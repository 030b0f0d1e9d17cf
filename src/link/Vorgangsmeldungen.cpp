/*
 * Puts the outcomes of phone operations into message boxes and gives the window code yes-or-no
 * answers to act on. KanalBereit comes before the first command of an operation, and Uebertragen
 * then sends one object and reports a failure itself. Both show their own messages, so their
 * callers need not add one when they return false.
 */
#include "Vorgangsmeldungen.h"

#include "ObjektLesen.h"
#include "Objektablauf.h"
#include "Telefonsuche.h"
#include "Telefonvorgang.h"
#include "Uebertragungsfehler.h"
#include "Telefonkanal.h"

#include "platform/Meldung.h"
#include "platform/SerialPort.h"
#include "platform/Sprache.h"

#include <QCoreApplication>
#include <QDir>

using namespace platform::Meldung;

namespace vorgang {

void Hinweis(const QString &text, const QString &titel) { zeigen(text, Symbol::Information, Knoepfe::Ok, titel); }

void Fehler(const QString &text) { zeigen(text, Symbol::Ausrufezeichen, Knoepfe::Ok, Titel); }

void UebertragungsfehlerZeigen(const QByteArray &befehl)
{
    zeigen(uebertragungsfehler::FuerBefehl(befehl), Symbol::Ausrufezeichen, Knoepfe::Ok, uebertragungsfehler::Titel);
}

void AntwortFehlerhaftZeigen()
{
    Fehler(mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::AntwortFehlerhaft, QString()));
}

// COM number 3 gives "COM 3"; number 0 gives the device name, or "COM 0" when there is no port to
// ask.
void PortFehlerZeigen(const Telefonkanal &kanal)
{
    // A port chosen by its device (a USB adapter) has no COM number.
    const QString port = kanal.PortNummer() > 0 || !kanal.port()
        ? QStringLiteral("COM %1").arg(kanal.PortNummer())
        : QDir::toNativeSeparators(kanal.port()->portName());
    Fehler(telefonsuche::PortFehlerText(port));
}

QString KeinTelefonVerbundenText()
{
    return QCoreApplication::translate("vorgang",
                                       "Es ist kein Telefon angeschlossen.\r\r"
                                       "Schließen Sie das Telefon an und suchen Sie es über Setup.");
}

void SchreibfehlerZeigen(const QString &pfad)
{
    Fehler(mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::DateiFehler, pfad));
}

bool ZielBeschreibbar(const QString &pfad)
{
    const QString text = ZielFehlerText(platform::ZielPruefen(pfad), pfad);
    if (text.isEmpty())
        return true;
    Fehler(text);
    return false;
}

bool Uebertragen(Telefonvorgang &ablauf, const QByteArray &daten, const QByteArray &typ, int slot)
{
    const objektablauf::Ergebnis ergebnis =
        objektablauf::Senden(ablauf.kanal(), daten, typ, slot, ablauf.fortschritt());
    if (!ergebnis)
        Fehler(ergebnis.text);
    // Ends the operation before the advice appears. The destructor's later call then does nothing,
    // because abschliessen acts only once.
    ablauf.abschliessen();
    if (!ergebnis)
        Hinweis(platform::Uebersetzt(Kontext, SendeRatschlag));
    return static_cast<bool>(ergebnis);
}

bool TelefonAngeschlossen(const Telefonkanal &kanal)
{
    if (!kanal.ohneTelefon())
        return true;
    Fehler(KeinTelefonVerbundenText());
    return false;
}

bool KanalBereit(Telefonvorgang &ablauf)
{
    // Another operation runs: this one talks to nobody, not even to the user.
    if (!ablauf.gestartet())
        return false;
    // Asked before kanalOffen, which may try to reopen the port: with a model chosen but no phone,
    // the user is told to connect one instead of reading about a port error.
    if (!TelefonAngeschlossen(ablauf.kanal()))
        return false;
    if (ablauf.kanalOffen())
        return true;
    PortFehlerZeigen(ablauf.kanal());
    return false;
}

} // namespace vorgang
