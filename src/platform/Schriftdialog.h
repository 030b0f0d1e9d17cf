#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The common font dialog. Production shows a QFontDialog; tests install a
// responder that records every call and answers with a font, or with nothing
// for a cancelled dialog.
namespace Schriftdialog {

struct Aufruf {
    QString titel;
    // The font the dialog starts at.
    QFont schrift;
};

using Responder = std::function<std::optional<QFont>(const Aufruf &)>;

// Shows the dialog modally. Nothing when the user cancelled.
std::optional<QFont> zeigen(const Aufruf &aufruf);

// Replaces the real dialog (tests). An empty responder restores it.
void setzeResponder(Responder responder);

} // namespace Schriftdialog
} // namespace platform
