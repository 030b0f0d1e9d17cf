// The browser's lists on their own: which files the file list shows and in
// what order, its keyboard, the drive list's volumes, the folder list's
// refusals, and the path rules of the selection.

#include "Dateien.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "platform/Dateiarten.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Collects the shown texts from top to bottom, so one comparison checks both which files the list
// holds and their order. An empty list gives an empty QStringList.
QStringList eintraege(const Dateiliste &liste)
{
    QStringList namen;
    for (int i = 0; i < liste.count(); ++i)
        namen.append(liste.item(i)->text());
    return namen;
}

} // namespace

// Every data row runs in a folder of its own: init() makes it, pfad() names files in it and
// cleanup() removes it. The lists are built without a parent on the stack, so they are gone before
// the folder is.
class tst_dateiliste : public QObject {
    Q_OBJECT

    QTemporaryDir *ordner_ = nullptr;

    QString pfad(const QString &name) const { return ordner_->filePath(name); }

    // Every file gets the same one byte as content, so the lists can tell pictures and ringtones
    // apart by name alone. A failed QVERIFY leaves only this helper: the calling test runs on, but
    // is already recorded as failed.
    void anlegen(const QStringList &namen)
    {
        for (const QString &name : namen)
            QVERIFY(dateiAnlegen(pfad(name), "x"));
    }

private slots:
    void init()
    {
        ordner_ = new QTemporaryDir;
        QVERIFY(ordner_->isValid());
    }

    void cleanup()
    {
        // The source is static and outlives the test that set it. Without this reset,
        // eingehaengteLaufwerkeSindOrdner could see the made-up volumes of
        // laufwerkIstDieTiefsteWurzelDarueber instead of the machine's own.
        Laufwerksliste::setzeQuelle({});
        // QTemporaryDir deletes its folder and everything in it on destruction.
        delete ordner_;
    }

