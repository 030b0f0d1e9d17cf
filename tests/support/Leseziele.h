#pragma once

#include <QString>
#include <QTest>

// Targets a read must not write into, with the message that refuses them
// before the phone is asked (%1 stands for the path).

inline const QString KeineDateiText = QStringLiteral(
    "\"%1\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket) und wird nicht überschrieben.");
inline const QString OrdnerText = QStringLiteral("\"%1\" ist ein Ordner. Bitte geben Sie einen Dateinamen an.");

// The columns "art" (as knotenAnlegen in Dateien.h makes it) and "text", with
// a FIFO and a folder.
inline void lesezieleOhneDatei()
{
    QTest::addColumn<char>("art");
    QTest::addColumn<QString>("text");
    QTest::newRow("FIFO") << 'p' << KeineDateiText;
    QTest::newRow("Ordner") << 'd' << OrdnerText;
}
