#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

// A pseudo-terminal for a child process's standard output or error (through
// QProcess::setStandardOutputFile(geraet())), so that the child finds a
// terminal there. The test holds the terminal's side open as well, so what
// the child wrote stays readable after it ended.
class Pseudoterminal {
public:
    Pseudoterminal()
    {
#ifdef Q_OS_UNIX
        leser_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (leser_ < 0 || ::grantpt(leser_) != 0 || ::unlockpt(leser_) != 0)
            return;
        geraet_ = QString::fromLocal8Bit(::ptsname(leser_));
        seite_ = ::open(::ptsname(leser_), O_RDWR | O_NOCTTY);
        // Raw: the bytes come through as written, no CR added before LF.
        termios modus{};
        if (seite_ >= 0 && ::tcgetattr(seite_, &modus) == 0) {
            ::cfmakeraw(&modus);
            ::tcsetattr(seite_, TCSANOW, &modus);
        }
#endif
    }
    ~Pseudoterminal()
    {
#ifdef Q_OS_UNIX
        if (seite_ >= 0)
            ::close(seite_);
        if (leser_ >= 0)
            ::close(leser_);
#endif
    }
    Pseudoterminal(const Pseudoterminal &) = delete;
    Pseudoterminal &operator=(const Pseudoterminal &) = delete;

    bool offen() const { return seite_ >= 0; }
    QString geraet() const { return geraet_; }

    // Everything written on the terminal so far, once the child has ended.
    // The terminal passes bytes on asynchronously: a mark written after the
    // child's output ends the reading when it arrives; without it (time-out)
    // the text starts with "<keine Marke>", so that no check takes it for silence.
    QByteArray gelesen()
    {
        QByteArray daten;
#ifdef Q_OS_UNIX
        static const QByteArray Marke = "\x01<ende der ausgabe>\x01";
        if (::write(seite_, Marke.constData(), size_t(Marke.size())) != Marke.size())
            return {};
        const QDeadlineTimer frist(10000);
        while (!daten.endsWith(Marke) && !frist.hasExpired()) {
            pollfd warten{leser_, POLLIN, 0};
            if (::poll(&warten, 1, int(frist.remainingTime())) <= 0)
                break;
            char puffer[4096];
            const ssize_t n = ::read(leser_, puffer, sizeof puffer);
            if (n <= 0)
                break;
            daten.append(puffer, n);
        }
        if (!daten.endsWith(Marke))
            return QByteArray("<keine Marke>") + daten;
        daten.chop(Marke.size());
#endif
        return daten;
    }

private:
    int leser_ = -1;
    int seite_ = -1;
    QString geraet_;
};
