#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Runs part of a test in a forked child process, so that a changed user or a
// resource limit cannot leak into the test process. Only the work's exit code
// and, when it could not run, the reason come back.

struct KindErgebnis {
    // The work's result (0 to 125); empty when the work did not run.
    std::optional<int> code;
    // Why the work did not run: the preparation refused, or the child died.
    QString grund;
};

// `vorbereiten` runs first in the child and returns an empty text, or why the
// work cannot be done there (the test then skips). `arbeit` must not use
// QTest's checks: its return value is all the parent sees.
inline KindErgebnis imKindprozess(const std::function<QString()> &vorbereiten, const std::function<int()> &arbeit)
{
#ifdef Q_OS_UNIX
    int rohr[2];
    if (::pipe(rohr) != 0)
        return {std::nullopt, QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno))};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return {std::nullopt, QStringLiteral("fork: ") + QString::fromLocal8Bit(std::strerror(errno))};
    }
    constexpr int NichtGelaufen = 126;
    if (pid == 0) {
        ::close(rohr[0]);
        const QByteArray grund = vorbereiten ? vorbereiten().toUtf8() : QByteArray();
        if (!grund.isEmpty()) {
            [[maybe_unused]] const auto n = ::write(rohr[1], grund.constData(), size_t(grund.size()));
            ::_exit(NichtGelaufen);
        }
        // _exit: the parent's buffers and exit handlers are not the child's to run.
        ::_exit(arbeit() & 0x7f);
    }
    ::close(rohr[1]);
    QByteArray grund;
    char puffer[256];
    for (;;) {
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n > 0)
            grund.append(puffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(rohr[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return {std::nullopt, QStringLiteral("the child died of signal %1").arg(WTERMSIG(status))};
    if (WEXITSTATUS(status) == NichtGelaufen)
        return {std::nullopt, QString::fromUtf8(grund)};
    return {WEXITSTATUS(status), {}};
#else
    Q_UNUSED(vorbereiten);
    Q_UNUSED(arbeit);
    return {std::nullopt, QStringLiteral("no child processes by fork on this system")};
#endif
}

// Preparations for imKindprozess.

// A root process becomes the unprivileged user nobody (65534), whom folder
// and file permissions bind; any other process stays as it is.
inline QString alsUnprivilegierterNutzer()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        return {};
    constexpr uid_t Nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return QStringLiteral("cannot become the user nobody (65534): ") + QString::fromLocal8Bit(std::strerror(errno));
    return {};
#else
    return QStringLiteral("no unprivileged user on this system");
#endif
}

// Empty when the folder is reachable and refuses this process a new file:
// what a test of a read-only folder needs.
inline QString ordnerVerweigertNeueDateien(const QString &ordner)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(ordner);
    if (::access(name.constData(), R_OK | X_OK) != 0)
        return QStringLiteral("this user cannot reach the folder ") + ordner;
    const QByteArray probe = name + "/.probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        return QStringLiteral("folder permissions do not bind this process");
    }
    return {};
#else
    Q_UNUSED(ordner);
    return QStringLiteral("no folder permissions on this system");
#endif
}

// Files grow to at most `bytes`: a larger write fails (EFBIG) instead of
// ending the process.
inline QString dateiGroesseBegrenzen(qint64 bytes)
{
#ifdef Q_OS_UNIX
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    if (::getrlimit(RLIMIT_FSIZE, &grenze) != 0)
        return QStringLiteral("getrlimit: ") + QString::fromLocal8Bit(std::strerror(errno));
    grenze.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
        return QStringLiteral("setrlimit: ") + QString::fromLocal8Bit(std::strerror(errno));
    return {};
#else
    Q_UNUSED(bytes);
    return QStringLiteral("no file size limit on this system");
#endif
}
