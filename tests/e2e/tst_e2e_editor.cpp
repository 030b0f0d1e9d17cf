// The editor's drawing to the phone end to end: drawn with the pen on the
// canvas by pointer events, sent with the editor's send button, and stored by the simulated phone
// exactly as the logo conversion makes it from that drawing.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Programmbedienung.h"
#include "Testumgebung.h"

#include "editor/Arbeitsdateien.h"
#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "logo/mdlKonverter.h"
#include "platform/Modelle.h"
#include "platform/Raster.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class tst_e2e_editor : public QObject {
    Q_OBJECT

    QTemporaryDir bilder_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    EditorSeite &editor() { return fenster().editor(); }

    // What the phone must receive for a drawing: the conversion of the
    // drawing saved on its own.
    QByteArray umgewandelt(const platform::Raster &zeichnung)
    {
        const QString datei = bilder_.filePath("zeichnung.bmp");
        if (!zeichnung.Speichern(datei))
            return {};
        const mdlKonverter::Logo logo = mdlKonverter::LogoAnpassen(datei, testkanal().telefontyp());
        if (!logo.geladen() || !mdlKonverter::LogoUmwandeln(logo))
            return {};
        const QByteArray bytes = dateiInhalt(mdlKonverter::LogoDatei());
        QFile::remove(mdlKonverter::LogoDatei());
        return bytes;
    }

    // A point inside the canvas block of a logo pixel.
    QPoint stelle(QPoint logopunkt)
    {
        return teil<Leinwand>(editor(), "picEdit")->contentsRect().topLeft() + logopunkt * Leinwand::Block +
               QPoint(2, 3);
    }

    // A pen stroke: pressed on the first pixel, moved over the others,
    // released on the last.
    void strich(const QList<QPoint> &punkte)
    {
        QTest::mousePress(teil<Leinwand>(editor(), "picEdit"), Qt::LeftButton, {}, stelle(punkte.first()));
        for (const QPoint &punkt : punkte)
            QTest::mouseMove(teil<Leinwand>(editor(), "picEdit"), stelle(punkt));
        QTest::mouseRelease(teil<Leinwand>(editor(), "picEdit"), Qt::LeftButton, {}, stelle(punkte.last()));
    }

    // With the pen in the model's start colour on the white page: a frame
    // round the logo and a diagonal, 1 wide, and a click 3 wide at (10, 5).
    void zeichnen()
    {
        QVERIFY(editor().werkzeugknopf(Werkzeugart::Pinsel)->isChecked());
        const QSize logo = editor().dokument().picEditKlein().groesse();
        QList<QPoint> rahmen, diagonale;
        for (int x = 0; x < logo.width(); ++x) {
            rahmen.append({x, 0});
            diagonale.append({x, x * logo.height() / logo.width()});
        }
        for (int y = 0; y < logo.height(); ++y)
            rahmen.append({logo.width() - 1, y});
        for (int x = logo.width() - 1; x >= 0; --x)
            rahmen.append({x, logo.height() - 1});
        for (int y = logo.height() - 1; y >= 0; --y)
            rahmen.append({0, y});
        strich(rahmen);
        strich(diagonale);
        teil<QScrollBar>(editor(), "vscrlMalBreite")->setValue(3);
        strich({{10, 5}});

        const QImage bild = editor().dokument().picEditKlein().bild();
        const QColor farbe = alsFarbe(editor().dokument().Malfarbe());
        for (const QPoint &p : rahmen + diagonale + QList<QPoint>{{12, 7}})
            QCOMPARE(QColor(bild.pixel(p)), farbe);
        QCOMPARE(QColor(bild.pixel(5, 10)), QColor(Qt::white));
    }

private slots:
    void initTestCase() { QVERIFY(bilder_.isValid()); }

    void init() { testprogramm(); }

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
        QVERIFY(teil<QCheckBox>(fenster().displaybild(), "chkBmpKonv")->isChecked());

        zeichnen();
        if (QTest::currentTestFailed())
            return;
        const QByteArray erwartet = umgewandelt(editor().dokument().picEditKlein());
        QVERIFY(!erwartet.isEmpty());

        QTest::mouseClick(teil<QToolButton>(editor(), "cmdEditorSenden"), Qt::LeftButton);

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
