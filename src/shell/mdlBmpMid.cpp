#include "mdlBmpMid.h"

#include "frmBmpMid.h"

#include "browser/Dateiauswahl.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "editor/EditorSeite.h"
#include "logo/DisplaybildSeite.h"
#include "platform/Modelle.h"
#include "platform/Twips.h"
#include "settings/mdlMain.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <optional>

namespace mdlBmpMid {

namespace {

using platform::Pixel;

const QString Abschnitt = QStringLiteral("frmBmpMid");

struct OrdnerSchluessel {
    QString laufwerk;
    QString pfad;
};

// The settings keys of a tab's drive and folder; the editor has none.
std::optional<OrdnerSchluessel> ordnerSchluessel(const QString &tab)
{
    if (tab == TabDisplaybild)
        return OrdnerSchluessel{QStringLiteral("DriveBmp"), QStringLiteral("PathBmp")};
    if (tab == TabKlingeltoene)
        return OrdnerSchluessel{QStringLiteral("DriveMidi"), QStringLiteral("PathMidi")};
    return std::nullopt;
}

// The colour buttons the model offers besides white; a model with a start
// colour selects it, which makes it the drawing colour.
void farbenSetzen(EditorSeite &editor, const platform::Modell &modell)
{
    editor.optFarbeSchwarz->setVisible(modell.schwarz);
    for (QToolButton *farbe : {editor.optFarbeBlau, editor.optFarbeGrün, editor.optFarbeRot})
        farbe->setVisible(modell.bunt);
    if (modell.startfarbe)
        editor.farbknopf(*modell.startfarbe)->setChecked(true);
}

} // namespace

void LayoutSetzen(frmBmpMid &fenster)
{
    EditorSeite &editor = fenster.editor();

    // The brush square: 4·w + 1 pixels for the brush width w.
    const int seite = 4 * editor.vscrlMalBreite->value() + 1;
    editor.picDD->setGeometry(Pixel(8280), Pixel(1920), seite, seite);

    // The holders take the canvas size from before this layout.
    editor.imgEdit->resize(editor.picEdit->size());
    for (QLabel *schritt : editor.imgHistory)
        schritt->resize(editor.imgEdit->size());

    for (QLabel *telefon : fenster.telefonBilder())
        telefon->hide();
    for (QToolButton *farbe : {editor.optFarbeRot, editor.optFarbeGrün, editor.optFarbeBlau, editor.optFarbeSchwarz})
        farbe->show();

    const platform::Modell *modell = platform::AktuellesModell();
    if (!modell)
        return;
    fenster.telefonBilder()[std::size_t(modell->index - 1)]->show();
    editor.picEdit->resize(modell->picEdit.pixel());
    editor.picEditKlein->resize(modell->picEditKlein.pixel());
    editor.dokument().picEditKlein().GroesseSetzen(modell->logo);
    fenster.dateiauswahl().imgLaden->resize(modell->imgLaden.pixel());
    fenster.displaybild().pic2->resize(modell->pic2.pixel());
    fenster.displaybild().picLoad->resize(modell->picLoad.pixel());
    fenster.displaybild().imgVorschauUser->resize(modell->imgVorschauUser.pixel());
    farbenSetzen(editor, *modell);
}

void PfadSichern(frmBmpMid &fenster, const QString &tab)
{
    const auto schluessel = ordnerSchluessel(tab);
    if (!schluessel)
        return;
    const Dateiauswahl &liste = fenster.dateiauswahl();
    mdlMain::IniSchreiben(Abschnitt, schluessel->laufwerk, liste.drvPlatte->laufwerk());
    mdlMain::IniSchreiben(Abschnitt, schluessel->pfad, liste.dirVerzeichnis->pfad());
}

bool PfadLaden(frmBmpMid &fenster, const QString &tab)
{
    const auto schluessel = ordnerSchluessel(tab);
    if (!schluessel)
        return true;
    Dateiauswahl &liste = fenster.dateiauswahl();
    return liste.drvPlatte->setzeLaufwerk(mdlMain::IniLesen(Abschnitt, schluessel->laufwerk))
        && liste.dirVerzeichnis->setzePfad(mdlMain::IniLesen(Abschnitt, schluessel->pfad));
}

} // namespace mdlBmpMid
