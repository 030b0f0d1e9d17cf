#pragma once

class Telefonkanal;

namespace vorgang {

// The window program's one channel: the start window's search, the port
// dialog and the main window with its tabs share it, and the main window
// hands it to every tab. The command-line program makes a channel of its own
// for each port it serves and never uses this one.
Telefonkanal &Programmkanal();

// The program is to end: every wait of the channel ends and every command
// fails without a resend, the data entry of a transfer broken off ended
// (Ctrl-Z), so the phone is left in command state.
void ProgrammendeAnfordern();
bool ProgrammendeAngefordert();
// The channel works again (a new run in the same process: tests).
void ProgrammendeZuruecknehmen();

} // namespace vorgang
