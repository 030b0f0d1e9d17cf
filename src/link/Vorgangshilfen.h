#pragma once

#include "platform/Datei.h"

#include <QByteArray>
#include <QString>

// What every tab's phone operation needs besides the channel: the file to
// send, read up to a limit, and the messages of the operations.
namespace vorgang {

inline const QString Titel = QStringLiteral("zevizizaz");

// The most of a file an operation sends: a logo must stay below 10,000
// bytes, a ringtone is cut after 1,470.
inline constexpr qint64 LogoGrenze = 9999;
inline constexpr qint64 KlingeltonGrenze = 1470;

// The file to send, read to a limit (platform/Datei.h).
using platform::Dateiinhalt;
using platform::DateiLesen;

// The message for a file that could not be read or is empty.
QString DateiFehlerText(Dateiinhalt::Fehler fehler, const QString &pfad);

// Why a read may not write into this target (empty for a file or a new name);
// told before the phone is asked.
QString ZielFehlerText(platform::Zielart art, const QString &pfad);

// Information icon, OK.
void Hinweis(const QString &text, const QString &titel = Titel);
// Exclamation icon, OK, title "zevizizaz".
void Fehler(const QString &text);

// The transfer-error message of a failed command, the command as sent appended.
void UebertragungsfehlerZeigen(const QByteArray &befehl);
// A reply that is not of the expected shape: nothing was written.
void AntwortFehlerhaftZeigen();
// The port could not be opened again: "COM n konnte nicht geöffnet werden".
void PortFehlerZeigen();
// A file that could not be written; an older one was kept.
void SchreibfehlerZeigen(const QString &pfad);
// True when a read may write into the target; otherwise says why (see
// ZielFehlerText) and gives false.
bool ZielBeschreibbar(const QString &pfad);

} // namespace vorgang
