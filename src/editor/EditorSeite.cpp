/*
 * Builds the logo editor's page inside one group frame and ties its controls to an Editordokument,
 * whose one logo appears both in the large canvas and in the small preview. Pointer events from
 * the canvas first move the brush square and the coordinates, then reach the Werkzeugkasten, which
 * sees the page only through a Seitenumgebung. Colour and brush width run one way: a control sets
 * the document, and the document's signal updates the square and the width label. The constructor
 * builds the widgets first and connects them afterwards, so values set while building reach no
 * slot. A model applied later sets sizes and the colours on offer.
 */
#include "EditorSeite.h"

#include "Editorbefehle.h"

#include "platform/Bildlaufleiste.h"
#include "platform/Schriftdialog.h"
#include "platform/Sprache.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

using platform::Beschriftung;
using platform::benennen;
using platform::grafikKnopf;
using platform::platzieren;
using platform::textLabel;

namespace {

const QColor Leinwandgrau(0xC0, 0xC0, 0xC0);

// A picture box with the classic sunken 2-pixel border and a grey ground.
Leinwand *bildfeld(const platform::Raster &logo, int faktor, QWidget *eltern, const QString &name,
                   const QString &sichtbarerName)
{
    auto *feld = new Leinwand(logo, faktor, eltern);
    benennen(feld, name, sichtbarerName);
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setLineWidth(2);
    // A child widget does not paint its own ground by default; without this the palette's Window
    // colour set below would not show.
    feld->setAutoFillBackground(true);
    QPalette grund = feld->palette();
    grund.setColor(QPalette::Window, Leinwandgrau);
    feld->setPalette(grund);
    return feld;
}

QGroupBox *rahmen(QWidget *eltern, const QString &name, const QString &titel, const QString &tipp = {})
{
    auto *box = new QGroupBox(titel, eltern);
    benennen(box, name, titel, tipp);
    return box;
}

// One of a group of graphical option buttons: exactly one stays pressed.
QToolButton *werkzeug(QWidget *eltern, const QString &name, const QString &beschriftung, const QString &tipp,
                      const QString &bild)
{
    QToolButton *knopf =
        grafikKnopf(eltern, name, beschriftung, tipp, QStringLiteral(":/bilder/") + bild, Beschriftung::NurBild);
    // Auto-exclusive buttons exclude each other only within the same parent. The tools and the
    // colours sit in different frames and so form two groups; a button moved to another frame
    // would drop out of its group.
    knopf->setCheckable(true);
    knopf->setAutoExclusive(true);
    knopf->setIconSize(QSize(24, 24));
    return knopf;
}

// A colour button shows its colour as its face.
QToolButton *neuerFarbknopf(QWidget *eltern, const QString &name, const QString &tipp, QColor gesicht)
{
    auto *knopf = new QToolButton(eltern);
    knopf->setText(tipp);
    benennen(knopf, name, tipp, tipp);
    QPixmap flaeche(16, 16);
    flaeche.fill(gesicht);
    QPainter rand(&flaeche);
    rand.setPen(Qt::darkGray);
    // With a one-pixel pen this outline runs through pixels 0 to 15, the very edge of the 16-pixel
    // face. Without it the white face would have no visible border.
    rand.drawRect(0, 0, 15, 15);
    knopf->setIcon(QIcon(flaeche));
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    knopf->setCheckable(true);
    knopf->setAutoExclusive(true);
    return knopf;
}

// What the tools may reach of the page: the drawing, the fill switch and the text.
class Seitenumgebung final : public Malumgebung {
public:
    // Keeps references rather than values, so a tool asking in the middle of its work gets the
    // tick and the text as they are at that moment. The document and both widgets must therefore
    // outlive this object.
    Seitenumgebung(Editordokument &dokument, const QCheckBox &gefuellt, const QPlainTextEdit &text)
        : dokument_(dokument), gefuellt_(gefuellt), text_(text)
    {
    }
    Editordokument &dokument() override { return dokument_; }
    bool gefuellt() const override { return gefuellt_.isChecked(); }
    QString text() const override { return text_.toPlainText(); }

private:
    Editordokument &dokument_;
    const QCheckBox &gefuellt_;
    const QPlainTextEdit &text_;
};

QLabel *halter(QWidget *eltern, const QString &name)
{
    auto *label = new QLabel(eltern);
    benennen(label, name, QString());
    // Hidden explicitly: Qt would otherwise show the label together with its parent when the page
    // appears.
    label->hide();
    return label;
}

} // namespace

