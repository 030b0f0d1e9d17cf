// The channel on the real QSerialPort, with a pseudo-terminal as the line:
// what only a real driver can show.

#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "platform/QtSerialPort.h"
#include "platform/Warten.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QByteArray Cgmm = QByteArrayLiteral("AT+CGMM\r");

// A pseudo-terminal pair. The test plays the phone on the master side; the
// program's port opens the other side by its device path.
class Leitung {
public:
    ~Leitung()
    {
        if (beobachter_ >= 0)
            ::close(beobachter_);
        if (master_ >= 0)
            ::close(master_);
    }

    bool oeffnen()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return fehler("posix_openpt");
        const char *name = ::ptsname(master_);
        if (!name)
            return fehler("ptsname");
        geraet_ = QString::fromLocal8Bit(name);
        // Opened before the port, which then claims the device for itself;
        // used only to count what waits in the driver, never to read.
        beobachter_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
        return beobachter_ >= 0 || fehler("open");
    }

    QString geraet() const { return geraet_; }
    QString fehlerText() const { return fehler_; }

    // The phone sends.
    bool senden(const QByteArray &daten)
    {
        qsizetype geschrieben = 0;
        while (geschrieben < daten.size()) {
            const ssize_t n = ::write(master_, daten.constData() + geschrieben, size_t(daten.size() - geschrieben));
            if (n < 0 && errno != EINTR)
                return false;
            geschrieben += std::max<ssize_t>(n, 0);
        }
        return true;
    }

    // Bytes that have reached the port's driver and wait there unread.
    int imTreiber() const
    {
        int anzahl = -1;
        return ::ioctl(beobachter_, FIONREAD, &anzahl) == 0 ? anzahl : -1;
    }

    // Waits, without running the event loop (which would let the port read),
    // until at least `anzahl` bytes wait in the driver.
    bool warteBisImTreiber(int anzahl) const
    {
        QDeadlineTimer frist(5000);
        while (imTreiber() < anzahl) {
            if (frist.hasExpired())
                return false;
            pollfd p{beobachter_, POLLIN, 0};
            // Returns at once while anything is readable: then a short nap
            // until the rest has come through.
            if (::poll(&p, 1, 10) > 0)
                ::usleep(1000);
        }
        return true;
    }

private:
    bool fehler(const char *wo)
    {
        fehler_ = QString::fromLatin1(wo) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }

    int master_ = -1;
    int beobachter_ = -1;
    QString geraet_;
    QString fehler_;
};

} // namespace

class tst_KommunikationPty : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testkanal().setzePort(nullptr); }

    // Input that the driver holds but the port has not read yet (no event-loop
    // pass since it arrived) is discarded with the rest: it must not reach
    // the next read or the next command's reply.
    void eingangLeerenNimmtAuchDenTreiber_data()
    {
        QTest::addColumn<QByteArray>("imPuffer");
        QTest::addColumn<QByteArray>("imTreiber");
        QTest::addColumn<bool>("alsBefehl");

        const QByteArray ring = "\r\nRING\r\n";
        const QByteArray creg = "\r\n+CREG: 1\r\n";
        for (const bool alsBefehl : {false, true}) {
            const char *weg = alsBefehl ? "vor einem Befehl" : "dann lesen";
            QTest::addRow("nichts, %s", weg) << QByteArray() << QByteArray() << alsBefehl;
            QTest::addRow("eine Meldung im Treiber, %s", weg) << QByteArray() << ring << alsBefehl;
            QTest::addRow("ein Byte im Treiber, %s", weg) << QByteArray() << QByteArray("x") << alsBefehl;
            QTest::addRow("viel im Treiber, %s", weg) << QByteArray() << QByteArray(3000, 'r') << alsBefehl;
            QTest::addRow("im Puffer und im Treiber, %s", weg) << ring << creg << alsBefehl;
            QTest::addRow("nur im Puffer, %s", weg) << ring << QByteArray() << alsBefehl;
        }
    }

    void eingangLeerenNimmtAuchDenTreiber()
    {
        QFETCH(QByteArray, imPuffer);
        QFETCH(QByteArray, imTreiber);
        QFETCH(bool, alsBefehl);

        Leitung leitung;
        QVERIFY2(leitung.oeffnen(), qPrintable(leitung.fehlerText()));
        platform::QtSerialPort port;
        port.setPortName(leitung.geraet());
        QVERIFY(port.setLineSettings19200N81());
        QVERIFY(port.open());
        testkanal().setzePort(&port);

        if (!imPuffer.isEmpty()) {
            // The port reads these into its own buffer on an event-loop pass.
            QSignalSpy gemeldet(&port, &platform::SerialPort::readyRead);
            QVERIFY(leitung.senden(imPuffer));
            QTRY_VERIFY_WITH_TIMEOUT(gemeldet.count() > 0 && leitung.imTreiber() == 0, 5000);
        }
        if (!imTreiber.isEmpty()) {
            QVERIFY(leitung.senden(imTreiber));
            QVERIFY2(leitung.warteBisImTreiber(int(imTreiber.size())),
                     qPrintable(QStringLiteral("%1 bytes in the driver").arg(leitung.imTreiber())));
        }

        if (alsBefehl) {
            testkanal().BefehlSenden(Cgmm);
            QVERIFY(leitung.senden(Cgmm + "\r\nR10\r\n\r\nOK\r\n"));
            QByteArray antwort;
            QVERIFY(testkanal().AntwortHolen(antwort, Cgmm, 2.0f));
            QCOMPARE(antwort, QByteArray("R10"));
        } else {
            testkanal().EingangLeeren();
            QCOMPARE(leitung.imTreiber(), 0);
            const QByteArray danach = "\r\nOK\r\n";
            QVERIFY(leitung.senden(danach));
            QByteArray gelesen;
            QDeadlineTimer frist(5000);
            while (gelesen.size() < danach.size() && !frist.hasExpired()) {
                platform::WartenAufEingang(port, 100);
                gelesen += port.readAll();
            }
            QCOMPARE(gelesen, danach);
        }
    }
};

QTEST_GUILESS_MAIN(tst_KommunikationPty)
#include "tst_kommunikation_pty.moc"
