#pragma once

#include "Auftrag.h"
#include "Ausgang.h"
#include "Ports.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <optional>

// One command on one phone, in the calling thread with a channel of its own.
namespace cli {

// How the command ended on one port.
struct Portergebnis {
    Portangabe port;
    Ausgang code = Ausgang::Erfolg;
    // For the user, German; on failure the program's own message.
    QString meldung;
    // For --json: what was found or done (model, bytes, settings).
    QJsonObject daten;
};

// The blocks of one port's transfer, read by the progress bar from another thread.
struct Fortschrittsstand {
    std::atomic<int> maximum{0};
    std::atomic<int> wert{0};
};

// What is checked and read once, before any phone is asked: a file that
// cannot be sent fails every port alike.
struct Vorbereitung {
    // The ringtone's bytes.
    QByteArray klingelton;
};

// A failure found before any phone was asked.
struct Vorabfehler {
    Ausgang code;
    QString meldung;
};

std::variant<Vorbereitung, Vorabfehler> Vorbereiten(const Auftrag &auftrag);

// The file a read writes for this port: the file given, or with several
// ports the file with the port's name before its extension (logo-COM1.bmp).
QString ZielDatei(const QString &datei, const Portangabe &port, bool mehrerePorts);

// Finds the phone on the port as the window program's search does, then
// runs the command. The port is closed again at the end.
Portergebnis AktionAusfuehren(const Auftrag &auftrag, const Portangabe &port, const Vorbereitung &vorbereitung,
                              const QString &zielDatei, Fortschrittsstand &fortschritt);

} // namespace cli
