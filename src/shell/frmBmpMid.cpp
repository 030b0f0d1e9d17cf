#include "frmBmpMid.h"

#include "Modellansicht.h"
#include "Programm.h"
#include "Webbrowser.h"
#include "frmEnde.h"
#include "mdlBmpMid.h"
#include "mdlInit.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "editor/EditorSeite.h"
#include "editor/Editorbefehle.h"
#include "link/Telefonkanal.h"
#include "link/Telefonvorgang.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "logo/mdlKonverter.h"
#include "platform/Bildschirm.h"
#include "platform/Dateiarten.h"
#include "platform/Hintergrund.h"
#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Programmende.h"
#include "platform/Raster.h"
#include "platform/Sprache.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"
#include "ringtone/KlingeltonSeite.h"
#include "ringtone/Klingeltonbefehle.h"
#include "ringtone/Klingeltonvorschau.h"
#include "settings/frmEinstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <utility>

using mdlBmpMid::TabBildeditor;
using mdlBmpMid::TabDisplaybild;
using mdlBmpMid::TabKlingeltoene;
using platform::benennen;
using platform::platzieren;

namespace {

constexpr quint32 Blau = 0xFF0000;
constexpr int StatusTakt = 40;
// The status bar runs from 1 to 148 and starts again.
constexpr int StatusUeberlauf = 149;

QLabel *weissesLabel(QWidget *eltern, const QString &name, const QString &text)
{
    QLabel *label = platform::textLabel(eltern, name, text);
    QPalette weiss = label->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(weiss);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The light grey used to blank previews; drawn here when its picture is missing.
QPixmap hintergrundBild()
{
    QPixmap bild(QStringLiteral(":/bilder/hintergrund.png"));
    if (bild.isNull()) {
        bild = QPixmap(9, 2);
        bild.fill(QColor(191, 191, 191));
    }
    return bild;
}

} // namespace

frmBmpMid::frmBmpMid(Fensterprogramm &programm, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , programm_(programm)
    , kanal_(programm.kanal())
{
    setObjectName(QStringLiteral("frmBmpMid"));
    setFixedSize(platform::Pixel(10110), platform::Pixel(6660));
    // The classic 8-point dialog font the places and sizes are designed for.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);

    bauen();
    laden();

    // Pictures and ringtones dropped from a file manager are chosen.
    setAcceptDrops(true);
    // Keyboard preview: the window sees Escape and F1 before its controls.
    qApp->installEventFilter(this);
    platform::FensterAufBildschirmHalten(*this);
}

frmBmpMid::~frmBmpMid() = default;

void frmBmpMid::bauen()
{
    // Created bottom to top: the groups lie on the tab strip, the preview
    // frames on the file browser, the editor above all other tab content.
    TabStr1_ = new QTabWidget(this);
    benennen(TabStr1_, QStringLiteral("TabStr1"), QString());
    for (const QString &tab : {TabDisplaybild, TabBildeditor, TabKlingeltoene}) {
        const int index = TabStr1_->addTab(new QWidget, platform::Uebersetzt("mdlBmpMid", tab));
        TabStr1_->tabBar()->setTabData(index, tab);
    }
    platzieren(TabStr1_, 120, 120, 8895, 6300);

    dateiauswahl_ = new Dateiauswahl(this, *this);
    displaybild_ = new DisplaybildSeite(this, *this, kanal_);
    klingeltoene_ = new KlingeltonSeite(this, *this, kanal_);
    editor_ = new EditorSeite(this, *this);

    telefonBilderBauen();
    knoepfeBauen();
    statuszeileBauen();

    lblPfad_ = platform::textLabel(this, QStringLiteral("lblPfad"));
    platzieren(lblPfad_, 5640, 0, 3000, 240);
    lblPfad_->hide();

    imgHintergrund_ = new QLabel(this);
    benennen(imgHintergrund_, QStringLiteral("imgHintergrund"), QString());
    imgHintergrund_->setPixmap(hintergrundBild());
    imgHintergrund_->move(platform::Pixel(7800), platform::Pixel(600));
    imgHintergrund_->adjustSize();
    imgHintergrund_->hide();

    tabsVerbinden();
    connect(TabStr1_, &QTabWidget::currentChanged, this, &frmBmpMid::tabWechseln);
}

// Every way one tab's code reaches another's, in one place.
void frmBmpMid::tabsVerbinden()
{
    displaybild_->setzeHintergrund(imgHintergrund_);
    dateiauswahl_->setzeHintergrund(imgHintergrund_);

    Logobefehle *logo = displaybild_->befehle;
    Dateiliste *dateien = dateiauswahl_->filDateien;
    connect(logo, &Logobefehle::dateimusterGeaendert, dateien, &Dateiliste::setzeMuster);
    connect(logo, &Logobefehle::dateienGeaendert, dateien, &Dateiliste::aktualisieren);
    connect(displaybild_, &DisplaybildSeite::sendenGeklickt, this, &frmBmpMid::senden);
    // The browser converts the picked picture for the logo preview as the
    // logo tab's boxes say, and offers it for sending.
    dateiauswahl_->setzeLogooptionen(displaybild_->logooptionen());
    connect(displaybild_, &DisplaybildSeite::logooptionenGeaendert, dateiauswahl_,
            [this] { dateiauswahl_->LogooptionenAnwenden(displaybild_->logooptionen()); });
    connect(dateiauswahl_, &Dateiauswahl::vorschauBild, displaybild_, &DisplaybildSeite::vorschauZeigen);
    connect(dateiauswahl_, &Dateiauswahl::vorschauGeleert, displaybild_, &DisplaybildSeite::vorschauLeeren);
    connect(dateiauswahl_, &Dateiauswahl::sendenFreigeben, displaybild_, &DisplaybildSeite::sendenFreigeben);
    connect(displaybild_, &DisplaybildSeite::sendenAngeboten, dateiauswahl_, &Dateiauswahl::setzeSendenAngeboten);
    connect(dateiauswahl_, &Dateiauswahl::sendenVerlangt, displaybild_, &DisplaybildSeite::sendenKlicken);

    Editorbefehle *editor = editor_->befehle;
    connect(editor, &Editorbefehle::logoSendenVerlangt, this, &frmBmpMid::senden);
    connect(editor, &Editorbefehle::bilderAnpassenVerlangt, displaybild_, &DisplaybildSeite::anpassungEinschalten);
    connect(editor, &Editorbefehle::editorVerlangt, this, [this] { tabAufschlagen(TabBildeditor); });
    connect(displaybild_, &DisplaybildSeite::bildBearbeitenGeklickt, editor, &Editorbefehle::BildBearbeiten);
    connect(displaybild_, &DisplaybildSeite::logoBearbeitenGeklickt, this, [logo, editor] {
        if (logo->LogoBereitstellen())
            editor->LogoBearbeiten();
    });

    KlingeltonSeite *klingeltoene = klingeltoene_;
    connect(dateiauswahl_, &Dateiauswahl::vorschauSchliessen, klingeltoene, &KlingeltonSeite::AbspielerSchliessen);
    connect(dateiauswahl_, &Dateiauswahl::klingeltonGewaehlt, klingeltoene, &KlingeltonSeite::MidiVorschau);
    connect(dateiauswahl_, &Dateiauswahl::klingeltonAbspielen, klingeltoene, &KlingeltonSeite::MidiAbspielen);
    connect(klingeltoene->vorschau, &Klingeltonvorschau::sendenFreigeben, displaybild_,
            &DisplaybildSeite::sendenFreigeben);
    connect(klingeltoene->vorschau, &Klingeltonvorschau::leinwandLeerenVerlangt, this,
            [this] { mdlKonverter::Leinwand().BildSetzen(imgHintergrund_->pixmap().toImage()); });
}

// The shared send button and the editor's send: the ringtone on the tab
// "Klingeltöne", else the logo. The preview stops first; the file list has
// the focus afterwards.
void frmBmpMid::senden()
{
    klingeltoene_->VorschauAnhalten();
    if (tabTag_ == TabKlingeltoene)
        klingeltoene_->speicherbefehle->Senden();
    else
        displaybild_->befehle->Senden();
    dateiauswahl_->filDateien->setFocus();
}

void frmBmpMid::telefonBilderBauen()
{
    for (const Modellansicht &ansicht : Modellansichten()) {
        const platform::Modell *modell = platform::ModellFuer(ansicht.index);
        auto *bild = new QLabel(this);
        benennen(bild, QString::fromLatin1(ansicht.bildName), modell ? QString::fromLatin1(modell->name) : QString());
        bild->setPixmap(platform::ProgrammBild(QStringLiteral(":/bilder/") + QString::fromLatin1(ansicht.bildDatei)));
        bild->setScaledContents(true);
        platzieren(bild, 9120, 120, ansicht.bildBreite, ansicht.bildHoehe);
        bild->hide();
        telefonBilder_.push_back(bild);
    }
}

void frmBmpMid::knoepfeBauen()
{
    Command3_ =
        platform::grafikKnopf(this, QStringLiteral("Command3"), QCoreApplication::translate("frmBmpMid", "Setup"),
                              QString(), QStringLiteral(":/bilder/knopf_setup.png"));
    platzieren(Command3_, 9120, 4800, 855, 735);
    connect(Command3_, &QToolButton::clicked, this, &frmBmpMid::setupKlick);

    cmdEnde_ = platform::grafikKnopf(this, QStringLiteral("cmdEnde"), QCoreApplication::translate("frmBmpMid", "Ende"),
                                     QString(), QStringLiteral(":/bilder/knopf_ende.png"));
    platzieren(cmdEnde_, 9120, 5670, 855, 735);
    connect(cmdEnde_, &QToolButton::clicked, this, &frmBmpMid::endeKlick);

    lblHilfe_ = weissesLabel(this, QStringLiteral("lblHilfe"), QCoreApplication::translate("frmBmpMid", "F1 - Hilfe"));
    lblHilfe_->move(platform::Pixel(9220), platform::Pixel(6430));
    lblHilfe_->adjustSize();
}

void frmBmpMid::statuszeileBauen()
{
    lblStatus_ =
        weissesLabel(this, QStringLiteral("lblStatus"), QCoreApplication::translate("frmBmpMid", "Abfrage läuft..."));
    lblStatus_->move(platform::Pixel(120), platform::Pixel(6435));
    lblStatus_->adjustSize();
    lblStatus_->hide();

    progbarStatus_ = new QProgressBar(this);
    benennen(progbarStatus_, QStringLiteral("progbarStatus"), QCoreApplication::translate("frmBmpMid", "Fortschritt"));
    progbarStatus_->setTextVisible(false);
    platzieren(progbarStatus_, 2160, 6465, 6840, 150);
    progbarStatus_->hide();

    tmrStatus_ = new QTimer(this);
    tmrStatus_->setObjectName(QStringLiteral("tmrStatus"));
    tmrStatus_->setInterval(StatusTakt);
    connect(tmrStatus_, &QTimer::timeout, this, &frmBmpMid::tmrStatusTimer);
}

void frmBmpMid::laden()
{
    setWindowTitle(QStringLiteral("zevizizaz") + QStringLiteral(" v") + Programm::Version
                   + QCoreApplication::translate("frmBmpMid", "  -  Korvane Bild- & Klingeltoneditor"));
    dateiauswahl_->filDateien->setzeMuster(DisplaybildSeite::dateimuster(true));
    platform::HintergrundZeichnen(*this, Blau, false);
    klingeltoene_->KlingeltonSeiteEinrichten();
    eingerichtetFuer_ = kanal_.telefontyp();
    if (!mdlInit::SchriftPruefen()) {
        editor_->wegenSchriftgroesseSperren();
        displaybild_->anpassungAbschalten();
        dateiauswahl_->filDateien->setzeMuster(DisplaybildSeite::dateimuster(false));
    }

    // The groups of "Displaybild" show first.
    klingeltoene_->gruppenZeigen(false);
    editor_->zeigen(false);
    tabTag_ = TabDisplaybild;
}

void frmBmpMid::aktivieren()
{
    mdlBmpMid::LayoutSetzen(*this);
    if (kanal_.telefontyp() != eingerichtetFuer_)
        modellEinrichten();
    // The ringtone folder first, so the lists end on the logo folder.
    if (mdlBmpMid::PfadLaden(*this, TabKlingeltoene) && mdlBmpMid::PfadLaden(*this, TabDisplaybild))
        return;
    setzeAuswahlPfad(platform::ProgrammOrdner());
    mdlBmpMid::PfadSichern(*this, TabKlingeltoene);
    mdlBmpMid::PfadSichern(*this, TabDisplaybild);
}

// A search after Setup found another model. What the window holds for the
// old phone goes: the ringtone page is set up anew, the logo read from the
// old phone is dropped and the picked file converted for the new one. An
// open ringtone tab asks the new phone once the window is up.
void frmBmpMid::modellEinrichten()
{
    eingerichtetFuer_ = kanal_.telefontyp();
    klingeltoene_->KlingeltonSeiteEinrichten();
    displaybild_->befehle->LogoVergessen();
    dateiauswahl_->VorschauAktualisieren();
    if (tabTag_ != TabKlingeltoene)
        return;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || tabTag_ != TabKlingeltoene)
            return;
        Telefonvorgang abfrage(kanal_, this);
        if (abfrage.gestartet())
            klingelstandAbfragen();
    });
}

