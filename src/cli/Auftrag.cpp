#include "Auftrag.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace cli {

namespace {

using Befehl = Auftrag::Befehl;

// A command: its words, whether it takes a file, the options it takes
// besides --json (and --port/--all-ports for every phone command), and
// whether a second file (the one written) follows the first.
struct Befehlsform {
    const char *worte;
    Befehl befehl;
    bool datei;
    QStringList optionen;
    bool ziel = false;
};

const QList<Befehlsform> &befehlsformen()
{
    static const QList<Befehlsform> formen = {
        {"ports", Befehl::Ports, false, {}},
        {"identify", Befehl::Identifizieren, false, {}},
        {"logo send", Befehl::LogoSenden, true, {QStringLiteral("--dither"), QStringLiteral("--keep-aspect")}},
        {"logo read", Befehl::LogoLesen, true, {}},
        {"logo delete", Befehl::LogoLoeschen, false, {}},
        {"ringtone send", Befehl::KlingeltonSenden, true, {QStringLiteral("--slot"), QStringLiteral("--fit")}},
        {"ringtone fit", Befehl::KlingeltonAnpassen, true, {QStringLiteral("--max")}, true},
        {"ringtone read", Befehl::KlingeltonLesen, true, {QStringLiteral("--slot")}},
        {"ringtone delete", Befehl::KlingeltonLoeschen, false, {QStringLiteral("--slot")}},
        {"backup", Befehl::Sichern, true, {}},
        {"restore", Befehl::Wiederherstellen, true, {}},
        {"ringer show", Befehl::KlingelZeigen, false, {}},
        {"ringer set", Befehl::KlingelSetzen, false,
         {QStringLiteral("--type"), QStringLiteral("--volume"), QStringLiteral("--alert"), QStringLiteral("--vibration")}},
    };
    return formen;
}

const QStringList WertOptionen = {QStringLiteral("--port"),   QStringLiteral("--slot"),  QStringLiteral("--type"),
                                  QStringLiteral("--volume"), QStringLiteral("--alert"), QStringLiteral("--vibration"),
                                  QStringLiteral("--max"),    QStringLiteral("--timeout")};
const QStringList Schalter = {QStringLiteral("--all-ports"), QStringLiteral("--json"),   QStringLiteral("--quiet"),
                              QStringLiteral("--help"),      QStringLiteral("--version"), QStringLiteral("--dither"),
                              QStringLiteral("--fit"),       QStringLiteral("--keep-aspect"), QStringLiteral("--wait")};

// Below this no MIDI file with a note fits; above it the phone takes nothing.
constexpr qint64 KleinsteGrenze = 64;
// A day: a shop's --wait runs from morning to evening.
constexpr int LaengsteZeitgrenze = 24 * 60 * 60;

struct Option {
    QString name;
    QString wert;
};

struct Zerlegt {
    QList<Option> optionen;
    QStringList woerter;
};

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
        if (arg == QLatin1String("-h")) {
            z.optionen.append({QStringLiteral("--help"), {}});
            continue;
        }
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            z.woerter << arg;
            continue;
        }
        const qsizetype gleich = arg.indexOf(QLatin1Char('='));
        const QString name = gleich < 0 ? arg : arg.left(gleich);
        if (Schalter.contains(name)) {
            if (gleich >= 0)
                return Aufruffehler{QCoreApplication::translate("cli", "Die Option %1 nimmt keinen Wert.").arg(name)};
            z.optionen.append({name, {}});
        } else if (WertOptionen.contains(name)) {
            if (gleich >= 0) {
                z.optionen.append({name, arg.mid(gleich + 1)});
            } else if (i + 1 < argumente.size()) {
                z.optionen.append({name, argumente.at(++i)});
            } else {
                return Aufruffehler{QCoreApplication::translate("cli", "Die Option %1 braucht einen Wert.").arg(name)};
            }
        } else {
            return Aufruffehler{QCoreApplication::translate("cli", "Unbekannte Option: %1").arg(name)};
        }
    }
    return z;
}

// A whole number of ASCII digits only: QChar::isDigit() takes other scripts'
// digits too, which toInt() then reads as 0.
std::optional<int> zahl(const QString &text)
{
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (text.isEmpty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ziffer))
        return std::nullopt;
    return text.toInt();
}

