/*
 * Holds one constant table of layouts and hands it out in two ways: whole, for the main window to
 * build one picture label per row, or as a single row found by model index. Both give views into
 * the same static table, so nothing is copied and the results stay valid while the program runs.
 */
#include "Modellansicht.h"

#include <array>

namespace {

// The P60a and the N60a are laid out alike; only their pictures differ.
constexpr Modellansicht p60Art(qint32 index, const char *bildName, const char *bildDatei, int bildBreite)
{
    // Sizes are in twips, 15 to a pixel: picEditKlein 375 × 1575 is 25 × 105 pixels, and picLoad
    // is one and a half times that, rounded up to 563 × 2363.
    return {.index = index,
            .bildName = bildName,
            .bildDatei = bildDatei,
            .bildBreite = bildBreite,
            .bildHoehe = 2280,
            .editor = {.picEdit = {1635, 7635}, .picEditKlein = {375, 1575}},
            .dateiauswahl = {.imgLaden = {375, 1575}},
            .displaybild = {.pic2 = {405, 1605}, .picLoad = {563, 2363}, .imgVorschauUser = {563, 2363}}};
}

// The array's length follows from its rows, so a new row needs no count changed.
const auto Tabelle = std::to_array<Modellansicht>({
    {.index = 1,
     .bildName = "imgR10",
     .bildDatei = "telefon_r10.png",
     .bildBreite = 765,
     .bildHoehe = 2310,
     .editor = {.picEdit = {2010, 7335}, .picEditKlein = {450, 1515}},
     .dateiauswahl = {.imgLaden = {450, 1550}},
     .displaybild = {.pic2 = {480, 1550}, .picLoad = {675, 2273}, .imgVorschauUser = {675, 2273}}},
    p60Art(2, "imgP60", "telefon_p60a.png", 810),
    p60Art(3, "imgN60", "telefon_n60a.png", 915),
    {.index = 4,
     .bildName = "imgT60",
     .bildDatei = "telefon_t60a.png",
     .bildBreite = 870,
     .bildHoehe = 2280,
     .editor = {.picEdit = {3285, 7635}, .picEditKlein = {701, 1575}},
     .dateiauswahl = {.imgLaden = {701, 1575}},
     .displaybild = {.pic2 = {735, 1605}, .picLoad = {1050, 2363}, .imgVorschauUser = {1050, 2363}}},
    {.index = 5,
     .bildName = "imgVX70",
     .bildDatei = "telefon_vx70.png",
     .bildBreite = 900,
     .bildHoehe = 2280,
     .editor = {.picEdit = {3514, 7635}, .picEditKlein = {749, 1575}},
     .dateiauswahl = {.imgLaden = {750, 1575}},
     .displaybild = {.pic2 = {786, 1605}, .picLoad = {1178, 2363}, .imgVorschauUser = {1178, 2363}}},
});

} // namespace

std::span<const Modellansicht> Modellansichten() { return Tabelle; }

const Modellansicht *ModellansichtFuer(qint32 telefontyp)
{
    // Compares the stored index, not the position, so the lookup does not depend on row order.
    for (const Modellansicht &ansicht : Tabelle)
        if (ansicht.index == telefontyp)
            return &ansicht;
    // Reached by 0 or 6, for example, as the rows carry 1 to 5.
    return nullptr;
}
