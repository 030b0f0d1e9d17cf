#pragma once

#include <QString>

// The settings file config/zevizizaz.ini in the program folder. No cache:
// every read goes to the file and every write updates it at once.
namespace mdlMain {

// Path of the settings file.
QString IniDatei();

// The key's value, at most 255 characters; "<no value>" when the file, the
// section or the key is missing. Section and key names ignore case.
QString IniLesen(const QString &abschnitt, const QString &schluessel);

// Writes the value, creating file, section and key as needed. Always "Ok";
// a write the file system refuses leaves the file as it was, silently.
QString IniSchreiben(const QString &abschnitt, const QString &schluessel, const QString &wert);

} // namespace mdlMain
