#pragma once

#include "Klingeltonanpassung.h"
#include "Klingeltondatei.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

// A ringtone file made ready to send, once for both programs: its kind from
// the table of file kinds, its content checked whole, and where it is larger
// than the phone takes, the version fitted into it. Each program shows the
// result its own way; nothing here asks or shows anything.
namespace klingeltonvorbereitung {

// The bytes that go to the phone.
struct Bereit {
    QByteArray daten;
    // Set where the bytes are the fitted version: how long it plays of how
    // long, and the channels left out.
    std::optional<klingeltonanpassung::Ergebnis> anpassung;

    bool angepasst() const { return anpassung.has_value(); }
};

// Larger than the phone takes: whether the fitted version is to go instead
// is the user's question.
struct ZuGross {
    // The size the refusal names: the file's for a MIDI file, the MIDI
    // made of it for a text ringtone.
    qint64 groesse = 0;
    // The fitted version, or why there is none.
    klingeltonanpassung::Ergebnis angebot;

    // The fitted version as the bytes to send; only where there is one.
    Bereit annehmen() const { return {angebot.midi, angebot}; }
};

// Nothing to send, and why.
struct Fehlschlag {
    klingeltondatei::Klingelton::Fehler art = klingeltondatei::Klingelton::Fehler::Unlesbar;
    // For the user, German, naming the file.
    QString grund;
};

using Ergebnis = std::variant<Bereit, ZuGross, Fehlschlag>;

// Reads the ringtone file at `pfad` (MIDI as it is, a text ringtone as MIDI)
// and checks it; at most `grenze` bytes go to the phone.
Ergebnis Vorbereiten(const QString &pfad, qint64 grenze);

} // namespace klingeltonvorbereitung
