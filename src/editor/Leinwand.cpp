#include "Leinwand.h"

#include "platform/Modelle.h"
#include "platform/Raster.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

Leinwand::Leinwand(const platform::Raster &logo, int faktor, QWidget *eltern)
    : QLabel(eltern)
    , logo_(logo)
    , faktor_(faktor)
{
    connect(&logo_, &platform::Raster::geaendert, this, &Leinwand::logoGeaendert);
}

void Leinwand::GitterSetzen(bool an)
{
    if (gitter_ == an)
        return;
    gitter_ = an;
    update();
}

void Leinwand::modellAnwenden(const platform::Modell *modell)
{
    modell_ = modell;
    update();
}

QImage Leinwand::abbild() const
{
    QImage bild(contentsRect().size(), QImage::Format_RGB32);
    bild.fill(palette().color(QPalette::Window));
    QPainter maler(&bild);
    malen(maler, bild.rect());
    return bild;
}

void Leinwand::logoGeaendert(QRect logobereich)
{
    const QRect bereich(logobereich.topLeft() * faktor_, logobereich.size() * faktor_);
    update(bereich.translated(contentsRect().topLeft()).intersected(contentsRect()));
}

QPoint Leinwand::einrasten(QPointF leinwandpunkt)
{
    return QPoint(Block * int(std::floor(leinwandpunkt.x() / Block)),
                  Block * int(std::floor(leinwandpunkt.y() / Block)));
}

namespace {

// A grid line of one layout pixel, laid on whole device pixels: on a screen
// scaled by 150 % a line of 1.5 device pixels would come out one or two
// pixels wide by where it falls, so every line takes the same whole number
// of device pixels, starting at the first device pixel that the logo's
// blocks, scaled without smoothing, give to its layout pixel (the first whose
// centre lies on or after the layout pixel's edge).
struct Geraetelinie {
    explicit Geraetelinie(qreal verhaeltnis)
        : verhaeltnis(verhaeltnis), breite(std::max<qreal>(1.0, std::round(verhaeltnis)) / verhaeltnis)
    {
    }
    qreal anfang(int layoutpixel) const { return std::ceil(layoutpixel * verhaeltnis - 0.5) / verhaeltnis; }

    qreal verhaeltnis;
    qreal breite;
};

} // namespace

void Leinwand::malen(QPainter &maler, QRect bereich) const
{
    bereich &= QRect(QPoint(0, 0), contentsRect().size());
    if (bereich.isEmpty())
        return;
    maler.setClipRect(bereich);
    // Only the logo pixels under the area, as plain blocks: no smoothing.
    const QRect logobereich = QRect(QPoint(bereich.left() / faktor_, bereich.top() / faktor_),
                                    QPoint(bereich.right() / faktor_, bereich.bottom() / faktor_))
                                  .intersected(logo_.bild().rect());
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(QRect(logobereich.topLeft() * faktor_, logobereich.size() * faktor_), logo_.bild(), logobereich);

    const platform::Modell *modell = modell_;
    if (!gitter_ || !modell)
        return;
    // Each line on the first column or row of a block, so every block but
    // the first ones shows framed; what lies beyond the area is clipped.
    const auto erste = [](int von) { return std::max(Block, (von + Block - 1) / Block * Block); };
    const Geraetelinie linie(maler.device()->devicePixelRatioF());
    for (int x = erste(bereich.left()); x <= std::min(modell->gitterBisX, bereich.right()); x += Block)
        maler.fillRect(QRectF(linie.anfang(x), bereich.top(), linie.breite, bereich.height()), Gitterfarbe);
    for (int y = erste(bereich.top()); y <= std::min(modell->gitterBisY, bereich.bottom()); y += Block)
        maler.fillRect(QRectF(bereich.left(), linie.anfang(y), bereich.width(), linie.breite), Gitterfarbe);
}

void Leinwand::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter maler(this);
    maler.translate(contentsRect().topLeft());
    malen(maler, event->rect().translated(-contentsRect().topLeft()));
}

void Leinwand::mousePressEvent(QMouseEvent *event)
{
    emit gedrueckt(event->button(), einrasten(leinwandpunkt(event->position())));
}

void Leinwand::mouseMoveEvent(QMouseEvent *event)
{
    emit bewegt(event->buttons(), einrasten(leinwandpunkt(event->position())));
}

void Leinwand::mouseReleaseEvent(QMouseEvent *event)
{
    emit losgelassen(event->button(), einrasten(leinwandpunkt(event->position())));
}
