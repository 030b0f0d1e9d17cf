/*
 * Turns received bytes into command lines and hex data entries and answers them as a phone with a
 * logo, ringtone slots and ringer settings. zeichen collects bytes and hands back an Einheit when
 * a CR or Ctrl-Z completes one; the caller passes that unit to ausfuehren or ablehnen. An accepted
 * block header sets datenmodus_, which changes how zeichen reads what follows, so a header has to
 * be executed before the bytes of its block are fed in. Blocks gather in uebertragung_ and replace
 * an object in speicher_ only once the last one is accepted.
 */
#include "Telefon.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace phonesim {

namespace {

constexpr char CtrlZ = 0x1a;
// Longer lines than this are no command of the phone; they are answered ERROR.
constexpr std::size_t MaxZeile = 256;
// A data entry keeps at most this much; more makes the block too long anyway.
constexpr std::size_t MaxDaten = 4096;
// Counted in hex digits, two for a byte, because blockDaten compares it with the entry before
// decoding.
constexpr std::size_t ZiffernJeBlock = 2 * SchreibBlock;

const std::string Ok = "\r\nOK\r\n";
const std::string Error = "\r\nERROR\r\n";
const std::string Eingabeaufforderung = "\r\n> ";

std::string info(const std::string &text) { return "\r\n" + text + "\r\n" + Ok; }

std::string gross(std::string_view s)
{
    std::string r(s);
    // The lambda takes unsigned char since std::toupper is undefined for negative values, which a
    // plain char above 0x7f can be.
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return r;
}

bool istA(char c) { return c == 'A' || c == 'a'; }
bool istT(char c) { return c == 'T' || c == 't'; }

// A decimal number as the commands write it: digits only, no sign, no leading
// zero, no blank.
std::optional<int> zahl(std::string_view s)
{
    // Six digits at most keep the value within 999999, so the sum below cannot overflow an int.
    // "0" passes; "" and "05" do not.
    if (s.empty() || s.size() > 6 || (s.size() > 1 && s[0] == '0'))
        return std::nullopt;
    int wert = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

// Empty parts are kept: "1,,2" gives three parts and "" gives one empty part, so a stray comma
// reaches zahl as an empty number and is refused there. The parts are views into s and last no
// longer than its text.
std::vector<std::string_view> teilen(std::string_view s, char trenner)
{
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t pos = s.find(trenner, anfang);
        teile.push_back(s.substr(anfang, pos == std::string_view::npos ? pos : pos - anfang));
        if (pos == std::string_view::npos)
            return teile;
        anfang = pos + 1;
    }
}

// `"TYPE",a,b,...`: the quoted object type and the numbers behind it.
struct ObjektParameter {
    std::string typ;
    std::vector<int> zahlen;
};

// `"MID",0,2,3` gives the type MID and the numbers 0, 2, 3. One bad number refuses the whole text,
// and a result holds at least one number.
std::optional<ObjektParameter> objektParameter(std::string_view s)
{
    if (s.size() < 2 || s[0] != '"')
        return std::nullopt;
    const std::size_t ende = s.find('"', 1);
    // The comma must directly follow the closing quote. With that checked, ende + 2 is at most
    // s.size(), which substr accepts.
    if (ende == std::string_view::npos || ende + 1 >= s.size() || s[ende + 1] != ',')
        return std::nullopt;
    ObjektParameter p;
    p.typ = std::string(s.substr(1, ende - 1));
    for (std::string_view teil : teilen(s.substr(ende + 2), ',')) {
        const auto z = zahl(teil);
        if (!z)
            return std::nullopt;
        p.zahlen.push_back(*z);
    }
    return p;
}

int hexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1; // the phone takes upper-case digits only, as the program sends them
}

// All or nothing: an odd count or one bad digit gives no bytes at all. "4F" becomes 4 * 16 + 15 =
// 79. Empty input is valid here and gives an empty string, so blockDaten has to refuse that case
// itself.
std::optional<std::string> ausHex(const std::string &ziffern)
{
    if (ziffern.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(ziffern.size() / 2);
    for (std::size_t i = 0; i < ziffern.size(); i += 2) {
        const int hoch = hexWert(ziffern[i]), tief = hexWert(ziffern[i + 1]);
        if (hoch < 0 || tief < 0)
            return std::nullopt;
        bytes += static_cast<char>(hoch * 16 + tief);
    }
    return bytes;
}

// Whatever is not "BMP" gets the ringtone limit, so callers check the type first.
std::size_t grenzeFuer(const std::string &typ) { return typ == "BMP" ? LogoGrenze : KlingeltonGrenze; }

} // namespace

