#pragma once

#include "Testumgebung.h"

#include "settings/frmEinstellungen.h"
#include "shell/Programm.h"
#include "shell/Webbrowser.h"
#include "shell/frmBmpMid.h"
#include "shell/frmEnde.h"
#include "shell/frmStart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QUrl>

#include <memory>

inline std::unique_ptr<Fensterprogramm> &laufendesTestprogramm()
{
    static std::unique_ptr<Fensterprogramm> programm;
    return programm;
}

// The window program of the running test on the test channel, made on first
// use with its port dialog; alleFensterEntladen() ends it.
inline Fensterprogramm &testprogramm()
{
    std::unique_ptr<Fensterprogramm> &programm = laufendesTestprogramm();
    if (!programm)
        programm = std::make_unique<Fensterprogramm>(testkanal());
    return *programm;
}

// Unloads every window the shell may have made, the window program with its
// windows included, and deletes what they left for later, so that the next
// test starts without them.
inline void alleFensterEntladen()
{
    frmEnde::entladen();
    // Before the program it searches for.
    frmStart::entladen();
    laufendesTestprogramm().reset();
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
