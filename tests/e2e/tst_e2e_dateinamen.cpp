// Hostile file names and folders in the program's hands, against the
// simulated phone: a picture and a ringtone whose names hold blanks, umlauts,
// quotes, a line break, a placeholder or 255 bytes are picked in the file
// list, sent, and the phone's objects saved back under such names; a folder
// that loops through symbolic links is walked; a file that vanishes between
// listing and picking is picked. Nothing may hang, crash or be written
// anywhere but where the user said.

#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Klingeltondatei.h"
#include "Programmbedienung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "ringtone/KlingeltonSeite.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QByteArray Bild = einfarbigesBmp(Qt::darkCyan, {20, 10});
const QByteArray Melodie = klingeltonDatei(600);

// Every file below the folder (symbolic links as links) with its content.
QMap<QString, QByteArray> bestand(const QString &ordner)
{
    QMap<QString, QByteArray> dateien;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        dateien.insert(info.filePath(), info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                                        : info.isDir()   ? QByteArray("<dir>")
                                                         : dateiInhalt(info.filePath()));
    }
    return dateien;
}

// What differs between two inventories, one line a path.
QStringList unterschiede(const QMap<QString, QByteArray> &vorher, const QMap<QString, QByteArray> &nachher)
{
    QStringList text;
    for (auto it = nachher.begin(); it != nachher.end(); ++it) {
        if (!vorher.contains(it.key()))
            text << "new: " + it.key();
        else if (vorher.value(it.key()) != it.value())
            text << "changed: " + it.key();
    }
    for (auto it = vorher.begin(); it != vorher.end(); ++it) {
        if (!nachher.contains(it.key()))
            text << "gone: " + it.key();
    }
    return text;
}

} // namespace

