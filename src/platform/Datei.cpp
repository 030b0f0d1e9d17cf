#include "Datei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

Zielart ZielPruefen(const QString &pfad)
{
    if (pfad.isEmpty())
        return Zielart::KeinName;
    const QFileInfo info(pfad);
    if (!info.exists())
        return Zielart::Datei;
    if (info.isDir())
        return Zielart::Ordner;
    return info.isFile() ? Zielart::Datei : Zielart::KeineDatei;
}

bool DateiSchreiben(const QString &pfad, const QByteArray &daten)
{
    // The rename would put a regular file in the place of a device or a FIFO.
    if (ZielPruefen(pfad) != Zielart::Datei)
        return false;
    QSaveFile datei(pfad);
    // A folder the user may not write can still hold a file the user may.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // The bytes are pushed to the system before the commit: a write that
    // fails in the buffer's flush (a full disk) is not seen by commit(), which
    // would rename the short temporary file over the old one.
    if (datei.write(daten) != daten.size() || !datei.flush() || datei.error() != QFileDevice::NoError) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

QByteArray GeraetKennung(const QString &pfad)
{
#ifdef Q_OS_UNIX
    // The name itself (a link replaced) and what it leads to (a node made
    // anew: a new inode, or the same number with a new change time).
    const QByteArray name = QFile::encodeName(pfad);
    struct stat verweis, knoten;
    if (pfad.isEmpty() || ::lstat(name.constData(), &verweis) != 0 || ::stat(name.constData(), &knoten) != 0)
        return {};
    const auto kennung = [](const struct stat &st) {
        return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
            + QByteArray::number(quint64(st.st_rdev)) + ':' + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.'
            + QByteArray::number(qint64(st.st_ctim.tv_nsec));
    };
    return kennung(verweis) + '/' + kennung(knoten);
#else
    return QFileInfo::exists(pfad) ? QFile::encodeName(pfad) : QByteArray();
#endif
}

bool RegulaereDateiOeffnen(QFile &datei, const QString &pfad, Verweise verweise)
{
    const bool ohneVerweis = verweise == Verweise::Ablehnen;
    // Looked at first, so no device is ever opened (a serial port would
    // change its modem lines on open).
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isFile() || (ohneVerweis && info.isSymLink()))
        return false;
#ifdef Q_OS_UNIX
    // The name may have been replaced since: the open itself must not block
    // nor follow a link put there meanwhile, and what was opened is what is checked.
    const int fd = ::open(QFile::encodeName(pfad).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (ohneVerweis ? O_NOFOLLOW : 0));
    if (fd < 0)
        return false;
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    datei.setFileName(pfad);
    return datei.open(QIODevice::ReadOnly);
#endif
}

Dateiinhalt DateiLesen(const QString &pfad, qint64 grenze, Verweise verweise)
{
    Dateiinhalt inhalt;
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, pfad, verweise)) {
        inhalt.fehler = Dateiinhalt::Fehler::Unlesbar;
        return inhalt;
    }
    // One byte past the limit tells whether the file is longer.
    inhalt.daten = datei.read(grenze + 1);
    if (datei.error() != QFileDevice::NoError) {
        inhalt.fehler = Dateiinhalt::Fehler::Unlesbar;
        return inhalt;
    }
    inhalt.laenger = inhalt.daten.size() > grenze;
    // A read that stopped short of the end (and of the limit) is a failed read.
    if (!inhalt.laenger && !datei.atEnd()) {
        inhalt.fehler = Dateiinhalt::Fehler::Unlesbar;
        return inhalt;
    }
    inhalt.daten.truncate(grenze);
    if (inhalt.daten.isEmpty())
        inhalt.fehler = Dateiinhalt::Fehler::Leer;
    return inhalt;
}

} // namespace platform
