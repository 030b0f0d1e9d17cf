#pragma once

// What a hand does on a vertical scroll bar, as the events the bar gets:
// clicks on its arrows and trough (where the style draws them), the wheel and
// the keys. Tests of the bars use it instead of triggerAction(), which says
// nothing about which way an arrow steps.

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace Bildlauf {

enum class Bedienung {
    PfeilOben,
    PfeilUnten,
    RinneUeberDemSchieber,
    RinneUnterDemSchieber,
    RadHoch,
    RadRunter,
    TasteHoch,
    TasteRunter,
    BildHoch,
    BildRunter,
};

struct Fall {
    const char *name;
    Bedienung bedienung;
    int richtung; // +1: the value rises, -1: it falls
};

// Every way of moving the bar one step, and the way the value then goes:
// whatever points up raises it.
inline const QList<Fall> &alleFaelle()
{
    static const QList<Fall> faelle{
        {"Pfeil oben", Bedienung::PfeilOben, 1},
        {"Pfeil unten", Bedienung::PfeilUnten, -1},
        {"Rinne ueber dem Schieber", Bedienung::RinneUeberDemSchieber, 1},
        {"Rinne unter dem Schieber", Bedienung::RinneUnterDemSchieber, -1},
        {"Rad hoch", Bedienung::RadHoch, 1},
        {"Rad runter", Bedienung::RadRunter, -1},
        {"Taste hoch", Bedienung::TasteHoch, 1},
        {"Taste runter", Bedienung::TasteRunter, -1},
        {"Bild hoch", Bedienung::BildHoch, 1},
        {"Bild runter", Bedienung::BildRunter, -1},
    };
    return faelle;
}

// The rectangle the style gives the part of the bar.
inline QRect teil(const QScrollBar *bar, QStyle::SubControl teil)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, bar);
}

// Of two parts of the bar, the one drawn above (or below) the other: what a
// hand sees, whatever the style calls it.
inline QRect oberesOderUnteres(const QScrollBar *bar, QStyle::SubControl a, QStyle::SubControl b, bool oben)
{
    const QRect ra = teil(bar, a);
    const QRect rb = teil(bar, b);
    return (ra.center().y() < rb.center().y()) == oben ? ra : rb;
}

inline QRect pfeil(const QScrollBar *bar, bool oben)
{
    return oberesOderUnteres(bar, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, oben);
}

inline QRect rinne(const QScrollBar *bar, bool oben)
{
    return oberesOderUnteres(bar, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage, oben);
}

inline void klicken(QScrollBar *bar, const QRect &wo)
{
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, wo.center());
}

inline void rad(QScrollBar *bar, int winkel)
{
    const QPointF mitte = QRectF(bar->rect()).center();
    QWheelEvent e(mitte, bar->mapToGlobal(mitte), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &e);
}

inline void bedienen(QScrollBar *bar, Bedienung b)
{
    switch (b) {
    case Bedienung::PfeilOben: return klicken(bar, pfeil(bar, true));
    case Bedienung::PfeilUnten: return klicken(bar, pfeil(bar, false));
    case Bedienung::RinneUeberDemSchieber: return klicken(bar, rinne(bar, true));
    case Bedienung::RinneUnterDemSchieber: return klicken(bar, rinne(bar, false));
    case Bedienung::RadHoch: return rad(bar, 120);
    case Bedienung::RadRunter: return rad(bar, -120);
    case Bedienung::TasteHoch: return QTest::keyClick(bar, Qt::Key_Up);
    case Bedienung::TasteRunter: return QTest::keyClick(bar, Qt::Key_Down);
    case Bedienung::BildHoch: return QTest::keyClick(bar, Qt::Key_PageUp);
    case Bedienung::BildRunter: return QTest::keyClick(bar, Qt::Key_PageDown);
    }
}

} // namespace Bildlauf
