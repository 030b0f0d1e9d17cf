#pragma once

#include <optional>

class QWidget;

namespace platform {

// Character height of the screen font in device-independent pixels: 16 at
// any screen scale, more when the text is asked to be larger than the scale
// (QT_FONT_DPI=120 gives 20, as a larger font setting did on a 96-dpi
// screen). Empty when there is no screen to ask.
std::optional<int> BildschirmZeichenhoehe();

// Puts a top-level window in the middle of the primary screen's available area,
// its frame (the window manager's decorations) included. A window manager
// tells the frame only once the window is on screen, so the window is placed
// once more then; later moves, the user's included, are left alone.
void FensterMittigStellen(QWidget &fenster);

} // namespace platform
