#include "Steuerelemente.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace platform {

void benennen(QWidget *w, const QString &name, const QString &sichtbarerText, const QString &tipp)
{
    w->setObjectName(name);
    QString ohneKuerzel = sichtbarerText;
    // "&&" stands for a visible '&'; a single '&' only marks the shortcut.
    ohneKuerzel.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    ohneKuerzel.remove(QLatin1Char('&'));
    ohneKuerzel.replace(QChar(0xE000), QLatin1Char('&'));
    w->setAccessibleName(ohneKuerzel);
    if (!tipp.isEmpty()) {
        w->setToolTip(tipp);
        w->setAccessibleDescription(tipp);
    }
}

QLabel *textLabel(QWidget *eltern, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, eltern);
    label->setObjectName(name);
    return label;
}

void bildSetzen(QToolButton *knopf, const QString &bild, Beschriftung art)
{
    const QPixmap pixmap(bild);
    if (pixmap.isNull()) {
        knopf->setIcon(QIcon());
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    knopf->setIcon(QIcon(pixmap));
    knopf->setIconSize(pixmap.deviceIndependentSize().toSize());
    knopf->setToolButtonStyle(art == Beschriftung::Sichtbar ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

QToolButton *grafikKnopf(QWidget *eltern, const QString &name, const QString &beschriftung, const QString &tipp,
                         const QString &bild, Beschriftung art)
{
    auto *knopf = new QToolButton(eltern);
    knopf->setText(beschriftung);
    benennen(knopf, name, beschriftung, tipp);
    bildSetzen(knopf, bild, art);
    return knopf;
}

} // namespace platform
