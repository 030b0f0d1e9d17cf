// The logo's road end to end: the phone found by the search, a picture
// picked in the file list, sent, read back, saved and deleted through the
// main window's buttons, against the simulated phone.

#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "Testfoto.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Programmbedienung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "logo/mdlKonverter.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

using platform::Meldung::Antwort;
using platform::Meldung::Symbol;

namespace {

const QStringList OhneTakt{"--no-pacing"};
const QString Ratschlag = QStringLiteral(
    "Sollte dieser Fehler mehrfach auftreten, obwohl die Verbindung zum Telefon besteht und die übertragene Datei "
    "für das Telefon geeignet ist, schalten Sie das Telefon bitte einmal aus und wieder ein und starten das "
    "Programm neu.");

// A BMP of exactly `groesse` bytes: a small picture and padding after it.
QByteArray bmpMitGroesse(int groesse)
{
    const QByteArray bytes = einfarbigesBmp(Qt::darkCyan, {20, 10});
    return bytes + QByteArray(groesse - bytes.size(), '\0');
}

// What an image box shows, comparable pixel for pixel.
QImage gezeigt(const QLabel *feld) { return feld->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// A logo as an image box shows it: stretched over the box in plain blocks.
QImage imFeld(const QImage &logo, const QLabel *feld)
{
    return logo.scaled(feld->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_e2e_logo : public QObject {
    Q_OBJECT

    QTemporaryDir bilder_;

    // The logo a phone holds before a test, kept outside the listed folder.
    QString telefonLogo() const { return bilder_.filePath("vorher/telefon.bmp"); }

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &seite() { return fenster().displaybild(); }

    // The program as a user starts it; the file list shows the test's files.
    bool gefunden(E2eUmgebung &u) { return programmGefunden(u, bilder_.path()); }

    void waehlen(const QString &name) { dateiWaehlen(bilder_.path(), name); }

    void klicken(QToolButton *knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    void ruhigPruefen()
    {
        QVERIFY(fenster().isEnabled());
        QVERIFY(!fenster().lblStatus()->isVisible());
        QVERIFY(!fenster().progbarStatus()->isVisible());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(bilder_.isValid());
        QVERIFY(QDir(bilder_.path()).mkdir("vorher"));
        QVERIFY(foto(QSize(640, 480)).save(bilder_.filePath("urlaub.jpg"), "JPG", 90));
        QVERIFY(dateiAnlegen(bilder_.filePath("grenze.bmp"), bmpMitGroesse(9999)));
        QVERIFY(dateiAnlegen(bilder_.filePath("zugross.bmp"), bmpMitGroesse(10000)));
        QVERIFY(dateiAnlegen(telefonLogo(), bmpMitGroesse(700)));
    }

    // Each test's E2eUmgebung records the file dialogs and the program's end.
    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    // A photo as the logo of every model: picked, sent adjusted, read back,
    // saved and deleted.
    void fotoAlsLogo_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<int>("groesse");
        QTest::newRow("R10") << "R10" << 1574;
        QTest::newRow("P60a") << "P60a" << 1314;
        QTest::newRow("N60a") << "N60a" << 1314;
        QTest::newRow("T60a") << "T60a" << 2458;
        QTest::newRow("VX70") << "VX70" << 2614;
    }
    void fotoAlsLogo()
    {
        QFETCH(QString, modell);
        QFETCH(int, groesse);
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell});
        QVERIFY(gefunden(u));
        QVERIFY(teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked());

        waehlen("urlaub.jpg");
        QVERIFY(teil<QToolButton>(seite(), "cmdBmpSenden")->isEnabled());
        // What the send must deliver: the file made of this pick's canvas,
        // which convpre.tmp holds.
        const QByteArray erwartet = mdlKonverter::LogoAusLeinwand(QImage(mdlKonverter::VorschauDatei()),
                                                                  mdlKonverter::Farbreduktion::Naechste);
        QCOMPARE(erwartet.size(), groesse);
        QVERIFY(!QFile::exists(mdlKonverter::LogoDatei()));

        klicken(teil<QToolButton>(seite(), "cmdBmpSenden"));

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), erwartet);
        QVERIFY(!QFile::exists(mdlKonverter::LogoDatei()));
        // The picture as picked stands for the phone's logo.
        QVERIFY(!teil<QLabel>(seite(), "picLoad")->pixmap().isNull());
        QCOMPARE(fenster().progbarStatus()->maximum(), (2 * groesse + 219) / 220);
        ruhigPruefen();

        klicken(teil<QToolButton>(seite(), "cmdBmpLesen"));

        QVERIFY(u.meldungen().boxen().isEmpty());
        QCOMPARE(dateiInhalt(Logobefehle::BildTempDatei()), erwartet + '\0');
        QCOMPARE(seite().befehle->logoGelesen(), QStringLiteral("geladen"));
        QCOMPARE(teil<QLabel>(seite(), "picLoad")->pixmap().size(),
                 teil<QLabel>(seite(), "picLoad")->contentsRect().size());
        ruhigPruefen();

        const QString gespeichert = bilder_.filePath(modell + ".bmp");
        u.umgebung().dateidialogAntwort(gespeichert);
        klicken(teil<QToolButton>(seite(), "cmdBmpSpeichern"));

        QCOMPARE(u.meldungen().texte(), QStringList{"Bild gespeichert"});
        QCOMPARE(dateiInhalt(gespeichert), erwartet + '\0');
        QVERIFY(!fenster().dateiauswahl().filDateien->findItems(modell + ".bmp", Qt::MatchExactly).isEmpty());
        u.meldungen().leeren();

        u.meldungen().antworte(Antwort::Ja);
        klicken(teil<QToolButton>(seite(), "cmdBmpLöschen"));

        QCOMPARE(u.meldungen().boxen().size(), 1);
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), QByteArray());
        QCOMPARE(u.telefon().befehle().last(), QByteArray("AT^KBNW=\"BMP\",0,0\r"));
        ruhigPruefen();
        QVERIFY(QFile::remove(gespeichert));
    }

    // While "Bilder anpassen" is ticked the preview shows the logo as the
    // phone gets it: the model's size and at most 16 colours, made anew at a
    // click on "Fehlerstreuung", and pixel for pixel the logo the send then
    // delivers, which "aktuell" shows afterwards.
    void vorschauZeigtDasGesendeteLogo_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<qint32>("telefontyp");
        QTest::addColumn<bool>("seitenverhaeltnis");
        QTest::newRow("R10 gestreckt") << "R10" << 1 << false;
        QTest::newRow("T60a Bildmitte") << "T60a" << 4 << true;
        QTest::newRow("VX70 gestreckt") << "VX70" << 5 << false;
    }
    void vorschauZeigtDasGesendeteLogo()
    {
        QFETCH(QString, modell);
        QFETCH(qint32, telefontyp);
        QFETCH(bool, seitenverhaeltnis);
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell});
        QVERIFY(gefunden(u));
        QVERIFY(teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked());
        auto *streuung = teil<QCheckBox>(seite(), "chkFehlerstreuung");
        auto *mitte = teil<QCheckBox>(seite(), "chkSeitenverhaeltnis");
        if (mitte->isChecked() != seitenverhaeltnis)
            QTest::mouseClick(mitte, Qt::LeftButton);
        QCOMPARE(mitte->isChecked(), seitenverhaeltnis);
        const QLabel *vorschau = teil<QLabel>(seite(), "imgVorschauUser");

        waehlen("urlaub.jpg");
        const bool gestreutVorher = streuung->isChecked();
        const QImage vorher = gezeigt(vorschau);
        QVERIFY(farbenZahl(vorher) <= 16);
        // The command line's conversion of the same file gives the same logo.
        const mdlKonverter::Logooptionen optionenVorher{
            .reduktion = gestreutVorher ? mdlKonverter::Farbreduktion::Fehlerstreuung
                                        : mdlKonverter::Farbreduktion::Naechste,
            .seitenverhaeltnisBeibehalten = seitenverhaeltnis};
        const mdlKonverter::Logo logoVorher =
            mdlKonverter::LogoErzeugen(bilder_.filePath("urlaub.jpg"), telefontyp, optionenVorher);
        QVERIFY(logoVorher.geladen());
        QCOMPARE(vorher, imFeld(QImage::fromData(logoVorher.datei), vorschau));

        QTest::mouseClick(streuung, Qt::LeftButton);
        QCOMPARE(streuung->isChecked(), !gestreutVorher);
        const QImage nachher = gezeigt(vorschau);
        QVERIFY(nachher != vorher);
        QVERIFY(farbenZahl(nachher) <= 16);

        klicken(teil<QToolButton>(seite(), "cmdBmpSenden"));

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        const QImage gesendet = QImage::fromData(u.telefon().gespeichert("logo.bmp"));
        QCOMPARE(gesendet.size(), mdlKonverter::LeinwandGroesse(telefontyp) + QSize(1, 0));
        QCOMPARE(nachher, imFeld(gesendet, vorschau));
        const QLabel *aktuell = teil<QLabel>(seite(), "picLoad");
        QCOMPARE(gezeigt(aktuell), imFeld(gesendet, aktuell));
        ruhigPruefen();
    }

    // Without the adjustment the file goes as it is: 9,999 bytes in 91
    // blocks; 10,000 bytes are refused before anything goes out.
    void groessengrenzeOhneAnpassung()
    {
        E2eUmgebung u(OhneTakt);
        QVERIFY(gefunden(u));
        QTest::mouseClick(teil<QCheckBox>(seite(), "chkBmpKonv"), Qt::LeftButton);
        QVERIFY(!teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked());
        const qsizetype vorher = u.telefon().befehle().size();

        waehlen("grenze.bmp");
        klicken(teil<QToolButton>(seite(), "cmdBmpSenden"));

        QVERIFY(u.meldungen().boxen().isEmpty());
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), dateiInhalt(bilder_.filePath("grenze.bmp")));
        const QList<QByteArray> befehle = u.telefon().befehle().mid(vorher);
        QCOMPARE(befehle.size(), 2 + 2 * 91);
        QCOMPARE(befehle.at(2 * 91 - 1), QByteArray("AT^KBNW=\"BMP\",0,91,91\r"));
        ruhigPruefen();

        waehlen("zugross.bmp");
        klicken(teil<QToolButton>(seite(), "cmdBmpSenden"));

        QCOMPARE(u.meldungen().texte(), QStringList{"Das gewählte Bild ist zu groß"});
        QCOMPARE(u.telefon().befehle().size(), vorher + 2 + 2 * 91);
        ruhigPruefen();
    }

    // Cancelled save and a No to the delete question send nothing.
    void abbruecheSendenNichts()
    {
        E2eUmgebung u(OhneTakt);
        QVERIFY(gefunden(u));
        const qsizetype vorher = u.telefon().befehle().size();

        klicken(teil<QToolButton>(seite(), "cmdBmpSpeichern"));
        u.meldungen().antworte(Antwort::Nein);
        klicken(teil<QToolButton>(seite(), "cmdBmpLöschen"));

        QCOMPARE(u.umgebung().dateidialoge().size(), 1);
        QCOMPARE(u.meldungen().texte(),
                 (QStringList{"Speichern abgebrochen", "Soll das aktuelle Bild wirklich gelöscht werden"}));
        QCOMPARE(u.meldungen().boxen().at(1).vorgabe, Antwort::Nein);
        QCOMPARE(u.telefon().befehle().size(), vorher);
        ruhigPruefen();
    }

    // A reply the reader cannot take: the message, and the logo read before stays.
    void fehlerhafteAntwortBehaeltBildTemp()
    {
        const QString logo = telefonLogo();
        E2eUmgebung u(OhneTakt + QStringList{"--logo", logo});
        QVERIFY(gefunden(u));
        klicken(teil<QToolButton>(seite(), "cmdBmpLesen"));
        const QByteArray gelesen = dateiInhalt(Logobefehle::BildTempDatei());
        QCOMPARE(gelesen, dateiInhalt(logo) + '\0');
        // Line noise inside the first header line spoils the reply.
        QVERIFY(u.telefon().stoerung("noise 20 \"XYZ\" 1"));

        klicken(teil<QToolButton>(seite(), "cmdBmpLesen"));

        QCOMPARE(u.meldungen().texte(),
                 QStringList{"Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht "
                             "geschrieben."});
        QCOMPARE(u.meldungen().boxen().first().titel, QStringLiteral("zevizizaz"));
        QCOMPARE(dateiInhalt(Logobefehle::BildTempDatei()), gelesen);
        QCOMPARE(seite().befehle->logoGelesen(), QStringLiteral("geladen"));
        ruhigPruefen();
    }

    // The phone refuses a block: its message, then the advice; the old logo stays.
    void abgelehnterBlockBringtDenRatschlag()
    {
        const QString logo = telefonLogo();
        E2eUmgebung u(OhneTakt + QStringList{"--logo", logo});
        QVERIFY(gefunden(u));
        QVERIFY(u.telefon().stoerung("cme DATA 1"));
        waehlen("urlaub.jpg");

        klicken(teil<QToolButton>(seite(), "cmdBmpSenden"));

        QCOMPARE(u.meldungen().boxen().size(), 2);
        QVERIFY(u.meldungen().texte().first().endsWith("\"AT^KBNW=DATA"));
        QCOMPARE(u.meldungen().boxen().at(1).text, Ratschlag);
        QCOMPARE(u.meldungen().boxen().at(1).symbol, Symbol::Information);
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), dateiInhalt(logo));
        QVERIFY(!QFile::exists(mdlKonverter::LogoDatei()));
        ruhigPruefen();
    }
};

QTEST_MAIN(tst_e2e_logo)
#include "tst_e2e_logo.moc"
