// The command-line program's parts that need no phone: the serial devices
// found in a folder, the file each port's read writes, the numbers it takes,
// and the exit code of several ports.

#include "cli/Auftrag.h"
#include "cli/Ausgabe.h"
#include "cli/Befehlsliste.h"
#include "cli/Ports.h"
#include "cli/Telefonaktion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace cli;

// Checks the argument parsing, port lookup, output file naming and exit codes of the command line
// with fixed inputs, without opening a port. Most tests come in pairs: a slot ending in _data
// fills a table of rows, and Qt Test then calls the slot of the same name once per row, which
// reads its columns with QFETCH. The slots share no state, so a row can be added or dropped alone.
// Two tests work on text instead: they hold the manual pages, README and help against the lists
// compiled into the program. The registration here lets a list of exit codes be a table column.
Q_DECLARE_METATYPE(QList<cli::Ausgang>)

// Every option of the list by its names, long and short.
QSet<QString> listenoptionen()
{
    // A set, because the manual page test compares it whole with the options it finds in the text.
    // Order and repeats must not count there.
    QSet<QString> namen;
    for (const Optionsform &option : Optionsformen()) {
        // Separator entries are no options, and their text would never turn up among the options
        // read from a page.
        if (option.trenner())
            continue;
        // The names go in with their dashes, since the expression that searches the manual pages
        // captures the dashes too.
        namen << QString::fromUtf8(option.name);
        // An option without a short form has a null pointer here, which must not reach fromUtf8.
        if (option.kurz)
            namen << QString::fromUtf8(option.kurz);
    }
    return namen;
}

