/*
 * Draws a push button with its picture above the caption. The constructor turns a loadable picture
 * into the button's icon, and that icon is what paintEvent goes by: without one the stock drawing
 * runs. Otherwise it paints frame, picture, caption and focus in that order, each over the last.
 */
#include "BildKnopf.h"

#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

BildKnopf::BildKnopf(const QString &beschriftung, const QString &bildPfad, QWidget *parent)
    : QPushButton(beschriftung, parent)
{
    const QPixmap bild(bildPfad);
    if (!bild.isNull()) {
        setIcon(QIcon(bild));
        // Size in logical pixels, so a high-resolution picture is not shown enlarged.
        setIconSize(bild.deviceIndependentSize().toSize());
    }
}

void BildKnopf::paintEvent(QPaintEvent *ereignis)
{
    if (icon().isNull()) {
        QPushButton::paintEvent(ereignis);
        return;
    }
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // Without text and icon the style draws the bare frame; otherwise both would appear twice.
    QStyleOptionButton rahmen = option;
    rahmen.text.clear();
    rahmen.icon = QIcon();
    maler.drawControl(QStyle::CE_PushButtonBevel, rahmen);

    // Picture and caption stacked and centred; the picture shrinks to fit.
    const QRect innen = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int textHoehe = fontMetrics().height();
    // Keeps the proportions and never enlarges: 64 x 64 in a 100 x 60 area with 16 for text
    // becomes 44 x 44.
    const QSize bildGroesse = iconSize().scaled(
        QSize(innen.width(), qMax(0, innen.height() - textHoehe)), Qt::KeepAspectRatio).boundedTo(iconSize());
    const int oben = innen.top() + (innen.height() - bildGroesse.height() - textHoehe) / 2;
    const QRect bildRect(innen.left() + (innen.width() - bildGroesse.width()) / 2, oben, bildGroesse.width(),
                         bildGroesse.height());
    // bottom() is the last row inside the picture, hence the 1.
    const QRect textRect(innen.left(), bildRect.bottom() + 1, innen.width(), textHoehe);

    const QIcon::Mode modus = !isEnabled() ? QIcon::Disabled : underMouse() ? QIcon::Active : QIcon::Normal;
    icon().paint(&maler, bildRect, Qt::AlignCenter, modus);
    maler.drawItemText(textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                       isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(option);
        fokus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        maler.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}
