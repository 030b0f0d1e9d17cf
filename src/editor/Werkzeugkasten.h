#pragma once

#include "Werkzeuge.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <memory>

enum class Werkzeugart { Pinsel, Linie, Rechteck, Kreis, Ellipse, Fuellen, Text };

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

Werkzeugeigenschaften eigenschaften(Werkzeugart art);

// The seven tools and the pointer rules they share: only a press of the left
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
    std::array<std::unique_ptr<Werkzeug>, 7> werkzeuge_;
    Werkzeugart gewaehlt_ = Werkzeugart::Pinsel;
};