QString frmBmpMid::tabName(int index) const { return TabStr1_->tabBar()->tabData(index).toString(); }

void frmBmpMid::tabAufschlagen(const QString &tab)
{
    for (int i = 0; i < TabStr1_->count(); ++i)
        if (tabName(i) == tab)
            TabStr1_->setCurrentIndex(i);
}

void frmBmpMid::tabAufschlagenOhneWechsel(const QString &tab)
{
    const QSignalBlocker stumm(TabStr1_);
    tabAufschlagen(tab);
}

bool frmBmpMid::DateiOeffenbar(const QString &pfad)
{
    return QFileInfo(pfad).isFile() && platform::DateiartVon(pfad) != platform::Dateiart::Nichts;
}

void frmBmpMid::DateiOeffnen(const QString &pfad)
{
    if (!DateiOeffenbar(pfad))
        return;
    vorgemerkteDatei_ = QFileInfo(pfad).absoluteFilePath();
    vorgemerkteDateiOeffnen();
}

void frmBmpMid::vorgemerkteDateiOeffnen()
{
    if (vorgemerkteDatei_.isEmpty() || !isVisible() || !isEnabled() || QApplication::activeModalWidget())
        return;
    const QString pfad = std::exchange(vorgemerkteDatei_, QString());
    // Gone meanwhile (a file waiting while the window was busy).
    if (!DateiOeffenbar(pfad))
        return;
    const bool bild = platform::DateiartVon(pfad) == platform::Dateiart::Bild;
    QPointer<frmBmpMid> selbst(this);
    // The switch to the ringtone tab asks the phone, which may take a while.
    tabAufschlagen(bild ? TabDisplaybild : TabKlingeltoene);
    if (!selbst || !isVisible())
        return;
    // A picture that can only be sent converted ticks "Bilder anpassen",
    // where the screen allows the conversion.
    if (bild && !displaybild_->bilderAnpassen() && !platform::OhneAnpassungAngeboten(pfad)
        && mdlInit::SchriftPruefen()) {
        displaybild_->anpassungEinschalten();
        dateiauswahl_->filDateien->setzeMuster(DisplaybildSeite::dateimuster(true));
    }
    dateiauswahl_->DateiZeigen(pfad);
}

