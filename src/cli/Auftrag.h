#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the command line asks for, checked as far as it can be without a phone.
namespace cli {

struct Auftrag {
    enum class Befehl {
        Hilfe,
        Version,
        Ports,
        Identifizieren,
        LogoSenden,
        LogoLesen,
        LogoLoeschen,
        KlingeltonSenden,
        KlingeltonLesen,
        KlingeltonLoeschen,
        // Fits a ringtone file into the phone's limit, without a phone.
        KlingeltonAnpassen,
        KlingelZeigen,
        KlingelSetzen,
        // Logo, every ringtone slot and the ringer settings into a folder.
        Sichern,
        // A folder of Sichern back into a phone of the same model.
        Wiederherstellen,
    };
    Befehl befehl = Befehl::Hilfe;
    // The file to send or to write.
    QString datei;
    // ringtone fit: the file written.
    QString ziel;
    // ringtone send --fit: a file too large goes fitted into the phone.
    bool anpassen = false;
    // ringtone fit --melodie, ringtone send --fit=melodie: only the melody line.
    bool nurMelodie = false;
    // ringtone fit --max: the limit in bytes.
    qint64 grenze = 1470;
    bool fehlerstreuung = false;
    // logo send: the picture's centre fills the logo, nothing is squeezed.
    bool seitenverhaeltnis = false;
    std::optional<int> slot;
    // --slot all: every slot the model has (ringtone read and delete).
    bool alleSlots = false;
    // ringer set: only what is given is changed. The type as the ringtone
    // page shows it: its number, or N of a model's own slot "Individuell N".
    std::optional<int> typ;
    std::optional<int> individuellerTyp;
    std::optional<int> lautstaerke;
    std::optional<int> alarmart;
    std::optional<int> vibration;
    // As given (COMn or a device), in order.
    QStringList ports;
    bool allePorts = false;
    bool json = false;
    // --quiet: nothing on success; failures still on standard error.
    bool still = false;
    // --timeout: the whole command ends after so many seconds.
    std::optional<int> zeitgrenze;
    // --help after a command's words ("logo", "logo send"): that command's
    // help only. Empty: the whole help.
    QString hilfeZu;
    // --wait: each port waits for a phone to answer; with --all-ports it
    // serves phone after phone until interrupted.
    bool warten = false;

    // --wait --all-ports: phone after phone on every port.
    bool dauerbetrieb() const { return warten && allePorts; }

    // The command as the user writes it, e.g. "logo send".
    QString name() const;
    // It talks to a phone (all but help, version, ports and ringtone fit).
    bool brauchtTelefon() const;
    // The file it reads or writes is "-", standard output (logo read,
    // ringtone read, the target of ringtone fit).
    bool schreibtAufStandardausgabe() const;
};

// A wrong command line, told in German.
struct Aufruffehler {
    QString text;
};

// The alert modes as the command line and its JSON name them: "normal",
// "silent", "beep" for 0, 1, 2.
QString AlarmartName(int alarmart);
std::optional<int> AlarmartAusName(const QString &name);

// The arguments without the program's name.
std::variant<Auftrag, Aufruffehler> BefehlszeileLesen(const QStringList &argumente);

// The help text of --help, with the exit codes, ending with examples; or,
// for the words of a command or of a group of commands ("logo"), only theirs.
// No line is longer than 80 columns.
QString Hilfetext(const QString &befehl = {});

// The distance of two words in edits (a character inserted, deleted,
// replaced, or two neighbours swapped): optimal string alignment.
int Abstand(const QString &a, const QString &b);

// The candidates nearest to a mistyped word, when they are near enough to
// be what was meant; empty when none is.
QStringList AehnlicheWorte(const QString &wort, const QStringList &kandidaten);

} // namespace cli
