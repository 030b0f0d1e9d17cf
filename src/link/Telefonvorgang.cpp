#include "Telefonvorgang.h"

#include "mdlKommunikation.h"

#include "platform/Hauptfenster.h"

namespace {

// Operations running now; more than one when one runs inside another (the
// ringer queries inside the tab switch). Per thread, like the channel.
thread_local int g_laufend = 0;

// The status bar's range while a read waits (the animation wraps before it).
constexpr int LeseFortschrittMaximum = 150;

} // namespace

Telefonvorgang::Telefonvorgang(platform::Hauptfenster *fenster, Anzeige anzeige, const QString &text)
    : fenster_(fenster)
{
    ++g_laufend;
    if (fenster_) {
        warBedienbar_ = fenster_->bedienbar();
        fenster_->setzeBedienbar(false);
    }
    if (anzeige != Anzeige::Keine)
        statusZeigen(anzeige, text);
}

Telefonvorgang::~Telefonvorgang() { abschliessen(); }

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
    --g_laufend;
    statusVerbergen();
    // An operation nested in another leaves the window to the outer one.
    if (fenster_ && warBedienbar_)
        fenster_->setzeBedienbar(true);
}

bool Telefonvorgang::kanalOffen() { return mdlKommunikation::PortBereit(); }

mdlKommunikation::Fortschritt Telefonvorgang::fortschritt() const
{
    platform::Hauptfenster *fenster = fenster_;
    if (!fenster)
        return {};
    return {[fenster](int maximum) { fenster->setzeFortschrittMaximum(maximum); },
            [fenster](int wert) { fenster->setzeFortschritt(wert); }};
}

bool Telefonvorgang::kanalBelegt() { return g_laufend > 0; }
