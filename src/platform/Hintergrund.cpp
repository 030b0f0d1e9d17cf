#include "Hintergrund.h"
// Placeholder until the ramp lands.
namespace platform {
void HintergrundZeichnen(QWidget &, quint32, bool) {}
}
