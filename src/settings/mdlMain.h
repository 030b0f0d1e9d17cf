#pragma once

#include <QString>

#include <functional>
#include <optional>

// The settings file config/zevizizaz.ini in the program folder. No cache:
// every read goes to the file and every write updates it at once. Only a
// value the file refused is kept in memory, so that the running program
// goes on with what the user chose (see IniSchreiben).
namespace mdlMain {

// Path of the settings file.
QString IniDatei();

// The key's value, at most 255 characters; none when the file, the section
// or the key is missing (an empty value is an empty text). Section and key
// names ignore case. A value this run wrote but the file refused is read as
// written.
std::optional<QString> IniLesen(const QString &abschnitt, const QString &schluessel);

// Writes the value, creating file, section and key as needed, together with
// any value of this run the file refused before. The file is replaced whole
// or stays as it was. False when it could not be written: the value is then
// kept for this run's reads, and the one who listens (IniFehlerMelden) hears
// of it once until a write succeeds again.
bool IniSchreiben(const QString &abschnitt, const QString &schluessel, const QString &wert);

// Who hears that the settings file cannot be written (the window program
// shows a message); called with the file's path at the first failed write
// after a good one. An empty function: nobody.
void IniFehlerMelden(std::function<void(const QString &datei)> melden);

} // namespace mdlMain
