/*
 * Builds the controls of the picture tab, wires them to Logobefehle or to its own signals, and
 * keeps the current logo with the two images its preview can show. vorschauZeigen stores a logo,
 * vorschauNeuZeigen picks the image by the state of chkBmpKonv, and logoFuer hands out the stored
 * logo or makes a new one when path, model or options differ. The two option boxes are saved in
 * the settings and act only while chkBmpKonv is ticked and enabled. The constructor's order
 * matters: the controls come first, then the commands, then the connections between them.
 */
#include "DisplaybildSeite.h"

#include "Bildanzeige.h"
#include "Logobefehle.h"
#include "mdlKonverter.h"

#include "platform/Dateiarten.h"
#include "settings/mdlMain.h"
#include "platform/Modelle.h"
#include "platform/Raster.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

using platform::Beschriftung;
using platform::benennen;
using platform::grafikKnopf;
using platform::platzieren;

namespace {

// gespeichertAn reads and optionGeklickt writes under these names; changing one means choices
// already stored are no longer found.
const QString Abschnitt = QStringLiteral("frmBmpMid");
const QString FehlerstreuungSchluessel = QStringLiteral("Fehlerstreuung");
const QString SeitenverhaeltnisSchluessel = QStringLiteral("SeitenverhaeltnisBeibehalten");

// Only the exact text "1" counts as on; anything else, empty text included, leaves the option off.
bool gespeichertAn(const QString &schluessel)
{
    return mdlMain::IniLesen(Abschnitt, schluessel) == QStringLiteral("1");
}

// A picture box with the classic sunken 2-pixel border.
QLabel *bildfeld(QWidget *eltern)
{
    auto *feld = new QLabel(eltern);
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setLineWidth(2);
    // The label stretches its pixmap itself, so a resize by modellAnwenden needs no new picture.
    feld->setScaledContents(true);
    return feld;
}

QToolButton *bildKnopf(QWidget *eltern, const QString &name, const QString &beschriftung, const QString &tipp,
                       const QString &bild)
{
    // `bild` is the bare file name; the resource prefix is put in front here.
    return grafikKnopf(eltern, name, beschriftung, tipp, QStringLiteral(":/bilder/") + bild, Beschriftung::NurBild);
}

} // namespace

// The window is the Qt parent of this object and of the frames made here, and deletes them with
// itself; the raw pointers are not to be deleted by hand.
DisplaybildSeite::DisplaybildSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster, Telefonkanal &kanal)
    : QObject(fenster)
{
    // Both frames must stand before befehleVerbinden, which connects the buttons and the box
    // created in them.
    vorschauRahmenBauen(fenster);
    telefonRahmenBauen(fenster);

    cmdBmpSenden =
        grafikKnopf(fenster, QStringLiteral("cmdBmpSenden"),
                    QCoreApplication::translate("DisplaybildSeite", "ü&bertragen"),
                    QCoreApplication::translate("DisplaybildSeite", "überträgt Bild / Klingelton an das Telefon"),
                    QStringLiteral(":/bilder/knopf_uebertragen.png"));
    platzieren(cmdBmpSenden, 4200, 5280, 975, 735);
    // Enabled once a file to send is selected.
    cmdBmpSenden->setEnabled(false);

    pic2 = new QLabel(fenster);
    benennen(pic2, QStringLiteral("pic2"), QString());
    platzieren(pic2, 0, 0, 285, 225);
    pic2->hide();
    const platform::Raster &leinwand = mdlKonverter::Leinwand();
    // With pic2 as the context, the connection ends when the label is destroyed, so a later change
    // of the canvas cannot reach a deleted label.
    connect(&leinwand, &platform::Raster::geaendert, pic2,
            [this, &leinwand] { pic2->setPixmap(QPixmap::fromImage(leinwand.bild())); });

    // Created after the controls, because it is given this object and works them, and before
    // befehleVerbinden, which uses it as the receiver.
    befehle = new Logobefehle(*this, hauptfenster, kanal);
    befehleVerbinden();
}

void DisplaybildSeite::befehleVerbinden()
{
    // clicked, not toggled: only the user's click switches the pattern; the
    // program's own changes of the box (96 dpi check, editor) set it themselves.
    connect(chkBmpKonv, &QCheckBox::clicked, befehle, &Logobefehle::BilderAnpassenGeklickt);
    connect(cmdBmpLesen, &QToolButton::clicked, befehle, &Logobefehle::BildLesen);
    connect(cmdBmpLöschen, &QToolButton::clicked, befehle, &Logobefehle::BildLoeschen);
    connect(cmdBmpSpeichern, &QToolButton::clicked, befehle, &Logobefehle::BildSpeichern);
    // Signal to signal: these three clicks are passed on as this object's own signals, for the
    // owner to act on, and no command of Logobefehle is called here.
    connect(cmdBmpSenden, &QToolButton::clicked, this, &DisplaybildSeite::sendenGeklickt);
    connect(cmdBildBearbeiten, &QToolButton::clicked, this, &DisplaybildSeite::bildBearbeitenGeklickt);
    connect(cmdBildBearbeitenDirekt, &QToolButton::clicked, this, &DisplaybildSeite::logoBearbeitenGeklickt);
}

