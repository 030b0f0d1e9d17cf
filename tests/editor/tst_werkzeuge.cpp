// The drawing tools on the editor page, driven by real pointer events on the
// canvas: what each tool leaves in the logo, the undo step and LastEdit.bmp
// of every stroke, the tool table, the font dialog, and that the canvas
// repaints only what changed.
#include "Seitenteil.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "editor/Arbeitsdateien.h"
#include "editor/EditorSeite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <set>

namespace {

const QColor Schwarz(0, 0, 0);

// The pixels of the logo in one colour as rows of '#', all others '.'.
QStringList karte(const QImage &logo, QColor farbe)
{
    // Rows as text let a failed QCOMPARE name the first row that differs, with its picture in
    // characters.
    QStringList zeilen;
    for (int y = 0; y < logo.height(); ++y) {
        QString zeile;
        for (int x = 0; x < logo.width(); ++x)
            zeile += logo.pixel(x, y) == farbe.rgb() ? QLatin1Char('#') : QLatin1Char('.');
        zeilen << zeile;
    }
    return zeilen;
}

// The same for a logo whose pixels in the rectangles have that colour.
QStringList karte(QSize groesse, const QList<QRect> &gesetzt)
{
    // The picture starts in a colour other than Schwarz, then the rectangles are painted over it.
    // They may overlap, as the corners of a frame do, but must lie inside the size given.
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (const QRect &r : gesetzt)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                bild.setPixel(x, y, Schwarz.rgb());
    return karte(bild, Schwarz);
}

QRect umriss(const QImage &logo, QColor farbe)
{
    // A null QRect united with a block gives that block, so the first hit starts the box. Without
    // a hit the result stays null and isValid is false, which text() relies on.
    QRect r;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if (logo.pixel(x, y) == farbe.rgb())
                r |= QRect(x, y, 1, 1);
    return r;
}

// The set of colours shows what a map of one colour hides: a smoothed edge would add a mixed
// shade.
std::set<QRgb> farben(const QImage &bild)
{
    std::set<QRgb> f;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            f.insert(bild.pixel(x, y));
    return f;
}

// Records the areas a widget paints.
class Malprotokoll : public QObject {
public:
    explicit Malprotokoll(QWidget *widget) { widget->installEventFilter(this); }
    void leeren()
    {
        gemalt = QRegion();
        anzahl = 0;
    }
    QRegion gemalt;
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            // The regions add up in the widget's own coordinates, frame included, until leeren or
            // an assignment clears them.
            gemalt += static_cast<QPaintEvent *>(ereignis)->region();
            ++anzahl;
        }
        // False passes the event on, so the widget still paints.
        return false;
    }
};

} // namespace

// QTest columns and QFETCH carry values in a QVariant, which needs the type declared, outside a
// namespace and before its first use.
Q_DECLARE_METATYPE(Werkzeugart)

class tst_werkzeuge : public QObject {
    Q_OBJECT

    // The page on a stand-in main window, shown, with a P60a logo of 101 × 21
    // in a program folder of its own.
    struct Seite {
        // The members are built in this order and destroyed in reverse: the environment is there
        // before the widgets and outlives them, and the page goes before the window it sits on,
        // which would otherwise delete its children itself.
        Testumgebung umgebung{Testumgebung::Kanal::Keiner, 2};
        TestHauptfenster fenster;
        EditorSeite editor{&fenster, fenster};

        Seite()
        {
            fenster.resize(700, 500);
            fenster.show();
            // The pixel numbers in the tables below, such as the right edge at column 100, rest on
            // this size.
            dokument().picEditKlein().GroesseSetzen(QSize(101, 21));
        }
        Editordokument &dokument() { return editor.dokument(); }
        // Gives a reference, not a snapshot. Tests that compare with an earlier state copy it into
        // a QImage of their own first.
        const QImage &logo() { return dokument().picEditKlein().bild(); }

