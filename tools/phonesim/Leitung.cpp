#include "Leitung.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace phonesim {

namespace {

constexpr char CtrlZ = 0x1a;
// Paced output is written in small batches rather than byte by byte, to keep
// the wake-ups few; no byte leaves before its time.
constexpr std::size_t Stapel = 8;
// How a hang-up waits for the program to read the last answer.
constexpr double AbholPause = 0.005;
// Bytes written to the master reach the device's input a moment later; an
// empty input this soon after a write may only mean they are still on their way.
constexpr double AnkunftsZeit = 0.2;
constexpr double MaxAbholZeit = 2.0;

bool rohModus(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfmakeraw(&t);
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

std::string systemFehler(const char *was) { return std::string(was) + ": " + std::strerror(errno); }

} // namespace

Leitung::Leitung(Telefon &telefon, Stoerungen &stoerungen, Protokoll &protokoll)
    : telefon_(telefon), stoerungen_(stoerungen), protokoll_(protokoll)
{
}

Leitung::~Leitung()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    verweisEntfernen();
}

std::string Leitung::oeffnen(std::string &fehler)
{
    if (offen()) {
        fehler = "the device is open";
        return {};
    }
    // A pair that cannot be made whole is closed again, so offen() stays false.
    const auto scheitern = [this, &fehler](const std::string &text) {
        fehler = text;
        for (int *fd : {&slave_, &master_}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        return std::string();
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return scheitern(systemFehler("posix_openpt"));
    const char *name = nullptr;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || !(name = ptsname(master_)))
        return scheitern(systemFehler("pseudo-terminal"));
    const std::string geraet = name;
    // Our own descriptor of the program's side keeps the pair alive while the
    // program has it closed, so the master never sees EIO.
    slave_ = ::open(geraet.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0 || !rohModus(slave_) || !rohModus(master_)
        || fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK) != 0)
        return scheitern(systemFehler(geraet.c_str()));
    if (!verweis_.empty() && !verweisSetzen(geraet, fehler))
        return scheitern(fehler);
    eingangFrei_ = 0;
    letzteFreigabe_ = -std::numeric_limits<double>::infinity();
    verstummt_ = false;
    blockZiffern_ = 0;
    return geraet;
}

// Replaced in one step (a new link renamed over the old), so a program that
// opens the path never finds it half made.
bool Leitung::verweisSetzen(const std::string &ziel, std::string &fehler)
{
    const std::string neu = verweis_ + ".neu";
    ::unlink(neu.c_str());
    if (::symlink(ziel.c_str(), neu.c_str()) != 0 || ::rename(neu.c_str(), verweis_.c_str()) != 0) {
        fehler = systemFehler(verweis_.c_str());
        return false;
    }
    return true;
}

