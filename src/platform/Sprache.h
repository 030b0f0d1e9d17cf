#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The program's language. German is the design's language and the source
// text of every translatable text; an English translation is built in. Both
// programs (with and without windows) choose it the same way, so this half
// of platform needs no widgets.
namespace platform {

// Chooses the language from the user's languages as Qt programs do (the
// system locale's uiLanguages: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG):
// the first that is German or has a translation wins; none of them, German.
// For English it installs our translation; for either language Qt's own
// (qtbase: standard buttons, file and font dialogs) and makes the language's
// locale the default. Call once, after the application object exists and
// before any window or text is made. Returns the chosen locale.
QLocale SpracheWaehlen(QCoreApplication &app);

// A German source text kept in a constant (marked with QT_TRANSLATE_NOOP in
// `kontext`, so lupdate finds it) in the chosen language.
QString Uebersetzt(const char *kontext, const QString &deutsch);

} // namespace platform
