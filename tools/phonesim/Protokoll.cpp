/*
 * Turns raw bytes into one-line readable text and back, and writes the time-stamped log lines. The
 * two conversions share one set of backslash escapes, and demaskieren also reads the texts given
 * in control commands. The log goes to standard error until oeffnen succeeds with a path; from
 * then on the object owns the file and closes it.
 */
#include "Protokoll.h"

namespace phonesim {

std::string maskieren(std::string_view bytes)
{
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    // Unsigned matters from 0x80 up: with a negative char, c >> 4 would index before the digit
    // table. 0x1b gives the digits 1 and b.
    for (unsigned char c : bytes) {
        switch (c) {
        case '\\': text += "\\\\"; break;
        case '\r': text += "\\r"; break;
        case '\n': text += "\\n"; break;
        case '\t': text += "\\t"; break;
        default:
            if (c >= 0x20 && c < 0x7f) {
                text += static_cast<char>(c);
            } else {
                text += "\\x";
                text += ziffern[c >> 4];
                text += ziffern[c & 0x0f];
            }
        }
    }
    return text;
}

namespace {
int hexZiffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<std::string> demaskieren(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': bytes += '\\'; break;
        case '"': bytes += '"'; break;
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'x': {
            // Both digits must lie inside the text: \x41 has size 4 and i is 1 here, so i + 2 = 3
            // just fits.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int hoch = hexZiffer(text[i + 1]), tief = hexZiffer(text[i + 2]);
            if (hoch < 0 || tief < 0)
                return std::nullopt;
            bytes += static_cast<char>(hoch * 16 + tief);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return bytes;
}

Protokoll::~Protokoll()
{
    if (eigeneDatei_)
        std::fclose(datei_);
}

bool Protokoll::oeffnen(const std::string &pfad)
{
    if (pfad.empty())
        return true;
    // The new file is opened before the old one is closed, so a failed open leaves the log going
    // where it went.
    std::FILE *datei = std::fopen(pfad.c_str(), "w");
    if (!datei)
        return false;
    if (eigeneDatei_)
        std::fclose(datei_);
    datei_ = datei;
    eigeneDatei_ = true;
    return true;
}

void Protokoll::zeile(double sekunden, char richtung, std::string_view text)
{
    std::fprintf(datei_, "%.6f %c %.*s\n", sekunden, richtung, static_cast<int>(text.size()), text.data());
    std::fflush(datei_);
}

} // namespace phonesim
