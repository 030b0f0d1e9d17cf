#include "Werkzeuge.h"

#include "Editordokument.h"
#include "Leinwand.h"

#include <cmath>
#include <cstdlib>

namespace {

// A shape tool's offset: o = floor(w / 2) moves the pen's centred square so
// that it covers the same w × w pixels as the brush block at that pixel.
QPoint versatz(const Editordokument &d)
{
    return QPoint(d.Breite() / 2, d.Breite() / 2);
}

} // namespace

namespace Werkzeuge {

void Pinsel::druecken(QPoint eingerastet)
{
    ziehen(eingerastet);
}

void Pinsel::ziehen(QPoint eingerastet)
{
    const QPoint p = Leinwand::logopunkt(eingerastet);
    Editordokument &d = dokument();
    d.PunktSetzen(p.x(), p.y(), d.Malfarbe(), qint16(d.Breite()));
}

void Gummiband::druecken(QPoint eingerastet)
{
    // A press always lies on the canvas, well within 16 bits.
    start_.StartX = qint16(eingerastet.x());
    start_.StartY = qint16(eingerastet.y());
}

void Gummiband::ziehen(QPoint eingerastet)
{
    dokument().NeuestenSchrittHolen();
    formZeichnen(QPoint(start_.StartX / Leinwand::Block, start_.StartY / Leinwand::Block),
                 Leinwand::logopunkt(eingerastet));
}

void Linie::formZeichnen(QPoint start, QPoint ziel)
{
    Editordokument &d = dokument();
    const QPoint o = versatz(d);
    d.picEditKlein().LinieZeichnen(start + o, ziel + o, alsFarbe(d.Malfarbe()), d.Stiftbreite());
    // The line leaves out its end; a thin line takes it as well.
    if (d.Breite() == 1)
        d.PunktSetzen(ziel.x(), ziel.y(), d.Malfarbe(), 1);
}

void Rechteck::formZeichnen(QPoint start, QPoint ziel)
{
    Editordokument &d = dokument();
    const QPoint o = versatz(d);
    d.picEditKlein().RechteckZeichnen(start + o, ziel + o, alsFarbe(d.Malfarbe()), d.Stiftbreite(),
                                      umgebung_.gefuellt());
}

void Kreis::formZeichnen(QPoint start, QPoint ziel)
{
    Editordokument &d = dokument();
    const double radius = std::hypot(double(start.x() - ziel.x()), double(start.y() - ziel.y()));
    d.picEditKlein().KreisZeichnen(start, radius, 1.0, alsFarbe(d.Malfarbe()), d.Stiftbreite(), umgebung_.gefuellt());
}

void Ellipse::formZeichnen(QPoint start, QPoint ziel)
{
    Editordokument &d = dokument();
    const double dx = std::abs(double(start.x() - ziel.x()));
    const double dy = std::abs(double(start.y() - ziel.y()));
    // The small addend keeps the slope defined for a drag straight down.
    const double aspekt = dy / (dx + 0.00001);
    d.picEditKlein().KreisZeichnen(start, std::hypot(dx, dy), aspekt, alsFarbe(d.Malfarbe()), d.Stiftbreite(),
                                   umgebung_.gefuellt());
}

void Fuellen::druecken(QPoint eingerastet)
{
    Editordokument &d = dokument();
    d.picEditKlein().FlaecheFuellen(Leinwand::logopunkt(eingerastet), alsFarbe(d.Malfarbe()));
}

void Text::druecken(QPoint eingerastet)
{
    schreiben(eingerastet);
}

void Text::ziehen(QPoint eingerastet)
{
    dokument().NeuestenSchrittHolen();
    schreiben(eingerastet);
}

void Text::schreiben(QPoint eingerastet)
{
    Editordokument &d = dokument();
    d.picEditKlein().TextSchreiben(Leinwand::logopunkt(eingerastet) - QPoint(5, 5), umgebung_.text(),
                                   d.Textschrift(), alsFarbe(d.Malfarbe()));
}

} // namespace Werkzeuge
