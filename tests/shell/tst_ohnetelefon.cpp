// The main window opened for a model without a phone: what works on the PC
// works, and every phone operation says that no phone is connected, writes
// nothing to the port and gives the window back. Files from outside (the
// command line, a later start, a drop) are chosen on their tab.
#include "Fensterumgebung.h"
#include "Seitenteil.h"

#include "Bilddatei.h"
#include "MidiTestdatei.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "link/Telefonkanal.h"
#include "link/Vorgangsmeldungen.h"
#include "logo/DisplaybildSeite.h"
#include "ringtone/KlingeltonSeite.h"
#include "shell/frmBmpMid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace {

// Writes a test file, replacing any content it had. The folder must already exist, because opening
// for writing creates the file but not its directories. A failed check leaves only this helper:
// the test is marked as failed, but its caller runs on.
void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// What the user sees of a picture chosen on the logo tab.
bool vorschauGezeigt(const DisplaybildSeite &seite)
{
    // The label counts as showing something once its pixmap is not null, so this tells whether
    // there is a preview, not whether it is the right picture.
    const QLabel *vorschau = teil<QLabel>(seite, "imgVorschauUser");
    return !vorschau->pixmap().isNull();
}

} // namespace

// Each test, and each row of a table, gets its own environment: init() builds it and fills its
// folder, cleanup() destroys it. The helpers below reach through `umgebung_` and may only be
// called between the two.
class tst_ohnetelefon : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    QString bilder() const { return umgebung_->ordner() + "/bilder"; }
    QString toene() const { return umgebung_->ordner() + "/töne"; }

    // Shows the main window and returns it. isVisible() on a control holds only while its window
    // is shown as well, which the check of the editor's frame needs.
    frmBmpMid &gezeigt()
    {
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        return f;
    }

    // Picks the tab by its visible text. A text that no tab carries changes nothing in the loop,
    // and the comparison with tabTag() then reports it.
    void tabWaehlen(frmBmpMid &f, const QString &tab)
    {
        for (int i = 0; i < f.TabStr1()->count(); ++i)
            if (f.TabStr1()->tabText(i) == tab)
                f.TabStr1()->setCurrentIndex(i);
        QCOMPARE(f.tabTag(), tab);
    }

