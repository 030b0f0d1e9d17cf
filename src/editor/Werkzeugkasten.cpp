#include "Werkzeugkasten.h"

#include "Arbeitsdateien.h"
#include "Editordokument.h"

#include "platform/Meldung.h"

Werkzeugeigenschaften eigenschaften(Werkzeugart art)
{
    using Stift = Werkzeugeigenschaften::Stift;
    switch (art) {
    case Werkzeugart::Pinsel:
        return {Stift::Eins, false, false, true};
    case Werkzeugart::Linie:
        return {Stift::Breite, false, false, true};
    case Werkzeugart::Rechteck:
    case Werkzeugart::Kreis:
    case Werkzeugart::Ellipse:
        return {Stift::Breite, true, false, true};
    case Werkzeugart::Fuellen:
        return {Stift::Eins, false, false, false};
    case Werkzeugart::Text:
        return {Stift::Unveraendert, false, true, false};
    }
    return {Stift::Unveraendert, false, false, false};
}

Werkzeugkasten::Werkzeugkasten(Malumgebung &umgebung, QObject *parent)
    : QObject(parent)
    , umgebung_(umgebung)
{
    using namespace Werkzeuge;
    werkzeuge_ = {std::make_unique<Pinsel>(umgebung),         std::make_unique<Linie>(umgebung, start_),
                  std::make_unique<Rechteck>(umgebung, start_), std::make_unique<Kreis>(umgebung, start_),
                  std::make_unique<Ellipse>(umgebung, start_),  std::make_unique<Fuellen>(umgebung),
                  std::make_unique<Text>(umgebung)};
    connect(&umgebung_.dokument(), &Editordokument::breiteGeaendert, this, &Werkzeugkasten::breiteGeaendert);
    waehlen(Werkzeugart::Pinsel);
}

Werkzeugkasten::~Werkzeugkasten() = default;

void Werkzeugkasten::waehlen(Werkzeugart art)
{
    gewaehlt_ = art;
    Editordokument &d = umgebung_.dokument();
    switch (eigenschaften(art).stift) {
    case Werkzeugeigenschaften::Stift::Eins:
        d.StiftbreiteSetzen(1);
        break;
    case Werkzeugeigenschaften::Stift::Breite:
        d.StiftbreiteSetzen(d.Breite());
        break;
    case Werkzeugeigenschaften::Stift::Unveraendert:
        break;
    }
}

void Werkzeugkasten::breiteGeaendert(int breite)
{
    if (eigenschaften(gewaehlt_).stift == Werkzeugeigenschaften::Stift::Breite)
        umgebung_.dokument().StiftbreiteSetzen(breite);
}

void Werkzeugkasten::gedrueckt(Qt::MouseButton knopf, QPoint eingerastet)
{
    // Any other button leaves everything alone, the undo steps included.
    if (knopf != Qt::LeftButton)
        return;
    // The logo before the stroke; the rubber bands redraw from it.
    umgebung_.dokument().HistorieSchritt(true);
    werkzeug().druecken(eingerastet);
}

void Werkzeugkasten::bewegt(Qt::MouseButtons knoepfe, QPoint eingerastet)
{
    // No button, the right one, or both: the drawing stays as it is.
    if (knoepfe != Qt::LeftButton)
        return;
    werkzeug().ziehen(eingerastet);
}

void Werkzeugkasten::losgelassen(Qt::MouseButton, QPoint eingerastet)
{
    werkzeug().loslassen(eingerastet);
    // Kept after every stroke so the page comes back with it; the program
    // goes on without it.
    if (!umgebung_.dokument().picEditKlein().Speichern(LastEditDatei()))
        platform::Meldung::zeigen(QStringLiteral("Fehler beim Schreiben der Datei"),
                                  platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                                  QStringLiteral("zevizizaz"));
}
