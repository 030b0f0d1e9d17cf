#pragma once

#include <cstddef>
#include <string>

namespace phonesim {

// What one phone model offers. The stores are the same size on every model:
// the logo store takes any file the program may send (under 10,000 bytes), and a
// ringtone slot takes what the program's fixed-geometry reader can bring back
// (9 blocks of 176 bytes).
struct Modell {
    std::string name;      // the answer to AT+CGMM
    bool bekannt = false;  // false: a modem or a phone of another maker
    int slots = 0;         // ringtone slots 0 .. slots-1
    int typMin = 0, typMax = 0;
    int lautMin = 0, lautMax = 0;
    bool klingeloptionen = false; // AT+CALM and AT+CVIB
};

inline constexpr std::size_t LogoGrenze = 9999;
inline constexpr std::size_t KlingeltonGrenze = 9 * 176;

// Block sizes of the read-back reply: a ringtone in the reader's fixed geometry
// of 176 bytes (352 digits), the logo in blocks of 1111 bytes so that
// 9,999 bytes still fit in 9 blocks.
inline constexpr std::size_t KlingeltonLeseBlock = 176;
inline constexpr std::size_t LogoLeseBlock = 1111;

// Bytes per block of the block write (220 hex digits).
inline constexpr std::size_t SchreibBlock = 110;

// The model that answers AT+CGMM with `name`, as the program's model table
// has it; any other name is an unknown device that knows only the basic
// commands.
Modell modellFuer(const std::string &name);

// The models' names for the help: "R10, P60a, N60a, T60a, VX70".
std::string modellNamen();

} // namespace phonesim
