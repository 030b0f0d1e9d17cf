#include "mdlEinstellungen.h"
#include "frmEinstellungen.h"
namespace mdlEinstellungen {
void EinstellungenLaden(frmEinstellungen &d) { d.optionWaehlen(1); }
}