private slots:
    void init()
    {
        // T60a: the model with every ringer control.
        umgebung_.emplace(Testumgebung::Kanal::Skript, 4);
        QVERIFY(umgebung_->bereit());
        // The same number as the one given to the environment above. It has to be set before a
        // test asks for the window through gezeigt().
        umgebung_->kanal().setzeModellOhneTelefon(4);
        QVERIFY(QDir().mkpath(bilder()));
        QVERIFY(QDir().mkpath(toene()));
        // The logo is 101 x 43, the GIF 300 x 200. The GIF's need for conversion matters to
        // bildNurAngepasstSchaltetAnpassenEin(), so don't shrink it to the logo's size.
        schreiben(bilder() + "/logo.bmp", einfarbigesBmp(Qt::red, QSize(101, 43)));
        schreiben(bilder() + "/foto.gif", einfarbigesGif(QSize(300, 200)));
        schreiben(toene() + "/melodie.mid", MidiTestdatei());
    }

    void cleanup() { umgebung_.reset(); }

    // One row for each operation: the tab, a file to choose first (empty for none) and the object
    // name of the control that starts it. Sending a ringtone uses the same button name as sending
    // a logo, `cmdBmpSenden`; only the tab and the chosen file differ.
    void telefonvorgaengeMeldenKeinTelefon_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("steuerelement");
        QTest::newRow("Logo senden") << "Displaybild" << "bilder/logo.bmp" << "cmdBmpSenden";
        QTest::newRow("Logo lesen") << "Displaybild" << QString() << "cmdBmpLesen";
        QTest::newRow("Logo löschen") << "Displaybild" << QString() << "cmdBmpLöschen";
        QTest::newRow("Klingelton senden") << "Klingeltöne" << "töne/melodie.mid" << "cmdBmpSenden";
        QTest::newRow("Klingelton lesen") << "Klingeltöne" << QString() << "cmdMidLesen";
        QTest::newRow("Klingelton löschen") << "Klingeltöne" << QString() << "cmdMidLöschen";
        QTest::newRow("Klingeltyp") << "Klingeltöne" << QString() << "vscrlTyp";
        QTest::newRow("Lautstärke") << "Klingeltöne" << QString() << "vscrlVolume";
        QTest::newRow("Klingeln") << "Klingeltöne" << QString() << "chkKlingeln";
        QTest::newRow("Alarmart") << "Klingeltöne" << QString() << "opt60KlingelBeep";
        QTest::newRow("Vibration") << "Klingeltöne" << QString() << "chkt60KlingelVibra";
    }

    // Enters the tab, chooses the file if there is one, operates the control like a user and then
    // expects exactly one message, an untouched port and a usable window.
    void telefonvorgaengeMeldenKeinTelefon()
    {
        QFETCH(QString, tab);
        QFETCH(QString, datei);
        QFETCH(QString, steuerelement);
        frmBmpMid &f = gezeigt();
        tabWaehlen(f, tab);
        if (!datei.isEmpty()) {
            f.DateiOeffnen(umgebung_->ordner() + '/' + datei);
            QTRY_COMPARE(f.auswahlPfad(), umgebung_->ordner() + '/' + datei);
        }
        // Entering the tab asked nothing and said nothing.
        QVERIFY2(umgebung_->meldungen().texte().isEmpty(), qPrintable(umgebung_->meldungen().texte().join('|')));

        // Kept in a variable so that the pointer given to the check below stays valid.
        const QByteArray name = steuerelement.toUtf8();
        // Searches the whole window by object name, so the control need not be a direct child.
        QWidget *element = f.findChild<QWidget *>(steuerelement);
        QVERIFY2(element, name.constData());
        QVERIFY(element->isEnabled());
        // A click on a scroll bar does different things depending on style and position, so a
        // single step is triggered instead. It goes down when there is room below and up
        // otherwise: at the minimum of a range 0 to 5, for example, it steps from 0 to 1.
        if (auto *leiste = qobject_cast<QScrollBar *>(element)) {
            const int vorher = leiste->value();
            leiste->triggerAction(vorher > leiste->minimum() ? QAbstractSlider::SliderSingleStepSub
                                                             : QAbstractSlider::SliderSingleStepAdd);
            // A step that left the value as it was would start no operation, and the wait below
            // would then fail for the wrong reason.
            QVERIFY(leiste->value() != vorher);
        } else
            QTest::mouseClick(element, Qt::LeftButton);

        // The whole list is compared, so a second message on record fails the row too. The wait
        // keeps the event loop running, since the message need not have come by the time the click
        // returns.
        QTRY_COMPARE(umgebung_->meldungen().texte(), QStringList{vorgang::KeinTelefonVerbundenText()});
        QVERIFY(umgebung_->port().geschrieben().isEmpty());
        // Giving the window back may take further events after the message, hence another wait.
        QTRY_VERIFY(f.isEnabled());
    }

    // The editor, the conversion and its preview work without a phone.
    void arbeitAmPcGeht()
    {
        frmBmpMid &f = gezeigt();
        f.DateiOeffnen(bilder() + "/foto.gif");
        QTRY_COMPARE(f.auswahlPfad(), bilder() + "/foto.gif");
        QVERIFY(vorschauGezeigt(f.displaybild()));
        tabWaehlen(f, "Bildeditor");
        // isVisible() also needs every parent to be visible, so this shows that the editor's tab
        // is really in front, not just that the frame exists.
        QVERIFY(f.findChild<QWidget *>("frameBmpEditor")->isVisible());
        QVERIFY(f.findChild<QWidget *>("frameBmpEditor")->isEnabled());
        tabWaehlen(f, "Klingeltöne");
        // Covers the whole way through the test: choosing the picture and entering both tabs.
        QVERIFY(umgebung_->meldungen().texte().isEmpty());
        QVERIFY(umgebung_->port().geschrieben().isEmpty());
    }

    // A file from outside is chosen on its tab, its folder in the browser.
    void dateiAufIhrerSeite_data()
    {
        QTest::addColumn<QString>("startseite");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Bild vom Editor aus") << "Bildeditor" << "bilder/foto.gif" << "Displaybild";
        QTest::newRow("Bild von den Klingeltönen aus") << "Klingeltöne" << "bilder/logo.bmp" << "Displaybild";
        QTest::newRow("Klingelton vom Displaybild aus") << "Displaybild" << "töne/melodie.mid" << "Klingeltöne";
        QTest::newRow("Klingelton auf seiner Seite") << "Klingeltöne" << "töne/melodie.mid" << "Klingeltöne";
    }

    // The file is opened while `startseite` is in front. In the last row that is already the right
    // tab, which must then stay.
    void dateiAufIhrerSeite()
    {
        QFETCH(QString, startseite);
        QFETCH(QString, datei);
        QFETCH(QString, seite);
        frmBmpMid &f = gezeigt();
        tabWaehlen(f, startseite);
        const QString pfad = umgebung_->ordner() + '/' + datei;
        f.DateiOeffnen(pfad);
        QTRY_COMPARE(f.auswahlPfad(), pfad);
        // Checked without waiting: once the selected path is reported, the tab, the folder and the
        // file name in the browser must already agree with it.
        QCOMPARE(f.tabTag(), seite);
        QCOMPARE(f.dateiauswahl().dirVerzeichnis->pfad(), QFileInfo(pfad).absolutePath());
        QCOMPARE(f.dateiauswahl().filDateien->dateiname(), QFileInfo(pfad).fileName());
        if (seite == "Displaybild")
            QVERIFY(vorschauGezeigt(f.displaybild()));
    }

    // A picture that can only be sent converted ticks "Bilder anpassen", so
    // the browser lists it.
    void bildNurAngepasstSchaltetAnpassenEin()
    {
        frmBmpMid &f = gezeigt();
        QCheckBox *anpassen = teil<QCheckBox>(f.displaybild(), "chkBmpKonv");
        // click() toggles the box as a user would. The box has to be ticked beforehand, or the
        // next check fails.
        anpassen->click();
        QVERIFY(!anpassen->isChecked());
        f.DateiOeffnen(bilder() + "/foto.gif");
        QTRY_COMPARE(f.auswahlPfad(), bilder() + "/foto.gif");
        QVERIFY(anpassen->isChecked());
        QCOMPARE(f.dateiauswahl().filDateien->dateiname(), QStringLiteral("foto.gif"));
    }

    // While a phone operation holds the window, the file waits; a later one
    // replaces it; it is chosen once the window is given back.
    void dateiWartetAufDasFenster()
    {
        frmBmpMid &f = gezeigt();
        const QString vorher = f.auswahlPfad();
        // Stands in for a running phone operation, which locks the window in the same way.
        f.setzeBedienbar(false);
        f.DateiOeffnen(bilder() + "/logo.bmp");
        f.DateiOeffnen(bilder() + "/foto.gif");
        // Gives a choice that wrongly ignores the lock the chance to happen; without it the
        // comparison below could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(f.auswahlPfad(), vorher);
        f.setzeBedienbar(true);
        // The GIF came second, so it must be the one chosen in the end.
        QTRY_COMPARE(f.auswahlPfad(), bilder() + "/foto.gif");
    }

    // A missing file with a picture's ending, a folder, and an existing file of a kind the window
    // doesn't open. All three are ignored without a message.
    void unbrauchbareDateienBleibenLiegen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("fehlt") << "bilder/fehlt.bmp";
        QTest::newRow("Ordner") << "bilder";
        QTest::newRow("Text") << "bilder/notiz.txt";
    }

    void unbrauchbareDateienBleibenLiegen()
    {
        QFETCH(QString, datei);
        schreiben(bilder() + "/notiz.txt", "Hallo");
        frmBmpMid &f = gezeigt();
        const QString vorher = f.auswahlPfad();
        f.DateiOeffnen(umgebung_->ordner() + '/' + datei);
        // There is no change to wait for, so pending events are run once before checking that the
        // selection stayed.
        QCoreApplication::processEvents();
        QCOMPARE(f.auswahlPfad(), vorher);
        QVERIFY(umgebung_->meldungen().texte().isEmpty());
    }

    // A file dropped from a file manager: the first one the window opens.
    void ablegen_data()
    {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("Bild") << QStringList{"bilder/foto.gif"} << true << "bilder/foto.gif";
        // The text file is passed over, the ringtone is taken, and the logo after it no longer
        // counts.
        QTest::newRow("erst Text, dann Klingelton")
            << QStringList{"bilder/notiz.txt", "töne/melodie.mid", "bilder/logo.bmp"} << true << "töne/melodie.mid";
        QTest::newRow("nur Text") << QStringList{"bilder/notiz.txt"} << false << QString();
    }

    // Plays both halves of a drop: the drag entering the window, then the release. Qt offers a
    // drop only where the drag was accepted, so a refused row ends after the first half.
    void ablegen()
    {
        QFETCH(QStringList, dateien);
        QFETCH(bool, angenommen);
        QFETCH(QString, gewaehlt);
        schreiben(bilder() + "/notiz.txt", "Hallo");
        frmBmpMid &f = gezeigt();
        QList<QUrl> adressen;
        for (const QString &datei : dateien)
            adressen.append(QUrl::fromLocalFile(umgebung_->ordner() + '/' + datei));
        // Both events hold only a pointer to this object, so it must outlive them.
        QMimeData daten;
        daten.setUrls(adressen);
        const QPoint mitte = f.rect().center();
        QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &hinein);
        QCOMPARE(hinein.isAccepted(), angenommen);
        if (!angenommen)
            return;
        QDropEvent ablage(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &ablage);
        QVERIFY(ablage.isAccepted());
        // Accepting the drop and choosing the file are separate steps, so the choice is waited
        // for.
        QTRY_COMPARE(f.auswahlPfad(), umgebung_->ordner() + '/' + gewaehlt);
    }
};

QTEST_MAIN(tst_ohnetelefon)
#include "tst_ohnetelefon.moc"
