/*
 * Backs the main-window interface with plain Qt widgets, so that a test can read back what the
 * tabs' code asked for. Calls for status, progress and animation pass straight to a label, a bar
 * and a timer, while path changes and close requests also touch the object's own state.
 */
#include "TestHauptfenster.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

TestHauptfenster::TestHauptfenster()
    : lblStatus_(new QLabel(this))
    , progbarStatus_(new QProgressBar(this))
    , tmrStatus_(new QTimer(this))
{
    tmrStatus_->setInterval(40);
    resize(680, 450);
    lblStatus_->setGeometry(8, 429, 120, 16);
    progbarStatus_->setGeometry(144, 431, 456, 10);
    // Hidden explicitly, or both would appear together with the window.
    lblStatus_->hide();
    progbarStatus_->hide();
}

bool TestHauptfenster::bedienbar() const { return isEnabled(); }
void TestHauptfenster::setzeBedienbar(bool bedienbar) { setEnabled(bedienbar); }

void TestHauptfenster::statusZeigen(const QString &text)
{
    lblStatus_->setText(text);
    lblStatus_->show();
}

void TestHauptfenster::statusVerbergen() { lblStatus_->hide(); }
void TestHauptfenster::fortschrittZeigen() { progbarStatus_->show(); }
void TestHauptfenster::fortschrittVerbergen() { progbarStatus_->hide(); }
void TestHauptfenster::setzeFortschrittMaximum(int maximum) { progbarStatus_->setMaximum(maximum); }
void TestHauptfenster::setzeFortschritt(int wert) { progbarStatus_->setValue(wert); }
void TestHauptfenster::animationStarten() { tmrStatus_->start(); }
void TestHauptfenster::animationAnhalten() { tmrStatus_->stop(); }
bool TestHauptfenster::animationLaeuft() const { return tmrStatus_->isActive(); }

void TestHauptfenster::setzeAuswahlPfad(const QString &pfad)
{
    if (pfad == pfad_)
        return;
    // Stored before the callback runs, so that a callback asking for the path gets the new one.
    pfad_ = pfad;
    if (beiPfadwechsel)
        beiPfadwechsel();
}

void TestHauptfenster::vomProgrammSchliessen()
{
    ++geschlossen_;
    close();
}