// The page object and its frame are both children of the window, and the document is a child of
// the page, so Qt's parent chain deletes them. The document has to exist before the first build
// step, because the canvas is constructed on its logo.
EditorSeite::EditorSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster)
    : QObject(fenster)
    , hauptfenster_(hauptfenster)
    , dokument_(new Editordokument(this))
{
    frameBmpEditor = new QGroupBox(fenster);
    benennen(frameBmpEditor, QStringLiteral("frameBmpEditor"),
             QCoreApplication::translate("EditorSeite", "Bildeditor"));
    // It covers the other tabs' groups that share its place.
    frameBmpEditor->setAutoFillBackground(true);
    platzieren(frameBmpEditor, 240, 600, 8655, 5730);

    // The build steps come before all connecting, since the connections use the finished widgets.
    // Siblings created later lie above earlier ones, which is why the brush square, made in the
    // first step, is raised only after the last.
    leinwandBauen();
    vorschauBauen();
    farbenBauen();
    formenBauen();
    befehleBauen();
    halterBauen();
    // The brush square floats above everything on the page.
    picDD->raise();
    verbinden();
    werkzeugeVerbinden();
    // Created last, when every widget it could reach through the page exists, and before
    // befehleVerbinden, which needs it as the receiver.
    befehle = new Editorbefehle(*this, hauptfenster);
    befehleVerbinden();
}

void EditorSeite::EditorBetreten() { befehle->EditorBetreten(); }

// Only the commands handled by Editorbefehle are connected here; Command2 goes straight to the
// document and is connected in verbinden.
void EditorSeite::befehleVerbinden()
{
    connect(cmdEditorNeu, &QToolButton::clicked, befehle, &Editorbefehle::NeueZeichnung);
    connect(cmdBMPöffnen, &QToolButton::clicked, befehle, &Editorbefehle::BildOeffnen);
    connect(cmdEditorSpeichern, &QToolButton::clicked, befehle, &Editorbefehle::BildSpeichern);
    connect(cmdEditorSenden, &QToolButton::clicked, befehle, &Editorbefehle::Senden);
}

void EditorSeite::zeigen(bool sichtbar)
{
    // Showing is not enough on its own, as the groups of other tabs occupy the same place; the
    // frame must also come to the front. Hiding leaves the stacking order alone.
    frameBmpEditor->setVisible(sichtbar);
    if (sichtbar)
        frameBmpEditor->raise();
}

// isVisible also depends on the parents: while the window itself is hidden this is false, even
// after zeigen(true).
bool EditorSeite::sichtbar() const { return frameBmpEditor->isVisible(); }

// Fits the page to a phone model. A null model is allowed: the brush square, the holders and the
// colour buttons are still reset and both canvases are told, but sizes and logo stay as they were,
// and masse is not read.
void EditorSeite::modellAnwenden(const platform::Modell *modell, const Masse &masse)
{
    // The brush square: 4·w + 1 pixels for the brush width w.
    const int seite = 4 * vscrlMalBreite->value() + 1;
    // The position is converted from layout units, while the side is already in pixels: width 1
    // gives 5, width 5 gives 21.
    picDD->setGeometry(platform::Pixel(8280), platform::Pixel(1920), seite, seite);

    // The holders take the canvas size from before this layout.
    imgEdit->resize(picEdit->size());
    for (QLabel *schritt : imgHistory)
        schritt->resize(imgEdit->size());
    // Back to the full choice first, which is what remains without a model; with one, farbenSetzen
    // then hides what it does not offer. White is never hidden and needs no showing.
    for (QToolButton *farbe : {optFarbeRot, optFarbeGrün, optFarbeBlau, optFarbeSchwarz})
        farbe->show();

    picEdit->modellAnwenden(modell);
    picEditKlein->modellAnwenden(modell);
    if (!modell)
        return;
    picEdit->resize(masse.picEdit.pixel());
    picEditKlein->resize(masse.picEditKlein.pixel());
    // The logo takes the model's size in logo pixels, unlike the two widgets above, whose sizes
    // come from masse.
    dokument_->picEditKlein().GroesseSetzen(modell->logo);
    farbenSetzen(*modell);
}

