#pragma once

#include "Editordokument.h"
#include "Leinwand.h"
#include "Werkzeugkasten.h"

#include "platform/Modelle.h"
#include "platform/Twips.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class Editorbefehle;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QToolButton;
class QWidget;

namespace platform {
class Hauptfenster;
}

// The controls of the tab "Bildeditor" on the main window: the frame
// frameBmpEditor with the canvas, the logo preview, the colours and brush
// width, the drawing tools and the command column, and the hidden picture
// holders. It builds them on the window it is given; the frame lies above
// all other tab content.
class EditorSeite final : public QObject {
    Q_OBJECT
public:
    EditorSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster);

    // The commands of the command column and of the logo tab's edit buttons.
    Editorbefehle *befehle;

    // Runs each time the tab is entered, before the frame is shown: the last
    // drawing or a white page, the undo steps, and "Bilder anpassen" ticked.
    void EditorBetreten();

    // The drawing: logo, colour, brush width and undo steps.
    Editordokument &dokument() { return *dokument_; }

    // The colour button of a colour.
    QToolButton *farbknopf(platform::Farbe farbe) const;

    // The drawing tools and the button of each (made from the tool table).
    Werkzeugkasten &werkzeuge() { return *werkzeuge_; }
    QToolButton *werkzeugknopf(Werkzeugart art) const;

    // The frame shown above all other tab content, or hidden.
    void zeigen(bool sichtbar);
    bool sichtbar() const;

    // The sizes of the tab's controls that follow the model (the window
    // program's layout table holds them for each model).
    struct Masse {
        platform::Twipsgroesse picEdit;
        platform::Twipsgroesse picEditKlein;
    };

    // The layout of a model: canvas and preview sizes, the drawing's size,
    // the grid and the colour buttons the model offers. Null (no model
    // identified) sets only the brush square and the picture holders, and
    // the sizes are not used.
    void modellAnwenden(const platform::Modell *modell, const Masse &masse);

    // A screen that does not run at 96 dpi: the editor takes no input and
    // says why on its canvas.
    void wegenSchriftgroesseSperren();

private:
    // The tab's own commands work its controls.
    friend class Editorbefehle;

    QGroupBox *frameBmpEditor;
    Leinwand *picEdit;
    QLabel *lblEditorWarnung;
    QLabel *picDD;

    QGroupBox *frameEditorVorschau;
    Leinwand *picEditKlein;
    QLabel *lblEditorX;
    QLabel *Label5;
    QLabel *lblEditorY;

    QGroupBox *frameEditorFarben;
    QToolButton *optFarbeSchwarz;
    QToolButton *optFarbeWeiß;
    QToolButton *optFarbeRot;
    QToolButton *optFarbeGrün;
    QToolButton *optFarbeBlau;
    QScrollBar *vscrlMalBreite;
    QLabel *lblMalBreite;
    QCheckBox *chkEditorGitter;

    QGroupBox *frameEditorForm;
    QCheckBox *chkEditRechteckFüllen;
    QPlainTextEdit *txtEditText;
    QToolButton *cmdEditFont;

    QGroupBox *frameEditorBefehle;
    QToolButton *cmdBMPöffnen;
    QToolButton *cmdEditorSpeichern;
    QToolButton *cmdEditorNeu;
    QToolButton *cmdEditorSenden;
    QToolButton *Command2;

    // Hidden picture holders: the loaded picture, the undo steps (newest
    // first) and the white page.
    QLabel *imgEdit;
    std::array<QLabel *, 4> imgHistory{};
    QLabel *imgEditorHGweiss;

    void leinwandBauen();
    void vorschauBauen();
    void farbenBauen();
    void formenBauen();
    void befehleBauen();
    void halterBauen();
    void verbinden();
    void befehleVerbinden();
    void zeigerVerfolgen(QPoint eingerastet);
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

    void werkzeugeVerbinden();
    void werkzeugWaehlen(Werkzeugart art);
    void breiteZeigen(int breite);
    void schriftWaehlen();
    void farbenSetzen(const platform::Modell &modell);

    platform::Hauptfenster &hauptfenster_;
    Editordokument *dokument_;
    std::unique_ptr<Malumgebung> umgebung_;
    Werkzeugkasten *werkzeuge_ = nullptr;
    // At the index of their Werkzeugart.
    std::vector<QToolButton *> werkzeugknoepfe_;
};
