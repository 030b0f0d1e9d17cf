// A ringtone file made ready to send, as both programs make it: which MIDI
// files count as whole and readable, and what the preparation gives for
// each kind of file.

#include "Dateien.h"
#include "Klingeltondatei.h"
#include "MidiTestdatei.h"

#include "ringtone/Klingeltondatei.h"
#include "ringtone/Klingeltonvorbereitung.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the lowest `laenge` bytes of `wert`, most significant first, as MIDI stores its numbers:
// grossEndig(480, 2) gives 01 E0. Higher bytes are dropped without notice, and `laenge` must not
// exceed 4, since a shift by 32 or more is undefined for a quint32.
QByteArray grossEndig(quint32 wert, int laenge)
{
    QByteArray d;
    for (int i = laenge - 1; i >= 0; --i)
        d += char((wert >> (8 * i)) & 0xFF);
    return d;
}

// The length field counts the content alone, not the eight bytes of type and length: the 12 bytes
// of Spur make a chunk of 20.
QByteArray chunk(const QByteArray &art, const QByteArray &inhalt)
{
    return art + grossEndig(quint32(inhalt.size()), 4) + inhalt;
}

// A header chunk of `kopfLaenge` bytes (the six fields and padding).
QByteArray kopf(int format, int spuren, quint16 teilung, int kopfLaenge = 6)
{
    QByteArray felder = grossEndig(quint32(format), 2) + grossEndig(quint32(spuren), 2) + grossEndig(teilung, 2);
    return chunk("MThd", felder + QByteArray(kopfLaenge - 6, '\0'));
}

// Three events, each led by its delta time: note 3C on at once, off after 0x60 = 96 ticks (a
// quarter at division 96), then the end-of-track event FF 2F 00.
const QByteArray Spur = QByteArray::fromHex("00903C40" "60803C00" "00FF2F00");

} // namespace

