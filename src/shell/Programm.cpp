#include "Programm.h"

#include "frmStart.h"

#include "link/mdlKommunikation.h"
#include "platform/QtSerialPort.h"
#include "platform/Telefontyp.h"
#include "settings/frmEinstellungen.h"

#include <QCoreApplication>

namespace Programm {

namespace {

void nachSpeichernImPortDialog()
{
    // Placeholder for the main window until it lands: with a model found it is hidden.
    if (Telefontyp == 0)
        frmStart::entladen();
    frmStart::ladenUndZeigen();
}

void nachAbbruchImPortDialog() {}

} // namespace

bool starten()
{
    if (!mdlKommunikation::port())
        mdlKommunikation::setzePort(new platform::QtSerialPort(QCoreApplication::instance()));
    frmEinstellungen &dialog = frmEinstellungen::instanz();
    dialog.setzeNachSpeichern(nachSpeichernImPortDialog);
    dialog.setzeNachAbbruch(nachAbbruchImPortDialog);
    return frmStart::ladenUndZeigen();
}

void HauptfensterZeigen() {}

void HilfeZeigen() {}

} // namespace Programm
