/*
 * Turns pointer events on the canvas into strokes of the chosen drawing tool. One constant table
 * gives each tool its factory, pen rule and button data, and the tool box builds its tools from it
 * in table order, so a Werkzeugart serves as index into both. A stroke runs from gedrueckt()
 * through bewegt() to losgelassen(); the undo step recorded at the press is also what dragged
 * shapes and text are redrawn from. The pen width lives in the document and is set on choosing a
 * tool or changing the brush width.
 */
#include "Werkzeugkasten.h"

#include "Arbeitsdateien.h"
#include "Editordokument.h"

#include "platform/Meldung.h"

#include <QCoreApplication>

#include <iterator>
#include <type_traits>

namespace {

// Gives tools with different constructors one signature, so that a table row can hold a plain
// function pointer to it.
template <class Art>
std::unique_ptr<Werkzeug> neu(Malumgebung &umgebung, Werkzeuge::Startpunkt &start)
{
    // Decided per type at compile time: the branch not taken is never instantiated, which matters
    // because Pinsel, for one, has no constructor taking a Startpunkt.
    if constexpr (std::is_constructible_v<Art, Malumgebung &, Werkzeuge::Startpunkt &>)
        return std::make_unique<Art>(umgebung, start);
    else
        return std::make_unique<Art>(umgebung);
}

using Stift = Werkzeugeigenschaften::Stift;

// Stift, gefüllt, Textfeld, Quadrat folgt der Breite. Caption and tip are
// German; the tab shows them translated in the context "Werkzeugkasten".
constexpr Werkzeugbeschreibung Tabelle[] = {
    {Werkzeugart::Pinsel, {Stift::Eins, false, false, true}, neu<Werkzeuge::Pinsel>,
     u"optEditPinsel",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Punkte"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Punkte"),
     u"knopf_pinsel.png"},
    {Werkzeugart::Linie, {Stift::Breite, false, false, true}, neu<Werkzeuge::Linie>,
     u"optEditLinie",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Linie"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Linie"),
     u"knopf_linie.png"},
    {Werkzeugart::Rechteck, {Stift::Breite, true, false, true}, neu<Werkzeuge::Rechteck>,
     u"optEditRechteck",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Rechteck"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Rechteck"),
     u"knopf_rechteck.png"},
    {Werkzeugart::Kreis, {Stift::Breite, true, false, true}, neu<Werkzeuge::Kreis>,
     u"optEditKreis",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Kreis"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Kreis"),
     u"knopf_kreis.png"},
    {Werkzeugart::Ellipse, {Stift::Breite, true, false, true}, neu<Werkzeuge::Ellipse>,
     u"optEditElipse",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Elipse"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Elipse"),
     u"knopf_ellipse.png"},
    {Werkzeugart::Fuellen, {Stift::Eins, false, false, false}, neu<Werkzeuge::Fuellen>,
     u"optEditFlood",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Füllen"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "füllt begrenzte Fläche mit gewählter Farbe"),
     u"knopf_fuellen.png"},
    {Werkzeugart::Text, {Stift::Unveraendert, false, true, false}, neu<Werkzeuge::Text>,
     u"optEditText",
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Text"),
     u"" QT_TRANSLATE_NOOP("Werkzeugkasten", "Textfeld einfügen"),
     u"knopf_text.png"},
};

// Catches swapped rows, but not ones missing at the end: without the Text row the other six would
// still stand at 0 to 5 and pass. The size check below covers that case.
constexpr bool jedeZeileAnIhrerStelle()
{
    for (std::size_t i = 0; i < std::size(Tabelle); ++i)
        if (std::size_t(Tabelle[i].art) != i)
            return false;
    return true;
}
static_assert(jedeZeileAnIhrerStelle(), "each tool's row stands at the index of its Werkzeugart");
static_assert(std::size(Tabelle) == std::size_t(Werkzeugart::Anzahl), "every Werkzeugart has its row");

} // namespace

std::span<const Werkzeugbeschreibung> werkzeugtabelle() { return Tabelle; }

// The index is not checked, so Anzahl, one past the last row, must not be passed.
const Werkzeugbeschreibung &beschreibung(Werkzeugart art) { return Tabelle[std::size_t(art)]; }

// Calls dokument() at once, so the surroundings must already be able to hand out their drawing.
// The shape tools keep a reference to start_, which is declared before werkzeuge_ and therefore
// outlives them.
Werkzeugkasten::Werkzeugkasten(Malumgebung &umgebung, QObject *parent)
    : QObject(parent)
    , umgebung_(umgebung)
{
    for (const Werkzeugbeschreibung &b : werkzeugtabelle())
        werkzeuge_.push_back(b.erzeugen(umgebung, start_));
    connect(&umgebung_.dokument(), &Editordokument::breiteGeaendert, this, &Werkzeugkasten::breiteGeaendert);
    // gewaehlt_ already names the brush, but only this call sets the document's pen width to
    // match.
    waehlen(Werkzeugart::Pinsel);
}

Werkzeugkasten::~Werkzeugkasten() = default;

// The pen width left behind depends on the order of choices: with brush width 3, Linie sets 3 and
// Text then keeps 3, whereas Fuellen sets 1 and Text after it keeps 1.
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

// Passes a new brush width on to the pen while a shape tool is chosen. Under the other tools the
// pen stays as it is, and the next shape tool chosen picks the width up in waehlen().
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
    // Must follow the recording: Text draws at the press, and if the step already held that text,
    // dragging would leave a copy behind at the first position.
    werkzeug().druecken(eingerastet);
}

void Werkzeugkasten::bewegt(Qt::MouseButtons knoepfe, QPoint eingerastet)
{
    // No button, the right one, or both: the drawing stays as it is.
    if (knoepfe != Qt::LeftButton)
        return;
    // After a pause with a second button held, shapes and text catch up with the pointer, being
    // redrawn whole from the newest step; the brush leaves a gap.
    werkzeug().ziehen(eingerastet);
}

// The button is not looked at, so releasing the right one saves the logo too, even if nothing was
// drawn.
void Werkzeugkasten::losgelassen(Qt::MouseButton, QPoint eingerastet)
{
    // Runs before saving, so that whatever a tool might still draw on release gets into the file.
    werkzeug().loslassen(eingerastet);
    // Kept after every stroke so the page comes back with it; the program
    // goes on without it.
    if (!umgebung_.dokument().picEditKlein().Speichern(LastEditDatei()))
        platform::Meldung::zeigen(QCoreApplication::translate("Werkzeugkasten", "Fehler beim Schreiben der Datei"),
                                  platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                                  QStringLiteral("zevizizaz"));
}
