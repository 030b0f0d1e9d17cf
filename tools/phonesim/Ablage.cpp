/*
 * Moves the simulated phone's logo, ringtones and ringer settings between memory and a folder.
 * Loading fills copies and hands them to the phone only when every file was good; saving goes
 * through the same files in the same order. Errors travel as text, an empty one meaning success,
 * and the first error ends the work.
 */
#include "Ablage.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace phonesim {

namespace fs = std::filesystem;

namespace {

const char *const LogoDatei = "logo.bmp";
const char *const KlingelDatei = "ringer.txt";

std::string klingeltonDatei(std::size_t slot) { return "ringtone" + std::to_string(slot) + ".mid"; }

std::string einstellungAlsText(const Klingeleinstellung &k)
{
    std::ostringstream text;
    text << "type=" << k.typ << "\nvolume=" << k.lautstaerke << "\ndemo=" << (k.demo ? 1 : 0)
         << "\nalert=" << k.alarmart << "\nvibration=" << k.vibration << "\n";
    return text.str();
}

// Keys may come in any order, and one that is absent leaves its value in `k` as it was.
std::string einstellungLesen(const fs::path &datei, Klingeleinstellung &k)
{
    std::ifstream ein(datei);
    if (!ein)
        return "cannot read " + datei.string();
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.empty())
            continue;
        const std::size_t gleich = zeile.find('=');
        int wert = 0;
        const char *ende = zeile.data() + zeile.size();
        // The number must reach the end of the line: "volume=3" passes, "volume=3x" stops at the x
        // and is refused. "volume=" needs the size check, because parsing nothing also ends at the
        // end of the line.
        if (gleich == std::string::npos
            || std::from_chars(zeile.data() + gleich + 1, ende, wert).ptr != ende || gleich + 1 == zeile.size())
            return datei.string() + ": not key=number: " + zeile;
        const std::string schluessel = zeile.substr(0, gleich);
        if (schluessel == "type")
            k.typ = wert;
        else if (schluessel == "volume")
            k.lautstaerke = wert;
        else if (schluessel == "demo")
            k.demo = wert != 0;
        else if (schluessel == "alert")
            k.alarmart = wert;
        else if (schluessel == "vibration")
            k.vibration = wert;
        else
            return datei.string() + ": unknown key " + schluessel;
    }
    return {};
}

std::string schreiben(const fs::path &datei, const std::string &inhalt)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // Closed before the check, since buffered bytes may only be written now and a full disk would
    // show up here.
    aus.close();
    return aus ? std::string() : "cannot write " + datei.string();
}

std::string objektSichern(const fs::path &datei, const std::string &objekt)
{
    // An empty object removes its file, so that a later load does not bring back an old one.
    // Removing a file that does not exist is no error.
    if (!objekt.empty())
        return schreiben(datei, objekt);
    std::error_code fehler;
    fs::remove(datei, fehler);
    return fehler ? "cannot remove " + datei.string() : std::string();
}

} // namespace

std::string objektLaden(const std::string &datei, std::size_t grenze, std::string &ziel)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return "cannot read " + datei;
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    // Exactly `grenze` bytes still fit. `ziel` is assigned only after this check, so a refused
    // file leaves it alone.
    if (inhalt.size() > grenze)
        return datei + " has " + std::to_string(inhalt.size()) + " bytes, the store takes "
            + std::to_string(grenze);
    ziel = std::move(inhalt);
    return {};
}

std::string ablageLaden(const std::string &ordner, Telefon &telefon)
{
    const fs::path basis(ordner);
    // Copies, so that a bad third file cannot leave the phone with the first two loaded. A store
    // without a file keeps what the phone already holds.
    Speicher speicher = telefon.speicher();
    Klingeleinstellung klingeln = telefon.klingeln();
    std::string fehler;
    if (fs::exists(basis / LogoDatei))
        fehler = objektLaden((basis / LogoDatei).string(), LogoGrenze, speicher.logo);
    for (std::size_t slot = 0; fehler.empty() && slot < speicher.klingelton.size(); ++slot) {
        const fs::path datei = basis / klingeltonDatei(slot);
        if (fs::exists(datei))
            fehler = objektLaden(datei.string(), KlingeltonGrenze, speicher.klingelton[slot]);
    }
    if (fehler.empty() && fs::exists(basis / KlingelDatei))
        fehler = einstellungLesen(basis / KlingelDatei, klingeln);
    if (!fehler.empty())
        return fehler;
    telefon.speicher() = std::move(speicher);
    telefon.klingeln() = klingeln;
    return {};
}

std::string ablageSichern(const std::string &ordner, const Telefon &telefon)
{
    const fs::path basis(ordner);
    std::error_code fehler;
    // A folder that already exists sets no error.
    fs::create_directories(basis, fehler);
    if (fehler)
        return "cannot create " + ordner;
    const Speicher &speicher = telefon.speicher();
    std::string meldung = objektSichern(basis / LogoDatei, speicher.logo);
    for (std::size_t slot = 0; meldung.empty() && slot < speicher.klingelton.size(); ++slot)
        meldung = objektSichern(basis / klingeltonDatei(slot), speicher.klingelton[slot]);
    // Written even when all stores are empty, unlike the object files.
    if (meldung.empty())
        meldung = schreiben(basis / KlingelDatei, einstellungAlsText(telefon.klingeln()));
    return meldung;
}

} // namespace phonesim
