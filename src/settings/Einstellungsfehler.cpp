/*
 * Words the message about settings that cannot be saved and hooks its display into mdlMain. The
 * handler set here receives the path of the file and shows the box, so EinstellungsfehlerMelden
 * has to run before a failure can be shown this way.
 */
#include "Einstellungsfehler.h"

#include "mdlMain.h"
#include "platform/Meldung.h"

#include <QCoreApplication>
#include <QDir>

namespace settings {

QString EinstellungsfehlerText(const QString &datei)
{
    return QCoreApplication::translate(
               "Einstellungsfehler",
               "Die Einstellungen können nicht gespeichert werden: Die Datei %1 lässt sich nicht schreiben "
               "(der Datenträger ist voll, oder der Ordner ist schreibgeschützt).\r\r"
               "Das Programm arbeitet mit den gewählten Einstellungen weiter; nach dem Beenden sind sie verloren, "
               "wenn sich die Datei bis dahin nicht schreiben lässt.")
        .arg(QDir::toNativeSeparators(datei));
}

void EinstellungsfehlerMelden()
{
    // The handler captures nothing and can therefore outlive this call.
    mdlMain::IniFehlerMelden([](const QString &datei) {
        platform::Meldung::zeigen(EinstellungsfehlerText(datei), platform::Meldung::Symbol::Ausrufezeichen,
                                  platform::Meldung::Knoepfe::Ok, QStringLiteral("zevizizaz"));
    });
}

} // namespace settings
