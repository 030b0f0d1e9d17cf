#include "Vorgangshilfen.h"

#include "ObjektLesen.h"
#include "Telefonsuche.h"
#include "Uebertragungsfehler.h"
#include "mdlKommunikation.h"

#include "platform/Meldung.h"

#include <QDir>

using namespace platform::Meldung;

namespace vorgang {

QString DateiFehlerText(Dateiinhalt::Fehler fehler, const QString &pfad)
{
    const QString name = QDir::toNativeSeparators(pfad);
    switch (fehler) {
    case Dateiinhalt::Fehler::Keiner:
        return {};
    case Dateiinhalt::Fehler::Unlesbar:
        return QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(name);
    case Dateiinhalt::Fehler::Leer:
        return QStringLiteral("Die Datei \"%1\" ist leer und wurde nicht übertragen.").arg(name);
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
        return QStringLiteral("Es wurde kein Dateiname angegeben.");
    case platform::Zielart::Ordner:
        return QStringLiteral("\"%1\" ist ein Ordner. Bitte geben Sie einen Dateinamen an.").arg(name);
    case platform::Zielart::KeineDatei:
        return QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket) "
                              "und wird nicht überschrieben.")
            .arg(name);
    }
    return {};
}

void Hinweis(const QString &text, const QString &titel) { zeigen(text, Symbol::Information, Knoepfe::Ok, titel); }

void Fehler(const QString &text) { zeigen(text, Symbol::Ausrufezeichen, Knoepfe::Ok, Titel); }

void UebertragungsfehlerZeigen(const QByteArray &befehl)
{
    zeigen(uebertragungsfehler::FuerBefehl(befehl), Symbol::Ausrufezeichen, Knoepfe::Ok, uebertragungsfehler::Titel);
}

void AntwortFehlerhaftZeigen()
{
    Fehler(mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::AntwortFehlerhaft, QString()));
}

void PortFehlerZeigen()
{
    Fehler(telefonsuche::PortFehlerText(QStringLiteral("COM %1").arg(mdlKommunikation::PortNummer())));
}

void SchreibfehlerZeigen(const QString &pfad)
{
    Fehler(mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::DateiFehler, pfad));
}

bool ZielBeschreibbar(const QString &pfad)
{
    const QString text = ZielFehlerText(platform::ZielPruefen(pfad), pfad);
    if (text.isEmpty())
        return true;
    Fehler(text);
    return false;
}

} // namespace vorgang
