#pragma once

#include <QString>

#include <functional>

namespace platform {

// The common open and save dialogs. Production shows a QFileDialog; tests
// install a responder that records every call and answers with a path, or
// with an empty text for a cancelled dialog.
namespace Dateidialog {

enum class Art { Oeffnen, Speichern };

struct Aufruf {
    Art art = Art::Oeffnen;
    QString titel;
    // Pairs of description and pattern separated by "|", e.g.
    // " (*.bmp Bitmap)|*.bmp"; the description is what the user reads.
    QString filter;
    // Folder the dialog starts in.
    QString startOrdner;
    // File name proposed in the name field.
    QString dateiname;
    // Ask before an existing file is replaced (save dialog).
    bool ueberschreibenFragen = true;
    // Offer no read-only choice (the Qt dialog has none anyway).
    bool schreibschutzVerbergen = true;
};

using Responder = std::function<QString(const Aufruf &)>;

// Shows the dialog modally. Returns the chosen file's absolute path, or an
// empty text when the user cancelled.
QString zeigen(const Aufruf &aufruf);

// The filter in Qt's form: "description (pattern)" entries joined by ";;".
QString QtFilter(const QString &filter);

// Replaces the real dialog (tests). An empty responder restores it.
void setzeResponder(Responder responder);

} // namespace Dateidialog
} // namespace platform