        // A point inside the canvas block of a logo pixel.
        QPoint stelle(QPoint logopunkt) const
        {
            // Blocks are five pixels wide, so (2, 3) lies inside: logo pixel (10, 5) gives (52,
            // 28) from the corner of the contents. Points outside the logo work as well, such as
            // (110, 3).
            return teil<Leinwand>(editor, "picEdit")->contentsRect().topLeft() + logopunkt * Leinwand::Block +
                   QPoint(2, 3);
        }
        // A click instead of a direct call, so the page reacts as it does to a hand: it sets the
        // pen width and enables the controls of that tool.
        void waehlen(Werkzeugart art) { QTest::mouseClick(editor.werkzeugknopf(art), Qt::LeftButton); }
        // Press on the first pixel, move over the others, release on the last.
        void strich(const QList<QPoint> &logopunkte, Qt::MouseButton knopf = Qt::LeftButton)
        {
            // The list needs at least one point. With a single one there is no move between press
            // and release.
            QTest::mousePress(teil<Leinwand>(editor, "picEdit"), knopf, {}, stelle(logopunkte.first()));
            for (qsizetype i = 1; i < logopunkte.size(); ++i)
                QTest::mouseMove(teil<Leinwand>(editor, "picEdit"), stelle(logopunkte[i]));
            QTest::mouseRelease(teil<Leinwand>(editor, "picEdit"), knopf, {}, stelle(logopunkte.last()));
        }
        // The logo kept at the last release.
        QImage letzteZeichnung() const
        {
            // QImage also compares formats, and a file may load in another one than the logo's
            // RGB32. A missing file loads as a null picture, which equals no logo.
            return QImage(LastEditDatei()).convertToFormat(QImage::Format_RGB32);
        }
    };

private slots:
    void formen_data()
    {
        QTest::addColumn<Werkzeugart>("werkzeug");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("gefuellt");
        QTest::addColumn<QList<QPoint>>("punkte");
        QTest::addColumn<QList<QRect>>("gesetzt");
        using W = Werkzeugart;
        QTest::newRow("Pinsel 3 wächst nach rechts unten") << W::Pinsel << 3 << false << QList<QPoint>{{10, 5}}
                                                           << QList<QRect>{{10, 5, 3, 3}};
        // The three blocks stand for one press and two moves; the gaps between them stay grey
        // because no line joins the positions.
        QTest::newRow("Pinsel setzt je Ereignis einen Block, ohne Verbindung")
            << W::Pinsel << 2 << false << QList<QPoint>{{1, 1}, {4, 1}, {9, 6}}
            << QList<QRect>{{1, 1, 2, 2}, {4, 1, 2, 2}, {9, 6, 2, 2}};
        QTest::newRow("Linie 1 mit beiden Enden") << W::Linie << 1 << false << QList<QPoint>{{2, 2}, {8, 2}}
                                                  << QList<QRect>{{2, 2, 7, 1}};
        QTest::newRow("Linie 1 rückwärts") << W::Linie << 1 << false << QList<QPoint>{{8, 2}, {2, 2}}
                                           << QList<QRect>{{2, 2, 7, 1}};
        // Columns 2 to 8 and rows 2 to 3: the width adds a row below, but no column behind the
        // end.
        QTest::newRow("Linie 2 deckt die Blöcke beider Enden") << W::Linie << 2 << false
                                                               << QList<QPoint>{{2, 2}, {8, 2}}
                                                               << QList<QRect>{{2, 2, 7, 2}};
        // Columns 2 to 9 and rows 2 to 4: the line goes one column past its end, where a full
        // block of three on (8, 2) would reach column 10.
        QTest::newRow("Linie 3 ohne den Block hinter dem Ende") << W::Linie << 3 << false
                                                                << QList<QPoint>{{2, 2}, {8, 2}}
                                                                << QList<QRect>{{2, 2, 8, 3}};
        // The stroke passes (6, 9) and (20, 15) before it ends at (8, 2). Each new position has to
        // take the earlier line away, so the result equals the plain line above.
        QTest::newRow("Gummiband: nur die letzte Lage bleibt")
            << W::Linie << 1 << false << QList<QPoint>{{2, 2}, {6, 9}, {20, 15}, {8, 2}}
            << QList<QRect>{{2, 2, 7, 1}};
        QTest::newRow("Linie über den Rand") << W::Linie << 1 << false << QList<QPoint>{{95, 3}, {110, 3}}
                                             << QList<QRect>{{95, 3, 6, 1}};
        // Dragged from the lower right corner to the upper left, so the corners have to be put in
        // order. The four sides leave (3, 3) to (5, 3) grey.
        QTest::newRow("Rechteck Umriss") << W::Rechteck << 1 << false << QList<QPoint>{{6, 4}, {2, 2}}
                                         << QList<QRect>{{2, 2, 5, 1}, {2, 4, 5, 1}, {2, 2, 1, 3}, {6, 2, 1, 3}};
        QTest::newRow("Rechteck gefüllt") << W::Rechteck << 1 << true << QList<QPoint>{{2, 2}, {6, 4}}
                                          << QList<QRect>{{2, 2, 5, 3}};
        // Each side grows right and down from its one-pixel position: columns 2 to 4 and 8 to 10,
        // the same for rows. The box thus ends at 10, and 5 to 7 stay grey inside.
        QTest::newRow("Rechteck Umriss 3") << W::Rechteck << 3 << false << QList<QPoint>{{2, 2}, {8, 8}}
                                           << QList<QRect>{{2, 2, 9, 3}, {2, 8, 9, 3}, {2, 2, 3, 9}, {8, 2, 3, 9}};
        // The press is the centre, not a corner: four pixels to the right also reach four to the
        // left, columns 6 to 14. The height is 0, so one row remains.
        QTest::newRow("Ellipse waagrecht gezogen: nur die Mittelzeile")
            << W::Ellipse << 1 << false << QList<QPoint>{{10, 10}, {14, 10}} << QList<QRect>{{6, 10, 9, 1}};
        QTest::newRow("Ellipse senkrecht gezogen: nur die Mittelspalte")
            << W::Ellipse << 1 << false << QList<QPoint>{{10, 5}, {10, 9}} << QList<QRect>{{10, 1, 1, 9}};
        QTest::newRow("Ellipse gefüllt senkrecht") << W::Ellipse << 1 << true << QList<QPoint>{{10, 5}, {10, 9}}
                                                   << QList<QRect>{{10, 1, 1, 9}};
        // Two equal points make strich send a move, which draws one pixel. Without a move
        // klickOhneBewegung expects nothing to be drawn.
        QTest::newRow("Kreis ohne Ausdehnung") << W::Kreis << 1 << false << QList<QPoint>{{7, 7}, {7, 7}}
                                               << QList<QRect>{{7, 7, 1, 1}};
    }
    void formen()
    {
        QFETCH(Werkzeugart, werkzeug);
        QFETCH(int, breite);
        QFETCH(bool, gefuellt);
        QFETCH(QList<QPoint>, punkte);
        QFETCH(QList<QRect>, gesetzt);
        Seite s;
        s.waehlen(werkzeug);
        teil<QScrollBar>(s.editor, "vscrlMalBreite")->setValue(breite);
        // setChecked works on a disabled box as well, so this line can run for tools that do not
        // use it.
        teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->setChecked(gefuellt);
        s.strich(punkte);
        QCOMPARE(karte(s.logo(), Schwarz), karte(s.logo().size(), gesetzt));
        QCOMPARE(farben(s.logo()), (std::set<QRgb>{Schwarz.rgb(), alsFarbe(Hintergrundgrau).rgb()}));
        QCOMPARE(s.letzteZeichnung(), s.logo());
    }

