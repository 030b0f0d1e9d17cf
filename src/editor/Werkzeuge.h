#pragma once

#include <QPoint>
#include <QString>

class Editordokument;

// What a drawing tool may reach: the drawing and the two settings of the page
// it draws with. Tools never see a widget; the canvases follow the logo's
// change notices by themselves.
class Malumgebung {
public:
    virtual ~Malumgebung() = default;
    // The logo with its colour, widths, text font and undo steps.
    virtual Editordokument &dokument() = 0;
    // The fill switch "gefüllt" shared by rectangle, circle and ellipse.
    virtual bool gefuellt() const = 0;
    // The text the text tool writes.
    virtual QString text() const = 0;
};

// One drawing tool. Points are snapped canvas points (multiples of the
// block size); the logo pixel is the point divided by the block size. The
// caller has already recorded the undo step of the stroke at the press and
// calls ziehen() only while the left button alone is held.
class Werkzeug {
public:
    explicit Werkzeug(Malumgebung &umgebung) : umgebung_(umgebung) {}
    virtual ~Werkzeug() = default;
    Werkzeug(const Werkzeug &) = delete;
    Werkzeug &operator=(const Werkzeug &) = delete;

    virtual void druecken(QPoint eingerastet) = 0;
    virtual void ziehen(QPoint eingerastet) = 0;
    // The drawing is done by then.
    virtual void loslassen(QPoint) {}

protected:
    Editordokument &dokument() { return umgebung_.dokument(); }
    Malumgebung &umgebung_;
};

// The seven tools, in a namespace of their own: some of their names are
// common words elsewhere (Ellipse, Text).
namespace Werkzeuge {

// Blocks of the brush width, one per event: nothing joins them, so a fast
// movement leaves gaps.
class Pinsel final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void druecken(QPoint eingerastet) override;
    void ziehen(QPoint eingerastet) override;
};

// Where the last press with a shape tool was, shared by the four of them.
struct Startpunkt {
    qint16 StartX = 0;
    qint16 StartY = 0;
};

// A shape from the press to the pointer, redrawn on the logo as it was at
// the press while the button is held.
class Gummiband : public Werkzeug {
public:
    Gummiband(Malumgebung &umgebung, Startpunkt &start) : Werkzeug(umgebung), start_(start) {}
    void druecken(QPoint eingerastet) override;
    void ziehen(QPoint eingerastet) override;

protected:
    // The logo pixel of the press, and the logo pixel under the pointer.
    virtual void formZeichnen(QPoint start, QPoint ziel) = 0;

private:
    Startpunkt &start_;
};

class Linie final : public Gummiband {
public:
    using Gummiband::Gummiband;

protected:
    void formZeichnen(QPoint start, QPoint ziel) override;
};

class Rechteck final : public Gummiband {
public:
    using Gummiband::Gummiband;

protected:
    void formZeichnen(QPoint start, QPoint ziel) override;
};

// A circle round the press through the pointer's pixel.
class Kreis final : public Gummiband {
public:
    using Gummiband::Gummiband;

protected:
    void formZeichnen(QPoint start, QPoint ziel) override;
};

// An ellipse round the press: its longer semi-axis is the distance to the
// pointer, shortened across by the drag's slope.
class Ellipse final : public Gummiband {
public:
    using Gummiband::Gummiband;

protected:
    void formZeichnen(QPoint start, QPoint ziel) override;
};

// Fills the area of the pressed pixel's exact colour, 4-connected; a drag
// leaves the fill as it is.
class Fuellen final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void druecken(QPoint eingerastet) override;
    void ziehen(QPoint) override {}
};

// The text, its first line's top left five logo pixels up and left of the
// pointer; it follows the pointer while the button is held.
class Text final : public Werkzeug {
public:
    using Werkzeug::Werkzeug;
    void druecken(QPoint eingerastet) override;
    void ziehen(QPoint eingerastet) override;

private:
    void schreiben(QPoint eingerastet);
};

} // namespace Werkzeuge
