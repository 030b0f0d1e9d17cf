#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointF>

class QPainter;

namespace platform {
class Raster;
struct Modell;
} // namespace platform

// A view of the logo raster in a framed picture box: each logo pixel as a
// plain block of `faktor` × `faktor` pixels, and with the grid switched on
// the model's grid on top. It never draws into the raster; it repaints from
// it whenever the raster changes, just the blocks of the pixels that changed.
// Pointer events come out as snapped canvas points.
class Leinwand final : public QLabel {
    Q_OBJECT
public:
    static constexpr int Block = 5;
    // The grid colour as a colour value is &HFF8080.
    static inline const QColor Gitterfarbe{128, 128, 255};

    Leinwand(const platform::Raster &logo, int faktor, QWidget *eltern);

    bool gitter() const { return gitter_; }
    void GitterSetzen(bool an);

    // The model whose grid the canvas shows; none (null) shows no grid.
    void modellAnwenden(const platform::Modell *modell);

    // The drawing area as it is painted.
    QImage abbild() const;

    // The top left of the block under a canvas point, rounding towards
    // minus infinity: 7.9 gives 5, -3 gives -5.
    static QPoint einrasten(QPointF leinwandpunkt);
    // The logo pixel of a snapped point.
    static QPoint logopunkt(QPoint eingerastet) { return eingerastet / Block; }
    // A position in the widget as a point of the drawing area.
    QPointF leinwandpunkt(QPointF position) const { return position - QPointF(contentsRect().topLeft()); }

signals:
    // Snapped canvas points; `knopf` is the button that changed, `knoepfe` those held.
    void gedrueckt(Qt::MouseButton knopf, QPoint eingerastet);
    void bewegt(Qt::MouseButtons knoepfe, QPoint eingerastet);
    void losgelassen(Qt::MouseButton knopf, QPoint eingerastet);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Paints the part `bereich` of the drawing area (its own coordinates).
    void malen(QPainter &maler, QRect bereich) const;
    void logoGeaendert(QRect logobereich);

    const platform::Raster &logo_;
    int faktor_;
    bool gitter_ = false;
    const platform::Modell *modell_ = nullptr;
};