    void musterOhneRuecksichtAufGrossUndKlein_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Displaybild mit Anpassung")
            << "*.BMP;*.JPG;*.JPEG;*.JPE;*.GIF;*.PNG;*.WEBP;*.TIF;*.TIFF;*.SLG"
            << QStringList{"a.bmp", "B.JPG", "c.Gif", "d.slg", "LOGO.BMP", "x.jpeg"};
        QTest::newRow("Displaybild ohne Anpassung") << "*.BMP;*.SLG" << QStringList{"a.bmp", "d.slg", "LOGO.BMP"};
        QTest::newRow("Klingeltöne") << "*.MID;*.SRT" << QStringList{"e.mid", "f.SRT"};
        // The parts are trimmed and empty ones dropped. If the empty part between the two
        // semicolons matched everything, all ten files would appear instead of two.
        QTest::newRow("Leerstellen und leere Teile") << " *.mid ;;*.gif" << QStringList{"c.Gif", "e.mid"};
    }
    void musterOhneRuecksichtAufGrossUndKlein()
    {
        QFETCH(QString, muster);
        QFETCH(QStringList, erwartet);
        // The file "bmp" has the letters of an ending but no dot, so "*.BMP" must not take it.
        anlegen({"a.bmp", "B.JPG", "c.Gif", "d.slg", "LOGO.BMP", "e.mid", "f.SRT", "x.jpeg", "notiz.txt", "bmp"});
        // A folder with a picture's name is no file.
        QVERIFY(QDir().mkpath(pfad("ordner.bmp")));

        QCOMPARE(Dateiliste::dateienLesen(ordner_->path(), muster), erwartet);
    }

    // Case ignored, numbers by their value.
    void sortiertWieMenschenLesen()
    {
        // Created out of order, so the order of creation cannot pass for sorting. Compared
        // character by character, bild10 would come before Bild2; by value, 2 comes before 10, and
        // bild2a falls between them.
        anlegen({"bild10.bmp", "Bild2.bmp", "bild1.BMP", "Zebra.bmp", "apfel.bmp", "bild2a.bmp"});

        QCOMPARE(Dateiliste::dateienLesen(ordner_->path(), "*.bmp"),
                 (QStringList{"apfel.bmp", "bild1.BMP", "Bild2.bmp", "bild2a.bmp", "bild10.bmp", "Zebra.bmp"}));
    }

    // A folder of 100,000 files, as a camera card or a download folder can
    // hold: every picture is listed once, in the order people read numbers.
    // (How long it takes is bench_dateiauswahl's figure.)
    void hunderttausendDateien()
    {
        constexpr int Anzahl = 100000;
        // The ending follows from i % 4, so every fourth file (IMG_3, IMG_7 and so on) is a .txt
        // that the pattern leaves out.
        static const char *const arten[] = {"jpg", "JPG", "bmp", "txt"};
        for (int i = 0; i < Anzahl; ++i) {
            QFile datei(pfad(QStringLiteral("IMG_%1.%2").arg(i).arg(QLatin1String(arten[i % 4]))));
            // Opening for writing is enough to create the empty file. The QFile closes at the end
            // of each turn, so no descriptors pile up.
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        Dateiliste liste(nullptr);
        liste.setzeMuster("*.BMP;*.JPG");

        liste.setzeOrdner(ordner_->path());

        // 100000 / 4 * 3 = 75000. Checking the count first gives a short message when files are
        // missing.
        QCOMPARE(liste.count(), Anzahl / 4 * 3);
        QStringList erwartet;
        // Counting upwards yields the expected order directly: IMG_9.JPG stands before IMG_10.bmp,
        // although the character 1 sorts before 9.
        for (int i = 0; i < Anzahl; ++i) {
            if (i % 4 != 3)
                erwartet << QStringLiteral("IMG_%1.%2").arg(i).arg(QLatin1String(arten[i % 4]));
        }
        QCOMPARE(eintraege(liste), erwartet);
    }

    void neuerOrdnerOderNeuesMusterWaehltNichts()
    {
        anlegen({"a.bmp", "b.bmp", "c.mid"});
        Dateiliste liste(nullptr);
        liste.setzeMuster("*.bmp;*.mid");
        liste.setzeOrdner(ordner_->path());
        // Row 1 is b.bmp, which the narrower pattern still matches. The selection is therefore
        // lost through the rebuild and not because the file dropped out.
        liste.setCurrentRow(1);
        QCOMPARE(liste.dateiname(), QStringLiteral("b.bmp"));
        // The spy starts after the choice above, so it counts only what the new pattern sets off.
        QSignalSpy auswahl(&liste, &QListWidget::itemSelectionChanged);

        liste.setzeMuster("*.bmp");

        QVERIFY(liste.dateiname().isEmpty());
        QCOMPARE(eintraege(liste), (QStringList{"a.bmp", "b.bmp"}));
        // The rebuild is no choice of the user's.
        QCOMPARE(auswahl.count(), 0);
    }

    void aktualisierenBehaeltDieAuswahl()
    {
        anlegen({"b.bmp", "c.bmp"});
        Dateiliste liste(nullptr);
        liste.setzeMuster("*.bmp");
        liste.setzeOrdner(ordner_->path());
        liste.setCurrentRow(1);
        // a.bmp sorts in front and moves c.bmp from row 1 to row 2. A selection kept by row number
        // would now stand on b.bmp.
        anlegen({"a.bmp"});

        liste.aktualisieren();

        QCOMPARE(eintraege(liste), (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
        QCOMPARE(liste.dateiname(), QStringLiteral("c.bmp"));

        // With the selected file gone, the selection becomes empty and does not slip to a
        // neighbour.
        QVERIFY(QFile::remove(pfad("c.bmp")));
        liste.aktualisieren();
        QVERIFY(liste.dateiname().isEmpty());
    }

    void tastaturWaehltUndMeldetEnter()
    {
        anlegen({"anna.bmp", "berta.bmp", "Carla.bmp", "cäsar.bmp"});
        Dateiliste liste(nullptr);
        liste.setzeMuster("*.bmp");
        liste.setzeOrdner(ordner_->path());
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        liste.setFocus();
        QSignalSpy enter(&liste, &Dateiliste::eingabeTaste);

        liste.setCurrentRow(0);
        QTest::keyClick(&liste, Qt::Key_Down);
        QCOMPARE(liste.dateiname(), QStringLiteral("berta.bmp"));
        // Type-ahead ignores case.
        QTest::keyClicks(&liste, "car");
        // The three keys count together as one prefix. Taken singly, the "a" would have jumped to
        // anna.bmp.
        QCOMPARE(liste.dateiname(), QStringLiteral("Carla.bmp"));

        QTest::keyClick(&liste, Qt::Key_Return);
        // Qt reports the main Enter key and the keypad's as two different keys. Both must give the
        // signal, and neither may move the selection.
        QTest::keyClick(&liste, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(enter.count(), 2);
        QCOMPARE(liste.dateiname(), QStringLiteral("Carla.bmp"));
    }

    void dateiartNachDerEndung_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("art");
        const int bild = int(platform::Dateiart::Bild);
        const int ton = int(platform::Dateiart::Klingelton);
        const int nichts = int(platform::Dateiart::Nichts);
        QTest::newRow("LOGO.bmp") << "/x/LOGO.bmp" << bild;
        QTest::newRow("logo.BMP") << "/x/logo.BMP" << bild;
        QTest::newRow("jpg") << "/x/foto.Jpg" << bild;
        QTest::newRow("gif") << "/x/a.gif" << bild;
        QTest::newRow("slg") << "/x/a.SLG" << bild;
        QTest::newRow("jpeg") << "/x/x.jpeg" << bild;
        QTest::newRow("jpe") << "/x/x.JPE" << bild;
        QTest::newRow("png") << "/x/karte.Png" << bild;
        QTest::newRow("webp") << "/x/netz.webp" << bild;
        QTest::newRow("tif") << "/x/scan.TIF" << bild;
        QTest::newRow("tiff") << "/x/scan.tiff" << bild;
        QTest::newRow("jfif ist kein Bild") << "/x/x.jfif" << nichts;
        // The dot belongs to the folder. The file itself is "notiz", so only the part after the
        // last slash may decide.
        QTest::newRow("Endung im Ordnernamen") << "/x/bilder.png/notiz" << nichts;
        QTest::newRow("mid") << "/x/lied.MID" << ton;
        QTest::newRow("srt") << "/x/lied.srt" << ton;
        QTest::newRow("midi") << "/x/lied.Midi" << ton;
        QTest::newRow("rtttl") << "/x/klingel.RTTTL" << ton;
        QTest::newRow("rtx") << "/x/klingel.rtx" << ton;
        QTest::newRow("imy") << "/x/klingel.imy" << ton;
        // The browser has always read the last three characters of these.
        QTest::newRow("ohne Punkt BMP") << "/x/logoBMP" << bild;
        QTest::newRow("ohne Punkt mid") << "/x/liedmid" << ton;
        // Reading the last three characters without a dot holds for endings such as BMP and mid,
        // but not for png.
        QTest::newRow("ohne Punkt png") << "/x/kartepng" << nichts;
        QTest::newRow("Ordner") << "/x/bilder/" << nichts;
        QTest::newRow("leer") << "" << nichts;
        QTest::newRow("Text") << "/x/notiz.txt" << nichts;
    }
    void dateiartNachDerEndung()
    {
        QFETCH(QString, pfad);
        QFETCH(int, art);
        QCOMPARE(int(platform::DateiartVon(pfad)), art);
    }

    void auswahlPfadOhneDoppeltenTrenner_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("Wurzel mit Datei") << "/" << "logo.bmp" << "/logo.bmp";
        // The root already ends in a slash and gets no second one. A folder without a file does
        // get one, as the last row shows.
        QTest::newRow("Wurzel ohne Datei") << "/" << "" << "/";
        QTest::newRow("Ordner mit Datei") << "/home/bilder" << "a.gif" << "/home/bilder/a.gif";
        QTest::newRow("Ordner ohne Datei") << "/home/bilder" << "" << "/home/bilder/";
    }
    void auswahlPfadOhneDoppeltenTrenner()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, datei);
        // QTEST fetches the expected value from the column "pfad" itself.
        QTEST(Dateiauswahl::AuswahlPfad(ordner, datei), "pfad");
    }

    void laufwerkIstDieTiefsteWurzelDarueber()
    {
        const QString stick = pfad("stick");
        // The lambda holds a copy of the path, because the source stays set until cleanup(), when
        // the local variable is gone. The folder "stick" is never created, so the assignment of
        // paths works on their text.
        Laufwerksliste::setzeQuelle([stick] { return QStringList{"/", stick}; });
        Laufwerksliste liste(nullptr);

        QCOMPARE(Laufwerksliste::laufwerkVon(stick + "/bilder/a.bmp"), stick);
        QCOMPARE(Laufwerksliste::laufwerkVon(stick), stick);
        // "sticker" begins with the same letters as "stick" but is another folder, so only "/"
        // lies above it.
        QCOMPARE(Laufwerksliste::laufwerkVon(stick + "er/a.bmp"), QStringLiteral("/"));
        QCOMPARE(liste.count(), 2);
        QVERIFY(liste.setzeLaufwerk(stick));
        QCOMPARE(liste.laufwerk(), stick);
        QVERIFY(!liste.setzeLaufwerk(pfad("fehlt")));
        QCOMPARE(liste.laufwerk(), stick);
    }

    void eingehaengteLaufwerkeSindOrdner()
    {
        Laufwerksliste liste(nullptr);
        // Without this check an empty list would pass the loop without testing anything.
        QVERIFY(liste.count() > 0);
        for (int i = 0; i < liste.count(); ++i)
            QVERIFY2(QFileInfo(liste.itemText(i)).isDir(), qPrintable(liste.itemText(i)));
        QCOMPARE(Laufwerksliste::laufwerkVon(ordner_->path()), QStorageInfo(ordner_->path()).rootPath());
    }

    void verschwundenerOrdnerWirdNichtGeoeffnet()
    {
        QVERIFY(QDir().mkpath(pfad("unter")));
        Verzeichnisliste liste(nullptr);
        QVERIFY(liste.setzePfad(ordner_->path()));
        QVERIFY(!liste.setzePfad(pfad("fehlt")));
        QVERIFY(!liste.setzePfad("relativ"));
        QCOMPARE(liste.pfad(), ordner_->path());
        // Both spies start after the calls to setzePfad, so they count only what the activation
        // below sets off.
        QSignalSpy gescheitert(&liste, &Verzeichnisliste::oeffnenGescheitert);
        QSignalSpy geaendert(&liste, &Verzeichnisliste::pfadGeaendert);
        const QList<QTreeWidgetItem *> unter = liste.findItems("unter", Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(unter.size(), 1);
        // The folder goes while its entry still stands in the tree. Activating that entry must
        // report the failure and keep the old path.
        QVERIFY(QDir(pfad("unter")).removeRecursively());

        emit liste.itemActivated(unter.first(), 0);

        QCOMPARE(gescheitert.count(), 1);
        QCOMPARE(geaendert.count(), 0);
        QCOMPARE(liste.pfad(), ordner_->path());
    }
};

QTEST_MAIN(tst_dateiliste)
#include "tst_dateiliste.moc"
