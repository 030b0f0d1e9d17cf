#include "frmEinstellungen.h"

#include "Schnittstellen.h"
#include "link/Telefonkanal.h"
#include "mdlEinstellungen.h"
#include "mdlMain.h"
#include "platform/Bildschirm.h"
#include "platform/Hintergrund.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"
#include "platform/Version.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

const QString Abschnitt = QStringLiteral("frmEinstellungen");

// The dialog is laid out in twips.
constexpr QRect twips(int x, int y, int breite, int hoehe)
{
    return QRect(platform::Pixel(x), platform::Pixel(y), platform::Pixel(breite), platform::Pixel(hoehe));
}

constexpr QSize Fenstergroesse(platform::Pixel(5280), platform::Pixel(1965));
constexpr QRect FrameCom = twips(120, 120, 3975, 1695);
constexpr QRect CmdAbbruch = twips(4200, 240, 975, 735);
constexpr QRect CmdOK = twips(4200, 1080, 975, 735);

// The devices' rows below the frame, in line with the COM options' first
// column and across the window; each row makes the window taller by its height.
constexpr int GeraeteOben = 1860;
constexpr int GeraeteZeile = 300;
constexpr int GeraeteLinks = 120 + 240;
constexpr int GeraeteBreite = 5280 - GeraeteLinks - 120;
// Often enough that a device plugged in shows within a second; a look at a
// folder or two costs next to nothing.
constexpr int GeraeteTaktMs = 500;

// Places of "COM 1" to "COM 8" inside the frame: three columns, top to bottom.
constexpr std::array<QRect, 8> OptCOM = {
    twips(240, 360, 855, 255),  twips(240, 660, 855, 255),  twips(240, 960, 855, 255),
    twips(1320, 360, 855, 255), twips(1320, 660, 855, 255), twips(1320, 960, 855, 255),
    twips(2520, 360, 855, 255), twips(2520, 660, 855, 255),
};

QStringList adapterPfade(const QList<platform::SeriellesGeraet> &adapter)
{
    QStringList pfade;
    for (const platform::SeriellesGeraet &geraet : adapter)
        pfade << geraet.pfad;
    return pfade;
}

// A long name gives way in its middle, where by-id names differ least; the
// style decides how much room the mark takes, so the text shrinks until the
// whole option fits.
void beschriftungEinpassen(QRadioButton &option, const QString &text)
{
    option.setText(text);
    for (int platz = option.width(); option.sizeHint().width() > option.width() && platz > 0; platz -= 4)
        option.setText(option.fontMetrics().elidedText(text, Qt::ElideMiddle, platz));
}

QToolButton *bildKnopf(QWidget *eltern, const char *name, const QString &beschriftung, const QString &bild,
                       const QRect &platz)
{
    QToolButton *knopf = platform::grafikKnopf(eltern, QLatin1String(name), beschriftung, QString(), bild);
    knopf->setGeometry(platz);
    return knopf;
}

} // namespace

void frmEinstellungen::entladen()
{
    hide();
    // From inside Speichern or Abbruch the click is still on the stack.
    if (inAktion_)
        entladenBeantragt_ = true;
    else
        delete this;
}

frmEinstellungen::frmEinstellungen(Telefonkanal &kanal, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , kanal_(kanal)
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(QCoreApplication::translate("frmEinstellungen", "zevizizaz - Einstellungen"));
    setFixedSize(Fenstergroesse);
    steuerelementeAnlegen();
    schriftEinpassen();
    platform::HintergrundZeichnen(*this, 0xFF0000, false);
}

bool frmEinstellungen::beschriftungenPassen() const
{
    if (frameCom_->minimumSizeHint().width() > frameCom_->width())
        return false;
    for (const QRadioButton *option : optCOM_) {
        if (option->sizeHint().width() > option->width() || option->sizeHint().height() > option->height())
            return false;
    }
    for (const QToolButton *knopf : {cmdAbbruch_, cmdOK_}) {
        if (knopf->fontMetrics().horizontalAdvance(knopf->text()) + 4 > knopf->width())
            return false;
    }
    return true;
}

// The places are fixed in twips; a desktop font larger than the classic
// 8 points would cut the captions, so the dialog's font shrinks until they fit.
void frmEinstellungen::schriftEinpassen()
{
    constexpr qreal KleinstePunktgroesse = 6.0;
    QFont schrift = font();
    if (schrift.pointSizeF() <= 0)
        return; // a font in pixels: leave it as the desktop has it
    while (!beschriftungenPassen() && schrift.pointSizeF() > KleinstePunktgroesse) {
        schrift.setPointSizeF(qMax(KleinstePunktgroesse, schrift.pointSizeF() - 0.5));
        setFont(schrift);
    }
}

