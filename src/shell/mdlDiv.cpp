#include "mdlDiv.h"
// Placeholder until the search lands.
namespace mdlDiv {
bool ModellSetzen() { return false; }
qint32 ModellErmitteln() { return 0; }
bool SimPruefen() { return false; }
}
