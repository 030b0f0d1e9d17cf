#include "Modell.h"

namespace phonesim {

Modell modellFuer(const std::string &name)
{
    // name, known, slots, type range, volume range, alert and vibration
    if (name == "R10")
        return {name, true, 1, 1, 42, 0, 4, false};
    if (name == "P60a" || name == "N60a")
        return {name, true, 1, 1, 21, 0, 4, true};
    if (name == "T60a")
        return {name, true, 1, 1, 42, 0, 4, true};
    if (name == "VX70")
        return {name, true, 3, 1, 42, 1, 5, true};
    return {name, false, 0, 0, 0, 0, 0, false};
}

} // namespace phonesim
