#pragma once

// The window a message box or a dialog of the program opens over.

class QWidget;

namespace platform {

// The active window of the program. Right after a box closes, the window
// manager has not yet handed the activation back and no window of the
// program is active; the next box then opens over the window the last one
// stood over, not wherever the window manager puts a window of its own.
// Null when that window is gone or hidden.
QWidget *Dialogbesitzer();

} // namespace platform
