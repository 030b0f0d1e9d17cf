/*
 * Keeps one constant table of phone models and answers look-ups by model index and by reported
 * name. Each look-up walks the table from the top; the index found for a name leads to its row
 * through ModellFuer. The table lives as long as the program, so spans and pointers into it stay
 * valid, and its captions are untranslated German literals.
 */
#include "Modelle.h"

#include <QStringList>

namespace platform {

namespace {

// The pointer is stored, not copied, so `erster` must be a string literal. The caller marks it
// with QT_TRANSLATE_NOOP, because lupdate collects only literals written inside the macro.
constexpr std::array<Klingeltonspeicher, 3> EinSpeicher(const char *erster)
{
    return {{{erster, true},
             {QT_TRANSLATE_NOOP("Modelle", "Individuell 2 (nur VX70)"), false},
             {QT_TRANSLATE_NOOP("Modelle", "Individuell 3 (nur VX70)"), false}}};
}

// The P60a and the N60a speak alike.
constexpr Modell p60Art(qint32 index, const char *name)
{
    // The slot's number follows the last ringer type: types run to 21, the slot is 22. The 0 and
    // the {} leave the model without named types.
    return {.index = index,
            .name = name,
            .logo = QSize(101, 21),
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

// Look-ups compare the index field, not the row's position, so each index must be unique. For the
// VX70, type 41 lies 1 past individuellAbTyp and is named by entry 1, "Individuell 2".
const auto Tabelle = std::to_array<Modell>({
    {.index = 1,
     .name = "R10",
     .logo = QSize(97, 26),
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
    p60Art(2, "P60a"),
    p60Art(3, "N60a"),
    {.index = 4,
     .name = "T60a",
     .logo = QSize(101, 43),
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

// Case and stray bytes count: "VX70" gives 5, but "vx70" or "VX70" with a line end gives 0.
qint32 ModellIndexFuerName(QByteArrayView name)
{
    for (const Modell &modell : Tabelle)
        if (name == QByteArrayView(modell.name))
            return modell.index;
    // No row uses 0, so ModellFuer turns it into null.
    return 0;
}

QString ModellNamen()
{
    QStringList namen;
    for (const Modell &modell : Tabelle)
        namen.append(QString::fromLatin1(modell.name));
    return namen.join(QStringLiteral(", "));
}

} // namespace platform
