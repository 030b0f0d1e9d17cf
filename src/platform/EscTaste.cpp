#include "EscTaste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace platform {

namespace {

class EscBeobachter final : public QObject {
public:
    bool gedruecktSeitAbfrage = false;
    bool unten = false;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        const auto typ = ev->type();
        if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
            const auto *taste = static_cast<QKeyEvent *>(ev);
            // Each key event reaches the filter once per receiver in the chain;
            // the state is idempotent, so repeats do no harm.
            if (taste->key() == Qt::Key_Escape && !taste->isAutoRepeat()) {
                if (typ == QEvent::KeyPress) {
                    gedruecktSeitAbfrage = true;
                    unten = true;
                } else {
                    unten = false;
                }
            }
        }
        return QObject::eventFilter(obj, ev);
    }
};

EscBeobachter *beobachter()
{
    static EscBeobachter *b = nullptr;
    if (!b && QCoreApplication::instance()) {
        b = new EscBeobachter;
        b->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(b);
    }
    return b;
}

} // namespace

void EscTasteBeobachten() { beobachter(); }

bool EscGedrueckt()
{
    EscBeobachter *b = beobachter();
    if (!b)
        return false;
    const bool ergebnis = b->gedruecktSeitAbfrage && !b->unten;
    b->gedruecktSeitAbfrage = false;
    return ergebnis;
}

void EscVergessen()
{
    // A key still held down stays down: only the mark of past presses goes.
    if (EscBeobachter *b = beobachter())
        b->gedruecktSeitAbfrage = false;
}

} // namespace platform
