#pragma once

#include "Fensterlage.h"

#include <optional>

class QWidget;

namespace platform {

// Character height of the screen font in device-independent pixels: 16 at
// any screen scale, more when the text is asked to be larger than the scale
// (QT_FONT_DPI=120 gives 20, as a larger font setting did on a 96-dpi
// screen). Empty when there is no screen to ask.
std::optional<int> BildschirmZeichenhoehe();

// Puts a top-level window in the middle of the primary screen's available area,
// its frame (the window manager's decorations) included; a window larger than
// the area keeps its title bar in it. A window manager tells the frame only
// once the window is on screen, so the window is placed once more then; later
// moves, the user's included, are left alone.
void FensterMittigStellen(QWidget &fenster);

// The screens' available areas, the primary's first.
QList<Bildschirmflaeche> Bildschirmflaechen();

// Places a top-level window that is about to be shown, as FensterMittigStellen
// does, but at the stored place when its screen is there, moved within that
// screen's available area.
void FensterStellen(QWidget &fenster, const std::optional<GemerkteLage> &gemerkt);

// The window's frame and the name of the screen it lies on most, to be stored.
GemerkteLage FensterlageVon(const QWidget &fenster);

// From now on a change of screens (one removed or added, an available area
// or a size changed) moves the shown window back within the available area of
// the screen it lies on most, or of the primary when it lies on none.
void FensterAufBildschirmHalten(QWidget &fenster);

} // namespace platform