QString DisplaybildSeite::dateimuster(bool bilderAnpassen)
{
    // Pictures of any other kind than BMP can only be sent converted.
    return platform::Bildmuster(bilderAnpassen);
}

void DisplaybildSeite::gruppenZeigen(bool sichtbar)
{
    // cmdBmpSenden is left out on purpose: it is a child of the window, not of a frame, and stays
    // visible when another tab hides these groups.
    for (QWidget *gruppe : std::initializer_list<QWidget *>{frameBmp, frameBmpVorschau, chkBmpKonv})
        gruppe->setVisible(sichtbar);
}

bool DisplaybildSeite::bilderAnpassen() const { return chkBmpKonv->isChecked(); }

void DisplaybildSeite::anpassungEinschalten() { chkBmpKonv->setChecked(true); }

void DisplaybildSeite::vorschauZeigen(const mdlKonverter::Logo &logo)
{
    // Stored even when the file is no picture, so logoFuer finds it by path, model and options
    // instead of making it again.
    logo_ = logo;
    // A file that is no picture leaves the preview as it was; the logo is
    // then the white rectangle, which is what the send delivers.
    if (!logo.geladen())
        return;
    vorschauBild_ = logo.bild.pixel;
    // Decoded from the logo's own BMP bytes, so the preview shows what the file holds. If they
    // cannot be decoded the image is null, and vorschauNeuZeigen falls back to the picture.
    vorschauLogo_ = QImage::fromData(logo.datei, "BMP");
    vorschauNeuZeigen();
}

// Three cases: the same path, model and options return the stored logo; only the options differ,
// and it is remade from the stored logo; another path or model, or no logo yet, starts from the
// file. Ticking chkFehlerstreuung after a pick, for example, leaves anderesBild false and takes
// the second way.
mdlKonverter::Logo DisplaybildSeite::logoFuer(const QString &pfad, qint32 telefontyp)
{
    const bool anderesBild = logo_.leer() || logo_.pfad != pfad || logo_.telefontyp != telefontyp;
    if (!anderesBild && logo_.optionen == logooptionen())
        return logo_;
    // Not previewed so (another model since the pick, or no file browser
    // beside the tab): made now, as the pick makes it.
    const QImage leinwandVorher = logo_.leinwand;
    logo_ = anderesBild ? mdlKonverter::LogoErzeugen(pfad, telefontyp, logooptionen())
                        : mdlKonverter::LogoErzeugen(logo_, logooptionen());
    // QImage compares contents, so the canvas is redrawn only when its picture really differs.
    if (logo_.leinwand != leinwandVorher)
        mdlKonverter::LeinwandZeigen(logo_);
    return logo_;
}

void DisplaybildSeite::vorschauNeuZeigen()
{
    // Without a decoded logo the picture stands in, even while the box is ticked. After
    // vorschauLeeren both images are null and the grey stays.
    const QImage &zeigen = chkBmpKonv->isChecked() && !vorschauLogo_.isNull() ? vorschauLogo_ : vorschauBild_;
    if (!zeigen.isNull())
        Bildanzeige::Zeigen(imgVorschauUser, zeigen);
}

void DisplaybildSeite::vorschauLeeren()
{
    // All three go together: an image left behind would come back over the grey at the next toggle
    // of chkBmpKonv.
    logo_ = {};
    vorschauBild_ = {};
    vorschauLogo_ = {};
    // Until setzeHintergrund has been called the pointer is null, and Hintergrund then draws the
    // grey itself.
    imgVorschauUser->setPixmap(Bildanzeige::Hintergrund(imgHintergrund_));
}

void DisplaybildSeite::sendenFreigeben(bool frei)
{
    cmdBmpSenden->setEnabled(frei);
    // Emitted on each call, also when the state stays the same.
    emit sendenAngeboten(frei);
}

void DisplaybildSeite::sendenKlicken()
{
    // The visible frame tells that this tab is in front, since the button itself is shared.
    // click() goes through the normal signal, so sendenGeklickt follows as after a mouse click.
    if (cmdBmpSenden->isEnabled() && frameBmp->isVisible())
        cmdBmpSenden->click();
}

void DisplaybildSeite::modellAnwenden(const Masse &masse)
{
    // Only sizes change, positions stay. The pixmap already in picLoad and imgVorschauUser is
    // merely stretched until a new one is set.
    pic2->resize(masse.pic2.pixel());
    picLoad->resize(masse.picLoad.pixel());
    imgVorschauUser->resize(masse.imgVorschauUser.pixel());
}

