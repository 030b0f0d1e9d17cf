// The drawing kept apart from the page: undo steps, blocks, colour and width.
#include "editor/Editordokument.h"

#include <QTest>

namespace {

// Drawing states by name: each fills the whole logo in its own colour.
const QString Zustaende = QStringLiteral("0123456789");

QColor zustandsfarbe(QChar zustand)
{
    // The steps differ per channel, so each digit gets its own colour: '0' is (10, 200, 0), '9' is
    // (190, 65, 63). Red equals green for none of the ten, so no state can pass for a neutral
    // grey.
    const int i = Zustaende.indexOf(zustand);
    return QColor(10 + 20 * i, 200 - 15 * i, 7 * i);
}

void fuellen(Editordokument &d, QChar zustand)
{
    // The picture takes the raster's size at this moment, so GroesseSetzen has to come first.
    QImage bild(d.picEditKlein().groesse(), QImage::Format_RGB32);
    bild.fill(zustandsfarbe(zustand));
    d.picEditKlein().BildSetzen(bild);
}

// The state the logo shows, "g" for the empty grey, "?" for a mixture.
QChar zustand(const Editordokument &d)
{
    const QImage &bild = d.picEditKlein().bild();
    // The first pixel stands for the whole picture once the loops find no other colour. An empty
    // picture has no pixel (0, 0), so the logo needs a size.
    const QRgb erstes = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != erstes)
                return QLatin1Char('?');
    if (erstes == alsFarbe(Hintergrundgrau).rgb())
        return QLatin1Char('g');
    for (QChar z : Zustaende)
        if (zustandsfarbe(z).rgb() == erstes)
            return z;
    return QLatin1Char('?');
}

} // namespace

class tst_editordokument : public QObject {
    Q_OBJECT

private slots:
    // ablauf: "e" enters the page (every step takes the logo), a digit is a
    // stroke (record, then the whole logo in that state), "u" steps back.
    // The logo starts in state 9; after each "u" its state is noted.
    void historie_data()
    {
        QTest::addColumn<QString>("ablauf");
        QTest::addColumn<QString>("gezeigt");
        // The expected strings fit three kept states and the logo turning as a ring: a step back
        // shows the newest kept state and puts the logo behind the oldest. Here the logo is 3 with
        // 2, 1, 9 kept; the steps give 2, 1, 9, then 3 and 2 again.
        QTest::newRow("drei Striche, fünf Schritte zurück") << "e123uuuuu" << "21932";
        QTest::newRow("gleich nach dem Betreten") << "euu" << "99";
        // The fourth stroke pushes 9 out, which leaves 3, 2, 1 kept under the logo 4, so the
        // fourth step comes round to 4.
        QTest::newRow("der älteste Stand geht verloren") << "e1234uuuuu" << "32143";
        QTest::newRow("ohne Betreten: leere Schritte sind grau") << "12uuuu" << "19g2";
        QTest::newRow("leere Schritte gleich zu Beginn") << "uuuu" << "ggg9";
        // After the step back to 1 the kept states are 9, 9, 2; recording 1 drops that 2, so it
        // cannot come back.
        QTest::newRow("ein Strich nach dem Zurückgehen") << "e12u3uu" << "119";
    }
    void historie()
    {
        QFETCH(QString, ablauf);
        Editordokument d;
        d.picEditKlein().GroesseSetzen(QSize(7, 3));
        fuellen(d, QLatin1Char('9'));
        QString gezeigt;
        for (QChar schritt : ablauf) {
            if (schritt == QLatin1Char('e')) {
                d.HistorieFuellen();
            } else if (schritt == QLatin1Char('u')) {
                d.HistorieSchritt(false);
                gezeigt += zustand(d);
            } else {
                // The step stores the logo as it is before the stroke, so it has to come before
                // fuellen.
                d.HistorieSchritt(true);
                fuellen(d, schritt);
            }
        }
        QTEST(gezeigt, "gezeigt");
    }

    void historieSchrittSichertEineKopie()
    {
        Editordokument d;
        d.picEditKlein().GroesseSetzen(QSize(4, 4));
        fuellen(d, QLatin1Char('1'));
        d.HistorieSchritt(true);
        // Drawing after the step must not reach the kept picture, which would happen if both
        // shared their pixels.
        d.PunktSetzen(2, 2, 0xFFFFFF, 1);
        QVERIFY(d.historie(0).has_value());
        QCOMPARE(d.historie(0)->pixel(2, 2), zustandsfarbe(QLatin1Char('1')).rgb());
        QVERIFY(!d.historie(1).has_value());
        d.HistorieSchritt(false);
        QCOMPARE(zustand(d), QLatin1Char('1'));
    }

