#include "mdlDiv.h"

#include "link/Uebertragungsfehler.h"

#include "link/mdlKommunikation.h"
#include "platform/Meldung.h"
#include "platform/Telefontyp.h"

namespace mdlDiv {

namespace {

// The model names as the phone answers "AT+CGMM", compared exactly.
qint32 ModellIndex(const QByteArray &antwort)
{
    static const QByteArray namen[] = {"R10", "P60a", "N60a", "T60a", "VX70"};
    for (qint32 i = 0; i < 5; ++i)
        if (antwort == namen[i])
            return i + 1;
    return 0;
}

// Sends one command of the search and waits a second for its reply; reports
// a failure with the transfer-error message.
bool Abfragen(const QByteArray &befehl, QByteArray &antwort)
{
    mdlKommunikation::BefehlSenden(befehl);
    if (mdlKommunikation::AntwortHolen(antwort, befehl, 1.0f))
        return true;
    uebertragungsfehler::Zeigen(befehl);
    return false;
}

} // namespace

bool ModellSetzen()
{
    Telefontyp = ModellErmitteln();
    return Telefontyp >= 1 && Telefontyp <= 5;
}

qint32 ModellErmitteln()
{
    QByteArray antwort;
    if (!Abfragen(QByteArrayLiteral("AT+CGMM\r"), antwort))
        return 0;
    return ModellIndex(antwort);
}

bool SimPruefen()
{
    QByteArray antwort;
    if (!Abfragen(QByteArrayLiteral("AT^KCKS?\r"), antwort))
        return false;
    return !antwort.endsWith('0');
}

} // namespace mdlDiv