    void rundformen_data()
    {
        QTest::addColumn<Werkzeugart>("werkzeug");
        QTest::addColumn<QPoint>("ziel");
        QTest::addColumn<QRect>("umriss");
        // All round (10, 10).
        QTest::newRow("Kreis durch (13, 10)") << Werkzeugart::Kreis << QPoint(13, 10) << QRect(7, 7, 7, 7);
        // The radius is the distance from the press: sqrt(8), about 2.83, comes out as 3, so the
        // box is the same as for (13, 10).
        QTest::newRow("Kreis durch (12, 12)") << Werkzeugart::Kreis << QPoint(12, 12) << QRect(7, 7, 7, 7);
        // dx 4, dy 2: semi-axes sqrt(20) across and half that down.
        QTest::newRow("flache Ellipse") << Werkzeugart::Ellipse << QPoint(14, 12) << QRect(6, 8, 9, 5);
        // dx 2 and dy 4 turn the axes round: sqrt(20), about 4.47, now runs down and half of it,
        // 2.24, across. That gives four pixels each way down and two across, a box of 5 by 9.
        QTest::newRow("schmale Ellipse") << Werkzeugart::Ellipse << QPoint(8, 14) << QRect(8, 6, 5, 9);
    }
    // Outline or filled, round the press, symmetric, in exactly Malfarbe.
    void rundformen()
    {
        QFETCH(Werkzeugart, werkzeug);
        QFETCH(QPoint, ziel);
        QFETCH(QRect, umriss);
        for (const bool gefuellt : {false, true}) {
            Seite s;
            s.waehlen(werkzeug);
            teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->setChecked(gefuellt);
            s.strich({{10, 10}, ziel});
            const QImage &logo = s.logo();
            // The fetched variable hides the function of the same name, hence the ::.
            QCOMPARE(::umriss(logo, Schwarz), umriss);
            QCOMPARE(logo.pixel(10, 10) == Schwarz.rgb(), gefuellt);
            // Half a turn about (10, 10) takes (x, y) to (20 - x, 20 - y), so column 7 pairs with
            // 13.
            for (int y = umriss.top(); y <= umriss.bottom(); ++y)
                for (int x = umriss.left(); x <= umriss.right(); ++x)
                    QCOMPARE(logo.pixel(x, y), logo.pixel(20 - x, 20 - y));
            QCOMPARE(farben(logo), (std::set<QRgb>{Schwarz.rgb(), alsFarbe(Hintergrundgrau).rgb()}));
        }
    }

