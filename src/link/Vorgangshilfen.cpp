/*
 * Turns the outcome of reading a file, or of checking a target, into a message for the user. An
 * empty text means there is nothing to object to, so a caller can test the text alone.
 */
#include "Vorgangshilfen.h"

#include <QCoreApplication>
#include <QDir>

namespace vorgang {

QString DateiFehlerText(Dateiinhalt::Fehler fehler, const QString &pfad)
{
    const QString name = QDir::toNativeSeparators(pfad);
    switch (fehler) {
    case Dateiinhalt::Fehler::Keiner:
        return {};
    case Dateiinhalt::Fehler::Unlesbar:
        return QCoreApplication::translate("vorgang", "Die Datei \"%1\" konnte nicht gelesen werden.").arg(name);
    case Dateiinhalt::Fehler::Leer:
        return QCoreApplication::translate("vorgang", "Die Datei \"%1\" ist leer und wurde nicht übertragen.")
            .arg(name);
    }
    return {};
}

QString ZielFehlerText(platform::Zielart art, const QString &pfad)
{
    const QString name = QDir::toNativeSeparators(pfad);
    switch (art) {
    case platform::Zielart::Datei:
        return {};
    case platform::Zielart::KeinName:
        return QCoreApplication::translate("vorgang", "Es wurde kein Dateiname angegeben.");
    case platform::Zielart::Ordner:
        return QCoreApplication::translate("vorgang", "\"%1\" ist ein Ordner. Bitte geben Sie einen Dateinamen an.")
            .arg(name);
    case platform::Zielart::KeineDatei:
        return QCoreApplication::translate("vorgang",
                                           "\"%1\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe "
                                           "oder ein Socket) und wird nicht überschrieben.")
            .arg(name);
    }
    // A kind without a case of its own ends here with an empty text, which ZielBeschreibbar takes
    // as permission to write. A new kind that must be refused therefore needs its own message
    // above.
    return {};
}

} // namespace vorgang
