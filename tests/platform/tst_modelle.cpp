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

    // The rows are numbered from 1 in their order, each found by its index
    // and its name; no other index finds one.
    void modellNachIndex()
    {
        const auto modelle = platform::Modelle();
        QVERIFY(!modelle.empty());
        for (std::size_t i = 0; i < modelle.size(); ++i) {
            const qint32 index = qint32(i + 1);
            QCOMPARE(modelle[i].index, index);
            QCOMPARE(platform::ModellFuer(index), &modelle[i]);
            QCOMPARE(platform::ModellIndexFuerName(modelle[i].name), index);
        }
        for (qint32 index : {0, -1, qint32(modelle.size()) + 1, 1000})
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
    void zeichenrechteck_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("rechteck");
        QTest::newRow("R10") << 1 << QSize(98, 27);
        QTest::newRow("P60a") << 2 << QSize(102, 22);
        QTest::newRow("N60a") << 3 << QSize(102, 22);
        QTest::newRow("T60a") << 4 << QSize(102, 44);
        QTest::newRow("VX70") << 5 << QSize(102, 47);
    }
    void zeichenrechteck()
    {
        QFETCH(int, index);
        const platform::Modell *modell = platform::ModellFuer(index);
        QVERIFY(modell);
        QTEST(modell->zeichenrechteck(), "rechteck");
    }
};

QTEST_GUILESS_MAIN(tst_modelle)
#include "tst_modelle.moc"
