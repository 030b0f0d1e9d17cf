// The model table: how the phone's answer and the model index find a model.

#include "link/Telefonkanal.h"
#include "platform/Modelle.h"

#include <QTest>

class tst_modelle : public QObject {
    Q_OBJECT

private slots:
    // The phone's "AT+CGMM" answer is compared exactly: case and length count.
    void modellNachName_data()
    {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<int>("index");
        QTest::newRow("R10") << QByteArray("R10") << 1;
        QTest::newRow("P60a") << QByteArray("P60a") << 2;
        QTest::newRow("N60a") << QByteArray("N60a") << 3;
        QTest::newRow("T60a") << QByteArray("T60a") << 4;
        QTest::newRow("VX70") << QByteArray("VX70") << 5;
        QTest::newRow("klein geschrieben") << QByteArray("vx70") << 0;
        QTest::newRow("mit Leerzeichen") << QByteArray("R10 ") << 0;
        QTest::newRow("Anfang eines Namens") << QByteArray("P60") << 0;
        QTest::newRow("leer") << QByteArray() << 0;
        QTest::newRow("Modem") << QByteArray("US Robotics") << 0;
    }
    void modellNachName()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(int, index);
        QCOMPARE(platform::ModellIndexFuerName(antwort), index);
    }

    void modellNachIndex()
    {
        for (qint32 index = 1; index <= 5; ++index) {
            const platform::Modell *modell = platform::ModellFuer(index);
            QVERIFY(modell);
            QCOMPARE(modell->index, index);
            QCOMPARE(platform::ModellIndexFuerName(modell->name), index);
        }
        for (qint32 index : {0, -1, 6, 1000})
            QVERIFY(!platform::ModellFuer(index));
    }

    // A channel's model is the table row of the index the search set.
    void kanalmodellFolgtTelefontyp()
    {
        Telefonkanal kanal;
        QVERIFY(!kanal.modell());
        kanal.setzeTelefontyp(4);
        QCOMPARE(QByteArray(kanal.modell()->name), QByteArray("T60a"));
        kanal.setzeTelefontyp(0);
        QVERIFY(!kanal.modell());
    }

    // The conversion draws one pixel beyond the logo each way.
    void zeichenrechteck()
    {
        const QList<QSize> erwartet = {{98, 27}, {102, 22}, {102, 22}, {102, 44}, {102, 47}};
        for (const platform::Modell &modell : platform::Modelle())
            QCOMPARE(modell.zeichenrechteck(), erwartet.at(modell.index - 1));
    }
};

QTEST_GUILESS_MAIN(tst_modelle)
#include "tst_modelle.moc"