// The colour buttons the model offers besides white; a model with a start
// colour selects it, which makes it the drawing colour.
void EditorSeite::farbenSetzen(const platform::Modell &modell)
{
    optFarbeSchwarz->setVisible(modell.schwarz);
    for (QToolButton *farbe : {optFarbeBlau, optFarbeGrün, optFarbeRot})
        farbe->setVisible(modell.bunt);
    // setChecked emits toggled, and the connection made in verbinden passes the colour on to the
    // document. A button that is already pressed emits nothing.
    if (modell.startfarbe)
        farbknopf(*modell.startfarbe)->setChecked(true);
}

void EditorSeite::wegenSchriftgroesseSperren()
{
    // The list's type is spelled out because group boxes and a canvas have no common type the
    // compiler could deduce. Disabling a frame disables everything in it; nothing in this class
    // enables these widgets again.
    for (QWidget *w : std::initializer_list<QWidget *>{frameEditorBefehle, frameEditorFarben, frameEditorForm,
                                                      frameEditorVorschau, picEdit})
        w->setEnabled(false);
    lblEditorWarnung->show();
}

void EditorSeite::leinwandBauen()
{
    // The canvas and the preview are built on the same logo of the document and differ in their
    // factor: Block here, 1 in the preview.
    picEdit = bildfeld(dokument_->picEditKlein(), Leinwand::Block, frameBmpEditor, QStringLiteral("picEdit"),
                       QCoreApplication::translate("EditorSeite", "Zeichenfläche"));
    platzieren(picEdit, 120, 120, 7635, 1635);

    // A sibling over the canvas rather than its child, so it stays red while
    // the canvas is disabled.
    lblEditorWarnung =
        textLabel(frameBmpEditor, QStringLiteral("lblEditorWarnung"),
                  QCoreApplication::translate("EditorSeite", "Deaktiviert  -  falsche Standardschriftgröße"));
    QFont fett = lblEditorWarnung->font();
    fett.setPointSize(12);
    fett.setBold(true);
    fett.setItalic(true);
    lblEditorWarnung->setFont(fett);
    QPalette rot = lblEditorWarnung->palette();
    // The colour is set for every state group, because a widget takes its text colour from the
    // group matching its state, and a locked page must not grey the warning.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        rot.setColor(gruppe, QPalette::WindowText, Qt::red);
    lblEditorWarnung->setPalette(rot);
    lblEditorWarnung->setAttribute(Qt::WA_TranslucentBackground);
    lblEditorWarnung->setAttribute(Qt::WA_TransparentForMouseEvents);
    platzieren(lblEditorWarnung, 360, 480, 7155, 450);
    lblEditorWarnung->hide();

    picDD = new QLabel(frameBmpEditor);
    benennen(picDD, QStringLiteral("picDD"), QString());
    picDD->setAutoFillBackground(true);
    QPalette schwarz = picDD->palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    picDD->setPalette(schwarz);
    // The square lies right under the pointer. If it took mouse events, the canvas would get a
    // Leave event, the filter would hide the square, and drawing beneath it would not work.
    picDD->setAttribute(Qt::WA_TransparentForMouseEvents);
    platzieren(picDD, 8280, 1920, 615, 495);
    // Shown only while the pointer is over the canvas: placed beside it, it
    // would sit there as a stray black square until the pointer moves.
    picDD->hide();
}

