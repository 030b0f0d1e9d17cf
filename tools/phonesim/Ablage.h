#pragma once

#include "Telefon.h"

#include <string>

namespace phonesim {

// The phone's store as files in a folder:
//   logo.bmp                          the logo
//   ringtone0.mid .. ringtone2.mid    the ringtone slots
//   ringer.txt                        type, volume, demo, alert and vibration as key=value lines
// An object file holds exactly the object's bytes; an empty store has no file.

// Reads whichever of the files exist into the phone. Returns an empty text on
// success, else what is wrong (the phone is then left unchanged).
std::string ablageLaden(const std::string &ordner, Telefon &telefon);

// Writes the store into the folder (created when missing) and removes the
// files of empty stores. Returns an empty text on success, else what failed.
std::string ablageSichern(const std::string &ordner, const Telefon &telefon);

// Reads one object file into `ziel`, refusing one larger than `grenze` bytes.
std::string objektLaden(const std::string &datei, std::size_t grenze, std::string &ziel);

} // namespace phonesim
