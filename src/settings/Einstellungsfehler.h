#pragma once

// The window program's word to the user when the settings file cannot be
// written: a message box, once until a write succeeds again.

#include <QString>

namespace settings {

// The message for the settings file at `datei`.
QString EinstellungsfehlerText(const QString &datei);

// From now on a settings write the file refuses shows EinstellungsfehlerText
// (exclamation icon, OK): once, however many keys fail after it, until a
// write succeeds again. The program goes on with the values chosen.
void EinstellungsfehlerMelden();

} // namespace settings
