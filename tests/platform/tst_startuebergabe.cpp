// A later start hands its file to the running instance over a local socket:
// the path arrives exactly, a start without a file arrives as an empty
// request, and a peer that sends anything else is cut off without effect.
#include "platform/Startuebergabe.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <future>
#include <optional>

class tst_startuebergabe : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString name_;
    QStringList empfangen_;

    // The later start runs beside the event loop that serves it, as the
    // second process does.
    bool uebergeben(const QString &datei)
    {
        std::future<bool> start =
            std::async(std::launch::async, [this, datei] { return platform::AnLaufendeUebergeben(datei, name_); });
        while (start.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return start.get();
    }

    // What a foreign peer's bytes lead to: the receipt it got, if any.
    QByteArray fremdSenden(const QByteArray &daten)
    {
        std::future<QByteArray> peer = std::async(std::launch::async, [this, daten] {
            QLocalSocket s;
            s.connectToServer(name_);
            if (!s.waitForConnected(5000))
                return QByteArray("<keine Verbindung>");
            s.write(daten);
            s.waitForBytesWritten(5000);
            QByteArray antwort;
            while (s.state() == QLocalSocket::ConnectedState && s.waitForReadyRead(5000))
                antwort += s.readAll();
            return antwort;
        });
        while (peer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return peer.get();
    }

    static QByteArray anfrage(const QByteArray &kennung, quint32 laenge, const QByteArray &pfad)
    {
        QByteArray daten = kennung;
        daten.resize(8);
        qToBigEndian<quint32>(laenge, daten.data() + 4);
        return daten + pfad;
    }

private slots:
    void init()
    {
        QVERIFY(ordner_.isValid());
        name_ = ordner_.filePath(QStringLiteral("instanz.socket"));
        empfangen_.clear();
        QVERIFY(platform::UebergabenAnnehmen([this](const QString &datei) { empfangen_.append(datei); }, name_));
    }

    void cleanup() { platform::UebergabenBeenden(); }

    void pfadKommtGenauAn_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("Bild") << QStringLiteral("/home/anna/Bilder/Urlaub.jpg");
        QTest::newRow("Umlaute und Leerzeichen") << QStringLiteral("/tmp/Grüße an Jörg/Möwe ß.png");
        QTest::newRow("Zeilenumbruch im Namen") << QStringLiteral("/tmp/zwei\nZeilen.mid");
        QTest::newRow("ohne Datei") << QString();
        QTest::newRow("langer Pfad") << QStringLiteral("/") + QString(4000, QLatin1Char('a'));
    }

    void pfadKommtGenauAn()
    {
        QFETCH(QString, datei);
        QVERIFY(uebergeben(datei));
        QTRY_COMPARE_WITH_TIMEOUT(empfangen_.size(), 1, 5000);
        QCOMPARE(empfangen_.first(), datei);
    }

    void mehrereNacheinander()
    {
        QVERIFY(uebergeben(QStringLiteral("/a.bmp")));
        QVERIFY(uebergeben(QStringLiteral("/b.mid")));
        QTRY_COMPARE_WITH_TIMEOUT(empfangen_, (QStringList{"/a.bmp", "/b.mid"}), 5000);
    }

    void ohneLaufendesProgramm()
    {
        platform::UebergabenBeenden();
        QVERIFY(!platform::AnLaufendeUebergeben(QStringLiteral("/a.bmp"), name_));
    }

    // A socket left by a crashed run is taken over by the next one.
    void liegengebliebenerSocket()
    {
        platform::UebergabenBeenden();
        QFile rest(name_);
        QVERIFY(rest.open(QIODevice::WriteOnly));
        rest.close();
        QVERIFY(platform::UebergabenAnnehmen([this](const QString &datei) { empfangen_.append(datei); }, name_));
        QVERIFY(uebergeben(QStringLiteral("/c.gif")));
        QTRY_COMPARE_WITH_TIMEOUT(empfangen_, QStringList{"/c.gif"}, 5000);
    }

    void fremdeDatenOhneWirkung_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::newRow("falsche Kennung") << anfrage("HTTP", 4, "/a.b");
        QTest::newRow("Länge zu groß") << anfrage("ZVZ1", 0xFFFFFFFFu, "/a.b");
        QTest::newRow("mehr als angesagt") << anfrage("ZVZ1", 2, "/a.bmp");
        QTest::newRow("Text") << QByteArray("GET / HTTP/1.0\r\n\r\n");
    }

    void fremdeDatenOhneWirkung()
    {
        QFETCH(QByteArray, daten);
        QCOMPARE(fremdSenden(daten), QByteArray());
        // Served on as before.
        QVERIFY(uebergeben(QStringLiteral("/d.png")));
        QTRY_COMPARE_WITH_TIMEOUT(empfangen_, QStringList{"/d.png"}, 5000);
    }

    // Only the user who runs the program may connect.
    void nurFuerDenBenutzer()
    {
        const QFileInfo socket(name_);
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
    }
};

QTEST_GUILESS_MAIN(tst_startuebergabe)
#include "tst_startuebergabe.moc"
