// The command-line program's parts that need no phone: the serial devices
// found in a folder, the file each port's read writes, and the exit code of
// several ports.

#include "cli/Ausgabe.h"
#include "cli/Ports.h"
#include "cli/Telefonaktion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cli;

Q_DECLARE_METATYPE(QList<cli::Ausgang>)

class tst_cli_teile : public QObject {
    Q_OBJECT

private slots:
    void geraeteMitIhrenNamen()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        for (const char *name : {"ttyS10", "ttyS2", "ttyUSB0", "ttyACM1", "tty0", "null"}) {
            QFile datei(dev.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dev.path()).mkpath("serial/by-id"));
        QVERIFY(QFile::link("../../ttyUSB0", dev.filePath("serial/by-id/usb-Korvane_Datenkabel-if00-port0")));
        QVERIFY(QFile::link("../../ttyUSB0", dev.filePath("serial/by-id/usb-Korvane_zweiter_Name")));

        const QList<Geraet> liste = Geraeteliste(dev.path());
        QStringList pfade;
        for (const Geraet &g : liste)
            pfade << QDir(dev.path()).relativeFilePath(g.pfad);
        // Natural order: ttyS2 before ttyS10; nothing but serial devices.
        QCOMPARE(pfade, (QStringList{"ttyACM1", "ttyS2", "ttyS10", "ttyUSB0"}));
        QCOMPARE(liste.at(3).namen, (QStringList{dev.filePath("serial/by-id/usb-Korvane_Datenkabel-if00-port0"),
                                                 dev.filePath("serial/by-id/usb-Korvane_zweiter_Name")}));
        QVERIFY(liste.at(0).namen.isEmpty());
    }

    void zielDateiJePort_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("mehrere");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("ein Port") << "/tmp/logo.bmp" << "COM1" << false << "/tmp/logo.bmp";
        QTest::newRow("COM-Port") << "/tmp/logo.bmp" << "COM1" << true << "/tmp/logo-COM1.bmp";
        QTest::newRow("Gerät") << "/tmp/ton.mid" << "/dev/ttyUSB0" << true << "/tmp/ton-ttyUSB0.mid";
        QTest::newRow("ohne Endung") << "/tmp/logo" << "COM2" << true << "/tmp/logo-COM2";
    }

    void zielDateiJePort()
    {
        QFETCH(QString, datei);
        QFETCH(QString, port);
        QFETCH(bool, mehrere);
        QFETCH(QString, ziel);
        const std::optional<Portangabe> angabe = PortAufloesen(port);
        QVERIFY(angabe);
        QCOMPARE(ZielDatei(datei, *angabe, mehrere), ziel);
    }

    void gesamtAusgang_data()
    {
        QTest::addColumn<QList<Ausgang>>("codes");
        QTest::addColumn<Ausgang>("gesamt");
        QTest::newRow("alle gut") << QList<Ausgang>{Ausgang::Erfolg, Ausgang::Erfolg} << Ausgang::Erfolg;
        QTest::newRow("einer scheitert") << QList<Ausgang>{Ausgang::Erfolg, Ausgang::Uebertragung} << Ausgang::Uebertragung;
        QTest::newRow("gleich") << QList<Ausgang>{Ausgang::KeinTelefon, Ausgang::Erfolg, Ausgang::KeinTelefon}
                                << Ausgang::KeinTelefon;
        QTest::newRow("verschieden") << QList<Ausgang>{Ausgang::KeinTelefon, Ausgang::Abgelehnt} << Ausgang::Verschieden;
    }

    void gesamtAusgang()
    {
        QFETCH(QList<Ausgang>, codes);
        QFETCH(Ausgang, gesamt);
        QList<Portergebnis> ergebnisse;
        for (Ausgang code : codes)
            ergebnisse.append({{}, code, {}, {}});
        QCOMPARE(GesamtAusgang(ergebnisse), gesamt);
    }

    void comPortUndGeraet_data()
    {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("COM3") << "COM3" << 3 << "COM 3";
        QTest::newRow("klein mit Blank") << "com 8" << 8 << "COM 8";
        QTest::newRow("Gerät") << "/dev/ttyACM0" << 0 << "/dev/ttyACM0";
        QTest::newRow("COM0") << "COM0" << -1 << "";
        QTest::newRow("COM9") << "COM9" << -1 << "";
    }

    void comPortUndGeraet()
    {
        QFETCH(QString, angabe);
        QFETCH(int, nummer);
        QFETCH(QString, anzeige);
        const std::optional<Portangabe> port = PortAufloesen(angabe);
        QCOMPARE(port.has_value(), nummer >= 0);
        if (!port)
            return;
        QCOMPARE(port->nummer, nummer);
        QCOMPARE(port->anzeige(), anzeige);
    }
};

QTEST_GUILESS_MAIN(tst_cli_teile)
#include "tst_cli_teile.moc"
