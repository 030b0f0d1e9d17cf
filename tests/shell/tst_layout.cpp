// The per-model layout of the main window: phone picture, picture sizes (in
// pixels at 96 dpi), colour buttons, brush square and picture holders.
#include "Seitenteil.h"
#include "Fensterumgebung.h"
#include "Testumgebung.h"

#include "browser/Dateiauswahl.h"
#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "platform/Modelle.h"
#include "shell/Modellansicht.h"
#include "shell/frmBmpMid.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

// Checks what the main window looks like for each phone model. The model is set on the test
// channel before the window is shown, because showing is what lays the window out; tests that need
// a second layout hide the window, change something and show it again. Two helpers turn the
// visible phone picture and the offered colour buttons into short strings that can be compared
// with the table rows. Other tests hold the layout table against the model table and check what
// carries over from one showing to the next. The names here are in the order of telefonBilder().
const char *const Telefonbilder[] = {"imgR10", "imgP60", "imgN60", "imgT60", "imgVX70"};

// The phone picture shown, or "" for none.
QString sichtbaresTelefon(frmBmpMid &f)
{
    // Names are joined without a separator, so two pictures showing at once give a string such as
    // imgR10imgP60, which matches no expected value.
    QString sichtbar;
    for (QLabel *bild : f.telefonBilder()) {
        if (bild->isVisible())
            sichtbar += bild->objectName();
    }
    return sichtbar;
}

// Which colour buttons are offered, in the order black, white, red, green, blue.
QString angeboteneFarben(EditorSeite &e)
{
    // isVisible also depends on the parents: while the editor page is hidden, the result is
    // "-----" whatever the model offers. Callers therefore show frameBmpEditor first.
    QString farben;
    for (QToolButton *knopf : {teil<QToolButton>(e, "optFarbeSchwarz"), teil<QToolButton>(e, "optFarbeWeiß"),
                               teil<QToolButton>(e, "optFarbeRot"), teil<QToolButton>(e, "optFarbeGrün"),
                               teil<QToolButton>(e, "optFarbeBlau")})
        farben += knopf->isVisible() ? 'x' : '-';
    return farben;
}

} // namespace

