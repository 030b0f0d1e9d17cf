#pragma once

#include "platform/Datei.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What every phone operation needs besides the channel, with or without a
// window: the file to send, read up to a limit, and the texts of its
// failures (Vorgangsmeldungen.h shows them in message boxes). The texts in
// constants are German; platform::Uebersetzt(Kontext, ...) gives them in the
// chosen language.
namespace vorgang {

inline constexpr char Kontext[] = "vorgang";

inline const QString Titel = QStringLiteral("zevizizaz");

// The most of a file an operation sends: a logo must stay below 10,000
// bytes, a ringtone is cut after 1,470.
inline constexpr qint64 LogoGrenze = 9999;
inline constexpr qint64 KlingeltonGrenze = 1470;

// The file to send, read to a limit (platform/Datei.h).
using platform::Dateiinhalt;
using platform::DateiLesen;

// The status line while an object is sent.
inline const QString UebertragungText = QStringLiteral(QT_TRANSLATE_NOOP("vorgang", "Daten werden übertragen..."));

// Follows the message of a failed send.
inline const QString SendeRatschlag = QStringLiteral(QT_TRANSLATE_NOOP(
    "vorgang",
    "Sollte dieser Fehler mehrfach auftreten, obwohl die Verbindung zum Telefon besteht und die übertragene Datei "
    "für das Telefon geeignet ist, schalten Sie das Telefon bitte einmal aus und wieder ein und starten das "
    "Programm neu."));

// The message for a file that could not be read or is empty.
QString DateiFehlerText(Dateiinhalt::Fehler fehler, const QString &pfad);

// Why a read may not write into this target (empty for a file or a new name);
// told before the phone is asked.
QString ZielFehlerText(platform::Zielart art, const QString &pfad);

} // namespace vorgang
