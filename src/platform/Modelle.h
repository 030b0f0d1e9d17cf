#pragma once

// The model table: one row for each phone model the program speaks to.

#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

namespace platform {

// The colours of the editor's colour buttons.
enum class Farbe { Schwarz, Weiss, Rot, Gruen, Blau };

// A ringtone slot of the ringtone tab: its option's caption (German, shown
// translated in the context "Modelle") and whether it can be chosen.
struct Klingeltonspeicher {
    const char *beschriftung;
    bool waehlbar;
};

// What a phone model speaks and offers, free of any window: the command-line
// program links it too. How the window program lays a model out is its own
// table (shell/Modellansicht). The model index (1 for the first row, the
// channel's telefontyp) is the key of both.
struct Modell {
    qint32 index;
    // The phone's answer to "AT+CGMM", compared exactly.
    const char *name;
    // The logo in pixels as the editor shows it (width × height). The
    // conversion draws into a rectangle one pixel larger each way.
    QSize logo;

    // The colour buttons offered besides white, and the colour selected
    // whenever the layout is applied (none: the selection stays).
    bool schwarz;
    bool bunt; // red, green and blue
    std::optional<Farbe> startfarbe;

    // The ringtone slots 0 to 2.
    std::array<Klingeltonspeicher, 3> speicher;
    // The ringer type runs from 1 to typBis; the volume from lautstaerkeVon
    // to lautstaerkeBis, where lautstaerkeAnsteigend means a rising volume.
    int typBis;
    int lautstaerkeVon;
    int lautstaerkeBis;
    int lautstaerkeAnsteigend;
    // Names shown for the ringer types from individuellAbTyp on (the
    // phone's own slots; German, context "Modelle"); empty where the model has none.
    int individuellAbTyp;
    std::array<const char *, 3> individuelleTypen;
    // Alert mode and vibration ("Klingeloptionen") can be asked and set.
    bool klingeloptionen;

    // The editor's grid: vertical lines at 5, 10, ... gitterBisX, horizontal
    // ones at 5, 10, ... gitterBisY (canvas pixels).
    int gitterBisX;
    int gitterBisY;

    // The drawing rectangle of the logo conversion: the logo plus one pixel each way.
    QSize zeichenrechteck() const { return logo + QSize(1, 1); }
};

// The models, index 1 first: a new model is a new row of the table.
std::span<const Modell> Modelle();

// The model with this index, or null (0 and any unknown index).
const Modell *ModellFuer(qint32 telefontyp);

// The index of the model that answers "AT+CGMM" with this text; 0 for any other.
qint32 ModellIndexFuerName(QByteArrayView name);

// The models' names in the table's order, as help texts list them:
// "R10, P60a, N60a, T60a, VX70".
QString ModellNamen();

} // namespace platform
