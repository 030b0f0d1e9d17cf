#pragma once

// The window program's layout table: how the main window shows each model
// (the phone's picture and the sizes of the pictures that follow the model).
// What the phone speaks is the model table's (platform/Modelle.h); both are
// keyed by the model index.

#include "browser/Dateiauswahl.h"
#include "editor/EditorSeite.h"
#include "logo/DisplaybildSeite.h"

#include <QtGlobal>

#include <span>

struct Modellansicht {
    qint32 index;

    // The phone's picture on the main window: control name, resource file
    // (under :/bilder/), width × height in twips.
    const char *bildName;
    const char *bildDatei;
    int bildBreite;
    int bildHoehe;

    // Each tab's controls sized for the model.
    EditorSeite::Masse editor;
    Dateiauswahl::Masse dateiauswahl;
    DisplaybildSeite::Masse displaybild;
};

// The layouts, model 1 first: a new model is a new row here as in the model table.
std::span<const Modellansicht> Modellansichten();

// The layout of the model with this index, or null (0 and any unknown index).
const Modellansicht *ModellansichtFuer(qint32 telefontyp);