void DisplaybildSeite::anpassungAbschalten()
{
    // Unticking a ticked box emits toggled, which switches the preview to the unconverted picture.
    // setEnabled emits no toggled, so optionenFreigeben is called directly to settle the option
    // boxes on the final state.
    chkBmpKonv->setChecked(false);
    chkBmpKonv->setEnabled(false);
    optionenFreigeben();
}

// Read from the boxes at each call, also while they are greyed out, so logoFuer compares against
// their present state.
mdlKonverter::Logooptionen DisplaybildSeite::logooptionen() const
{
    return {.reduktion = chkFehlerstreuung->isChecked() ? mdlKonverter::Farbreduktion::Fehlerstreuung
                                                        : mdlKonverter::Farbreduktion::Naechste,
            .seitenverhaeltnisBeibehalten = chkSeitenverhaeltnis->isChecked()};
}

void DisplaybildSeite::optionenBauen()
{
    chkFehlerstreuung =
        new QCheckBox(QCoreApplication::translate("DisplaybildSeite", "Fehlerstreuung"), frameBmpVorschau);
    benennen(chkFehlerstreuung, QStringLiteral("chkFehlerstreuung"), chkFehlerstreuung->text(),
             QCoreApplication::translate(
                 "DisplaybildSeite", "Farbfehler werden auf die Nachbarpunkte verteilt: Fotos behalten ihre Farbtöne"));
    chkFehlerstreuung->setChecked(gespeichertAn(FehlerstreuungSchluessel));
    // chkBmpKonv ends at 120 + 1500 = 1620 in the same row, which leaves a gap of 60; a longer
    // caption there needs this box moved.
    platzieren(chkFehlerstreuung, 1680, 1500, 1395, 255);

    chkSeitenverhaeltnis =
        new QCheckBox(QCoreApplication::translate("DisplaybildSeite", "Seitenverhältnis beibehalten"),
                      frameBmpVorschau);
    benennen(chkSeitenverhaeltnis, QStringLiteral("chkSeitenverhaeltnis"), chkSeitenverhaeltnis->text(),
             QCoreApplication::translate("DisplaybildSeite",
                                         "Das Logo zeigt die Bildmitte, ohne das Bild zu stauchen"));
    chkSeitenverhaeltnis->setChecked(gespeichertAn(SeitenverhaeltnisSchluessel));
    // The row ends at 1770 + 255 = 2025, just inside the frame's height of 2060.
    platzieren(chkSeitenverhaeltnis, 120, 1770, 2955, 255);

    // clicked again, so restoring the saved ticks above neither writes the settings nor asks for a
    // new conversion.
    for (QCheckBox *option : {chkFehlerstreuung, chkSeitenverhaeltnis})
        connect(option, &QCheckBox::clicked, this, &DisplaybildSeite::optionGeklickt);
    connect(chkBmpKonv, &QCheckBox::toggled, this, &DisplaybildSeite::optionenFreigeben);
    // The program ticks the box too (editor, 96 dpi check): the preview follows.
    connect(chkBmpKonv, &QCheckBox::toggled, this, &DisplaybildSeite::vorschauNeuZeigen);
    // chkBmpKonv was ticked before toggled was connected, so the starting state has to be applied
    // by hand.
    optionenFreigeben();
}

