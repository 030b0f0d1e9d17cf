// The object workflows' result values on a scripted phone: what each kind
// of reply makes of a read, and a refused delete.

#include "Dateien.h"
#include "ScriptedSerialPort.h"

#include "link/Objektablauf.h"
#include "link/Objekttyp.h"
#include "link/Telefonkanal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;
using Art = objektablauf::Ergebnis::Art;

// Lets Art serve as a column type in the test tables; it has to stand at global scope, ahead of
// the first addColumn<Art>.
Q_DECLARE_METATYPE(Art)

namespace {

// Used both as the bytes the scripted port waits for and as the command a failed transfer must
// report, so its closing CR counts in both.
const QByteArray LeseBefehl = QByteArrayLiteral("AT^KBNR=\"BMP\",0\r");
const QByteArray Alt = QByteArrayLiteral("was vorher da war");

// The scripted reply starts with the echo of the command, then come the data and the final OK.
Antwort leseantwort(const QByteArray &daten) { return Antwort::text(LeseBefehl + "\r\n" + daten + "\r\n\r\nOK\r\n"); }

} // namespace

class tst_objektablauf : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    std::optional<ScriptedSerialPort> port_;
    // Holds a pointer to the port in port_, so it is declared after it and destroyed before it.
    std::optional<Telefonkanal> kanal_;

private slots:
    void init()
    {
        // The old channel goes first, because the next line destroys the port it was given.
        kanal_.reset();
        port_.emplace();
        port_->open();
        kanal_.emplace(&*port_);
    }

    void lesen_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<Art>("art");
        // Empty means that no file is put there beforehand and none may exist afterwards.
        QTest::addColumn<QByteArray>("datei");
        // 424D01 decodes to three bytes and a 0x00 is appended; the explicit length 4 keeps that
        // last byte in the expected value.
        QTest::newRow("Logo") << leseantwort("^KBNR: \"BMP\",0,1,1\r\n424D01") << "logo.bmp" << Art::Erfolg
                              << QByteArray("BM\x01\x00", 4);
        QTest::newRow("kein Logo im Telefon")
            << Antwort::text(LeseBefehl + "\r\nOK\r\n") << "logo.bmp" << Art::KeinObjekt << Alt;
        // The header announces two blocks and only one follows.
        QTest::newRow("Antwort anderer Form")
            << leseantwort("^KBNR: \"BMP\",0,1,2\r\n424D01") << "logo.bmp" << Art::AntwortFehlerhaft << Alt;
        QTest::newRow("abgelehnt") << Antwort::text(LeseBefehl + "\r\n+CME ERROR: 3\r\n") << "logo.bmp"
                                   << Art::Uebertragung << Alt;
        QTest::newRow("Ordner fehlt") << leseantwort("^KBNR: \"BMP\",0,1,1\r\n424D01") << "fehlt/logo.bmp"
                                      << Art::DateiFehler << QByteArray();
    }
    void lesen()
    {
        QFETCH(Antwort, antwort);
        QFETCH(QString, ziel);
        QFETCH(Art, art);
        QFETCH(QByteArray, datei);
        const QString pfad = ordner_.filePath(ziel);
        // The success row starts with an old file too, so it also shows that old content is
        // replaced.
        if (!datei.isEmpty())
            QVERIFY(dateiAnlegen(pfad, Alt));
        port_->wennGleich(LeseBefehl).antworte(antwort);

        const objektablauf::Ergebnis ergebnis = objektablauf::Lesen(*kanal_, objekttyp::Logo, 0, pfad);

        QCOMPARE(ergebnis.art, art);
        // Finding no object counts as an answer, not as a failure, so it carries no text, just
        // like success.
        QCOMPARE(ergebnis.text.isEmpty(), art == Art::Erfolg || art == Art::KeinObjekt);
        if (art == Art::Uebertragung) {
            QCOMPARE(ergebnis.befehl, LeseBefehl);
            QVERIFY(ergebnis.text.endsWith(QString::fromLatin1(LeseBefehl)));
            // The phone's refusal, carried with its number.
            QCOMPARE(ergebnis.kanal.grund, Kanalergebnis::Grund::Verweigert);
            QCOMPARE(ergebnis.kanal.cmeCode, std::optional<int>(3));
        }
        if (art == Art::DateiFehler)
            QVERIFY(!QFile::exists(pfad));
        else
            QCOMPARE(dateiInhalt(pfad), datei);
    }

    void loeschenAbgelehnt()
    {
        const QByteArray befehl = QByteArrayLiteral("AT^KBNW=\"MID\",2,0\r");
        port_->wennGleich(befehl).antworte(Antwort::text(befehl + "\r\n+CME ERROR: 3\r\n"));
        const objektablauf::Ergebnis ergebnis = objektablauf::Loeschen(*kanal_, objekttyp::Klingelton, 2);
        QCOMPARE(ergebnis.art, Art::Uebertragung);
        QCOMPARE(ergebnis.befehl, befehl);
        QCOMPARE(ergebnis.kanal.grund, Kanalergebnis::Grund::Verweigert);
        QCOMPARE(ergebnis.kanal.cmeCode, std::optional<int>(3));
        // Exactly one write: the refused delete is neither repeated nor followed by another
        // command.
        QCOMPARE(port_->geschrieben(), QList<QByteArray>{befehl});
    }
};

QTEST_GUILESS_MAIN(tst_objektablauf)
#include "tst_objektablauf.moc"
