#pragma once

#include "link/ObjektLesen.h"
#include "link/Objekttyp.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

// The display logo as an object in the phone, and what the logo commands
// tell the user about it: shared by the tab "Displaybild" and the
// command-line program.
namespace logoobjekt {

inline const QByteArray &Typ = objekttyp::Logo;
// The logo always lives in slot 0.
inline constexpr int Slot = 0;

inline constexpr float LeseTimeout = mdlKommunikation::BildLeseTimeout;

// German; platform::Uebersetzt(Kontext, ...) gives them in the chosen language.
inline constexpr char Kontext[] = "logoobjekt";
inline const QString ZuGrossText = QStringLiteral(QT_TRANSLATE_NOOP("logoobjekt", "Das gewählte Bild ist zu groß"));
inline const QString KeinBildText =
    QStringLiteral(QT_TRANSLATE_NOOP("logoobjekt", "Es ist kein Bild im Telefon gespeichert"));

// The logo object as a picture file holds it: as many bytes as its BMP
// header counts (bfSize), nothing of what the phone keeps beyond. An object
// whose header counts more than there is stays whole.
inline QByteArray Bilddatei(QByteArray objekt)
{
    constexpr qsizetype KopfLaenge = 14;
    if (objekt.size() < KopfLaenge || !objekt.startsWith("BM"))
        return objekt;
    const quint32 gezaehlt = qFromLittleEndian<quint32>(objekt.constData() + 2);
    if (gezaehlt >= KopfLaenge && gezaehlt < quint32(objekt.size()))
        objekt.truncate(qsizetype(gezaehlt));
    return objekt;
}

} // namespace logoobjekt