void frmBmpMid::tabWechseln(int index)
{
    Telefonvorgang wechsel(kanal_, this);
    if (!wechsel.gestartet()) {
        // Switched by an event inside a running operation: the strip goes
        // back to the tab that is shown.
        tabAufschlagenOhneWechsel(tabTag_);
        return;
    }
    const QString neu = tabName(index);
    setzeAuswahlPfad(QString());
    klingeltoene_->AbspielerSchliessen();
    if (neu == TabDisplaybild)
        zuDisplaybild();
    else if (neu == TabKlingeltoene)
        zuKlingeltoenen();
    else
        zuBildeditor();
    tabTag_ = neu;
}

void frmBmpMid::zuDisplaybild()
{
    editor_->zeigen(false);
    mdlBmpMid::PfadSichern(*this, tabTag_);
    ordnerDesTabsZeigen(TabDisplaybild);
    dateiauswahl_->filDateien->setzeMuster(DisplaybildSeite::dateimuster(displaybild_->bilderAnpassen()));
    gruppenZeigen(TabDisplaybild);
}

void frmBmpMid::zuKlingeltoenen()
{
    editor_->zeigen(false);
    mdlBmpMid::PfadSichern(*this, tabTag_);
    ordnerDesTabsZeigen(TabKlingeltoene);
    dateiauswahl_->filDateien->setzeMuster(platform::Klingeltonmuster());
    gruppenZeigen(TabKlingeltoene);
    displaybild_->vorschauLeeren();

    // The queries run inside the switch: the window stays locked until it ends.
    klingelstandAbfragen();
}

