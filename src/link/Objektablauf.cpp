/*
 * Joins sending, reading and deleting with their error texts and folds the differing results into
 * one Ergebnis. Lesen goes in stages, from the request over the test for an empty reply to the
 * file, and leaves at the first that does not succeed. The type text decides both the time-out and
 * the file writer. Nothing is kept between calls.
 */
#include "Objektablauf.h"

#include "ObjektLesen.h"
#include "Objekttyp.h"
#include "Uebertragungsfehler.h"

namespace objektablauf {

namespace {

using Art = Ergebnis::Art;

Ergebnis befehlFehlgeschlagen(const QByteArray &befehl, const Kanalergebnis &kanal)
{
    return {Art::Uebertragung, uebertragungsfehler::FuerBefehl(befehl), befehl, kanal};
}

// An exact comparison; whatever is not the logo's text takes the ringtone path.
bool istLogo(const QByteArray &typ) { return typ == objekttyp::Logo; }

mdlKommunikation::SchreibErgebnis dateiSchreiben(const QByteArray &antwort, const QByteArray &typ, int slot,
                                                 const QString &ziel)
{
    return istLogo(typ) ? mdlKommunikation::BildDateiSchreiben(antwort, ziel)
                        : mdlKommunikation::MidiDateiSchreiben(antwort, ziel, slot);
}

} // namespace

Ergebnis Senden(Telefonkanal &kanal, const QByteArray &daten, const QByteArray &typ, int slot,
                const mdlKommunikation::Fortschritt &fortschritt)
{
    const mdlKommunikation::Sendeergebnis gesendet =
        mdlKommunikation::ObjektSenden(kanal, mdlKommunikation::TextZuHex(daten), typ, slot, fortschritt);
    // The command field stays empty, as a Sendeergebnis names the block only within its text.
    if (!gesendet)
        return {Art::Uebertragung, gesendet.text, {}, gesendet.kanal};
    return {};
}

Ergebnis Lesen(Telefonkanal &kanal, const QByteArray &typ, int slot, const QString &ziel)
{
    // The logo's reply is the longer one: its wait for the start is longer.
    const float timeout = istLogo(typ) ? mdlKommunikation::BildLeseTimeout : mdlKommunikation::MidiLeseTimeout;
    const mdlKommunikation::Objektanforderung gelesen = mdlKommunikation::ObjektAnfordern(kanal, typ, slot, timeout);
    // Comes before the test for an empty reply, since a failed request can leave the text empty
    // too and would pass for an empty slot.
    if (!gelesen.beantwortet)
        return befehlFehlgeschlagen(gelesen.befehl, gelesen.beantwortet);
    if (gelesen.antwort.isEmpty())
        return {Art::KeinObjekt, {}, {}};
    const mdlKommunikation::SchreibErgebnis geschrieben = dateiSchreiben(gelesen.antwort, typ, slot, ziel);
    switch (geschrieben) {
    case mdlKommunikation::SchreibErgebnis::Geschrieben:
        return {};
    case mdlKommunikation::SchreibErgebnis::AntwortFehlerhaft:
        return {Art::AntwortFehlerhaft, mdlKommunikation::SchreibFehlerText(geschrieben, ziel), {}};
    case mdlKommunikation::SchreibErgebnis::DateiFehler:
        return {Art::DateiFehler, mdlKommunikation::SchreibFehlerText(geschrieben, ziel), {}};
    }
    // The cases above return for each named value; a new SchreibErgebnis needs its own case, or it
    // would end here as a success.
    return {};
}

Ergebnis Loeschen(Telefonkanal &kanal, const QByteArray &typ, int slot)
{
    const Kanalergebnis geloescht = mdlKommunikation::ObjektLoeschen(kanal, typ, slot);
    if (geloescht)
        return {};
    // ObjektLoeschen returns only the channel's result, so the command is built again by the same
    // function and matches what was sent.
    return befehlFehlgeschlagen(mdlKommunikation::ObjektLoeschBefehl(typ, slot), geloescht);
}

} // namespace objektablauf
