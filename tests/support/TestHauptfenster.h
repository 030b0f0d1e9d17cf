#pragma once

#include "platform/Hauptfenster.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

// A stand-in for the main window, for tests of the tabs' code without the
// shell: a window with the status line, the progress bar and the selected
// path, recording what the tabs ask of it.
class TestHauptfenster : public QWidget, public platform::Hauptfenster {
    Q_OBJECT
public:
    TestHauptfenster();

    QLabel *lblStatus() const { return lblStatus_; }
    QProgressBar *progbarStatus() const { return progbarStatus_; }
    // Runs while a read waits, as the main window's status animation.
    QTimer *tmrStatus() const { return tmrStatus_; }
    bool animationLaeuft() const;
    int vomProgrammGeschlossen() const { return geschlossen_; }

    // What a change of the selected path runs (the main window: the preview).
    std::function<void()> beiPfadwechsel;

    bool bedienbar() const override;
    void setzeBedienbar(bool bedienbar) override;
    void statusZeigen(const QString &text) override;
    void statusVerbergen() override;
    void fortschrittZeigen() override;
    void fortschrittVerbergen() override;
    void setzeFortschrittMaximum(int maximum) override;
    void setzeFortschritt(int wert) override;
    void animationStarten() override;
    void animationAnhalten() override;
    QString auswahlPfad() const override { return pfad_; }
    void setzeAuswahlPfad(const QString &pfad) override;
    void vomProgrammSchliessen() override;

private:
    QLabel *lblStatus_;
    QProgressBar *progbarStatus_;
    QTimer *tmrStatus_;
    QString pfad_;
    int geschlossen_ = 0;
};
