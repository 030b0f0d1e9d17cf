#include "Modell.h"

#include "platform/Modelle.h"

#include <algorithm>

namespace phonesim {

Modell modellFuer(const std::string &name)
{
    const platform::Modell *modell = platform::ModellFuer(platform::ModellIndexFuerName(QByteArrayView(name)));
    if (!modell)
        return {name, false, 0, 0, 0, 0, 0, false};
    // The phone has the slots the program may choose; its ringer types run from 1.
    const auto waehlbar = std::ranges::count_if(modell->speicher, &platform::Klingeltonspeicher::waehlbar);
    return {name,
            true,
            int(waehlbar),
            1,
            modell->typBis,
            modell->lautstaerkeVon,
            modell->lautstaerkeBis,
            modell->klingeloptionen};
}

std::string modellNamen() { return platform::ModellNamen().toStdString(); }

} // namespace phonesim