    void klickOhneBewegung_data()
    {
        QTest::addColumn<Werkzeugart>("werkzeug");
        QTest::newRow("Linie") << Werkzeugart::Linie;
        QTest::newRow("Rechteck") << Werkzeugart::Rechteck;
        QTest::newRow("Kreis") << Werkzeugart::Kreis;
        QTest::newRow("Ellipse") << Werkzeugart::Ellipse;
    }
    // Nothing visible, but one undo step and LastEdit.bmp.
    void klickOhneBewegung()
    {
        QFETCH(Werkzeugart, werkzeug);
        Seite s;
        s.waehlen(werkzeug);
        teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->setChecked(true);
        const QImage vorher = s.logo();
        // The file is absent before the click, so the one read at the end comes from the click
        // itself.
        QVERIFY(!QFileInfo::exists(LastEditDatei()));
        QTest::mouseClick(teil<Leinwand>(s.editor, "picEdit"), Qt::LeftButton, {}, s.stelle({20, 10}));
        QCOMPARE(s.logo(), vorher);
        // One step in slot 0 holding the untouched logo, and nothing in slot 1: the click recorded
        // once.
        QVERIFY(s.dokument().historie(0).has_value());
        QCOMPARE(*s.dokument().historie(0), vorher);
        QVERIFY(!s.dokument().historie(1).has_value());
        QCOMPARE(s.letzteZeichnung(), vorher);
    }

    void andereKnoepfe_data()
    {
        QTest::addColumn<Werkzeugart>("werkzeug");
        QTest::newRow("Pinsel") << Werkzeugart::Pinsel;
        QTest::newRow("Linie") << Werkzeugart::Linie;
        QTest::newRow("Rechteck") << Werkzeugart::Rechteck;
        QTest::newRow("Füllen") << Werkzeugart::Fuellen;
        QTest::newRow("Text") << Werkzeugart::Text;
    }
    // The right button draws nothing and records nothing, yet its release
    // keeps the drawing; left and right held together draw nothing either.
    void andereKnoepfe()
    {
        QFETCH(Werkzeugart, werkzeug);
        Seite s;
        s.waehlen(werkzeug);
        // A mark set directly, without a stroke, so it records no undo step. It lets the kept
        // picture be told from an empty logo.
        s.dokument().PunktSetzen(30, 0, 0, 2);
        const QImage vorher = s.logo();

        s.strich({{3, 3}, {9, 6}, {12, 12}}, Qt::RightButton);
        QCOMPARE(s.logo(), vorher);
        QVERIFY(!s.dokument().historie(0).has_value());
        QCOMPARE(s.letzteZeichnung(), vorher);

        QTest::mousePress(teil<Leinwand>(s.editor, "picEdit"), Qt::LeftButton, {}, s.stelle({40, 3}));
        // Some tools draw on the press itself, as the pen does, so the state to compare with is
        // taken after it.
        const QImage nachDemDruck = s.logo();
        QTest::mousePress(teil<Leinwand>(s.editor, "picEdit"), Qt::RightButton, {}, s.stelle({40, 3}));
        QTest::mouseMove(teil<Leinwand>(s.editor, "picEdit"), s.stelle({50, 9}));
        QTest::mouseMove(teil<Leinwand>(s.editor, "picEdit"), s.stelle({60, 12}));
        QCOMPARE(s.logo(), nachDemDruck);
        // The right button goes up first, so the left one is still held and then released alone;
        // neither release may draw.
        QTest::mouseRelease(teil<Leinwand>(s.editor, "picEdit"), Qt::RightButton, {}, s.stelle({60, 12}));
        QTest::mouseRelease(teil<Leinwand>(s.editor, "picEdit"), Qt::LeftButton, {}, s.stelle({60, 12}));
        QCOMPARE(s.logo(), nachDemDruck);
        QCOMPARE(s.letzteZeichnung(), nachDemDruck);
    }

