#include "Dateien.h"
#include "Fifo.h"
#include "Kindprozess.h"
#include "platform/Datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr auto OrdnerRechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr auto NurLesenUndBetreten = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::ExeOther;
constexpr auto AlleLesen = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto AlleSchreiben = AlleLesen | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// A second hard link to the same file.
bool festerVerweis(const QString &datei, const QString &verweis)
{
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(datei).constData(), QFile::encodeName(verweis).constData()) == 0;
#else
    return QFile::copy(datei, verweis);
#endif
}

} // namespace

class tst_Datei : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner_;

    // Reachable for every user, as the tests in a child process of another user need.
    QString ordner() const { return ordner_->path(); }
    QString fest() const { return ordner() + QStringLiteral("/fest"); }
    QStringList dateienIn(const QString &ordner) const
    {
        return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void init()
    {
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner_->isValid());
        QVERIFY(QFile::setPermissions(ordner(), OrdnerRechte));
    }

    void cleanup()
    {
        // A folder left read-only must still go.
        QFile::setPermissions(fest(), OrdnerRechte);
        ordner_.reset();
    }

    // In a writable folder the new content arrives under a temporary name and
    // replaces the file whole: another link to the old file keeps the old bytes.
    void ersetztDieDateiGanz_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("alt");
        QTest::addColumn<QByteArray>("neu");
        QTest::newRow("neue Datei") << std::optional<QByteArray>() << QByteArray("BM\0\x01", 4);
        QTest::newRow("kürzer über länger") << std::optional<QByteArray>(QByteArray(5000, 'x')) << QByteArray("neu");
        QTest::newRow("länger über kürzer") << std::optional<QByteArray>("alt") << QByteArray(5000, 'n');
        QTest::newRow("leer über Inhalt") << std::optional<QByteArray>("alt") << QByteArray();
    }

    void ersetztDieDateiGanz()
    {
        QFETCH(std::optional<QByteArray>, alt);
        QFETCH(QByteArray, neu);
        const QString pfad = ordner() + QStringLiteral("/datei.bin");
        const QString verweis = ordner() + QStringLiteral("/verweis.bin");
        if (alt) {
            QVERIFY(dateiAnlegen(pfad, *alt));
            QVERIFY(festerVerweis(pfad, verweis));
        }

        QVERIFY(platform::DateiSchreiben(pfad, neu));

        QCOMPARE(dateiInhalt(pfad), neu);
        if (alt) {
            QCOMPARE(dateiInhalt(verweis), *alt);
            QCOMPARE(dateienIn(ordner()), (QStringList{"datei.bin", "verweis.bin"}));
        } else {
            QCOMPARE(dateienIn(ordner()), QStringList{"datei.bin"});
        }
    }

    // What a read may write into: a regular file or a new name, through a
    // link too; never a folder, a device or a FIFO, which the write leaves
    // as it was (before, the new file was renamed over it).
    void nurInEineDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<char>("art");
        QTest::addColumn<char>("verweisAuf");
        QTest::addColumn<platform::Zielart>("zielart");
        QTest::newRow("kein Name") << QString() << '-' << '-' << platform::Zielart::KeinName;
        QTest::newRow("neu") << "neu.bin" << '-' << '-' << platform::Zielart::Datei;
        QTest::newRow("Datei") << "da.bin" << 'f' << '-' << platform::Zielart::Datei;
        QTest::newRow("Verweis auf Datei") << "verweis.bin" << '-' << 'f' << platform::Zielart::Datei;
        QTest::newRow("Ordner") << "ordner" << 'd' << '-' << platform::Zielart::Ordner;
        QTest::newRow("FIFO") << "fifo" << 'p' << '-' << platform::Zielart::KeineDatei;
        QTest::newRow("Verweis auf FIFO") << "verweis" << '-' << 'p' << platform::Zielart::KeineDatei;
        QTest::newRow("Gerät") << "null" << 'c' << '-' << platform::Zielart::KeineDatei;
    }

    void nurInEineDatei()
    {
        QFETCH(QString, name);
        QFETCH(char, art);
        QFETCH(char, verweisAuf);
        QFETCH(platform::Zielart, zielart);
        const QString pfad = name.isEmpty() ? QString() : ordner() + '/' + name;
        const QString ziel = verweisAuf == '-' ? pfad : ordner() + "/ziel";
        const char zielArt = verweisAuf == '-' ? art : verweisAuf;
        if (zielArt == 'f') {
            QVERIFY(dateiAnlegen(ziel, "alt"));
        } else if (zielArt != '-') {
            if (const QString grund = knotenAnlegen(ziel, zielArt); !grund.isEmpty())
                QSKIP(qPrintable(grund));
        }
        if (verweisAuf != '-')
            QVERIFY(QFile::link(ziel, pfad));

        QCOMPARE(platform::ZielPruefen(pfad), zielart);
        const bool schreibbar = zielart == platform::Zielart::Datei;
        QCOMPARE(platform::DateiSchreiben(pfad, "neu"), schreibbar);
        if (schreibbar) {
            QCOMPARE(dateiInhalt(ziel), QByteArray("neu"));
        } else if (!name.isEmpty()) {
            QCOMPARE(knotenArt(ziel), zielArt);
            QCOMPARE(knotenArt(pfad), verweisAuf == '-' ? art : 'l');
        }
    }

    // A write that fails half-way (here: the file size limit, as a full disk
    // does) keeps the old file byte for byte and leaves no temporary file
    // behind. Fewer bytes than Qt's write buffer fail only when the buffer is
    // flushed, which the commit did not notice: the short file replaced the
    // old one and the write was reported done.
    void scheiterndesSchreibenBehaeltDieAlteDatei_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::newRow("mehr als der Puffer") << 64 * 1024;
        QTest::newRow("weniger als der Puffer") << 2000;
    }

    void scheiterndesSchreibenBehaeltDieAlteDatei()
    {
        QFETCH(int, groesse);
        const QString pfad = ordner() + QStringLiteral("/datei.bin");
        const QByteArray alt(100, 'a');
        QVERIFY(dateiAnlegen(pfad, alt));

        const KindErgebnis e = imKindprozess([] { return dateiGroesseBegrenzen(1000); },
                                             [&pfad, groesse] { return platform::DateiSchreiben(pfad, QByteArray(groesse, 'b')) ? 1 : 0; });
        if (!e.code)
            QSKIP(qPrintable(e.grund));

        QCOMPARE(*e.code, 0);
        QCOMPARE(dateiInhalt(pfad), alt);
        QCOMPARE(dateienIn(ordner()), QStringList{"datei.bin"});
    }

    // A folder the user may not write: a file the user may write is written in
    // place; one the user may not write, or a missing one, is refused and left
    // as it was.
    void ordnerOhneSchreibrecht_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("alt");
        QTest::addColumn<QFile::Permissions>("rechte");
        QTest::addColumn<QByteArray>("neu");
        QTest::addColumn<bool>("geschrieben");

        const QByteArray neu = "BM neu";
        QTest::newRow("beschreibbar, kürzer über länger")
            << std::optional<QByteArray>(QByteArray(5000, 'x')) << QFile::Permissions(AlleSchreiben) << neu << true;
        QTest::newRow("beschreibbar, länger über kürzer")
            << std::optional<QByteArray>("alt") << QFile::Permissions(AlleSchreiben) << QByteArray(5000, 'n') << true;
        QTest::newRow("beschreibbar, leer") << std::optional<QByteArray>("alt") << QFile::Permissions(AlleSchreiben)
                                            << QByteArray() << true;
        QTest::newRow("schreibgeschützt") << std::optional<QByteArray>("alt") << QFile::Permissions(AlleLesen) << neu
                                          << false;
        QTest::newRow("keine Datei") << std::optional<QByteArray>() << QFile::Permissions() << neu << false;
    }

    void ordnerOhneSchreibrecht()
    {
        QFETCH(std::optional<QByteArray>, alt);
        QFETCH(QFile::Permissions, rechte);
        QFETCH(QByteArray, neu);
        QFETCH(bool, geschrieben);
        QVERIFY(QDir().mkdir(fest()));
        const QString pfad = fest() + QStringLiteral("/datei.bin");
        if (alt) {
            QVERIFY(dateiAnlegen(pfad, *alt));
            QVERIFY(QFile::setPermissions(pfad, rechte));
        }
        QVERIFY(QFile::setPermissions(fest(), NurLesenUndBetreten));

        const QString ordnerFest = fest();
        const KindErgebnis e = imKindprozess(
            [&ordnerFest] {
                const QString grund = alsUnprivilegierterNutzer();
                return grund.isEmpty() ? ordnerVerweigertNeueDateien(ordnerFest) : grund;
            },
            [&pfad, &neu] { return platform::DateiSchreiben(pfad, neu) ? 1 : 0; });
        if (!e.code)
            QSKIP(qPrintable(e.grund));

        QCOMPARE(*e.code, geschrieben ? 1 : 0);
        if (geschrieben)
            QCOMPARE(dateiInhalt(pfad), neu);
        else if (alt)
            QCOMPARE(dateiInhalt(pfad), *alt);
        else
            QVERIFY(!QFileInfo::exists(pfad));
        QCOMPARE(dateienIn(fest()), alt ? QStringList{"datei.bin"} : QStringList{});
    }

    // What an operation sends is read to its limit from a regular file only.
    void lesenBisZurGrenze_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("laenger");
        QTest::addColumn<qint64>("gelesen");
        using F = platform::Dateiinhalt::Fehler;
        QTest::newRow("leer") << qint64(0) << int(F::Leer) << false << qint64(0);
        QTest::newRow("unter der Grenze") << qint64(99) << int(F::Keiner) << false << qint64(99);
        QTest::newRow("genau die Grenze") << qint64(100) << int(F::Keiner) << false << qint64(100);
        QTest::newRow("ein Byte mehr") << qint64(101) << int(F::Keiner) << true << qint64(100);
        // Zeros that take no disk space: not read past the limit.
        QTest::newRow("1 GiB, dünn belegt") << (qint64(1) << 30) << int(F::Keiner) << true << qint64(100);
    }

    void lesenBisZurGrenze()
    {
        QFETCH(qint64, groesse);
        QFETCH(int, fehler);
        QFETCH(bool, laenger);
        QFETCH(qint64, gelesen);
        const QString pfad = ordner() + QStringLiteral("/datei");
        QVERIFY(dateiAnlegen(pfad, {}));
        QVERIFY(QFile::resize(pfad, groesse));
        const qint64 vorher = gelesenVomProzess();
        const platform::Dateiinhalt inhalt = platform::DateiLesen(pfad, 100);
        if (vorher >= 0)
            QCOMPARE_LE(gelesenVomProzess() - vorher, 64 * 1024); // QFile reads ahead in blocks
        QCOMPARE(int(inhalt.fehler), fehler);
        QCOMPARE(inhalt.laenger, laenger);
        QCOMPARE(inhalt.daten.size(), gelesen);
    }

    // A FIFO would block the open until a writer comes, /dev/zero never
    // ends and has no size: neither is opened as a file.
    void nurRegulaereDateien()
    {
        const QString rohr = ordner() + QStringLiteral("/rohr");
        Fifo fifo(rohr);
        if (!fifo.angelegt())
            QSKIP("no FIFO here");
        for (const QString &pfad : {rohr, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), ordner(),
                                    ordner() + QStringLiteral("/fehlt"), QString()}) {
            QFile datei;
            QVERIFY2(!platform::RegulaereDateiOeffnen(datei, pfad), qPrintable(pfad));
            QVERIFY(!datei.isOpen());
            QCOMPARE(int(platform::DateiLesen(pfad, 100).fehler), int(platform::Dateiinhalt::Fehler::Unlesbar));
        }
        QVERIFY2(!fifo.eingegriffen(), "das Öffnen wartete auf einen Schreiber");
        const QString echt = ordner() + QStringLiteral("/echt");
        QVERIFY(dateiAnlegen(echt, "Inhalt"));
        QFile datei;
        QVERIFY(platform::RegulaereDateiOeffnen(datei, echt));
        QCOMPARE(datei.readAll(), QByteArray("Inhalt"));

        // A link is followed unless links are refused (a backup's files).
        const QString verweis = ordner() + QStringLiteral("/verweis");
        QVERIFY(QFile::link(echt, verweis));
        QCOMPARE(platform::DateiLesen(verweis, 100).daten, QByteArray("Inhalt"));
        QFile ueberVerweis;
        QVERIFY(!platform::RegulaereDateiOeffnen(ueberVerweis, verweis, platform::Verweise::Ablehnen));
        QCOMPARE(int(platform::DateiLesen(verweis, 100, platform::Verweise::Ablehnen).fehler),
                 int(platform::Dateiinhalt::Fehler::Unlesbar));
    }
};

QTEST_GUILESS_MAIN(tst_Datei)
#include "tst_datei.moc"
