// The main window: load and activation, the folders each tab remembers, the
// ways out (Escape, closing, Ende), Setup, F1 and the status animation.
#include "Seitenteil.h"
#include "Fensterumgebung.h"
#include "Testumgebung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "link/Telefonvorgang.h"
#include "logo/DisplaybildSeite.h"
#include "platform/Hauptfenster.h"
#include "ringtone/KlingeltonSeite.h"
#include "settings/frmEinstellungen.h"
#include "settings/mdlMain.h"
#include "shell/frmBmpMid.h"
#include "shell/frmEnde.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <optional>

namespace {

// The section that ini() reads and ordnerEintragen() writes. The expected folder keys are found
// only if the window uses the same section.
const QString Abschnitt = QStringLiteral("frmBmpMid");

// A missing key and an empty value both come back as an empty string, so a comparison with a
// folder fails for either.
QString ini(const QString &schluessel) { return mdlMain::IniLesen(Abschnitt, schluessel).value_or(QString()); }

// Leaves an empty file, which is enough because the lists are compared by file name alone. A
// failing QVERIFY here marks the test as failed but returns only from this helper, so the calling
// function goes on.
void dateiAnlegen(const QString &pfad)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
}

// Takes the names in the order shown, so a comparison checks the file pattern and the sorting at
// once.
QStringList dateien(frmBmpMid &f)
{
    QStringList namen;
    for (int i = 0; i < f.dateiauswahl().filDateien->count(); ++i)
        namen.append(f.dateiauswahl().filDateien->item(i)->text());
    return namen;
}

// What a screen reader reads as the control's name.
QString vorgelesen(QWidget *w)
{
    // Without an accessible interface the placeholder is returned, so that a comparison fails with
    // a readable text instead of dereferencing null.
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(QAccessible::Name) : QStringLiteral("<nicht zugänglich>");
}

} // namespace

// Tests the real main window against a scripted phone channel. init() builds a fresh environment
// with sample folders, a test writes folder keys if it needs them, then gezeigt() makes and shows
// the window, and cleanup() unloads it. That order matters, since the window takes up the saved
// folders when it is first shown. Results are read from the window itself, from the saved keys and
// from what the environment recorded: message boxes, opened pages, program ends and the state of
// the port.
class tst_frmbmpmid : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    // Valid only between init() and cleanup(), while umgebung_ holds a value. The other two
    // folders are built from it and share that limit.
    QString programm() const { return umgebung_->ordner(); }
    QString bilder() const { return programm() + "/bilder"; }
    QString toene() const { return programm() + "/toene"; }

    // Both tabs' folder keys on the given folders, as a previous run left them.
    void ordnerEintragen(const QString &bildOrdner, const QString &tonOrdner)
    {
        // The drive is derived from the folder, so each pair of keys agrees. Call this before
        // gezeigt(); a test that wants one bad key overwrites it afterwards, as
        // fehlenderOrdnerFuehrtZumProgrammordner() does.
        mdlMain::IniSchreiben(Abschnitt, "DriveBmp", Laufwerksliste::laufwerkVon(bildOrdner));
        mdlMain::IniSchreiben(Abschnitt, "PathBmp", bildOrdner);
        mdlMain::IniSchreiben(Abschnitt, "DriveMidi", Laufwerksliste::laufwerkVon(tonOrdner));
        mdlMain::IniSchreiben(Abschnitt, "PathMidi", tonOrdner);
    }

    // The first call in a test creates the window program through testprogramm(), and later calls
    // return the same window. The reference ends with cleanup(), which destroys the program
    // together with its windows.
    frmBmpMid &gezeigt()
    {
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        return f;
    }

    // Finds the tab by the text it shows, so this works only while the window is in German;
    // englischWieDeutsch() has to go by index instead.
    void tabWaehlen(frmBmpMid &f, const QString &tab)
    {
        for (int i = 0; i < f.TabStr1()->count(); ++i) {
            if (f.TabStr1()->tabText(i) == tab)
                f.TabStr1()->setCurrentIndex(i);
        }
        // Catches a name that matches no tab, because the loop then leaves the current tab as it
        // was. It also checks that the internal tag agrees with the German text.
        QCOMPARE(f.tabTag(), tab);
    }

