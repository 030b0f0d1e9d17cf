// The devices the port dialog offers: which files of a device folder count
// as adapters, the text each option shows, and how adapters present and
// devices named in the settings come together.

#include "platform/SerielleGeraete.h"
#include "settings/Geraeteangebot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::Geraetekunde;
using platform::SeriellesGeraet;
using settings::Geraeteangebot;

// QTest::addColumn and QFETCH carry their values through Qt's meta type system, so each struct or
// list used as a table column below has to be known to it.
Q_DECLARE_METATYPE(Geraetekunde)
Q_DECLARE_METATYPE(QList<SeriellesGeraet>)
Q_DECLARE_METATYPE(QList<Geraetekunde>)
Q_DECLARE_METATYPE(QList<Geraeteangebot>)

namespace QTest {
// QCOMPARE uses this overload to print the two lists when they differ; without it a failure would
// not show which option, text or presence flag is wrong.
template <>
char *toString(const QList<Geraeteangebot> &liste)
{
    QStringList zeilen;
    // The three-argument arg() fills all places in one pass, so a percent sign followed by a digit
    // inside a path or label is not taken for another place.
    for (const Geraeteangebot &a : liste)
        zeilen << QStringLiteral("{%1 | %2 | %3}").arg(a.geraet, a.beschriftung, a.vorhanden ? "da" : "fehlt");
    // The buffer behind qPrintable ends with this statement, so the text must be copied. QTest
    // frees the result with delete[], which matches the new[] in qstrdup.
    return qstrdup(qPrintable(zeilen.join(QStringLiteral(", "))));
}
} // namespace QTest

// Each slot with a `_data` partner runs once per row of that table, so a new case usually needs
// only a new row. The rows name their expected result in full, and lists are compared in order.
class tst_Geraeteangebot : public QObject {
    Q_OBJECT

private slots:
    void beschriften_data()
    {
        QTest::addColumn<Geraetekunde>("kunde");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QString>("text");
        // The test passes this same path for each row, so the expected texts have to end in it or,
        // for an absent device, begin with it.
        const QString usb = QStringLiteral("/dev/ttyUSB0");
        QTest::newRow("Produkt und Hersteller") << Geraetekunde{"FT232R USB UART", "FTDI"} << true
                                                << "FT232R USB UART (FTDI) – /dev/ttyUSB0";
        QTest::newRow("nur Produkt") << Geraetekunde{"USB-Serial Controller", ""} << true
                                     << "USB-Serial Controller – /dev/ttyUSB0";
        QTest::newRow("nur Hersteller") << Geraetekunde{"", "Prolific"} << true << "Prolific – /dev/ttyUSB0";
        // A manufacturer equal to the product is named once: "Korvane", not "Korvane (Korvane)".
        QTest::newRow("Hersteller gleich Produkt") << Geraetekunde{"Korvane", "Korvane"} << true
                                                   << "Korvane – /dev/ttyUSB0";
        // With neither product nor manufacturer the label is the bare path, without a leading
        // dash.
        QTest::newRow("nichts bekannt") << Geraetekunde{} << true << usb;
        // For an absent device the product and manufacturer are left out even when they are given;
        // only the path and the note appear.
        QTest::newRow("nicht angeschlossen") << Geraetekunde{"FT232R USB UART", "FTDI"} << false
                                             << "/dev/ttyUSB0 (nicht angeschlossen)";
    }

    void beschriften()
    {
        QFETCH(Geraetekunde, kunde);
        QFETCH(bool, vorhanden);
        QFETCH(QString, text);
        // Presence is passed in as a flag, so the result does not depend on what is plugged into
        // the machine running the test.
        QCOMPARE(settings::GeraetBeschriften(kunde, QStringLiteral("/dev/ttyUSB0"), vorhanden), text);
    }

