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
    return static_cast<int>(std::lround(16.0 * bildschirm->logicalDotsPerInchY() / 96.0));
}

} // namespace platform