// Both tests are table-driven: Qt Test calls the _data slot first, then the slot of the same name
// once for each row. The temporary directory belongs to the object, so all rows share it.
class tst_klingeltonvorbereitung : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void gueltigeMidi_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("gueltig");
        const QByteArray spur = chunk("MTrk", Spur);
        QTest::newRow("Format 0") << kopf(0, 1, 96) + spur << true;
        QTest::newRow("Format 1, zwei Spuren") << kopf(1, 2, 480) + spur + spur << true;
        QTest::newRow("Format 2") << kopf(2, 1, 96) + spur << true;
        // The set top bit selects SMPTE time: E7 is -25 as a signed byte, so 25 frames a second,
        // and 0x28 makes 40 ticks a frame.
        QTest::newRow("SMPTE-Zeit") << kopf(0, 1, 0xE728) + spur << true;
        // The track is found only by following the header's stated length of 8; assuming 6 would
        // land on the padding.
        QTest::newRow("längerer Kopf") << kopf(0, 1, 96, 8) + spur << true;
        QTest::newRow("fremder Block vor der Spur") << kopf(0, 1, 96) + chunk("XFIH", "abc") + spur << true;
        QTest::newRow("Bytes nach der letzten Spur") << kopf(0, 1, 96) + spur + QByteArray(3, '\0') << true;
        QTest::newRow("Testdatei") << MidiTestdatei(40) << true;
        QTest::newRow("Test-Klingelton") << klingeltonDatei(600) << true;
        QTest::newRow("leer") << QByteArray() << false;
        QTest::newRow("Text") << QByteArray("kein MIDI, nur Text") << false;
        QTest::newRow("nur MThd") << QByteArray("MThd") << false;
        QTest::newRow("Kopf ohne Spur") << kopf(0, 1, 96) << false;
        // The header promises two tracks and one follows.
        QTest::newRow("eine Spur zu wenig") << kopf(1, 2, 96) + spur << false;
        QTest::newRow("Format 3") << kopf(3, 1, 96) + spur << false;
        QTest::newRow("keine Spur gezählt") << kopf(0, 0, 96) + spur << false;
        QTest::newRow("Teilung 0") << kopf(0, 1, 0) + spur << false;
        // The division as a whole is not zero here, only its low byte, so a plain test against 0
        // would miss it.
        QTest::newRow("SMPTE ohne Ticks je Bild") << kopf(0, 1, 0xE700) + spur << false;
        // Built without kopf(), which writes at least six bytes; this header holds four.
        QTest::newRow("Kopf zu kurz") << chunk("MThd", grossEndig(0, 2) + grossEndig(1, 2)) + spur << false;
        // Cuts the last byte of the end-of-track event, so the chunk states 12 bytes and 11
        // remain.
        QTest::newRow("Spur abgeschnitten") << (kopf(0, 1, 96) + spur).chopped(1) << false;
        // 3C is a data byte, and no earlier event has set a running status it could continue.
        QTest::newRow("Datenbyte ohne Status")
            << kopf(0, 1, 96) + chunk("MTrk", QByteArray::fromHex("003C40" "00FF2F00")) << false;
        QTest::newRow("undefinierter Status")
            << kopf(0, 1, 96) + chunk("MTrk", QByteArray::fromHex("00F4" "00FF2F00")) << false;
        // A delta time may take four bytes at most; this one takes five.
        QTest::newRow("Zeitabstand zu lang")
            << kopf(0, 1, 96) + chunk("MTrk", QByteArray::fromHex("FFFFFFFF7F903C40")) << false;
    }
    void gueltigeMidi()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, gueltig);
        QCOMPARE(klingeltondatei::IstGueltigeMidi(datei), gueltig);
    }

    // What the preparation gives: the bytes, the file too large with the
    // fitting on offer, or the failure with its kind and a reason naming
    // the file.
    void vorbereiten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("ergebnis");
        // Read only when a failure is expected; the 0 in the other rows is a filler.
        QTest::addColumn<int>("fehler");
        using F = klingeltondatei::Klingelton::Fehler;
        QTest::newRow("MIDI") << "ton.mid" << MidiTestdatei(20) << "bereit" << 0;
        // Together with the 1471 row this pins the limit of 1470 as inclusive.
        QTest::newRow("SRT") << "ton.srt" << klingeltonDatei(1470) << "bereit" << 0;
        QTest::newRow("RTTTL") << "lied.rtttl" << QByteArray("Lied:d=4,o=5,b=120:c,e,g") << "bereit" << 0;
        QTest::newRow("zu groß") << "lang.mid" << MidiTestdatei(400) << "zu groß" << 0;
        QTest::newRow("zu groß, ohne Noten") << "lang.mid" << klingeltonDatei(1471) << "zu groß" << 0;
        QTest::newRow("abgeschnitten") << "kaputt.mid" << MidiTestdatei(20).chopped(3) << "fehler" << int(F::KeineMidi);
        // Damage takes precedence over size: no shortening is offered for a broken file.
        QTest::newRow("abgeschnitten und zu groß")
            << "kaputt.mid" << MidiTestdatei(400).chopped(3) << "fehler" << int(F::KeineMidi);
        // The same text as in the RTTTL row above; only the suffix turns it into a failure.
        QTest::newRow("RTTTL als .mid") << "lied.mid" << QByteArray("Lied:d=4,o=5,b=120:c,e,g") << "fehler"
                                        << int(F::KeineMidi);
        QTest::newRow("leer") << "leer.mid" << QByteArray() << "fehler" << int(F::Leer);
        QTest::newRow("MIDI als .imy") << "ton.imy" << MidiTestdatei(4) << "fehler" << int(F::Fehlerhaft);
        QTest::newRow("unbekannt") << "notiz.txt" << QByteArray("Einkaufsliste") << "fehler" << int(F::UnbekannteArt);
        // Without a suffix the content has to decide.
        QTest::newRow("MIDI ohne Endung") << "ton" << MidiTestdatei(4) << "bereit" << 0;
    }
    void vorbereiten()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, ergebnis);
        QFETCH(int, fehler);
        // lang.mid and kaputt.mid each serve two rows, so the later row relies on dateiAnlegen
        // replacing the earlier content.
        const QString pfad = ordner_.filePath(name);
        QVERIFY(dateiAnlegen(pfad, inhalt));

        const klingeltonvorbereitung::Ergebnis vorbereitet = klingeltonvorbereitung::Vorbereiten(pfad, 1470);

        if (ergebnis == "bereit") {
            // get_if gives null for any other alternative, and QVERIFY then leaves the slot before
            // the pointer is used.
            const auto *bereit = std::get_if<klingeltonvorbereitung::Bereit>(&vorbereitet);
            QVERIFY(bereit);
            QVERIFY(klingeltondatei::IstGueltigeMidi(bereit->daten));
            QVERIFY(!bereit->angepasst());
            // MIDI input must come through byte for byte; converted RTTTL has no original to
            // compare with, so validity is enough.
            if (klingeltondatei::IstMidi(inhalt))
                QCOMPARE(bereit->daten, inhalt);
        } else if (ergebnis == "zu groß") {
            const auto *zuGross = std::get_if<klingeltonvorbereitung::ZuGross>(&vorbereitet);
            QVERIFY(zuGross);
            QCOMPARE(zuGross->groesse, inhalt.size());
            // Either outcome is accepted: an offer that fits once taken, or no offer and a text
            // saying why.
            if (zuGross->angebot) {
                const klingeltonvorbereitung::Bereit angenommen = zuGross->annehmen();
                QVERIFY(angenommen.angepasst());
                QVERIFY(angenommen.daten.size() <= 1470);
                QVERIFY(klingeltondatei::IstGueltigeMidi(angenommen.daten));
                QVERIFY(angenommen.anpassung->sekunden > 0);
            } else {
                QVERIFY(!zuGross->angebot.fehler.isEmpty());
            }
        } else {
            const auto *fehlschlag = std::get_if<klingeltonvorbereitung::Fehlschlag>(&vorbereitet);
            QVERIFY(fehlschlag);
            QCOMPARE(int(fehlschlag->art), fehler);
            QVERIFY2(fehlschlag->grund.contains(name), qPrintable(fehlschlag->grund));
        }
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_klingeltonvorbereitung)
#include "tst_klingeltonvorbereitung.moc"
