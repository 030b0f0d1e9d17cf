#pragma once

#include <QByteArray>
#include <QString>

// The texts of a failed phone command. The channel shows no messages: the
// callers show these, with the title below, an exclamation icon and OK.
namespace uebertragungsfehler {

inline const QString Titel = QStringLiteral("zevizizaz");

// What both transfer-error texts begin with.
inline const QString Anfang = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen");

// For a command: the command as sent (its CR included) follows.
inline const QString Text = Anfang + QStringLiteral(" ist. Fehlercode: ");

// For a block of a transfer: a double quote, then the header as sent or
// "AT^KBNW=DATA" (no closing quote).
inline const QString BlockText =
    Anfang + QStringLiteral(" und die gesendete Datei für das Telefon geeignet ist. Fehlercode: \"");

inline QString FuerBefehl(const QByteArray &befehl) { return Text + QString::fromLatin1(befehl); }
inline QString FuerBlock(const QByteArray &fehlercode) { return BlockText + QString::fromLatin1(fehlercode); }

} // namespace uebertragungsfehler
