// Sending a 9,999-byte logo (91 blocks) to the simulated phone at the line's
// real speed, measured as Sendemessung.h describes.

#include "E2eUmgebung.h"
#include "Sendemessung.h"

#include "link/ObjektSenden.h"
#include "link/Telefonkanal.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int Groesse = 9999;

QByteArray logo()
{
    QByteArray b(Groesse, '\0');
    for (int i = 0; i < Groesse; ++i)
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
    const QByteArray hex = mdlKommunikation::TextZuHex(logo());
    Sendemessung messung;
    messung.titel = QStringLiteral("Logo of %1 bytes, %2 blocks").arg(Groesse).arg(mdlKommunikation::BlockAnzahl(hex.size()));
    messung.objekt = logo();
    messung.speicherDatei = QStringLiteral("logo.bmp");
    messung.senden = [&hex] { return static_cast<bool>(mdlKommunikation::ObjektSenden(testkanal(), hex, "BMP", 0)); };
    messung.zielVerhaeltnis = 1.05;
    messung.zielCpuProzent = 5.0;
    return sendenMessen(umgebung.telefon(), messung);
}
