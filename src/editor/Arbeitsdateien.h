#pragma once

#include "platform/ProgrammOrdner.h"

#include <QString>

// The editor's work files in `config`.

// The logo after the last stroke; brought back when the editor is entered.
inline QString LastEditDatei() { return platform::KonfigOrdner() + QStringLiteral("/LastEdit.bmp"); }

// The logo as it was last sent; the send hands it to the logo tab.
inline QString EditorDatei() { return platform::KonfigOrdner() + QStringLiteral("/Editor.bmp"); }
