// The editor's commands on the main window: entering the tab, new drawing,
// open, save and send, and the two buttons of the logo tab that take a
// picture into the editor. The phone is scripted; a P60a (logo 101 × 21).
#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "Fensterumgebung.h"

#include "editor/Arbeitsdateien.h"
#include "editor/EditorSeite.h"
#include "editor/Editorbefehle.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "logo/mdlKonverter.h"
#include "platform/Modelle.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <optional>

using platform::Meldung::Symbol;
using PortAntwort = ScriptedSerialPort::Antwort;

namespace {

const QSize Logo(101, 21);
const QString Ladefehler = QStringLiteral("Fehler beim Laden der Datei");
const QString Schreibfehler = QStringLiteral("Fehler beim Schreiben der Datei");
const QByteArray LeseBefehl = QByteArrayLiteral("AT^KBNR=\"BMP\",0\r");

QImage einfarbig(QSize groesse, QColor farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// Every pixel in one of the editor's five colours, no two neighbours alike.
QImage muster(QSize groesse)
{
    const QList<QColor> farben{Qt::black, Qt::white, QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, farben.at((x * 2 + y) % farben.size()).rgb());
    return bild;
}

QImage gelesen(const QString &pfad) { return QImage(pfad).convertToFormat(QImage::Format_RGB32); }

// A logo in the phone's store, as its read command delivers it in one block.
QByteArray leseAntwort(const QByteArray &objekt)
{
    return LeseBefehl + "\r\n^KBNR: \"BMP\",0,1,1\r\n" + objekt.toHex().toUpper() + "\r\n\r\nOK\r\n";
}

} // namespace

class tst_editorbefehle : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    EditorSeite &editor() { return fenster().editor(); }
    Editordokument &dokument() { return editor().dokument(); }
    DisplaybildSeite &logoseite() { return fenster().displaybild(); }
    MeldungsRecorder &meldungen() { return umgebung_->meldungen(); }
    ScriptedSerialPort &port() { return umgebung_->port(); }
    QString datei(const QString &name) const { return umgebung_->datei(name); }

    QImage logo() { return dokument().picEditKlein().bild(); }
    void logoSetzen(const QImage &bild) { dokument().picEditKlein().BildSetzen(bild); }

