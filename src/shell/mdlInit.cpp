#include "mdlInit.h"
// Placeholder until the search lands.
namespace mdlInit {
void TelefonSuchen() {}
bool VerbindungPruefen() { return false; }
bool SchriftPruefen() { return true; }
void SchriftWarnungZeigen() {}
}