// Only a symbolic link is removed: the option must never delete a file.
void Leitung::verweisEntfernen()
{
    struct stat st{};
    if (!verweis_.empty() && ::lstat(verweis_.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        ::unlink(verweis_.c_str());
}

short Leitung::erwarteteEreignisse() const { return ungeschrieben_.empty() ? POLLIN : POLLIN | POLLOUT; }

void Leitung::lesen(double jetzt)
{
    char puffer[4096];
    while (offen()) {
        const ssize_t n = ::read(master_, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        protokoll_.empfangen(jetzt, std::string_view(puffer, static_cast<std::size_t>(n)));
        empfangen_ += static_cast<std::size_t>(n);
        if (stoerungen_.stille())
            continue;
        for (ssize_t i = 0; i < n; ++i) {
            // The byte is complete at the receiver one character time after the
            // previous one (or after now, when the line was idle).
            const double ankunft = takt_ ? std::max(jetzt, eingangFrei_) + Zeichenzeit : jetzt;
            eingangFrei_ = ankunft;
            eingang_.push_back({puffer[i], ankunft});
        }
    }
}

void Leitung::schreiben(double jetzt)
{
    while (offen() && !ungeschrieben_.empty()) {
        const ssize_t n = ::write(master_, ungeschrieben_.data(), ungeschrieben_.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return; // the program's input is full; poll() says when there is room
        if (n <= 0) {
            protokoll_.ereignis(jetzt, systemFehler("write failed, output dropped"));
            ungeschrieben_.clear();
            return;
        }
        protokoll_.gesendet(jetzt, std::string_view(ungeschrieben_.data(), static_cast<std::size_t>(n)));
        letztesSchreiben_ = jetzt;
        eingangGesehen_ = false;
        gesendet_ += static_cast<std::size_t>(n);
        ungeschrieben_.erase(0, static_cast<std::size_t>(n));
    }
}

void Leitung::fortschreiten(double jetzt)
{
    if (!offen())
        return;
    if (stoerungen_.stille())
        eingang_.clear();
    while (!eingang_.empty() && eingang_.front().zeit <= jetzt && offen()) {
        const char c = eingang_.front().zeichen;
        eingang_.pop_front();
        const bool imBlock = telefon_.imDatenmodus() && c != CtrlZ;
        if (imBlock && ++blockZiffern_ == 1)
            stoerungen_.blockBegonnen();
        if (const auto einheit = telefon_.zeichen(c)) {
            if (einheit->art == Einheit::Art::Daten) {
                blockZiffern_ = 0;
                // The block was shorter than the offset: it goes unanswered.
                if (stoerungen_.auflegenImBlock(std::numeric_limits<std::size_t>::max())) {
                    auflegen(jetzt, "hangup inside a data block");
                    return;
                }
            }
            behandeln(*einheit, jetzt);
        }
        if (imBlock && stoerungen_.auflegenImBlock(blockZiffern_)) {
            auflegen(jetzt, "hangup inside a data block");
            return;
        }
    }
    ausgabeFortschreiten(jetzt);
    auflegenWennFaellig(jetzt);
}

// The hang-up comes once the last answer has left and the program has taken it
// from the device (closing the pair would throw away what it has not read),
// or after a second at the latest.
void Leitung::auflegenWennFaellig(double jetzt)
{
    if (stoerungen_.auflegenNach() != 0 || !ausgang_.empty() || !ungeschrieben_.empty()) {
        auflegenFaelligSeit_ = -1;
        return;
    }
    if (auflegenFaelligSeit_ < 0)
        auflegenFaelligSeit_ = jetzt;
    int ungelesen = 0;
    const bool gefragt = ::ioctl(slave_, FIONREAD, &ungelesen) == 0;
    if (gefragt && ungelesen > 0)
        eingangGesehen_ = true;
    const bool angekommen = eingangGesehen_ || jetzt - letztesSchreiben_ >= AnkunftsZeit;
    const bool abgeholt = gefragt && ungelesen == 0 && angekommen;
    if (abgeholt || jetzt - auflegenFaelligSeit_ >= MaxAbholZeit)
        auflegen(jetzt);
    else
        naechstePruefung_ = jetzt + AbholPause;
}

void Leitung::behandeln(const Einheit &e, double jetzt)
{
    if (verstummt_ || stoerungen_.schweigenFuer(e))
        return;
    std::string antwort;
    if (const auto alsCme = stoerungen_.ablehnungFuer(e))
        antwort = telefon_.ablehnen(e, *alsCme);
    else
        antwort = telefon_.ausfuehren(e);
    if (e.art == Einheit::Art::Daten)
        stoerungen_.blockBeantwortet();
    std::string text = stoerungen_.vorspannNehmen() + stoerungen_.rauschenEinfuegen(std::move(antwort));
    if (const int schnitt = stoerungen_.auflegenInAntwort(); schnitt >= 0 && !text.empty()) {
        text.resize(std::min(text.size(), static_cast<std::size_t>(schnitt)));
        stoerungen_.auflegenInAntwortNehmen();
        verstummt_ = true;
    }
    if (text.empty())
        return;
    const double ab = jetzt + stoerungen_.verzoegerungNehmen();
    const auto pause = stoerungen_.pauseNehmen(text.size());
    if (!pause || pause->versatz >= text.size()) {
        einreihen(text, ab);
        return;
    }
    einreihen(text.substr(0, pause->versatz), ab);
    einreihen(text.substr(pause->versatz), 0, pause->dauer);
}

void Leitung::einreihen(const std::string &text, double ab, double luecke)
{
    if (text.empty())
        return;
    const std::size_t stueck = stoerungen_.stueckGroesse();
    if (stueck == 0 || text.size() <= stueck) {
        ausgang_.push_back({text, ab, luecke});
        return;
    }
    for (std::size_t pos = 0; pos < text.size(); pos += stueck)
        ausgang_.push_back(
            {text.substr(pos, stueck), pos == 0 ? ab : 0, pos == 0 ? luecke : stoerungen_.stueckPause()});
}

void Leitung::senden(double jetzt, const std::string &text) { einreihen(text, jetzt); }

double Leitung::stueckBeginn(const Stueck &s) const
{
    return s.begonnen ? s.beginn : std::max(s.ab, letzteFreigabe_ + s.luecke);
}

// When the next byte of the piece is complete at the program's end.
double Leitung::freigabeZeit(const Stueck &s) const
{
    const double beginn = stueckBeginn(s);
    return takt_ ? std::max(beginn, letzteFreigabe_) + Zeichenzeit : beginn;
}

void Leitung::ausgabeFortschreiten(double jetzt)
{
    std::string raus;
    while (!ausgang_.empty()) {
        Stueck &s = ausgang_.front();
        s.beginn = stueckBeginn(s);
        s.begonnen = true;
        while (s.pos < s.text.size()) {
            const double freigabe = freigabeZeit(s);
            if (freigabe > jetzt)
                break;
            raus += s.text[s.pos++];
            letzteFreigabe_ = takt_ ? freigabe : jetzt;
        }
        if (s.pos < s.text.size())
            break;
        ausgang_.pop_front();
    }
    if (!raus.empty()) {
        ungeschrieben_ += raus;
        schreiben(jetzt);
    }
}

double Leitung::naechsterTermin() const
{
    double termin = std::numeric_limits<double>::infinity();
    if (!offen())
        return termin;
    if (!eingang_.empty()) {
        // Only a CR or a Ctrl-Z can complete a unit; the bytes before it wait.
        const auto ende = std::find_if(eingang_.begin(), eingang_.end(),
                                       [](const Ankunft &a) { return a.zeichen == '\r' || a.zeichen == CtrlZ; });
        termin = (ende != eingang_.end() ? *ende : eingang_.back()).zeit;
    }
    if (!ausgang_.empty()) {
        const Stueck &s = ausgang_.front();
        const std::size_t rest = s.text.size() - s.pos;
        const double stapel = takt_ ? static_cast<double>(std::min(Stapel, rest) - 1) * Zeichenzeit : 0;
        termin = std::min(termin, freigabeZeit(s) + stapel);
    } else if (stoerungen_.auflegenNach() == 0 && ungeschrieben_.empty()) {
        termin = auflegenFaelligSeit_ < 0 ? 0 : naechstePruefung_;
    }
    return termin;
}

void Leitung::auflegen(double jetzt, const std::string &anlass)
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
    verweisEntfernen();
    eingang_.clear();
    ausgang_.clear();
    ungeschrieben_.clear();
    auflegenFaelligSeit_ = -1;
    blockZiffern_ = 0;
    telefon_.verbindungVerloren();
    stoerungen_.aufgelegt();
    protokoll_.ereignis(jetzt, anlass + ": device closed");
}

std::size_t Leitung::ausstehend() const
{
    std::size_t bytes = ungeschrieben_.size();
    for (const Stueck &s : ausgang_)
        bytes += s.text.size() - s.pos;
    return bytes;
}

void Leitung::markieren()
{
    empfangenMarke_ = empfangen_;
    gesendetMarke_ = gesendet_;
}

} // namespace phonesim