private slots:
    // Runs before each test function and each data row, so neither keys nor files carry over from
    // one to the next.
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Skript, 2);
        QVERIFY(umgebung_->bereit());
        // Entering the ringtone tab asks the phone for its ringer settings.
        umgebung_->klingelabfragenBeantworten();
        // mkpath() creates the missing parents too, so this one call makes both the picture folder
        // and its subfolder.
        QVERIFY(QDir().mkpath(bilder() + "/unter"));
        QVERIFY(QDir().mkpath(toene()));
        // Extensions in mixed case check that the patterns ignore case. Files that belong
        // elsewhere must be filtered out: e.mid and notiz.txt here, h.bmp in the ringtone folder.
        for (const char *name : {"a.bmp", "B.JPG", "c.gif", "d.SLG", "e.mid", "notiz.txt"})
            dateiAnlegen(bilder() + '/' + name);
        for (const char *name : {"f.MID", "g.srt", "h.bmp"})
            dateiAnlegen(toene() + '/' + name);
    }

    // Runs after a failed test as well. Destroying the environment first unloads the windows and
    // only then puts back the replaced seams, so no window outlives the channel it uses.
    void cleanup() { umgebung_.reset(); }

    // isVisible() is true only if every parent is shown too, so these checks need the window on
    // screen and cover the groups of all three tabs.
    void ladenMitTitelUndGruppenDesDisplaybilds()
    {
        frmBmpMid &f = gezeigt();
        QCOMPARE(f.windowTitle(), QStringLiteral("zevizizaz v1.0.2  -  Korvane Bild- & Klingeltoneditor"));
        QCOMPARE(f.size(), QSize(674, 444));
        QCOMPARE(f.tabTag(), QStringLiteral("Displaybild"));
        QCOMPARE(f.dateiauswahl().filDateien->muster(), QStringLiteral("*.BMP;*.JPG;*.JPEG;*.JPE;*.GIF;*.PNG;*.WEBP;*.TIF;*.TIFF;*.SLG"));
        QVERIFY(teil<QGroupBox>(f.displaybild(), "frameBmp")->isVisible());
        QVERIFY(teil<QGroupBox>(f.displaybild(), "frameBmpVorschau")->isVisible());
        QVERIFY(teil<QToolButton>(f.displaybild(), "cmdBmpSenden")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.klingeltoene(), "frameMidi")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.klingeltoene(), "frameMidiVorschau")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.editor(), "frameBmpEditor")->isVisible());
        QVERIFY(!f.lblStatus()->isVisible());
        QVERIFY(!f.progbarStatus()->isVisible());
    }

    // No folder keys are entered first, so the window falls back to the program folder and saves
    // it for both tabs, drive and path alike.
    void ersteAktivierungSchreibtAlleVierOrdner()
    {
        frmBmpMid &f = gezeigt();
        const QString laufwerk = Laufwerksliste::laufwerkVon(programm());
        QCOMPARE(f.lblPfad()->text(), programm());
        QCOMPARE(ini("DriveMidi"), laufwerk);
        QCOMPARE(ini("PathMidi"), programm());
        QCOMPARE(ini("DriveBmp"), laufwerk);
        QCOMPARE(ini("PathBmp"), programm());
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), programm());
    }

    void aktivierungEndetImBildOrdner()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), bilder());
        // Four of the six files remain, ordered without regard to case: with case-sensitive
        // sorting B.JPG would come before a.bmp.
        QCOMPARE(dateien(f), QStringList({"a.bmp", "B.JPG", "c.gif", "d.SLG"}));
        // The folder with no file selected, not the fallback's program folder.
        QCOMPARE(f.lblPfad()->text(), bilder() + "/");
    }

    void fehlenderOrdnerFuehrtZumProgrammordner()
    {
        ordnerEintragen(bilder(), toene());
        // Only one of the four keys is spoilt, with a folder that was never made. PathBmp still
        // names an existing folder, yet it is replaced as well.
        mdlMain::IniSchreiben(Abschnitt, "PathMidi", programm() + "/weg");
        frmBmpMid &f = gezeigt();
        QCOMPARE(f.lblPfad()->text(), programm());
        // The lists' own folder is saved for both tabs.
        const QString jetzt = f.dateiauswahl().dirVerzeichnis->pfad();
        QCOMPARE(ini("PathMidi"), jetzt);
        QCOMPARE(ini("PathBmp"), jetzt);
    }

    void wechselZuKlingeltoenenUndZurueck()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        // Moving the lists does not save anything by itself, as the disabled row of escape()
        // shows. The key checked below is written when the tab is left.
        QVERIFY(f.dateiauswahl().dirVerzeichnis->setzePfad(bilder() + "/unter"));

        tabWaehlen(f, "Klingeltöne");
        QCOMPARE(ini("PathBmp"), bilder() + "/unter");
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), toene());
        QCOMPARE(f.dateiauswahl().filDateien->muster(), QStringLiteral("*.MID;*.MIDI;*.SRT;*.RTTTL;*.RTX;*.IMY"));
        QCOMPARE(dateien(f), QStringList({"f.MID", "g.srt"}));
        QVERIFY(teil<QGroupBox>(f.klingeltoene(), "frameMidi")->isVisible());
        QVERIFY(teil<QGroupBox>(f.klingeltoene(), "frameIndKlingelTon")->isVisible());
        QVERIFY(teil<QGroupBox>(f.klingeltoene(), "frameMidiVorschau")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.displaybild(), "frameBmp")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.displaybild(), "frameBmpVorschau")->isVisible());
        // The send button stays visible on the ringtone tab although the picture groups around it
        // are hidden.
        QVERIFY(teil<QToolButton>(f.displaybild(), "cmdBmpSenden")->isVisible());
        // Entering this tab queries the phone, and a phone operation disables the window while it
        // runs. This checks that the window was given back.
        QVERIFY(f.isEnabled());

        // The same in the other direction: the ringtone folder is saved on leaving, and the
        // picture tab returns to the subfolder saved before, not to the folder it started in.
        QVERIFY(f.dateiauswahl().dirVerzeichnis->setzePfad(programm()));
        tabWaehlen(f, "Displaybild");
        QCOMPARE(ini("PathMidi"), programm());
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), bilder() + "/unter");
        QCOMPARE(f.dateiauswahl().filDateien->muster(), QStringLiteral("*.BMP;*.JPG;*.JPEG;*.JPE;*.GIF;*.PNG;*.WEBP;*.TIF;*.TIFF;*.SLG"));
        QVERIFY(teil<QGroupBox>(f.displaybild(), "frameBmp")->isVisible());
        QVERIFY(teil<QCheckBox>(f.displaybild(), "chkBmpKonv")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.klingeltoene(), "frameMidi")->isVisible());
        QVERIFY(f.isEnabled());
    }

    void tabWechselLeertAuswahlPfad()
    {
        frmBmpMid &f = gezeigt();
        // Sets the path directly, without a selection in the file list, so that only the tab
        // change can have emptied it.
        f.setzeAuswahlPfad(bilder() + "/a.bmp");
        tabWaehlen(f, "Klingeltöne");
        QCOMPARE(f.auswahlPfad(), QString());
    }

    void bildeditorSichertKeinenOrdner()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        // The editor has no folder of its own. Passing through it must leave both saved folders as
        // they were, even though the lists are moved to a third one in between.
        tabWaehlen(f, "Bildeditor");
        QVERIFY(teil<QGroupBox>(f.editor(), "frameBmpEditor")->isVisible());
        QVERIFY(!teil<QGroupBox>(f.klingeltoene(), "frameMidi")->isVisible());

        // Wherever the lists are now, leaving the editor writes no key.
        QVERIFY(f.dateiauswahl().dirVerzeichnis->setzePfad(programm()));
        tabWaehlen(f, "Klingeltöne");
        QCOMPARE(ini("PathBmp"), bilder());
        QCOMPARE(ini("PathMidi"), toene());
        QVERIFY(!teil<QGroupBox>(f.editor(), "frameBmpEditor")->isVisible());
    }

    void ohneBilderAnpassenNurBmpUndSlg()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        // The pattern is checked after a round trip over the ringtone tab, because entering the
        // picture tab sets it again. Without the conversion B.JPG and c.gif drop out of the list.
        teil<QCheckBox>(f.displaybild(), "chkBmpKonv")->setChecked(false);
        tabWaehlen(f, "Klingeltöne");
        tabWaehlen(f, "Displaybild");
        QCOMPARE(f.dateiauswahl().filDateien->muster(), QStringLiteral("*.BMP;*.SLG"));
        QCOMPARE(dateien(f), QStringList({"a.bmp", "d.SLG"}));
    }

    void verschwundenerOrdnerBeimTabWechsel()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        // Removed only after the window is shown, so the activation still found the folder and the
        // tab change is the first to miss it. The fallback is the program folder, without a
        // message box.
        QVERIFY(QDir(toene()).removeRecursively());
        tabWaehlen(f, "Klingeltöne");
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), programm());
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
    }

    void escape_data()
    {
        QTest::addColumn<bool>("bedienbar");
        QTest::newRow("enabled: ends without exit screen") << true;
        QTest::newRow("disabled: nothing happens") << false;
    }

    // The key goes to the file list, not to the window, so Escape has to work from a child
    // control. Enabled, the program ends once, the port closes and the subfolder is saved.
    // Disabled, the window stays, the port stays open and PathBmp keeps its old folder. The exit
    // screen is not loaded in either case.
    void escape()
    {
        QFETCH(bool, bedienbar);
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        QVERIFY(f.dateiauswahl().dirVerzeichnis->setzePfad(bilder() + "/unter"));
        f.setEnabled(bedienbar);

        QTest::keyClick(f.dateiauswahl().filDateien, Qt::Key_Escape);

        QCOMPARE(umgebung_->programmEnden(), bedienbar ? 1 : 0);
        QCOMPARE(f.isVisible(), !bedienbar);
        QCOMPARE(umgebung_->port().isOpen(), !bedienbar);
        QCOMPARE(ini("PathBmp"), bedienbar ? bilder() + "/unter" : bilder());
        QVERIFY(!frmEnde::geladenes());
    }

    // Unlike Escape, closing leads to the exit screen: the port is closed and the current tab's
    // folder saved, but the program has not ended yet, hence the count of 0.
    void schliessenDurchBenutzerZeigtEndeBild()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        tabWaehlen(f, "Klingeltöne");
        QVERIFY(f.dateiauswahl().dirVerzeichnis->setzePfad(programm()));

        QVERIFY(f.close());

        QVERIFY(!f.isVisible());
        QVERIFY(frmEnde::geladenes() && frmEnde::geladenes()->isVisible());
        QCOMPARE(umgebung_->programmEnden(), 0);
        QVERIFY(!umgebung_->port().isOpen());
        QCOMPARE(ini("PathMidi"), programm());
    }

    // Closed while a phone operation runs: the operation is broken off (its
    // commands fail, no box reports it), and the window closes as the user
    // closes it once the operation has given it back.
    void schliessenWaehrendEinerOperationBrichtSieAb()
    {
        frmBmpMid &f = gezeigt();
        {
            // The block stands for the running operation. Its end destroys the object, which gives
            // the window back and lets the postponed close go ahead.
            Telefonvorgang vorgang(testkanal(), &f);
            // close() returns false because the window refuses the event for now; it only marks
            // the channel as broken off.
            QVERIFY(!f.close());
            QVERIFY(f.isVisible());
            QVERIFY(umgebung_->port().isOpen());
            QVERIFY(!frmEnde::geladenes());
            QVERIFY(testkanal().abgebrochen());
            // While the channel is broken off, a message is answered with Ok at once and not
            // recorded, so the list of boxes below stays empty.
            QCOMPARE(platform::Meldung::zeigen(QStringLiteral("Fehler"), platform::Meldung::Symbol::Stop,
                                               platform::Meldung::Knoepfe::Ok, QStringLiteral("zevizizaz")),
                     platform::Meldung::Antwort::Ok);
            QVERIFY(umgebung_->meldungen().boxen().isEmpty());
        }
        // The close follows later from the event loop, so this has to wait; a plain QVERIFY could
        // run before it.
        QTRY_VERIFY(frmEnde::geladenes() && frmEnde::geladenes()->isVisible());
        QVERIFY(!f.isVisible());
        QVERIFY(!umgebung_->port().isOpen());
        QCOMPARE(umgebung_->programmEnden(), 0);
    }

    void endeKnopf()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        QVERIFY(f.dateiauswahl().dirVerzeichnis->setzePfad(bilder() + "/unter"));

        // The button takes the same way out as closing the window: folder saved, port closed, exit
        // screen shown, program not yet ended.
        QTest::mouseClick(f.cmdEnde(), Qt::LeftButton);

        QVERIFY(!f.isVisible());
        QVERIFY(frmEnde::geladenes() && frmEnde::geladenes()->isVisible());
        QVERIFY(!umgebung_->port().isOpen());
        QCOMPARE(ini("PathBmp"), bilder() + "/unter");
        QCOMPARE(umgebung_->programmEnden(), 0);
    }

    void setupMitAbbruchZeigtWiederDenBildOrdner()
    {
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        tabWaehlen(f, "Klingeltöne");
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), toene());

        // Captured by reference, which holds because the timer fires inside the mouseClick()
        // below, before this function returns. It stays false if the button is missing or the
        // dialog never opens.
        bool abbruchSichtbar = false;
        // Runs inside the dialog's modal wait.
        QTimer::singleShot(0, &f, [&abbruchSichtbar] {
            auto *abbruch = testprogramm().einstellungen().findChild<QAbstractButton *>("cmdAbbruch");
            if (!abbruch) {
                testprogramm().einstellungen().hide(); // ends the modal wait; the test fails below
                return;
            }
            abbruchSichtbar = abbruch->isVisible();
            abbruch->click();
        });
        // Returns only when the dialog has closed, which is why the click on its cancel button had
        // to be queued beforehand.
        QTest::mouseClick(f.Command3(), Qt::LeftButton);

        QVERIFY(abbruchSichtbar);
        QVERIFY(!testprogramm().einstellungen().isVisible());
        // Setup brings the lists back to the picture folder even though it was opened from the
        // ringtone tab, and the port is open afterwards.
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), bilder());
        QVERIFY(umgebung_->port().isOpen());
    }

    void f1OeffnetDieHilfe()
    {
        frmBmpMid &f = gezeigt();
        // Sent to the drive list to show that F1 works from a child control. The page is only
        // recorded, so no browser starts.
        QTest::keyClick(f.dateiauswahl().drvPlatte, Qt::Key_F1);

        QCOMPARE(umgebung_->geoeffneteSeiten().size(), 1);
        QVERIFY(umgebung_->geoeffneteSeiten()[0].isLocalFile());
        QFile hilfe(umgebung_->geoeffneteSeiten()[0].toLocalFile());
        QVERIFY(hilfe.open(QIODevice::ReadOnly));
        QVERIFY(hilfe.readAll().contains("zevizizaz"));
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
    }

    // In English the tabs read in English and act as in German (their folder
    // keys, file patterns and groups), and F1 opens the English help page,
    // which finds its pictures and stylesheet beside it as the German one does.
    void englischWieDeutsch()
    {
        // Installed before gezeigt() creates the window, so that its texts are built in English.
        // The translator removes itself when it is destroyed at the end of this function, so the
        // next test is in German again.
        QTranslator englisch;
        QVERIFY(englisch.load(QStringLiteral("zevizizaz_en"), QStringLiteral(":/uebersetzungen")));
        QVERIFY(QCoreApplication::installTranslator(&englisch));
        ordnerEintragen(bilder(), toene());
        frmBmpMid &f = gezeigt();
        QCOMPARE(f.windowTitle(), QStringLiteral("zevizizaz v1.0.2  -  Korvane picture & ringtone editor"));
        QCOMPARE(f.TabStr1()->tabText(2), QStringLiteral("Ringtones"));
        QCOMPARE(vorgelesen(teil<QCheckBox>(f.displaybild(), "chkBmpKonv")), QStringLiteral("Fit pictures"));

        // Chosen by index, since tabWaehlen() looks for German texts. The tag stays German in
        // every language, and folders, patterns and groups depend on it rather than on the visible
        // text.
        f.TabStr1()->setCurrentIndex(2);
        QCOMPARE(f.tabTag(), QStringLiteral("Klingeltöne"));
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), toene());
        QCOMPARE(f.dateiauswahl().filDateien->muster(), QStringLiteral("*.MID;*.MIDI;*.SRT;*.RTTTL;*.RTX;*.IMY"));
        QVERIFY(teil<QGroupBox>(f.klingeltoene(), "frameMidi")->isVisible());
        f.TabStr1()->setCurrentIndex(1);
        QCOMPARE(f.tabTag(), QStringLiteral("Bildeditor"));
        QVERIFY(teil<QGroupBox>(f.editor(), "frameBmpEditor")->isVisible());
        f.TabStr1()->setCurrentIndex(0);
        QCOMPARE(f.tabTag(), QStringLiteral("Displaybild"));
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), bilder());

        QTest::keyClick(f.dateiauswahl().drvPlatte, Qt::Key_F1);
        QCOMPARE(umgebung_->geoeffneteSeiten().size(), 1);
        const QFileInfo seite(umgebung_->geoeffneteSeiten()[0].toLocalFile());
        QCOMPARE(seite.fileName(), QStringLiteral("zevizizaz_en.html"));
        QFile hilfe(seite.filePath());
        QVERIFY(hilfe.open(QIODevice::ReadOnly));
        QVERIFY(hilfe.readAll().contains("<html lang=\"en\">"));
        // Checked relative to the page's own folder, the way a browser resolves the page's links.
        QVERIFY(seite.dir().exists(QStringLiteral("hilfe.css")));
        QVERIFY(seite.dir().exists(QStringLiteral("../bilder/knopf_setup.png")));
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
    }

    void hilfeOhneBrowserMeldetSich()
    {
        // Replaces the recording opener with one that refuses each page, which forces the error
        // path.
        umgebung_->keinBrowser();
        frmBmpMid &f = gezeigt();
        QTest::keyClick(&f, Qt::Key_F1);
        // The message names the help file, so that the user can open it by hand.
        QCOMPARE(umgebung_->meldungen().texte().size(), 1);
        // The message separates its lines with a carriage return: the first is the sentence, the
        // last the bare path, which can therefore be opened as it stands.
        const QStringList zeilen = umgebung_->meldungen().texte().first().split('\r');
        QCOMPARE(zeilen.first(), QStringLiteral("Die Programmhilfe konnte nicht geöffnet werden."));
        QFile hilfe(zeilen.last());
        QVERIFY2(QFileInfo(hilfe).isAbsolute(), qPrintable(zeilen.last()));
        QVERIFY2(hilfe.open(QIODevice::ReadOnly), qPrintable(zeilen.last()));
        QVERIFY(hilfe.readAll().contains("zevizizaz"));
    }

    void statusAnimationLaeuftVon1Bis148()
    {
        frmBmpMid &f = gezeigt();
        QCOMPARE(f.tmrStatus()->interval(), 40);
        QVERIFY(!f.tmrStatus()->isActive());
        // The maximum comes first so that 146 lies within the bar's range. Both are set before the
        // spy exists, so it records only the steps of the animation.
        f.setzeFortschrittMaximum(150);
        f.setzeFortschritt(146);
        QSignalSpy werte(f.progbarStatus(), &QProgressBar::valueChanged);

        f.animationStarten();
        // At 40 ms a step, four values take about 160 ms; the long limit only allows for a slow
        // machine. More than four may arrive before the timer is stopped, so just the first four
        // are compared.
        QTRY_VERIFY_WITH_TIMEOUT(werte.size() >= 4, 5000);
        f.animationAnhalten();

        QList<int> folge;
        for (const QList<QVariant> &wert : werte.mid(0, 4))
            folge.append(wert.at(0).toInt());
        // From 146 the bar goes to 147 and 148, then starts again at 1: neither 0 nor 149 appears,
        // although the maximum is 150.
        QCOMPARE(folge, QList<int>({147, 148, 1, 2}));
    }

    // Every text label of the window, on every tab, is read with the text it
    // shows now, not with the one it had when the window was built.
    void beschriftungenWerdenMitIhremTextVorgelesen()
    {
        frmBmpMid &f = gezeigt();
        QStringList geprueft;
        // Searches all levels below the window, so labels on tabs not shown are covered too.
        for (QLabel *label : f.findChildren<QLabel *>()) {
            const QString name = label->objectName();
            if (!name.startsWith(QLatin1String("lbl")) && !name.startsWith(QLatin1String("Label")))
                continue;
            QCOMPARE(vorgelesen(label), label->text());
            // A name fixed when the window was built could pass the comparison before this line,
            // but not the one after it.
            label->setText(QStringLiteral("neu ") + name);
            QCOMPARE(vorgelesen(label), QStringLiteral("neu ") + name);
            geprueft << name;
        }
        // Guards the loop against passing because it skipped something: a renamed or missing label
        // makes the test fail with its name.
        for (const char *name : {"lblTon", "lblVolume", "lblStatus", "lblPfad", "lblMidiPosition", "lblEditorX",
                                 "lblEditorY", "lblMalBreite"})
            QVERIFY2(geprueft.contains(QLatin1String(name)), name);

        f.statusZeigen(QStringLiteral("Abfrage läuft..."));
        QCOMPARE(vorgelesen(f.lblStatus()), QStringLiteral("Abfrage läuft..."));
    }

    void statuszeileUeberDieSchnittstelle()
    {
        frmBmpMid &f = gezeigt();
        // Calls go through the base class, so this checks that the window's own overrides are
        // reached and that text and bar are shown and hidden separately.
        platform::Hauptfenster *fenster = &f;
        fenster->statusZeigen("Bild wird eingelesen...");
        fenster->fortschrittZeigen();
        QVERIFY(f.lblStatus()->isVisible());
        QCOMPARE(f.lblStatus()->text(), QStringLiteral("Bild wird eingelesen..."));
        QVERIFY(f.progbarStatus()->isVisible());
        fenster->statusVerbergen();
        fenster->fortschrittVerbergen();
        QVERIFY(!f.lblStatus()->isVisible());
        QVERIFY(!f.progbarStatus()->isVisible());
    }

    // A transfer's status line on the real window: text, bar and its
    // maximum and value, all gone again when the operation ends.
    void telefonvorgangMitFortschritt()
    {
        frmBmpMid &f = gezeigt();
        {
            // The operation shows its status and disables the window for as long as it lives. The
            // end of the block undoes both, without any further call.
            Telefonvorgang vorgang(testkanal(), &f, Telefonvorgang::Anzeige::Uebertragung, "Daten werden übertragen...");
            QVERIFY(!f.isEnabled());
            QCOMPARE(f.lblStatus()->text(), QStringLiteral("Daten werden übertragen..."));
            QVERIFY(f.lblStatus()->isVisible());
            QVERIFY(f.progbarStatus()->isVisible());
            // Values reported here reach the window's bar directly: a maximum of 12 and a value of
            // 5 are read back from it unchanged.
            const mdlKommunikation::Fortschritt fortschritt = vorgang.fortschritt();
            fortschritt.setzeMaximum(12);
            fortschritt.setzeWert(5);
            QCOMPARE(f.progbarStatus()->maximum(), 12);
            QCOMPARE(f.progbarStatus()->value(), 5);
        }
        QVERIFY(f.isEnabled());
        QVERIFY(!f.lblStatus()->isVisible());
        QVERIFY(!f.progbarStatus()->isVisible());
    }
};

// Widgets need a full QApplication, which this macro creates, unlike the guiless one that suffices
// for a test that only starts processes.
QTEST_MAIN(tst_frmbmpmid)
#include "tst_frmbmpmid.moc"
