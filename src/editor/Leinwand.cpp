#include "Leinwand.h"

#include "platform/Modelle.h"
#include "platform/Raster.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

Leinwand::Leinwand(const platform::Raster &logo, int faktor, QWidget *eltern)
    : QLabel(eltern)
    , logo_(logo)
    , faktor_(faktor)
{
    connect(&logo_, &platform::Raster::geaendert, this, qOverload<>(&QWidget::update));
}

void Leinwand::GitterSetzen(bool an)
{
    if (gitter_ == an)
        return;
    gitter_ = an;
    update();
}

QImage Leinwand::abbild() const
{
    QImage bild(contentsRect().size(), QImage::Format_RGB32);
    bild.fill(palette().color(QPalette::Window));
    QPainter maler(&bild);
    malen(maler, bild.size());
    return bild;
}

QPoint Leinwand::einrasten(QPointF leinwandpunkt)
{
    return QPoint(Block * int(std::floor(leinwandpunkt.x() / Block)),
                  Block * int(std::floor(leinwandpunkt.y() / Block)));
}

void Leinwand::malen(QPainter &maler, QSize flaeche) const
{
    maler.setClipRect(QRect(QPoint(0, 0), flaeche));
    // Plain blocks: no smoothing between logo pixels.
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(QRect(QPoint(0, 0), logo_.groesse() * faktor_), logo_.bild());

    const platform::Modell *modell = platform::AktuellesModell();
    if (!gitter_ || !modell)
        return;
    // Each line on the first column or row of a block, so every block but
    // the first ones shows framed; what lies beyond the area is clipped.
    for (int x = Block; x <= modell->gitterBisX; x += Block)
        maler.fillRect(x, 0, 1, flaeche.height(), Gitterfarbe);
    for (int y = Block; y <= modell->gitterBisY; y += Block)
        maler.fillRect(0, y, flaeche.width(), 1, Gitterfarbe);
}

void Leinwand::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter maler(this);
    maler.translate(contentsRect().topLeft());
    malen(maler, contentsRect().size());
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
