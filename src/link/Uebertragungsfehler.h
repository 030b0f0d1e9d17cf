#pragma once

#include <QByteArray>
#include <QString>

// The message every caller shows when a phone command fails.
namespace uebertragungsfehler {

inline const QString Titel = QStringLiteral("zevizizaz");

inline const QString Text = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig "
    "angeschlossen ist. Fehlercode: ");

// Shows the text with the command as sent (its CR included) appended;
// exclamation icon, OK, title "zevizizaz".
void Zeigen(const QByteArray &befehl);

} // namespace uebertragungsfehler
