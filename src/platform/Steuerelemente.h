#pragma once

#include "Twips.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QPixmap;
class QLabel;
class QToolButton;

namespace platform {

// Puts a control at the designed place and size, all given in twips.
inline void platzieren(QWidget *w, int linksTwips, int obenTwips, int breiteTwips, int hoeheTwips)
{
    w->setGeometry(Pixel(linksTwips), Pixel(obenTwips), Pixel(breiteTwips), Pixel(hoeheTwips));
}

// Gives a control its design name as objectName, what a sighted user reads on
// it (without '&') as accessible name, and its tool tip, which is also its
// accessible description.
void benennen(QWidget *w, const QString &name, const QString &sichtbarerText, const QString &tipp = {});

// A label that shows text. It gets its design name only: a screen reader reads
// a label's current text as its name (Qt does so for a label without a name of
// its own), so one whose text changes is never read with a stale one.
QLabel *textLabel(QWidget *eltern, const QString &name, const QString &text = {});

enum class Beschriftung { Sichtbar, NurBild };

// A picture of the program as sharp as the screen can show it: where the
// screen has more device pixels than layout pixels, the drawing's rendering
// at twice the size (name@2x.png beside the picture), brought to the exact
// ratio. Its device-independent size is the picture's designed size.
QPixmap ProgrammBild(const QString &pfad);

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
