// zevizizaz-vervollstaendigung: the shell completions of zevizizaz-cli, made
// at build time from its list of commands and options, so that a command or
// an option added there is completed without another edit.
//
//   zevizizaz-vervollstaendigung bash|zsh|fish TEMPLATE TARGET
//       TARGET is TEMPLATE with each @NAME@ replaced by what the list says.
//   zevizizaz-vervollstaendigung commands
//       One line a command, for the completions' test: its words, what its
//       argument is (file, folder or nothing) and every option it takes (long
//       and short), separated by |; first a line for no command, with the
//       options taken before one.

#include "cli/Befehlsliste.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

using namespace cli;

namespace {

QString utf8(const char *text) { return QString::fromUtf8(text); }

// The option's names as written: "-q", "--quiet".
QStringList namen(const Optionsform &option)
{
    QStringList liste;
    if (option.kurz)
        liste << utf8(option.kurz);
    liste << utf8(option.name);
    return liste;
}

bool zweiWorte(const Befehlsform &form) { return utf8(form.worte).contains(QLatin1Char(' ')); }

// The options offered before a command: all but those of single commands.
bool ohneBefehl(const Optionsform &option) { return option.geltung != Geltung::Befehl; }

// The options a command takes, or (for nullptr) those before a command.
QStringList optionsnamen(const Befehlsform *form)
{
    QStringList liste;
    for (const Optionsform &option : Optionsformen()) {
        if (!option.trenner() && (form ? OptionGilt(*form, option) : ohneBefehl(option)))
            liste << namen(option);
    }
    return liste;
}

QStringList wertoptionen()
{
    QStringList liste;
    for (const Optionsform &option : Optionsformen()) {
        if (option.wert)
            liste << namen(option);
    }
    return liste;
}

// The first words of the commands, in the list's order, each once.
QStringList ersteWorte()
{
    QStringList liste;
    for (const Befehlsform &form : Befehlsformen()) {
        const QString erstes = utf8(form.worte).section(QLatin1Char(' '), 0, 0);
        if (!liste.contains(erstes))
            liste << erstes;
    }
    return liste;
}

// The commands of a group, without the group's word.
QList<const Befehlsform *> gruppe(const QString &wort)
{
    QList<const Befehlsform *> formen;
    for (const Befehlsform &form : Befehlsformen()) {
        if (zweiWorte(form) && utf8(form.worte).section(QLatin1Char(' '), 0, 0) == wort)
            formen << &form;
    }
    return formen;
}

// What a first word does, for the menus of zsh and fish: a command's own
// words or its group's. Empty when the list has none, which stops the build.
QString beschreibung(const QString &wort)
{
    for (const Befehlsform &form : Befehlsformen()) {
        if (utf8(form.worte) == wort)
            return utf8(form.beschreibung);
    }
    for (const Befehlsgruppe &g : Befehlsgruppen()) {
        if (utf8(g.wort) == wort)
            return utf8(g.beschreibung);
    }
    return {};
}

// A text in single quotes for bash, zsh and fish: they all end a quote at '.
QString zitiert(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

// What a command takes besides options: "file", "folder" or "".
QLatin1String argumentart(const Befehlsform &form)
{
    switch (form.argument) {
    case Argument::Datei:
        return QLatin1String("file");
    case Argument::Ordner:
        return QLatin1String("folder");
    case Argument::Keines:
        break;
    }
    return QLatin1String("");
}

QHash<QString, QString> bash()
{
    QHash<QString, QString> teile;
    teile[QStringLiteral("WERTOPTIONEN")] = wertoptionen().join(QLatin1String(" | "));
    QString werte;
    for (const Optionsform &option : Optionsformen()) {
        if (option.werte)
            werte += QStringLiteral("        %1) COMPREPLY=($(compgen -W \"%2\" -- \"$cur\")); return ;;\n")
                         .arg(namen(option).join(QLatin1String(" | ")), utf8(option.werte));
    }
    teile[QStringLiteral("WERTE")] = werte;
    QString gleichwerte;
    for (const Optionsform &option : Optionsformen()) {
        if (option.gleichwerte)
            gleichwerte += QStringLiteral("            %1) COMPREPLY=($(compgen -W \"%2\" -- \"$cur\")) ;;\n")
                               .arg(utf8(option.name), utf8(option.gleichwerte));
    }
    teile[QStringLiteral("GLEICHWERTE")] = gleichwerte;
    teile[QStringLiteral("ERSTE_WORTE")] = (ersteWorte() + optionsnamen(nullptr)).join(QLatin1Char(' '));
    QString zweite;
    for (const QString &wort : ersteWorte()) {
        QStringList unter;
        for (const Befehlsform *form : gruppe(wort))
            unter << utf8(form->worte).section(QLatin1Char(' '), 1);
        if (!unter.isEmpty())
            zweite += QStringLiteral("                %1) COMPREPLY=($(compgen -W \"%2\" -- \"$cur\")); return ;;\n")
                          .arg(wort, unter.join(QLatin1Char(' ')));
    }
    teile[QStringLiteral("ZWEITE_WORTE")] = zweite;
    QString jeBefehl;
    for (const Befehlsform &form : Befehlsformen()) {
        // Words of a command of one word are followed by its argument.
        const QString muster = zweiWorte(form) ? QStringLiteral("\"%1\"").arg(utf8(form.worte))
                                               : QStringLiteral("\"%1 \"*").arg(utf8(form.worte));
        jeBefehl += QStringLiteral("        %1) optionen=\"%2\" argument=%3 ;;\n")
                        .arg(muster, optionsnamen(&form).join(QLatin1Char(' ')), argumentart(form));
    }
    teile[QStringLiteral("JE_BEFEHL")] = jeBefehl;
    return teile;
}

QHash<QString, QString> zsh()
{
    QHash<QString, QString> teile;
    QString befehle;
    for (const QString &wort : ersteWorte())
        befehle += QStringLiteral("    %1\n").arg(zitiert(wort + QLatin1Char(':') + beschreibung(wort)));
    teile[QStringLiteral("BEFEHLE")] = befehle;
    QString optionen;
    for (const Optionsform &option : Optionsformen()) {
        if (option.trenner())
            continue;
        const QStringList n = namen(option);
        // --version stands alone; a short and a long name are one option.
        const QString ausschluss = option.geltung == Geltung::Allein ? QStringLiteral("(- *)")
            : n.size() > 1                                      ? QStringLiteral("(%1)").arg(n.join(QLatin1Char(' ')))
                                                                : QString();
        QString beschrieben = QStringLiteral("[%1]").arg(utf8(option.beschreibung));
        if (option.gleichwerte) {
            // "--fit=-": a value may follow, after "=" only.
            beschrieben = QStringLiteral("=-[%1]:%1:(%2)").arg(utf8(option.beschreibung), utf8(option.gleichwerte));
        } else if (option.wert) {
            // Fixed values are offered here; the others by the state of the
            // option's name, where the script has one (--port, --slot).
            const QString aktion = option.werte ? QStringLiteral("(%1)").arg(utf8(option.werte))
                                                : QStringLiteral("->") + utf8(option.name).mid(2);
            beschrieben += QStringLiteral(":%1:%2").arg(utf8(option.beschreibung), aktion);
        }
        const QString vorn = ausschluss + (option.mehrfach ? QStringLiteral("*") : QString());
        if (n.size() > 1)
            optionen += QStringLiteral("    %1{%2}%3 \\\n")
                            .arg(vorn.isEmpty() ? QString() : zitiert(vorn), n.join(QLatin1Char(',')), zitiert(beschrieben));
        else
            optionen += QStringLiteral("    %1 \\\n").arg(zitiert(vorn + n.first() + beschrieben));
    }
    teile[QStringLiteral("OPTIONEN")] = optionen;
    QString unter;
    for (const QString &wort : ersteWorte()) {
        QStringList eintraege;
        for (const Befehlsform *form : gruppe(wort))
            eintraege << zitiert(utf8(form->worte).section(QLatin1Char(' '), 1) + QLatin1Char(':')
                                 + utf8(form->beschreibung));
        if (!eintraege.isEmpty())
            unter += QStringLiteral("            %1) unterbefehle=(%2) ;;\n").arg(wort, eintraege.join(QLatin1Char(' ')));
    }
    teile[QStringLiteral("UNTERBEFEHLE")] = unter;
    return teile;
}

// The fish condition that the command line's command is one of these (or,
// for nullptr, that there is none yet).
QString fishBedingung(const QList<const Befehlsform *> &formen)
{
    QStringList muster;
    for (const Befehlsform *form : formen) {
        if (!form) {
            muster << QStringLiteral("''");
            continue;
        }
        muster << zitiert(utf8(form->worte)) << zitiert(utf8(form->worte) + QLatin1String(" *"));
    }
    return QStringLiteral("-n \"__zevizizaz_cli_befehl %1\"").arg(muster.join(QLatin1Char(' ')));
}

QHash<QString, QString> fish()
{
    QHash<QString, QString> teile;
    teile[QStringLiteral("WERTOPTIONEN")] = wertoptionen().join(QLatin1Char(' '));
    QString befehle;
    for (const QString &wort : ersteWorte())
        befehle += QStringLiteral("complete -c zevizizaz-cli -f %1 -a %2 -d %3\n")
                       .arg(fishBedingung({nullptr}), wort, zitiert(beschreibung(wort)));
    for (const QString &wort : ersteWorte()) {
        for (const Befehlsform *form : gruppe(wort))
            befehle += QStringLiteral("complete -c zevizizaz-cli -f -n \"__zevizizaz_cli_befehl %1\" -a %2 -d %3\n")
                           .arg(wort, utf8(form->worte).section(QLatin1Char(' '), 1), zitiert(utf8(form->beschreibung)));
    }
    QList<const Befehlsform *> dateien;
    QList<const Befehlsform *> ordner;
    for (const Befehlsform &form : Befehlsformen()) {
        if (form.argument == Argument::Datei)
            dateien << &form;
        else if (form.argument == Argument::Ordner)
            ordner << &form;
    }
    befehle += QStringLiteral("complete -c zevizizaz-cli -F %1\n").arg(fishBedingung(dateien));
    befehle += QStringLiteral("complete -c zevizizaz-cli -x %1 -a \"(__fish_complete_directories)\"\n")
                   .arg(fishBedingung(ordner));
    teile[QStringLiteral("BEFEHLE")] = befehle;
    QString optionen;
    for (const Optionsform &option : Optionsformen()) {
        if (option.trenner())
            continue;
        QList<const Befehlsform *> formen;
        if (ohneBefehl(option))
            formen << nullptr;
        for (const Befehlsform &form : Befehlsformen()) {
            if (OptionGilt(form, option))
                formen << &form;
        }
        QString zeile = QStringLiteral("complete -c zevizizaz-cli");
        if (option.kurz)
            zeile += QStringLiteral(" -s ") + utf8(option.kurz).mid(1);
        zeile += QStringLiteral(" -l ") + utf8(option.name).mid(2);
        if (option.wert)
            zeile += QStringLiteral(" -x");
        // Fixed values are offered here, the others by the script's function
        // of values (--port, --slot).
        if (option.werte)
            zeile += QStringLiteral(" -a \"%1\"").arg(utf8(option.werte));
        else if (option.gleichwerte)
            zeile += QStringLiteral(" -a \"%1\"").arg(utf8(option.gleichwerte));
        else if (option.wert)
            zeile += QStringLiteral(" -a \"(__zevizizaz_cli_werte %1)\"").arg(utf8(option.name).mid(2));
        // An option of every command goes without a condition.
        if (formen.size() <= Befehlsformen().size())
            zeile += QLatin1Char(' ') + fishBedingung(formen);
        optionen += QStringLiteral("%1 -d %2\n").arg(zeile, zitiert(utf8(option.beschreibung)));
    }
    teile[QStringLiteral("OPTIONEN")] = optionen;
    return teile;
}

int fehler(const QString &text)
{
    std::fprintf(stderr, "zevizizaz-vervollstaendigung: %s\n", qPrintable(text));
    return 1;
}

// Every first word needs words for the menus.
QString fehlendeBeschreibung()
{
    for (const QString &wort : ersteWorte()) {
        if (beschreibung(wort).isEmpty())
            return wort;
    }
    return {};
}

int befehleAusgeben()
{
    QTextStream aus(stdout);
    aus << "||" << optionsnamen(nullptr).join(QLatin1Char(' ')) << '\n';
    for (const Befehlsform &form : Befehlsformen())
        aus << form.worte << '|' << argumentart(form) << '|' << optionsnamen(&form).join(QLatin1Char(' ')) << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList argumente = [&] {
        QStringList liste;
        for (int i = 1; i < argc; ++i)
            liste << QString::fromLocal8Bit(argv[i]);
        return liste;
    }();
    if (argumente == QStringList{QStringLiteral("commands")})
        return befehleAusgeben();
    if (argumente.size() != 3)
        return fehler(QStringLiteral("usage: zevizizaz-vervollstaendigung bash|zsh|fish TEMPLATE TARGET | commands"));
    if (const QString wort = fehlendeBeschreibung(); !wort.isEmpty())
        return fehler(QStringLiteral("the command list has no description of \"%1\"").arg(wort));
    const QString &shell = argumente.at(0);
    const QHash<QString, QString> teile = shell == QLatin1String("bash") ? bash()
        : shell == QLatin1String("zsh")                                  ? zsh()
        : shell == QLatin1String("fish")                                 ? fish()
                                                                         : QHash<QString, QString>();
    if (teile.isEmpty())
        return fehler(QStringLiteral("unknown shell: %1").arg(shell));

    QFile vorlage(argumente.at(1));
    if (!vorlage.open(QIODevice::ReadOnly))
        return fehler(QStringLiteral("cannot read %1").arg(vorlage.fileName()));
    QString text = QString::fromUtf8(vorlage.readAll());
    // Whole lines of a template that hold only "@NAME@" take the lines made.
    static const QRegularExpression platzhalter(QStringLiteral("^ *@([A-Z_]+)@\\n|@([A-Z_]+)@"),
                                                QRegularExpression::MultilineOption);
    QString ergebnis;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch &treffer : platzhalter.globalMatch(text)) {
        const QString name = treffer.captured(1).isEmpty() ? treffer.captured(2) : treffer.captured(1);
        if (!teile.contains(name))
            return fehler(QStringLiteral("%1: unknown @%2@").arg(vorlage.fileName(), name));
        ergebnis += text.mid(bis, treffer.capturedStart() - bis) + teile.value(name);
        bis = treffer.capturedEnd();
    }
    ergebnis += text.mid(bis);

    QFile ziel(argumente.at(2));
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) || ziel.write(ergebnis.toUtf8()) < 0)
        return fehler(QStringLiteral("cannot write %1").arg(ziel.fileName()));
    return 0;
}