void frmEinstellungen::steuerelementeAnlegen()
{
    frameCom_ = new QGroupBox(QCoreApplication::translate("frmEinstellungen",
                                                          "An welchem Port ist das Datenkabel ageschlossen?"),
                              this);
    frameCom_->setObjectName(QStringLiteral("frameCom"));
    frameCom_->setAccessibleName(frameCom_->title());
    frameCom_->setGeometry(FrameCom);

    // White captions stay readable on the blue ramp; the option marks keep
    // their own colours.
    const QPalette ursprung = frameCom_->palette();
    QPalette hell = ursprung;
    hell.setColor(QPalette::WindowText, Qt::white);
    hell.setColor(QPalette::Text, Qt::white);
    frameCom_->setPalette(hell);

    optionFarben_ = hell;
    optionFarben_.setColor(QPalette::Text, ursprung.color(QPalette::Text));

    gruppe_ = new QButtonGroup(this);
    gruppe_->setExclusive(true);
    for (int i = 0; i < int(optCOM_.size()); ++i) {
        auto *option = new QRadioButton(QStringLiteral("COM %1").arg(i + 1), frameCom_);
        option->setObjectName(QStringLiteral("optCOM%1").arg(i + 1));
        option->setAccessibleName(option->text());
        option->setGeometry(OptCOM[i]);
        option->setPalette(optionFarben_);
        gruppe_->addButton(option, i + 1);
        optCOM_[i] = option;
    }

    cmdAbbruch_ = bildKnopf(this, "cmdAbbruch", QCoreApplication::translate("frmEinstellungen", "Abbruch"),
                            QStringLiteral(":/bilder/knopf_abbruch.png"), CmdAbbruch);
    cmdAbbruch_->hide();
    cmdOK_ = bildKnopf(this, "cmdOK", QCoreApplication::translate("frmEinstellungen", "Speichern"),
                       QStringLiteral(":/bilder/knopf_speichern.png"), CmdOK);
    connect(cmdOK_, &QToolButton::clicked, this, &frmEinstellungen::speichern);
    connect(cmdAbbruch_, &QToolButton::clicked, this, &frmEinstellungen::abbrechen);

    tmrGeraete_ = new QTimer(this);
    tmrGeraete_->setObjectName(QStringLiteral("tmrGeraete"));
    tmrGeraete_->setInterval(GeraeteTaktMs);
    connect(tmrGeraete_, &QTimer::timeout, this, &frmEinstellungen::geraeteAuffrischen);
}

void frmEinstellungen::optionWaehlen(int portNummer)
{
    if (portNummer >= 1 && portNummer <= int(optCOM_.size()))
        optCOM_[portNummer - 1]->setChecked(true);
}

int frmEinstellungen::gewaehlterPort() const
{
    const int id = gruppe_->checkedId();
    return id >= 1 && id <= int(optCOM_.size()) ? id : 0;
}

void frmEinstellungen::geraetWaehlen(const QString &geraet)
{
    if (!genannt_.contains(geraet)) {
        genannt_ << geraet;
        angebotErneuern();
    }
    for (qsizetype i = 0; i < angebot_.size(); ++i) {
        if (angebot_.at(i).geraet == geraet)
            optGeraete_.at(i)->setChecked(true);
    }
}

QString frmEinstellungen::gewaehltesGeraet() const
{
    const qsizetype zeile = optGeraete_.indexOf(gruppe_->checkedButton());
    return zeile < 0 ? QString() : angebot_.at(zeile).geraet;
}

void frmEinstellungen::ersteWahlTreffen()
{
    geraeteAuffrischen();
    const bool nichtsGespeichert = !mdlMain::IniLesen(Abschnitt, QStringLiteral("Comport"));
    const bool einAdapter = adapter_.size() == 1 && angebot_.size() == 1;
    if (nichtsGespeichert && einAdapter)
        optGeraete_.first()->setChecked(true);
    else
        optionWaehlen(1);
}

void frmEinstellungen::abbruchZeigen(bool sichtbar) { cmdAbbruch_->setVisible(sichtbar); }

// Modality only takes effect on a window that is shown anew; a dialog already
// shown with that modality is just brought to the front.
void frmEinstellungen::anzeigen(Qt::WindowModality modalitaet)
{
    if (isVisible() && windowModality() != modalitaet && modalitaet == Qt::ApplicationModal)
        hide();
    if (!isVisible()) {
        setWindowModality(modalitaet);
        platform::FensterMittigStellen(*this);
    }
    show();
    raise();
    activateWindow();
}

void frmEinstellungen::zeigen() { anzeigen(Qt::NonModal); }

void frmEinstellungen::modalZeigen()
{
    anzeigen(Qt::ApplicationModal);

    QPointer<frmEinstellungen> selbst(this);
    QEventLoop schleife;
    connect(this, &frmEinstellungen::verborgen, &schleife, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &schleife, &QEventLoop::quit);
    if (isVisible())
        schleife.exec(QEventLoop::DialogExec);
    if (selbst && !selbst->isVisible())
        selbst->setWindowModality(Qt::NonModal);
}

void frmEinstellungen::setzeNachSpeichern(std::function<void()> a) { nachSpeichern_ = std::move(a); }
void frmEinstellungen::setzeNachAbbruch(std::function<void()> a) { nachAbbruch_ = std::move(a); }

