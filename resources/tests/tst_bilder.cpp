#include "Bilderliste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

namespace {

// Where the link pointer's hot spot lies: the tip of the index finger.
constexpr QPoint zeigerSpitze(11, 1);

QImage laden(const QString &pfad)
{
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true);
    return leser.read().convertToFormat(QImage::Format_ARGB32);
}

double helligkeit(QRgb farbe)
{
    return (0.299 * qRed(farbe) + 0.587 * qGreen(farbe) + 0.114 * qBlue(farbe)) / 255.0;
}

// The darkest and the brightest pixel of an area, to judge whether text reads on it.
struct Spanne {
    double dunkelster = 1.0;
    double hellster = 0.0;
};

Spanne helligkeiten(const QImage &bild, const QRect &flaeche)
{
    Spanne spanne;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
        for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
            const double h = helligkeit(bild.pixel(x, y));
            spanne.dunkelster = qMin(spanne.dunkelster, h);
            spanne.hellster = qMax(spanne.hellster, h);
        }
    }
    return spanne;
}

QString hilfeText(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(datei.readAll());
    return utf8.hasError() ? QString() : text;
}

// The pictures the help page shows, as it names them (../bilder/…).
QStringList hilfeBilder(const QString &text)
{
    QStringList bilder;
    static const QRegularExpression verweis(QStringLiteral("src=\"(\\.\\./bilder/[^\"]+)\""));
    for (const auto &treffer : verweis.globalMatch(text))
        bilder.append(treffer.captured(1));
    bilder.removeDuplicates();
    return bilder;
}

} // namespace

class tst_Bilder : public QObject {
    Q_OBJECT
private slots:
    void groesse_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QSize>("groesse");
        for (const Bild &bild : programmBilder())
            QTest::newRow(qPrintable(bild.pfad)) << bild.pfad << bild.groesse;
    }

    // Every window places its pictures by pixel, so each must have its exact size.
    void groesse()
    {
        QFETCH(QString, pfad);
        QFETCH(QSize, groesse);
        const QImage bild = laden(pfad);
        QVERIFY2(!bild.isNull(), qPrintable(pfad + QStringLiteral(" fehlt oder lässt sich nicht lesen")));
        QCOMPARE(bild.size(), groesse);
    }

    void doppelteGroesse_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QSize>("groesse");
        for (const Bild &bild : programmBilder()) {
            QString doppelt = bild.pfad;
            doppelt.insert(doppelt.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
            if (QFile::exists(doppelt))
                QTest::newRow(qPrintable(doppelt)) << doppelt << bild.groesse * 2;
        }
    }

    // A scaled screen shows the rendering at twice the size in place of the
    // picture, laid out at the picture's size: it must be exactly twice as large.
    void doppelteGroesse()
    {
        QFETCH(QString, pfad);
        QFETCH(QSize, groesse);
        QCOMPARE(laden(pfad).size(), groesse);
    }

    // The previews are blanked with exactly this grey.
    void hintergrundIstHellgrau()
    {
        const QImage bild = laden(QStringLiteral(":/bilder/hintergrund.png"));
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                QCOMPARE(bild.pixel(x, y), qRgb(191, 191, 191));
    }

    void telefonFreigestellt_data()
    {
        QTest::addColumn<QString>("modell");
        for (const char *modell : {"r10", "p60a", "n60a", "t60a", "vx70"})
            QTest::newRow(modell) << QString::fromLatin1(modell);
    }

    // The phones stand on the window's colour ramp: the corners must let it show.
    void telefonFreigestellt()
    {
        QFETCH(QString, modell);
        const QImage bild = laden(QStringLiteral(":/bilder/telefon_%1.png").arg(modell));
        const int r = bild.width() - 1, u = bild.height() - 1;
        for (const QPoint ecke : {QPoint(0, 0), QPoint(r, 0), QPoint(0, u), QPoint(r, u)})
            QCOMPARE(qAlpha(bild.pixel(ecke)), 0);
        QCOMPARE(qAlpha(bild.pixel(bild.width() / 2, bild.height() / 2)), 255);
    }

    // The start window writes on its splash: "F1 - Hilfe" in white at 3,275 and
    // the version in black at 64,136. Both must stay readable.
    void splashLaesstTextLesbar()
    {
        const QImage bild = laden(QStringLiteral(":/bilder/splash.png"));
        QVERIFY2(helligkeiten(bild, QRect(3, 275, 60, 14)).hellster < 0.35, "weiße Schrift auf zu hellem Grund");
        QVERIFY2(helligkeiten(bild, QRect(64, 136, 45, 14)).dunkelster > 0.55, "schwarze Schrift auf zu dunklem Grund");
    }

    // The Ende button appears at 3,321 over the closing picture: that corner stays plain.
    void abschiedHatRuhigeEcke()
    {
        const QImage bild = laden(QStringLiteral(":/bilder/abschied.png"));
        const Spanne ecke = helligkeiten(bild, QRect(3, 321, 57, 33));
        QVERIFY(ecke.hellster - ecke.dunkelster < 0.1);
    }

    void zeigerSpitzeIstOben()
    {
        const QImage bild = laden(QStringLiteral(":/bilder/zeiger_link.png"));
        QCOMPARE(qAlpha(bild.pixel(zeigerSpitze)), 255);
        for (int x = 0; x < bild.width(); ++x)
            QVERIFY(qAlpha(bild.pixel(x, zeigerSpitze.y() - 1)) < 64);
    }

    void hilfeseite_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("Ressource") << QStringLiteral(":/hilfe/zevizizaz.html");
        QTest::newRow("neben dem Programm") << QStringLiteral(ZEVIZIZAZ_HILFE_ORDNER "/zevizizaz.html");
    }

    // F1 opens the page in a browser; the display-metrics warning sends the user
    // to its section on the standard font, and every picture it shows must load.
    void hilfeseite()
    {
        QFETCH(QString, pfad);
        const QString text = hilfeText(pfad);
        QVERIFY2(!text.isEmpty(), "Hilfeseite fehlt oder ist kein UTF-8");
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(text.contains(QStringLiteral("Hinweise zum Umschalten auf die Standardschriftart")));
        QVERIFY(text.contains(QStringLiteral("QT_FONT_DPI=96")));

        const QStringList bilder = hilfeBilder(text);
        QVERIFY(!bilder.isEmpty());
        const QDir ordner = QFileInfo(pfad).dir();
        for (const QString &bild : bilder)
            QVERIFY2(!laden(QDir::cleanPath(ordner.filePath(bild))).isNull(), qPrintable(bild));
    }
};

QTEST_GUILESS_MAIN(tst_Bilder)
#include "tst_bilder.moc"