    void punktSetzen_data()
    {
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QRect>("gesetzt");
        QTest::newRow("ein Pixel") << QSize(101, 21) << 0 << 0 << 1 << QRect(0, 0, 1, 1);
        QTest::newRow("Breite 3 wächst nach rechts unten") << QSize(101, 21) << 10 << 5 << 3 << QRect(10, 5, 3, 3);
        QTest::newRow("Breite 3 am Rand") << QSize(101, 21) << 99 << 19 << 3 << QRect(99, 19, 2, 2);
        // The block covers columns -2 to 0 and rows -1 to 1; inside the logo that leaves column 0
        // with rows 0 and 1.
        QTest::newRow("links oben außerhalb") << QSize(97, 26) << -2 << -1 << 3 << QRect(0, 0, 1, 2);
        QTest::newRow("ganz außerhalb") << QSize(97, 26) << -10 << 30 << 5 << QRect();
        QTest::newRow("Breite 0") << QSize(97, 26) << 4 << 4 << 0 << QRect();
        // x + 5 does not fit an int here; the block has to come out empty instead of wrapping
        // round into the logo.
        QTest::newRow("am Ende des Zahlenbereichs") << QSize(97, 26) << 2147483646 << 0 << 5 << QRect();
    }
    void punktSetzen()
    {
        QFETCH(QSize, logo);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, breite);
        QFETCH(QRect, gesetzt);
        Editordokument d;
        d.picEditKlein().GroesseSetzen(logo);
        // The call has to report true for the rows that draw nothing, too. The value 0x0000FF is
        // red, since the lowest byte holds red.
        QVERIFY(d.PunktSetzen(x, y, 0x0000FF, qint16(breite)));
        const QImage &bild = d.picEditKlein().bild();
        for (int j = 0; j < bild.height(); ++j)
            for (int i = 0; i < bild.width(); ++i) {
                // An empty QRect contains no point, so those rows expect grey everywhere.
                const QColor erwartet = gesetzt.contains(i, j) ? QColor(255, 0, 0) : alsFarbe(Hintergrundgrau);
                QVERIFY2(bild.pixel(i, j) == erwartet.rgb(), qPrintable(QStringLiteral("(%1, %2)").arg(i).arg(j)));
            }
    }

    void farbwerte_data()
    {
        QTest::addColumn<int>("farbe");
        QTest::addColumn<uint>("wert");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("Schwarz") << int(platform::Farbe::Schwarz) << 0x000000u << QColor(0, 0, 0);
        QTest::newRow("Weiss") << int(platform::Farbe::Weiss) << 0xFFFFFFu << QColor(255, 255, 255);
        QTest::newRow("Rot") << int(platform::Farbe::Rot) << 0x0000FFu << QColor(255, 0, 0);
        QTest::newRow("Grün") << int(platform::Farbe::Gruen) << 0x00FF00u << QColor(0, 255, 0);
        QTest::newRow("Blau") << int(platform::Farbe::Blau) << 0xFF0000u << QColor(0, 0, 255);
    }
    void farbwerte()
    {
        QFETCH(int, farbe);
        QFETCH(uint, wert);
        QCOMPARE(malwertVon(platform::Farbe(farbe)), Farbwert(wert));
        QTEST(alsFarbe(wert), "rgb");
    }

    void malfarbeUndBreite()
    {
        Editordokument d;
        QCOMPARE(d.Malfarbe(), Farbwert(0));
        QCOMPARE(d.Breite(), 1);
        d.MalfarbeSetzen(0xFF0000);
        QCOMPARE(d.Malfarbe(), Farbwert(0xFF0000));
        // Numbers outside 1 to 5 land on the nearer end: 6 gives 5, 0 gives 1. The document does
        // this itself, without the scroll bar.
        for (const auto &[verlangt, erhalten] : {std::pair{3, 3}, {5, 5}, {6, 5}, {0, 1}}) {
            d.BreiteSetzen(verlangt);
            QCOMPARE(d.Breite(), erhalten);
        }
    }
};

QTEST_MAIN(tst_editordokument)
#include "tst_editordokument.moc"