void frmEinstellungen::showEvent(QShowEvent *ev)
{
    geraeteAlsTipps();
    eingestelltesGeraet_ = settings::EingestelltesGeraet();
    geraeteAuffrischen();
    tmrGeraete_->start();
    // Opening the dialog shows the saved port. Coming back to it from another
    // application (the window system's show after minimising included) keeps
    // a choice not saved yet.
    if (!ev->spontaneous() && QFileInfo::exists(mdlMain::IniDatei()))
        mdlEinstellungen::EinstellungenLaden(*this);
    QWidget::showEvent(ev);
}

void frmEinstellungen::hideEvent(QHideEvent *ev)
{
    QWidget::hideEvent(ev);
    tmrGeraete_->stop();
    genannt_.clear();
    // A spontaneous hide is the window system's (minimised, other desktop).
    if (!ev->spontaneous())
        emit verborgen();
}

void frmEinstellungen::closeEvent(QCloseEvent *ev)
{
    // The user leaves only by Speichern or Abbruch. A close by the program
    // itself (the application quitting) goes through.
    if (ev->spontaneous())
        ev->ignore();
    else
        QWidget::closeEvent(ev);
}

void frmEinstellungen::keyPressEvent(QKeyEvent *ev)
{
    if (ev->key() == Qt::Key_Escape && ev->modifiers() == Qt::NoModifier) {
        if (!cmdAbbruch_->isHidden())
            cmdAbbruch_->click();
        return;
    }
    QWidget::keyPressEvent(ev);
}

// The settings may name other devices since the last showing.
void frmEinstellungen::geraeteAlsTipps()
{
    for (int i = 0; i < int(optCOM_.size()); ++i) {
        const QString geraet = settings::GeraetFuerPort(i + 1);
        optCOM_[i]->setToolTip(geraet);
        optCOM_[i]->setAccessibleDescription(geraet);
    }
}

// Asks the system about the devices only when the folders show a change.
void frmEinstellungen::geraeteAuffrischen()
{
    const QList<platform::SeriellesGeraet> adapter = platform::Adapterliste();
    // A device named once in this showing stays offered, plugged in or not.
    QStringList genannt = genannt_;
    for (const QString &name : {eingestelltesGeraet_, gewaehltesGeraet()}) {
        if (!name.isEmpty() && !genannt.contains(name))
            genannt << name;
    }
    if (adapter == adapter_ && genannt == genannt_)
        return;
    adapter_ = adapter;
    genannt_ = genannt;
    angebotErneuern();
}

void frmEinstellungen::angebotErneuern()
{
    const QList<settings::Geraeteangebot> angebot =
        settings::GeraeteAnbieten(adapter_, platform::GeraeteBeschreiben(adapterPfade(adapter_)), genannt_);
    if (angebot != angebot_)
        geraeteZeigen(angebot);
}

// The rows are made anew; the device chosen stays chosen.
void frmEinstellungen::geraeteZeigen(const QList<settings::Geraeteangebot> &angebot)
{
    const QString gewaehlt = gewaehltesGeraet();
    qDeleteAll(optGeraete_);
    optGeraete_.clear();
    angebot_ = angebot;
    for (int zeile = 0; zeile < int(angebot.size()); ++zeile) {
        QRadioButton *option = geraeteOption(zeile, angebot.at(zeile));
        option->setChecked(angebot.at(zeile).geraet == gewaehlt);
        optGeraete_ << option;
    }
    setFixedSize(Fenstergroesse + QSize(0, platform::Pixel(GeraeteZeile * int(angebot.size()))));
}

QRadioButton *frmEinstellungen::geraeteOption(int zeile, const settings::Geraeteangebot &angebot)
{
    auto *option = new QRadioButton(this);
    option->setObjectName(QStringLiteral("optGeraet%1").arg(zeile + 1));
    option->setGeometry(twips(GeraeteLinks, GeraeteOben + zeile * GeraeteZeile, GeraeteBreite, 255));
    option->setPalette(optionFarben_);
    beschriftungEinpassen(*option, angebot.beschriftung);
    option->setAccessibleName(option->text());
    option->setToolTip(angebot.geraet);
    option->setAccessibleDescription(angebot.geraet);
    gruppe_->addButton(option);
    option->show();
    return option;
}

void frmEinstellungen::speichern()
{
    mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Version"), platform::ProgrammVersion);
    const QString geraet = gewaehltesGeraet();
    if (!geraet.isEmpty())
        mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Comport"), geraet);
    else if (const int port = gewaehlterPort())
        mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Comport"), QString::number(port));
    kanal_.PortSchliessen();
    hide();
    nachAktion(nachSpeichern_);
}

void frmEinstellungen::abbrechen()
{
    mdlEinstellungen::EinstellungenLaden(*this);
    hide();
    nachAktion(nachAbbruch_);
}

// Runs the shell's hook; the hook may unload this very dialog.
void frmEinstellungen::nachAktion(const std::function<void()> &aktion)
{
    if (!aktion)
        return;
    const std::function<void()> kopie = aktion;
    inAktion_ = true;
    kopie();
    inAktion_ = false;
    if (entladenBeantragt_)
        deleteLater();
}