void frmBmpMid::klingelstandAbfragen()
{
    // Without a phone there is nothing to ask; the controls keep their values.
    if (kanal_.ohneTelefon())
        return;
    klingeltoene_->KlingeltonAbfragen();
    const platform::Modell *modell = kanal_.modell();
    if (modell && modell->klingeloptionen) {
        klingeltoene_->AlarmartAbfragen();
        klingeltoene_->VibrationAbfragen();
    }
}

void frmBmpMid::gruppenZeigen(const QString &tab)
{
    const bool bild = tab == TabDisplaybild;
    displaybild_->gruppenZeigen(bild);
    klingeltoene_->gruppenZeigen(!bild);
    dateiauswahl_->setzeKlingeltonseite(!bild);
}

void frmBmpMid::zuBildeditor()
{
    mdlBmpMid::PfadSichern(*this, tabTag_);
    editor_->EditorBetreten();
    editor_->zeigen(true);
    klingeltoene_->unterEditorVerbergen();
    dateiauswahl_->setzeKlingeltonseite(false);
}

void frmBmpMid::ordnerDesTabsZeigen(const QString &tab)
{
    if (mdlBmpMid::PfadLaden(*this, tab))
        return;
    // A saved folder that is gone (a removed stick, a deleted folder): the
    // lists start again at the program's folder, without a message.
    const QString ordner = platform::ProgrammOrdner();
    dateiauswahl_->drvPlatte->setzeLaufwerk(Laufwerksliste::laufwerkVon(ordner));
    dateiauswahl_->dirVerzeichnis->setzePfad(ordner);
}