const Befehlsform *befehlsformFinden(const QStringList &woerter, qsizetype &verbraucht)
{
    for (const Befehlsform &form : befehlsformen()) {
        const QStringList teile = QString::fromLatin1(form.worte).split(QLatin1Char(' '));
        if (woerter.mid(0, teile.size()) == teile) {
            verbraucht = teile.size();
            return &form;
        }
    }
    return nullptr;
}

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
        auftrag.alleSlots = alle;
        auftrag.slot = alle ? std::optional<int>() : slot;
    } else if (option.name == QLatin1String("--type") || option.name == QLatin1String("--volume")) {
        const std::optional<int> wert = zahl(option.wert);
        if (!wert)
            return falsch(QCoreApplication::translate("cli", "eine Zahl"));
        (option.name == QLatin1String("--type") ? auftrag.typ : auftrag.lautstaerke) = wert;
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
        auftrag.anpassen = true;
    } else if (option.name == QLatin1String("--max")) {
        const std::optional<int> grenze = zahl(option.wert);
        if (!grenze || *grenze < KleinsteGrenze || *grenze > 1470)
            return falsch(QCoreApplication::translate("cli", "%1 bis 1470 Bytes").arg(KleinsteGrenze));
        auftrag.grenze = *grenze;
    } else if (option.name == QLatin1String("--keep-aspect")) {
        auftrag.seitenverhaeltnis = true;
    } else if (option.name == QLatin1String("--timeout")) {
        const std::optional<int> sekunden = zahl(option.wert);
        if (!sekunden || *sekunden < 1 || *sekunden > LaengsteZeitgrenze)
            return falsch(QCoreApplication::translate("cli", "1 bis %1 Sekunden").arg(LaengsteZeitgrenze));
        auftrag.zeitgrenze = sekunden;
    } else if (option.name == QLatin1String("--wait")) {
        auftrag.warten = true;
    }
    return std::nullopt;
}

bool erlaubt(const Befehlsform &form, const QString &option)
{
    if (option == QLatin1String("--json") || option == QLatin1String("--quiet") || form.optionen.contains(option))
        return true;
    Auftrag probe;
    probe.befehl = form.befehl;
    const bool telefonOption = option == QLatin1String("--port") || option == QLatin1String("--all-ports")
        || option == QLatin1String("--wait") || option == QLatin1String("--timeout");
    return probe.brauchtTelefon() && telefonOption;
}

const char *const AlarmartNamen[] = {"normal", "silent", "beep"};

} // namespace

QString AlarmartName(int alarmart)
{
    return alarmart >= 0 && alarmart < 3 ? QString::fromLatin1(AlarmartNamen[alarmart]) : QString();
}

std::optional<int> AlarmartAusName(const QString &name)
{
    for (int i = 0; i < 3; ++i) {
        if (name == QLatin1String(AlarmartNamen[i]))
            return i;
    }
    return std::nullopt;
}

bool Auftrag::brauchtTelefon() const
{
    return befehl != Befehl::Hilfe && befehl != Befehl::Version && befehl != Befehl::Ports
        && befehl != Befehl::KlingeltonAnpassen;
}

bool Auftrag::schreibtAufStandardausgabe() const
{
    const auto standard = [](const QString &datei) { return datei == QLatin1String("-"); };
    if (befehl == Befehl::KlingeltonAnpassen)
        return standard(ziel);
    return (befehl == Befehl::LogoLesen || befehl == Befehl::KlingeltonLesen) && standard(datei);
}

QString Auftrag::name() const
{
    for (const Befehlsform &form : befehlsformen()) {
        if (form.befehl == befehl)
            return QString::fromLatin1(form.worte);
    }
    return {};
}