    // 4-connected only, and a fill in its own colour changes nothing.
    void fuellen()
    {
        Seite s;
        s.waehlen(Werkzeugart::Fuellen);
        // A corner walled off, with a gap in the wall that is only diagonal.
        for (const QPoint p : {QPoint(5, 0), QPoint(5, 1), QPoint(5, 2), QPoint(4, 3), QPoint(4, 4)})
            s.dokument().PunktSetzen(p.x(), p.y(), 0, 1);
        // Closes the corner below. Inside lie columns 0 to 4 in rows 0 to 2 and columns 0 to 3 in
        // rows 3 and 4; from (4, 2) only the diagonal step to (5, 3) leads out.
        s.dokument().picEditKlein().BlockSetzen(QRect(0, 5, 5, 1), Schwarz);
        QTest::mouseClick(teil<QToolButton>(s.editor, "optFarbeWeiß"), Qt::LeftButton);

        // A drag after the fill leaves it as it is.
        s.strich({{1, 1}, {30, 10}, {2, 2}});
        const QImage &logo = s.logo();
        QCOMPARE(karte(logo, Qt::white), karte(logo.size(), {QRect(0, 0, 5, 3), QRect(0, 3, 4, 2)}));
        QCOMPARE(s.letzteZeichnung(), logo);

        const QImage gefuellt = logo;
        // The start pixel already has the fill colour, so there is nothing to replace. The undo
        // step is recorded all the same, which is why slot 0 then holds the filled picture and no
        // longer the empty corner.
        s.strich({{0, 0}});
        QCOMPARE(s.logo(), gefuellt);
        QCOMPARE(*s.dokument().historie(0), gefuellt);
    }

    // The text's first line starts five pixels up and left of the pointer;
    // what falls outside is cut off, and the text follows the pointer.
    void text()
    {
        Seite s;
        QFont schrift(QApplication::font());
        schrift.setPixelSize(13);
        schrift.setBold(true);
        s.dokument().TextschriftSetzen(schrift);
        teil<QPlainTextEdit>(s.editor, "txtEditText")->setPlainText(QStringLiteral("Hallo\nWelt"));
        s.waehlen(Werkzeugart::Text);

        // The same text on a raster ten pixels larger each way, cropped.
        const auto erwartet = [&](QPoint obenLinks) {
            // The margin lets the text start at negative places without being cut, so the expected
            // picture depends on the final crop and not on clipping at the left or top edge.
            platform::Raster gross(s.logo().size() + QSize(20, 20), alsFarbe(Hintergrundgrau));
            gross.TextSchreiben(obenLinks + QPoint(10, 10),
                                teil<QPlainTextEdit>(s.editor, "txtEditText")->toPlainText(), schrift, Schwarz);
            return gross.bild().copy(QRect(QPoint(10, 10), s.logo().size()));
        };

        s.strich({{0, 0}});
        QCOMPARE(s.logo(), erwartet({-5, -5}));
        // Guards against two pictures that agree because no text appears in either.
        QVERIFY(umriss(s.logo(), Schwarz).isValid());
        QCOMPARE(farben(s.logo()), (std::set<QRgb>{Schwarz.rgb(), alsFarbe(Hintergrundgrau).rgb()}));

        s.dokument().picEditKlein().Leeren();
        // The text ends at the last position: (40, 9) less five gives (35, 4), and nothing may
        // remain from (20, 8).
        s.strich({{20, 8}, {40, 9}});
        QCOMPARE(s.logo(), erwartet({35, 4}));
    }

