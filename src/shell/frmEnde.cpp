/*
 * Builds the exit screen and keeps one loaded instance of it in g_ende. zeigen() creates the
 * window when none is loaded and otherwise brings the existing one forward. The constructor places
 * the button hidden, lays two link areas over the picture and starts the timer that reveals the
 * button. Releases of the mouse over those areas arrive in eventFilter(), which hands a completed
 * click to imgUrlKlick(), while the button ends the program directly.
 */
#include "frmEnde.h"

#include "Webbrowser.h"

#include "platform/Bildschirm.h"
#include "platform/Meldung.h"
#include "platform/Programmende.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

using platform::platzieren;

namespace {

// Set by zeigen() and cleared in the destructor too, so it does not dangle whichever way the
// window is destroyed.
frmEnde *g_ende = nullptr;

constexpr int EndeVerzoegerung = 1000;

// Falls back to the system's pointing hand when the picture cannot be loaded.
QCursor verweisZeiger()
{
    const QPixmap zeiger(QStringLiteral(":/bilder/zeiger_link.png"));
    if (zeiger.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The picture's fingertip is its top-left corner.
    return QCursor(zeiger, 0, 0);
}

} // namespace

void frmEnde::zeigen()
{
    if (!g_ende)
        g_ende = new frmEnde;
    g_ende->show();
    g_ende->raise();
    g_ende->activateWindow();
}

frmEnde *frmEnde::geladenes() { return g_ende; }

void frmEnde::entladen()
{
    delete g_ende;
    g_ende = nullptr;
}

frmEnde::frmEnde(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmEnde"));
    setWindowTitle(QStringLiteral("zevizizaz"));
    setFixedSize(platform::Pixel(7170), platform::Pixel(5385));

    QPalette grund = palette();
    grund.setColor(QPalette::Window, QColor(0, 0, 96));
    // The picture carries words: its file is a translatable text.
    const QPixmap abschied(QCoreApplication::translate("frmEnde", ":/bilder/abschied.png"));
    // Stretched to the window without keeping its proportions; if it fails to load, the dark blue
    // set above remains.
    if (!abschied.isNull())
        grund.setBrush(QPalette::Window, abschied.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    setPalette(grund);
    setAutoFillBackground(true);

    // Grey, whatever the picture behind it.
    cmdEnde_ = new QToolButton(this);
    cmdEnde_->setText(QCoreApplication::translate("frmEnde", "Ende"));
    platform::benennen(cmdEnde_, QStringLiteral("cmdEnde"), cmdEnde_->text());
    cmdEnde_->setAutoFillBackground(true);
    cmdEnde_->setPalette(QPalette(QColor(192, 192, 192)));
    platzieren(cmdEnde_, 40, 4810, 855, 495);
    // An explicitly hidden child stays hidden when its parent is shown, so the button waits for
    // Timer1_.
    cmdEnde_->hide();
    connect(cmdEnde_, &QToolButton::clicked, this, [] { platform::ProgrammBeenden(); });

    verweiseBauen();

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setTimerType(Qt::PreciseTimer);
    Timer1_->setInterval(EndeVerzoegerung);
    // Later ticks find the button shown already and change nothing.
    connect(Timer1_, &QTimer::timeout, cmdEnde_, &QWidget::show);
    // The delay counts from construction, not from show(): a later zeigen() of the same window
    // finds the button already there.
    Timer1_->start();

    platform::FensterMittigStellen(*this);
}

frmEnde::~frmEnde()
{
    if (g_ende == this)
        g_ende = nullptr;
}

void frmEnde::verweiseBauen()
{
    const QString tipp = QCoreApplication::translate("frmEnde", "%1 besuchen").arg(Webbrowser::Produktseite().host());
    const QCursor zeiger = verweisZeiger();
    for (int i = 0; i < int(imgUrl_.size()); ++i) {
        auto *flaeche = new QLabel(this);
        platform::benennen(flaeche, QStringLiteral("imgUrl(%1)").arg(i), tipp, tipp);
        flaeche->setAttribute(Qt::WA_TranslucentBackground);
        flaeche->setCursor(zeiger);
        // QLabel has no clicked signal, so the window watches the label's events itself.
        flaeche->installEventFilter(this);
        imgUrl_[i] = flaeche;
    }
    // Starts right of the button, which ends at 40 + 855 = 895 twips; their heights overlap, their
    // widths do not.
    platzieren(imgUrl_[0], 1200, 4080, 5775, 975);
    // The negative left edge is cut off by the window, leaving 1575 - 120 = 1455 twips to click.
    platzieren(imgUrl_[1], -120, 240, 1575, 975);
}

bool frmEnde::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const bool verweis = objekt == imgUrl_[0] || objekt == imgUrl_[1];
    if (verweis && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        // A click is a release over the area it was pressed in.
        if (maus->button() == Qt::LeftButton
            && static_cast<QWidget *>(objekt)->rect().contains(maus->position().toPoint()))
            imgUrlKlick();
        // Used up for either area, even when another button or a release outside meant no click.
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void frmEnde::imgUrlKlick()
{
    if (Webbrowser::Oeffnen(Webbrowser::Produktseite()))
        return;
    platform::Meldung::zeigen(QCoreApplication::translate("frmEnde", "Die Webseite konnte nicht geöffnet werden."),
                              platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                              QStringLiteral("zevizizaz"));
}