class tst_layout : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

    frmBmpMid &gezeigtMitModell(qint32 modell)
    {
        // Has to come before show, which takes the layout from the model set at that moment.
        testkanal().setzeTelefontyp(modell);
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        return f;
    }

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    void modelle_data()
    {
        // The column names are the strings that QTEST and QFETCH look up in modelle; renaming one
        // means changing both places.
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QSize>("picEdit");
        QTest::addColumn<QSize>("picEditKlein");
        QTest::addColumn<QSize>("imgLaden");
        QTest::addColumn<QSize>("pic2");
        QTest::addColumn<QSize>("picLoad");
        QTest::addColumn<QSize>("imgVorschauUser");
        // Black, white, red, green, blue: offered (x) or hidden (-).
        QTest::addColumn<QString>("farben");
        QTest::addColumn<QString>("gewaehlt");

        // Sizes as width × height in pixels.
        QTest::newRow("0 none: design sizes") << 0 << "" << QSize(509, 109) << QSize(105, 47) << QSize(14, 14)
                                              << QSize(19, 15) << QSize(158, 70) << QSize(158, 70) << "xxxxx"
                                              << "optFarbeSchwarz";
        // The canvas is five times the logo plus a border of 2 pixels on each side: 489 × 134 less
        // 4 gives 485 × 130, a logo of 97 × 26. picEditKlein shows it at single size, 97 + 4 by 26
        // + 4. Here imgLaden is two pixels wider than that, while in the other phone rows the two
        // are equal. Black is not offered, so blue is the chosen colour.
        QTest::newRow("1 R10") << 1 << "imgR10" << QSize(489, 134) << QSize(101, 30) << QSize(103, 30)
                               << QSize(103, 32) << QSize(152, 45) << QSize(152, 45) << "-xxxx" << "optFarbeBlau";
        // The logo is 101 × 21: 505 × 105 inside the canvas border, divided by five.
        QTest::newRow("2 P60a") << 2 << "imgP60" << QSize(509, 109) << QSize(105, 25) << QSize(105, 25)
                                << QSize(107, 27) << QSize(158, 38) << QSize(158, 38) << "xx---"
                                << "optFarbeSchwarz";
        QTest::newRow("3 N60a") << 3 << "imgN60" << QSize(509, 109) << QSize(105, 25) << QSize(105, 25)
                                << QSize(107, 27) << QSize(158, 38) << QSize(158, 38) << "xx---"
                                << "optFarbeSchwarz";
        // Same width as the P60a but a taller logo, 101 × 43: 43 × 5 + 4 gives the canvas height
        // of 219.
        QTest::newRow("4 T60a") << 4 << "imgT60" << QSize(509, 219) << QSize(105, 47) << QSize(105, 47)
                                << QSize(107, 49) << QSize(158, 70) << QSize(158, 70) << "xx---"
                                << "optFarbeSchwarz";
        // The tallest logo, 101 × 46: 46 × 5 + 4 = 234.
        QTest::newRow("5 VX70") << 5 << "imgVX70" << QSize(509, 234) << QSize(105, 50) << QSize(105, 50)
                                << QSize(107, 52) << QSize(158, 79) << QSize(158, 79) << "xx---"
                                << "optFarbeSchwarz";
    }

    void modelle()
    {
        QFETCH(qint32, modell);
        frmBmpMid &f = gezeigtMitModell(modell);
        EditorSeite &e = f.editor();
        DisplaybildSeite &d = f.displaybild();

        // QTEST compares with the column of the current row that bears the given name.
        QTEST(sichtbaresTelefon(f), "telefon");
        QTEST(teil<Leinwand>(e, "picEdit")->size(), "picEdit");
        QTEST(teil<Leinwand>(e, "picEditKlein")->size(), "picEditKlein");
        QTEST(f.dateiauswahl().imgLaden->size(), "imgLaden");
        QTEST(teil<QLabel>(d, "pic2")->size(), "pic2");
        QTEST(teil<QLabel>(d, "picLoad")->size(), "picLoad");
        QTEST(teil<QLabel>(d, "imgVorschauUser")->size(), "imgVorschauUser");

        // The editor page must be showing for its buttons to count as visible.
        teil<QGroupBox>(e, "frameBmpEditor")->show();
        QTEST(angeboteneFarben(e), "farben");
        QFETCH(QString, gewaehlt);
        // The search is limited to the colour frame and gives null when the name is not found
        // there, hence the pointer check before isChecked.
        const auto *farbe = teil<QGroupBox>(e, "frameEditorFarben")->findChild<QToolButton *>(gewaehlt);
        QVERIFY(farbe && farbe->isChecked());

        // The drawing area inside the 2-pixel border holds 5 × the logo.
        QCOMPARE(teil<Leinwand>(e, "picEdit")->contentsRect().size(),
                 teil<Leinwand>(e, "picEdit")->size() - QSize(4, 4));
    }

    // A model the program speaks to is shown with its own layout, and the
    // layout table has no row for a model that does not exist: the two
    // tables are one row each per model, in the same order.
    void jedesModellHatSeineAnsicht()
    {
        const auto modelle = platform::Modelle();
        const auto ansichten = Modellansichten();
        // Equal sizes are checked first, since the loop uses one index for both tables.
        QCOMPARE(ansichten.size(), modelle.size());
        for (std::size_t i = 0; i < modelle.size(); ++i) {
            QCOMPARE(ansichten[i].index, modelle[i].index);
            // Compares addresses: the lookup has to return the table's own row, not an equal copy.
            QCOMPARE(ModellansichtFuer(modelle[i].index), &ansichten[i]);
        }
        // Model 0 stands for no phone and has no row; the window then keeps its design sizes, as
        // in the first row of modelle_data.
        QVERIFY(!ModellansichtFuer(0));
    }

    void telefonbilderAmRechtenRand()
    {
        frmBmpMid &f = gezeigtMitModell(5);
        // In the same order as Telefonbilder. The pictures share the corner (608, 8) and differ
        // only in size, so a new picture needs an entry in both lists and a higher loop limit.
        const QList<QSize> groessen = {QSize(51, 154), QSize(54, 152), QSize(61, 152), QSize(58, 152), QSize(60, 152)};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.telefonBilder()[i]->objectName(), QString::fromLatin1(Telefonbilder[i]));
            // The geometry is checked for hidden pictures too; with model 5 only the last one
            // shows.
            QCOMPARE(f.telefonBilder()[i]->geometry(), QRect(QPoint(608, 8), groessen[i]));
            QVERIFY2(!f.telefonBilder()[i]->pixmap().isNull(), Telefonbilder[i]);
        }
    }

    void pinselquadratNachDerPinselbreite()
    {
        frmBmpMid &f = gezeigtMitModell(2);
        QCOMPARE(teil<QLabel>(f.editor(), "picDD")->geometry(), QRect(552, 128, 5, 5));

        f.hide();
        // Changed while the window is hidden, so the check below sees the square as the next
        // showing leaves it: 13 pixels wide instead of 5, with its corner unmoved.
        teil<QScrollBar>(f.editor(), "vscrlMalBreite")->setValue(3);
        f.show();
        QCOMPARE(teil<QLabel>(f.editor(), "picDD")->geometry(), QRect(552, 128, 13, 13));
    }

    void halterNehmenDieLeinwandVonVorher()
    {
        // The holders take the canvas size before the canvas gets the model's size. On the first
        // showing they get 509 × 109 although the canvas grows to 509 × 219; only the second
        // showing passes the 219 on to them. Swapping the two steps would break the first checks.
        frmBmpMid &f = gezeigtMitModell(4);
        // The first activation found the canvas at its design size.
        QCOMPARE(teil<QLabel>(f.editor(), "imgEdit")->size(), QSize(509, 109));
        for (const char *schritt : {"imgHistory1", "imgHistory2", "imgHistory3", "imgHistory4"})
            QCOMPARE(teil<QLabel>(f.editor(), schritt)->size(), QSize(509, 109));

        f.hide();
        f.show();
        QCOMPARE(teil<QLabel>(f.editor(), "imgEdit")->size(), QSize(509, 219));
        for (const char *schritt : {"imgHistory1", "imgHistory2", "imgHistory3", "imgHistory4"})
            QCOMPARE(teil<QLabel>(f.editor(), schritt)->size(), QSize(509, 219));
        // The second showing leaves the canvas itself at the model's size.
        QCOMPARE(teil<Leinwand>(f.editor(), "picEdit")->size(), QSize(509, 219));
    }

    void zweiteSucheMitAnderemModell()
    {
        // Starts with the R10, which offers no black and has blue chosen, so that the change to a
        // black and white model leaves a colour that is no longer offered.
        frmBmpMid &f = gezeigtMitModell(1);
        EditorSeite &e = f.editor();
        teil<QGroupBox>(e, "frameBmpEditor")->show();
        QCOMPARE(angeboteneFarben(e), QStringLiteral("-xxxx"));

        // Speichern in the port dialog hides the window; the new search shows it.
        f.hide();
        // The window is hidden at this point; the new model takes effect with the next show.
        testkanal().setzeTelefontyp(2);
        f.show();

        // Equality also proves that the R10 picture is gone, since its name would otherwise be in
        // the string.
        QCOMPARE(sichtbaresTelefon(f), QStringLiteral("imgP60"));
        // The canvas is sized anew and does not keep the 489 × 134 of the first model.
        QCOMPARE(teil<Leinwand>(e, "picEdit")->size(), QSize(509, 109));
        QCOMPARE(teil<QLabel>(f.displaybild(), "picLoad")->size(), QSize(158, 38));
        QCOMPARE(angeboteneFarben(e), QStringLiteral("xx---"));
        // In a fresh window this model starts with black, as its row in modelle_data says. After
        // the R10 the blue button stays checked although it is hidden now.
        QVERIFY2(teil<QToolButton>(e, "optFarbeBlau")->isChecked(),
                 "blue stays the colour until the user picks another");
    }
};

QTEST_MAIN(tst_layout)
#include "tst_layout.moc"
