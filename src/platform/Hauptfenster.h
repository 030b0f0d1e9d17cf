#pragma once

#include <QString>

namespace platform {

// What the code of the tabs (logo, ringtone, editor, file browser) and the
// channel's block transfer need of the main window. The main window
// implements it and registers itself for its lifetime, so none of those
// subsystems includes a shell header. Without a loaded main window the
// registration is null and callers skip the window's part.
class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // The whole window takes input, or not (phone operations, tab switch).
    // Use FensterSperre rather than calling this directly.
    virtual bool bedienbar() const = 0;
    virtual void setzeBedienbar(bool bedienbar) = 0;

    // The status line: lblStatus with the operation's text ...
    virtual void statusZeigen(const QString &text) = 0;
    virtual void statusVerbergen() = 0;
    // ... progbarStatus ...
    virtual void fortschrittZeigen() = 0;
    virtual void fortschrittVerbergen() = 0;
    virtual void setzeFortschrittMaximum(int maximum) = 0;
    virtual void setzeFortschritt(int wert) = 0;
    // ... and tmrStatus, which moves the bar round while a read waits.
    virtual void animationStarten() = 0;
    virtual void animationAnhalten() = 0;

    // The selected path (the hidden label lblPfad). Setting a different text
    // runs the preview; setting the same text again does nothing.
    virtual QString auswahlPfad() const = 0;
    virtual void setzeAuswahlPfad(const QString &pfad) = 0;

    // Closes the window from code: the tab's folders are saved, the port is
    // closed and the program ends without the exit screen.
    virtual void vomProgrammSchliessen() = 0;
};

// The loaded main window, or null.
inline Hauptfenster *&hauptfensterEintrag()
{
    static Hauptfenster *fenster = nullptr;
    return fenster;
}
inline Hauptfenster *hauptfenster() { return hauptfensterEintrag(); }
inline void setzeHauptfenster(Hauptfenster *fenster) { hauptfensterEintrag() = fenster; }

// Disables the main window for the life of a phone operation and puts its
// previous state back on every path out. An operation nested in another
// (the ringer queries inside the tab switch) thus leaves it disabled.
class FensterSperre {
public:
    FensterSperre()
    {
        if (Hauptfenster *fenster = hauptfenster()) {
            warBedienbar_ = fenster->bedienbar();
            fenster->setzeBedienbar(false);
        }
    }
    ~FensterSperre() { aufheben(); }
    FensterSperre(const FensterSperre &) = delete;
    FensterSperre &operator=(const FensterSperre &) = delete;

    // Gives the window back early, before a closing message for instance.
    void aufheben()
    {
        // Asked anew: the window may have gone meanwhile.
        if (Hauptfenster *fenster = hauptfenster(); fenster && warBedienbar_)
            fenster->setzeBedienbar(true);
        warBedienbar_ = false;
    }

private:
    bool warBedienbar_ = false;
};

} // namespace platform
