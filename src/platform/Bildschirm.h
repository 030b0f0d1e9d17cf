#pragma once

#include <optional>

namespace platform {

// Character height of the screen font in pixels: 16 exactly at 96 dpi, more at
// larger font settings. Empty when there is no screen to ask.
std::optional<int> BildschirmZeichenhoehe();

} // namespace platform
