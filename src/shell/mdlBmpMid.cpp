/*
 * Fits the main window to the phone model and keeps its lasting state in the settings: the drive
 * and folder of each tab, and the window's place. LayoutSetzen looks up the model's layout row and
 * hands its parts to the editor, the file browser and the logo tab. The folder and place
 * procedures work on one settings section, so the key names used for saving and loading must stay
 * the same on both sides.
 */
#include "mdlBmpMid.h"

#include "Modellansicht.h"
#include "frmBmpMid.h"

#include "browser/Dateiauswahl.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "platform/Modelle.h"
#include "settings/mdlMain.h"

#include <QLabel>

#include <optional>

namespace mdlBmpMid {

namespace {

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

} // namespace

void LayoutSetzen(frmBmpMid &fenster)
{
    const platform::Modell *modell = fenster.kanal().modell();
    const Modellansicht *ansicht = modell ? ModellansichtFuer(modell->index) : nullptr;
    // Every model has its layout row (a test holds the two tables together);
    // one without would be laid out as no model rather than at size zero.
    if (!ansicht)
        modell = nullptr;
    // The editor is called without a model too and then gets empty measures; the browser and the
    // logo tab take a model or layout row by reference and are reached only after the null check.
    fenster.editor().modellAnwenden(modell, ansicht ? ansicht->editor : EditorSeite::Masse{});
    // Without a layout row the left side is false, so every phone picture is hidden and the row is
    // not dereferenced.
    for (QLabel *telefon : fenster.telefonBilder())
        telefon->setVisible(ansicht && telefon->objectName() == QLatin1String(ansicht->bildName));
    if (!modell)
        return;
    fenster.dateiauswahl().modellAnwenden(*modell, ansicht->dateiauswahl);
    fenster.displaybild().modellAnwenden(ansicht->displaybild);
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
    // The drive goes first and && stops at a failure, so the folder list stays untouched when the
    // drive cannot be selected.
    Dateiauswahl &liste = fenster.dateiauswahl();
    // A missing key selects nothing, as an empty one does.
    return liste.drvPlatte->setzeLaufwerk(mdlMain::IniLesen(Abschnitt, schluessel->laufwerk).value_or(QString()))
        && liste.dirVerzeichnis->setzePfad(mdlMain::IniLesen(Abschnitt, schluessel->pfad).value_or(QString()));
}

void LageSichern(const platform::GemerkteLage &lage)
{
    mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Links"), QString::number(lage.ecke.x()));
    mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Oben"), QString::number(lage.ecke.y()));
    mdlMain::IniSchreiben(Abschnitt, QStringLiteral("Bildschirm"), lage.bildschirm);
}

std::optional<platform::GemerkteLage> LageLaden()
{
    return platform::GemerkteLageLesen(mdlMain::IniLesen(Abschnitt, QStringLiteral("Links")),
                                       mdlMain::IniLesen(Abschnitt, QStringLiteral("Oben")),
                                       mdlMain::IniLesen(Abschnitt, QStringLiteral("Bildschirm")));
}

} // namespace mdlBmpMid
