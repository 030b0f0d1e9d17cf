// Graphical buttons: the picture above the caption, or the caption alone.
// The vertical scroll bar whose upper end is the high end.
#include "Bildlaufbedienung.h"

#include "platform/Bildlaufleiste.h"
#include "platform/Steuerelemente.h"

#include <QDeadlineTimer>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The bar as the pages make it: range 1 to 42, a step of one.
struct Leiste {
    QWidget fenster;
    platform::Bildlaufleiste *bar = new platform::Bildlaufleiste(&fenster);
    explicit Leiste(int wert)
    {
        bar->setRange(1, 42);
        bar->setPageStep(1);
        bar->setValue(wert);
        bar->setGeometry(10, 10, 17, 110);
        fenster.show();
    }
};

} // namespace

class tst_steuerelemente : public QObject {
    Q_OBJECT
private slots:
    void knopfOhneBildZeigtText()
    {
        QWidget eltern;
        QToolButton *knopf = platform::grafikKnopf(&eltern, "cmdOK", "Speichern", "", ":/gibt/es/nicht.png");
        QVERIFY(knopf->icon().isNull());
        QCOMPARE(knopf->text(), QStringLiteral("Speichern"));
        QCOMPARE(knopf->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QCOMPARE(knopf->accessibleName(), QStringLiteral("Speichern"));
    }

    void knopfMitBildUndBeschriftung()
    {
        QTemporaryDir ordner;
        QImage rot(16, 16, QImage::Format_RGB32);
        rot.fill(Qt::red);
        const QString pfad = ordner.filePath("rot.png");
        QVERIFY(rot.save(pfad));

        QWidget eltern;
        QToolButton *knopf = platform::grafikKnopf(&eltern, "cmdOK", "Speichern", "", pfad);
        knopf->resize(65, 49);
        QVERIFY(!knopf->icon().isNull());
        const QImage bild = knopf->grab().toImage();
        int rotePunkte = 0;
        int rotUnten = 49;
        int dunkelUnterRot = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c == QColor(Qt::red)) {
                    ++rotePunkte;
                    rotUnten = y;
                }
            }
        }
        for (int y = rotUnten + 1; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixelColor(x, y).lightness() < 100)
                    ++dunkelUnterRot;
            }
        }
        QCOMPARE(rotePunkte, 16 * 16); // the picture whole, unscaled
        QVERIFY2(dunkelUnterRot > 10, "the caption stands below the picture");
    }

    void leisteVonHand_data()
    {
        QTest::addColumn<int>("bedienung");
        QTest::addColumn<int>("richtung");
        for (const Bildlauf::Fall &fall : Bildlauf::alleFaelle())
            QTest::newRow(fall.name) << int(fall.bedienung) << fall.richtung;
    }
    void leisteVonHand()
    {
        QFETCH(int, bedienung);
        QFETCH(int, richtung);
        Leiste l(20);
        const QRect schieberVorher = Bildlauf::teil(l.bar, QStyle::SC_ScrollBarSlider);

        Bildlauf::bedienen(l.bar, Bildlauf::Bedienung(bedienung));

        QCOMPARE(l.bar->value(), 20 + richtung);
        // The high end is drawn at the top: the thumb goes the same way.
        const QRect schieber = Bildlauf::teil(l.bar, QStyle::SC_ScrollBarSlider);
        QVERIFY(richtung > 0 ? schieber.top() < schieberVorher.top() : schieber.top() > schieberVorher.top());
    }

    // Held on the upper arrow, the bar keeps stepping up.
    void leisteGehaltenerPfeil()
    {
        Leiste l(20);
        const QPoint pfeil = Bildlauf::pfeil(l.bar, true).center();
        QTest::mousePress(l.bar, Qt::LeftButton, Qt::NoModifier, pfeil);
        const QDeadlineTimer frist(10000);
        while (l.bar->value() < 24 && l.bar->value() > 19 && !frist.hasExpired())
            QTest::qWait(10);
        QTest::mouseRelease(l.bar, Qt::LeftButton, Qt::NoModifier, pfeil);
        QVERIFY2(l.bar->value() >= 24, qPrintable(QString::number(l.bar->value())));
    }

    // A bar disabled while the pointer holds it never sees the release; the
    // keys afterwards still step the drawn way.
    void leisteGesperrtWaehrendGedrueckt()
    {
        Leiste l(20);
        QTest::mousePress(l.bar, Qt::LeftButton, Qt::NoModifier, Bildlauf::pfeil(l.bar, true).center());
        QCOMPARE(l.bar->value(), 21);
        l.fenster.setEnabled(false);
        l.fenster.setEnabled(true);
        Bildlauf::bedienen(l.bar, Bildlauf::Bedienung::TasteHoch);
        QCOMPARE(l.bar->value(), 22);
    }

    // A click gives the bar the focus, so that the keys reach it.
    void leisteNimmtDenFokus()
    {
        Leiste l(20);
        QVERIFY(QTest::qWaitForWindowActive(&l.fenster));
        QTest::mouseClick(l.bar, Qt::LeftButton, Qt::NoModifier,
                          Bildlauf::teil(l.bar, QStyle::SC_ScrollBarSlider).center());
        QVERIFY(l.bar->hasFocus());
        QCOMPARE(l.bar->value(), 20);
    }
};

QTEST_MAIN(tst_steuerelemente)
#include "tst_steuerelemente.moc"
