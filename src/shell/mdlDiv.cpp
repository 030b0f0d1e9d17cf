#include "mdlDiv.h"

#include "link/Vorgangshilfen.h"
#include "link/mdlKommunikation.h"
#include "platform/Modelle.h"
#include "platform/Telefontyp.h"

namespace mdlDiv {

namespace {

// Sends one command of the search and waits a second for its reply; reports
// a failure with the transfer-error message.
bool Abfragen(const QByteArray &befehl, QByteArray &antwort)
{
    mdlKommunikation::BefehlSenden(befehl);
    if (mdlKommunikation::AntwortHolen(antwort, befehl, 1.0f))
        return true;
    vorgang::UebertragungsfehlerZeigen(befehl);
    return false;
}

} // namespace

bool ModellSetzen()
{
    Telefontyp = ModellErmitteln();
    return platform::AktuellesModell() != nullptr;
}

qint32 ModellErmitteln()
{
    QByteArray antwort;
    if (!Abfragen(QByteArrayLiteral("AT+CGMM\r"), antwort))
        return 0;
    return platform::ModellIndexFuerName(antwort);
}

bool SimPruefen()
{
    QByteArray antwort;
    if (!Abfragen(QByteArrayLiteral("AT^KCKS?\r"), antwort))
        return false;
    return !antwort.endsWith('0');
}

} // namespace mdlDiv
