#pragma once

#include <QString>

namespace platform {

// What the code of the tabs (logo, ringtone, editor, file browser) and the
// phone operations need of the main window. The main window implements it
// and hands itself to the tabs it builds, so none of those subsystems
// includes a shell header.
class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // The whole window takes input, or not (phone operations, tab switch).
    // Phone operations use the Telefonvorgang scope rather than calling this.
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

} // namespace platform
