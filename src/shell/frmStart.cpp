/*
 * Shows the start window, prepares the settings and launches the phone search. ladenUndZeigen()
 * replaces a loaded window with a new one and runs laden(), which secures the single instance,
 * loads the settings and then either starts the timer or hides the window in favour of the port
 * dialog. The timer fires once; its handler runs the search and afterwards unloads the window.
 * g_startfenster marks the current window, and entladen() clears it before the object itself is
 * gone.
 */
#include "frmStart.h"

#include "Programm.h"
#include "mdlInit.h"

#include "platform/Bildschirm.h"
#include "platform/Einzelinstanz.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"
#include "settings/frmEinstellungen.h"
#include "settings/mdlEinstellungen.h"
#include "settings/mdlMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

namespace {

frmStart *g_startfenster = nullptr;

// Takes twips. Unless width and height are both positive, the widget gets the size its content
// asks for, as the two labels do.
void platzieren(QWidget *w, int linksTwips, int obenTwips, int breiteTwips = 0, int hoeheTwips = 0)
{
    w->move(platform::Pixel(linksTwips), platform::Pixel(obenTwips));
    if (breiteTwips > 0 && hoeheTwips > 0)
        w->resize(platform::Pixel(breiteTwips), platform::Pixel(hoeheTwips));
    else
        w->adjustSize();
}

} // namespace

frmStart *frmStart::geladenes() { return g_startfenster; }

bool frmStart::ladenUndZeigen(Fensterprogramm &programm)
{
    entladen();
    g_startfenster = new frmStart(programm);
    if (!g_startfenster->laden()) {
        entladen();
        return false;
    }
    // laden() may have opened the port dialog; showing the window now would undo the hide() done
    // there. The result is true all the same.
    if (!g_startfenster->versteckt_)
        g_startfenster->show();
    return true;
}

void frmStart::entladen()
{
    if (!g_startfenster)
        return;
    frmStart *f = g_startfenster;
    // Cleared first, so geladenes() returns null at once although the object lives on until the
    // event loop deletes it.
    g_startfenster = nullptr;
    // Keeps a search that is still pending from starting out of an unloaded window.
    f->tmrStart_->stop();
    f->hide();
    // The search may unload the window from inside its own timer handler.
    f->deleteLater();
}

frmStart::frmStart(Fensterprogramm &programm, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , programm_(programm)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QCoreApplication::translate("frmStart", "suche Telefon"));
    setFixedSize(platform::Pixel(6060), platform::Pixel(4335));

    QPalette grau = palette();
    grau.setColor(QPalette::Window, QColor(192, 192, 192));
    // The picture carries words: its file is a translatable text.
    const QPixmap splash(QCoreApplication::translate("frmStart", ":/bilder/splash.png"));
    if (!splash.isNull())
        grau.setBrush(QPalette::Window, splash.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setPalette(grau);
    setAutoFillBackground(true);

    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setAttribute(Qt::WA_TranslucentBackground);
    platzieren(lblVersion_, 960, 2040);

    Label1_ = new QLabel(QCoreApplication::translate("frmStart", "F1 - Hilfe"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAttribute(Qt::WA_TranslucentBackground);
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSizeF(8.25);
    klein.setItalic(true);
    Label1_->setFont(klein);
    QPalette weiss = Label1_->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    Label1_->setPalette(weiss);
    platzieren(Label1_, 45, 4125);

    progbarStart_ = new QProgressBar(this);
    progbarStart_->setObjectName(QStringLiteral("progbarStart"));
    progbarStart_->setTextVisible(false);
    // Ten probe passes of four steps fill the bar.
    progbarStart_->setRange(0, 40);
    progbarStart_->setValue(0);
    platzieren(progbarStart_, 1450, 4180, 4605, 150);

    tmrStart_ = new QTimer(this);
    tmrStart_->setObjectName(QStringLiteral("tmrStart"));
    // One shot from the event loop, so the search begins only after ladenUndZeigen() has had its
    // turn to show the window.
    tmrStart_->setSingleShot(true);
    tmrStart_->setInterval(100);
    connect(tmrStart_, &QTimer::timeout, this, &frmStart::tmrStartTimer);

    platform::FensterMittigStellen(*this);
}

frmStart::~frmStart()
{
    // Deletion is deferred, so an old window can die after its successor was loaded; the
    // comparison keeps it from clearing the successor's pointer.
    if (g_startfenster == this)
        g_startfenster = nullptr;
}

bool frmStart::laden()
{
    // Comes before folders and settings are touched; on failure ladenUndZeigen() unloads the
    // window and returns false.
    if (!platform::EinzigeInstanzSichern())
        return false;

    lblVersion_->setText(QStringLiteral("v") + Programm::Version);
    // The label was sized while still empty, so it has to grow to fit the version text.
    lblVersion_->adjustSize();

    platform::KonfigOrdnerAnlegen();

    if (!QFile::exists(mdlMain::IniDatei()))
        portDialogZeigen();

    mdlEinstellungen::EinstellungenLaden(programm_.einstellungen());

    // The search starts by itself only if the stored version equals the program's own. Any
    // difference, older or newer, leads to the port dialog and leaves the timer idle.
    if (mdlMain::IniLesen(QStringLiteral("frmEinstellungen"), QStringLiteral("Version")) != Programm::Version)
        portDialogZeigen();
    else
        tmrStart_->start();
    return true;
}

void frmStart::portDialogZeigen()
{
    frmEinstellungen &dialog = programm_.einstellungen();
    dialog.ersteWahlTreffen();
    // Remembered for ladenUndZeigen(), which decides about showing the window only after laden()
    // has returned.
    versteckt_ = true;
    hide();
    dialog.zeigen();
}

void frmStart::tmrStartTimer()
{
    tmrStart_->stop();
    mdlInit::TelefonSuchen(programm_);
    // The search may have unloaded this window already; g_startfenster then no longer points here
    // and a second unload is skipped.
    if (g_startfenster == this)
        entladen();
}

void frmStart::closeEvent(QCloseEvent *ev)
{
    // The search runs inside this window; it ends through its own questions.
    ev->ignore();
}

void frmStart::keyPressEvent(QKeyEvent *ev)
{
    // F1 ends here; other keys get the default handling of QWidget.
    if (ev->key() == Qt::Key_F1) {
        Programm::HilfeZeigen();
        return;
    }
    QWidget::keyPressEvent(ev);
}
