#pragma once

namespace platform {

// True when Escape was pressed since the previous query and is not held down
// now. The query consumes the press, so one press is reported once.
// Derived from the application's own key events: no system-wide key state is
// asked for.
bool EscGedrueckt();

// Forgets a press that has not been asked for yet. The search calls it when a
// pass begins: an Escape that closed a message or a dialog before is not meant
// for that pass's probe.
void EscVergessen();

// Starts watching the application's key events (idempotent). Call once the
// application object exists.
void EscTasteBeobachten();

} // namespace platform
