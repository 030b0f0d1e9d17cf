#pragma once

#include "Testumgebung.h"

#include "settings/frmEinstellungen.h"
#include "shell/Webbrowser.h"
#include "shell/frmBmpMid.h"
#include "shell/frmEnde.h"
#include "shell/frmStart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QUrl>

// Unloads every window the shell may have made, and deletes what they left
// for later, so that the next test starts without them.
inline void alleFensterEntladen()
{
    frmEnde::entladen();
    frmBmpMid::entladen();
    frmStart::entladen();
    frmEinstellungen::entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Testumgebung for tests of the shell's windows: the pages the program would
// open in a web browser are recorded instead (and count as opened), and the
// windows are unloaded before the seams they used are put back.
class Fensterumgebung : public Testumgebung {
public:
    explicit Fensterumgebung(Kanal kanal = Kanal::Skript, qint32 telefontyp = 0,
                             Konfig konfig = Konfig::Angelegt)
        : Testumgebung(kanal, telefontyp, konfig)
    {
        Webbrowser::setzeOeffner([this](const QUrl &seite) {
            geoeffnet_.append(seite);
            return true;
        });
    }
    ~Fensterumgebung()
    {
        alleFensterEntladen();
        Webbrowser::setzeOeffner({});
    }

    const QList<QUrl> &geoeffneteSeiten() const { return geoeffnet_; }
    // From now on no browser takes a page.
    void keinBrowser()
    {
        Webbrowser::setzeOeffner([](const QUrl &) { return false; });
    }

private:
    QList<QUrl> geoeffnet_;
};