    void anbieten_data()
    {
        QTest::addColumn<QList<SeriellesGeraet>>("adapter");
        // Runs parallel to `adapter`: entry i describes adapter i.
        QTest::addColumn<QList<Geraetekunde>>("kunde");
        QTest::addColumn<QStringList>("genannt");
        QTest::addColumn<QList<Geraeteangebot>>("angebot");
        // One adapter with a stable name and one without. Nothing is expected to exist below
        // /nirgends, so a device named there counts as present only if it is in the adapter list.
        const SeriellesGeraet usb0{"/nirgends/ttyUSB0", {"/nirgends/serial/by-id/usb-FTDI_Kabel-if00-port0"}};
        const SeriellesGeraet acm1{"/nirgends/ttyACM1", {}};
        const Geraetekunde ftdi{"FT232R USB UART", "FTDI"};

        QTest::newRow("nichts") << QList<SeriellesGeraet>{} << QList<Geraetekunde>{} << QStringList{}
                                << QList<Geraeteangebot>{};
        // A device with a stable name is stored by it: the next plug order may differ.
        QTest::newRow("stabiler Name wird gespeichert")
            << QList<SeriellesGeraet>{usb0, acm1} << QList<Geraetekunde>{ftdi, {}} << QStringList{}
            << QList<Geraeteangebot>{
                   {usb0.namen.first(), "FT232R USB UART (FTDI) – /nirgends/ttyUSB0", true},
                   {"/nirgends/ttyACM1", "/nirgends/ttyACM1", true}};
        // The stored value stays as the settings spell it, although the adapter has a stable name.
        // Otherwise the configured device would match no option, or the adapter would be offered
        // twice.
        QTest::newRow("genannt beim Gerätenamen bleibt so")
            << QList<SeriellesGeraet>{usb0} << QList<Geraetekunde>{ftdi} << QStringList{"/nirgends/ttyUSB0"}
            << QList<Geraeteangebot>{{"/nirgends/ttyUSB0", "FT232R USB UART (FTDI) – /nirgends/ttyUSB0", true}};
        // The setting is matched through the adapter's stable names as well as its path, so this
        // gives one option. The label still shows the short device path.
        QTest::newRow("genannt beim stabilen Namen")
            << QList<SeriellesGeraet>{usb0} << QList<Geraetekunde>{ftdi} << QStringList{usb0.namen.first()}
            << QList<Geraeteangebot>{{usb0.namen.first(), "FT232R USB UART (FTDI) – /nirgends/ttyUSB0", true}};
        // Adapters that are present come first, then the named devices that are missing. With no
        // adapter to supply a short path, the label repeats the name from the settings.
        QTest::newRow("genannt und abgezogen")
            << QList<SeriellesGeraet>{acm1} << QList<Geraetekunde>{{}} << QStringList{usb0.namen.first()}
            << QList<Geraeteangebot>{
                   {"/nirgends/ttyACM1", "/nirgends/ttyACM1", true},
                   {usb0.namen.first(), "/nirgends/serial/by-id/usb-FTDI_Kabel-if00-port0 (nicht angeschlossen)",
                    false}};
        QTest::newRow("zweimal genannt einmal angeboten")
            << QList<SeriellesGeraet>{} << QList<Geraetekunde>{} << QStringList{"/nirgends/x", "/nirgends/x"}
            << QList<Geraeteangebot>{{"/nirgends/x", "/nirgends/x (nicht angeschlossen)", false}};
        // A port of the board named in the settings is there, though no adapter.
        QTest::newRow("genannt und kein Adapter")
            << QList<SeriellesGeraet>{} << QList<Geraetekunde>{} << QStringList{"/dev/null"}
            << QList<Geraeteangebot>{{"/dev/null", "/dev/null", true}};
        // Also covers a description list shorter than the adapter list: acm1 has no entry here and
        // is labelled as an unknown device, by its path alone.
        QTest::newRow("leerer Name zählt nicht")
            << QList<SeriellesGeraet>{acm1} << QList<Geraetekunde>{} << QStringList{QString()}
            << QList<Geraeteangebot>{{"/nirgends/ttyACM1", "/nirgends/ttyACM1", true}};
    }

    void anbieten()
    {
        QFETCH(QList<SeriellesGeraet>, adapter);
        QFETCH(QList<Geraetekunde>, kunde);
        QFETCH(QStringList, genannt);
        QFETCH(QList<Geraeteangebot>, angebot);
        QCOMPARE(settings::GeraeteAnbieten(adapter, kunde, genannt), angebot);
    }

