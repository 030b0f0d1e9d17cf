#include "Telefonvorgang.h"

#include "Telefonkanal.h"

#include "platform/Hauptfenster.h"
#include "platform/Warten.h"

namespace {

// The status bar's range while a read waits (the animation wraps before it).
constexpr int LeseFortschrittMaximum = 150;

} // namespace

Telefonvorgang::Telefonvorgang(Telefonkanal &kanal, platform::Hauptfenster *fenster, Anzeige anzeige,
                               const QString &text)
    : kanal_(kanal)
    , fenster_(fenster)
{
    if (!darfStarten())
        return;
    gestartet_ = laeuft_ = true;
    if (kanal_.laufend_++ == 0)
        kanal_.vorgangsebene_ = platform::Ereignisebene();
    if (fenster_) {
        warBedienbar_ = fenster_->bedienbar();
        fenster_->setzeBedienbar(false);
    }
    if (anzeige != Anzeige::Keine)
        statusZeigen(anzeige, text);
}

Telefonvorgang::~Telefonvorgang() { abschliessen(); }

// Free channel, or one whose operations run on this level of window events:
// this one is then called by their code, not by an event inside their waits.
bool Telefonvorgang::darfStarten() const
{
    return kanal_.laufend_ == 0 || kanal_.vorgangsebene_ == platform::Ereignisebene();
}

void Telefonvorgang::statusZeigen(Anzeige anzeige, const QString &text)
{
    if (!fenster_)
        return;
    statusAktiv_ = true;
    if (anzeige == Anzeige::Lesen)
        fenster_->setzeFortschrittMaximum(LeseFortschrittMaximum);
    fenster_->setzeFortschritt(0);
    fenster_->fortschrittZeigen();
    fenster_->statusZeigen(text);
    if (anzeige == Anzeige::Lesen)
        fenster_->animationStarten();
}

void Telefonvorgang::statusVerbergen()
{
    if (!statusAktiv_)
        return;
    statusAktiv_ = false;
    fenster_->animationAnhalten();
    fenster_->fortschrittVerbergen();
    fenster_->statusVerbergen();
}

void Telefonvorgang::abschliessen()
{
    if (!laeuft_)
        return;
    laeuft_ = false;
    --kanal_.laufend_;
    statusVerbergen();
    // An operation nested in another leaves the window to the outer one.
    if (fenster_ && warBedienbar_)
        fenster_->setzeBedienbar(true);
}

bool Telefonvorgang::kanalOffen() { return laeuft_ && kanal_.PortBereit(); }

mdlKommunikation::Fortschritt Telefonvorgang::fortschritt() const
{
    platform::Hauptfenster *fenster = fenster_;
    if (!fenster)
        return {};
    return {[fenster](int maximum) { fenster->setzeFortschrittMaximum(maximum); },
            [fenster](int wert) { fenster->setzeFortschritt(wert); }};
}
