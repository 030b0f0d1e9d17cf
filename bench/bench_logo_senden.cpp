// Sending a 9,999-byte logo (91 blocks) to the simulated phone at the line's
// real speed, measured as Sendemessung.h describes.

#include "E2eUmgebung.h"
#include "Kurzlauf.h"
#include "Sendemessung.h"

#include "link/ObjektSenden.h"
#include "link/Telefonkanal.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QByteArray logo(int groesse)
{
    QByteArray b(groesse, '\0');
    // The term i / 256 shifts each run of 256 bytes by one, so the runs differ: byte 0 is 0, byte
    // 256 is 7937 & 0xff = 1.
    for (int i = 0; i < groesse; ++i)
        b[i] = static_cast<char>((i * 31 + i / 256) & 0xff);
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    E2eUmgebung umgebung({"--model", "VX70"});
    if (!umgebung.einrichten()) {
        std::fprintf(stderr, "simulated phone: %s\n", qPrintable(umgebung.fehler()));
        return 1;
    }
    const bool kurz = kurzerLauf(argc, argv);
    const QByteArray objekt = logo(kurz ? 200 : 9999);
    const QByteArray hex = mdlKommunikation::TextZuHex(objekt);
    Sendemessung messung;
    // BlockAnzahl is given the length of the hex text, not the byte count of the object.
    messung.titel = QStringLiteral("Logo of %1 bytes, %2 blocks").arg(objekt.size()).arg(mdlKommunikation::BlockAnzahl(hex.size()));
    messung.objekt = objekt;
    messung.speicherDatei = QStringLiteral("logo.bmp");
    // The hex text is made once, outside the measured send, and captured by reference, so it must
    // outlive sendenMessen below.
    messung.senden = [&hex] { return static_cast<bool>(mdlKommunikation::ObjektSenden(testkanal(), hex, "BMP", 0)); };
    messung.zielVerhaeltnis = 1.05;
    messung.zielCpuProzent = 5.0;
    // The short run sends 200 bytes once; otherwise the default number of runs stays.
    if (kurz)
        messung.laeufe = 1;
    return sendenMessen(umgebung.telefon(), messung);
}