    void schriftdialog()
    {
        Seite s;
        // The font button is enabled while the text tool is selected; without this the clicks
        // below would do nothing.
        s.waehlen(Werkzeugart::Text);
        QCOMPARE(teil<QPlainTextEdit>(s.editor, "txtEditText")->font(), QApplication::font());
        QCOMPARE(s.dokument().Textschrift(), QApplication::font());

        QFont gewaehlt(QApplication::font().family());
        gewaehlt.setPointSize(17);
        gewaehlt.setItalic(true);
        gewaehlt.setUnderline(true);
        gewaehlt.setStrikeOut(true);
        // The answer has to be ready before the click, because the click opens the dialog and
        // takes it.
        s.umgebung.schriftdialogAntwort(gewaehlt);
        QTest::mouseClick(teil<QToolButton>(s.editor, "cmdEditFont"), Qt::LeftButton);
        QCOMPARE(s.umgebung.schriftdialoge().size(), 1);
        QCOMPARE(s.umgebung.schriftdialoge()[0].titel, QStringLiteral("Zentrova!  -  Editor Schrift auswählen"));
        QCOMPARE(s.umgebung.schriftdialoge()[0].schrift, QApplication::font());
        for (const QFont &f : {teil<QPlainTextEdit>(s.editor, "txtEditText")->font(), s.dokument().Textschrift()}) {
            QCOMPARE(f.family(), gewaehlt.family());
            QCOMPARE(f.pointSize(), 17);
            QVERIFY(f.italic() && f.underline() && f.strikeOut() && !f.bold());
        }

        // Cancelled: both keep the font, and the next dialog starts at it.
        s.umgebung.schriftdialogAntwort(std::nullopt);
        QTest::mouseClick(teil<QToolButton>(s.editor, "cmdEditFont"), Qt::LeftButton);
        QCOMPARE(s.umgebung.schriftdialoge().size(), 2);
        QCOMPARE(s.umgebung.schriftdialoge()[1].schrift, s.dokument().Textschrift());
        QCOMPARE(teil<QPlainTextEdit>(s.editor, "txtEditText")->font().pointSize(), 17);
        QCOMPARE(s.dokument().Textschrift().pointSize(), 17);
    }

    void werkzeugtabelle_data()
    {
        QTest::addColumn<Werkzeugart>("vorher");
        QTest::addColumn<Werkzeugart>("werkzeug");
        QTest::addColumn<int>("stiftbreite");
        QTest::addColumn<bool>("gefuelltFrei");
        QTest::addColumn<bool>("textFrei");
        using W = Werkzeugart;
        // With brush width 3 throughout.
        QTest::newRow("Pinsel") << W::Linie << W::Pinsel << 1 << false << false;
        QTest::newRow("Linie") << W::Pinsel << W::Linie << 3 << false << false;
        QTest::newRow("Rechteck") << W::Pinsel << W::Rechteck << 3 << true << false;
        QTest::newRow("Kreis") << W::Pinsel << W::Kreis << 3 << true << false;
        QTest::newRow("Ellipse") << W::Pinsel << W::Ellipse << 3 << true << false;
        QTest::newRow("Füllen") << W::Linie << W::Fuellen << 1 << false << false;
        // The text tool leaves the pen width as the tool before it set it: 3 after the line, 1
        // after the pen. That is why the table has a column for the tool before.
        QTest::newRow("Text nach der Linie") << W::Linie << W::Text << 3 << false << true;
        QTest::newRow("Text nach dem Pinsel") << W::Pinsel << W::Text << 1 << false << true;
    }
    void werkzeugtabelle()
    {
        QFETCH(Werkzeugart, vorher);
        QFETCH(Werkzeugart, werkzeug);
        Seite s;
        EditorSeite &e = s.editor;
        // The window opens with the pen and nothing else usable.
        QVERIFY(e.werkzeugknopf(Werkzeugart::Pinsel)->isChecked());
        QCOMPARE(e.werkzeuge().gewaehlt(), Werkzeugart::Pinsel);
        QVERIFY(!teil<QCheckBox>(e, "chkEditRechteckFüllen")->isEnabled() &&
                !teil<QCheckBox>(e, "chkEditRechteckFüllen")->isChecked());
        QVERIFY(!teil<QPlainTextEdit>(e, "txtEditText")->isEnabled() &&
                !teil<QToolButton>(e, "cmdEditFont")->isEnabled());
        QCOMPARE(teil<QPlainTextEdit>(e, "txtEditText")->toPlainText(), QStringLiteral("hier Text eingeben..."));

        teil<QScrollBar>(e, "vscrlMalBreite")->setValue(3);
        s.waehlen(vorher);
        s.waehlen(werkzeug);
        QCOMPARE(e.werkzeuge().gewaehlt(), werkzeug);
        QTEST(s.dokument().Stiftbreite(), "stiftbreite");
        QTEST(teil<QCheckBox>(e, "chkEditRechteckFüllen")->isEnabled(), "gefuelltFrei");
        QTEST(teil<QPlainTextEdit>(e, "txtEditText")->isEnabled(), "textFrei");
        QTEST(teil<QToolButton>(e, "cmdEditFont")->isEnabled(), "textFrei");
    }

