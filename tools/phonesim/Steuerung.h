#pragma once

#include "Leitung.h"
#include "Protokoll.h"
#include "Stoerungen.h"
#include "Telefon.h"

#include <string>
#include <string_view>

namespace phonesim {

// The control channel: one command a line (see README.md), answered by one
// line that begins with "ok" or "error".
class Steuerung {
public:
    Steuerung(Telefon &telefon, Stoerungen &stoerungen, Leitung &leitung, Protokoll &protokoll)
        : telefon_(telefon), stoerungen_(stoerungen), leitung_(leitung), protokoll_(protokoll)
    {
    }

    std::string ausfuehren(std::string_view zeile, double jetzt);
    bool beendet() const { return beendet_; }

private:
    std::string ablage(std::string_view argumente);
    std::string geraet(std::string_view argumente, double jetzt);
    std::string zustand() const;

    Telefon &telefon_;
    Stoerungen &stoerungen_;
    Leitung &leitung_;
    Protokoll &protokoll_;
    bool beendet_ = false;
};

// The help text of the control channel.
extern const char *const SteuerungHilfe;

} // namespace phonesim