// Qt Test finds the tests through the meta-object: each private slot is a test, except those
// ending in _data, which supply rows. A column name in QTest::addColumn must match the variable
// name in QFETCH, and its type must match as well, or the row fails at run time.
class tst_cli_teile : public QObject {
    Q_OBJECT

private slots:
    void abstand_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("abstand");
        QTest::newRow("gleich") << "identify" << "identify" << 0;
        // Two swapped neighbours count as one slip. Counting replacements alone would make "it"
        // for "ti" cost 2.
        QTest::newRow("vertauscht") << "idenitfy" << "identify" << 1;
        QTest::newRow("eingefügt") << "--jsonn" << "--json" << 1;
        QTest::newRow("ausgelassen") << "restre" << "restore" << 1;
        QTest::newRow("ersetzt") << "logo sand" << "logo send" << 1;
        // Against an empty word the distance is the other word's length: five letters to insert
        // for "ports".
        QTest::newRow("leer") << "" << "ports" << 5;
        QTest::newRow("fremd") << "flash" << "ports" << 5;
    }

    void abstand()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, abstand);
        QCOMPARE(Abstand(a, b), abstand);
        // The distance must not depend on which word was typed and which is the candidate, so each
        // row is checked both ways.
        QCOMPARE(Abstand(b, a), abstand);
    }

    // Only the nearest, and only a slip of the finger away.
    void aehnlicheWorte_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QStringList>("kandidaten");
        QTest::addColumn<QStringList>("vorschlaege");
        const QStringList befehle{"ports", "identify", "backup", "restore"};
        QTest::newRow("vertippt") << "idenitfy" << befehle << QStringList{"identify"};
        QTest::newRow("kurz, ein Fehler") << "prts" << befehle << QStringList{"ports"};
        // "prst" needs two steps to become "ports", swapping s and t and inserting o. That is too
        // far for so short a word, while the row before, one step away, still gets its suggestion.
        QTest::newRow("kurz, zwei Fehler") << "prst" << befehle << QStringList{};
        QTest::newRow("fremdes Wort") << "flash" << befehle << QStringList{};
        // Both candidates are one letter away, so the tie gives both, in the order of the
        // candidates.
        QTest::newRow("der nächste") << "--slt" << QStringList{"--slot", "--salt"} << QStringList{"--slot", "--salt"};
        // "--json" lacks one letter and "--jason" two. The farther one is dropped once a nearer
        // one exists.
        QTest::newRow("näher gewinnt") << "--jsn" << QStringList{"--jason", "--json"} << QStringList{"--json"};
    }

    void aehnlicheWorte()
    {
        QFETCH(QString, wort);
        QFETCH(QStringList, kandidaten);
        QFETCH(QStringList, vorschlaege);
        QCOMPARE(AehnlicheWorte(wort, kandidaten), vorschlaege);
    }

    void geraeteMitIhrenNamen()
    {
        // A temporary folder stands in for /dev, so the result does not depend on the devices of
        // the machine running the test. It is removed when the object goes out of scope.
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        // Plain empty files are enough here, since the listing is expected to pick them by name.
        // "tty0" and "null" are there to be left out, and ttyS10 comes before ttyS2 so that
        // creation order cannot pass for sorting.
        for (const char *name : {"ttyS10", "ttyS2", "ttyUSB0", "ttyACM1", "tty0", "null"}) {
            QFile datei(dev.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dev.path()).mkpath("serial/by-id"));
        // The link's target is relative to the link's own folder: two levels up from serial/by-id
        // is the folder that holds ttyUSB0. Two links to one device check that both names are
        // gathered under a single entry.
        QVERIFY(QFile::link("../../ttyUSB0", dev.filePath("serial/by-id/usb-Korvane_Datenkabel-if00-port0")));
        QVERIFY(QFile::link("../../ttyUSB0", dev.filePath("serial/by-id/usb-Korvane_zweiter_Name")));

        const QList<Geraet> liste = Geraeteliste(dev.path());
        QStringList pfade;
        // The temporary folder has a new name on each run, so paths are compared relative to it.
        for (const Geraet &g : liste)
            pfade << QDir(dev.path()).relativeFilePath(g.pfad);
        // Natural order: ttyS2 before ttyS10; nothing but serial devices.
        QCOMPARE(pfade, (QStringList{"ttyACM1", "ttyS2", "ttyS10", "ttyUSB0"}));
        // Index 3 is ttyUSB0. It can be used because the comparison above returns from the test
        // unless the list has exactly four entries in that order.
        QCOMPARE(liste.at(3).namen, (QStringList{dev.filePath("serial/by-id/usb-Korvane_Datenkabel-if00-port0"),
                                                 dev.filePath("serial/by-id/usb-Korvane_zweiter_Name")}));
        // ttyACM1 has no link pointing to it, so it is listed with no further names.
        QVERIFY(liste.at(0).namen.isEmpty());
    }

    void zielDateiJePort_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("ziele");
        // A single port leaves the file name as given; a port's name is added only from the second
        // port on.
        QTest::newRow("ein Port") << "/tmp/logo.bmp" << QStringList{"COM1"} << QStringList{"/tmp/logo.bmp"};
        // The port's name goes before the ending, so the files keep their type.
        QTest::newRow("COM-Ports") << "/tmp/logo.bmp" << QStringList{"COM1", "COM2"}
                                   << QStringList{"/tmp/logo-COM1.bmp", "/tmp/logo-COM2.bmp"};
        QTest::newRow("Gerät") << "/tmp/ton.mid" << QStringList{"/dev/ttyUSB0", "COM1"}
                               << QStringList{"/tmp/ton-ttyUSB0.mid", "/tmp/ton-COM1.mid"};
        QTest::newRow("ohne Endung") << "/tmp/logo" << QStringList{"COM2", "COM3"}
                                     << QStringList{"/tmp/logo-COM2", "/tmp/logo-COM3"};
        // Names that end alike take the whole path; the others keep the short name.
        QTest::newRow("gleiches Ende")
            << "/tmp/logo.bmp" << QStringList{"/dev/serial/by-id/x", "/dev/pts/x", "/dev/ttyUSB1"}
            << QStringList{"/tmp/logo-serial_by-id_x.bmp", "/tmp/logo-pts_x.bmp", "/tmp/logo-ttyUSB1.bmp"};
        // The whole path is written without its leading slash and with underscores for the other
        // slashes. Below /dev that prefix is dropped as well, which is why the row above has
        // "pts_x" and not "dev_pts_x".
        QTest::newRow("außerhalb von /dev") << "/tmp/logo.bmp" << QStringList{"/srv/a/x", "/srv/b/x"}
                                            << QStringList{"/tmp/logo-srv_a_x.bmp", "/tmp/logo-srv_b_x.bmp"};
        // A COM port has no longer path to fall back on. It keeps "COM1", and the device whose
        // short name would also be "COM1" takes its whole path.
        QTest::newRow("Gerät namens COM1") << "/tmp/logo.bmp" << QStringList{"COM1", "/srv/COM1"}
                                           << QStringList{"/tmp/logo-COM1.bmp", "/tmp/logo-srv_COM1.bmp"};
    }

    void zielDateiJePort()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, ports);
        QFETCH(QStringList, ziele);
        QList<Portangabe> angaben;
        // The devices in the rows need not exist on the test machine: a port must resolve from its
        // text alone. The targets are expected in the order of the ports.
        for (const QString &port : ports) {
            const std::optional<Portangabe> angabe = PortAufloesen(port);
            QVERIFY(angabe);
            angaben << *angabe;
        }
        QCOMPARE(ZielDateien(datei, angaben), ziele);
    }

    // Whatever the names, a read from several ports never gives two ports one
    // file: where even the whole paths would meet, nothing is read at all.
    void zweiPortsEineDateiWirdAbgelehnt()
    {
        Auftrag auftrag;
        auftrag.befehl = Auftrag::Befehl::LogoLesen;
        auftrag.datei = QDir::temp().filePath("logo.bmp");
        // Both paths end in "c", so the short names meet, and the whole paths meet too:
        // "/srv/a_b/c" and "/srv/a/b/c" both become "srv_a_b_c".
        const QList<Portangabe> ports{*PortAufloesen("/srv/a_b/c"), *PortAufloesen("/srv/a/b/c")};
        const auto vorbereitet = Vorbereiten(auftrag, ports);
        // Vorbereiten returns either the prepared work or an early error. get_if gives null for
        // anything but the error, and the check below stops the test before the pointer is used.
        const Vorabfehler *fehler = std::get_if<Vorabfehler>(&vorbereitet);
        QVERIFY(fehler);
        // The clash counts as a wrong call, not as a failure of the transfer.
        QCOMPARE(fehler->code, Ausgang::Aufruf);
        QVERIFY2(fehler->meldung.contains("würden in dieselbe Datei"), qPrintable(fehler->meldung));
    }

    // Every number of the command line is ASCII digits and nothing else.
    void zahlenNurAusAsciiZiffern_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("zahl");
        // Marks a row whose value must be refused. The accepted rows hold no negative number, so
        // it cannot be mixed up with a result.
        const int falsch = -1;
        QTest::newRow("Slot 2") << "--slot" << "2" << 2;
        QTest::newRow("Typ 12") << "--type" << "12" << 12;
        // A leading zero is allowed and does not change the value.
        QTest::newRow("führende Null") << "--volume" << "03" << 3;
        // U+0662 is a decimal digit to Unicode, so a test such as QChar::isDigit would let it
        // through. The next three rows hold further digits of that kind.
        QTest::newRow("arabisch-indisch") << "--slot" << QString(QChar(0x0662)) << falsch;
        QTest::newRow("ostarabisch") << "--slot" << QString(QChar(0x06F1)) << falsch;
        QTest::newRow("Vollbreite") << "--type" << QString(QChar(0xFF11)) + QChar(0xFF12) << falsch;
        QTest::newRow("gemischt") << "--type" << "1" + QString(QChar(0xFF12)) << falsch;
        // Superscript, circled and Roman numerals have a numeric value in Unicode but are not
        // decimal digits. They must fail just like letters.
        QTest::newRow("hochgestellt") << "--volume" << QString(QChar(0x00B2)) << falsch;
        QTest::newRow("eingekreist") << "--volume" << QString(QChar(0x2461)) << falsch;
        QTest::newRow("römisch") << "--type" << QString(QChar(0x2162)) << falsch;
        QTest::newRow("Plus") << "--slot" << "+1" << falsch;
        QTest::newRow("Minus") << "--type" << "-3" << falsch;
        // Blanks and tabs are not trimmed, neither before nor after the number, although many
        // number conversions skip them.
        QTest::newRow("Blank davor") << "--slot" << " 1" << falsch;
        QTest::newRow("Blank danach") << "--type" << "5 " << falsch;
        QTest::newRow("Tab") << "--type" << "\t5" << falsch;
        QTest::newRow("leer") << "--slot" << "" << falsch;
        // Twenty nines exceed even 64 bits. The value must be refused and not wrapped or cut to
        // some valid number.
        QTest::newRow("Überlauf") << "--type" << "99999999999999999999" << falsch;
        QTest::newRow("hex") << "--type" << "0x1" << falsch;
        QTest::newRow("Komma") << "--volume" << "1,0" << falsch;
    }

    void zahlenNurAusAsciiZiffern()
    {
        QFETCH(QString, option);
        QFETCH(QString, wert);
        QFETCH(int, zahl);
        // Each option goes to a command that takes it, "ringtone delete" for --slot and "ringer
        // set" for --type and --volume. Otherwise the call would fail for the option and not for
        // its value.
        const QStringList befehl = option == "--slot" ? QStringList{"ringtone", "delete"} : QStringList{"ringer", "set"};
        const auto gelesen = BefehlszeileLesen(befehl + QStringList{option, wert});
        const Auftrag *auftrag = std::get_if<Auftrag>(&gelesen);
        if (zahl < 0) {
            QVERIFY2(!auftrag, "taken as a number");
            // Only the start of the message is compared, as what follows differs with the option.
            QVERIFY(std::get<Aufruffehler>(gelesen).text.startsWith("Ungültiger Wert für " + option));
            return;
        }
        QVERIFY(auftrag);
        // The parser keeps the three numbers in separate optional fields, so the field to look at
        // follows from the option.
        const std::optional<int> genommen =
            option == "--slot" ? auftrag->slot : option == "--type" ? auftrag->typ : auftrag->lautstaerke;
        // An empty field becomes -1 and fails the comparison, since zahl is at least 0 past the
        // branch above.
        QCOMPARE(genommen.value_or(-1), zahl);
    }

    // A short option is its long one; it takes no value and is spelt as the
    // list has it.
    void kurzeOptionen_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("fehler");
        // An empty error text marks a call that must be accepted.
        QTest::newRow("-q") << QStringList{"ringtone", "fit", "a.mid", "b.mid", "-q"} << QString();
        QTest::newRow("-q vor dem Befehl") << QStringList{"-q", "logo", "delete"} << QString();
        QTest::newRow("-q mit Wert") << QStringList{"logo", "delete", "-q=1"} << "Die Option -q nimmt keinen Wert.";
        // Case counts: a capital letter makes another, unknown option.
        QTest::newRow("-Q") << QStringList{"logo", "delete", "-Q"} << "Unbekannte Option: -Q";
        // Short options cannot be joined. "-qh" is looked up as one name and not split into -q and
        // -h.
        QTest::newRow("-qh") << QStringList{"logo", "delete", "-qh"} << "Unbekannte Option: -qh";
    }

    void kurzeOptionen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, fehler);
        const auto gelesen = BefehlszeileLesen(argumente);
        if (!fehler.isEmpty()) {
            QVERIFY(std::holds_alternative<Aufruffehler>(gelesen));
            QCOMPARE(std::get<Aufruffehler>(gelesen).text, fehler);
            return;
        }
        QVERIFY(std::holds_alternative<Auftrag>(gelesen));
        QVERIFY(std::get<Auftrag>(gelesen).still);
        // Adding -h to a valid call turns it into a request for help on the command already given.
        const auto hilfe = BefehlszeileLesen(argumente + QStringList{"-h"});
        QCOMPARE(std::get<Auftrag>(hilfe).befehl, Auftrag::Befehl::Hilfe);
        // Two rows get this far, told apart by their first argument. With -q in front, the help
        // topic must still be "logo delete", without the option in it.
        QCOMPARE(std::get<Auftrag>(hilfe).hilfeZu, argumente.first() == "-q" ? "logo delete" : "ringtone fit");
    }

    // Which version of a ringtone too large goes: --fit the shortened one,
    // --fit=melodie (send) and --melodie (fit) the melody alone; --fit takes
    // no other value, and each only where its command takes it.
    void klingeltonFassung_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("anpassen");
        QTest::addColumn<bool>("nurMelodie");
        QTest::addColumn<QString>("fehler");
        // The slot is given here so that the base call is complete and each row differs only in
        // its --fit or --melodie part.
        const QStringList senden{"ringtone", "send", "a.mid", "--slot", "0"};
        QTest::newRow("--fit") << senden + QStringList{"--fit"} << true << false << QString();
        // --fit=melodie sets both flags: the ringtone is fitted, and by its melody alone.
        QTest::newRow("--fit=melodie") << senden + QStringList{"--fit=melodie"} << true << true << QString();
        // An empty value after the equals sign counts as no value and is not an error.
        QTest::newRow("--fit= wie --fit") << senden + QStringList{"--fit="} << true << false << QString();
        QTest::newRow("--fit=alles") << senden + QStringList{"--fit=alles"} << false << false
                                     << "Ungültiger Wert für --fit: „alles“ (erwartet: melodie).";
        // For "ringtone fit" the flag anpassen stays false, because fitting is the command itself;
        // only nurMelodie is set.
        QTest::newRow("fit --melodie") << QStringList{"ringtone", "fit", "a.mid", "b.mid", "--melodie"} << false
                                       << true << QString();
        QTest::newRow("send --melodie") << senden + QStringList{"--melodie"} << false << false
                                        << "Die Option --melodie gilt nicht für „ringtone send“.";
        QTest::newRow("ein anderer Schalter nimmt keinen Wert")
            << QStringList{"logo", "delete", "--quiet=ja"} << false << false << "Die Option --quiet nimmt keinen Wert.";
    }

    void klingeltonFassung()
    {
        QFETCH(QStringList, argumente);
        QFETCH(bool, anpassen);
        QFETCH(bool, nurMelodie);
        QFETCH(QString, fehler);
        const auto gelesen = BefehlszeileLesen(argumente);
        // Rows with an error text end here, so their two flag columns are just fillers.
        if (!fehler.isEmpty()) {
            QVERIFY(std::holds_alternative<Aufruffehler>(gelesen));
            // Only the first line is compared, so the message may go on with further lines, such
            // as a hint, without failing the row.
            QCOMPARE(std::get<Aufruffehler>(gelesen).text.section(QLatin1Char('\n'), 0, 0), fehler);
            return;
        }
        QVERIFY(std::holds_alternative<Auftrag>(gelesen));
        QCOMPARE(std::get<Auftrag>(gelesen).anpassen, anpassen);
        QCOMPARE(std::get<Auftrag>(gelesen).nurMelodie, nurMelodie);
    }

    // Both manual pages describe exactly the commands and options of the list:
    // each command has its entry, and every option (long and short) is named,
    // none that the program does not take.
    void handbuchseitenNachDerBefehlsliste_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("abschnitt");
        QTest::newRow("deutsch") << "zevizizaz-cli.1" << "BEFEHLE";
        QTest::newRow("englisch") << "zevizizaz-cli.en.1" << "COMMANDS";
    }

    void handbuchseitenNachDerBefehlsliste()
    {
        QFETCH(QString, seite);
        QFETCH(QString, abschnitt);
        // The macro must expand to a string literal, because it is joined with "/" at compile
        // time. The page's name is added at run time.
        QFile datei(QStringLiteral(ZEVIZIZAZ_PACKAGING "/") + seite);
        QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
        // As man shows it: "\-" a minus, "\fB" and the like only the font.
        QString text = QString::fromUtf8(datei.readAll());
        text.replace(QLatin1String("\\-"), QLatin1String("-"));
        // A font escape ends in a letter directly before the option, as in "\fB--fit". Left in
        // place, that B would keep the search below from seeing an option there.
        text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
        // In a manual page, quotes hold an argument with blanks together. They are not shown, and
        // would stick to the first and last word of a command.
        text.remove(QLatin1Char('"'));

        QSet<QString> befehle;
        bool imAbschnitt = false;
        bool eintrag = false;
        // Walks the page line by line with two flags: imAbschnitt is true between the wanted
        // heading and the next one, and eintrag is true for the one line after a ".TP".
        for (const QString &zeile : text.split(QLatin1Char('\n'))) {
            // Any heading sets the flag anew, so the section ends at the next ".SH" without a
            // check of its own.
            if (zeile.startsWith(QLatin1String(".SH ")))
                imAbschnitt = zeile == QLatin1String(".SH ") + abschnitt;
            else if (imAbschnitt && eintrag) {
                // The entry's first line: the command's words, then what it takes.
                QStringList worte;
                // Skips the line's first word, the font macro, then collects words up to the first
                // that is not purely lower-case letters. A line such as ".B ringtone send FILE
                // --slot N" gives "ringtone send".
                for (const QString &wort : zeile.section(QLatin1Char(' '), 1).split(QLatin1Char(' '))) {
                    if (!QRegularExpression(QStringLiteral("^[a-z]+$")).match(wort).hasMatch())
                        break;
                    worte << wort;
                }
                befehle << worte.join(QLatin1Char(' '));
            }
            // Must stay at the end of the loop body: the branch above needs to know whether the
            // previous line was ".TP", not the current one.
            eintrag = zeile == QLatin1String(".TP");
        }
        QSet<QString> optionen;
        // A match may not start after a letter, digit, underscore or dash. So the hyphen inside a
        // compound word is no option, and "--fit" is found once from its first dash, not again as
        // "-fit". A letter must follow the dashes, which leaves out negative numbers.
        static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
        for (const QRegularExpressionMatch &treffer : option.globalMatch(text))
            optionen << treffer.captured();

        QSet<QString> listenbefehle;
        for (const Befehlsform &form : Befehlsformen())
            listenbefehle << QString::fromUtf8(form.worte);
        // Comparing the sets whole catches both directions: a command missing from the page and
        // one that only the page knows.
        QCOMPARE(befehle, listenbefehle);
        QCOMPARE(optionen, listenoptionen());
    }

    // Every exit code and every JSON reason is documented where users look:
    // the README, both manual pages and --help. `eintrag` is how a code's
    // entry starts there.
    void ausgaengeDokumentiert_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("eintrag");
        // The characters around %1 belong to the search: they tie the number to the start of an
        // entry and keep code 1 from being found inside 10 or in running text.
        QTest::newRow("README") << QStringLiteral(ZEVIZIZAZ_README) << "\n| %1 |";
        QTest::newRow("Handbuch deutsch") << QStringLiteral(ZEVIZIZAZ_PACKAGING "/zevizizaz-cli.1") << "\n.B %1\n";
        QTest::newRow("Handbuch englisch") << QStringLiteral(ZEVIZIZAZ_PACKAGING "/zevizizaz-cli.en.1")
                                           << "\n.B %1\n";
        // No file name means the text comes from the program's own help.
        QTest::newRow("Hilfe") << QString() << "\n  %1  ";
    }

    void ausgaengeDokumentiert()
    {
        QFETCH(QString, datei);
        QFETCH(QString, eintrag);
        // Starts with the general help and replaces it when the row names a file.
        QString text = Hilfetext({});
        if (!datei.isEmpty()) {
            QFile f(datei);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(datei));
            // Manual pages write a minus as "\-", so it is turned back before the search.
            text = QString::fromUtf8(f.readAll()).replace(QLatin1String("\\-"), QLatin1String("-"));
        }
        for (const Ausgang ausgang : AlleAusgaenge) {
            QVERIFY2(text.contains(eintrag.arg(alsZahl(ausgang))), qPrintable(QString::number(alsZahl(ausgang))));
            // Grundwort gives null for a code that has no JSON reason; then the number alone must
            // be documented.
            if (const char *grund = Grundwort(ausgang))
                QVERIFY2(text.contains(QLatin1String(grund)), grund);
        }
        // This reason is looked for by name, apart from the loop over the exit codes.
        QVERIFY(text.contains(QLatin1String("cme_error")));
    }

    // A model's own slots are named as the window shows them, in either language.
    void individuellerTypBenannt_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("nummer");
        // The number is the slot's, counted from 1. The value 0 marks a spelling that must be
        // refused.
        QTest::newRow("klein") << "individuell1" << 1;
        QTest::newRow("wie im Fenster") << "Individuell 2" << 2;
        QTest::newRow("englisch mit Strich") << "custom-3" << 3;
        // Slots run from 1 to 3, so 4 is refused here and 0 two rows below.
        QTest::newRow("vierter") << "individuell4" << 0;
        QTest::newRow("ohne Nummer") << "individuell" << 0;
        QTest::newRow("null") << "individuell0" << 0;
        // At most one blank or hyphen may stand between the word and its number.
        QTest::newRow("zwei Blanks") << "individuell  1" << 0;
    }

    void individuellerTypBenannt()
    {
        QFETCH(QString, wert);
        QFETCH(int, nummer);
        const auto gelesen = BefehlszeileLesen({"ringer", "set", "--type", wert});
        const Auftrag *auftrag = std::get_if<Auftrag>(&gelesen);
        if (nummer == 0) {
            QVERIFY2(!auftrag, "taken as a slot's name");
            return;
        }
        QVERIFY(auftrag);
        // A named slot fills individuellerTyp and leaves typ empty, so "individuell1" cannot be
        // taken for the plain type number 1.
        QVERIFY(!auftrag->typ);
        QCOMPARE(auftrag->individuellerTyp.value_or(-1), nummer);
    }

    void gesamtAusgang_data()
    {
        QTest::addColumn<QList<Ausgang>>("codes");
        QTest::addColumn<Ausgang>("gesamt");
        // The rule behind the rows: successes are passed over, one kind of failure gives its own
        // code, and two different kinds give Verschieden.
        QTest::newRow("alle gut") << QList<Ausgang>{Ausgang::Erfolg, Ausgang::Erfolg} << Ausgang::Erfolg;
        QTest::newRow("einer scheitert") << QList<Ausgang>{Ausgang::Erfolg, Ausgang::Uebertragung} << Ausgang::Uebertragung;
        QTest::newRow("gleich") << QList<Ausgang>{Ausgang::KeinTelefon, Ausgang::Erfolg, Ausgang::KeinTelefon}
                                << Ausgang::KeinTelefon;
        QTest::newRow("verschieden") << QList<Ausgang>{Ausgang::KeinTelefon, Ausgang::Abgelehnt} << Ausgang::Verschieden;
        // Why a command failed counts: a silent phone and a refusing one differ.
        QTest::newRow("stumm und verweigert") << QList<Ausgang>{Ausgang::KeineAntwort, Ausgang::Verweigert}
                                              << Ausgang::Verschieden;
        // The same failure twice stays that failure, even with a success in between.
        QTest::newRow("zweimal aufgelegt") << QList<Ausgang>{Ausgang::PortVerloren, Ausgang::Erfolg, Ausgang::PortVerloren}
                                           << Ausgang::PortVerloren;
    }

    void gesamtAusgang()
    {
        QFETCH(QList<Ausgang>, codes);
        QFETCH(Ausgang, gesamt);
        QList<Portergebnis> ergebnisse;
        // The braces fill Portergebnis by position, with the code as second member. The other
        // members stay empty, so the overall result is checked from the codes alone.
        for (Ausgang code : codes)
            ergebnisse.append({{}, code, {}, {}});
        QCOMPARE(GesamtAusgang(ergebnisse), gesamt);
    }

    void comPortUndGeraet_data()
    {
        QTest::addColumn<QString>("angabe");
        // Three cases share this column: a COM port has its number, a device path has 0, and -1
        // marks a name that must be refused.
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("COM3") << "COM3" << 3 << "COM 3";
        // Case and a blank do not matter on input; the display has one form, "COM 8".
        QTest::newRow("klein mit Blank") << "com 8" << 8 << "COM 8";
        QTest::newRow("Gerät") << "/dev/ttyACM0" << 0 << "/dev/ttyACM0";
        QTest::newRow("COM0") << "COM0" << -1 << "";
        // COM8 is accepted above and COM9 refused, as is COM0, so the edges of the range are
        // tested on both sides.
        QTest::newRow("COM9") << "COM9" << -1 << "";
    }

    void comPortUndGeraet()
    {
        QFETCH(QString, angabe);
        QFETCH(int, nummer);
        QFETCH(QString, anzeige);
        const std::optional<Portangabe> port = PortAufloesen(angabe);
        QCOMPARE(port.has_value(), nummer >= 0);
        // A refused name has no number or display to compare; reading them from an empty optional
        // would be undefined.
        if (!port)
            return;
        QCOMPARE(port->nummer, nummer);
        QCOMPARE(port->anzeige(), anzeige);
    }
};

// Gives the test a main function with a QCoreApplication, so it runs without a display. The
// include after it brings in the meta-object code, needed because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(tst_cli_teile)
#include "tst_cli_teile.moc"
