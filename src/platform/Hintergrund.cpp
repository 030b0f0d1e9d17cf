#include "Hintergrund.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace platform {

namespace {

constexpr int Baender = 256;

bool istGrundfarbe(quint32 grundfarbe)
{
    switch (grundfarbe) {
    case 0x0000FF: // red
    case 0x00FF00: // green
    case 0x00FFFF: // yellow
    case 0xFF0000: // blue
    case 0xFF00FF: // magenta
    case 0xFFFF00: // cyan
    case 0xFFFFFF: // white
        return true;
    default:
        return false;
    }
}

// Every channel that is full in the base colour takes v, the others stay 0.
QColor bandFarbe(quint32 grundfarbe, int v)
{
    const auto kanal = [&](quint32 maske) { return (grundfarbe & maske) ? v : 0; };
    return QColor(kanal(0x0000FF), kanal(0x00FF00), kanal(0xFF0000));
}

// Band i covers the rows from round(i·h/256) up to the next band's start, so
// the bands meet without gaps and the last one reaches the bottom.
int bandAnfang(int band, int hoehe) { return (band * hoehe + Baender / 2) / Baender; }

QImage verlaufMalen(QSize groesse, quint32 grundfarbe, bool umgekehrt)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    for (int i = 0; i < Baender; ++i) {
        const int platz = umgekehrt ? Baender - 1 - i : i;
        const int oben = bandAnfang(platz, groesse.height());
        const int unten = bandAnfang(platz + 1, groesse.height());
        maler.fillRect(0, oben, groesse.width(), unten - oben, bandFarbe(grundfarbe, 255 - i));
    }
    return bild;
}

// Keeps the window's ramp as a picture and paints it under the window's own
// painting. The window's palette, attributes and font stay as they were.
class Verlauf final : public QObject {
    Q_OBJECT
public:
    explicit Verlauf(QWidget &form) : QObject(&form), form_(form) { form.installEventFilter(this); }

    void setzen(quint32 grundfarbe, bool umgekehrt)
    {
        grundfarbe_ = grundfarbe;
        umgekehrt_ = umgekehrt;
        bild_ = QPixmap();
        form_.update();
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt == &form_ && ereignis->type() == QEvent::Paint) {
            QPainter maler(&form_);
            maler.drawPixmap(0, 0, aktuellesBild());
        }
        return false;
    }

private:
    // Painted once per size; a resized window gets a ramp over its new height.
    const QPixmap &aktuellesBild()
    {
        const qreal dpr = form_.devicePixelRatioF();
        const QSize geraetePixel = form_.size() * dpr;
        if (bild_.size() != geraetePixel) {
            bild_ = QPixmap::fromImage(verlaufMalen(geraetePixel, grundfarbe_, umgekehrt_));
            bild_.setDevicePixelRatio(dpr);
        }
        return bild_;
    }

    QWidget &form_;
    quint32 grundfarbe_ = 0;
    bool umgekehrt_ = false;
    QPixmap bild_;
};

} // namespace

void HintergrundZeichnen(QWidget &form, quint32 grundfarbe, bool umgekehrt)
{
    if (!istGrundfarbe(grundfarbe))
        return;
    auto *verlauf = form.findChild<Verlauf *>(QString(), Qt::FindDirectChildrenOnly);
    if (!verlauf)
        verlauf = new Verlauf(form);
    verlauf->setzen(grundfarbe, umgekehrt);
}

} // namespace platform

#include "Hintergrund.moc"
