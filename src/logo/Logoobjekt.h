#pragma once

#include "link/ObjektLesen.h"
#include "link/Objekttyp.h"

#include <QByteArray>
#include <QString>

// The display logo as an object in the phone, and what the logo commands
// tell the user about it: shared by the tab "Displaybild" and the
// command-line program.
namespace logoobjekt {

inline const QByteArray &Typ = objekttyp::Logo;
// The logo always lives in slot 0.
inline constexpr int Slot = 0;

inline constexpr float LeseTimeout = mdlKommunikation::BildLeseTimeout;

inline const QString ZuGrossText = QStringLiteral("Das gewählte Bild ist zu groß");
inline const QString KeinBildText = QStringLiteral("Es ist kein Bild im Telefon gespeichert");

} // namespace logoobjekt
