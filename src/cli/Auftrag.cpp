/*
 * Turns the command line into an Auftrag or an Aufruffehler, and builds the help text.
 * BefehlszeileLesen has zerlegen split the arguments into options and words, matches the first
 * words with a command, takes file names from the words that follow, and only then applies the
 * options, since their meaning depends on the command. The tables Befehlsformen() and
 * Optionsformen() drive both the parsing and the help. Mistyped names are compared with the same
 * tables through AehnlicheWorte and Abstand to suggest a near one.
 */
#include "Auftrag.h"

#include "Befehlsliste.h"

#include "platform/Modelle.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <vector>

namespace cli {

namespace {

using Befehl = Auftrag::Befehl;

// The long names of the options, for a suggestion after a mistyped one.
QStringList optionsnamen()
{
    QStringList namen;
    for (const Optionsform &option : Optionsformen()) {
        // Entries for which trenner() holds are left out, so they are not suggested as options.
        if (!option.trenner())
            namen << QLatin1String(option.name);
    }
    return namen;
}

// Below this no MIDI file with a note fits; above it the phone takes nothing.
constexpr qint64 KleinsteGrenze = 64;
// A day: a shop's --wait runs from morning to evening.
constexpr int LaengsteZeitgrenze = 24 * 60 * 60;

// One option as given. After zerlegen the name is the long one, and wert is empty both for no
// value and for an empty one ("--fit" and "--fit=").
struct Option {
    QString name;
    QString wert;
};

// Options and words apart, each in the order given. The order of the options matters: for a
// repeated one the later value wins, except for --port, which collects its values.
struct Zerlegt {
    QList<Option> optionen;
    QStringList woerter;
};

// "Meinten Sie „identify“?" on a line of its own, for the words nearest to
// a mistyped one; nothing when none is near.
QString vorschlag(const QStringList &worte)
{
    if (worte.isEmpty())
        return {};
    QStringList zitiert;
    for (const QString &wort : worte)
        zitiert << QCoreApplication::translate("cli", "„%1“").arg(wort);
    // One word stands alone; of several the last is joined with "oder" and the others with commas:
    // „a“, „b“ oder „c“.
    const QString liste = zitiert.size() == 1
        ? zitiert.first()
        : QCoreApplication::translate("cli", "%1 oder %2")
              .arg(zitiert.mid(0, zitiert.size() - 1).join(QStringLiteral(", ")), zitiert.last());
    return QLatin1Char('\n') + QCoreApplication::translate("cli", "Meinten Sie %1?").arg(liste);
}

// Splits without knowing the command, so options may stand before, between or after the words.
// Whether an option fits the command is checked later by BefehlszeileLesen; here only unknown
// names and missing or surplus values are errors, and the first one ends the reading.
std::variant<Zerlegt, Aufruffehler> zerlegen(const QStringList &argumente)
{
    Zerlegt z;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &arg = argumente.at(i);
        // Everything after "--" is a word, also a file named like an option.
        if (arg == QLatin1String("--")) {
            z.woerter << argumente.mid(i + 1);
            break;
        }
        // A single "-" is a word, since it stands for standard input or output in place of a file
        // name.
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            z.woerter << arg;
            continue;
        }
        // Only the first "=" divides: "--port=a=b" has the name "--port" and the value "a=b".
        const qsizetype gleich = arg.indexOf(QLatin1Char('='));
        const QString name = gleich < 0 ? arg : arg.left(gleich);
        const Optionsform *option = OptionFinden(name);
        if (!option)
            return Aufruffehler{QCoreApplication::translate("cli", "Unbekannte Option: %1").arg(name)
                                + vorschlag(AehnlicheWorte(name, optionsnamen()))};
        // A short form counts as its long name from here on.
        const QString lang = QLatin1String(option->name);
        if (!option->wert) {
            // An option with gleichwerte can do without a value and takes one only after "=". The
            // next argument is never used for it, so a file name that follows stays a word.
            if (gleich >= 0 && !option->gleichwerte)
                return Aufruffehler{QCoreApplication::translate("cli", "Die Option %1 nimmt keinen Wert.").arg(name)};
            z.optionen.append({lang, gleich >= 0 ? arg.mid(gleich + 1) : QString()});
        } else if (gleich >= 0) {
            z.optionen.append({lang, arg.mid(gleich + 1)});
        } else if (i + 1 < argumente.size()) {
            // The next argument is the value whatever it looks like, even with a leading hyphen;
            // ++i keeps it from being read a second time as an option or word.
            z.optionen.append({lang, argumente.at(++i)});
        } else {
            return Aufruffehler{QCoreApplication::translate("cli", "Die Option %1 braucht einen Wert.").arg(name)};
        }
    }
    return z;
}