void frmBmpMid::setupKlick()
{
    frmEinstellungen &dialog = programm_.einstellungen();
    dialog.abbruchZeigen(true);
    QPointer<frmBmpMid> selbst(this);
    dialog.modalZeigen();
    // Abbruch leaves the window up: it is active again. After Speichern it
    // stays hidden until the new search shows it.
    if (selbst && isVisible())
        aktivieren();
}

void frmBmpMid::endeKlick()
{
    mdlBmpMid::PfadSichern(*this, tabTag_);
    kanal_.PortSchliessen();
    frmEnde::zeigen();
    hide();
}

void frmBmpMid::tmrStatusTimer()
{
    int wert = progbarStatus_->value() + 1;
    if (wert >= StatusUeberlauf)
        wert = 1;
    progbarStatus_->setValue(wert);
}

void frmBmpMid::showEvent(QShowEvent *ereignis)
{
    // Shown by the program (a search, the port dialog); restoring from the
    // task bar is no new activation.
    if (!ereignis->spontaneous()) {
        platform::FensterStellen(*this, mdlBmpMid::LageLaden());
        aktivieren();
    }
    QWidget::showEvent(ereignis);
    // Not inside the show: the tab switch may ask the phone.
    QTimer::singleShot(0, this, &frmBmpMid::vorgemerkteDateiOeffnen);
}

// Back from a dialog: a file that came meanwhile is opened now.
void frmBmpMid::changeEvent(QEvent *ereignis)
{
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && !vorgemerkteDatei_.isEmpty())
        QTimer::singleShot(0, this, &frmBmpMid::vorgemerkteDateiOeffnen);
}

namespace {

// The first local file of a drag that the window opens.
QString gezogeneDatei(const QMimeData *daten)
{
    if (!daten || !daten->hasUrls())
        return {};
    for (const QUrl &adresse : daten->urls()) {
        if (adresse.isLocalFile() && frmBmpMid::DateiOeffenbar(adresse.toLocalFile()))
            return adresse.toLocalFile();
    }
    return {};
}

} // namespace

void frmBmpMid::dragEnterEvent(QDragEnterEvent *ereignis)
{
    if (isEnabled() && !gezogeneDatei(ereignis->mimeData()).isEmpty())
        ereignis->acceptProposedAction();
}

void frmBmpMid::dropEvent(QDropEvent *ereignis)
{
    const QString datei = gezogeneDatei(ereignis->mimeData());
    if (!isEnabled() || datei.isEmpty())
        return;
    ereignis->acceptProposedAction();
    // After the drop has ended: the drag source waits for it.
    QTimer::singleShot(0, this, [this, datei] { DateiOeffnen(datei); });
}

void frmBmpMid::hideEvent(QHideEvent *ereignis)
{
    // Hidden by the program or closed (Ende, Setup's Speichern, the close
    // box, the program's end); minimising keeps the place.
    if (!ereignis->spontaneous())
        mdlBmpMid::LageSichern(platform::FensterlageVon(*this));
    QWidget::hideEvent(ereignis);
}

