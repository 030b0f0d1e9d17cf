#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <variant>

namespace platform {
struct Modell;
}

// A phone's backup folder: the logo, each ringtone slot and the ringer
// settings, with a manifest (manifest.json) that names the model, the date
// and each object's size and SHA-256. Written and checked here, without a
// phone; the phone's side is in Telefonaktion.
namespace cli {

struct Klingelwerte {
    int typ = 0;
    int lautstaerke = 0;
    // 0 normal, 1 silent, 2 beep; only on models with ringer options.
    std::optional<int> alarmart;
    std::optional<bool> vibration;

    bool operator==(const Klingelwerte &) const = default;
};

struct Sicherungsobjekt {
    enum class Art { Logo, Klingelton };
    Art art = Art::Logo;
    int slot = 0;
    // Empty: the phone held nothing there.
    QByteArray daten;
};

struct Sicherung {
    // As the model table names it ("VX70") and its index.
    QString modell;
    qint32 telefontyp = 0;
    // UTC, ISO 8601.
    QString datum;
    QString port;
    QList<Sicherungsobjekt> objekte;
    Klingelwerte klingel;
};

// The file an object has in the folder: logo.bmp, ringtone-0.mid, ... The
// names are fixed; a manifest cannot point anywhere else.
QString ObjektDateiname(Sicherungsobjekt::Art art, int slot);

// The objects a backup of the model holds, in their order: the logo, then
// each ringtone slot the model offers. backup reads each of them; restore
// wants each listed once.
QList<std::pair<Sicherungsobjekt::Art, int>> SicherungsObjekte(const platform::Modell &modell);

inline const QString ManifestName = QStringLiteral("manifest.json");

// A folder a backup may be written into: one that does not exist yet (its
// parent does) or an empty one. The reason in German when not.
std::optional<QString> SicherungsordnerAbgelehnt(const QString &ordner);

// Writes the objects and then the manifest; on failure whatever was written
// goes again (and the folder, when it was made here). The reason in German.
std::optional<QString> SicherungSchreiben(const QString &ordner, const Sicherung &sicherung);

// Reads a folder written by SicherungSchreiben and checks each object's size
// and SHA-256 against the manifest. The reason in German when it fails.
std::variant<Sicherung, QString> SicherungLesen(const QString &ordner);

} // namespace cli
