#pragma once

#include <QString>

class QAbstractButton;
class QToolButton;
class QWidget;

namespace platform {

// Gives a control its design name as objectName, what a sighted user reads on
// it (without '&') as accessible name, and its tool tip, which is also its
// accessible description.
void benennen(QWidget *w, const QString &name, const QString &sichtbarerText, const QString &tipp = {});

enum class Beschriftung { Sichtbar, NurBild };

// A graphical button: the picture (usually a resource) above the caption.
// With Beschriftung::NurBild the caption is only its accessible name, as long
// as the picture is there. A picture that cannot be loaded leaves a plain
// text button with the caption.
QToolButton *grafikKnopf(QWidget *eltern, const QString &name, const QString &beschriftung, const QString &tipp,
                         const QString &bild, Beschriftung art = Beschriftung::Sichtbar);

// Gives a button (a graphical option or check box included) its picture and
// the text fallback described above.
void bildSetzen(QToolButton *knopf, const QString &bild, Beschriftung art);

} // namespace platform