void EditorSeite::vorschauBauen()
{
    frameEditorVorschau = rahmen(frameBmpEditor, QStringLiteral("frameEditorVorschau"),
                                 QCoreApplication::translate("EditorSeite", "Vorschau"),
                                 QCoreApplication::translate("EditorSeite", "Bildforschau"));
    platzieren(frameEditorVorschau, 120, 3750, 1875, 1890);

    picEditKlein = bildfeld(dokument_->picEditKlein(), 1, frameEditorVorschau, QStringLiteral("picEditKlein"),
                            QCoreApplication::translate("EditorSeite", "Vorschau"));
    platzieren(picEditKlein, 120, 270, 1575, 701);

    // The three labels join without a gap to read as one "x/y": 120 + 600 = 720, where the slash
    // starts, and 720 + 240 = 960, where the second number starts. The first is right-aligned so
    // that its digits end at the slash.
    lblEditorX = textLabel(frameEditorVorschau, QStringLiteral("lblEditorX"), QStringLiteral("-"));
    lblEditorX->setAlignment(Qt::AlignRight | Qt::AlignTop);
    platzieren(lblEditorX, 120, 1530, 600, 240);
    Label5 = textLabel(frameEditorVorschau, QStringLiteral("Label5"), QStringLiteral("/"));
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platzieren(Label5, 720, 1530, 240, 240);
    lblEditorY = textLabel(frameEditorVorschau, QStringLiteral("lblEditorY"), QStringLiteral("-"));
    platzieren(lblEditorY, 960, 1530, 600, 240);
}

void EditorSeite::farbenBauen()
{
    frameEditorFarben = rahmen(frameBmpEditor, QStringLiteral("frameEditorFarben"),
                               QCoreApplication::translate("EditorSeite", "Farbe / Grösse"));
    platzieren(frameEditorFarben, 2085, 3750, 2250, 1890);

    // Faces as designed; the blue face is darker than the blue it draws with.
    optFarbeSchwarz = neuerFarbknopf(frameEditorFarben, QStringLiteral("optFarbeSchwarz"),
                                     QCoreApplication::translate("EditorSeite", "Schwarz"), Qt::black);
    optFarbeWeiß = neuerFarbknopf(frameEditorFarben, QStringLiteral("optFarbeWeiß"),
                                  QCoreApplication::translate("EditorSeite", "Weiss"), Qt::white);
    optFarbeRot = neuerFarbknopf(frameEditorFarben, QStringLiteral("optFarbeRot"),
                                 QCoreApplication::translate("EditorSeite", "Rot"), QColor(255, 0, 0));
    optFarbeGrün = neuerFarbknopf(frameEditorFarben, QStringLiteral("optFarbeGrün"),
                                  QCoreApplication::translate("EditorSeite", "Grün"), QColor(0, 255, 0));
    optFarbeBlau = neuerFarbknopf(frameEditorFarben, QStringLiteral("optFarbeBlau"),
                                  QCoreApplication::translate("EditorSeite", "Blau"), QColor(0, 0, 192));
    // Pressed before toggled is connected, so the document hears nothing of it; verbinden sets
    // black there separately. Whoever changes the start colour must change both, and the square's
    // colour in leinwandBauen too.
    optFarbeSchwarz->setChecked(true);
    // Left edges run 120, 525, 930, 1335, 1740, and the last button ends at 2115 of the frame's
    // 2250. The places are fixed: a colour hidden for a model leaves a gap and the others do not
    // move up.
    int links = 120;
    for (QToolButton *knopf : {optFarbeSchwarz, optFarbeWeiß, optFarbeRot, optFarbeGrün, optFarbeBlau}) {
        platzieren(knopf, links, 300, 375, 375);
        links += 405;
    }

    // 5 at the upper arrow: moving up makes the brush wider.
    vscrlMalBreite = new platform::Bildlaufleiste(frameEditorFarben);
    benennen(vscrlMalBreite, QStringLiteral("vscrlMalBreite"),
             QCoreApplication::translate("EditorSeite", "Pinselbreite"));
    vscrlMalBreite->setRange(1, 5);
    // Qt's default page step of 10 exceeds the whole range, so a click beside the slider would
    // jump to the end; with 1 it moves by one width.
    vscrlMalBreite->setPageStep(1);
    vscrlMalBreite->setValue(1);
    platzieren(vscrlMalBreite, 120, 780, 255, 990);
    // The text is written out to match the start value above, since the label is otherwise changed
    // only by breiteZeigen, when the document reports a new width.
    lblMalBreite = textLabel(frameEditorFarben, QStringLiteral("lblMalBreite"), QStringLiteral("1"));
    platzieren(lblMalBreite, 450, 1140, 300, 240);

    chkEditorGitter = new QCheckBox(QCoreApplication::translate("EditorSeite", "Gitter"), frameEditorFarben);
    benennen(chkEditorGitter, QStringLiteral("chkEditorGitter"), chkEditorGitter->text(),
             QCoreApplication::translate("EditorSeite", "Pixelgitter zeigen"));
    chkEditorGitter->setChecked(true);
    platzieren(chkEditorGitter, 960, 1140, 1200, 255);
}

