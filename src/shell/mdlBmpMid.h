#pragma once

#include "platform/Fensterlage.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class frmBmpMid;

// The procedures of the main window: the per-model layout, the folders
// each tab remembers and the window's place.
namespace mdlBmpMid {

// The tabs by their German captions, which name them in the program and in
// the settings' keys whatever language the strip shows.
inline const QString TabDisplaybild = QStringLiteral(QT_TRANSLATE_NOOP("mdlBmpMid", "Displaybild"));
inline const QString TabBildeditor = QStringLiteral(QT_TRANSLATE_NOOP("mdlBmpMid", "Bildeditor"));
inline const QString TabKlingeltoene = QStringLiteral(QT_TRANSLATE_NOOP("mdlBmpMid", "Klingeltöne"));

// Applies the layout of the channel's model to the window: the phone
// picture here, each tab's own controls through its modellAnwenden. With no
// model identified only the model-independent part is applied.
void LayoutSetzen(frmBmpMid &fenster);

// Saves the drive and folder of the lists under the keys of the tab that is
// left: DriveBmp/PathBmp for "Displaybild", DriveMidi/PathMidi for
// "Klingeltöne"; nothing for any other tab.
void PfadSichern(frmBmpMid &fenster, const QString &tab);

// Sets the drive list, then the folder list, to what the tab's keys hold.
// False as soon as one cannot be selected; true for a tab without keys.
bool PfadLaden(frmBmpMid &fenster, const QString &tab);

// The window's place under Links and Oben (its frame's top-left corner) and
// Bildschirm (the screen's name).
void LageSichern(const platform::GemerkteLage &lage);
// The stored place; empty when a key is missing or holds no number.
std::optional<platform::GemerkteLage> LageLaden();

} // namespace mdlBmpMid
