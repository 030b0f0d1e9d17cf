#include "mdlMain.h"
// Placeholder until the settings file lands.
namespace mdlMain {
QString IniDatei() { return {}; }
QString IniLesen(const QString &, const QString &) { return QStringLiteral("<no value>"); }
QString IniSchreiben(const QString &, const QString &, const QString &) { return QStringLiteral("Ok"); }
}