void EditorSeite::formenBauen()
{
    frameEditorForm =
        rahmen(frameBmpEditor, QStringLiteral("frameEditorForm"), QCoreApplication::translate("EditorSeite", "Form"),
               QCoreApplication::translate("EditorSeite", "Malform"));
    platzieren(frameEditorForm, 4425, 3750, 3330, 1890);

    // Buttons start at 90, 540, 990 and so on. The frame of 3330 has room for seven: the seventh
    // spans 2790 to 3210, an eighth would start at 3240 and be cut off.
    int links = 90;
    for (const Werkzeugbeschreibung &b : werkzeugtabelle()) {
        QToolButton *knopf = werkzeug(frameEditorForm, b.objektname.toString(),
                                      platform::Uebersetzt("Werkzeugkasten", b.beschriftung.toString()),
                                      platform::Uebersetzt("Werkzeugkasten", b.tipp.toString()), b.bild.toString());
        platzieren(knopf, links, 270, 420, 420);
        links += 450;
        // werkzeugknopf uses the Werkzeugart's number as the index into this list, so the table
        // must hold the tools in the order of the enumeration, without gaps.
        werkzeugknoepfe_.push_back(knopf);
    }
    // No slot is connected yet, so this only presses the button; werkzeugeVerbinden applies the
    // toolbox's own first tool, which has to be the same one.
    werkzeugknopf(Werkzeugart::Pinsel)->setChecked(true);

    chkEditRechteckFüllen = new QCheckBox(QCoreApplication::translate("EditorSeite", "gefüllt"), frameEditorForm);
    benennen(chkEditRechteckFüllen, QStringLiteral("chkEditRechteckFüllen"), chkEditRechteckFüllen->text(),
             QCoreApplication::translate("EditorSeite", "Form gefüllt zeichnen"));
    // The fill box, the text field and the font button start disabled; from then on
    // werkzeugWaehlen alone decides by the chosen tool's properties.
    chkEditRechteckFüllen->setEnabled(false);
    platzieren(chkEditRechteckFüllen, 90, 780, 1200, 255);

    txtEditText =
        new QPlainTextEdit(QCoreApplication::translate("EditorSeite", "hier Text eingeben..."), frameEditorForm);
    benennen(txtEditText, QStringLiteral("txtEditText"), QCoreApplication::translate("EditorSeite", "Textfeld"),
             QCoreApplication::translate("EditorSeite", "Textfeld"));
    txtEditText->setEnabled(false);
    platzieren(txtEditText, 90, 1110, 2610, 690);

    cmdEditFont = grafikKnopf(frameEditorForm, QStringLiteral("cmdEditFont"),
                              QCoreApplication::translate("EditorSeite", "Schriftart"),
                              QCoreApplication::translate("EditorSeite", "Schriftart ändern"),
                              QStringLiteral(":/bilder/knopf_schrift.png"), Beschriftung::NurBild);
    cmdEditFont->setIconSize(QSize(24, 24));
    cmdEditFont->setEnabled(false);
    platzieren(cmdEditFont, 2790, 1110, 450, 450);
}