// A whole number of ASCII digits only: QChar::isDigit() takes other scripts'
// digits too, which toInt() then reads as 0.
std::optional<int> zahl(const QString &text)
{
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // At most six digits, so toInt() cannot overflow. "007" gives 7; "+5", "-1", " 5" and
    // "1000000" give nothing. Callers therefore need no check for negative numbers.
    if (text.isEmpty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ziffer))
        return std::nullopt;
    return text.toInt();
}

// "individuell2", "Individuell 2", "custom-2" (as the English window
// names it): the model's own slot N.
std::optional<int> individuellerTyp(const QString &text)
{
    // The pattern is anchored at both ends and the digit limited to 1 to 3: "custom-2" gives 2,
    // "individuell4" and "custom 2x" give nothing. Being static, it is compiled only once.
    static const QRegularExpression form(QStringLiteral("^(?:individuell|individual|custom)[ -]?([1-3])$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = form.match(text);
    return treffer.hasMatch() ? std::optional<int>(treffer.captured(1).toInt()) : std::nullopt;
}

// Finds the command whose words open the given ones, exactly and with regard to case, and sets
// verbraucht to how many words it used; without a match verbraucht stays as it was. The first
// matching entry wins, so a command whose words begin another's would have to stand after it in
// the table. The pointer leads into the table, which must outlive it.
const Befehlsform *befehlsformFinden(const QStringList &woerter, qsizetype &verbraucht)
{
    for (const Befehlsform &form : Befehlsformen()) {
        const QStringList teile = QString::fromLatin1(form.worte).split(QLatin1Char(' '));
        if (woerter.mid(0, teile.size()) == teile) {
            verbraucht = teile.size();
            return &form;
        }
    }
    return nullptr;
}

// The commands nearest to mistyped words ("idenitfy", "logo sned"); for a
// group's first word with no command of it ("logo"), the group's commands.
QStringList befehlsvorschlaege(const QStringList &woerter)
{
    // woerter must not be empty, because first() is called on it; BefehlszeileLesen has checked
    // that.
    QStringList einWort;
    QStringList zweiWorte;
    for (const Befehlsform &form : Befehlsformen()) {
        const QString worte = QString::fromLatin1(form.worte);
        (worte.contains(QLatin1Char(' ')) ? zweiWorte : einWort) << worte;
    }
    // Commands of two words are compared with the first two words given, commands of one word with
    // the first alone, because a file name may follow it. "logo sned" is one swap away from "logo
    // send".
    QStringList naechste = AehnlicheWorte(woerter.mid(0, 2).join(QLatin1Char(' ')), zweiWorte)
        + AehnlicheWorte(woerter.first(), einWort);
    if (naechste.isEmpty()) {
        for (const QString &worte : zweiWorte) {
            // The blank keeps the group whole: "logo" finds "logo send", while "log" finds nothing
            // here.
            if (worte.startsWith(woerter.first() + QLatin1Char(' ')))
                naechste << worte;
        }
    }
    return naechste;
}

// The words --help was given after, when they name a command or a group of
// commands; empty for the whole help.
QString hilfeWorte(const QStringList &woerter)
{
    // Two words are tried before one, so the narrower help wins: "logo send bild.bmp" gives "logo
    // send", while "logo xyz" falls back to the group "logo".
    for (const qsizetype anzahl : {2, 1}) {
        if (woerter.size() < anzahl)
            continue;
        const QString worte = woerter.mid(0, anzahl).join(QLatin1Char(' '));
        for (const Befehlsform &form : Befehlsformen()) {
            const QString name = QString::fromLatin1(form.worte);
            if (name == worte || name.startsWith(worte + QLatin1Char(' ')))
                return worte;
        }
    }
    return {};
}

// Checks one option's value and stores it in auftrag; gives an error or, on success, nothing.
// auftrag.befehl must be set already, because --slot allows other values for sending than for
// reading and deleting. An option without a branch here is passed over silently, so a new one in
// the table needs its own branch.
std::optional<Aufruffehler> wertUebernehmen(Auftrag &auftrag, const Option &option)
{
    const auto falsch = [&option](const QString &erwartet) {
        return Aufruffehler{QCoreApplication::translate("cli", "Ungültiger Wert für %1: „%2“ (erwartet: %3).")
                                .arg(option.name, option.wert, erwartet)};
    };
    if (option.name == QLatin1String("--slot")) {
        const bool alle = option.wert == QLatin1String("all");
        const std::optional<int> slot = zahl(option.wert);
        if (alle && auftrag.befehl == Befehl::KlingeltonSenden)
            return falsch(QCoreApplication::translate("cli", "0, 1 oder 2; all nur beim Lesen und Löschen"));
        if (!alle && (!slot || *slot > 2))
            return falsch(auftrag.befehl == Befehl::KlingeltonSenden
                              ? QCoreApplication::translate("cli", "0, 1 oder 2")
                              : QCoreApplication::translate("cli", "0, 1, 2 oder all"));
        // Both fields are written together, so a second --slot replaces the first entirely:
        // "--slot all --slot 1" leaves slot 1 and alleSlots false.
        auftrag.alleSlots = alle;
        auftrag.slot = alle ? std::optional<int>() : slot;
    } else if (option.name == QLatin1String("--type")) {
        // The named form is tried first, and one of the two fields is always emptied:
        // "individuell2" sets individuellerTyp to 2 and clears typ, "7" sets typ to 7 and clears
        // the other. The number's range is not checked here.
        auftrag.individuellerTyp = individuellerTyp(option.wert);
        auftrag.typ = auftrag.individuellerTyp ? std::nullopt : zahl(option.wert);
        if (!auftrag.typ && !auftrag.individuellerTyp)
            return falsch(QCoreApplication::translate("cli", "eine Zahl oder individuell1 bis individuell3"));
    } else if (option.name == QLatin1String("--volume")) {
        // Only the form is checked, not the range: each number zahl() accepts is stored.
        auftrag.lautstaerke = zahl(option.wert);
        if (!auftrag.lautstaerke)
            return falsch(QCoreApplication::translate("cli", "eine Zahl"));
    } else if (option.name == QLatin1String("--alert")) {
        auftrag.alarmart = AlarmartAusName(option.wert);
        if (!auftrag.alarmart)
            return falsch(QCoreApplication::translate("cli", "normal, silent oder beep"));
    } else if (option.name == QLatin1String("--vibration")) {
        if (option.wert != QLatin1String("on") && option.wert != QLatin1String("off"))
            return falsch(QCoreApplication::translate("cli", "on oder off"));
        auftrag.vibration = option.wert == QLatin1String("on") ? 1 : 0;
    } else if (option.name == QLatin1String("--port")) {
        auftrag.ports << option.wert;
    } else if (option.name == QLatin1String("--all-ports")) {
        auftrag.allePorts = true;
    } else if (option.name == QLatin1String("--json")) {
        auftrag.json = true;
    } else if (option.name == QLatin1String("--quiet")) {
        auftrag.still = true;
    } else if (option.name == QLatin1String("--dither")) {
        auftrag.fehlerstreuung = true;
    } else if (option.name == QLatin1String("--fit")) {
        // Without a value the whole ringtone is fitted, with "melodie" its melody alone.
        // nurMelodie is set either way, so a plain --fit after --melodie switches the melody off
        // again.
        if (!option.wert.isEmpty() && option.wert != QLatin1String("melodie"))
            return falsch(QStringLiteral("melodie"));
        auftrag.anpassen = true;
        auftrag.nurMelodie = !option.wert.isEmpty();
    } else if (option.name == QLatin1String("--melodie")) {
        auftrag.nurMelodie = true;
    } else if (option.name == QLatin1String("--max")) {
        const std::optional<int> grenze = zahl(option.wert);
        if (!grenze || *grenze < KleinsteGrenze || *grenze > 1470)
            return falsch(QCoreApplication::translate("cli", "%1 bis 1470 Bytes").arg(KleinsteGrenze));
        auftrag.grenze = *grenze;
    } else if (option.name == QLatin1String("--keep-aspect")) {
        auftrag.seitenverhaeltnis = true;
    } else if (option.name == QLatin1String("--timeout")) {
        // The longest limit, 86400, has five digits and so stays within the six that zahl() reads.
        const std::optional<int> sekunden = zahl(option.wert);
        if (!sekunden || *sekunden < 1 || *sekunden > LaengsteZeitgrenze)
            return falsch(QCoreApplication::translate("cli", "1 bis %1 Sekunden").arg(LaengsteZeitgrenze));
        auftrag.zeitgrenze = sekunden;
    } else if (option.name == QLatin1String("--wait")) {
        auftrag.warten = true;
    }
    return std::nullopt;
}

bool erlaubt(const Befehlsform &form, const QString &name)
{
    const Optionsform *option = OptionFinden(name);
    return option && OptionGilt(form, *option);
}

// The position is the stored number: normal 0, silent 1, beep 2. AlarmartName and AlarmartAusName
// both have the length 3 written in, so a further name needs a change in both.
const char *const AlarmartNamen[] = {"normal", "silent", "beep"};

} // namespace

QString AlarmartName(int alarmart)
{
    // A number outside the table gives an empty string, not a read past its end.
    return alarmart >= 0 && alarmart < 3 ? QString::fromLatin1(AlarmartNamen[alarmart]) : QString();
}

std::optional<int> AlarmartAusName(const QString &name)
{
    // The reverse of AlarmartName; the spelling must match exactly, so "Silent" gives nothing.
    for (int i = 0; i < 3; ++i) {
        if (name == QLatin1String(AlarmartNamen[i]))
            return i;
    }
    return std::nullopt;
}

bool Auftrag::brauchtTelefon() const
{
    // Names the commands that do without a phone. A new command counts as needing one until it is
    // added here.
    return befehl != Befehl::Hilfe && befehl != Befehl::Version && befehl != Befehl::Ports
        && befehl != Befehl::KlingeltonAnpassen;
}

bool Auftrag::schreibtAufStandardausgabe() const
{
    const auto standard = [](const QString &datei) { return datei == QLatin1String("-"); };
    // Fitting has its output in ziel, because datei is the input there; the reading commands write
    // to datei. For a sending command "-" means standard input, so it gives false.
    if (befehl == Befehl::KlingeltonAnpassen)
        return standard(ziel);
    return (befehl == Befehl::LogoLesen || befehl == Befehl::KlingeltonLesen) && standard(datei);
}

QString Auftrag::name() const
{
    // Taken from the same table the command was recognised by, so messages show the words as the
    // user has to type them.
    for (const Befehlsform &form : Befehlsformen()) {
        if (form.befehl == befehl)
            return QString::fromLatin1(form.worte);
    }
    return {};
}

std::variant<Auftrag, Aufruffehler> BefehlszeileLesen(const QStringList &argumente)
{
    // Runs before --help is looked for, so an unknown option is an error even beside --help.
    const auto zerlegt = zerlegen(argumente);
    if (const auto *fehler = std::get_if<Aufruffehler>(&zerlegt))
        return *fehler;
    const Zerlegt &z = std::get<Zerlegt>(zerlegt);
    // Comparing with long names is enough, since zerlegen has already replaced the short forms.
    const auto hat = [&z](const char *name) {
        return std::any_of(z.optionen.begin(), z.optionen.end(),
                           [name](const Option &o) { return o.name == QLatin1String(name); });
    };
    Auftrag auftrag;
    // Help comes before --version and before the checks on the command, so "logo send --help"
    // works without a file. befehl keeps its default value here; hilfeZu alone narrows the text.
    if (hat("--help")) {
        auftrag.hilfeZu = hilfeWorte(z.woerter);
        return auftrag;
    }
    if (hat("--version")) {
        auftrag.befehl = Befehl::Version;
        return auftrag;
    }
    if (z.woerter.isEmpty())
        return Aufruffehler{QCoreApplication::translate("cli", "Kein Befehl angegeben.")};

    qsizetype verbraucht = 0;
    const Befehlsform *form = befehlsformFinden(z.woerter, verbraucht);
    if (!form)
        return Aufruffehler{QCoreApplication::translate("cli", "Unbekannter Befehl: %1")
                                .arg(z.woerter.mid(0, 2).join(QLatin1Char(' ')))
                            + vorschlag(befehlsvorschlaege(z.woerter))};
    auftrag.befehl = form->befehl;
    // What is left after the command's words: for "logo send bild.bmp" two words are used and
    // "bild.bmp" remains. The file and then the target are taken off the front, so anything still
    // in rest afterwards is one argument too many.
    QStringList rest = z.woerter.mid(verbraucht);
    if (form->argument != Argument::Keines) {
        if (rest.isEmpty())
            return Aufruffehler{
                QCoreApplication::translate("cli", "Der Befehl „%1“ braucht eine Datei.").arg(auftrag.name())};
        auftrag.datei = rest.takeFirst();
        // An unset variable in quotes reaches the program as an empty argument; it gets its own
        // message, because the user did write something there.
        if (auftrag.datei.isEmpty())
            return Aufruffehler{
                QCoreApplication::translate("cli", "Der Befehl „%1“ braucht eine Datei, kein leeres Argument.")
                    .arg(auftrag.name())};
    }
    if (form->ziel) {
        if (rest.isEmpty() || rest.first().isEmpty())
            return Aufruffehler{
                QCoreApplication::translate("cli", "Der Befehl „%1“ braucht eine Zieldatei.").arg(auftrag.name())};
        auftrag.ziel = rest.takeFirst();
    }
    if (!rest.isEmpty())
        return Aufruffehler{QCoreApplication::translate("cli", "Überzähliges Argument: %1").arg(rest.first())};

    // Only now, because erlaubt needs the command's entry and wertUebernehmen needs
    // auftrag.befehl. The options are applied in the order given, and the first error ends the
    // reading.
    for (const Option &option : z.optionen) {
        if (!erlaubt(*form, option.name))
            return Aufruffehler{QCoreApplication::translate("cli", "Die Option %1 gilt nicht für „%2“.")
                                    .arg(option.name, auftrag.name())};
        if (const std::optional<Aufruffehler> fehler = wertUebernehmen(auftrag, option))
            return *fehler;
    }
    // A command that lists --slot also requires it; there is no default slot, so nothing is
    // overwritten or deleted by leaving it out.
    if (form->optionen.contains(QStringLiteral("--slot")) && !auftrag.slot && !auftrag.alleSlots)
        return Aufruffehler{
            auftrag.befehl == Befehl::KlingeltonSenden
                ? QCoreApplication::translate("cli", "Der Befehl „%1“ braucht --slot 0, 1 oder 2.").arg(auftrag.name())
                : QCoreApplication::translate("cli", "Der Befehl „%1“ braucht --slot 0, 1, 2 oder all.")
                      .arg(auftrag.name())};
    // Phone after phone would write each into the same file or folder.
    const bool liest = auftrag.befehl == Befehl::LogoLesen || auftrag.befehl == Befehl::KlingeltonLesen
        || auftrag.befehl == Befehl::Sichern;
    if (liest && auftrag.dauerbetrieb())
        return Aufruffehler{
            QCoreApplication::translate("cli", "„%1“ liest in eine Datei: mit --wait --all-ports würde jedes Telefon "
                                               "die Datei des vorigen überschreiben. Lesen Sie je Telefon mit --wait "
                                               "und --port.")
                .arg(auftrag.name())};
    // Asks whether a value was given, not whether it is zero: "--volume 0" is enough.
    if (auftrag.befehl == Befehl::KlingelSetzen && !auftrag.typ && !auftrag.individuellerTyp && !auftrag.lautstaerke && !auftrag.alarmart
        && !auftrag.vibration)
        return Aufruffehler{
            QCoreApplication::translate("cli", "„ringer set“ braucht mindestens eine der Optionen --type, --volume, "
                                               "--alert, --vibration.")};
    return auftrag;
}

// Counts the fewest single steps that turn one word into the other: a character added, removed or
// replaced, or two neighbours swapped. Upper and lower case count as different, and an empty word
// is as far away as the other is long.
int Abstand(const QString &a, const QString &b)
{
    // d[i][j]: the distance of a's first i characters and b's first j.
    std::vector<std::vector<int>> d(size_t(a.size()) + 1, std::vector<int>(size_t(b.size()) + 1));
    // The first column and row compare with an empty word, so each character costs one step. The
    // loops below build on these values.
    for (size_t i = 0; i <= size_t(a.size()); ++i)
        d[i][0] = int(i);
    for (size_t j = 0; j <= size_t(b.size()); ++j)
        d[0][j] = int(j);
    for (size_t i = 1; i <= size_t(a.size()); ++i) {
        for (size_t j = 1; j <= size_t(b.size()); ++j) {
            const int ersetzt = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, ersetzt});
            // Two swapped neighbours cost one step rather than two replacements. For "ab" and
            // "ba", d[2][2] is 2 before this test and d[0][0] + 1 = 1 after it. The checks on i
            // and j come first, because the comparison reaches two characters back.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[size_t(a.size())][size_t(b.size())];
}

QStringList AehnlicheWorte(const QString &wort, const QStringList &kandidaten)
{
    // As git suggests commands: only the nearest, and only within a few
    // slips of the finger (one in a short word, up to three in a long one),
    // so that a word of its own is not taken for a typo.
    int bester = std::numeric_limits<int>::max();
    QStringList naechste;
    for (const QString &kandidat : kandidaten) {
        const int abstand = Abstand(wort, kandidat);
        // The allowance is a third of the candidate's length, kept between 1 and 3: "ports" allows
        // 5 / 3 = 1 slip, "logo send" 9 / 3 = 3. The hyphens of an option count too, so "--json"
        // allows 2.
        if (abstand > std::clamp(int(kandidat.size()) / 3, 1, 3) || abstand > bester)
            continue;
        // A nearer word drops those found before, an equally near one joins them; with distances
        // 2, 1, 1 the last two remain, in the order of the candidates.
        if (abstand < bester)
            naechste.clear();
        bester = abstand;
        naechste << kandidat;
    }
    return naechste;
}

namespace {

// The tables hold the source texts, which also serve as the keys for the translation; where none
// is found, the text itself comes back.
QString uebersetzt(const char *text) { return QCoreApplication::translate("cli", text); }

// Whether a command's help shows the option: what the command takes, and
// what every command takes.
bool optionGezeigt(const QList<const Befehlsform *> &formen, const Optionsform &option)
{
    return std::any_of(formen.begin(), formen.end(),
                       [&option](const Befehlsform *form) { return OptionGilt(*form, option); });
}

// The commands whose words begin with the given ones; all of them for none.
QList<const Befehlsform *> formenZu(const QString &befehl)
{
    QList<const Befehlsform *> formen;
    for (const Befehlsform &form : Befehlsformen()) {
        const QString worte = QString::fromLatin1(form.worte);
        // Whole words only: "logo" takes in "logo send", but "log" matches nothing. The pointers
        // lead into Befehlsformen(), so the table must outlive the list.
        if (befehl.isEmpty() || worte == befehl || worte.startsWith(befehl + QLatin1Char(' ')))
            formen.append(&form);
    }
    return formen;
}

// Gives the help of the commands and, in the same pass, appends their examples to beispiele, so
// both come in the same order. beispiele is not cleared here; the caller passes it in empty.
QString befehleText(const QList<const Befehlsform *> &formen, QString &beispiele)
{
    QString text = QCoreApplication::translate("cli", "Befehle:\n");
    for (const Befehlsform *form : formen) {
        // Added without a line break, so each hilfe text has to bring its own, as the texts of the
        // options do.
        text += uebersetzt(form->hilfe);
        beispiele += QStringLiteral("  %1\n").arg(QLatin1String(form->beispiel));
    }
    return text;
}

QString optionenText(const QList<const Befehlsform *> &formen, bool alle)
{
    QString text = QCoreApplication::translate("cli", "Optionen:\n");
    for (const Optionsform &option : Optionsformen()) {
        // An entry without a help text stays hidden even in the whole help.
        if (option.hilfe && (alle || optionGezeigt(formen, option)))
            text += uebersetzt(option.hilfe);
    }
    return text;
}

QString kopfText()
{
    // A translation has to keep %1, where the model names are put in afterwards.
    return QCoreApplication::translate(
        "cli", "Aufruf: zevizizaz-cli BEFEHL [OPTIONEN]\n"
               "        zevizizaz-cli BEFEHL --help\n"
               "\n"
               "Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone über das\n"
               "Datenkabel, ohne Fenster. Jeder Befehl an ein Telefon sucht es zuerst wie das\n"
               "Programm zevizizaz (ATZ, Modell, SIM-Karte).\n"
               "Modelle: %1.\n")
        .arg(platform::ModellNamen());
}

QString ausgabenText()
{
    return QCoreApplication::translate(
        "cli", "Ergebnisse stehen auf der Standardausgabe, Fehler und der Fortschritt auf der\n"
               "Standardfehlerausgabe (mit --json alle Ergebniszeilen auf der Standardausgabe).\n"
               "Als DATEI steht - für die Standardeingabe (zu sendende Datei) oder die\n"
               "Standardausgabe (gelesene oder geschriebene Datei, nur mit einem Port, nicht auf\n"
               "ein Terminal); die Ergebniszeile steht dann auf der Standardfehlerausgabe.\n"
               "Mehrere Ports werden gleichzeitig bedient, je Port eine Ergebniszeile. Beim\n"
               "Lesen mit mehreren Ports erhält jede Datei den Portnamen: logo.bmp wird\n"
               "logo-COM1.bmp, bei Gerätenamen, die gleich enden, mit dem ganzen Pfad:\n"
               "logo-pts_3.bmp. In ein Gerät, eine Pipe oder einen Ordner wird nie geschrieben;\n"
               "das wird vor der Übertragung geprüft.\n");
}

QString ausgangText()
{
    // The numbers and the "reason" words are written out here and not taken from the code that
    // uses them, so a new exit code has to be added to this text by hand.
    return QCoreApplication::translate(
        "cli", "Exit-Codes:\n"
               "  0  Erfolg\n"
               "  1  mehrere Ports mit Fehlern verschiedener Art\n"
               "  2  falscher Aufruf (Befehl, Option oder Wert)\n"
               "  3  kein Telefon (Port nicht zu öffnen, keine Antwort, unbekanntes Gerät)\n"
               "  4  Antwort des Telefons beschädigt, nach dem Zurückschreiben abweichend\n"
               "  5  abgelehnt (Datei zu groß, nichts im Telefon gespeichert, Speicher oder\n"
               "     Einstellung beim Modell nicht vorhanden, keine SIM-Karte)\n"
               "  6  Dateifehler (nicht lesbar, kein Bild, nicht zu schreiben, Sicherung\n"
               "     beschädigt oder Sicherungsordner nicht leer)\n"
               "  7  Port wird von einem anderen Programm benutzt\n"
               "  8  --timeout abgelaufen\n"
               "  9  das Telefon antwortet nicht auf einen Befehl\n"
               "  10  das Telefon verweigert einen Befehl (ERROR, +CME ERROR)\n"
               "  11  Verbindung zum Telefon verloren (aufgelegt, Gerät entfernt)\n"
               "  130  --wait unterbrochen, während ein Telefon bedient wurde\n"
               "  143  beendet (SIGTERM), während ein Telefon bedient wurde\n"
               "Mit --json nennt \"reason\" den Grund eines Fehlers: usage, no-phone,\n"
               "bad-reply, rejected, file, port-busy, time-limit, timeout, refused (bei\n"
               "+CME ERROR mit der Nummer in \"cme_error\"), port-lost, interrupted.\n");
}

} // namespace

// Builds the help for one command or group, or the whole help when befehl is empty or matches no
// command. The short form leaves out the introduction, the notes on output and the exit codes, and
// points to the full help instead.
QString Hilfetext(const QString &befehl)
{
    const QList<const Befehlsform *> formen = formenZu(befehl);
    const bool alle = befehl.isEmpty() || formen.isEmpty();
    QString beispiele;
    // Must come before schluss is put together, because this call fills beispiele. For an unknown
    // command formen is empty, so the full list is fetched again.
    const QString befehle = befehleText(alle ? formenZu({}) : formen, beispiele);
    const QString optionen = optionenText(formen, alle);
    const QString schluss = QCoreApplication::translate("cli", "Beispiele:\n") + beispiele;
    if (!alle)
        return befehle + QLatin1Char('\n') + optionen + QLatin1Char('\n')
            + QCoreApplication::translate("cli", "Alle Befehle, Optionen und Exit-Codes: zevizizaz-cli --help\n")
            + QLatin1Char('\n') + schluss;
    return kopfText() + QLatin1Char('\n') + befehle + QLatin1Char('\n') + optionen + QLatin1Char('\n')
        + ausgabenText() + QLatin1Char('\n') + ausgangText() + QLatin1Char('\n') + schluss;
}

} // namespace cli
