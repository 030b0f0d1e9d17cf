#include "Startuebergabe.h"

#include "Einzelinstanz.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include <memory>

namespace platform {

namespace {

// A request: the mark, the path's length in bytes (big-endian) and the path
// in UTF-8. The receipt is the mark alone.
const QByteArray Kennung = QByteArrayLiteral("ZVZ1");
constexpr int KopfLaenge = 8;
// Far beyond any path; a peer that sends more is cut off.
constexpr quint32 LaengsterPfad = 64 * 1024;
constexpr int AntwortfristMs = 5000;

QString socketName(const QString &name) { return name.isEmpty() ? InstanzPfad(QStringLiteral(".socket")) : name; }

std::unique_ptr<QLocalServer> g_server;

// Reads one request from a connecting start; a malformed or oversized one
// closes the connection unanswered.
void anfrageLesen(QLocalSocket *verbindung, QByteArray &gelesen, const Uebergabeempfang &empfang)
{
    gelesen += verbindung->readAll();
    if (gelesen.size() >= 4 && !gelesen.startsWith(Kennung)) {
        verbindung->abort();
        return;
    }
    if (gelesen.size() < KopfLaenge)
        return;
    const quint32 laenge = qFromBigEndian<quint32>(gelesen.constData() + 4);
    if (laenge > LaengsterPfad || gelesen.size() > KopfLaenge + qsizetype(laenge)) {
        verbindung->abort();
        return;
    }
    if (gelesen.size() < KopfLaenge + qsizetype(laenge))
        return;
    const QString datei = QString::fromUtf8(gelesen.mid(KopfLaenge));
    verbindung->write(Kennung);
    verbindung->disconnectFromServer();
    // From the event loop, not inside the socket's handler: opening a file
    // may start a phone operation that waits.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [empfang, datei] { empfang(datei); }, Qt::QueuedConnection);
}

void verbindungAnnehmen(QLocalServer &server, const Uebergabeempfang &empfang)
{
    while (QLocalSocket *verbindung = server.nextPendingConnection()) {
        auto puffer = std::make_shared<QByteArray>();
        QObject::connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        QObject::connect(verbindung, &QLocalSocket::readyRead, verbindung,
                         [verbindung, empfang, puffer] { anfrageLesen(verbindung, *puffer, empfang); });
    }
}

} // namespace

bool UebergabenAnnehmen(Uebergabeempfang empfang, const QString &name)
{
    const QString pfad = socketName(name);
    // Closing a server removes its socket file: the old one goes first.
    g_server.reset();
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // This instance holds the lock: a socket still there is a crashed run's.
    QLocalServer::removeServer(pfad);
    if (!server->listen(pfad))
        return false;
    QLocalServer *s = server.get();
    QObject::connect(s, &QLocalServer::newConnection, s, [s, empfang] { verbindungAnnehmen(*s, empfang); });
    g_server = std::move(server);
    return true;
}

void UebergabenBeenden() { g_server.reset(); }

bool AnLaufendeUebergeben(const QString &datei, const QString &name)
{
    QLocalSocket verbindung;
    verbindung.connectToServer(socketName(name));
    if (!verbindung.waitForConnected(AntwortfristMs))
        return false;
    const QByteArray pfad = datei.toUtf8();
    QByteArray anfrage = Kennung;
    anfrage.resize(KopfLaenge);
    qToBigEndian<quint32>(quint32(pfad.size()), anfrage.data() + 4);
    anfrage += pfad;
    verbindung.write(anfrage);
    if (!verbindung.waitForBytesWritten(AntwortfristMs))
        return false;
    QByteArray antwort;
    while (antwort.size() < Kennung.size() && verbindung.waitForReadyRead(AntwortfristMs))
        antwort += verbindung.readAll();
    return antwort.startsWith(Kennung);
}

} // namespace platform