void EditorSeite::befehleBauen()
{
    frameEditorBefehle = rahmen(frameBmpEditor, QStringLiteral("frameEditorBefehle"), QString());
    platzieren(frameEditorBefehle, 7830, 2250, 720, 3240);

    // The tip serves as the button's caption as well, because only the picture is shown.
    const auto befehl = [this](const QString &name, const QString &tipp, const QString &bild) {
        return grafikKnopf(frameEditorBefehle, name, tipp, tipp, QStringLiteral(":/bilder/") + bild,
                           Beschriftung::NurBild);
    };
    cmdBMPöffnen = befehl(QStringLiteral("cmdBMPöffnen"), QCoreApplication::translate("EditorSeite", "Bild öffnen"),
                          QStringLiteral("knopf_editor_oeffnen.png"));
    cmdEditorSpeichern =
        befehl(QStringLiteral("cmdEditorSpeichern"), QCoreApplication::translate("EditorSeite", "Bild speichern"),
               QStringLiteral("knopf_editor_speichern.png"));
    cmdEditorNeu = befehl(QStringLiteral("cmdEditorNeu"), QCoreApplication::translate("EditorSeite", "neue Zeichnung"),
                          QStringLiteral("knopf_editor_neu.png"));
    cmdEditorSenden = befehl(QStringLiteral("cmdEditorSenden"),
                             QCoreApplication::translate("EditorSeite", "Bild zum Telefon übertragen"),
                             QStringLiteral("knopf_editor_senden.png"));
    Command2 =
        befehl(QStringLiteral("Command2"), QCoreApplication::translate("EditorSeite", "Änderung rückgängig machen"),
               QStringLiteral("knopf_rueckgaengig.png"));
    // Top edges run 60, 690, 1320, 1950, 2580, so the last button ends at 3180 of the frame's
    // 3240.
    int oben = 60;
    for (QToolButton *knopf : {cmdBMPöffnen, cmdEditorSpeichern, cmdEditorNeu, cmdEditorSenden, Command2}) {
        platzieren(knopf, 60, oben, 600, 600);
        oben += 630;
    }
}

void EditorSeite::halterBauen()
{
    imgEdit = halter(frameBmpEditor, QStringLiteral("imgEdit"));
    // The index starts at 0 but the object names at 1: imgHistory[0] is called "imgHistory1".
    for (int i = 0; i < int(imgHistory.size()); ++i)
        imgHistory[i] = halter(frameBmpEditor, QStringLiteral("imgHistory%1").arg(i + 1));

    imgEditorHGweiss = halter(frameBmpEditor, QStringLiteral("imgEditorHGweiss"));
    QPixmap weiss(3, 3);
    weiss.fill(Qt::white);
    imgEditorHGweiss->setPixmap(weiss);
    imgEditorHGweiss->resize(3, 3);
}

