#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Message boxes. Production shows a QMessageBox; tests install a responder that
// records every box and answers it.
namespace Meldung {

enum class Symbol { Stop, Frage, Ausrufezeichen, Information };
enum class Knoepfe { Ok, JaNein };
enum class Antwort { Ok, Ja, Nein };

struct Box {
    QString text;   // as given, a CR starts a new line
    QString titel;
    Symbol symbol = Symbol::Information;
    Knoepfe knoepfe = Knoepfe::Ok;
    Antwort vorgabe = Antwort::Ok;
};

using Responder = std::function<Antwort(const Box &)>;

// Shows the box modally and returns the button pressed. Closing the box
// without a button counts as OK, or as No for a Yes/No question.
Antwort zeigen(const QString &text, Symbol symbol, Knoepfe knoepfe, const QString &titel,
               Antwort vorgabe = Antwort::Ok);

// The width a window needs to show the title whole: the title in a bold
// title-bar face, and room for the window's icon, its three title buttons and
// the frame. A real message box is at least this wide (at most the screen).
int titelBreite(const QString &titel);

// From now on no box is shown: each is answered as if closed without a
// button. For the program's end while an operation is broken off, whose
// failure nobody is left to read.
// verstummen(false) lets them be shown again (a new run in the same
// process: tests).
void verstummen(bool stumm = true);

// Replaces the real message box (tests). An empty responder restores it.
void setzeResponder(Responder responder);

} // namespace Meldung
} // namespace platform
