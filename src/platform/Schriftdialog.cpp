/*
 * Answers a font request through an installed responder or, when none is set, through a modal Qt
 * dialog; zeigen looks at the one shared function object behind responder() on every call.
 */
#include "Schriftdialog.h"

#include "Dialogbesitzer.h"

#include <QFontDialog>

namespace platform::Schriftdialog {

namespace {

Responder &responder()
{
    // Built on first use, so it is ready even when called during static initialisation.
    static Responder r;
    return r;
}

std::optional<QFont> echterDialog(const Aufruf &aufruf)
{
    QFontDialog dialog(aufruf.schrift, Dialogbesitzer());
    dialog.setWindowTitle(aufruf.titel);
    // Qt's own dialog: it keeps the title and offers strikeout and underline.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

} // namespace

std::optional<QFont> zeigen(const Aufruf &aufruf)
{
    if (responder())
        return responder()(aufruf);
    return echterDialog(aufruf);
}

void setzeResponder(Responder r) { responder() = std::move(r); }

} // namespace platform::Schriftdialog