    // Which files of a device folder are adapters: ttyUSB*, ttyACM* and what a
    // stable name points at; a link to a device counts like the device.
    void adapterImOrdner_data()
    {
        QTest::addColumn<QStringList>("dateien");
        // name=target: a link.
        QTest::addColumn<QStringList>("verweise");
        QTest::addColumn<QStringList>("adapter");
        // One list for each entry of `adapter`, in the same order; an adapter without a stable
        // name has an empty list.
        QTest::addColumn<QList<QStringList>>("namen");
        QTest::newRow("leer") << QStringList{} << QStringList{} << QStringList{} << QList<QStringList>{};
        QTest::newRow("nur Schnittstellen der Platine")
            << QStringList{"ttyS0", "ttyS1", "tty0", "null"} << QStringList{} << QStringList{}
            << QList<QStringList>{};
        // Numbers compare by value: ttyUSB2 comes before ttyUSB10, which plain text order would
        // turn round.
        QTest::newRow("natürliche Reihenfolge")
            << QStringList{"ttyUSB10", "ttyUSB2", "ttyACM0", "ttyS0"} << QStringList{}
            << QStringList{"ttyACM0", "ttyUSB2", "ttyUSB10"} << QList<QStringList>{{}, {}, {}};
        // A relative link target counts from the folder of the link, so `../../` leads from
        // serial/by-id back to the device folder.
        QTest::newRow("mit stabilem Namen")
            << QStringList{"ttyUSB0"} << QStringList{"serial/by-id/usb-FTDI_Kabel-if00-port0=../../ttyUSB0"}
            << QStringList{"ttyUSB0"} << QList<QStringList>{{"serial/by-id/usb-FTDI_Kabel-if00-port0"}};
        // This name fits neither ttyUSB* nor ttyACM*; the link pointing at it is what makes it an
        // adapter.
        QTest::newRow("eigener Treibername nur über stabilen Namen")
            << QStringList{"ttyCH341USB0"} << QStringList{"serial/by-id/usb-1a86_Kabel-port0=../../ttyCH341USB0"}
            << QStringList{"ttyCH341USB0"} << QList<QStringList>{{"serial/by-id/usb-1a86_Kabel-port0"}};
        QTest::newRow("stabiler Name ins Leere")
            << QStringList{} << QStringList{"serial/by-id/usb-weg=../../ttyUSB7"} << QStringList{}
            << QList<QStringList>{};
        // A simulated phone: a link in the folder to a pseudo-terminal.
        QTest::newRow("Verweis auf ein Gerät anderswo")
            << QStringList{} << QStringList{"ttyUSB0=/dev/null"} << QStringList{"ttyUSB0"} << QList<QStringList>{{}};
    }

    void adapterImOrdner()
    {
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, verweise);
        QFETCH(QStringList, adapter);
        QFETCH(QList<QStringList>, namen);
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        const QDir ordner(dev.path());
        QVERIFY(ordner.mkpath("serial/by-id"));
        // Empty regular files stand for the devices, so the rows hold only as long as the listing
        // goes by name and does not ask for a character device.
        for (const QString &name : dateien) {
            QFile datei(ordner.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        // The text before the first `=` is the link, all after it the target. The target may be
        // missing, as the row with the dangling link needs.
        for (const QString &verweis : verweise)
            QVERIFY(QFile::link(verweis.section('=', 1), ordner.filePath(verweis.section('=', 0, 0))));

        const QList<SeriellesGeraet> liste = platform::Adapterliste(dev.path());
        QStringList gefunden;
        QList<QStringList> gefundeneNamen;
        for (const SeriellesGeraet &g : liste) {
            // Paths are taken relative to the temporary folder, whose name changes from run to
            // run. A link followed to its target would show up here as a path outside the folder,
            // not as ttyUSB0.
            gefunden << ordner.relativeFilePath(g.pfad);
            QStringList relativ;
            for (const QString &n : g.namen)
                relativ << ordner.relativeFilePath(n);
            gefundeneNamen << relativ;
        }
        QCOMPARE(gefunden, adapter);
        QCOMPARE(gefundeneNamen, namen);
    }

    // The folder is the machine's /dev unless a test gives another.
    void geraeteordner()
    {
        // Cleared first, since the variable may already be set in the environment the test was
        // started from.
        qunsetenv("ZEVIZIZAZ_GERAETEORDNER");
        QCOMPARE(platform::Geraeteordner(), QStringLiteral("/dev"));
        // The second answer must differ from the first within one process, so the variable has to
        // be read on each call and not remembered.
        qputenv("ZEVIZIZAZ_GERAETEORDNER", "/tmp/geraete");
        QCOMPARE(platform::Geraeteordner(), QStringLiteral("/tmp/geraete"));
        qunsetenv("ZEVIZIZAZ_GERAETEORDNER");
    }
};

QTEST_GUILESS_MAIN(tst_Geraeteangebot)
#include "tst_geraeteangebot.moc"