void DisplaybildSeite::optionGeklickt()
{
    // Both options are written whichever was clicked, and before the signal, so a receiver that
    // reads the settings finds the new values.
    mdlMain::IniSchreiben(Abschnitt, FehlerstreuungSchluessel, chkFehlerstreuung->isChecked() ? QStringLiteral("1")
                                                                                             : QStringLiteral("0"));
    mdlMain::IniSchreiben(Abschnitt, SeitenverhaeltnisSchluessel,
                          chkSeitenverhaeltnis->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    emit logooptionenGeaendert();
}

// The options act on the adjustment only.
void DisplaybildSeite::optionenFreigeben()
{
    // Only the enabled state changes; the ticks survive and apply again once chkBmpKonv is ticked.
    for (QCheckBox *option : {chkFehlerstreuung, chkSeitenverhaeltnis})
        option->setEnabled(chkBmpKonv->isChecked() && chkBmpKonv->isEnabled());
}

void DisplaybildSeite::vorschauRahmenBauen(QWidget *fenster)
{
    frameBmpVorschau = new QGroupBox(fenster);
    benennen(frameBmpVorschau, QStringLiteral("frameBmpVorschau"),
             QCoreApplication::translate("DisplaybildSeite", "Vorschau"));
    // Taller than the 1,790 twips of the classic layout by one row, for the
    // box "Seitenverhältnis beibehalten".
    platzieren(frameBmpVorschau, 360, 4200, 3135, 2060);

    QLabel *lblVorschau = platform::textLabel(frameBmpVorschau, QStringLiteral("lblVorschau"),
                                              QCoreApplication::translate("DisplaybildSeite", "Vorschau"));
    platzieren(lblVorschau, 120, 45, 1500, 240);

    imgVorschauUser = new QLabel(frameBmpVorschau);
    benennen(imgVorschauUser, QStringLiteral("imgVorschauUser"),
             QCoreApplication::translate("DisplaybildSeite", "Vorschau"));
    imgVorschauUser->setScaledContents(true);
    platzieren(imgVorschauUser, 120, 300, 2363, 1050);

    chkBmpKonv = new QCheckBox(QCoreApplication::translate("DisplaybildSeite", "Bilder anpassen"), frameBmpVorschau);
    benennen(chkBmpKonv, QStringLiteral("chkBmpKonv"), chkBmpKonv->text(),
             QCoreApplication::translate("DisplaybildSeite",
                                         "Bilder werden automatisch auf die Displaygröße angepaßt"));
    chkBmpKonv->setChecked(true);
    platzieren(chkBmpKonv, 120, 1500, 1500, 255);
    // Must follow the creation of chkBmpKonv, whose signal and state optionenBauen uses, and of
    // imgVorschauUser, which the connected preview slot draws on.
    optionenBauen();

    cmdBildBearbeiten = bildKnopf(frameBmpVorschau, QStringLiteral("cmdBildBearbeiten"),
                                  QCoreApplication::translate("DisplaybildSeite", "Bild bearbeiten"),
                                  QCoreApplication::translate("DisplaybildSeite", "Bild bearbeiten"),
                                  QStringLiteral("knopf_bild_bearbeiten.png"));
    platzieren(cmdBildBearbeiten, 2505, 300, 570, 570);
}

void DisplaybildSeite::telefonRahmenBauen(QWidget *fenster)
{
    frameBmp = new QGroupBox(QCoreApplication::translate("DisplaybildSeite", "Telefon"), fenster);
    benennen(frameBmp, QStringLiteral("frameBmp"), frameBmp->title());
    platzieren(frameBmp, 5520, 3480, 3375, 2535);

    QLabel *lblAktuell = platform::textLabel(frameBmp, QStringLiteral("lblAktuell"),
                                             QCoreApplication::translate("DisplaybildSeite", "aktuell"));
    platzieren(lblAktuell, 120, 270, 1500, 240);

    picLoad = bildfeld(frameBmp);
    benennen(picLoad, QStringLiteral("picLoad"), QCoreApplication::translate("DisplaybildSeite", "aktuell"),
             QCoreApplication::translate("DisplaybildSeite", "dieses Bild ist im R10 gespeichert"));
    // A starting size only; modellAnwenden replaces it with the model's.
    platzieren(picLoad, 120, 510, 2370, 1050);

    cmdBmpLesen =
        bildKnopf(frameBmp, QStringLiteral("cmdBmpLesen"), QCoreApplication::translate("DisplaybildSeite", "Lesen"),
                  QCoreApplication::translate("DisplaybildSeite", "Aktuell gespeichertes Bild anzeigen"),
                  QStringLiteral("knopf_bild_lesen.png"));
    cmdBmpSpeichern = bildKnopf(frameBmp, QStringLiteral("cmdBmpSpeichern"),
                                QCoreApplication::translate("DisplaybildSeite", "Speichern"),
                                QCoreApplication::translate("DisplaybildSeite", "Aktuelle gespeichertes Bild sichern"),
                                QStringLiteral("knopf_bild_sichern.png"));
    cmdBmpLöschen =
        bildKnopf(frameBmp, QStringLiteral("cmdBmpLöschen"), QCoreApplication::translate("DisplaybildSeite", "Löschen"),
                  QCoreApplication::translate("DisplaybildSeite", "Aktuell gespeichertes Bild löschen"),
                  QStringLiteral("knopf_bild_loeschen.png"));
    cmdBildBearbeitenDirekt = bildKnopf(frameBmp, QStringLiteral("cmdBildBearbeitenDirekt"),
                                        QCoreApplication::translate("DisplaybildSeite", "Logo bearbeiten"),
                                        QCoreApplication::translate("DisplaybildSeite", "Logo bearbeiten"),
                                        QStringLiteral("knopf_logo_bearbeiten.png"));
    // Steps of 690 with buttons 600 wide leave gaps of 90: they start at 120, 810, 1500 and 2190,
    // and the last ends at 2790, inside the frame's 3375. A fifth would end at 3480, beyond it.
    int links = 120;
    for (QToolButton *knopf : {cmdBmpLesen, cmdBmpSpeichern, cmdBmpLöschen, cmdBildBearbeitenDirekt}) {
        platzieren(knopf, links, 1830, 600, 600);
        links += 690;
    }
}