std::variant<Auftrag, Aufruffehler> BefehlszeileLesen(const QStringList &argumente)
{
    const auto zerlegt = zerlegen(argumente);
    if (const auto *fehler = std::get_if<Aufruffehler>(&zerlegt))
        return *fehler;
    const Zerlegt &z = std::get<Zerlegt>(zerlegt);
    const auto hat = [&z](const char *name) {
        return std::any_of(z.optionen.begin(), z.optionen.end(),
                           [name](const Option &o) { return o.name == QLatin1String(name); });
    };
    Auftrag auftrag;
    if (hat("--help"))
        return auftrag;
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
                                .arg(z.woerter.mid(0, 2).join(QLatin1Char(' ')))};
    auftrag.befehl = form->befehl;
    QStringList rest = z.woerter.mid(verbraucht);
    if (form->datei) {
        if (rest.isEmpty())
            return Aufruffehler{
                QCoreApplication::translate("cli", "Der Befehl „%1“ braucht eine Datei.").arg(auftrag.name())};
        auftrag.datei = rest.takeFirst();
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

    for (const Option &option : z.optionen) {
        if (!erlaubt(*form, option.name))
            return Aufruffehler{QCoreApplication::translate("cli", "Die Option %1 gilt nicht für „%2“.")
                                    .arg(option.name, auftrag.name())};
        if (const std::optional<Aufruffehler> fehler = wertUebernehmen(auftrag, option))
            return *fehler;
    }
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
    if (auftrag.befehl == Befehl::KlingelSetzen && !auftrag.typ && !auftrag.lautstaerke && !auftrag.alarmart
        && !auftrag.vibration)
        return Aufruffehler{
            QCoreApplication::translate("cli", "„ringer set“ braucht mindestens eine der Optionen --type, --volume, "
                                               "--alert, --vibration.")};
    return auftrag;
}

