// The file browser beside the logo tab, as the main window wires them: what
// a pick selects and previews, the send button it enables, the keys, and the
// drives and folders that cannot be read.

#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "TestHauptfenster.h"
#include "Testfoto.h"
#include "Testumgebung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Laufwerksliste.h"
#include "browser/Verzeichnisliste.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "logo/mdlKonverter.h"
#include "platform/Modelle.h"
#include "platform/Raster.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;

namespace {

// The colour of the background given to both pages; the tests recognise a cleared preview and an
// emptied canvas by it.
const QRgb Hellgrau = qRgb(191, 191, 191);

// Writes a 40 × 20 picture of one colour, so a single pixel is enough to recognise it later. The
// format is passed apart from the name, which lets a file hold other data than its ending says,
// such as BMP data in handy.slg.
bool bildSpeichern(const QString &pfad, QColor farbe, const char *format)
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild.save(pfad, format);
}

// A JPEG keeps a colour only nearly.
bool nahe(QColor a, QColor b)
{
    // Each channel may be off by at most 7, enough for JPEG rounding and far less than the
    // distance between the test colours.
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 && qAbs(a.blue() - b.blue()) < 8;
}

// A yellow 40 × 20 GIF: Qt reads GIF but does not write it.
const QByteArray GelbesGif = QByteArray::fromHex("47494638396128001400f00000ffff0000000021f90400000000002c000000"
                                                 "002800140000021a848fa9cbed0fa39cb4da8bb3debcfb0f86e24896e689a6"
                                                 "ea8a15003b");

QRgb mitte(const QPixmap &bild)
{
    const QImage pixel = bild.toImage();
    return pixel.pixel(pixel.width() / 2, pixel.height() / 2);
}

// The browser and the logo tab on a window, tied together as the main
// window ties them; the ringtone page can be put in front.
class Browserfenster : public TestHauptfenster {
public:
    // Builds the signal paths the tests rely on. A pick in the list changes the selected path, the
    // path hook runs the browser's preview, and the browser's signals then fill or clear the logo
    // tab's picture and switch its send button.
    Browserfenster()
        : browser(this, *this)
        , seite(this, *this, testkanal())
    {
        QPixmap grau(9, 2);
        grau.fill(Hellgrau);
        imgHintergrund.setPixmap(grau);
        seite.setzeHintergrund(&imgHintergrund);
        browser.setzeHintergrund(&imgHintergrund);
        browser.setzeLogooptionen(seite.logooptionen());
        QObject::connect(&browser, &Dateiauswahl::vorschauBild, &seite, &DisplaybildSeite::vorschauZeigen);
        QObject::connect(&browser, &Dateiauswahl::vorschauGeleert, &seite, &DisplaybildSeite::vorschauLeeren);
        QObject::connect(&browser, &Dateiauswahl::sendenFreigeben, &seite, &DisplaybildSeite::sendenFreigeben);
        QObject::connect(&seite, &DisplaybildSeite::sendenAngeboten, &browser, &Dateiauswahl::setzeSendenAngeboten);
        // The browser does not start a send itself: its request goes to the page, and the page's
        // sendenGeklickt signal, connected below, starts the command.
        QObject::connect(&browser, &Dateiauswahl::sendenVerlangt, &seite, &DisplaybildSeite::sendenKlicken);
        QObject::connect(seite.befehle, &Logobefehle::dateimusterGeaendert, browser.filDateien,
                         &Dateiliste::setzeMuster);
        QObject::connect(seite.befehle, &Logobefehle::dateienGeaendert, browser.filDateien,
                         &Dateiliste::aktualisieren);
        QObject::connect(&seite, &DisplaybildSeite::sendenGeklickt, seite.befehle, &Logobefehle::Senden);
        // The hook runs on a path change, so tests can set the path directly instead of clicking
        // and still get a preview run.
        beiPfadwechsel = [this] { browser.VorschauAktualisieren(); };
        browser.filDateien->setzeMuster(DisplaybildSeite::dateimuster(true));
    }

