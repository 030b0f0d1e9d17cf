/*
 * Selects in the port dialog what the settings hold. A full path goes to the dialog as a device;
 * other text is reduced to its leading number, and 1 to 8 picks that COM option. Other numbers
 * leave the selection as it was.
 */
#include "mdlEinstellungen.h"

#include "Schnittstellen.h"
#include "frmEinstellungen.h"
#include "mdlMain.h"

#include <exception>
#include <limits>

namespace mdlEinstellungen {

qint64 FuehrendeZahl(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    bool negativ = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negativ = text[pos] == u'-';
        ++pos;
    }
    // Saturates instead of overflowing: any huge number is simply out of range.
    constexpr qint64 Grenze = std::numeric_limits<qint64>::max() / 10 - 9;
    qint64 zahl = 0;
    for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
        // Past the limit further digits are read but dropped, so the number stays far above 8 and
        // negating it cannot overflow.
        if (zahl < Grenze)
            zahl = zahl * 10 + (text[pos].unicode() - u'0');
    }
    return negativ ? -zahl : zahl;
}

void EinstellungenLaden(frmEinstellungen &dialog)
{
    try {
        // A missing key counts as 0, as text without a leading number does.
        const QString wert =
            mdlMain::IniLesen(QStringLiteral("frmEinstellungen"), QStringLiteral("Comport")).value_or(QString());
        if (settings::IstGeraetepfad(wert)) {
            dialog.geraetWaehlen(wert);
            return;
        }
        const qint64 port = FuehrendeZahl(wert);
        // Compared in 64 bits before the cast, so a huge number cannot wrap into 1 to 8.
        if (port >= 1 && port <= 8)
            dialog.optionWaehlen(static_cast<int>(port));
    } catch (const std::exception &) {
        dialog.optionWaehlen(1);
    }
}

} // namespace mdlEinstellungen
