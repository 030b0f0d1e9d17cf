#pragma once

#include "Vorgangshilfen.h"

#include <QByteArray>
#include <QString>

class Telefonkanal;
class Telefonvorgang;

// The window program's messages of a phone operation: its failures as
// message boxes (title "zevizizaz"), the texts from Vorgangshilfen.h and the
// link's result values.
namespace vorgang {

// Information icon, OK.
void Hinweis(const QString &text, const QString &titel = Titel);
// Exclamation icon, OK, title "zevizizaz".
void Fehler(const QString &text);

// The transfer-error message of a failed command, the command as sent appended.
void UebertragungsfehlerZeigen(const QByteArray &befehl);
// A reply that is not of the expected shape: nothing was written.
void AntwortFehlerhaftZeigen();
// The port could not be opened again: "COM n konnte nicht geöffnet werden",
// or the device in place of "COM n" for a port chosen by its device.
void PortFehlerZeigen(const Telefonkanal &kanal);
// The program runs for a model without a phone (Telefonkanal::ohneTelefon).
QString KeinTelefonVerbundenText();
// False, after KeinTelefonVerbundenText, when the program runs without a
// phone: asked first by a command that asks the user something before it
// talks to the phone, so that nobody answers a question in vain.
bool TelefonAngeschlossen(const Telefonkanal &kanal);
// A file that could not be written; an older one was kept.
void SchreibfehlerZeigen(const QString &pfad);
// True when a read may write into the target; otherwise says why (see
// ZielFehlerText) and gives false.
bool ZielBeschreibbar(const QString &pfad);

// A send of the bytes as object `typ` into `slot` in the operation's scope,
// its blocks counted on the status bar. A failure is told with its message,
// then, with the window given back, the advice.
bool Uebertragen(Telefonvorgang &ablauf, const QByteArray &daten, const QByteArray &typ, int slot);

// The port is open for the operation (a port closed by a failing device is
// opened again); false, after the port-failure message, when it is not, or
// after KeinTelefonVerbundenText when the program runs without a phone.
// False without a word when the operation did not start (another runs).
bool KanalBereit(Telefonvorgang &ablauf);

} // namespace vorgang