    // The ringtone page in front: the logo tab's groups hidden, ringtones listed.
    void klingeltonSeiteZeigen()
    {
        teil<QGroupBox>(seite, "frameBmp")->hide();
        teil<QGroupBox>(seite, "frameBmpVorschau")->hide();
        browser.filDateien->setzeMuster(QStringLiteral("*.MID;*.SRT"));
        browser.setzeKlingeltonseite(true);
        // Clearing the path drops a logo picked earlier, so the ringtone page starts without a
        // selection.
        setzeAuswahlPfad(QString());
    }

    // Declared before the browser and the page, so it is destroyed after them and the pointer both
    // were given stays valid for as long as they live.
    QLabel imgHintergrund;
    Dateiauswahl browser;
    DisplaybildSeite seite;
};

} // namespace

// Drives the browser and the logo tab through real clicks and keys. Each test gets its own
// environment, picture folder and window from init, so a test may delete files or change drives
// without touching the next one.
class tst_dateiauswahl : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    std::optional<Browserfenster> fenster_;
    // Counts the preview runs since init; the tests use it to show that a step did, or did not,
    // start a new run.
    int vorschauLaeufe_ = 0;

    QString bilder() const { return umgebung_->datei("bilder"); }
    QString bild(const QString &name) const { return bilder() + '/' + name; }

    Browserfenster &fenster() { return *fenster_; }
    Dateiauswahl &browser() { return fenster_->browser; }
    DisplaybildSeite &seite() { return fenster_->seite; }
    QString auswahl() { return fenster_->auswahlPfad(); }
    MeldungsRecorder *meldungen() { return &umgebung_->meldungen(); }
    ScriptedSerialPort *port() { return &umgebung_->port(); }

    // Picks a file as a user does, with a click on its row. A failed check leaves only this
    // helper: the calling test is marked as failed but runs on.
    void klicken(const QString &name)
    {
        Dateiliste *liste = browser().filDateien;
        const QList<QListWidgetItem *> treffer = liste->findItems(name, Qt::MatchExactly);
        QVERIFY2(treffer.size() == 1, qPrintable(name));
        // A row outside the viewport would give a point the click cannot hit, so it is scrolled
        // into view before its rectangle is asked for.
        liste->scrollToItem(treffer.first());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.first()).center());
    }

