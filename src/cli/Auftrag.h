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
    };
    Befehl befehl = Befehl::Hilfe;
    // The file to send or to write.
    QString datei;
    // ringtone fit: the file written.
    QString ziel;
    // ringtone send --fit: a file too large goes fitted into the phone.
    bool anpassen = false;
    // ringtone fit --max: the limit in bytes.
    qint64 grenze = 1470;
    bool fehlerstreuung = false;
    // logo send: the picture's centre fills the logo, nothing is squeezed.
    bool seitenverhaeltnis = false;
    std::optional<int> slot;
    // ringer set: only what is given is changed.
    std::optional<int> typ;
    std::optional<int> lautstaerke;
    std::optional<int> alarmart;
    std::optional<int> vibration;
    // As given (COMn or a device), in order.
    QStringList ports;
    bool allePorts = false;
    bool json = false;
    // --quiet: nothing on success; failures still on standard error.
    bool still = false;

    // The command as the user writes it, e.g. "logo send".
    QString name() const;
    // It talks to a phone (all but help, version, ports and ringtone fit).
    bool brauchtTelefon() const;
};

// A wrong command line, told in German.
struct Aufruffehler {
    QString text;
};

// The arguments without the program's name.
std::variant<Auftrag, Aufruffehler> BefehlszeileLesen(const QStringList &argumente);

// The help text of --help, with the exit codes.
QString Hilfetext();

} // namespace cli