void frmBmpMid::closeEvent(QCloseEvent *ereignis)
{
    const bool vomProgramm = vomProgramm_;
    vomProgramm_ = false;
    // While a phone operation runs the window closes once the operation,
    // broken off, has ended.
    if (!vomProgramm && !isEnabled()) {
        ereignis->ignore();
        if (kanal_.belegt())
            schliessenSobaldFrei(Schliessen::WieBenutzer);
        return;
    }
    mdlBmpMid::PfadSichern(*this, tabTag_);
    kanal_.PortSchliessen();
    ereignis->accept();
    if (vomProgramm)
        platform::ProgrammBeenden();
    else
        frmEnde::zeigen();
}

bool frmBmpMid::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() != QEvent::KeyPress || !objekt->isWidgetType()
        || static_cast<QWidget *>(objekt)->window() != this)
        return false;
    switch (static_cast<QKeyEvent *>(ereignis)->key()) {
    case Qt::Key_F1:
        Webbrowser::HilfeZeigen();
        return true;
    case Qt::Key_Escape:
        // Ignored while a phone operation or a tab switch runs.
        if (!isEnabled() || !isVisible())
            return false;
        vomProgrammSchliessen();
        return true;
    default:
        return false;
    }
}

bool frmBmpMid::bedienbar() const { return isEnabled(); }

void frmBmpMid::schliessenSobaldFrei(Schliessen wie)
{
    if (nachVorgang_ != Schliessen::VomProgramm)
        nachVorgang_ = wie;
    if (!isEnabled() && kanal_.belegt()) {
        programm_.VorgangZumEndeAbbrechen();
        return;
    }
    // Not from inside whatever asked: the closing destroys what it ran in.
    QTimer::singleShot(0, this, [this] {
        const Schliessen wie = std::exchange(nachVorgang_, Schliessen::Nicht);
        if (wie == Schliessen::VomProgramm)
            vomProgrammSchliessen();
        else if (wie == Schliessen::WieBenutzer)
            close();
    });
}

void frmBmpMid::setzeBedienbar(bool bedienbar)
{
    // A disabled window loses its keyboard focus: without this, a user who
    // steps a scroll bar with the keys would have to click it after each step.
    if (!bedienbar && isEnabled()) {
        QWidget *fokus = QApplication::focusWidget();
        fokusVorDemVorgang_ = fokus && isAncestorOf(fokus) ? fokus : nullptr;
    }
    setEnabled(bedienbar);
    if (bedienbar && nachVorgang_ != Schliessen::Nicht) {
        schliessenSobaldFrei(nachVorgang_);
        return;
    }
    if (bedienbar && fokusVorDemVorgang_ && fokusVorDemVorgang_->isEnabled() && fokusVorDemVorgang_->isVisible())
        fokusVorDemVorgang_->setFocus(Qt::OtherFocusReason);
    if (bedienbar && !vorgemerkteDatei_.isEmpty())
        QTimer::singleShot(0, this, &frmBmpMid::vorgemerkteDateiOeffnen);
}

void frmBmpMid::statusZeigen(const QString &text)
{
    lblStatus_->setText(text);
    lblStatus_->adjustSize();
    lblStatus_->show();
}

void frmBmpMid::statusVerbergen() { lblStatus_->hide(); }

void frmBmpMid::fortschrittZeigen() { progbarStatus_->show(); }

void frmBmpMid::fortschrittVerbergen() { progbarStatus_->hide(); }

void frmBmpMid::setzeFortschrittMaximum(int maximum) { progbarStatus_->setMaximum(maximum); }

void frmBmpMid::setzeFortschritt(int wert) { progbarStatus_->setValue(wert); }

void frmBmpMid::animationStarten() { tmrStatus_->start(); }

void frmBmpMid::animationAnhalten() { tmrStatus_->stop(); }

QString frmBmpMid::auswahlPfad() const { return lblPfad_->text(); }

void frmBmpMid::setzeAuswahlPfad(const QString &pfad)
{
    if (pfad == lblPfad_->text())
        return;
    lblPfad_->setText(pfad);
    dateiauswahl_->VorschauAktualisieren();
}

void frmBmpMid::vomProgrammSchliessen()
{
    vomProgramm_ = true;
    close();
}