class tst_e2e_dateinamen : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &logoSeite() { return fenster().displaybild(); }
    KlingeltonSeite &klingeltonSeite() { return fenster().klingeltoene(); }
    Dateiauswahl &browser() { return fenster().dateiauswahl(); }
    QString quellen() const { return ordner_.filePath("quellen"); }
    QString ziele() const { return ordner_.filePath("ziele"); }

    void klicken(QAbstractButton *knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    void ohneAnpassung()
    {
        if (teil<QCheckBox>(logoSeite(), "chkBmpKonv")->isChecked())
            QTest::mouseClick(teil<QCheckBox>(logoSeite(), "chkBmpKonv"), Qt::LeftButton);
        QVERIFY(!teil<QCheckBox>(logoSeite(), "chkBmpKonv")->isChecked());
    }

    bool aufKlingeltoenen(const QString &ordner)
    {
        fenster().TabStr1()->setCurrentIndex(2);
        return teil<QGroupBox>(klingeltonSeite(), "frameMidi")->isVisible() &&
               browser().dirVerzeichnis->setzePfad(ordner);
    }

    // The folder list's entry for a subfolder of the current folder, opened
    // as a double click (or Enter) opens it.
    bool ordnerOeffnen(const QString &name)
    {
        Verzeichnisliste *liste = browser().dirVerzeichnis;
        const QList<QTreeWidgetItem *> treffer = liste->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        for (QTreeWidgetItem *eintrag : treffer) {
            if (eintrag->parent() && eintrag->parent() == liste->currentItem()) {
                emit liste->itemActivated(eintrag, 0);
                return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        for (const char *name : {"quellen", "ziele", "unberuehrt"})
            QVERIFY(QDir(ordner_.path()).mkdir(name));
        QVERIFY(dateiAnlegen(ordner_.filePath("unberuehrt/bleibt.bmp"), Bild));
    }

    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    // A picture and a ringtone of the name sent from the file list, and the
    // phone's logo and ringtone saved under the name: the phone gets the
    // files' bytes, the files written are exactly the targets, and nothing
    // else changes in the test's folders or the program's (apart from its
    // work files in config).
    void feindlicheNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "  zwei  Leerzeichen, vorn und hinten ";
        QTest::newRow("umlauts") << "Größe äöü ÄÖÜ ß";
        QTest::newRow("quotes") << "Zitat \"doppelt\" und 'einfach'";
        QTest::newRow("line break") << "erste Zeile\nzweite Zeile";
        QTest::newRow("placeholders and a backslash") << "Prozent %1 %2 \\n \\";
        // 251 bytes, so the name with its extension is 255, the most a name may hold.
        QTest::newRow("255 bytes") << QString(123, QChar(0xe4)) + "xxxxx";
    }
    void feindlicheNamen()
    {
        QFETCH(QString, name);
        const QString bild = name + ".bmp";
        const QString melodie = name + ".mid";
        if (QTest::currentDataTag() == QLatin1String("255 bytes"))
            QCOMPARE(QFile::encodeName(bild).size(), 255);
        QVERIFY(dateiAnlegen(quellen() + '/' + bild, Bild));
        QVERIFY(dateiAnlegen(quellen() + '/' + melodie, Melodie));
        E2eUmgebung u({"--no-pacing"});
        QVERIFY(programmGefunden(u, quellen()));
        const auto testOrdnerVorher = bestand(ordner_.path());
        const auto programmVorher = bestand(u.programmOrdner());

        // The picture: listed, picked, previewed, sent as it is.
        ohneAnpassung();
        dateiWaehlen(quellen(), bild);
        QVERIFY(teil<QToolButton>(logoSeite(), "cmdBmpSenden")->isEnabled());
        QVERIFY(!teil<QLabel>(logoSeite(), "imgVorschauUser")->pixmap().isNull());
        klicken(teil<QToolButton>(logoSeite(), "cmdBmpSenden"));
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), Bild);

        // The phone's logo saved under the name.
        u.umgebung().dateidialogAntworten(ziele() + '/' + bild);
        klicken(teil<QToolButton>(logoSeite(), "cmdBmpSpeichern"));
        QCOMPARE(u.meldungen().texte(), QStringList{"Bild gespeichert"});
        QCOMPARE(dateiInhalt(ziele() + '/' + bild), Bild + '\0');
        QVERIFY(fensterRuhig());
        u.meldungen().leeren();

        // The ringtone: listed, picked (it opens in the player), sent, read back under the name.
        QVERIFY(aufKlingeltoenen(quellen()));
        dateiWaehlen(quellen(), melodie);
        QVERIFY(teil<QToolButton>(logoSeite(), "cmdBmpSenden")->isEnabled());
        klicken(teil<QToolButton>(logoSeite(), "cmdBmpSenden"));
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
        QCOMPARE(u.telefon().gespeichert("ringtone0.mid"), Melodie);
        u.umgebung().dateidialogAntworten(ziele() + '/' + melodie);
        klicken(teil<QToolButton>(klingeltonSeite(), "cmdMidLesen"));
        QCOMPARE(u.meldungen().texte(), QStringList{"Midi gesichert"});
        QCOMPARE(dateiInhalt(ziele() + '/' + melodie), Melodie);
        QVERIFY(fensterRuhig());

        // Only the two targets are new; the program changed nothing but its work files.
        auto erwartet = testOrdnerVorher;
        erwartet.insert(ziele() + '/' + bild, Bild + '\0');
        erwartet.insert(ziele() + '/' + melodie, Melodie);
        const QStringList anders = unterschiede(erwartet, bestand(ordner_.path()));
        QVERIFY2(anders.isEmpty(), qPrintable(anders.join('\n')));
        QStringList programmAnders = unterschiede(programmVorher, bestand(u.programmOrdner()));
        programmAnders.removeIf([&u](const QString &zeile) {
            return zeile.section(": ", 1).startsWith(u.programmOrdner() + "/config/");
        });
        QVERIFY2(programmAnders.isEmpty(), qPrintable(programmAnders.join('\n')));

        for (const QString &datei : {quellen() + '/' + bild, quellen() + '/' + melodie, ziele() + '/' + bild,
                                     ziele() + '/' + melodie})
            QVERIFY(QFile::remove(datei));
    }

    // A folder that holds links back to itself and to its parent, and two
    // links that point at each other: the folder list shows one level at a
    // time, so walking round the loop neither hangs nor runs away, the files
    // show on every round, and a picture picked deep in the loop is sent.
    void ordnerSchleife()
    {
        const QString schleife = ordner_.filePath("schleife");
        QVERIFY(QDir(ordner_.path()).mkdir("schleife"));
        QVERIFY(dateiAnlegen(schleife + "/bild.bmp", Bild));
        QVERIFY(QFile::link(".", schleife + "/selbst"));
        QVERIFY(QFile::link("..", schleife + "/hoch"));
        QVERIFY(QFile::link("kreis2.bmp", schleife + "/kreis1.bmp"));
        QVERIFY(QFile::link("kreis1.bmp", schleife + "/kreis2.bmp"));
        E2eUmgebung u({"--no-pacing"});
        QVERIFY(programmGefunden(u, schleife));
        ohneAnpassung();
        // The links that lead nowhere are neither files nor folders.
        QCOMPARE(browser().filDateien->count(), 1);
        QVERIFY(browser().dirVerzeichnis->findItems("kreis1.bmp", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());

        // Up and back down, three times round.
        for (int runde = 0; runde < 3; ++runde) {
            QVERIFY(ordnerOeffnen("hoch"));
            QVERIFY(ordnerOeffnen("schleife"));
            QCOMPARE(browser().filDateien->count(), 1);
        }
        // Into itself, each step one folder deeper in name, until the system
        // follows no more links in one path: there the link is no longer
        // offered as a folder, and the walk ends without a message.
        int schritte = 0;
        while (schritte < 1000 && ordnerOeffnen("selbst")) {
            ++schritte;
            QCOMPARE(browser().filDateien->count(), 1);
        }
        qInfo("%d steps into the loop, the path then %lld characters; messages: %s", schritte,
              static_cast<long long>(browser().dirVerzeichnis->pfad().size()),
              qPrintable(u.meldungen().texte().join(" | ")));
        QVERIFY(schritte < 1000);
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
        QVERIFY(fensterRuhig());

        // Deep in the loop, the picture is picked and sent.
        const QString tief = browser().dirVerzeichnis->pfad();
        QCOMPARE(browser().filDateien->ordner(), tief);
        dateiWaehlen(tief, "bild.bmp");
        klicken(teil<QToolButton>(logoSeite(), "cmdBmpSenden"));
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), Bild);
    }

    // A file listed and then deleted before the user picks it: the logo tab
    // (without the adjustment) refuses to send it, the ringtone tab does not
    // even offer it; a message each, the window usable, nothing sent.
    void dateiVerschwindet_data()
    {
        QTest::addColumn<bool>("klingelton");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("picture") << false << QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.");
        QTest::newRow("ringtone") << true << QStringLiteral("Fehler beim laden von %1");
    }
    void dateiVerschwindet()
    {
        QFETCH(bool, klingelton);
        QFETCH(QString, meldung);
        const QString name = klingelton ? "weg.mid" : "weg.bmp";
        const QString pfad = quellen() + '/' + name;
        QVERIFY(dateiAnlegen(pfad, klingelton ? Melodie : Bild));
        E2eUmgebung u({"--no-pacing"});
        QVERIFY(programmGefunden(u, quellen()));
        if (klingelton)
            QVERIFY(aufKlingeltoenen(quellen()));
        else
            ohneAnpassung();
        u.meldungen().leeren();
        const qsizetype befehle = u.telefon().befehle().size();
        QVERIFY(QFile::remove(pfad));

        dateiWaehlen(quellen(), name);
        if (teil<QToolButton>(logoSeite(), "cmdBmpSenden")->isEnabled())
            klicken(teil<QToolButton>(logoSeite(), "cmdBmpSenden"));

        QCOMPARE(u.meldungen().texte(), QStringList{meldung.arg(pfad)});
        QCOMPARE(u.telefon().befehle().size(), befehle);
        QCOMPARE(u.telefon().gespeichert(klingelton ? "ringtone0.mid" : "logo.bmp"), QByteArray());
        QVERIFY(fensterRuhig());
    }
};

QTEST_MAIN(tst_e2e_dateinamen)
#include "tst_e2e_dateinamen.moc"
