#include "Bildlaufleiste.h"

#include <QEvent>
#include <QMouseEvent>

namespace platform {

Bildlaufleiste::Bildlaufleiste(QWidget *eltern)
    : QScrollBar(Qt::Vertical, eltern)
{
    setInvertedAppearance(true);
    // Keys and wheel step by the value, so with the high end drawn at the
    // top they already go the drawn way.
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
    // The action has moved the slider position but not yet the value: the
    // documented place to change what an action does.
    connect(this, &QAbstractSlider::actionTriggered, this, &Bildlaufleiste::zeigerSchrittUmkehren);
}

void Bildlaufleiste::zeigerSchrittUmkehren(int aktion)
{
    if (!zeigerGedrueckt_)
        return;
    int schritt = 0;
    switch (aktion) {
    case SliderSingleStepAdd: schritt = -singleStep(); break;
    case SliderSingleStepSub: schritt = singleStep(); break;
    case SliderPageStepAdd: schritt = -pageStep(); break;
    case SliderPageStepSub: schritt = pageStep(); break;
    default: return;
    }
    setSliderPosition(qBound(minimum(), value() + schritt, maximum()));
}

void Bildlaufleiste::mousePressEvent(QMouseEvent *e)
{
    zeigerGedrueckt_ = true;
    QScrollBar::mousePressEvent(e);
}

void Bildlaufleiste::mouseReleaseEvent(QMouseEvent *e)
{
    QScrollBar::mouseReleaseEvent(e);
    zeigerGedrueckt_ = false;
}

void Bildlaufleiste::keyPressEvent(QKeyEvent *e)
{
    // A key pressed while the pointer holds the bar steps as keys do.
    const bool gedrueckt = zeigerGedrueckt_;
    zeigerGedrueckt_ = false;
    QScrollBar::keyPressEvent(e);
    zeigerGedrueckt_ = gedrueckt;
}

void Bildlaufleiste::changeEvent(QEvent *e)
{
    // A disabled bar gets no release: the press it held is over.
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        zeigerGedrueckt_ = false;
    QScrollBar::changeEvent(e);
}

} // namespace platform
