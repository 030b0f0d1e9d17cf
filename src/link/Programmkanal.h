#pragma once

class Telefonkanal;

namespace vorgang {

// The window program's one channel: the start window's search, the port
// dialog and the main window with its tabs share it, and the main window
// hands it to every tab. The command-line program makes a channel of its own
// for each port it serves and never uses this one.
Telefonkanal &Programmkanal();

} // namespace vorgang
