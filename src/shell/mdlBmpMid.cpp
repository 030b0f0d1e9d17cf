#include "mdlBmpMid.h"

#include "frmBmpMid.h"

#include "browser/Dateiauswahl.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "editor/EditorSeite.h"
#include "logo/DisplaybildSeite.h"
#include "platform/Telefontyp.h"
#include "platform/Twips.h"
#include "settings/mdlMain.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <array>
#include <optional>

namespace mdlBmpMid {

namespace {

using platform::Pixel;

// Designed as height × width in twips.
constexpr QSize hoeheMalBreite(int hoehe, int breite) { return QSize(Pixel(breite), Pixel(hoehe)); }

const std::array<Modelllayout, 5> Modelle = {{
    // R10
    {hoeheMalBreite(2010, 7335), hoeheMalBreite(450, 1515), hoeheMalBreite(450, 1550), hoeheMalBreite(480, 1550),
     hoeheMalBreite(675, 2273), hoeheMalBreite(675, 2273)},
    // P60a
    {hoeheMalBreite(1635, 7635), hoeheMalBreite(375, 1575), hoeheMalBreite(375, 1575), hoeheMalBreite(405, 1605),
     hoeheMalBreite(563, 2363), hoeheMalBreite(563, 2363)},
    // N60a: as the P60a
    {hoeheMalBreite(1635, 7635), hoeheMalBreite(375, 1575), hoeheMalBreite(375, 1575), hoeheMalBreite(405, 1605),
     hoeheMalBreite(563, 2363), hoeheMalBreite(563, 2363)},
    // T60a
    {hoeheMalBreite(3285, 7635), hoeheMalBreite(701, 1575), hoeheMalBreite(701, 1575), hoeheMalBreite(735, 1605),
     hoeheMalBreite(1050, 2363), hoeheMalBreite(1050, 2363)},
    // VX70
    {hoeheMalBreite(3514, 7635), hoeheMalBreite(749, 1575), hoeheMalBreite(750, 1575), hoeheMalBreite(786, 1605),
     hoeheMalBreite(1178, 2363), hoeheMalBreite(1178, 2363)},
}};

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

// The R10 draws in white, red, green and blue; the others in black and white.
void farbenSetzen(EditorSeite &editor, qint32 telefontyp)
{
    if (telefontyp == 1) {
        // Selecting blue makes it the drawing colour.
        editor.optFarbeBlau->setChecked(true);
        editor.optFarbeSchwarz->hide();
        return;
    }
    for (QToolButton *farbe : {editor.optFarbeBlau, editor.optFarbeGrün, editor.optFarbeRot})
        farbe->hide();
}

} // namespace

const Modelllayout *LayoutFuerModell(qint32 telefontyp)
{
    if (telefontyp < 1 || telefontyp > qint32(Modelle.size()))
        return nullptr;
    return &Modelle[telefontyp - 1];
}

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

    const Modelllayout *layout = LayoutFuerModell(Telefontyp);
    if (!layout)
        return;
    fenster.telefonBilder()[Telefontyp - 1]->show();
    editor.picEdit->resize(layout->picEdit);
    editor.picEditKlein->resize(layout->picEditKlein);
    fenster.dateiauswahl().imgLaden->resize(layout->imgLaden);
    fenster.displaybild().pic2->resize(layout->pic2);
    fenster.displaybild().picLoad->resize(layout->picLoad);
    fenster.displaybild().imgVorschauUser->resize(layout->imgVorschauUser);
    farbenSetzen(editor, Telefontyp);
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