    // "gefüllt" keeps its tick while another tool disables it.
    void gefuelltBleibtGesperrtErhalten()
    {
        Seite s;
        s.waehlen(Werkzeugart::Rechteck);
        // The click needs the box enabled, which the rectangle tool sees to.
        QTest::mouseClick(teil<QCheckBox>(s.editor, "chkEditRechteckFüllen"), Qt::LeftButton);
        QVERIFY(teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->isChecked());
        s.waehlen(Werkzeugart::Pinsel);
        QVERIFY(!teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->isEnabled());
        QVERIFY(teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->isChecked());
        s.waehlen(Werkzeugart::Kreis);
        QVERIFY(teil<QCheckBox>(s.editor, "chkEditRechteckFüllen")->isEnabled());
        // Radius 2 round (10, 10): an outline would leave the centre grey, so black there shows
        // that the kept tick is used again.
        s.strich({{10, 10}, {12, 10}});
        QCOMPARE(s.logo().pixel(10, 10), Schwarz.rgb());
    }

    // With the fill selected only the label follows the width; the square
    // waits for the next width change under a tool of the first group.
    void breiteBeimFuellen()
    {
        Seite s;
        EditorSeite &e = s.editor;
        const QSize quadrat = teil<QLabel>(e, "picDD")->size();
        s.waehlen(Werkzeugart::Fuellen);
        teil<QScrollBar>(e, "vscrlMalBreite")->setValue(4);
        QCOMPARE(teil<QLabel>(e, "lblMalBreite")->text(), QStringLiteral("4"));
        QCOMPARE(teil<QLabel>(e, "picDD")->size(), quadrat);
        QCOMPARE(s.dokument().Stiftbreite(), 1);

        s.waehlen(Werkzeugart::Linie);
        QCOMPARE(s.dokument().Stiftbreite(), 4);
        QCOMPARE(teil<QLabel>(e, "picDD")->size(), quadrat);
        teil<QScrollBar>(e, "vscrlMalBreite")->setValue(2);
        QCOMPARE(teil<QLabel>(e, "picDD")->size(), QSize(10, 10));
        QCOMPARE(s.dokument().Stiftbreite(), 2);
    }

