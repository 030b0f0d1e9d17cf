#pragma once

#include "platform/ProgrammOrdner.h"

#include <QString>

// The editor's work files in the work folder: the drawing as it was at the
// last release of the pointer, brought back when the page is entered again,
// and the drawing handed to the logo send.
inline QString LastEditDatei()
{
    return platform::KonfigOrdner() + QStringLiteral("/LastEdit.bmp");
}

inline QString EditorDatei()
{
    return platform::KonfigOrdner() + QStringLiteral("/Editor.bmp");
}
