#pragma once

#include "Auftrag.h"
#include "Ausgang.h"

#include <QJsonObject>
#include <QString>

// "ringtone fit": a ringtone file made to fit the phone and written as a MIDI
// file, without a phone; and the fitting a "ringtone send --fit" sends.
namespace cli {

struct Anpassungsergebnis {
    Ausgang code = Ausgang::Erfolg;
    // For the user, German.
    QString meldung;
    // The fitted file (empty on failure).
    QByteArray midi;
    // For --json: the bytes, the seconds it plays of how many, whether it
    // was cut, the channels left out.
    QJsonObject daten;
};

// Why the ringtone file `datei` could not be fitted, for the user.
QString AnpassungsfehlerText(const QString &datei, const QString &grund);

// The ringtone file read (MIDI, RTTTL, iMelody) and fitted into `grenze`
// bytes; with `nurMelodie` its melody line alone.
Anpassungsergebnis KlingeltonAnpassen(const QString &datei, qint64 grenze, bool nurMelodie = false);

// The whole command: fitted, written, one result line (text or JSON). The exit code.
int AnpassungAusfuehren(const Auftrag &auftrag);

} // namespace cli