void EditorSeite::verbinden()
{
    // The layout gives the logo the model's size; until then it fills the preview.
    dokument_->picEditKlein().GroesseSetzen(picEditKlein->contentsRect().size());

    for (const auto farbe : {platform::Farbe::Schwarz, platform::Farbe::Weiss, platform::Farbe::Rot,
                             platform::Farbe::Gruen, platform::Farbe::Blau}) {
        // Toggled rather than clicked: the layout's start colour selects its button.
        connect(farbknopf(farbe), &QToolButton::toggled, this, [this, farbe](bool gewaehlt) {
            // toggled also comes from the button that springs out. Without this check the colour
            // just left would be set as well, and the result would hang on the order of the two
            // signals.
            if (gewaehlt)
                dokument_->MalfarbeSetzen(malwertVon(farbe));
        });
    }
    dokument_->MalfarbeSetzen(malwertVon(platform::Farbe::Schwarz));
    // The square follows the document rather than the buttons, so it shows the drawing colour
    // whoever set it.
    connect(dokument_, &Editordokument::malfarbeGeaendert, this, [this](Farbwert farbe) {
        QPalette quadrat = picDD->palette();
        quadrat.setColor(QPalette::Window, alsFarbe(farbe));
        picDD->setPalette(quadrat);
    });

    // The width takes the way round through the document: its breiteGeaendert signal, connected in
    // werkzeugeVerbinden, updates the label and the square.
    connect(vscrlMalBreite, &QScrollBar::valueChanged, dokument_, &Editordokument::BreiteSetzen);

    picEdit->GitterSetzen(chkEditorGitter->isChecked());
    connect(chkEditorGitter, &QCheckBox::toggled, picEdit, &Leinwand::GitterSetzen);

    connect(Command2, &QToolButton::clicked, dokument_, [this] { dokument_->HistorieSchritt(false); });

    // Without mouse tracking Qt reports moves only while a button is held, and the square would
    // not follow a pointer that merely hovers. The frame needs it too, for the filter's MouseMove
    // branch.
    picEdit->setMouseTracking(true);
    picEdit->installEventFilter(this);
    connect(picEdit, &Leinwand::bewegt, this, [this](Qt::MouseButtons, QPoint punkt) { zeigerVerfolgen(punkt); });
    frameBmpEditor->setMouseTracking(true);
    frameBmpEditor->installEventFilter(this);
}

// Takes the snapped point in the canvas's inner coordinates. Square and canvas share a parent, so
// the canvas position plus its border gives the square's place: with the 2-pixel border, a point
// at (8, 4) puts the square (11, 7) from the canvas corner.
void EditorSeite::zeigerVerfolgen(QPoint eingerastet)
{
    // The square's corner lies one canvas pixel inside the pointer's block.
    picDD->move(picEdit->pos() + picEdit->contentsRect().topLeft() + eingerastet + QPoint(1, 1));
    picDD->show();
    // Logo points count from 0 but the display counts from 1: the top left pixel (0, 0) reads 1/1.
    const QPoint logo = Leinwand::logopunkt(eingerastet);
    lblEditorX->setText(QString::number(logo.x() + 1));
    lblEditorY->setText(QString::number(logo.y() + 1));
}

bool EditorSeite::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The pointer off the canvas (onto another control, or out of the window):
    // the square goes with it.
    if (objekt == picEdit && ereignis->type() == QEvent::Leave)
        picDD->hide();
    if (objekt == frameBmpEditor && ereignis->type() == QEvent::MouseMove) {
        // Only the page itself: on another control the coordinates stay.
        const auto *zeiger = static_cast<QMouseEvent *>(ereignis);
        // Moves that a child widget ignores travel up to the frame and arrive here as well, so the
        // event alone does not prove the pointer is on bare ground. childAt returns null only
        // there; it passes over hidden widgets and those transparent for the mouse, such as the
        // square.
        if (!frameBmpEditor->childAt(zeiger->position().toPoint())) {
            picDD->hide();
            lblEditorX->setText(QStringLiteral("-"));
            lblEditorY->setText(QStringLiteral("-"));
        }
    }
    // The filter only watches: the base class returns false, so every event still reaches its
    // widget.
    return QObject::eventFilter(objekt, ereignis);
}

void EditorSeite::werkzeugeVerbinden()
{
    // The environment must stand before the toolbox, which is constructed on it, and the page
    // keeps it for as long as the tools may ask.
    umgebung_ = std::make_unique<Seitenumgebung>(*dokument_, *chkEditRechteckFüllen, *txtEditText);
    werkzeuge_ = new Werkzeugkasten(*umgebung_, this);
    for (const Werkzeugbeschreibung &b : werkzeugtabelle()) {
        // Copied out of the table entry so that the lambda holds its own value after the loop has
        // moved on.
        const Werkzeugart art = b.art;
        connect(werkzeugknopf(art), &QToolButton::toggled, this, [this, art](bool gewaehlt) {
            if (gewaehlt)
                werkzeugWaehlen(art);
        });
    }
    // Needed once by hand, because the first button was pressed before its signal was connected;
    // it brings the fill box, the text field and the font button into the matching state.
    werkzeugWaehlen(werkzeuge_->gewaehlt());

    connect(dokument_, &Editordokument::breiteGeaendert, this, &EditorSeite::breiteZeigen);

    // The text field shows its text in the font it is written with.
    txtEditText->setFont(dokument_->Textschrift());
    connect(cmdEditFont, &QToolButton::clicked, this, &EditorSeite::schriftWaehlen);

    // After the pointer tracking, which is connected first.
    connect(picEdit, &Leinwand::gedrueckt, werkzeuge_, &Werkzeugkasten::gedrueckt);
    connect(picEdit, &Leinwand::bewegt, werkzeuge_, &Werkzeugkasten::bewegt);
    connect(picEdit, &Leinwand::losgelassen, werkzeuge_, &Werkzeugkasten::losgelassen);
}

