/*
 * Joins the controls of the ringtone page to the work on the phone: it fills the page from the
 * connected model's data, sends the chosen file, saves a slot to a file and empties a slot. The
 * three phone operations keep one order: check the connection, settle what needs the user, create
 * the Telefonvorgang, ask KanalBereit, and only then exchange data. A user who declines thus
 * leaves before a Telefonvorgang exists. The slot is not stored; slot() reads it from the radio
 * buttons whenever it is needed.
 */
#include "Klingeltonbefehle.h"

#include "Klingeleinstellungen.h"
#include "KlingeltonSeite.h"
#include "Klingeltondatei.h"
#include "Klingeltonobjekt.h"
#include "Klingeltonvorbereitung.h"

#include "link/Objektablauf.h"
#include "link/Telefonkanal.h"
#include "link/Telefonvorgang.h"
#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"
#include "platform/Dateidialog.h"
#include "platform/Hauptfenster.h"
#include "platform/Meldung.h"
#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Sprache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>

using namespace platform::Meldung;

namespace {

// A function and not a constant, so that the text is looked up at each use; a static string would
// be built before a translator can be installed.
QString titelSichern() { return QCoreApplication::translate("Klingeltonbefehle", "zevizizaz - Midifile sichern"); }
QString titelLoeschen() { return QCoreApplication::translate("Klingeltonbefehle", "zevizizaz - Klingelton löschen"); }

using Anzeige = Telefonvorgang::Anzeige;
using vorgang::Fehler;
using vorgang::Hinweis;

// A caption is also what a screen reader reads on the option. The model
// table's captions are German (context "Modelle").
void beschriften(QRadioButton *knopf, const char *text)
{
    // The lookup happens at run time with the table's own text as key; where no translation is
    // found, translate returns that German text.
    const QString beschriftung = QCoreApplication::translate("Modelle", text);
    knopf->setText(beschriftung);
    knopf->setAccessibleName(beschriftung);
}

} // namespace

// The page becomes the QObject parent and deletes this object with itself. Window and channel are
// held only as references and must outlive it.
Klingeltonbefehle::Klingeltonbefehle(KlingeltonSeite &seite, platform::Hauptfenster &fenster, Telefonkanal &kanal)
    : QObject(&seite)
    , seite_(seite)
    , fenster_(fenster)
    , kanal_(kanal)
{
}

void Klingeltonbefehle::SeiteEinrichten()
{
    // Without a model the page keeps the captions, ranges and enabled slots it had.
    const platform::Modell *modell = kanal_.modell();
    if (!modell)
        return;
    // Changing a range may move a bar's value; its handler must not send it.
    seite_.einstellungen->setzeReglerIntern(true);
    seite_.vscrlVolume->setMinimum(modell->lautstaerkeVon);
    seite_.vscrlVolume->setMaximum(modell->lautstaerkeBis);
    // Only the upper end depends on the model here; the bar's minimum stays as the page set it.
    seite_.vscrlTyp->setMaximum(modell->typBis);
    seite_.frame60Mid->setVisible(modell->klingeloptionen);
    seite_.optMidiSpeicher1->setEnabled(modell->speicher[1].waehlbar);
    seite_.optMidiSpeicher2->setEnabled(modell->speicher[2].waehlbar);
    // Disabling a checked radio button does not uncheck it. With slot 2 chosen and a model that
    // lacks it, slot() would still return 2; checking button 0 makes it return 0. Button 0 itself
    // is never disabled here.
    if (!modell->speicher[std::size_t(slot())].waehlbar)
        seite_.optMidiSpeicher0->setChecked(true);
    beschriften(seite_.optMidiSpeicher0, modell->speicher[0].beschriftung);
    beschriften(seite_.optMidiSpeicher1, modell->speicher[1].beschriftung);
    beschriften(seite_.optMidiSpeicher2, modell->speicher[2].beschriftung);
    // Must be reached once the flag is set, or the bars' handlers would stay quiet; an early
    // return added above has to clear it too.
    seite_.einstellungen->setzeReglerIntern(false);
}

// With no button checked the result is 0, so that it can always serve as an index into the model's
// slots.
int Klingeltonbefehle::slot() const
{
    if (seite_.optMidiSpeicher0->isChecked())
        return 0;
    if (seite_.optMidiSpeicher1->isChecked())
        return 1;
    if (seite_.optMidiSpeicher2->isChecked())
        return 2;
    return 0;
}

std::optional<Klingeltonbefehle::Klingeltonsendung> Klingeltonbefehle::klingeltonLesen() const
{
    const QString pfad = fenster_.auswahlPfad();
    // The tab switch clears the path; a folder may stand there after the first start.
    if (pfad.isEmpty() || QFileInfo(pfad).isDir()) {
        Hinweis(QCoreApplication::translate("Klingeltonbefehle", "Bitte wählen Sie zuerst einen Klingelton aus."));
        return std::nullopt;
    }
    // Read and checked as the command line does it.
    const klingeltonvorbereitung::Ergebnis vorbereitet =
        klingeltonvorbereitung::Vorbereiten(pfad, vorgang::KlingeltonGrenze);
    // The result is one of three kinds. The two that need the user are tested first, which leaves
    // Bereit for std::get below; a further kind without a test of its own would make that call
    // throw.
    if (const auto *fehlschlag = std::get_if<klingeltonvorbereitung::Fehlschlag>(&vorbereitet)) {
        Fehler(fehlschlag->grund);
        return std::nullopt;
    }
    if (const auto *zuGross = std::get_if<klingeltonvorbereitung::ZuGross>(&vorbereitet))
        return gekuerztAnbieten(*zuGross);
    return Klingeltonsendung{std::get<klingeltonvorbereitung::Bereit>(vorbereitet).daten, slot()};
}

