// The program's pictures on a screen scaled to 200 %: the rendering at twice
// the size where there is one, laid out at the picture's own size.
#include "platform/Steuerelemente.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool ablegen(const QString &pfad, QSize groesse, QColor farbe)
{
    QImage bild(groesse, QImage::Format_ARGB32);
    bild.fill(farbe);
    return bild.save(pfad);
}

} // namespace

class tst_programmbild : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        // The two renderings told apart by their colour.
        QVERIFY(ablegen(ordner_.filePath("knopf.png"), {26, 20}, Qt::red));
        QVERIFY(ablegen(ordner_.filePath("knopf@2x.png"), {52, 40}, Qt::blue));
        QVERIFY(ablegen(ordner_.filePath("nur_einfach.png"), {26, 20}, Qt::green));
    }

    void doppelteDarstellung()
    {
        const QPixmap bild = platform::ProgrammBild(ordner_.filePath("knopf.png"));
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        QCOMPARE(bild.size(), QSize(52, 40));
        QCOMPARE(bild.deviceIndependentSize(), QSizeF(26, 20));
        QCOMPARE(bild.toImage().pixelColor(0, 0), QColor(Qt::blue));
    }

    // Without a rendering at twice the size the picture itself, scaled by Qt.
    void ohneDoppelteDarstellung()
    {
        const QPixmap bild = platform::ProgrammBild(ordner_.filePath("nur_einfach.png"));
        QCOMPARE(bild.devicePixelRatio(), 1.0);
        QCOMPARE(bild.size(), QSize(26, 20));
        QCOMPARE(bild.toImage().pixelColor(0, 0), QColor(Qt::green));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_programmbild test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmbild.moc"
