#pragma once

#include <optional>

class QWidget;

namespace platform {

// Character height of the screen font in pixels: 16 exactly at 96 dpi, more at
// larger font settings. Empty when there is no screen to ask.
std::optional<int> BildschirmZeichenhoehe();

// Puts a top-level window in the middle of the primary screen's available area,
// its frame (the window manager's decorations) included. A window manager
// tells the frame only once the window is on screen, so the window is placed
// once more then; later moves, the user's included, are left alone.
void FensterMittigStellen(QWidget &fenster);

} // namespace platform
