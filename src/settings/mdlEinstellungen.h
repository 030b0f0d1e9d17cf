#pragma once

class frmEinstellungen;

namespace mdlEinstellungen {

// Selects in the port dialog the COM option saved under
// frmEinstellungen/Comport (by its leading number; 1 to 8 only). When
// anything fails, "COM 1" is selected.
void EinstellungenLaden(frmEinstellungen &dialog);

} // namespace mdlEinstellungen
