#pragma once

#include <optional>

// What became of one command on the phone channel: taken, or why not. The
// channel hands it back, the workflows keep it in their results, and each
// program shows it its own way (the window program its one transfer-error
// message, the command-line program an exit code and a JSON reason).
struct Kanalergebnis {
    enum class Grund {
        // The phone took the command.
        Keiner,
        // No final result code in time, in every attempt: the phone silent,
        // or sending what is no answer.
        KeineAntwort,
        // The phone refused: "ERROR", or "+CME ERROR: n" (cmeCode holds n).
        Verweigert,
        // A reply without end: more than the channel takes for one answer.
        Unverstaendlich,
        // The device failed (a hang-up, the cable pulled) or the port is closed.
        PortVerloren,
        // Broken off: the command line's time limit or interrupt, the window
        // program's end.
        Abgebrochen,
    };

    Grund grund = Grund::Keiner;
    // The number of a "+CME ERROR:" refusal; none for plain "ERROR" or an
    // unreadable number.
    std::optional<int> cmeCode = std::nullopt;

    explicit operator bool() const { return grund == Grund::Keiner; }
};