QString Hilfetext()
{
    return QCoreApplication::translate(
        "cli", "Aufruf: zevizizaz-cli BEFEHL [OPTIONEN]\n"
               "\n"
               "Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone R10, P60a, N60a,\n"
               "T60a und VX70 über das Datenkabel, ohne Fenster. Jeder Befehl an ein Telefon sucht\n"
               "es zuerst wie das Programm zevizizaz (ATZ, Modell, SIM-Karte).\n"
               "\n"
               "Befehle:\n"
               "  ports                         COM-Zuordnungen der Einstellungsdatei und vorhandene\n"
               "                                serielle Geräte\n"
               "  identify                      Modell und SIM-Karte des Telefons\n"
               "  logo send DATEI [--dither] [--keep-aspect]\n"
               "                                Bild (BMP, JPEG, GIF, PNG, WebP, TIFF) als Logo\n"
               "                                senden, angepasst an Größe und 16 Farben des\n"
               "                                Modells; --dither verteilt Farbfehler, gut für\n"
               "                                Fotos; --keep-aspect füllt das Logo mit der\n"
               "                                Bildmitte, statt das Bild zu verzerren\n"
               "  logo read DATEI               Logo des Telefons als BMP-Datei speichern\n"
               "  logo delete                   Logo im Telefon löschen\n"
               "  ringtone send DATEI --slot N [--fit]\n"
               "                                Klingelton in Speicher N senden (0, 1, 2; 1 und 2\n"
               "                                nur VX70): MIDI (MID, SRT) oder Text-Klingelton\n"
               "                                (RTTTL, iMelody, als MIDI gesendet); das Telefon\n"
               "                                nimmt höchstens 1470 Bytes, mit --fit geht eine\n"
               "                                größere Datei gekürzt ins Telefon (wie ringtone fit)\n"
               "  ringtone fit DATEI ZIEL [--max BYTES]\n"
               "                                Klingelton in höchstens BYTES (1470) passend machen\n"
               "                                und als MIDI-Datei ZIEL schreiben, ohne Telefon:\n"
               "                                eine Spur, nur was zu hören ist, gröberes Zeitraster,\n"
               "                                Schlagzeug und leise Kanäle zuerst weggelassen, dann\n"
               "                                nach dem letzten ganzen Takt gekürzt, der passt\n"
               "  ringtone read DATEI --slot N|all\n"
               "                                Klingelton aus Speicher N als MIDI-Datei speichern;\n"
               "                                all: jeden Speicher des Modells in eine eigene\n"
               "                                Datei (ton.mid wird ton-0.mid, ton-2.mid)\n"
               "  ringtone delete --slot N|all  Speicher N (all: jeden Speicher) leeren\n"
               "  ringer show                   Klingeltyp, Lautstärke, Alarmart, Vibrationsalarm\n"
               "  ringer set [--type N] [--volume N] [--alert normal|silent|beep]\n"
               "             [--vibration on|off]\n"
               "                                Klingeleinstellungen ändern (Typ 1-42, beim P60a\n"
               "                                und N60a 1-21; Lautstärke 0-4, beim VX70 1-5;\n"
               "                                Alarmart und Vibration nicht beim R10)\n"
               "  backup ORDNER                 Logo, alle Klingeltöne und die Klingeleinstellungen\n"
               "                                in einen neuen oder leeren Ordner sichern, mit\n"
               "                                manifest.json (Modell, Datum, Größe und SHA-256)\n"
               "  restore ORDNER                Sicherung zurückschreiben, nur in ein Telefon\n"
               "                                desselben Modells; jedes Objekt wird zurückgelesen\n"
               "                                und verglichen\n"
               "\n"
               "Optionen:\n"
               "  --port COMn|GERÄT   Port des Telefons: COM1 bis COM8 wie in den Einstellungen\n"
               "                      (Abschnitt Schnittstellen) oder ein Gerät wie /dev/ttyUSB0;\n"
               "                      mehrfach möglich. Ohne Angabe der Port der Einstellungsdatei\n"
               "  --all-ports         alle in den Einstellungen eingetragenen COM-Ports, der\n"
               "                      eingestellte Port und alle /dev/ttyUSB*- und /dev/ttyACM*-Geräte\n"
               "  --wait              warten, bis am Port ein Telefon antwortet; mit --all-ports\n"
               "                      Telefon um Telefon bedienen (anstecken, bedienen,\n"
               "                      abziehen), bis Strg+C oder --timeout\n"
               "  --timeout SEKUNDEN  den ganzen Befehl nach so vielen Sekunden beenden\n"
               "  --json              Ergebnis als JSON, eine Zeile je Port (englische Schlüssel,\n"
               "                      siehe man zevizizaz-cli)\n"
               "  --quiet             keine Ausgabe bei Erfolg; Fehler stehen weiter auf der\n"
               "                      Standardfehlerausgabe, der Exit-Code sagt das Ergebnis\n"
               "  --                  Ende der Optionen: was folgt, ist Befehl oder Datei, auch\n"
               "                      wenn es mit - beginnt\n"
               "  --help              diese Hilfe\n"
               "  --version           Versionsnummer\n"
               "\n"
               "Ergebnisse stehen auf der Standardausgabe, Fehler und der Fortschritt auf der\n"
               "Standardfehlerausgabe (mit --json alle Ergebniszeilen auf der Standardausgabe).\n"
               "Als DATEI steht - für die Standardeingabe (zu sendende Datei) oder die\n"
               "Standardausgabe (gelesene oder geschriebene Datei, nur mit einem Port); die\n"
               "Ergebniszeile steht dann auf der Standardfehlerausgabe.\n"
               "Mehrere Ports werden gleichzeitig bedient, je Port eine Ergebniszeile. Beim Lesen\n"
               "mit mehreren Ports erhält jede Datei den Portnamen: logo.bmp wird logo-COM1.bmp,\n"
               "bei Gerätenamen, die gleich enden, mit dem ganzen Pfad: logo-pts_3.bmp. In ein\n"
               "Gerät, eine Pipe oder einen Ordner wird nie geschrieben; das wird vor der\n"
               "Übertragung geprüft.\n"
               "\n"
               "Exit-Codes:\n"
               "  0  Erfolg\n"
               "  1  mehrere Ports mit Fehlern verschiedener Art\n"
               "  2  falscher Aufruf (Befehl, Option oder Wert)\n"
               "  3  kein Telefon (Port nicht zu öffnen, keine Antwort, unbekanntes Gerät)\n"
               "  4  Übertragungsfehler\n"
               "  5  abgelehnt (Datei zu groß, nichts im Telefon gespeichert, Speicher oder\n"
               "     Einstellung beim Modell nicht vorhanden, keine SIM-Karte)\n"
               "  6  Dateifehler (nicht lesbar, kein Bild, nicht zu schreiben, Sicherung\n"
               "     beschädigt oder Sicherungsordner nicht leer)\n"
               "  7  Port wird von einem anderen Programm benutzt\n"
               "  8  --timeout abgelaufen\n"
               "  130  --wait unterbrochen, während ein Telefon bedient wurde\n");
}

} // namespace cli
