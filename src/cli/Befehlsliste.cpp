/*
 * Holds the command line's vocabulary as constant tables, one each for commands, options and
 * command groups, and answers two questions about them: which option a word names, and whether a
 * command takes it. The tables are tied together by plain strings: a command names its own options
 * by their long names, and a group is named by the first word of its commands. Options of wider
 * scope are not repeated with the commands, as their Geltung decides instead. The tables are built
 * on first use and not changed afterwards, so references and pointers into them stay valid while
 * the program runs.
 */
#include "Befehlsliste.h"

#include <QCoreApplication>

namespace cli {

using Befehl = Auftrag::Befehl;

// Every Auftrag::Befehl except Hilfe and Version has one row here; those two have their words
// among the options, as --help and --version. A new command needs its enumerator, its row and,
// when it has two words with a new first word, a row in Befehlsgruppen(). Its phone use is not
// stated in the row: OptionGilt asks Auftrag::brauchtTelefon() for that.
const QList<Befehlsform> &Befehlsformen()
{
    // The rows are filled by position, in the field order of Befehlsform, so a field added in the
    // middle shifts all that follow. The option names must match those in Optionsformen() to the
    // letter, dashes included, because OptionGilt compares the strings; a misspelt one would make
    // the command refuse its own option. QT_TRANSLATE_NOOP only marks a help text for translation
    // and leaves the German in the table, so the reader of the row has to translate it in context
    // "cli". The German text is also the lookup key: changing it, even by a blank, loses its
    // translation until that is updated.
    static const QList<Befehlsform> formen = {
        {"ports", Befehl::Ports, Argument::Keines, false, {},
         "COM-Zuordnungen und serielle Geräte",
         QT_TRANSLATE_NOOP("cli", "  ports                         COM-Zuordnungen der Einstellungsdatei und\n"
                                  "                                vorhandene serielle Geräte\n"),
         "zevizizaz-cli ports --json"},
        {"identify", Befehl::Identifizieren, Argument::Keines, false, {},
         "Modell und SIM-Karte des Telefons",
         QT_TRANSLATE_NOOP("cli", "  identify                      Modell und SIM-Karte des Telefons\n"),
         "zevizizaz-cli identify --port /dev/ttyUSB0"},
        {"logo send", Befehl::LogoSenden, Argument::Datei, false,
         {QStringLiteral("--dither"), QStringLiteral("--keep-aspect")},
         "Bild als Logo senden",
         QT_TRANSLATE_NOOP("cli", "  logo send DATEI [--dither] [--keep-aspect]\n"
                                  "                                Bild (BMP, JPEG, GIF, PNG, WebP, TIFF) als Logo\n"
                                  "                                senden, angepasst an Größe und 16 Farben des\n"
                                  "                                Modells; --dither verteilt Farbfehler, gut für\n"
                                  "                                Fotos; --keep-aspect füllt das Logo mit der\n"
                                  "                                Bildmitte, statt das Bild zu verzerren\n"),
         "zevizizaz-cli logo send photo.jpg --dither --port COM1"},
        {"logo read", Befehl::LogoLesen, Argument::Datei, false, {},
         "Logo als BMP-Datei speichern",
         QT_TRANSLATE_NOOP("cli", "  logo read DATEI               Logo des Telefons als BMP-Datei speichern\n"),
         "zevizizaz-cli logo read logo.bmp"},
        {"logo delete", Befehl::LogoLoeschen, Argument::Keines, false, {},
         "Logo im Telefon löschen",
         QT_TRANSLATE_NOOP("cli", "  logo delete                   Logo im Telefon löschen\n"),
         "zevizizaz-cli logo delete --quiet"},
        {"ringtone send", Befehl::KlingeltonSenden, Argument::Datei, false,
         {QStringLiteral("--slot"), QStringLiteral("--fit")},
         "Klingelton in einen Speicher senden",
         QT_TRANSLATE_NOOP("cli", "  ringtone send DATEI --slot N [--fit[=melodie]]\n"
                                  "                                Klingelton in Speicher N senden (0, 1, 2;\n"
                                  "                                1 und 2 nur VX70): MIDI (MID, SRT) oder\n"
                                  "                                Text-Klingelton (RTTTL, iMelody, als MIDI\n"
                                  "                                gesendet); das Telefon nimmt höchstens 1470\n"
                                  "                                Bytes, mit --fit geht eine größere Datei\n"
                                  "                                gekürzt ins Telefon (wie ringtone fit), mit\n"
                                  "                                --fit=melodie nur ihre Melodie\n"),
         "zevizizaz-cli ringtone send song.mid --slot 0 --fit"},
        {"ringtone fit", Befehl::KlingeltonAnpassen, Argument::Datei, true,
         {QStringLiteral("--max"), QStringLiteral("--melodie")},
         "Klingelton passend machen, ohne Telefon",
         QT_TRANSLATE_NOOP("cli", "  ringtone fit DATEI ZIEL [--max BYTES] [--melodie]\n"
                                  "                                Klingelton in höchstens BYTES (1470) passend\n"
                                  "                                machen und als MIDI-Datei ZIEL schreiben, ohne\n"
                                  "                                Telefon: eine Spur, nur was zu hören ist,\n"
                                  "                                gröberes Zeitraster, Schlagzeug und leise\n"
                                  "                                Kanäle zuerst weggelassen, der Kanal der\n"
                                  "                                Melodie zuletzt, dann nach dem letzten ganzen\n"
                                  "                                Takt gekürzt, der passt; eine Datei, die\n"
                                  "                                passt, bleibt, wie sie ist; --melodie: nur die\n"
                                  "                                Melodie, einstimmig mit ihrem Instrument, so\n"
                                  "                                klingt meist viel mehr vom Lied\n"),
         "zevizizaz-cli ringtone fit song.mid short.mid"},
        {"ringtone read", Befehl::KlingeltonLesen, Argument::Datei, false, {QStringLiteral("--slot")},
         "Klingelton als MIDI-Datei speichern",
         QT_TRANSLATE_NOOP("cli", "  ringtone read DATEI --slot N|all\n"
                                  "                                Klingelton aus Speicher N als MIDI-Datei\n"
                                  "                                speichern; all: jeden Speicher des Modells in\n"
                                  "                                eine eigene Datei (ton.mid wird ton-0.mid,\n"
                                  "                                ton-2.mid)\n"),
         "zevizizaz-cli ringtone read tone.mid --slot all"},
        {"ringtone delete", Befehl::KlingeltonLoeschen, Argument::Keines, false, {QStringLiteral("--slot")},
         "Klingeltonspeicher leeren",
         QT_TRANSLATE_NOOP("cli", "  ringtone delete --slot N|all  Speicher N (all: jeden Speicher) leeren\n"),
         "zevizizaz-cli ringtone delete --slot 2"},
        {"ringer show", Befehl::KlingelZeigen, Argument::Keines, false, {},
         "Klingeleinstellungen zeigen",
         QT_TRANSLATE_NOOP("cli", "  ringer show                   Klingeltyp, Lautstärke, Alarmart und\n"
                                  "                                Vibrationsalarm\n"),
         "zevizizaz-cli ringer show --json"},
        {"ringer set", Befehl::KlingelSetzen, Argument::Keines, false,
         {QStringLiteral("--type"), QStringLiteral("--volume"), QStringLiteral("--alert"), QStringLiteral("--vibration")},
         "Klingeleinstellungen ändern",
         QT_TRANSLATE_NOOP("cli", "  ringer set [--type N] [--volume N] [--alert normal|silent|beep]\n"
                                  "             [--vibration on|off]\n"
                                  "                                Klingeleinstellungen ändern (Typ wie im Fenster:\n"
                                  "                                2-43, beim P60a und N60a 2-22, beim VX70 2-40\n"
                                  "                                und individuell1-3; Lautstärke 0-4, beim VX70\n"
                                  "                                1-5; Alarmart und Vibration nicht beim R10)\n"),
         "zevizizaz-cli ringer set --type 12 --volume 3 --vibration off"},
        {"backup", Befehl::Sichern, Argument::Ordner, false, {},
         "Logo, Klingeltöne und Einstellungen in einen Ordner sichern",
         QT_TRANSLATE_NOOP("cli", "  backup ORDNER                 Logo, alle Klingeltöne und Klingeleinstellungen\n"
                                  "                                in einen neuen oder leeren Ordner sichern, mit\n"
                                  "                                manifest.json (Modell, Datum, Größe und SHA-256)\n"),
         "zevizizaz-cli backup phone1 --port COM1"},
        {"restore", Befehl::Wiederherstellen, Argument::Ordner, false, {},
         "Sicherung zurückschreiben",
         QT_TRANSLATE_NOOP("cli", "  restore ORDNER                Sicherung zurückschreiben, nur in ein Telefon\n"
                                  "                                desselben Modells; jedes Objekt wird\n"
                                  "                                zurückgelesen und verglichen\n"),
         "zevizizaz-cli restore phone1 --port COM1"},
    };
    // Each help text ends with a line break, so the entries can be joined as they are. What a
    // command does starts at column 32: "  ringtone delete --slot N|all" is 30 characters wide and
    // just leaves room for two blanks, while a longer form such as that of "logo send" puts its
    // explanation on the next line.
    return formen;
}

// The help shows the options in this order; those without a text of their
// own are explained with their commands.
const QList<Optionsform> &Optionsformen()
{
    // The two neighbouring bools are wert and mehrfach, and swapping them still compiles: --port
    // has true, true, as it takes a value and may be repeated, while --timeout has true, false.
    // --fit has wert false although it knows the value "melodie": that stands in the last field,
    // so "--fit" is complete by itself and does not take the next word as its value. The other
    // rows leave that field at nullptr. "--" has a row so that the help can explain it, though
    // OptionFinden passes over it.
    static const QList<Optionsform> optionen = {
        {"--port", nullptr, Geltung::Telefon, true, true, nullptr, "Port des Telefons",
         QT_TRANSLATE_NOOP("cli", "  --port COMn|GERÄT   Port des Telefons: COM1 bis COM8 wie in den Einstellungen\n"
                                  "                      (Abschnitt Schnittstellen) oder ein Gerät wie\n"
                                  "                      /dev/ttyUSB0; mehrfach möglich; ohne Angabe der Port der\n"
                                  "                      Einstellungsdatei\n")},
        {"--all-ports", nullptr, Geltung::Telefon, false, false, nullptr, "alle Ports",
         QT_TRANSLATE_NOOP("cli", "  --all-ports         alle in den Einstellungen eingetragenen COM-Ports, der\n"
                                  "                      eingestellte Port und alle /dev/ttyUSB*- und\n"
                                  "                      /dev/ttyACM*-Geräte\n")},
        {"--wait", nullptr, Geltung::Telefon, false, false, nullptr, "auf ein Telefon warten",
         QT_TRANSLATE_NOOP("cli", "  --wait              warten, bis am Port ein Telefon antwortet; mit --all-ports\n"
                                  "                      Telefon um Telefon bedienen (anstecken, bedienen,\n"
                                  "                      abziehen), bis Strg+C oder --timeout\n")},
        {"--timeout", nullptr, Geltung::Telefon, true, false, nullptr, "den Befehl nach so vielen Sekunden beenden",
         QT_TRANSLATE_NOOP("cli", "  --timeout SEKUNDEN  den ganzen Befehl nach so vielen Sekunden beenden\n")},
        {"--json", nullptr, Geltung::Jeder, false, false, nullptr, "Ergebnis als JSON",
         QT_TRANSLATE_NOOP("cli", "  --json              Ergebnis als JSON, eine Zeile je Port (englische\n"
                                  "                      Schlüssel, siehe man zevizizaz-cli)\n")},
        {"--quiet", "-q", Geltung::Jeder, false, false, nullptr, "keine Ausgabe bei Erfolg",
         QT_TRANSLATE_NOOP("cli", "  -q, --quiet         keine Ausgabe bei Erfolg; Fehler stehen weiter auf der\n"
                                  "                      Standardfehlerausgabe, der Exit-Code sagt das Ergebnis\n")},
        {"--", nullptr, Geltung::Jeder, false, false, nullptr, "Ende der Optionen",
         QT_TRANSLATE_NOOP("cli", "  --                  Ende der Optionen: was folgt, ist Befehl oder Datei, auch\n"
                                  "                      wenn es mit - beginnt\n")},
        {"--help", "-h", Geltung::Jeder, false, false, nullptr, "Hilfe",
         QT_TRANSLATE_NOOP("cli", "  -h, --help          diese Hilfe; nach einem Befehl nur dessen Hilfe\n")},
        {"--version", nullptr, Geltung::Allein, false, false, nullptr, "Versionsnummer",
         QT_TRANSLATE_NOOP("cli", "  --version           Versionsnummer\n")},
        {"--slot", nullptr, Geltung::Befehl, true, false, nullptr, "Klingeltonspeicher", nullptr},
        {"--fit", nullptr, Geltung::Befehl, false, false, nullptr, "zu große Klingeltöne gekürzt senden", nullptr,
         "melodie"},
        {"--melodie", nullptr, Geltung::Befehl, false, false, nullptr, "nur die Melodie", nullptr, nullptr},
        {"--max", nullptr, Geltung::Befehl, true, false, nullptr, "höchstens so viele Bytes", nullptr},
        {"--dither", nullptr, Geltung::Befehl, false, false, nullptr, "Fehlerstreuung", nullptr},
        {"--keep-aspect", nullptr, Geltung::Befehl, false, false, nullptr, "Seitenverhältnis beibehalten", nullptr},
        {"--type", nullptr, Geltung::Befehl, true, false, nullptr, "Klingeltyp", nullptr},
        {"--volume", nullptr, Geltung::Befehl, true, false, nullptr, "Lautstärke", nullptr},
        {"--alert", nullptr, Geltung::Befehl, true, false, "normal silent beep", "Alarmart", nullptr},
        {"--vibration", nullptr, Geltung::Befehl, true, false, "on off", "Vibrationsalarm", nullptr},
    };
    // The rows with Geltung::Befehl are the ones whose help is nullptr, so code that prints these
    // texts must test for it. An option added with that scope also has to be named by at least one
    // command in Befehlsformen(), or OptionGilt is false for it everywhere.
    return optionen;
}

// Covers only commands of two words; ports, identify, backup and restore stand alone and have no
// group.
const QList<Befehlsgruppe> &Befehlsgruppen()
{
    // Each word has to equal the part before the blank in Befehlsformen(), as "logo" does in "logo
    // send". Nothing here checks that, so renaming a command's first word means changing both
    // tables.
    static const QList<Befehlsgruppe> gruppen = {
        {"logo", "Displaylogo senden, lesen, löschen"},
        {"ringtone", "Klingeltöne senden, lesen, löschen, passend machen"},
        {"ringer", "Klingeleinstellungen zeigen und ändern"},
    };
    return gruppen;
}

// Compares the whole word, case included, and returns the first row that fits: "-q" and "--quiet"
// both give the row of --quiet. "--port=COM1" finds nothing, so a caller has to cut off "=" and
// the value first. The pointer leads into the static table and must not be deleted.
const Optionsform *OptionFinden(const QString &name)
{
    for (const Optionsform &option : Optionsformen()) {
        // Without this, "--" would be found like an option, although it only marks where the
        // options end.
        if (option.trenner())
            continue;
        // The short form is tested for nullptr first, since only --quiet and --help have one.
        if (name == QLatin1String(option.name) || (option.kurz && name == QLatin1String(option.kurz)))
            return &option;
    }
    // An unknown word is an ordinary outcome here, so callers must test the pointer before using
    // it.
    return nullptr;
}

// Decides by the option's scope first and looks at the command's own list only for
// Geltung::Befehl. So --json goes with "logo read" without being listed there, --slot goes with
// "ringtone read" because that row names it, and --slot with "logo read" gives false.
bool OptionGilt(const Befehlsform &form, const Optionsform &option)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when Geltung gets a new value.
    switch (option.geltung) {
    // Such an option replaces the command, so it is refused beside every one of them; --version is
    // the only row of this kind.
    case Geltung::Allein:
        return false;
    case Geltung::Jeder:
        return true;
    case Geltung::Telefon: {
        // Asks the rule in Auftrag instead of keeping a second list of phone commands here that
        // could drift from it. Only befehl is set and the other fields keep their defaults, so
        // this works as long as brauchtTelefon() depends on the command alone.
        Auftrag probe;
        probe.befehl = form.befehl;
        return probe.brauchtTelefon();
    }
    case Geltung::Befehl:
        break;
    }
    // Compares with the long name, which is why the rows of Befehlsformen() must not list a short
    // form. A command with an empty list takes no option of this scope.
    return form.optionen.contains(QLatin1String(option.name));
}

} // namespace cli
