#include "Bildschirm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <functional>
#include <utility>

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

const QString NachstellenName = QStringLiteral("platform_RahmenNachstellen");

// Waits for the window manager's frame around a freshly shown window and
// places the window by it, once.
class RahmenNachstellen final : public QObject {
public:
    RahmenNachstellen(QWidget &fenster, std::function<void()> stellen)
        : QObject(&fenster), fenster_(fenster), stellen_(std::move(stellen))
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
                stellen_();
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
    std::function<void()> stellen_;
};

// Once more when the frame is known; a window placed anew before that
// drops the earlier request.
void nachDemRahmen(QWidget &fenster, std::function<void()> stellen)
{
    delete fenster.findChild<QObject *>(NachstellenName, Qt::FindDirectChildrenOnly);
    new RahmenNachstellen(fenster, std::move(stellen));
}

// Before the frame is known, the frame is the window itself. The move takes
// the window to the target's screen; asked once more as the frame's place,
// the window manager puts the frame there even before Qt knows the frame
// (the move alone would put the window's inside there until then).
void stellen(QWidget &fenster, const std::optional<GemerkteLage> &gemerkt)
{
    const QPoint ziel = FensterlageBestimmen(fenster.frameGeometry(), Bildschirmflaechen(), gemerkt);
    fenster.move(ziel);
    if (QWindow *fensterImSystem = fenster.windowHandle())
        fensterImSystem->setFramePosition(ziel);
}

const QString HaltenName = QStringLiteral("platform_AufBildschirmHalten");

} // namespace

void FensterMittigStellen(QWidget &fenster) { FensterStellen(fenster, std::nullopt); }

QList<Bildschirmflaeche> Bildschirmflaechen()
{
    QList<Bildschirmflaeche> flaechen;
    const QScreen *primaer = QGuiApplication::primaryScreen();
    if (primaer)
        flaechen.append({primaer->name(), primaer->availableGeometry()});
    for (const QScreen *b : QGuiApplication::screens()) {
        if (b != primaer)
            flaechen.append({b->name(), b->availableGeometry()});
    }
    return flaechen;
}

void FensterStellen(QWidget &fenster, const std::optional<GemerkteLage> &gemerkt)
{
    stellen(fenster, gemerkt);
    nachDemRahmen(fenster, [&fenster, gemerkt] { stellen(fenster, gemerkt); });
}

GemerkteLage FensterlageVon(const QWidget &fenster)
{
    const QRect rahmen = fenster.frameGeometry();
    const auto bildschirm = BildschirmVon(rahmen, Bildschirmflaechen());
    return GemerkteLage{rahmen.topLeft(), bildschirm ? bildschirm->name : QString()};
}

void FensterAufBildschirmHalten(QWidget &fenster)
{
    if (fenster.findChild<QObject *>(HaltenName, Qt::FindDirectChildrenOnly))
        return;
    auto *waechter = new QObject(&fenster);
    waechter->setObjectName(HaltenName);
    // After the change has settled: a removed screen's windows are handed to
    // another screen first, and one change can come as several signals.
    auto *pruefen = new QTimer(waechter);
    pruefen->setSingleShot(true);
    pruefen->setInterval(0);
    QObject::connect(pruefen, &QTimer::timeout, waechter, [&fenster] {
        if (!fenster.isVisible() || fenster.isMinimized())
            return;
        const QRect rahmen = fenster.frameGeometry();
        const QPoint ziel = ImSichtbarenHalten(rahmen, Bildschirmflaechen());
        if (ziel != rahmen.topLeft())
            fenster.move(ziel);
    });
    const auto beobachten = [waechter, pruefen](QScreen *bildschirm) {
        QObject::connect(bildschirm, &QScreen::availableGeometryChanged, waechter, [pruefen] { pruefen->start(); });
        QObject::connect(bildschirm, &QScreen::geometryChanged, waechter, [pruefen] { pruefen->start(); });
    };
    for (QScreen *bildschirm : QGuiApplication::screens())
        beobachten(bildschirm);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, waechter, [beobachten, pruefen](QScreen *bildschirm) {
        beobachten(bildschirm);
        pruefen->start();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, waechter, [pruefen] { pruefen->start(); });
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, waechter, [pruefen] { pruefen->start(); });
}

} // namespace platform