    void tabWaehlen(const QString &tab)
    {
        QTabWidget *tabs = fenster().TabStr1();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == tab)
                tabs->setCurrentIndex(i);
        QCOMPARE(fenster().tabTag(), tab);
    }

    void klicken(QToolButton *knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    // The only box shown: its text, the operation's title, information icon.
    void meldungPruefen(const QString &text, const QString &vorgang)
    {
        QCOMPARE(meldungen().texte(), QStringList{text});
        QCOMPARE(meldungen().boxen().first().titel, QStringLiteral("zevizizaz  -  ") + vorgang);
        QCOMPARE(meldungen().boxen().first().symbol, Symbol::Information);
    }

    void schritteGefuellt(const QImage &bild)
    {
        for (int i = 0; i < Editordokument::Schritte; ++i) {
            QVERIFY2(dokument().historie(i).has_value(), qPrintable(QString::number(i)));
            QCOMPARE(*dokument().historie(i), bild);
        }
    }

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Skript, 2);
        QVERIFY(umgebung_->bereit());
        umgebung_->klingelabfragenBeantworten();
        fenster().show();
        QCOMPARE(dokument().picEditKlein().groesse(), Logo);
    }

    void cleanup() { umgebung_.reset(); }

    // Entering the tab: the drawing of the last stroke or a white page, in
    // all four undo steps, so that undo at once shows the same logo; "Bilder
    // anpassen" is ticked again.
    void eintritt_data()
    {
        QTest::addColumn<QByteArray>("letzteZeichnung");
        QTest::addColumn<QImage>("erwartet");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("keine: weiße Seite") << QByteArray() << einfarbig(Logo, Qt::white) << QStringList();
        QTest::newRow("LastEdit.bmp zurück") << alsBmp(muster(Logo)) << muster(Logo) << QStringList();
        QTest::newRow("LastEdit.bmp kaputt: gemeldet, weiße Seite")
            << QByteArray("kein Bild") << einfarbig(Logo, Qt::white) << QStringList{Ladefehler};
    }
    void eintritt()
    {
        QFETCH(QByteArray, letzteZeichnung);
        QFETCH(QImage, erwartet);
        QFETCH(QStringList, texte);
        if (!letzteZeichnung.isEmpty())
            QVERIFY(dateiAnlegen(LastEditDatei(), letzteZeichnung));
        teil<QCheckBox>(logoseite(), "chkBmpKonv")->setChecked(false);

        tabWaehlen("Bildeditor");

        if (texte.isEmpty())
            QVERIFY2(meldungen().boxen().isEmpty(), qPrintable(meldungen().texte().join(" | ")));
        else
            meldungPruefen(texte.first(), "Bildeditor");
        QCOMPARE(logo(), erwartet);
        schritteGefuellt(erwartet);
        QVERIFY(teil<QCheckBox>(logoseite(), "chkBmpKonv")->isChecked());
        QVERIFY(teil<QGroupBox>(editor(), "frameBmpEditor")->isVisible());

        klicken(teil<QToolButton>(editor(), "Command2"));
        QCOMPARE(logo(), erwartet);
    }

    // A new drawing is a white page that leaves no trace: no undo step and
    // no LastEdit.bmp, so the next entry brings back the last stroke.
    void neueZeichnungBringtBeimNaechstenEintrittDenLetztenStrich()
    {
        tabWaehlen("Bildeditor");
        // A click with the pen, 3 wide, on logo pixel (10, 5).
        teil<QScrollBar>(editor(), "vscrlMalBreite")->setValue(3);
        const QPoint stelle =
            teil<Leinwand>(editor(), "picEdit")->contentsRect().topLeft() + QPoint(10, 5) * Leinwand::Block;
        QTest::mouseClick(teil<Leinwand>(editor(), "picEdit"), Qt::LeftButton, {}, stelle + QPoint(2, 2));
        const QImage strich = logo();
        QCOMPARE(QColor(strich.pixel(12, 7)), QColor(Qt::black));
        QCOMPARE(gelesen(LastEditDatei()), strich);
        const QByteArray gesichert = dateiInhalt(LastEditDatei());
        const std::optional<QImage> schritt = dokument().historie(0);

        klicken(teil<QToolButton>(editor(), "cmdEditorNeu"));

        QCOMPARE(logo(), einfarbig(Logo, Qt::white));
        QVERIFY(dokument().historie(0) == schritt);
        QCOMPARE(dateiInhalt(LastEditDatei()), gesichert);

        tabWaehlen("Displaybild");
        tabWaehlen("Bildeditor");
        QCOMPARE(logo(), strich);
        QVERIFY(meldungen().boxen().isEmpty());
    }

    void abgebrocheneDialoge_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("öffnen: still") << "cmdBMPöffnen" << false << "Bild öffen"
                                       << " (*.bmp; *.gif; *.jpg; *.jpeg; *.jpe; *.png; *.webp; *.tif; *.tiff Bilder)|"
                                          "*.bmp; *.gif; *.jpg; *.jpeg; *.jpe; *.png; *.webp; *.tif; *.tiff"
                                       << QString();
        QTest::newRow("speichern: Speichern abgebrochen")
            << "cmdEditorSpeichern" << true << "Bild speichern" << " (*.bmp Bitmap)|*.bmp"
            << "Speichern abgebrochen";
    }
    void abgebrocheneDialoge()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, speichern);
        QFETCH(QString, titel);
        QFETCH(QString, filter);
        QFETCH(QString, meldung);
        tabWaehlen("Bildeditor");
        logoSetzen(muster(Logo));

        klicken(teil<QGroupBox>(editor(), "frameEditorBefehle")->findChild<QToolButton *>(knopf));

        QCOMPARE(umgebung_->dateidialoge().size(), 1);
        const platform::Dateidialog::Aufruf &dialog = umgebung_->dateidialoge().first();
        QVERIFY(dialog.art == (speichern ? platform::Dateidialog::Art::Speichern : platform::Dateidialog::Art::Oeffnen));
        QCOMPARE(dialog.titel, titel);
        QCOMPARE(dialog.filter, filter);
        QCOMPARE(dialog.dateiname, QString());
        QCOMPARE(QDir(dialog.startOrdner), QDir(umgebung_->ordner()));
        QVERIFY(dialog.ueberschreibenFragen);
        if (meldung.isEmpty())
            QVERIFY(meldungen().boxen().isEmpty());
        else
            meldungPruefen(meldung, "Bild speichern");
        QCOMPARE(logo(), muster(Logo));
    }

    // The name is used as typed; the file holds the logo pixel for pixel.
    void speichern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("ohne Endung") << "logo" << true;
        QTest::newRow("mit Endung") << "logo.bmp" << true;
        QTest::newRow("Ordner fehlt") << "fehlt/logo.bmp" << false;
    }
    void speichern()
    {
        QFETCH(QString, name);
        QFETCH(bool, geschrieben);
        tabWaehlen("Bildeditor");
        logoSetzen(muster(Logo));
        umgebung_->dateidialogAntwort(datei(name));

        klicken(teil<QToolButton>(editor(), "cmdEditorSpeichern"));

        QCOMPARE(QFile::exists(datei(name)), geschrieben);
        if (geschrieben) {
            QVERIFY(meldungen().boxen().isEmpty());
            QCOMPARE(gelesen(datei(name)), muster(Logo));
            QCOMPARE(dateiInhalt(datei(name)).at(28), char(24)); // uncompressed 24 bits per pixel
            QCOMPARE(QDir(umgebung_->ordner()).entryList({"logo*"}), QStringList{name});
        } else {
            meldungPruefen(Schreibfehler, "Bild speichern");
        }
        QCOMPARE(logo(), muster(Logo));
    }

    // A wide picture squeezed into 101 × 21, each quarter into its corner;
    // with "Gitter" ticked the canvas shows it with the grid. No undo step,
    // no LastEdit.bmp. A large PNG is read reduced and averaged, with the
    // same result.
    void oeffnenQuetschtDasBildInsLogo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("BMP 200 × 100") << "quer.bmp" << QSize(200, 100);
        QTest::newRow("PNG 200 × 100") << "quer.png" << QSize(200, 100);
        QTest::newRow("PNG 2000 × 1000") << "gross.png" << QSize(2000, 1000);
        QTest::newRow("TIFF 200 × 100") << "quer.tif" << QSize(200, 100);
    }
    void oeffnenQuetschtDasBildInsLogo()
    {
        QFETCH(QString, name);
        QFETCH(QSize, groesse);
        QImage bild(groesse, QImage::Format_RGB32);
        const QList<QColor> viertel{Qt::red, Qt::green, Qt::blue, Qt::white};
        for (int y = 0; y < groesse.height(); ++y)
            for (int x = 0; x < groesse.width(); ++x)
                bild.setPixel(x, y, viertel.at((y * 2 / groesse.height()) * 2 + x * 2 / groesse.width()).rgb());
        QVERIFY(bild.save(datei(name)));
        tabWaehlen("Bildeditor");
        QVERIFY(teil<QCheckBox>(editor(), "chkEditorGitter")->isChecked());
        const std::optional<QImage> schritt = dokument().historie(0);
        umgebung_->dateidialogAntwort(datei(name));

        klicken(teil<QToolButton>(editor(), "cmdBMPöffnen"));

        QVERIFY(meldungen().boxen().isEmpty());
        QCOMPARE(dokument().picEditKlein().groesse(), Logo);
        // Logo columns 0 ... 49 and 51 ... 100, rows 0 ... 9 and 11 ... 20
        // come from one quarter each; column 50 and row 10 straddle two.
        for (int y = 0; y < Logo.height(); ++y)
            for (int x = 0; x < Logo.width(); ++x)
                if (x != 50 && y != 10)
                    QCOMPARE(QColor(logo().pixel(x, y)), viertel.at((y / 11) * 2 + x / 51));
        const QImage leinwand = teil<Leinwand>(editor(), "picEdit")->abbild();
        QCOMPARE(QColor(leinwand.pixel(2, 2)), QColor(Qt::red));
        QCOMPARE(QColor(leinwand.pixel(5, 2)), Leinwand::Gitterfarbe);
        QCOMPARE(QColor(leinwand.pixel(2, 5)), Leinwand::Gitterfarbe);
        QVERIFY(dokument().historie(0) == schritt);
        QVERIFY(!QFile::exists(LastEditDatei()));
    }

    // A path the picture loader cannot read: the message with the
    // operation's title, the logo as it was, no tab change.
    void unlesbaresBild_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("vorgang");
        QTest::newRow("öffnen: kein Bild") << "cmdBMPöffnen" << "notiz.bmp" << "Bild öffnen";
        QTest::newRow("Bild bearbeiten: Ordner") << "cmdBildBearbeiten" << "ordner/" << "Bild bearbeiten";
        QTest::newRow("Bild bearbeiten: kein Bild") << "cmdBildBearbeiten" << "notiz.bmp" << "Bild bearbeiten";
        QTest::newRow("Bild bearbeiten: nichts gewählt") << "cmdBildBearbeiten" << "" << "Bild bearbeiten";
    }
    void unlesbaresBild()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, pfad);
        QFETCH(QString, vorgang);
        QVERIFY(QDir(umgebung_->ordner()).mkdir("ordner"));
        QVERIFY(dateiAnlegen(datei("notiz.bmp"), "kein Bild"));
        const QString voll = pfad.isEmpty() ? QString() : datei(pfad);
        const bool imEditor = knopf == "cmdBMPöffnen";
        if (imEditor)
            tabWaehlen("Bildeditor");
        logoSetzen(muster(Logo));
        umgebung_->dateidialogAntwort(voll);
        fenster().setzeAuswahlPfad(voll);

        klicken(fenster().findChild<QToolButton *>(knopf));

        meldungPruefen(Ladefehler, vorgang);
        QCOMPARE(logo(), muster(Logo));
        QCOMPARE(fenster().tabTag(), QString(imEditor ? "Bildeditor" : "Displaybild"));
        QVERIFY(!editor().befehle->bearbeitungAngefordert());
    }

    // "Bild bearbeiten" takes the previewed file itself, not its adjusted
    // copy, into the editor and selects it; the first entry that way leaves
    // the undo steps empty, so undo gives the grey ground.
    void bildBearbeitenNimmtDieGewaehlteDatei()
    {
        QVERIFY(muster(Logo).save(datei("gewaehlt.bmp"), "BMP"));
        fenster().setzeAuswahlPfad(datei("gewaehlt.bmp"));
        // The preview has made the adjusted copy, which differs.
        QVERIFY(QFile::exists(mdlKonverter::VorschauDatei()));
        QVERIFY(gelesen(mdlKonverter::VorschauDatei()) != muster(Logo));
        teil<QCheckBox>(logoseite(), "chkBmpKonv")->setChecked(false);

        klicken(teil<QToolButton>(logoseite(), "cmdBildBearbeiten"));

        QVERIFY(meldungen().boxen().isEmpty());
        QCOMPARE(fenster().tabTag(), QStringLiteral("Bildeditor"));
        QCOMPARE(logo(), muster(Logo));
        QVERIFY(!editor().befehle->bearbeitungAngefordert());
        QVERIFY(teil<QCheckBox>(logoseite(), "chkBmpKonv")->isChecked());
        for (int i = 0; i < Editordokument::Schritte; ++i)
            QVERIFY(!dokument().historie(i).has_value());

        klicken(teil<QToolButton>(editor(), "Command2"));
        QCOMPARE(logo(), einfarbig(Logo, alsFarbe(Hintergrundgrau)));
    }

    // "Logo bearbeiten" reads the phone's logo first when none was read; with
    // none in the phone the editor is not selected.
    void logoBearbeiten_data()
    {
        QTest::addColumn<bool>("vorherGelesen");
        QTest::addColumn<QByteArray>("telefon");
        QTest::addColumn<int>("lesungen");
        QTest::addColumn<bool>("editor");
        const QByteArray logo = alsBmp(muster(Logo));
        QTest::newRow("liest zuerst") << false << leseAntwort(logo) << 1 << true;
        QTest::newRow("schon gelesen: liest nicht noch einmal") << true << leseAntwort(logo) << 1 << true;
        QTest::newRow("kein Logo im Telefon") << false << LeseBefehl + "\r\nOK\r\n" << 1 << false;
    }
    void logoBearbeiten()
    {
        QFETCH(bool, vorherGelesen);
        QFETCH(QByteArray, telefon);
        QFETCH(int, lesungen);
        QFETCH(bool, editor);
        port().wennGleich(LeseBefehl).antworte(PortAntwort::text(telefon));
        if (vorherGelesen)
            logoseite().befehle->BildLesen();
        logoSetzen(einfarbig(Logo, Qt::green));

        klicken(teil<QToolButton>(logoseite(), "cmdBildBearbeitenDirekt"));

        QCOMPARE(port().geschrieben().count(LeseBefehl), lesungen);
        QCOMPARE(fenster().tabTag(), QString(editor ? "Bildeditor" : "Displaybild"));
        if (editor) {
            QVERIFY(meldungen().boxen().isEmpty());
            QCOMPARE(logo(), muster(Logo));
        } else {
            QCOMPARE(meldungen().texte(), QStringList{"Es ist kein Bild im Telefon gespeichert"});
            QCOMPARE(logo(), einfarbig(Logo, Qt::green));
        }
        QVERIFY(!this->editor().befehle->bearbeitungAngefordert());
        QVERIFY(fenster().isEnabled());
    }

    // The send writes Editor.bmp, points the selected path at it (emptied
    // first, so the preview prepares the adjusted copy even when the path
    // was the same) and starts the logo send.
    void senden_data()
    {
        QTest::addColumn<bool>("pfadSchonGesetzt");
        QTest::newRow("erstes Senden") << false;
        QTest::newRow("derselbe Pfad noch einmal") << true;
    }
    void senden()
    {
        QFETCH(bool, pfadSchonGesetzt);
        port().wennBeginntMit("AT^KBNW=").antworte(PortAntwort::text("\r\r\n> "));
        port().wennBeginntMit("").antworte(PortAntwort::text("\r\nOK\r\n"));
        tabWaehlen("Bildeditor");
        logoSetzen(muster(Logo));
        if (pfadSchonGesetzt) {
            QVERIFY(dokument().picEditKlein().Speichern(EditorDatei()));
            fenster().setzeAuswahlPfad(EditorDatei());
        }
        QFile::remove(mdlKonverter::VorschauDatei());

        klicken(teil<QToolButton>(editor(), "cmdEditorSenden"));

        QVERIFY2(meldungen().boxen().isEmpty(), qPrintable(meldungen().texte().join('|')));
        QCOMPARE(gelesen(EditorDatei()), muster(Logo));
        QCOMPARE(fenster().auswahlPfad(), EditorDatei());
        QVERIFY(QFile::exists(mdlKonverter::VorschauDatei()));
        const QList<QByteArray> geschrieben = port().geschrieben();
        QVERIFY(std::any_of(geschrieben.begin(), geschrieben.end(),
                            [](const QByteArray &b) { return b.startsWith("AT^KBNW=\"BMP\",0,1,"); }));
        QVERIFY(!teil<QLabel>(logoseite(), "picLoad")->pixmap().isNull());
        QVERIFY(fenster().isEnabled());
    }

    // Editor.bmp cannot be written: said so, and nothing older is sent.
    void sendenOhneEditorBmp()
    {
        QVERIFY(QDir().mkpath(EditorDatei()));
        tabWaehlen("Bildeditor");

        klicken(teil<QToolButton>(editor(), "cmdEditorSenden"));

        meldungPruefen(Schreibfehler, "Bild übertragen");
        QVERIFY(port().geschrieben().isEmpty());
        QCOMPARE(fenster().auswahlPfad(), QString());
        QVERIFY(fenster().isEnabled());
    }
};

QTEST_MAIN(tst_editorbefehle)
#include "tst_editorbefehle.moc"
