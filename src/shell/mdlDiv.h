#pragma once

#include <QtGlobal>

// Model and SIM queries of the phone search.
namespace mdlDiv {

// Asks the phone for its model; stores 1..5 or 0 in Telefontyp. True for 1..5.
bool ModellSetzen();

// "AT+CGMM": the model index 0..5 of the answer.
qint32 ModellErmitteln();

// "AT^KCKS?": false when the phone reports no SIM card or does not answer.
bool SimPruefen();

} // namespace mdlDiv
