/*
 * Remembers the last active window between calls, in a pointer that turns null when the window is
 * destroyed.
 */
#include "Dialogbesitzer.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

QWidget *Dialogbesitzer()
{
    static QPointer<QWidget> zuletzt;
    if (QWidget *aktiv = QApplication::activeWindow())
        zuletzt = aktiv;
    return zuletzt && zuletzt->isVisible() ? zuletzt.data() : nullptr;
}

} // namespace platform
