#include "Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

std::optional<int> BildschirmZeichenhoehe()
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return std::nullopt;
    // Qt scales a larger font setting (QT_FONT_DPI, Xft.dpi, Windows scaling)
    // partly into the logical dpi and partly into the device pixel ratio.
    const double dpi = bildschirm->logicalDotsPerInchY() * bildschirm->devicePixelRatio();
    return static_cast<int>(std::lround(16.0 * dpi / 96.0));
}

} // namespace platform
