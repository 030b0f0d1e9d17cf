#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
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

// The child gets a mount namespace of its own (in a user namespace of its
// own where it is not privileged) with a tmpfs of `bytes` over `ordner`,
// which no other process sees.
inline QString eigenesTmpfs(const QString &ordner, qint64 bytes)
{
#ifdef Q_OS_LINUX
    const auto fehler = [](const char *was) {
        return QString::fromLatin1(was) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    };
    const uid_t nutzer = ::geteuid();
    const gid_t gruppe = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return fehler("unshare");
        // This user is root inside, so that it may mount there.
        const auto schreiben = [](const char *datei, const QByteArray &text) {
            QFile f(QString::fromLatin1(datei));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        if (!schreiben("/proc/self/setgroups", "deny")
            || !schreiben("/proc/self/uid_map", "0 " + QByteArray::number(nutzer) + " 1")
            || !schreiben("/proc/self/gid_map", "0 " + QByteArray::number(gruppe) + " 1"))
            return QStringLiteral("cannot map the user into its namespace");
    }
    // Nothing mounted here may reach the other namespaces.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fehler("mount --make-rprivate /");
    const QByteArray optionen = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0, optionen.constData()) != 0)
        return fehler("mount tmpfs");
    return {};
#else
    Q_UNUSED(ordner);
    Q_UNUSED(bytes);
    return QStringLiteral("no mount namespaces on this system");
#endif
}

// The tmpfs over `ordner` (eigenesTmpfs) mounted read-only: it refuses
// every write, whoever asks.
inline QString nurLesbarMachen(const QString &ordner)
{
#ifdef Q_OS_LINUX
    if (::mount(nullptr, QFile::encodeName(ordner).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return QStringLiteral("remount read-only: ") + QString::fromLocal8Bit(std::strerror(errno));
    return {};
#else
    Q_UNUSED(ordner);
    return QStringLiteral("no read-only remount on this system");
#endif
}

// Fills the file system of `ordner` (a small tmpfs) to the last byte with a
// file of its own.
inline QString dateisystemFuellen(const QString &ordner)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(ordner + QStringLiteral("/fuellung"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return QStringLiteral("cannot create the filling: ") + QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray block(4096, '\0');
    for (qsizetype stueck = block.size(); stueck > 0;) {
        if (::write(fd, block.constData(), size_t(stueck)) < 0)
            stueck /= 2; // ENOSPC: the rest in smaller pieces
    }
    ::close(fd);
    return {};
#else
    Q_UNUSED(ordner);
    return QStringLiteral("no way to fill a file system here");
#endif
}
