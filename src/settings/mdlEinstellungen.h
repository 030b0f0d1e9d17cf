#pragma once

#include <QString>

class frmEinstellungen;

namespace mdlEinstellungen {

// The leading number of a text: leading blanks skipped, an optional sign,
// then digits ("3x" gives 3, " 3" gives 3); 0 when no digit follows.
qint64 FuehrendeZahl(const QString &text);

// Selects in the port dialog the COM option saved under
// frmEinstellungen/Comport (by its leading number; 1 to 8 only), or the
// device saved there by its path. When anything fails, "COM 1" is selected.
void EinstellungenLaden(frmEinstellungen &dialog);

} // namespace mdlEinstellungen
