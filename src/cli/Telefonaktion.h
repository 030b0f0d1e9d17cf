#pragma once

#include "Auftrag.h"
#include "Ausgang.h"
#include "Ports.h"
#include "Sicherung.h"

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
    // The number of the phone's "+CME ERROR:" refusal, where there is one.
    std::optional<int> cmeCode = std::nullopt;
};

// The blocks of one port's transfer, read by the progress bar from another thread.
struct Fortschrittsstand {
    std::atomic<int> maximum{0};
    std::atomic<int> wert{0};
};

// What is checked and read once, before any phone is asked: a file that
// cannot be sent fails every port alike, and so does a read into a target
// that cannot take it.
struct Vorbereitung {
    // The ringtone's bytes.
    QByteArray klingelton;
    // The file each port's read writes (with --slot all the name each
    // slot's file is made from; for a backup the folder), in the order of
    // the ports.
    QStringList ziele;
    // restore: the folder's objects and settings, checked.
    std::optional<Sicherung> sicherung;
};

// A failure found before any phone was asked.
struct Vorabfehler {
    Ausgang code;
    QString meldung;
};

std::variant<Vorbereitung, Vorabfehler> Vorbereiten(const Auftrag &auftrag, const QList<Portangabe> &ports);

// The file each port's read writes: the file given for one port; for several
// the file with the port's name before its extension (logo-COM1.bmp, for
// /dev/ttyUSB0 logo-ttyUSB0.bmp). Where two ports' names end alike, those
// ports' files take the device's whole path (logo-pts_3.bmp for /dev/pts/3,
// logo-tmp_x.bmp for /tmp/x).
QStringList ZielDateien(const QString &datei, const QList<Portangabe> &ports);

// With --slot all, the file of one slot: ton.mid for slot 2 is ton-2.mid.
QString SlotDatei(const QString &datei, int slot);

// Finds the phone on the port as the window program's search does, then
// runs the command. The port is closed again at the end. Once *abbruch
// (when given) turns true, every wait ends and the command fails.
Portergebnis AktionAusfuehren(const Auftrag &auftrag, const Portangabe &port, const Vorbereitung &vorbereitung,
                              const QString &zielDatei, Fortschrittsstand &fortschritt,
                              const std::atomic<bool> *abbruch = nullptr);

// --wait: true once a phone answers the probe on the port (the port is
// opened anew for each try, so a device that comes and goes is found);
// false when *abbruch turned true first.
bool TelefonAbwarten(const Portangabe &port, const std::atomic<bool> &abbruch);

// --wait --all-ports: true once the phone served last, of the model named
// (as the result names it; empty when not known), is gone: it no longer
// answers, its device node is gone or was made anew (a cable pulled and
// another plugged in, however quickly), or a phone of another model answers;
// false when *abbruch turned true first.
bool TelefonWegAbwarten(const Portangabe &port, const QString &modell, const std::atomic<bool> &abbruch);

} // namespace cli