void EditorSeite::werkzeugWaehlen(Werkzeugart art)
{
    // The toolbox changes first, since breiteZeigen asks it for the current tool.
    werkzeuge_->waehlen(art);
    // "gefüllt" keeps its tick while it cannot be used.
    const Werkzeugeigenschaften e = eigenschaften(art);
    chkEditRechteckFüllen->setEnabled(e.fuellschalter);
    txtEditText->setEnabled(e.textfeld);
    cmdEditFont->setEnabled(e.textfeld);
}

void EditorSeite::breiteZeigen(int breite)
{
    // The number is shown for every tool, while the square below changes size only for tools whose
    // properties say that it follows the width.
    lblMalBreite->setText(QString::number(breite));
    // The square covers the block the pen paints; fill and text have no width.
    if (eigenschaften(werkzeuge_->gewaehlt()).quadratFolgtBreite)
        picDD->resize(Leinwand::Block * breite, Leinwand::Block * breite);
}

void EditorSeite::schriftWaehlen()
{
    const std::optional<QFont> gewaehlt = platform::Schriftdialog::zeigen(
        {QCoreApplication::translate("EditorSeite", "Zentrova!  -  Editor Schrift auswählen"),
         dokument_->Textschrift()});
    // No font means the dialog was left without a choice; field and document keep the old one.
    if (!gewaehlt)
        return;
    // Name, size and style; the text always takes the drawing colour.
    QFont schrift(gewaehlt->family());
    // A font sized in pixels reports -1 as its point size, which must not be passed on; its pixel
    // size is taken instead.
    if (gewaehlt->pointSizeF() > 0)
        schrift.setPointSizeF(gewaehlt->pointSizeF());
    else
        schrift.setPixelSize(gewaehlt->pixelSize());
    // Only bold or not is carried over, not the exact weight: a demi-bold font counts as bold in
    // Qt and becomes plain bold here.
    schrift.setBold(gewaehlt->bold());
    schrift.setItalic(gewaehlt->italic());
    schrift.setStrikeOut(gewaehlt->strikeOut());
    schrift.setUnderline(gewaehlt->underline());
    txtEditText->setFont(schrift);
    // The field and the document each hold the font, and no signal links them here, so both have
    // to be set together; otherwise the field would show another font than the one drawn.
    dokument_->TextschriftSetzen(schrift);
}

// Valid only once formenBauen has filled the list.
QToolButton *EditorSeite::werkzeugknopf(Werkzeugart art) const { return werkzeugknoepfe_.at(std::size_t(art)); }

QToolButton *EditorSeite::farbknopf(platform::Farbe farbe) const
{
    // There is no default branch, so the compiler can warn when a new Farbe has no button. The
    // return after the switch covers values outside the enumeration; callers use the result
    // without a null check.
    switch (farbe) {
    case platform::Farbe::Schwarz:
        return optFarbeSchwarz;
    case platform::Farbe::Weiss:
        return optFarbeWeiß;
    case platform::Farbe::Rot:
        return optFarbeRot;
    case platform::Farbe::Gruen:
        return optFarbeGrün;
    case platform::Farbe::Blau:
        return optFarbeBlau;
    }
    return optFarbeWeiß;
}
