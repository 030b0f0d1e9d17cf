/*
 * Runs the simulator as a child process and talks to it in lines: a command goes to its standard
 * input and one answer line comes back on its standard output. The bytes on the wire are not part
 * of those answers; they are read from the log file, after a "sync" command. starten() has to come
 * first, since steuern() gets answers only from a running process.
 */
#include "SimuliertesTelefon.h"

#include "Protokoll.h"

#include <QDeadlineTimer>
#include <QFile>

namespace {
constexpr int StartFrist = 10000;
constexpr int AntwortFrist = 10000;
} // namespace

QByteArray ausProtokoll(const QByteArray &text)
{
    const std::optional<std::string> bytes = phonesim::demaskieren(std::string_view(text.constData(), text.size()));
    // A line the simulator cannot have written stays as it is, so a comparison shows it.
    return bytes ? QByteArray(bytes->data(), qsizetype(bytes->size())) : text;
}

SimuliertesTelefon::SimuliertesTelefon(const QStringList &optionen) : optionen_(optionen) {}

SimuliertesTelefon::~SimuliertesTelefon()
{
    if (prozess_.state() == QProcess::NotRunning)
        return;
    prozess_.write("quit\n");
    // End of input is a second way to stop, as the simulator runs with --quit-on-eof; kill()
    // follows only after five seconds without an exit.
    prozess_.closeWriteChannel();
    if (!prozess_.waitForFinished(5000)) {
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }
}

bool SimuliertesTelefon::starten()
{
    if (!arbeitsOrdner_.isValid()) {
        fehler_ = QStringLiteral("no temporary folder");
        return false;
    }
    // Standard error stays apart, so its text cannot be taken for an answer line.
    prozess_.setProcessChannelMode(QProcess::SeparateChannels);
    prozess_.setReadChannel(QProcess::StandardOutput);
    prozess_.start(QStringLiteral(ZEVIZIZAZ_PHONESIM),
                   QStringList(optionen_) << QStringLiteral("--log") << protokollPfad()
                                          << QStringLiteral("--quit-on-eof"));
    geraet_ = zeileLesen(StartFrist);
    // The empty text of a timeout or an early exit fails this test just as any line that is not an
    // absolute path does.
    if (!geraet_.startsWith(QLatin1Char('/'))) {
        prozess_.waitForFinished(1000);
        fehler_ = QStringLiteral("phonesim did not start: ") + geraet_ + QLatin1Char(' ')
            + QString::fromLocal8Bit(prozess_.readAllStandardError());
        geraet_.clear();
        return false;
    }
    // A trailing --link without a value leaves verweis_ empty, and geraet() then gives the
    // simulator's own path.
    if (const qsizetype i = optionen_.indexOf(QStringLiteral("--link")); i >= 0 && i + 1 < optionen_.size())
        verweis_ = optionen_.at(i + 1);
    return true;
}

QString SimuliertesTelefon::zeileLesen(int millisekunden)
{
    const QDeadlineTimer frist(millisekunden);
    // The buffer is checked before the process state, so a complete line is still returned after
    // the process has ended.
    while (!prozess_.canReadLine()) {
        if (prozess_.state() == QProcess::NotRunning || frist.hasExpired())
            return {};
        prozess_.waitForReadyRead(static_cast<int>(qMax<qint64>(1, frist.remainingTime())));
    }
    return QString::fromUtf8(prozess_.readLine()).trimmed();
}

QString SimuliertesTelefon::steuern(const QString &befehl)
{
    if (prozess_.state() != QProcess::Running)
        return {};
    prozess_.write(befehl.toUtf8() + '\n');
    prozess_.waitForBytesWritten(AntwortFrist);
    return zeileLesen(AntwortFrist);
}

QByteArray SimuliertesTelefon::richtung(char zeichen)
{
    ok(QStringLiteral("sync"));
    QFile datei(protokollPfad());
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    // In a log line "0.5 < AT" the first space is at 3, the three characters from there are " < ",
    // and the bytes start at 6.
    const QByteArray kennung = QByteArray(" ") + zeichen + ' ';
    QByteArray bytes;
    for (const QByteArray &zeile : datei.readAll().split('\n')) {
        const qsizetype pos = zeile.indexOf(' ');
        if (pos > 0 && zeile.mid(pos, 3) == kennung)
            bytes += ausProtokoll(zeile.mid(pos + 3));
    }
    return bytes;
}

QByteArray SimuliertesTelefon::empfangen() { return richtung('<'); }

QByteArray SimuliertesTelefon::gesendet() { return richtung('>'); }

QList<QByteArray> SimuliertesTelefon::befehle()
{
    QList<QByteArray> teile;
    QByteArray teil;
    for (const char c : empfangen()) {
        teil += c;
        if (c == '\r' || c == '\x1a') {
            teile.append(teil);
            teil.clear();
        }
    }
    // An unfinished command is kept as the last part, so joining the parts gives back all received
    // bytes.
    if (!teil.isEmpty())
        teile.append(teil);
    return teile;
}

QByteArray SimuliertesTelefon::gespeichert(const QString &dateiName)
{
    const QString ordner = arbeitsOrdner_.filePath(QStringLiteral("store"));
    if (!ok(QStringLiteral("store save ") + ordner))
        return {};
    QFile datei(ordner + QLatin1Char('/') + dateiName);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

double SimuliertesTelefon::minimum()
{
    // "ok <seconds> rx <n> tx <n>"
    const QStringList teile = steuern(QStringLiteral("minimum")).split(QLatin1Char(' '));
    // "ok 1.5 rx 10 tx 20" gives 1.5; an error or a missing answer gives -1.
    return teile.size() >= 2 && teile[0] == QLatin1String("ok") ? teile[1].toDouble() : -1.0;
}
