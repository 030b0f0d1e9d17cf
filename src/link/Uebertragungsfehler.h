#pragma once

#include "platform/Sprache.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The texts of a failed phone command. The channel shows no messages: the
// callers show these, with the title below, an exclamation icon and OK.
namespace uebertragungsfehler {

inline const QString Titel = QStringLiteral("zevizizaz");

inline constexpr char Kontext[] = "uebertragungsfehler";

// The German texts, each a whole sentence for the translator.
// For a command: the command as sent (its CR included) follows.
inline const QString Text = QStringLiteral(QT_TRANSLATE_NOOP(
    "uebertragungsfehler",
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen ist. "
    "Fehlercode: "));

// For a block of a transfer: a double quote, then the header as sent or
// "AT^KBNW=DATA" (no closing quote).
inline const QString BlockText = QStringLiteral(QT_TRANSLATE_NOOP(
    "uebertragungsfehler",
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen und "
    "die gesendete Datei für das Telefon geeignet ist. Fehlercode: \""));

// What both German texts begin with.
inline const QString Anfang = Text.left(Text.indexOf(QStringLiteral(" ist. ")));

// In the chosen language.
inline QString FuerBefehl(const QByteArray &befehl)
{
    return platform::Uebersetzt(Kontext, Text) + QString::fromLatin1(befehl);
}
inline QString FuerBlock(const QByteArray &fehlercode)
{
    return platform::Uebersetzt(Kontext, BlockText) + QString::fromLatin1(fehlercode);
}

} // namespace uebertragungsfehler
