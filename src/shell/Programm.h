#pragma once

#include "platform/Version.h"

#include <QString>

namespace platform {
struct Modell;
}

// The program as a whole: its version, its start and the wiring between the
// windows that belong to different subsystems.
namespace Programm {

inline const QString &Version = platform::ProgrammVersion;

// What the program was started with.
struct Startwunsch {
    // Opens the main window for this model at once, without a search and
    // without a phone; Setup searches as always.
    const platform::Modell *modell = nullptr;
    // A picture or ringtone to choose once the main window is up.
    QString datei;
};

// Why a file given to the program cannot be opened.
enum class Dateipruefung { Ok, Fehlt, UnbekannteArt };
Dateipruefung DateiPruefen(const QString &pfad);

// The model of that name (any case), or null.
const platform::Modell *ModellVonName(const QString &name);

// Creates the program's serial port, connects the port dialog to the windows
// and loads the start window, or the main window for a model without a
// phone. False when the program is to end at once: another instance runs,
// and the wish's file has been handed to it.
bool starten(const Startwunsch &wunsch = {});

// A file from outside (a later start): chosen in the main window once it is
// up and free; the program's windows come to the front.
void VonSpaeteremStart(const QString &datei);

// Connects the port dialog's Speichern and Abbruch to the start and main
// windows. Part of starten(); tests that load the dialog afresh call it again.
void FensterVerbinden();

// The program is about to end while a phone operation may run: the
// operation is broken off (the phone left in command state) and no box is
// shown any more, since nobody is left to read it.
void VorgangZumEndeAbbrechen();

// Shows the main window at the end of a successful search.
void HauptfensterZeigen();

// Opens the help page in the default browser.
void HilfeZeigen();

} // namespace Programm