std::optional<Klingeltonbefehle::Klingeltonsendung>
Klingeltonbefehle::gekuerztAnbieten(const klingeltonvorbereitung::ZuGross &zuGross) const
{
    Hinweis(klingeltonobjekt::ZuGrossText(zuGross.groesse));
    // Nothing to offer for a piece without notes: the refusal has said enough.
    if (!zuGross.angebot)
        return std::nullopt;
    // Whatever is not an explicit Ja counts as a refusal, and nothing is sent.
    if (zeigen(klingeltondatei::KuerzenFrage(zuGross.angebot.sekunden), Symbol::Frage, Knoepfe::JaNein,
               vorgang::Titel, Antwort::Ja)
        != Antwort::Ja)
        return std::nullopt;
    // The fitted bytes are fetched only after consent, and the slot is read after the question.
    return Klingeltonsendung{zuGross.annehmen().daten, slot()};
}

void Klingeltonbefehle::Senden()
{
    if (!vorgang::TelefonAngeschlossen(kanal_))
        return;
    // Read before the window is locked: a refusal is told on a usable window.
    const std::optional<Klingeltonsendung> sendung = klingeltonLesen();
    if (!sendung)
        return;
    // Lives to the end of the function, so that the early return below also ends the operation.
    Telefonvorgang ablauf(kanal_, &fenster_, Anzeige::Uebertragung,
                          platform::Uebersetzt(vorgang::Kontext, vorgang::UebertragungText));
    if (!vorgang::KanalBereit(ablauf))
        return;
    // Takes the slot stored with the bytes, not a new reading of the buttons.
    vorgang::Uebertragen(ablauf, sendung->daten, klingeltonobjekt::Typ, sendung->slot);
}

void Klingeltonbefehle::MidLesen()
{
    if (!vorgang::TelefonAngeschlossen(kanal_))
        return;
    platform::Dateidialog::Aufruf aufruf;
    aufruf.art = platform::Dateidialog::Art::Speichern;
    aufruf.titel = QCoreApplication::translate("Klingeltonbefehle", "Midifile speichern");
    aufruf.filter = QCoreApplication::translate("Klingeltonbefehle", " (*.mid Midi)|*.mid");
    aufruf.startOrdner = platform::ProgrammOrdner() + QLatin1Char('/');
    aufruf.ueberschreibenFragen = true;
    aufruf.schreibschutzVerbergen = true;
    const QString ziel = platform::Dateidialog::zeigen(aufruf);
    // An empty path is how the dialog reports that the user cancelled; the phone has not been
    // asked for anything yet.
    if (ziel.isEmpty()) {
        Hinweis(QCoreApplication::translate("Klingeltonbefehle", "Speichern abgebrochen"), titelSichern());
        return;
    }
    // Before the phone is asked: the ringtone read would be lost.
    if (!vorgang::ZielBeschreibbar(ziel))
        return;

    Telefonvorgang ablauf(kanal_, &fenster_, Anzeige::Lesen,
                          QCoreApplication::translate("Klingeltonbefehle", "Midifile wird eingelesen..."));
    if (!vorgang::KanalBereit(ablauf))
        return;
    const objektablauf::Ergebnis gelesen = objektablauf::Lesen(kanal_, klingeltonobjekt::Typ, slot(), ziel);
    // Ends the operation before its result is told, so that no message box stands over a running
    // one. The result was copied out beforehand and stays valid.
    ablauf.abschliessen();
    using Art = objektablauf::Ergebnis::Art;
    switch (gelesen.art) {
    case Art::Erfolg:
        Hinweis(platform::Uebersetzt(klingeltonobjekt::Kontext, klingeltonobjekt::GesichertText), titelSichern());
        break;
    // A slot without a ringtone is an ordinary outcome and is told as a hint, not as an error.
    case Art::KeinObjekt:
        Hinweis(platform::Uebersetzt(klingeltonobjekt::Kontext, klingeltonobjekt::KeinMidifileText), titelSichern());
        break;
    // These failures bring their own text. The switch has no default, so that a compiler can warn
    // when a new kind is not handled.
    case Art::Uebertragung:
    case Art::AntwortFehlerhaft:
    case Art::DateiFehler:
        Fehler(gelesen.text);
        break;
    }
}

void Klingeltonbefehle::MidLoeschen()
{
    if (!vorgang::TelefonAngeschlossen(kanal_))
        return;
    // Asked before the Telefonvorgang is created; any answer but Ja leaves the slot as it is.
    if (zeigen(QCoreApplication::translate("Klingeltonbefehle",
                                           "Soll der individuelle Klingelton wirklich gelöscht werden"),
               Symbol::Frage, Knoepfe::JaNein, titelLoeschen(), Antwort::Nein)
        != Antwort::Ja)
        return;
    Telefonvorgang ablauf(kanal_, &fenster_);
    if (!vorgang::KanalBereit(ablauf))
        return;
    const objektablauf::Ergebnis geloescht = objektablauf::Loeschen(kanal_, klingeltonobjekt::Typ, slot());
    ablauf.abschliessen();
    if (geloescht)
        Hinweis(platform::Uebersetzt(klingeltonobjekt::Kontext, klingeltonobjekt::GeloeschtText), titelLoeschen());
    else
        Fehler(geloescht.text);
}
