/*
 * Builds the translated refusal for a ringtone above the size limit, naming its size beside the
 * limit the preview also applies.
 */
#include "Klingeltonobjekt.h"

#include "link/Vorgangshilfen.h"

#include <QCoreApplication>

namespace klingeltonobjekt {

QString ZuGrossText(qint64 groesse)
{
    return QCoreApplication::translate(
               "klingeltonobjekt",
               "Der gewählte Klingelton ist zu groß (%1 Bytes). Das Telefon nimmt höchstens %2 Bytes auf.")
        .arg(groesse)
        .arg(vorgang::KlingeltonGrenze);
}

} // namespace klingeltonobjekt