std::string alsHex(const std::string &bytes)
{
    static constexpr char ziffern[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, so that a byte from 0x80 up does not shift to a negative index: 0xB5 gives "B5".
    for (unsigned char b : bytes) {
        hex += ziffern[b >> 4];
        hex += ziffern[b & 0x0f];
    }
    return hex;
}

Telefon::Telefon(const std::string &modellName) : modell_(modellFuer(modellName)) {}

// The stored objects stay, but an unfinished transfer is dropped, since its slot may not exist in
// the new model. A data entry already open still runs to its Ctrl-Z and is then answered
// NichtErlaubt.
void Telefon::setzeModell(const std::string &modellName)
{
    modell_ = modellFuer(modellName);
    uebertragungAbbrechen();
    if (!modell_.bekannt)
        return;
    // Keep the reported ringer inside the new model's ranges.
    klingeln_.typ = std::clamp(klingeln_.typ, modell_.typMin, modell_.typMax);
    klingeln_.lautstaerke = std::clamp(klingeln_.lautstaerke, modell_.lautMin, modell_.lautMax);
}

// Three states share puffer_ and ueberlauf_: a data entry up to Ctrl-Z, the wait for "AT", and a
// command line up to CR. Both are reset with each unit returned, so nothing leaks into the next
// one.
std::optional<Einheit> Telefon::zeichen(char c)
{
    if (datenmodus_) {
        if (c == CtrlZ) {
            datenmodus_ = false;
            Einheit e{Einheit::Art::Daten, std::move(puffer_)};
            if (ueberlauf_)
                e.text.append(ZiffernJeBlock + 1, '0'); // keeps it refused as too long
            puffer_.clear();
            ueberlauf_ = false;
            return e;
        }
        // CR and LF count as data here too; they are not hex digits, so ausHex refuses an entry
        // that contains them.
        if (puffer_.size() < MaxDaten)
            puffer_ += c;
        else
            ueberlauf_ = true;
        return std::nullopt;
    }
    if (c == CtrlZ)
        return std::nullopt; // ends nothing outside a data entry
    if (!zeileBegonnen_) {
        // Like a modem, wait for "AT": whatever comes before it is line noise.
        if (istA(vorheriges_) && istT(c)) {
            zeileBegonnen_ = true;
            // The two letters keep their case for the echo, and they guarantee the two characters
            // that befehl cuts off.
            puffer_.assign({vorheriges_, c});
        }
        // Moves on by one byte at a time, so "AAT" still starts a line at its second A. A LF after
        // the previous CR is passed over here as well.
        vorheriges_ = c;
        return std::nullopt;
    }
    if (c != '\r') {
        if (puffer_.size() < MaxZeile)
            puffer_ += c;
        else
            ueberlauf_ = true;
        return std::nullopt;
    }
    Einheit e{Einheit::Art::Befehl, std::move(puffer_)};
    if (ueberlauf_)
        e.text += '\x7f'; // a line that long is no command
    // A moved-from string has no specified content, so it is cleared explicitly.
    puffer_.clear();
    ueberlauf_ = false;
    zeileBegonnen_ = false;
    vorheriges_ = 0;
    return e;
}

// Settings and stored objects survive; only the input state and the transfer are reset.
void Telefon::verbindungVerloren()
{
    datenmodus_ = zeileBegonnen_ = ueberlauf_ = false;
    vorheriges_ = 0;
    puffer_.clear();
    uebertragungAbbrechen();
}

std::string Telefon::ausfuehren(const Einheit &e)
{
    if (e.art == Einheit::Art::Daten)
        return blockDaten(e.text); // a data entry is not echoed
    // The echo ends in a bare CR and the answer brings its own line break: "ATZ" yields
    // "ATZ\r\r\nOK\r\n".
    return e.text + '\r' + befehl(e.text);
}

// befehl is not called, so a refused "ATZ" leaves cmee_ alone and a refused header opens no data
// entry. The transfer ends whatever the unit was, and a header for its next block then gets
// NichtErlaubt.
std::string Telefon::ablehnen(const Einheit &e, bool alsCme)
{
    uebertragungAbbrechen();
    datenmodus_ = false;
    const std::string antwort = alsCme ? "\r\n+CME ERROR: " + std::to_string(CmeCode::Unbekannt) + "\r\n" : Error;
    return e.art == Einheit::Art::Daten ? antwort : e.text + '\r' + antwort;
}

std::string Telefon::fehler(int code) const
{
    return cmee_ ? "\r\n+CME ERROR: " + std::to_string(code) + "\r\n" : Error;
}

void Telefon::uebertragungAbbrechen() { uebertragung_ = {}; }

// Types are compared with case, unlike command names. The logo has slot 0 only; modell_.slots must
// not exceed the three elements of klingelton, as it is the only upper bound checked.
std::string *Telefon::objekt(const std::string &typ, int slot)
{
    if (typ == "BMP")
        return slot == 0 ? &speicher_.logo : nullptr;
    if (typ == "MID" && slot >= 0 && slot < modell_.slots)
        return &speicher_.klingelton[static_cast<std::size_t>(slot)];
    return nullptr;
}

// The order of the tests sets what a model understands: the first three commands work for any
// model, the next group needs a known one, the last also klingeloptionen. Names are matched in
// upper case, while parameters come from rest with their case kept.
std::string Telefon::befehl(const std::string &zeile)
{
    const std::string rest = zeile.substr(2);
    const std::string name = gross(rest);
    // laenge is the length of the prefix just matched, 6 for "+CMEE=", so substr stays within the
    // text.
    const auto parameter = [&](std::size_t laenge) { return rest.substr(laenge); };
    const auto beginntMit = [&](std::string_view kopf) { return name.starts_with(kopf); };

    if (name == "Z") {
        // Back to the stored profile: short error reports, no pending transfer.
        cmee_ = false;
        uebertragungAbbrechen();
        return Ok;
    }
    if (name == "+CGMM")
        return info(modell_.name);
    if (beginntMit("+CMEE=")) {
        const std::string wert = parameter(6);
        if (wert != "0" && wert != "1")
            return fehler(CmeCode::FalscheParameter);
        cmee_ = wert == "1";
        return Ok;
    }
    // A modem or another maker's phone knows nothing more.
    if (!modell_.bekannt)
        return Error;
    if (name == "^KCKS?")
        return info(sim_ ? "^KCKS: 1" : "^KCKS: 0");
    if (beginntMit("^KBNW="))
        return blockSchreiben(parameter(6));
    if (beginntMit("^KBNR="))
        return blockLesen(parameter(6));
    if (name == "^KRTC?") {
        return info("^KRTC: " + std::to_string(klingeln_.typ) + "," + std::to_string(klingeln_.lautstaerke)
                    + "," + (klingeln_.demo ? "1" : "0"));
    }
    if (name == "^KRTC") {
        klingeln_.demo = !klingeln_.demo;
        return Ok;
    }
    if (beginntMit("^KRTC="))
        return klingeltonSetzen(parameter(6));
    if (!modell_.klingeloptionen)
        return Error;
    if (name == "+CALM?")
        return info("+CALM: " + std::to_string(klingeln_.alarmart));
    if (name == "+CVIB?")
        return info("+CVIB: " + std::to_string(klingeln_.vibration));
    if (beginntMit("+CALM="))
        return wertSetzen(parameter(6), 2, klingeln_.alarmart);
    if (beginntMit("+CVIB="))
        return wertSetzen(parameter(6), 1, klingeln_.vibration);
    return Error;
}

// zahl yields no negative number, so the upper bound is enough. On a refusal wert keeps its old
// value.
std::string Telefon::wertSetzen(const std::string &parameter, int max, int &wert)
{
    const auto z = zahl(parameter);
    if (!z || *z > max)
        return fehler(CmeCode::FalscheParameter);
    wert = *z;
    return Ok;
}

std::string Telefon::klingeltonSetzen(const std::string &parameter)
{
    // type "," volume; the type may carry the blank of an unsigned number.
    std::string_view p = parameter;
    if (p.starts_with(' '))
        p.remove_prefix(1);
    const auto teile = teilen(p, ',');
    // " 5,3" passes as type 5, volume 3. A second blank would stay in the type and fail in zahl.
    if (teile.size() != 2 || teile[0].size() > 2 || teile[1].size() != 1)
        return fehler(CmeCode::FalscheParameter);
    const auto typ = zahl(teile[0]), laut = zahl(teile[1]);
    if (!typ || !laut || *typ < modell_.typMin || *typ > modell_.typMax || *laut < modell_.lautMin
        || *laut > modell_.lautMax)
        return fehler(CmeCode::FalscheParameter);
    // Both values are set only after both have passed, so a refusal changes neither.
    klingeln_.typ = *typ;
    klingeln_.lautstaerke = *laut;
    return Ok;
}

// Takes `"MID",0,2,3` as slot 0, block 2 of 3. It stores nothing itself: it checks the header
// against the transfer and opens the data entry that blockDaten will finish.
std::string Telefon::blockSchreiben(const std::string &parameter)
{
    // Every refusal ends a transfer in progress, so that it stores nothing.
    const auto ablehnen = [this](int code) {
        uebertragungAbbrechen();
        return fehler(code);
    };
    const auto p = objektParameter(parameter);
    if (!p || (p->typ != "BMP" && p->typ != "MID") || p->zahlen.size() < 2 || p->zahlen.size() > 3)
        return ablehnen(CmeCode::FalscheParameter);
    const int slot = p->zahlen[0];
    std::string *ziel = objekt(p->typ, slot);
    if (!ziel)
        return ablehnen(CmeCode::UngueltigerIndex);

    if (p->zahlen.size() == 2) { // the delete form: "TYPE",slot,0
        if (p->zahlen[1] != 0)
            return ablehnen(CmeCode::FalscheParameter);
        // Deleting ends a transfer even if that one was for another object.
        uebertragungAbbrechen();
        ziel->clear();
        return Ok;
    }
    const int block = p->zahlen[1], anzahl = p->zahlen[2];
    // With anzahl at least 1, the subtraction below cannot wrap around. Three blocks mean at least
    // 2 * SchreibBlock + 1 bytes.
    if (block < 1 || anzahl < 1 || block > anzahl)
        return ablehnen(CmeCode::FalscheParameter);
    // Even the smallest object of that many blocks would not fit.
    if ((static_cast<std::size_t>(anzahl) - 1) * SchreibBlock + 1 > grenzeFuer(p->typ))
        return ablehnen(CmeCode::SpeicherVoll);
    // Block 1 starts afresh and discards what an earlier transfer had gathered. Later blocks must
    // name the same object and count and be the one due.
    if (block == 1) {
        uebertragung_ = {true, p->typ, slot, anzahl, 1, {}};
    } else if (!uebertragung_.aktiv || uebertragung_.typ != p->typ || uebertragung_.slot != slot
               || uebertragung_.anzahl != anzahl || uebertragung_.naechster != block) {
        return ablehnen(CmeCode::NichtErlaubt);
    }
    // Reached only by an accepted header; after a refusal the next bytes are read as a command
    // again.
    datenmodus_ = true;
    return Eingabeaufforderung;
}

std::string Telefon::blockDaten(const std::string &ziffern)
{
    const auto ablehnen = [this](int code) {
        uebertragungAbbrechen();
        return fehler(code);
    };
    Uebertragung &u = uebertragung_;
    if (!u.aktiv)
        return ablehnen(CmeCode::NichtErlaubt);
    // Checked before decoding, so an entry that overflowed is refused for its length whatever its
    // digits are.
    if (ziffern.size() > ZiffernJeBlock)
        return ablehnen(CmeCode::TextZuLang);
    const auto bytes = ausHex(ziffern);
    // A Ctrl-Z sent at once gives an empty entry, which is refused here instead of counting as a
    // block.
    if (!bytes || bytes->empty())
        return ablehnen(CmeCode::UngueltigeZeichen);
    // Every block but the last is full; a short one means the count was wrong.
    if (u.naechster < u.anzahl && ziffern.size() != ZiffernJeBlock)
        return ablehnen(CmeCode::FalscheParameter);
    // The header check covered only the smallest possible size; this one counts the real bytes.
    if (u.daten.size() + bytes->size() > grenzeFuer(u.typ))
        return ablehnen(CmeCode::SpeicherVoll);
    u.daten += *bytes;
    if (u.naechster < u.anzahl) {
        ++u.naechster;
        return Ok;
    }
    std::string *ziel = objekt(u.typ, u.slot);
    if (!ziel)
        return ablehnen(CmeCode::UngueltigerIndex);
    *ziel = std::move(u.daten);
    // u refers to uebertragung_, so the reset has to follow the last use of u.
    uebertragungAbbrechen();
    return Ok;
}

// Reading leaves uebertragung_ alone even when refused, so it may come between two blocks of a
// write.
std::string Telefon::blockLesen(const std::string &parameter)
{
    const auto p = objektParameter(parameter);
    if (!p || (p->typ != "BMP" && p->typ != "MID") || p->zahlen.size() != 1)
        return fehler(CmeCode::FalscheParameter);
    const int slot = p->zahlen[0];
    const std::string *quelle = objekt(p->typ, slot);
    if (!quelle)
        return fehler(CmeCode::UngueltigerIndex);
    // An empty object is no error: the answer is OK without a ^KBNR line.
    if (quelle->empty())
        return Ok;
    const std::size_t blockGroesse = p->typ == "MID" ? KlingeltonLeseBlock : LogoLeseBlock;
    // Rounds up: 250 bytes in blocks of 100 would give 349 / 100 = 3. substr shortens the last
    // block by itself.
    const std::size_t anzahl = (quelle->size() + blockGroesse - 1) / blockGroesse;
    std::string text;
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (k > 0)
            text += "\r\n";
        text += "^KBNR: \"" + p->typ + "\"," + std::to_string(slot) + "," + std::to_string(k + 1) + ","
            + std::to_string(anzahl) + "\r\n" + alsHex(quelle->substr(k * blockGroesse, blockGroesse));
    }
    return info(text);
}

} // namespace phonesim
