#include "Bildschirm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// The dpi the text is asked to run at, in device-independent pixels. Qt 6
// turns the screen's scale (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, Xft.dpi,
// Windows scaling) into the device pixel ratio and, with its default rounding
// policy, keeps 96 dpi, so the windows keep 15 twips to a pixel at any scale;
// where a policy rounds the scale, the rest shows in the logical dpi. QT_FONT_DPI asks for larger
// text than the screen's scale, but Qt folds it into the device pixel ratio
// as well, where it looks exactly like a scale: the request itself tells.
double schriftDpi(const QScreen &bildschirm)
{
    const int erzwungen = qEnvironmentVariableIntValue("QT_FONT_DPI");
    return erzwungen > 0 ? erzwungen : bildschirm.logicalDotsPerInchY();
}

} // namespace

std::optional<int> BildschirmZeichenhoehe()
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return std::nullopt;
    return static_cast<int>(std::lround(16.0 * schriftDpi(*bildschirm) / 96.0));
}

namespace {

const QString NachstellenName = QStringLiteral("platform_RahmenMitteNachstellen");

void mittigStellen(QWidget &fenster)
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    // Before the frame is known, the frame is the window itself.
    const QSize aussen = fenster.frameGeometry().size();
    // A window's position is that of its frame.
    fenster.move(flaeche.x() + (flaeche.width() - aussen.width()) / 2,
                 flaeche.y() + (flaeche.height() - aussen.height()) / 2);
}

// Waits for the window manager's frame around a freshly shown window and
// centres the window by it, once.
class RahmenMitteNachstellen final : public QObject {
public:
    explicit RahmenMitteNachstellen(QWidget &fenster) : QObject(&fenster), fenster_(fenster)
    {
        setObjectName(NachstellenName);
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt != &fenster_)
            return false;
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // The frame comes with the window manager's first move of the
            // mapped window. Without a frame (no window manager, a borderless
            // window) the first placement was right already. While the window
            // manager takes the window into its frame, Qt may report for a
            // moment a frame of one pixel, or the frame's size with the
            // window at the frame's corner: only a frame around the window,
            // with the title or a border before it, is the frame.
            if (fenster_.isVisible() && rahmenBekannt()) {
                fertig();
                mittigStellen(fenster_);
            }
            break;
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // The user has the window now, or it is gone.
            fertig();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool rahmenBekannt() const
    {
        const QRect rahmen = fenster_.frameGeometry();
        const QRect fenster = fenster_.geometry();
        return rahmen.contains(fenster) && rahmen.topLeft() != fenster.topLeft();
    }

    void fertig()
    {
        fenster_.removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

    QWidget &fenster_;
};

} // namespace

void FensterMittigStellen(QWidget &fenster)
{
    mittigStellen(fenster);
    if (!fenster.findChild<QObject *>(NachstellenName, Qt::FindDirectChildrenOnly))
        new RahmenMitteNachstellen(fenster);
}

} // namespace platform
