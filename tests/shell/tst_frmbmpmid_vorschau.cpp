// The ringtone preview as the main window wires it: a selected ringtone
// opens in the player, a double click and Enter play it, a tab change closes
// it, a send stops and rewinds it first, and a file that is no MIDI is
// reported without ending the program.
#include "Seitenteil.h"
#include "Fensterumgebung.h"
#include "MidiAufzeichner.h"
#include "MidiTestdatei.h"

#include "Dateien.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "logo/DisplaybildSeite.h"
#include "platform/FluidSynthAbspieler.h"
#include "ringtone/KlingeltonSeite.h"
#include "ringtone/Klingeltonvorschau.h"
#include "settings/mdlMain.h"
#include "shell/frmBmpMid.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <optional>

// Drives the ringtone preview through the main window and reads the result from a player put in
// place of the preview's own. Each test starts with a fresh environment and three files in one
// folder. A helper stores that folder in the settings and opens the ringtone tab, the test then
// sets its player, and a second helper selects a file in the list. One test records the commands
// sent to the player, the other lets a real player fail on a broken file.
class tst_frmbmpmid_vorschau : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    QString toene() const { return umgebung_->ordner() + "/toene"; }

    frmBmpMid &aufKlingeltoenen()
    {
        // Written before the window is fetched and shown, so that the file list stands in the
        // test's folder. The path check in waehlen relies on this.
        mdlMain::IniSchreiben("frmBmpMid", "DriveMidi", Laufwerksliste::laufwerkVon(toene()));
        mdlMain::IniSchreiben("frmBmpMid", "PathMidi", toene());
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        // The tab is found by its caption, so its position may change. Without a match the current
        // tab stays as it is.
        for (int i = 0; i < f.TabStr1()->count(); ++i)
            if (f.TabStr1()->tabText(i) == QStringLiteral("Klingeltöne"))
                f.TabStr1()->setCurrentIndex(i);
        return f;
    }

    void waehlen(frmBmpMid &f, const QString &name)
    {
        QListWidget *liste = f.dateiauswahl().filDateien;
        const auto treffer = liste->findItems(name, Qt::MatchExactly);
        QVERIFY(!treffer.isEmpty());
        // Making the entry current counts as the selection; no click is simulated.
        liste->setCurrentItem(treffer.first());
        QCOMPARE(f.auswahlPfad(), toene() + '/' + name);
    }

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Skript, 2);
        QVERIFY(umgebung_->bereit());
        // Entering the ringtone tab asks the phone for its ringer settings.
        umgebung_->klingelabfragenBeantworten();
        // The folder has to exist before the files are written; mkpath also succeeds when it is
        // there already.
        QVERIFY(QDir().mkpath(toene()));
        QVERIFY(dateiAnlegen(toene() + "/a.mid", MidiTestdatei()));
        QVERIFY(dateiAnlegen(toene() + "/b.srt", MidiTestdatei(3)));
        // The upper-case extension still has to be listed, while the content lacks the MIDI
        // header, so the failure comes only on loading.
        QVERIFY(dateiAnlegen(toene() + "/kaputt.MID", QByteArray("kein MIDI")));
    }

    void cleanup() { umgebung_.reset(); }

    void auswahlOeffnetDoppelklickUndEnterSpielen()
    {
        frmBmpMid &f = aufKlingeltoenen();
        // The preview works with this object while the test keeps the pointer to read its
        // commands; the test does not delete it.
        auto *spieler = new MidiAufzeichner;
        f.klingeltoene().vorschau->abspielerSetzen(spieler);
        waehlen(f, "a.mid");
        // A selection opens the file but does not play it: there is no Play in the record.
        QCOMPARE(spieler->befehle, (QStringList{"Close", "Open " + toene() + "/a.mid"}));
        QVERIFY(teil<QToolButton>(f.displaybild(), "cmdBmpSenden")->isEnabled());

        waehlen(f, "b.srt");
        const QString kopie = Klingeltonvorschau::SrtKopie();
        // An .srt file reaches the player as a copy under another path, with the bytes unchanged.
        QCOMPARE(dateiInhalt(kopie), MidiTestdatei(3));
        // Skips the two commands recorded for a.mid.
        QCOMPARE(spieler->befehle.mid(2), (QStringList{"Close", "Open " + kopie}));

        spieler->befehle.clear();
        QListWidget *liste = f.dateiauswahl().filDateien;
        // The signal is emitted by hand in place of a real double click. The file is opened again
        // before Play, with no Close in between.
        emit liste->itemDoubleClicked(liste->currentItem());
        QCOMPARE(spieler->befehle, (QStringList{"Open " + kopie, "Play"}));
        spieler->befehle.clear();
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(spieler->befehle, (QStringList{"Open " + kopie, "Play"}));
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());

        // A send stops and rewinds the player first.
        spieler->befehle.clear();
        umgebung_->meldungen().leeren();
        teil<QToolButton>(f.displaybild(), "cmdBmpSenden")->click();
        // Only the first two commands are fixed; others may follow them.
        QVERIFY(spieler->befehle.size() >= 2);
        QCOMPARE(spieler->befehle.mid(0, 2), (QStringList{"Stop", "Prev"}));

        // A tab change closes it.
        spieler->befehle.clear();
        f.TabStr1()->setCurrentIndex(0);
        QVERIFY(spieler->befehle.contains("Close"));
        QVERIFY(!spieler->offen());
    }

    void keinMidiBeendetDasProgrammNicht()
    {
        frmBmpMid &f = aufKlingeltoenen();
        // A real player without sound output: the file is really loaded, so the error comes from
        // its content and not from a recorder.
        f.klingeltoene().vorschau->abspielerSetzen(
            new platform::FluidSynthAbspieler({}, platform::FluidSynthAbspieler::Ausgabe::Keine));
        waehlen(f, "kaputt.MID");
        QCOMPARE(umgebung_->meldungen().texte(), QStringList{"Fehler beim laden von " + toene() + "/kaputt.MID"});
        QCOMPARE(umgebung_->meldungen().boxen().first().titel, QStringLiteral("zevizizaz  -  Midi abspielen"));
        QVERIFY(!teil<QToolButton>(f.displaybild(), "cmdBmpSenden")->isEnabled());
        QVERIFY(f.isVisible());
        QCOMPARE(umgebung_->programmEnden(), 0);

        // The next file opens again; without a sound output it can be sent.
        waehlen(f, "a.mid");
        // The count is still 1 because the box for kaputt.MID stays in the record; a.mid adds
        // none.
        QCOMPARE(umgebung_->meldungen().boxen().size(), 1);
        QVERIFY(teil<QToolButton>(f.displaybild(), "cmdBmpSenden")->isEnabled());
        QVERIFY(f.klingeltoene().vorschau->lblMidiTonausgabe->isVisible());
    }
};

QTEST_MAIN(tst_frmbmpmid_vorschau)
#include "tst_frmbmpmid_vorschau.moc"
