#pragma once

#include "Modell.h"

#include <array>
#include <optional>
#include <string>

namespace phonesim {

// One complete piece of input: a command line from its "AT" up to (without)
// its CR, or the digits of a data entry up to (without) the Ctrl-Z.
struct Einheit {
    enum class Art { Befehl, Daten };
    Art art = Art::Befehl;
    std::string text;
};

// What the phone keeps across commands and across a program's runs.
struct Speicher {
    std::string logo;                      // empty: no logo
    std::array<std::string, 3> klingelton; // empty: slot is free
};

struct Klingeleinstellung {
    int typ = 5;
    int lautstaerke = 3;
    bool demo = false;
    int alarmart = 0;  // +CALM
    int vibration = 0; // +CVIB
};

// The phone's logic: turns input bytes into units and units into its answers
// (echo included). It knows no time, no device and no faults.
class Telefon {
public:
    explicit Telefon(const std::string &modellName);

    void setzeModell(const std::string &modellName);
    const Modell &modell() const { return modell_; }
    void setzeSim(bool vorhanden) { sim_ = vorhanden; }
    bool sim() const { return sim_; }
    bool erweiterteFehler() const { return cmee_; }
    bool imDatenmodus() const { return datenmodus_; }

    Speicher &speicher() { return speicher_; }
    const Speicher &speicher() const { return speicher_; }
    Klingeleinstellung &klingeln() { return klingeln_; }
    const Klingeleinstellung &klingeln() const { return klingeln_; }

    // Feeds one received byte; returns the unit it completes, if any.
    std::optional<Einheit> zeichen(char c);

    // The phone's whole output for a unit: the echo of a command, then its answer.
    std::string ausfuehren(const Einheit &e);

    // Refuses a unit as an injected fault would: the echo, then "ERROR" or
    // "+CME ERROR: 100" (whatever +CMEE says). A refused block header or block
    // ends the transfer in progress, like any other refusal.
    std::string ablehnen(const Einheit &e, bool alsCme);

    // The line went dead: partial input and an unfinished transfer are gone.
    void verbindungVerloren();

    // The store an object type and slot address, or null when this model has none.
    std::string *objekt(const std::string &typ, int slot);

private:
    struct Uebertragung {
        bool aktiv = false;
        std::string typ;
        int slot = 0;
        int anzahl = 0;
        int naechster = 0;
        std::string daten;
    };

    std::string befehl(const std::string &zeile);
    std::string blockSchreiben(const std::string &parameter);
    std::string blockDaten(const std::string &ziffern);
    std::string blockLesen(const std::string &parameter);
    std::string klingeltonSetzen(const std::string &parameter);
    std::string wertSetzen(const std::string &parameter, int max, int &wert);
    std::string fehler(int code) const;
    void uebertragungAbbrechen();

    Modell modell_;
    bool sim_ = true;
    bool cmee_ = false;
    Speicher speicher_;
    Klingeleinstellung klingeln_;
    Uebertragung uebertragung_;

    // Input assembly
    bool datenmodus_ = false;
    bool zeileBegonnen_ = false;
    bool ueberlauf_ = false;
    char vorheriges_ = 0;
    std::string puffer_;
};

// Hex text as the phone sends it: two upper-case digits per byte.
std::string alsHex(const std::string &bytes);

// +CME ERROR codes the phone uses (3GPP TS 27.007).
namespace CmeCode {
inline constexpr int NichtErlaubt = 3;
inline constexpr int SpeicherVoll = 20;
inline constexpr int UngueltigerIndex = 21;
inline constexpr int TextZuLang = 24;
inline constexpr int UngueltigeZeichen = 25;
inline constexpr int FalscheParameter = 50;
inline constexpr int Unbekannt = 100;
} // namespace CmeCode

} // namespace phonesim
