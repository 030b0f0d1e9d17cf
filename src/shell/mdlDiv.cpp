/*
 * Queries the phone through telefonsuche and turns a missing answer into an error message and a
 * plain value, 0 or false. Callers therefore cannot tell a failed query from an unknown model or a
 * missing SIM card.
 */
#include "mdlDiv.h"

#include "link/Telefonsuche.h"
#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"
#include "platform/Modelle.h"
#include "platform/Telefontyp.h"

namespace mdlDiv {

bool ModellSetzen()
{
    Telefontyp = ModellErmitteln();
    return platform::AktuellesModell() != nullptr;
}

qint32 ModellErmitteln()
{
    const std::optional<qint32> modell = telefonsuche::ModellAbfragen();
    if (!modell) {
        vorgang::UebertragungsfehlerZeigen(telefonsuche::ModellBefehl);
        return 0;
    }
    return *modell;
}

bool SimPruefen()
{
    const std::optional<bool> sim = telefonsuche::SimAbfragen();
    if (!sim) {
        vorgang::UebertragungsfehlerZeigen(telefonsuche::SimBefehl);
        return false;
    }
    return *sim;
}

} // namespace mdlDiv
