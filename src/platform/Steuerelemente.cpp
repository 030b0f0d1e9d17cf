/*
 * Builds named, accessible controls and gives buttons pictures that suit the screen's pixel ratio.
 * grafikKnopf sets the caption and names first, then bildSetzen loads the picture through
 * ProgrammBild and picks the button style, falling back to the caption when the picture is null.
 */
#include "Steuerelemente.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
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
    // The pairs are parked as a private-use character by now, so only shortcut marks go: "A && &B"
    // ends as "A & B".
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

QPixmap ProgrammBild(const QString &pfad)
{
    const qreal verhaeltnis = qApp->devicePixelRatio();
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    const QString doppelt = pfad.left(punkt) + QStringLiteral("@2x") + pfad.mid(punkt);
    // Without a dot punkt is -1 and doppelt is no usable name, so the plain picture is taken.
    if (verhaeltnis <= 1.0 || punkt < 0 || !QFile::exists(doppelt))
        return QPixmap(pfad);
    const QSize einfach = QImageReader(pfad).size();
    QImage bild(doppelt);
    if (bild.isNull() || !einfach.isValid())
        return QPixmap(pfad);
    // Smoothly: between 1 and 2 (125 %, 150 %) the drawing is brought down.
    const QSize ziel = (QSizeF(einfach) * verhaeltnis).toSize();
    // A 32 × 32 picture at ratio 1.5 needs 48 × 48 pixels, so its 64 × 64 rendering is scaled
    // down; at ratio 2 it already fits.
    if (bild.size() != ziel)
        bild = bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Makes those 48 pixels count as 32 layout pixels; without it the picture would appear
    // enlarged.
    bild.setDevicePixelRatio(verhaeltnis);
    return QPixmap::fromImage(bild);
}

void bildSetzen(QToolButton *knopf, const QString &bild, Beschriftung art)
{
    const QPixmap pixmap = ProgrammBild(bild);
    if (pixmap.isNull()) {
        knopf->setIcon(QIcon());
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    knopf->setIcon(QIcon(pixmap));
    // The size in layout pixels, since the pixmap's raw size grows with the screen's ratio.
    knopf->setIconSize(pixmap.deviceIndependentSize().toSize());
    knopf->setToolButtonStyle(art == Beschriftung::Sichtbar ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

QToolButton *grafikKnopf(QWidget *eltern, const QString &name, const QString &beschriftung, const QString &tipp,
                         const QString &bild, Beschriftung art)
{
    auto *knopf = new QToolButton(eltern);
    // The caption is set even for NurBild, because the text fallback in bildSetzen shows it.
    knopf->setText(beschriftung);
    benennen(knopf, name, beschriftung, tipp);
    bildSetzen(knopf, bild, art);
    return knopf;
}

} // namespace platform
