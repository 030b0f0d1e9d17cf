#pragma once

#include "Werkzeuge.h"

#include <QObject>
#include <QPoint>

#include <QStringView>

#include <memory>
#include <span>
#include <vector>

// The tools by name, in the order of their buttons; each has its row in
// werkzeugtabelle() at this index (the compiler checks it). Anzahl counts
// them and names none.
enum class Werkzeugart { Pinsel, Linie, Rechteck, Kreis, Ellipse, Fuellen, Text, Anzahl };

// What choosing a tool sets up.
struct Werkzeugeigenschaften {
    enum class Stift {
        Eins,         // the logo's lines are one pixel wide
        Breite,       // the logo's lines are as wide as the brush
        Unveraendert, // the logo keeps its line width
    };
    Stift stift;
    // The fill switch "gefüllt" can be used.
    bool fuellschalter;
    // The text field and the font button can be used.
    bool textfeld;
    // The brush square follows a change of the brush width.
    bool quadratFolgtBreite;
};

// A tool, told once: the tool box makes it from its row, the page builds
// its button from it. A new tool is its class and one row.
struct Werkzeugbeschreibung {
    Werkzeugart art;
    Werkzeugeigenschaften eigenschaften;
    std::unique_ptr<Werkzeug> (*erzeugen)(Malumgebung &umgebung, Werkzeuge::Startpunkt &start);
    // Its button: object name, caption (what a screen reader says), tool
    // tip, and the picture in the resources' folder "bilder".
    QStringView objektname;
    QStringView beschriftung;
    QStringView tipp;
    QStringView bild;
};

// Every tool, in the order of their buttons.
std::span<const Werkzeugbeschreibung> werkzeugtabelle();
const Werkzeugbeschreibung &beschreibung(Werkzeugart art);
inline Werkzeugeigenschaften eigenschaften(Werkzeugart art) { return beschreibung(art).eigenschaften; }

// The tools of the table and the pointer rules they share: only a press of the left
// button starts a stroke (and records its undo step), only the left button
// alone draws while moving, and every release writes the logo to
// LastEdit.bmp, with a message when that fails.
class Werkzeugkasten final : public QObject {
    Q_OBJECT
public:
    explicit Werkzeugkasten(Malumgebung &umgebung, QObject *parent = nullptr);
    ~Werkzeugkasten() override;

    Werkzeugart gewaehlt() const { return gewaehlt_; }
    // Sets the logo's line width as the tool wants it.
    void waehlen(Werkzeugart art);

    // Snapped canvas points.
    void gedrueckt(Qt::MouseButton knopf, QPoint eingerastet);
    void bewegt(Qt::MouseButtons knoepfe, QPoint eingerastet);
    void losgelassen(Qt::MouseButton knopf, QPoint eingerastet);

private:
    void breiteGeaendert(int breite);
    Werkzeug &werkzeug() { return *werkzeuge_.at(std::size_t(gewaehlt_)); }

    Malumgebung &umgebung_;
    Werkzeuge::Startpunkt start_;
    // At the index of their Werkzeugart.
    std::vector<std::unique_ptr<Werkzeug>> werkzeuge_;
    Werkzeugart gewaehlt_ = Werkzeugart::Pinsel;
};