private slots:
    void init()
    {
        // The 5 is the phone model; the layout applied further down uses the same index, and the
        // two must agree.
        umgebung_.emplace(Testumgebung::Kanal::Skript, 5);
        QVERIFY(umgebung_->bereit());
        // Creates the picture folder along with its subfolder and has to come first, since saving
        // a picture does not create folders.
        QVERIFY(QDir().mkpath(bilder() + "/unter"));
        QVERIFY(bildSpeichern(bild("LOGO.bmp"), Qt::red, "BMP"));
        QVERIFY(bildSpeichern(bild("logo2.BMP"), Qt::blue, "BMP"));
        QVERIFY(bildSpeichern(bild("foto.jpg"), Qt::green, "JPG"));
        QVERIFY(dateiAnlegen(bild("anim.GIF"), GelbesGif));
        // An SLG file is decoded by its content like the others.
        QVERIFY(bildSpeichern(bild("handy.slg"), Qt::magenta, "BMP"));
        // A picture's ending with no picture inside: it can be picked, but decoding it fails.
        QVERIFY(dateiAnlegen(bild("kaputt.bmp"), "kein Bild"));
        QVERIFY(bildSpeichern(bild("x.jpeg"), Qt::cyan, "JPG"));
        QVERIFY(bildSpeichern(bild("karte.png"), Qt::darkCyan, "PNG"));
        QVERIFY(bildSpeichern(bild("netz.WEBP"), Qt::darkMagenta, "WEBP"));
        QVERIFY(bildSpeichern(bild("scan.tif"), Qt::darkYellow, "TIFF"));
        // A JPEG under an ending no picture kind has.
        QVERIFY(bildSpeichern(bild("x.jfif"), Qt::cyan, "JPG"));
        QVERIFY(dateiAnlegen(bild("lied.mid"), "MThd"));

        fenster_.emplace();
        // The VX70 as the window program lays it out.
        fenster_->browser.modellAnwenden(*platform::ModellFuer(5), {.imgLaden = {750, 1575}});
        fenster().show();
        // Opened after the files are written, so the list shows them at once. A test that adds a
        // file later has to refresh the list itself.
        QVERIFY(browser().dirVerzeichnis->setzePfad(bilder()));
        // One test object runs all the tests, so the count would carry over from the test before.
        // The connection follows after the folder is opened, which keeps that run out of the
        // count.
        vorschauLaeufe_ = 0;
        // Every run of the preview starts by closing the player.
        QObject::connect(&browser(), &Dateiauswahl::vorschauSchliessen, &browser(), [this] { ++vorschauLaeufe_; });
    }

    void cleanup()
    {
        // The window was built on top of the environment and has to go before it.
        fenster_.reset();
        // The drive source is static and outlives the window; without this, the drives set up by
        // one test would still be listed in the next.
        Laufwerksliste::setzeQuelle({});
        umgebung_.reset();
    }

    // The endings mix upper and lower case on purpose: the file pattern and the decoding have to
    // accept both.
    void bildWaehlenZeigtUndBereitetVor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("LOGO.bmp") << "LOGO.bmp" << QColor(Qt::red);
        QTest::newRow("logo2.BMP") << "logo2.BMP" << QColor(Qt::blue);
        QTest::newRow("JPEG") << "foto.jpg" << QColor(Qt::green);
        QTest::newRow("GIF") << "anim.GIF" << QColor(Qt::yellow);
        QTest::newRow("SLG") << "handy.slg" << QColor(Qt::magenta);
        QTest::newRow("JPEG named .jpeg") << "x.jpeg" << QColor(Qt::cyan);
        QTest::newRow("PNG") << "karte.png" << QColor(Qt::darkCyan);
        QTest::newRow("WebP") << "netz.WEBP" << QColor(Qt::darkMagenta);
        QTest::newRow("TIFF") << "scan.tif" << QColor(Qt::darkYellow);
    }
    void bildWaehlenZeigtUndBereitetVor()
    {
        QFETCH(QString, name);
        QFETCH(QColor, farbe);
        // At this point the selected path is a folder, so the button must still be off; otherwise
        // the check after the click would prove nothing.
        QVERIFY(!teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());

        klicken(name);

        QCOMPARE(auswahl(), bild(name));
        QCOMPARE(vorschauLaeufe_, 1);
        QVERIFY(teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
        const QPixmap vorschau = teil<QLabel>(seite(), "imgVorschauUser")->pixmap();
        // The preview has to fill the label's inner area exactly, whatever size the picked picture
        // has.
        QCOMPARE(vorschau.size(), teil<QLabel>(seite(), "imgVorschauUser")->contentsRect().size());
        QVERIFY2(nahe(mitte(vorschau), farbe), qPrintable(QColor(mitte(vorschau)).name()));
        // convpre.tmp holds the model's canvas with the picture in it.
        const QImage leinwand(mdlKonverter::VorschauDatei());
        // The canvas size belongs to model 5. The pixel checked next, 50 and 24, lies at its
        // middle, inside the picture and away from the edges.
        QCOMPARE(leinwand.size(), QSize(103, 48));
        QVERIFY(nahe(leinwand.pixel(50, 24), farbe));
        // QImage compares the format as well as the pixels, so both sides are brought to RGB32
        // first.
        QCOMPARE(teil<QLabel>(seite(), "pic2")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 mdlKonverter::Leinwand().bild().convertToFormat(QImage::Format_RGB32));
    }

    void keinBildSperrtDasSendenUndLeertDieVorschau_data()
    {
        QTest::addColumn<QString>("pfad");
        // This file does hold a JPEG, so the row shows that the ending alone can rule a file out.
        QTest::newRow("x.jfif") << "x.jfif";
        // The trailing slash is how a selected folder is written, as the folder change test below
        // expects it too.
        QTest::newRow("Ordner") << "unter/";
        QTest::newRow("leer") << QString();
    }
    void keinBildSperrtDasSendenUndLeertDieVorschau()
    {
        QFETCH(QString, pfad);
        // Starts from a filled preview and an enabled button, so that the clearing is visible.
        klicken("LOGO.bmp");
        QVERIFY(teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());

        // An empty path is passed on as it is; with the folder put in front it would turn into the
        // folder row.
        fenster().setzeAuswahlPfad(pfad.isEmpty() ? pfad : bild(pfad));

        QVERIFY(!teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
        QCOMPARE(mitte(teil<QLabel>(seite(), "imgVorschauUser")->pixmap()), Hellgrau);
        // A missing pixel becomes 0, which differs from the opaque grey, so the check fails
        // instead of reading an empty value.
        QCOMPARE(mdlKonverter::Leinwand().Pixel(0, 0).value_or(0), Hellgrau);
    }

    // A changed option converts the picked photo anew from the picture
    // decoded at the pick: no second run of the preview, no second read of
    // the file (gone by now), and convpre.tmp holds the canvas drawn anew.
    void optionenWandelnOhneNeuesLesen_data()
    {
        QTest::addColumn<bool>("fehlerstreuung");
        QTest::addColumn<bool>("seitenverhaeltnis");
        QTest::newRow("Fehlerstreuung") << true << false;
        QTest::newRow("Seitenverhältnis") << false << true;
        QTest::newRow("beide") << true << true;
    }
    void optionenWandelnOhneNeuesLesen()
    {
        QFETCH(bool, fehlerstreuung);
        QFETCH(bool, seitenverhaeltnis);
        // The photo is 4:3 and the canvas 103 by 48, more than 2:1. It cannot fill the canvas
        // without being stretched, so keeping the proportions must give a different canvas.
        QVERIFY(foto(QSize(640, 480)).save(bild("urlaub.jpg"), "JPG", 90));
        browser().filDateien->aktualisieren();
        klicken("urlaub.jpg");
        const QLabel *vorschau = teil<QLabel>(seite(), "imgVorschauUser");
        const QImage vorher = vorschau->pixmap().toImage();
        const QImage leinwandVorher(mdlKonverter::VorschauDatei());
        QVERIFY(farbenZahl(vorschau->pixmap().toImage()) <= 16);
        // With the file gone, a conversion that read it again would fail, so the checks below hold
        // only for the picture kept in memory.
        QVERIFY(QFile::remove(bild("urlaub.jpg")));

        const mdlKonverter::Logooptionen optionen{
            .reduktion = fehlerstreuung ? mdlKonverter::Farbreduktion::Fehlerstreuung
                                        : mdlKonverter::Farbreduktion::Naechste,
            .seitenverhaeltnisBeibehalten = seitenverhaeltnis};
        browser().LogooptionenAnwenden(optionen);

        // Still the one run from the click; changing the options must not add another.
        QCOMPARE(vorschauLaeufe_, 1);
        QVERIFY(vorschau->pixmap().toImage() != vorher);
        QVERIFY(farbenZahl(vorschau->pixmap().toImage()) <= 16);
        const QImage leinwand(mdlKonverter::VorschauDatei());
        QCOMPARE(leinwand.convertToFormat(QImage::Format_RGB32),
                 mdlKonverter::Leinwand().bild().convertToFormat(QImage::Format_RGB32));
        // Error diffusion alone changes only the reduced preview and leaves the stored canvas
        // equal, while keeping the proportions redraws it. For the first row equality is expected,
        // for the other two a difference.
        QCOMPARE(leinwand == leinwandVorher, !seitenverhaeltnis);

        // And back, from the canvas kept of the pick.
        browser().LogooptionenAnwenden({});
        // The default options must give back exactly the first result, which shows that a
        // conversion does not build on the one before.
        QCOMPARE(vorschau->pixmap().toImage(), vorher);
        QCOMPARE(QImage(mdlKonverter::VorschauDatei()), leinwandVorher);
    }

    // Without "Bilder anpassen" the preview shows the picture as picked, in
    // all its colours; ticked again, the logo.
    void bilderAnpassenWechseltZwischenBildUndLogo()
    {
        // A photo is needed here: a picture of one colour would stay at 16 colours or fewer with
        // or without the reduction.
        QVERIFY(foto(QSize(640, 480)).save(bild("urlaub.jpg"), "JPG", 90));
        browser().filDateien->aktualisieren();
        klicken("urlaub.jpg");
        auto *anpassen = teil<QCheckBox>(seite(), "chkBmpKonv");
        const QLabel *vorschau = teil<QLabel>(seite(), "imgVorschauUser");
        const QImage logo = vorschau->pixmap().toImage();

        anpassen->setChecked(false);
        QVERIFY(farbenZahl(vorschau->pixmap().toImage()) > 16);
        anpassen->setChecked(true);
        QCOMPARE(vorschau->pixmap().toImage(), logo);
    }

    void unlesbaresBildBehaeltDieVorschau()
    {
        klicken("LOGO.bmp");
        // The cache key names the pixmap itself, not its content, so a preview redrawn with the
        // same pixels would be noticed too.
        const qint64 vorher = teil<QLabel>(seite(), "imgVorschauUser")->pixmap().cacheKey();

        klicken("kaputt.bmp");

        QCOMPARE(auswahl(), bild("kaputt.bmp"));
        // The button stays on because the ending counts here, not whether the content can be
        // decoded.
        QVERIFY(teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
        QCOMPARE(teil<QLabel>(seite(), "imgVorschauUser")->pixmap().cacheKey(), vorher);
        // What a send would deliver: the white rectangle.
        QCOMPARE(QImage(mdlKonverter::VorschauDatei()).pixel(50, 24), qRgb(255, 255, 255));
    }

    void ordnerWechselOhneDateiWaehltDenOrdner()
    {
        klicken("LOGO.bmp");

        QVERIFY(browser().dirVerzeichnis->setzePfad(bilder() + "/unter"));

        // The subfolder is empty, so the folder itself becomes the selection, written with a slash
        // at the end, and there is nothing to send.
        QCOMPARE(auswahl(), bilder() + "/unter/");
        QCOMPARE(browser().filDateien->count(), 0);
        QVERIFY(!teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
    }

    void gewaehlteDateiNochmalKlickenLaeuftNichtErneut()
    {
        klicken("foto.jpg");
        klicken("foto.jpg");
        // The second click sets the same path, so no new preview runs.
        QCOMPARE(vorschauLaeufe_, 1);

        // After the path was cleared (a tab switch, "Bilder anpassen") the
        // same click picks it again.
        fenster().setzeAuswahlPfad(QString());
        klicken("foto.jpg");
        QCOMPARE(auswahl(), bild("foto.jpg"));
        // One run for the first pick, one for clearing the path and one for picking the file again
        // make 3.
        QCOMPARE(vorschauLaeufe_, 3);
    }

    void pfeiltastenWaehlenMitVorschau()
    {
        klicken("anim.GIF");
        browser().filDateien->setFocus();

        // The test relies on the sorted list: foto.jpg comes right after anim.GIF. A new test file
        // with a name between the two would break it.
        QTest::keyClick(browser().filDateien, Qt::Key_Down);

        QCOMPARE(auswahl(), bild("foto.jpg"));
        QVERIFY(teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
        QVERIFY(nahe(mitte(teil<QLabel>(seite(), "imgVorschauUser")->pixmap()), Qt::green));
    }

    void enterSendetNurMitFreigegebenemKnopf()
    {
        // Every send fails at once: enough to see whether one started.
        port()->wennBeginntMit("").antworte(Antwort::text("\r\n+CME ERROR: 100\r\n"));
        fenster().setzeAuswahlPfad(bild("x.jfif"));
        browser().filDateien->setFocus();

        // The selected file leaves the button off, so Enter must not write a single byte to the
        // port.
        QTest::keyClick(browser().filDateien, Qt::Key_Return);
        QVERIFY(port()->geschrieben().isEmpty());

        klicken("LOGO.bmp");
        QTest::keyClick(browser().filDateien, Qt::Key_Return);
        // Taking the entry by value gives an empty array when nothing was written, so a send that
        // did not start fails the comparison instead of reading past the end.
        QCOMPARE(port()->geschrieben().value(0), QByteArray("at+cmee=1\r"));
        QCOMPARE(meldungen()->boxen().size(), 2);
        // A send that fails must hand the window back to the user, after its two messages.
        QVERIFY(fenster().isEnabled());
    }

    void klingeltonSeiteSpieltBeiDoppelklickUndEnter()
    {
        int gespielt = 0;
        QObject::connect(&browser(), &Dateiauswahl::klingeltonAbspielen, &browser(), [&gespielt] { ++gespielt; });
        QListWidgetItem *logo = browser().filDateien->findItems("LOGO.bmp", Qt::MatchExactly).value(0);
        QVERIFY(logo);

        // The logo tab is still in front, so a double click must not play anything. The signal is
        // emitted directly, without the first click's pick.
        emit browser().filDateien->itemDoubleClicked(logo);
        QCOMPARE(gespielt, 0);

        fenster().klingeltonSeiteZeigen();
        klicken("lied.mid");
        // The button is enabled here as well, so it is the page in front that makes Enter play
        // instead of send.
        QVERIFY(teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
        // Looked up anew, because the change of pattern filled the list with other files and
        // earlier item pointers may no longer hold.
        QListWidgetItem *lied = browser().filDateien->findItems("lied.mid", Qt::MatchExactly).value(0);
        emit browser().filDateien->itemDoubleClicked(lied);
        QTest::keyClick(browser().filDateien, Qt::Key_Return);
        // One for the double click and one for Enter.
        QCOMPARE(gespielt, 2);
        QVERIFY(port()->geschrieben().isEmpty());
    }

    void laufwerkNichtVerfuegbarFuehrtZurWurzel()
    {
        // This folder is named but not created, which makes the drive unavailable.
        const QString stick = umgebung_->datei("stick");
        Laufwerksliste::setzeQuelle([stick] { return QStringList{"/", stick}; });

        // Falling back to the root counts as success, so true comes back although the wanted drive
        // could not be opened.
        QVERIFY(browser().drvPlatte->setzeLaufwerk(stick));

        QCOMPARE(meldungen()->texte(), QStringList{"Laufwerk nicht verfügbar"});
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
        QCOMPARE(meldungen()->boxen().first().symbol, platform::Meldung::Symbol::Information);
        // After the fallback the drive, the folder tree, the file list and the selected path must
        // all name the root; the path stays a single slash.
        QCOMPARE(browser().drvPlatte->laufwerk(), QStringLiteral("/"));
        QCOMPARE(browser().dirVerzeichnis->pfad(), QStringLiteral("/"));
        QCOMPARE(browser().filDateien->ordner(), QStringLiteral("/"));
        QCOMPARE(auswahl(), QStringLiteral("/"));
        QVERIFY(!teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
    }

    void laufwerkWechselKehrtInDenLetztenOrdnerZurueck()
    {
        const QString stick = umgebung_->datei("stick");
        QVERIFY(QDir().mkpath(stick + "/fotos"));
        Laufwerksliste::setzeQuelle([stick] { return QStringList{"/", stick}; });

        QVERIFY(browser().drvPlatte->setzeLaufwerk(stick));
        // On its first visit a drive opens at its own top folder, as there is nothing to return to
        // yet.
        QCOMPARE(browser().dirVerzeichnis->pfad(), stick);
        QCOMPARE(auswahl(), stick + "/");
        QVERIFY(browser().dirVerzeichnis->setzePfad(stick + "/fotos"));
        QVERIFY(browser().drvPlatte->setzeLaufwerk("/"));
        // The folder opened in init counts as the last one on the root drive, so the way back
        // leads there and not to the root itself.
        QCOMPARE(browser().dirVerzeichnis->pfad(), bilder());
        QVERIFY(browser().drvPlatte->setzeLaufwerk(stick));

        QCOMPARE(browser().dirVerzeichnis->pfad(), stick + "/fotos");
        QVERIFY(meldungen()->boxen().isEmpty());
    }

    void ordnerNichtVerfuegbarAendertNichts()
    {
        klicken("LOGO.bmp");
        Verzeichnisliste *ordner = browser().dirVerzeichnis;
        // The entry is fetched while the folder still exists; the folder is then deleted behind
        // the tree's back, so the tree still offers it when Enter opens it.
        QTreeWidgetItem *unter = ordner->findItems("unter", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(unter);
        QVERIFY(QDir(bilder() + "/unter").removeRecursively());
        ordner->setCurrentItem(unter);
        ordner->setFocus();

        QTest::keyClick(ordner, Qt::Key_Return);

        QCOMPARE(meldungen()->texte(), QStringList{"Laufwerk nicht verfügbar"});
        QCOMPARE(ordner->pfad(), bilder());
        QCOMPARE(browser().filDateien->ordner(), bilder());
        // The earlier pick has to survive the failed change of folder, along with the tree's path
        // and the file list.
        QCOMPARE(auswahl(), bild("LOGO.bmp"));
    }
};

// Supplies the application object that widgets need. The moc include after it is required because
// the test class is declared in a source file.
QTEST_MAIN(tst_dateiauswahl)
#include "tst_dateiauswahl.moc"
