// Graphical buttons: the picture above the caption, or the caption alone.
#include "platform/Steuerelemente.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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
};

QTEST_MAIN(tst_steuerelemente)
#include "tst_steuerelemente.moc"
