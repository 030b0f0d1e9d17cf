#pragma once

#include "cli/Auftrag.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one list of the command line's commands and options. The parser, the
// help and the shell completions are made from it; the manual pages are
// checked against it.
namespace cli {

// Which commands an option goes with.
enum class Geltung {
    // Instead of a command (--version).
    Allein,
    // Every command and none (--json, --quiet, --help, the "--" that ends
    // the options).
    Jeder,
    // Every command that talks to a phone (--port, --wait ...).
    Telefon,
    // Only the commands that name it in their entry (--slot, --dither ...).
    Befehl,
};

struct Optionsform {
    // "--quiet"; "--" ends the options and is no option of its own.
    const char *name;
    // "-q", or nullptr.
    const char *kurz;
    Geltung geltung;
    // It takes a value: "--port COM1" or "--port=COM1".
    bool wert;
    // Given more than once, each counts (every --port is served).
    bool mehrfach;
    // The values a completion offers, separated by spaces ("on off"); nullptr
    // for a number, or where the completion finds the values itself.
    const char *werte;
    // A few words for the completion menus of zsh and fish (German, as they
    // are not translated).
    const char *beschreibung;
    // Its entry in --help, names left, wrapped to 80 columns (translated in
    // context "cli"); nullptr where the entries of its commands explain it.
    const char *hilfe;
    // Values it takes only after "=" (--fit=melodie), separated by spaces;
    // without one it stays a switch. nullptr for none.
    const char *gleichwerte = nullptr;

    bool trenner() const { return qstrcmp(name, "--") == 0; }
};

// What a command takes besides options.
enum class Argument { Keines, Datei, Ordner };

struct Befehlsform {
    // "logo send": the command's words as the user writes them.
    const char *worte;
    Auftrag::Befehl befehl;
    Argument argument;
    // A second file, the one written, follows the first.
    bool ziel;
    // The options of Geltung::Befehl it takes.
    QStringList optionen;
    // For the completion menus of zsh and fish (German).
    const char *beschreibung;
    // Its entry in --help: names left at 32 columns, what it does wrapped to
    // 80 (translated in context "cli").
    const char *hilfe;
    // A command line for the help's examples.
    const char *beispiel;
};

// The first word of commands of two words ("logo"), with its words for the
// completion menus.
struct Befehlsgruppe {
    const char *wort;
    const char *beschreibung;
};

// In the help's order.
const QList<Befehlsform> &Befehlsformen();
const QList<Optionsform> &Optionsformen();
const QList<Befehlsgruppe> &Befehlsgruppen();

// The option of that name, long or short; nullptr for none ("--" is none).
const Optionsform *OptionFinden(const QString &name);

// Whether the command takes the option.
bool OptionGilt(const Befehlsform &form, const Optionsform &option);

} // namespace cli
