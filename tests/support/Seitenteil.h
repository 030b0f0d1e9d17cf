#pragma once

// A control of a tab, found as a user's tools find it: by its object name on
// the window the tab was built on. The tabs keep their controls to
// themselves; a test reaches one the way the accessibility bus or a style
// sheet does.

#include <QObject>
#include <QString>
#include <QtGlobal>

template<class T> T *teil(const QObject &seite, const char *name)
{
    if (const QObject *fenster = seite.parent()) {
        for (QObject *o : fenster->findChildren<QObject *>(QString::fromUtf8(name))) {
            if (T *gefunden = dynamic_cast<T *>(o))
                return gefunden;
        }
    }
    qFatal("the tab's window has no control named %s of the type asked for", name);
}

template<class T> T *teil(const QObject *seite, const char *name) { return teil<T>(*seite, name); }