    // A work folder that refuses LastEdit.bmp: each release says so, the
    // drawing goes on.
    void lastEditNichtSchreibbar()
    {
        Seite s;
        // A folder with the name of the file makes each attempt to write it fail.
        QVERIFY(QDir().mkpath(LastEditDatei()));
        s.strich({{3, 3}});
        QCOMPARE(s.logo().pixel(3, 3), Schwarz.rgb());
        // A reference, so the count further down includes later boxes.
        const auto &boxen = s.umgebung.meldungen().boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].text, QStringLiteral("Fehler beim Schreiben der Datei"));
        QCOMPARE(boxen[0].titel, QStringLiteral("zevizizaz"));
        QCOMPARE(boxen[0].symbol, platform::Meldung::Symbol::Information);

        // The right button draws nothing but its release saves, which brings the second box; the
        // left stroke after it brings the third.
        s.strich({{6, 3}}, Qt::RightButton);
        s.strich({{8, 3}});
        QCOMPARE(s.logo().pixel(8, 3), Schwarz.rgb());
        QCOMPARE(boxen.size(), 3);
        QCOMPARE(s.umgebung.programmEnden(), 0);
    }

    // A pen block repaints its block on the canvas and its pixel in the
    // preview; a rubber band the old and the new shape. After many partial
    // repaints the window shows exactly the full picture.
    void nurGeaendertesWirdNeuGemalt()
    {
        Seite s;
        EditorSeite &e = s.editor;
        // A window that is not exposed gets no paint events, and the waits below would run out.
        QVERIFY(QTest::qWaitForWindowExposed(&s.fenster));
        // The brush square at its size for width 1, as the main window's layout sizes it.
        teil<QLabel>(e, "picDD")->resize(5, 5);
        Malprotokoll leinwand(teil<Leinwand>(e, "picEdit")), vorschau(teil<Leinwand>(e, "picEditKlein"));
        // Whatever the showing left to paint is painted before the count starts.
        teil<Leinwand>(e, "picEdit")->update();
        teil<Leinwand>(e, "picEditKlein")->update();
        QTRY_VERIFY(leinwand.anzahl > 0 && vorschau.anzahl > 0);
        leinwand.leeren();
        vorschau.leeren();
        const QPoint flaeche = teil<Leinwand>(e, "picEdit")->contentsRect().topLeft();

        QTest::mousePress(teil<Leinwand>(e, "picEdit"), Qt::LeftButton, {}, s.stelle({10, 5}));
        QTRY_VERIFY(leinwand.anzahl > 0 && vorschau.anzahl > 0);
        // Logo pixel (10, 5) starts at (50, 25) in the canvas; the region has to be that block and
        // no more.
        QCOMPARE(leinwand.gemalt.boundingRect(), QRect(flaeche + QPoint(50, 25), QSize(5, 5)));
        QCOMPARE(vorschau.gemalt.boundingRect(),
                 QRect(teil<Leinwand>(e, "picEditKlein")->contentsRect().topLeft() + QPoint(10, 5), QSize(1, 1)));
        QTest::mouseRelease(teil<Leinwand>(e, "picEdit"), Qt::LeftButton, {}, s.stelle({10, 5}));

        s.waehlen(Werkzeugart::Rechteck);
        QTest::mousePress(teil<Leinwand>(e, "picEdit"), Qt::LeftButton, {}, s.stelle({20, 2}));
        QTest::mouseMove(teil<Leinwand>(e, "picEdit"), s.stelle({24, 6}));
        // The press of the pen has already counted, so this waits for a further paint event, the
        // one with the band.
        QTRY_VERIFY(leinwand.anzahl > 1);
        leinwand.gemalt = QRegion();
        QTest::mouseMove(teil<Leinwand>(e, "picEdit"), s.stelle({22, 4}));
        QTRY_VERIFY(!leinwand.gemalt.isEmpty());
        // The old box (20..24, 2..6) goes, the new one comes, and the brush
        // square leaves its block (it sits one pixel in, so it reaches one
        // pixel into the next). Nothing else.
        const QRect erwartet(flaeche + QPoint(100, 10), QSize(26, 26));
        // The 26 pixels are five blocks of five and the one pixel for the brush square. The
        // painted area may be smaller, so the check asks for containment, not equality.
        QVERIFY2(erwartet.contains(leinwand.gemalt.boundingRect()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(leinwand.gemalt.boundingRect().x())
                                .arg(leinwand.gemalt.boundingRect().y())
                                .arg(leinwand.gemalt.boundingRect().width())
                                .arg(leinwand.gemalt.boundingRect().height())));
        QTest::mouseRelease(teil<Leinwand>(e, "picEdit"), Qt::LeftButton, {}, s.stelle({22, 4}));

        QTest::mouseClick(teil<QToolButton>(e, "Command2"), Qt::LeftButton);
        // The brush square lies over the canvas and would appear in the grabbed window.
        teil<QLabel>(e, "picDD")->hide();
        QCoreApplication::processEvents();
        // Takes what the screen shows, the sum of the partial repaints; grab on the widget would
        // paint it anew and hide a missed area.
        const QImage fenster = s.fenster.screen()->grabWindow(s.fenster.winId()).toImage();
        const QRect aufDemFenster(teil<Leinwand>(e, "picEdit")->mapTo(&s.fenster, flaeche),
                                  teil<Leinwand>(e, "picEdit")->contentsRect().size());
        if (fenster.isNull())
            QSKIP("this platform cannot grab a window");
        QCOMPARE(fenster.copy(aufDemFenster).convertToFormat(QImage::Format_RGB32),
                 teil<Leinwand>(e, "picEdit")->abbild());
    }
};

QTEST_MAIN(tst_werkzeuge)
#include "tst_werkzeuge.moc"
