// The editor's drawing to the phone end to end: drawn on the editor's tab,
// sent with the editor's send button, and stored by the simulated phone
// exactly as the logo conversion makes it from that drawing.

#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Programmbedienung.h"

#include "editor/Arbeitsdateien.h"
#include "editor/EditorSeite.h"
#include "logo/DisplaybildSeite.h"
#include "logo/mdlKonverter.h"
#include "platform/Modelle.h"
#include "platform/Raster.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class tst_e2e_editor : public QObject {
    Q_OBJECT

    QTemporaryDir bilder_;

    frmBmpMid &fenster() { return frmBmpMid::instanz(); }
    EditorSeite &editor() { return fenster().editor(); }

    // What the phone must receive for a drawing: the conversion of the
    // drawing saved on its own.
    QByteArray umgewandelt(const platform::Raster &zeichnung)
    {
        const QString datei = bilder_.filePath("zeichnung.bmp");
        if (!zeichnung.Speichern(datei) || !mdlKonverter::LogoAnpassen(datei).geladen()
            || !mdlKonverter::LogoUmwandeln())
            return {};
        const QByteArray bytes = dateiInhalt(mdlKonverter::LogoDatei());
        QFile::remove(mdlKonverter::LogoDatei());
        return bytes;
    }

    // A frame round the logo, a diagonal and a 3-wide block at (10, 5), in
    // the model's start colour on the white page.
    void zeichnen()
    {
        Editordokument &d = editor().dokument();
        const QSize logo = d.picEditKlein().groesse();
        const Farbwert farbe = d.Malfarbe();
        for (int x = 0; x < logo.width(); ++x) {
            d.PunktSetzen(x, 0, farbe, 1);
            d.PunktSetzen(x, logo.height() - 1, farbe, 1);
            d.PunktSetzen(x, x * logo.height() / logo.width(), farbe, 1);
        }
        for (int y = 0; y < logo.height(); ++y) {
            d.PunktSetzen(0, y, farbe, 1);
            d.PunktSetzen(logo.width() - 1, y, farbe, 1);
        }
        d.PunktSetzen(10, 5, farbe, 3);
    }

private slots:
    void initTestCase() { QVERIFY(bilder_.isValid()); }

    void init() { Programm::FensterVerbinden(); }

    void cleanup() { alleFensterEntladen(); }

    void zeichnungSenden_data()
    {
        QTest::addColumn<QString>("modell");
        for (const char *modell : {"R10", "P60a", "N60a", "T60a", "VX70"})
            QTest::newRow(modell) << modell;
    }
    void zeichnungSenden()
    {
        QFETCH(QString, modell);
        E2eUmgebung u(QStringList{"--no-pacing", "--model", modell});
        QVERIFY(programmGefunden(u, bilder_.path()));
        fenster().TabStr1()->setCurrentIndex(1);
        QCOMPARE(fenster().tabTag(), QStringLiteral("Bildeditor"));
        QVERIFY(fenster().displaybild().chkBmpKonv->isChecked());

        zeichnen();
        const QByteArray erwartet = umgewandelt(editor().dokument().picEditKlein());
        QVERIFY(!erwartet.isEmpty());

        QTest::mouseClick(editor().cmdEditorSenden, Qt::LeftButton);

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), erwartet);
        QCOMPARE(fenster().auswahlPfad(), EditorDatei());
        QVERIFY(!QFile::exists(mdlKonverter::LogoDatei()));
        QVERIFY(fenster().isEnabled());
        QVERIFY(!fenster().lblStatus()->isVisible());
    }
};

QTEST_MAIN(tst_e2e_editor)
#include "tst_e2e_editor.moc"
