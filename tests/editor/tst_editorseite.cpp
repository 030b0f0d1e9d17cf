// The editor page: the drawing per model, pointer tracking with the
// coordinate labels and the brush square, colour, width, grid and undo.
#include "Seitenteil.h"
#include "Bildlaufbedienung.h"
#include "Fensterumgebung.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "platform/Modelle.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QColor quadratfarbe(const EditorSeite &e) { return teil<QLabel>(e, "picDD")->palette().color(QPalette::Window); }

// A point on the page itself, on none of its controls.
std::optional<QPoint> freieStelle(QWidget *seite)
{
    for (int y = 20; y < seite->height(); y += 7)
        for (int x = 5; x < seite->width(); x += 7)
            if (!seite->childAt(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

class tst_editorseite : public QObject {
    Q_OBJECT

    // The page on a stand-in main window, shown.
    struct Seite {
        TestHauptfenster fenster;
        EditorSeite editor{&fenster, fenster};
        Seite()
        {
            fenster.resize(700, 500);
            fenster.show();
        }
    };

private slots:
    void modelle_data()
    {
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<uint>("malfarbe");
        QTest::newRow("R10 beginnt blau") << 1 << 0xFF0000u;
        QTest::newRow("P60a") << 2 << 0u;
        QTest::newRow("N60a") << 3 << 0u;
        QTest::newRow("T60a") << 4 << 0u;
        QTest::newRow("VX70") << 5 << 0u;
    }
    // With the main window's layout the logo takes the model's size, the
    // canvas five times that, and the colour the model's start colour.
    void modelle()
    {
        QFETCH(qint32, modell);
        QFETCH(uint, malfarbe);
        Fensterumgebung umgebung(Testumgebung::Kanal::Keiner, modell);
        QVERIFY(umgebung.bereit());
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        EditorSeite &e = f.editor();
        const QSize logo = testkanal().modell()->logo;
        QCOMPARE(e.dokument().picEditKlein().groesse(), logo);
        QCOMPARE(teil<Leinwand>(e, "picEdit")->contentsRect().size(), logo * 5);
        QCOMPARE(e.dokument().Malfarbe(), Farbwert(malfarbe));
        QCOMPARE(quadratfarbe(e), alsFarbe(malfarbe));
        alleFensterEntladen();
    }

    void zeiger()
    {
        Testumgebung umgebung(Testumgebung::Kanal::Keiner, 2);
        Seite s;
        EditorSeite &e = s.editor;
        QVERIFY(QTest::qWaitForWindowExposed(&s.fenster));
        QCOMPARE(teil<QLabel>(e, "lblEditorX")->text(), QStringLiteral("-"));
        // No square before the pointer is over the canvas.
        QVERIFY(!teil<QLabel>(e, "picDD")->isVisible());
        const QPoint flaeche = teil<Leinwand>(e, "picEdit")->contentsRect().topLeft();

        QTest::mouseMove(teil<Leinwand>(e, "picEdit"), flaeche + QPoint(4, 4));
        QTRY_COMPARE(teil<QLabel>(e, "lblEditorX")->text(), QStringLiteral("1"));
        QCOMPARE(teil<QLabel>(e, "lblEditorY")->text(), QStringLiteral("1"));
        QVERIFY(teil<QLabel>(e, "picDD")->isVisible());
        QCOMPARE(teil<QLabel>(e, "picDD")->pos(), teil<Leinwand>(e, "picEdit")->pos() + flaeche + QPoint(1, 1));

        QTest::mouseMove(teil<Leinwand>(e, "picEdit"), flaeche + QPoint(5, 12));
        QTRY_COMPARE(teil<QLabel>(e, "lblEditorX")->text(), QStringLiteral("2"));
        QCOMPARE(teil<QLabel>(e, "lblEditorY")->text(), QStringLiteral("3"));
        QCOMPARE(teil<QLabel>(e, "picDD")->pos(), teil<Leinwand>(e, "picEdit")->pos() + flaeche + QPoint(6, 11));

        // A drag that leaves the canvas to the left keeps counting, below 1.
        QTest::mousePress(teil<Leinwand>(e, "picEdit"), Qt::LeftButton, {}, flaeche + QPoint(12, 7));
        QTest::mouseMove(teil<Leinwand>(e, "picEdit"), flaeche + QPoint(-11, 7));
        QTRY_COMPARE(teil<QLabel>(e, "lblEditorX")->text(), QStringLiteral("-2"));
        QCOMPARE(teil<QLabel>(e, "lblEditorY")->text(), QStringLiteral("2"));
        QTest::mouseRelease(teil<Leinwand>(e, "picEdit"), Qt::LeftButton, {}, flaeche + QPoint(-11, 7));

        // Onto another control: the square goes, the coordinates stay.
        QTest::mouseMove(teil<Leinwand>(e, "picEdit"), flaeche + QPoint(4, 4));
        QTRY_VERIFY(teil<QLabel>(e, "picDD")->isVisible());
        QCheckBox *gitter = teil<QCheckBox>(e, "chkEditorGitter");
        QTest::mouseMove(gitter, gitter->rect().center());
        QTRY_VERIFY(!teil<QLabel>(e, "picDD")->isVisible());
        QCOMPARE(teil<QLabel>(e, "lblEditorX")->text(), QStringLiteral("1"));

        // On the page beside the canvas: no coordinates, no square.
        const auto frei = freieStelle(teil<QGroupBox>(e, "frameBmpEditor"));
        QVERIFY(frei);
        QTest::mouseMove(teil<QGroupBox>(e, "frameBmpEditor"), *frei);
        QTRY_COMPARE(teil<QLabel>(e, "lblEditorX")->text(), QStringLiteral("-"));
        QCOMPARE(teil<QLabel>(e, "lblEditorY")->text(), QStringLiteral("-"));
        QVERIFY(!teil<QLabel>(e, "picDD")->isVisible());
    }

    // The width bar as a hand moves it: 5 is at the top, so whatever points
    // up widens the brush; the label and the brush square follow.
    void breiteVonHand_data()
    {
        QTest::addColumn<int>("bedienung");
        QTest::addColumn<int>("breite");
        for (const Bildlauf::Fall &fall : Bildlauf::alleFaelle())
            QTest::newRow(fall.name) << int(fall.bedienung) << 3 + fall.richtung;
    }
    void breiteVonHand()
    {
        QFETCH(int, bedienung);
        QFETCH(int, breite);
        Testumgebung umgebung(Testumgebung::Kanal::Keiner, 2);
        Seite s;
        EditorSeite &e = s.editor;
        teil<QScrollBar>(e, "vscrlMalBreite")->setValue(3);

        Bildlauf::bedienen(teil<QScrollBar>(e, "vscrlMalBreite"), Bildlauf::Bedienung(bedienung));

        QCOMPARE(e.dokument().Breite(), breite);
        QCOMPARE(teil<QLabel>(e, "lblMalBreite")->text(), QString::number(breite));
        QCOMPARE(teil<QLabel>(e, "picDD")->size(), QSize(5 * breite, 5 * breite));
    }

    // At the ends the arrows go no further: 1 at the bottom, 5 at the top.
    void breiteAnDenEnden()
    {
        Testumgebung umgebung(Testumgebung::Kanal::Keiner, 2);
        Seite s;
        EditorSeite &e = s.editor;
        QCOMPARE(teil<QScrollBar>(e, "vscrlMalBreite")->value(), 1);
        Bildlauf::bedienen(teil<QScrollBar>(e, "vscrlMalBreite"), Bildlauf::Bedienung::PfeilUnten);
        QCOMPARE(e.dokument().Breite(), 1);
        for (int i = 0; i < 6; ++i)
            Bildlauf::bedienen(teil<QScrollBar>(e, "vscrlMalBreite"), Bildlauf::Bedienung::PfeilOben);
        QCOMPARE(e.dokument().Breite(), 5);
        QCOMPARE(teil<QLabel>(e, "lblMalBreite")->text(), QStringLiteral("5"));
    }

    void farbeBreiteGitterUndRueckgaengig()
    {
        Testumgebung umgebung(Testumgebung::Kanal::Keiner, 2);
        Seite s;
        EditorSeite &e = s.editor;
        QCOMPARE(e.dokument().Malfarbe(), Farbwert(0));

        QTest::mouseClick(teil<QToolButton>(e, "optFarbeWeiß"), Qt::LeftButton);
        QCOMPARE(e.dokument().Malfarbe(), Farbwert(0xFFFFFF));
        QCOMPARE(quadratfarbe(e), QColor(Qt::white));

        QCOMPARE(teil<QLabel>(e, "lblMalBreite")->text(), QStringLiteral("1"));
        teil<QScrollBar>(e, "vscrlMalBreite")->setValue(3);
        QCOMPARE(e.dokument().Breite(), 3);
        QCOMPARE(teil<QLabel>(e, "lblMalBreite")->text(), QStringLiteral("3"));
        QCOMPARE(teil<QLabel>(e, "picDD")->size(), QSize(15, 15));
        // With the flood fill only the label follows the width.
        e.werkzeugknopf(Werkzeugart::Fuellen)->setChecked(true);
        teil<QScrollBar>(e, "vscrlMalBreite")->setValue(4);
        QCOMPARE(teil<QLabel>(e, "lblMalBreite")->text(), QStringLiteral("4"));
        QCOMPARE(teil<QLabel>(e, "picDD")->size(), QSize(15, 15));

        QVERIFY(teil<Leinwand>(e, "picEdit")->gitter());
        QTest::mouseClick(teil<QCheckBox>(e, "chkEditorGitter"), Qt::LeftButton);
        QVERIFY(!teil<Leinwand>(e, "picEdit")->gitter());

        // The preview shows the logo pixel for pixel.
        e.dokument().PunktSetzen(0, 0, 0xFFFFFF, 2);
        const QImage vorschau = teil<Leinwand>(e, "picEditKlein")->abbild();
        QCOMPARE(vorschau.size(), e.dokument().picEditKlein().groesse());
        QCOMPARE(QColor(vorschau.pixel(1, 1)), QColor(Qt::white));
        QCOMPARE(QColor(vorschau.pixel(2, 1)), alsFarbe(Hintergrundgrau));

        // Undo with no step recorded gives the grey ground.
        QTest::mouseClick(teil<QToolButton>(e, "Command2"), Qt::LeftButton);
        QCOMPARE(QColor(e.dokument().picEditKlein().bild().pixel(0, 0)), alsFarbe(Hintergrundgrau));
    }
};

QTEST_MAIN(tst_editorseite)
#include "tst_editorseite.moc"
