#include "Modelle.h"

#include "Twips.h"

namespace platform {

QSize Twipsgroesse::pixel() const { return QSize(Pixel(breite), Pixel(hoehe)); }

namespace {

constexpr std::array<Klingeltonspeicher, 3> EinSpeicher(const char *erster)
{
    return {{{erster, true},
             {QT_TRANSLATE_NOOP("Modelle", "Individuell 2 (nur VX70)"), false},
             {QT_TRANSLATE_NOOP("Modelle", "Individuell 3 (nur VX70)"), false}}};
}

// The P60a and the N60a differ only in their picture.
constexpr Modell p60Art(qint32 index, const char *name, const char *bildName, const char *bildDatei, int bildBreite)
{
    return {.index = index,
            .name = name,
            .logo = QSize(101, 21),
            .bildName = bildName,
            .bildDatei = bildDatei,
            .bildBreite = bildBreite,
            .bildHoehe = 2280,
            .picEdit = {1635, 7635},
            .picEditKlein = {375, 1575},
            .imgLaden = {375, 1575},
            .pic2 = {405, 1605},
            .picLoad = {563, 2363},
            .imgVorschauUser = {563, 2363},
            .schwarz = true,
            .bunt = false,
            .startfarbe = std::nullopt,
            .speicher = EinSpeicher(QT_TRANSLATE_NOOP("Modelle", "Speicherplatz 22")),
            .typBis = 21,
            .lautstaerkeVon = 0,
            .lautstaerkeBis = 4,
            .lautstaerkeAnsteigend = 0,
            .individuellAbTyp = 0,
            .individuelleTypen = {},
            .klingeloptionen = true,
            .gitterBisX = 500,
            .gitterBisY = 100};
}

const auto Tabelle = std::to_array<Modell>({
    {.index = 1,
     .name = "R10",
     .logo = QSize(97, 26),
     .bildName = "imgR10",
     .bildDatei = "telefon_r10.png",
     .bildBreite = 765,
     .bildHoehe = 2310,
     .picEdit = {2010, 7335},
     .picEditKlein = {450, 1515},
     .imgLaden = {450, 1550},
     .pic2 = {480, 1550},
     .picLoad = {675, 2273},
     .imgVorschauUser = {675, 2273},
     .schwarz = false,
     .bunt = true,
     .startfarbe = Farbe::Blau,
     .speicher = EinSpeicher(QT_TRANSLATE_NOOP("Modelle", "Speicherplatz 43")),
     .typBis = 42,
     .lautstaerkeVon = 0,
     .lautstaerkeBis = 4,
     .lautstaerkeAnsteigend = 0,
     .individuellAbTyp = 0,
     .individuelleTypen = {},
     .klingeloptionen = false,
     .gitterBisX = 480,
     .gitterBisY = 125},
    p60Art(2, "P60a", "imgP60", "telefon_p60a.png", 810),
    p60Art(3, "N60a", "imgN60", "telefon_n60a.png", 915),
    {.index = 4,
     .name = "T60a",
     .logo = QSize(101, 43),
     .bildName = "imgT60",
     .bildDatei = "telefon_t60a.png",
     .bildBreite = 870,
     .bildHoehe = 2280,
     .picEdit = {3285, 7635},
     .picEditKlein = {701, 1575},
     .imgLaden = {701, 1575},
     .pic2 = {735, 1605},
     .picLoad = {1050, 2363},
     .imgVorschauUser = {1050, 2363},
     .schwarz = true,
     .bunt = false,
     .startfarbe = std::nullopt,
     .speicher = EinSpeicher(QT_TRANSLATE_NOOP("Modelle", "Speicherplatz 43")),
     .typBis = 42,
     .lautstaerkeVon = 0,
     .lautstaerkeBis = 4,
     .lautstaerkeAnsteigend = 0,
     .individuellAbTyp = 0,
     .individuelleTypen = {},
     .klingeloptionen = true,
     .gitterBisX = 500,
     .gitterBisY = 210},
    {.index = 5,
     .name = "VX70",
     .logo = QSize(101, 46),
     .bildName = "imgVX70",
     .bildDatei = "telefon_vx70.png",
     .bildBreite = 900,
     .bildHoehe = 2280,
     .picEdit = {3514, 7635},
     .picEditKlein = {749, 1575},
     .imgLaden = {750, 1575},
     .pic2 = {786, 1605},
     .picLoad = {1178, 2363},
     .imgVorschauUser = {1178, 2363},
     .schwarz = true,
     .bunt = false,
     .startfarbe = std::nullopt,
     .speicher = {{{QT_TRANSLATE_NOOP("Modelle", "Individuell 1"), true},
                   {QT_TRANSLATE_NOOP("Modelle", "Individuell 2"), true},
                   {QT_TRANSLATE_NOOP("Modelle", "Individuell 3"), true}}},
     .typBis = 42,
     .lautstaerkeVon = 1,
     .lautstaerkeBis = 5,
     .lautstaerkeAnsteigend = 5,
     // Types 40, 41 and 42 are the three slots, the newest first.
     .individuellAbTyp = 40,
     .individuelleTypen = {QT_TRANSLATE_NOOP("Modelle", "Individuell 3"), QT_TRANSLATE_NOOP("Modelle", "Individuell 2"),
                           QT_TRANSLATE_NOOP("Modelle", "Individuell 1")},
     .klingeloptionen = true,
     // The horizontal lines run past the canvas's 230 pixels and are cut off.
     .gitterBisX = 500,
     .gitterBisY = 240},
});

} // namespace

std::span<const Modell> Modelle() { return Tabelle; }

const Modell *ModellFuer(qint32 telefontyp)
{
    for (const Modell &modell : Tabelle)
        if (modell.index == telefontyp)
            return &modell;
    return nullptr;
}

qint32 ModellIndexFuerName(QByteArrayView name)
{
    for (const Modell &modell : Tabelle)
        if (name == QByteArrayView(modell.name))
            return modell.index;
    return 0;
}

} // namespace platform
