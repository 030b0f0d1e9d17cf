/*
 * Shows the failure text with the command's bytes appended as Latin-1, its CR included.
 */
#include "Uebertragungsfehler.h"

#include "platform/Meldung.h"

namespace uebertragungsfehler {

void Zeigen(const QByteArray &befehl)
{
    using namespace platform::Meldung;
    zeigen(Text + QString::fromLatin1(befehl), Symbol::Ausrufezeichen, Knoepfe::Ok, Titel);
}

} // namespace uebertragungsfehler
