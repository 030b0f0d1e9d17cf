#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace phonesim {

// Bytes in a readable, unambiguous form: printable ASCII stays, a backslash
// becomes "\\", CR "\r", LF "\n", TAB "\t", every other byte "\xhh".
std::string maskieren(std::string_view bytes);

// The reverse of maskieren (also accepts "\"" for a double quote). Nothing for
// a broken escape.
std::optional<std::string> demaskieren(std::string_view text);

// The wire log: one line per chunk read from or written to the line,
// "<seconds> < <bytes>" for received and "<seconds> > <bytes>" for sent bytes,
// "<seconds> # <text>" for events. Every line is flushed at once, so a test may
// read the file while the simulator runs.
class Protokoll {
public:
    Protokoll() = default;
    ~Protokoll();
    Protokoll(const Protokoll &) = delete;
    Protokoll &operator=(const Protokoll &) = delete;

    // Writes into the file (replaced); an empty path means standard error.
    bool oeffnen(const std::string &pfad);

    void empfangen(double sekunden, std::string_view bytes) { zeile(sekunden, '<', maskieren(bytes)); }
    void gesendet(double sekunden, std::string_view bytes) { zeile(sekunden, '>', maskieren(bytes)); }
    void ereignis(double sekunden, std::string_view text) { zeile(sekunden, '#', text); }

private:
    void zeile(double sekunden, char richtung, std::string_view text);

    std::FILE *datei_ = stderr;
    bool eigeneDatei_ = false;
};

} // namespace phonesim
