// The ringtone preview on its player seam: FluidSynth renders a
// MIDI file made here to audio that is not silent, the completion notice
// rewinds, an SRT file plays through its copy config/srttomid.mid, and a
// file that is no MIDI, a failed copy and a missing sound output take the
// mend paths (a message, the send button disabled, the program goes on).

#include "Dateien.h"
#include "Fifo.h"
#include "MidiAufzeichner.h"
#include "MidiTestdatei.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "platform/FluidSynthAbspieler.h"
#include "platform/MidiAbspieler.h"
#include "platform/Spieldauer.h"
#include "ringtone/Klingeltonanpassung.h"
#include "ringtone/Klingeltondatei.h"
#include "ringtone/Klingeltonvorschau.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <optional>
#include <vector>

using platform::FluidSynthAbspieler;

namespace {

// The largest absolute sample of a block.
float spitze(const std::vector<float> &a, const std::vector<float> &b)
{
    float m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max({m, std::fabs(a[i]), std::fabs(b[i])});
    return m;
}

// Renders up to `ms` of audio in 64-frame blocks; the loudest sample.
float rendern(FluidSynthAbspieler &spieler, int ms)
{
    std::vector<float> l(64), r(64);
    float m = 0;
    for (int n = 0; n < FluidSynthAbspieler::Abtastrate / 1000 * ms / 64; ++n) {
        spieler.rendern(l.data(), r.data(), 64);
        m = std::max(m, spitze(l, r));
    }
    return m;
}

const float Stille = 1e-4f;
const QString Titel = QStringLiteral("zevizizaz  -  Midi abspielen");

} // namespace

class TstKlingeltonvorschau : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    std::optional<TestHauptfenster> fenster_;
    QWidget *mciWave_ = nullptr;
    Klingeltonvorschau *vorschau_ = nullptr;
    std::optional<bool> senden_;
    int leinwandGeleert_ = 0;

    Testumgebung &umgebung() { return *umgebung_; }

    Klingeltonvorschau &vorschauMit(platform::MidiAbspieler *spieler)
    {
        vorschau_->abspielerSetzen(spieler);
        return *vorschau_;
    }

    QString midiDatei(const QString &name, const QByteArray &inhalt = MidiTestdatei())
    {
        const QString pfad = umgebung().datei(name);
        dateiAnlegen(pfad, inhalt);
        return pfad;
    }

    // The preview as the main window runs it: "Close" first, then the branch.
    void waehlen(const QString &pfad)
    {
        fenster_->setzeAuswahlPfad(pfad);
        vorschau_->Schliessen();
        vorschau_->Vorschau(pfad);
    }

    // The two kinds of ringtone file, as a column "endung" of a test's data.
    static void endungen()
    {
        QTest::addColumn<QString>("endung");
        QTest::newRow("MID") << QStringLiteral(".mid");
        QTest::newRow("SRT") << QStringLiteral(".srt");
    }

    void keinProgrammende()
    {
        QCOMPARE(fenster_->vomProgrammGeschlossen(), 0);
        QCOMPARE(umgebung().programmEnden(), 0);
    }

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung().bereit());
        fenster_.emplace();
        auto *rahmen = new QWidget(&*fenster_);
        mciWave_ = new QWidget(rahmen);
        for (const char *name : {"mciWaveZurueck", "mciWaveAbspielen", "mciWaveStopp"}) {
            auto *knopf = new QToolButton(mciWave_);
            knopf->setObjectName(QLatin1String(name));
        }
        vorschau_ = new Klingeltonvorschau(mciWave_, *fenster_, &*fenster_);
        senden_.reset();
        leinwandGeleert_ = 0;
        connect(vorschau_, &Klingeltonvorschau::sendenFreigeben, this, [this](bool frei) { senden_ = frei; });
        connect(vorschau_, &Klingeltonvorschau::leinwandLeerenVerlangt, this, [this] { ++leinwandGeleert_; });
    }

    void cleanup()
    {
        fenster_.reset();
        umgebung_.reset();
    }

    void fluidSynthRendertEineMidiDatei()
    {
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        QVERIFY(FluidSynthAbspieler::MidiPruefen(MidiTestdatei()));
        QVERIFY(spieler.oeffnen(midiDatei(QStringLiteral("a.mid"))));
        QVERIFY2(!spieler.soundfont().isEmpty(), "kein GM-Soundfont gefunden");
        QVERIFY(!spieler.tonausgabe());
        QCOMPARE(spieler.laengeMs(), 2000);
        QCOMPARE(spieler.positionMs(), 0);
        // Open plays nothing yet.
        QVERIFY(rendern(spieler, 100) < Stille);
        QVERIFY(spieler.abspielen());
        QVERIFY(spieler.spielt());
        QVERIFY(rendern(spieler, 300) > 0.01f);
        QVERIFY(spieler.positionMs() > 200);
        // Stop: silence at once and the position stays.
        spieler.anhalten();
        const int stand = spieler.positionMs();
        rendern(spieler, 1500); // the reverb dies away
        QVERIFY(rendern(spieler, 100) < Stille);
        QCOMPARE(spieler.positionMs(), stand);
        // Prev, then Play: from the start again.
        spieler.zumAnfang();
        QCOMPARE(spieler.positionMs(), 0);
        QVERIFY(spieler.abspielen());
        QVERIFY(rendern(spieler, 100) > 0.01f);
        spieler.schliessen();
        QVERIFY(!spieler.offen());
        QVERIFY(!spieler.abspielen());
    }

    // A shortened piece is as long in the question before its send as in the
    // preview's clock, whatever its fraction of a second (the question cut
    // 59.99996 s to 59 where the clock showed 1:00).
    void gekuerzteFassungUeberallGleichLang_data()
    {
        QTest::addColumn<int>("tempo"); // microseconds per quarter note
        QTest::newRow("120 bpm") << 500000;
        QTest::newRow("krumm") << 666667;
        QTest::newRow("schnell und krumm") << 437777;
        QTest::newRow("knapp unter einer Sekunde") << 999999;
    }

    void gekuerzteFassungUeberallGleichLang()
    {
        QFETCH(int, tempo);
        QByteArray quelle = MidiTestdatei(400);
        QByteArray tempoBytes;
        for (const int schieben : {16, 8, 0})
            tempoBytes += char(tempo >> schieben);
        quelle.replace(QByteArray::fromHex("FF510307A120"), QByteArray::fromHex("FF5103") + tempoBytes);
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(quelle, 1470);
        QVERIFY2(e && e.gekuerzt, qPrintable(e.fehler));

        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        Klingeltonvorschau &vorschau = vorschauMit(spieler);
        waehlen(midiDatei(QStringLiteral("gekuerzt.mid"), e.midi));
        QVERIFY(spieler->offen());
        const QString uhr = vorschau.lblMidiPosition->text().section(QStringLiteral(" / "), 1);
        const int uhrSekunden = uhr.section(QLatin1Char(':'), 0, 0).toInt() * 60 + uhr.section(QLatin1Char(':'), 1).toInt();
        const QString frage = klingeltondatei::KuerzenFrage(e.sekunden);
        QVERIFY2(frage.contains(QStringLiteral("(%1 Sekunden)").arg(uhrSekunden)),
                 qPrintable(QStringLiteral("%1 / %2 (%3 s)").arg(frage, uhr).arg(e.sekunden, 0, 'f', 6)));
    }

    // Stop keeps the position; Play goes on from there, as often as the user
    // likes, and the position label shows where the piece stands.
    void spieltNachStoppWeiter()
    {
        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        Klingeltonvorschau &vorschau = vorschauMit(spieler);
        waehlen(midiDatei(QStringLiteral("lang.mid"), MidiTestdatei(16)));
        QCOMPARE(spieler->laengeMs(), 8000);
        int stand = 0;
        for (int runde = 1; runde <= 2; ++runde) {
            QVERIFY(spieler->abspielen());
            QVERIFY(rendern(*spieler, 1200) > 0.01f);
            const int gespielt = spieler->positionMs();
            QVERIFY2(gespielt >= stand + 1100 && gespielt <= stand + 1300, qPrintable(QString::number(gespielt)));
            spieler->anhalten();
            stand = spieler->positionMs();
            QCOMPARE(stand, gespielt);
            QCOMPARE(vorschau.lblMidiPosition->text(),
                     QStringLiteral("0:0%1 / 0:08").arg(platform::SekundenAusMs(stand)));
            rendern(*spieler, 300);
            QCOMPARE(spieler->positionMs(), stand);
        }
        // Played on: sound at once, and the piece runs on from the kept place.
        QVERIFY(spieler->abspielen());
        QCOMPARE(spieler->positionMs(), stand);
        QVERIFY(rendern(*spieler, 300) > 0.01f);
        QVERIFY2(spieler->positionMs() >= stand + 250, qPrintable(QString::number(spieler->positionMs())));
        keinProgrammende();
    }

    void soundfontAusDerEinstellung()
    {
        const QString standard = FluidSynthAbspieler::SoundfontWaehlen(QString());
        QVERIFY(!standard.isEmpty());
        QCOMPARE(FluidSynthAbspieler::SoundfontWaehlen(std::nullopt), standard);
        QCOMPARE(FluidSynthAbspieler::SoundfontWaehlen(umgebung().datei(QStringLiteral("fehlt.sf2"))), standard);
        const QString eigener = umgebung().datei(QStringLiteral("eigen.sf2"));
        QVERIFY(QFile::copy(standard, eigener));
        QCOMPARE(FluidSynthAbspieler::SoundfontWaehlen(eigener), eigener);
        FluidSynthAbspieler spieler([&] { return eigener; }, FluidSynthAbspieler::Ausgabe::Keine);
        QVERIFY(spieler.oeffnen(midiDatei(QStringLiteral("a.mid"))));
        QCOMPARE(spieler.soundfont(), eigener);
    }

    void abschlussmeldungSpultZurueck()
    {
        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        Klingeltonvorschau &vorschau = vorschauMit(spieler);
        QSignalSpy fertig(spieler, &platform::MidiAbspieler::fertig);
        const QString pfad = midiDatei(QStringLiteral("kurz.mid"), MidiTestdatei(2, 48));
        waehlen(pfad);
        QVERIFY(spieler->offen());
        QVERIFY(spieler->abspielen());
        QVERIFY(rendern(*spieler, 300) > 0.01f);
        rendern(*spieler, 2000);
        QCOMPARE(fertig.count(), 1);
        // Stop and Prev: at the start, not playing, and it plays again.
        QVERIFY(!spieler->spielt());
        QCOMPARE(spieler->positionMs(), 0);
        // Half a second reads as a second, rounded as every length is.
        QCOMPARE(vorschau.lblMidiPosition->text(), QStringLiteral("0:00 / 0:01"));
        QVERIFY(spieler->abspielen());
        QVERIFY(rendern(*spieler, 200) > 0.01f);
        keinProgrammende();
    }

    void abschlussmeldungSendetStopUndPrev()
    {
        auto *spieler = new MidiAufzeichner;
        vorschauMit(spieler);
        spieler->melden();
        QCOMPARE(spieler->befehle, (QStringList{QStringLiteral("Stop"), QStringLiteral("Prev")}));
        spieler->befehle.clear();
        vorschau_->Anhalten();
        QCOMPARE(spieler->befehle, (QStringList{QStringLiteral("Stop"), QStringLiteral("Prev")}));
    }

    void srtSpieltUeberSeineKopie()
    {
        auto *spieler = new MidiAufzeichner;
        vorschauMit(spieler);
        const QString a = midiDatei(QStringLiteral("a.mid"));
        const QString b = midiDatei(QStringLiteral("b.srt"), MidiTestdatei(3));
        waehlen(a);
        waehlen(b);
        const QString kopie = Klingeltonvorschau::SrtKopie();
        QCOMPARE(kopie, umgebung().datei(QStringLiteral("config/srttomid.mid")));
        QCOMPARE(dateiInhalt(kopie), MidiTestdatei(3));
        QCOMPARE(spieler->befehle,
                 (QStringList{QStringLiteral("Close"), QStringLiteral("Open ") + a, QStringLiteral("Close"),
                              QStringLiteral("Open ") + kopie}));
        QCOMPARE(senden_, std::optional<bool>(true));
        // Double click or Enter: Open of the copy, then Play.
        spieler->befehle.clear();
        vorschau_->MidiAbspielen();
        QCOMPARE(spieler->befehle, (QStringList{QStringLiteral("Open ") + kopie, QStringLiteral("Play")}));
        QVERIFY(umgebung().meldungen().boxen().isEmpty());
    }

    void srtKlingtDurchFluidSynth()
    {
        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        vorschauMit(spieler);
        waehlen(midiDatei(QStringLiteral("b.SRT")));
        QVERIFY(spieler->offen());
        QVERIFY(spieler->abspielen());
        QVERIFY(rendern(*spieler, 300) > 0.01f);
    }

    // A file may claim rests of hours at the slowest tempo: its length is
    // held at one day instead of overflowing, and it opens and plays as any
    // other (the fuzz corpus of fuzz_midi keeps the input that found it).
    void sehrLangeStueckeHabenEineLaenge_data()
    {
        QTest::addColumn<QByteArray>("spur");
        QTest::addColumn<int>("laengeMs");
        const QByteArray langsamsterTakt = QByteArray::fromHex("00FF5103FFFFFF");
        // 0x0FFFFFFF ticks at 96 ticks per quarter of 16.8 s: about 544 days.
        QTest::newRow("lange Pause") << langsamsterTakt + QByteArray::fromHex("FFFFFF7F903C64" "00FF2F00")
                                     << 24 * 3600 * 1000;
        // Twice that in two events.
        QTest::newRow("zwei lange Pausen") << langsamsterTakt
                + QByteArray::fromHex("FFFFFF7F903C64" "FFFFFF7F803C00" "00FF2F00") << 24 * 3600 * 1000;
        // About 10.5 KB: 2100 rests of 0x0FFFFFFF ticks are more than 9.2e18
        // microseconds, beyond a 64-bit integer (the length became INT_MIN).
        QByteArray pausen = langsamsterTakt + QByteArray::fromHex("00C000");
        for (int i = 0; i < 2100; ++i)
            pausen += QByteArray::fromHex("FFFFFF7F00");
        QTest::newRow("2100 lange Pausen") << pausen + QByteArray::fromHex("00FF2F00") << 24 * 3600 * 1000;
        // 4 quarters of 16.8 s: an honest 67 s.
        QTest::newRow("langsam, aber kurz") << langsamsterTakt + QByteArray::fromHex("8300903C64" "00FF2F00")
                                            << 67109;
    }

    void sehrLangeStueckeHabenEineLaenge()
    {
        QFETCH(QByteArray, spur);
        QFETCH(int, laengeMs);
        const QByteArray datei = MidiDateiMitSpur(spur);
        int geprueft = -1;
        QVERIFY(FluidSynthAbspieler::MidiPruefen(datei, &geprueft));
        QCOMPARE(geprueft, laengeMs);
        FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        QVERIFY(spieler.oeffnen(midiDatei(QStringLiteral("lang.mid"), datei)));
        QCOMPARE(spieler.laengeMs(), laengeMs);
        QVERIFY(spieler.abspielen());
        rendern(spieler, 100);
        QVERIFY(spieler.positionMs() >= 0 && spieler.positionMs() <= laengeMs);
    }

    void keineMidiDatei()
    {
        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        vorschauMit(spieler);
        const QString pfad = midiDatei(QStringLiteral("text.mid"), QByteArray("Dies ist kein MIDI.\r\n"));
        waehlen(pfad);
        QVERIFY(!spieler->offen());
        QCOMPARE(umgebung().meldungen().boxen().size(), 1);
        const auto box = umgebung().meldungen().boxen().first();
        QCOMPARE(box.text, QStringLiteral("Fehler beim laden von ") + pfad);
        QCOMPARE(box.titel, Titel);
        QCOMPARE(box.symbol, platform::Meldung::Symbol::Information);
        QCOMPARE(senden_, std::optional<bool>(false));
        QCOMPARE(leinwandGeleert_, 1);
        keinProgrammende();
        // Playing it is refused the same way, and the program goes on.
        vorschau_->MidiAbspielen();
        QCOMPARE(umgebung().meldungen().boxen().size(), 2);
        QCOMPARE(umgebung().meldungen().boxen().last().titel, Titel);
        keinProgrammende();
    }

    // A file above the player's limit is refused unread, an SRT file is not
    // copied, and the message says why: "Fehler beim laden von" alone would not.
    void zuGrosseDateiWirdNichtGelesen_data() { endungen(); }

    void zuGrosseDateiWirdNichtGelesen()
    {
        QFETCH(QString, endung);
        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        vorschauMit(spieler);
        waehlen(midiDatei(QStringLiteral("klein.mid")));
        QVERIFY(spieler->offen());
        const QString pfad = midiDatei(QStringLiteral("gross") + endung);
        const qint64 groesse = qint64(256) << 20;
        QVERIFY(QFile::resize(pfad, groesse));
        const qint64 vorher = gelesenVomProzess();
        waehlen(pfad);
        if (vorher >= 0)
            QCOMPARE_LE(gelesenVomProzess() - vorher, platform::MidiAbspieler::Grenze + 64 * 1024);
        QVERIFY(!spieler->offen());
        QVERIFY(!QFile::exists(Klingeltonvorschau::SrtKopie()));
        QCOMPARE(umgebung().meldungen().texte(),
                 QStringList{QStringLiteral("Fehler beim laden von ") + pfad + QLatin1Char('\r')
                             + platform::MidiAbspieler::ZuGrossText(groesse)});
        QCOMPARE(senden_, std::optional<bool>(false));
        keinProgrammende();
    }

    void fifoWirdNichtGeoeffnet_data() { endungen(); }

    void fifoWirdNichtGeoeffnet()
    {
        QFETCH(QString, endung);
        vorschauMit(new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine));
        const QString pfad = umgebung().datei(QStringLiteral("rohr") + endung);
        Fifo fifo(pfad);
        if (!fifo.angelegt())
            QSKIP("no FIFO here");
        waehlen(pfad);
        QVERIFY2(!fifo.eingegriffen(), "die Vorschau wartete auf einen Schreiber");
        QCOMPARE(umgebung().meldungen().texte(), QStringList{QStringLiteral("Fehler beim laden von ") + pfad});
        keinProgrammende();
    }

    void abspielenScheitert()
    {
        auto *spieler = new MidiAufzeichner;
        spieler->abspielenGelingt = false;
        vorschauMit(spieler);
        const QString pfad = midiDatei(QStringLiteral("a.mid"));
        waehlen(pfad);
        vorschau_->MidiAbspielen();
        QCOMPARE(umgebung().meldungen().texte(), QStringList{QStringLiteral("Fehler beim laden von ") + pfad});
        QCOMPARE(senden_, std::optional<bool>(false));
        keinProgrammende();
    }

    void gescheiterteSrtKopieSpieltNichtDieAlte()
    {
        auto *spieler = new MidiAufzeichner;
        vorschauMit(spieler);
        waehlen(midiDatei(QStringLiteral("alt.srt")));
        QVERIFY(QFile::exists(Klingeltonvorschau::SrtKopie()));
        // The new SRT file cannot be read: the old copy is gone, the failure reported.
        const QString neu = umgebung().datei(QStringLiteral("weg/neu.srt"));
        waehlen(neu);
        QVERIFY(!QFile::exists(Klingeltonvorschau::SrtKopie()));
        QVERIFY(!spieler->offen());
        QCOMPARE(umgebung().meldungen().texte(), QStringList{QStringLiteral("Fehler beim laden von ") + neu});
        QCOMPARE(umgebung().meldungen().boxen().first().titel, Titel);
        QCOMPARE(senden_, std::optional<bool>(false));
        keinProgrammende();
    }

    void ohneTonausgabe()
    {
        auto *spieler = new FluidSynthAbspieler({}, FluidSynthAbspieler::Ausgabe::Keine);
        Klingeltonvorschau &vorschau = vorschauMit(spieler);
        fenster_->show();
        waehlen(midiDatei(QStringLiteral("a.mid")));
        // The file opens and can be sent; the control says there is no sound output.
        QVERIFY(spieler->offen());
        QCOMPARE(senden_, std::optional<bool>(true));
        QVERIFY(umgebung().meldungen().boxen().isEmpty());
        QVERIFY(vorschau.lblMidiTonausgabe->isVisible());
        QCOMPARE(vorschau.lblMidiTonausgabe->text(), QStringLiteral("Keine Tonausgabe verfügbar"));
        QCOMPARE(vorschau.lblMidiPosition->text(), QStringLiteral("0:00 / 0:02"));
        auto *abspielen = mciWave_->findChild<QToolButton *>(QStringLiteral("mciWaveAbspielen"));
        QVERIFY(!abspielen->isEnabled());
        // Double click: no message, nothing ends.
        vorschau.MidiAbspielen();
        QVERIFY(umgebung().meldungen().boxen().isEmpty());
        QCOMPARE(senden_, std::optional<bool>(true));
        keinProgrammende();
    }

    void transportknoepfe()
    {
        auto *spieler = new MidiAufzeichner;
        Klingeltonvorschau &vorschau = vorschauMit(spieler);
        auto knopf = [this](const char *name) { return mciWave_->findChild<QToolButton *>(QLatin1String(name)); };
        QVERIFY(!knopf("mciWaveAbspielen")->isEnabled());
        waehlen(midiDatei(QStringLiteral("a.mid")));
        QCOMPARE(vorschau.lblMidiPosition->text(), QStringLiteral("0:00 / 0:02"));
        spieler->befehle.clear();
        knopf("mciWaveAbspielen")->click();
        knopf("mciWaveStopp")->click();
        knopf("mciWaveZurueck")->click();
        QCOMPARE(spieler->befehle,
                 (QStringList{QStringLiteral("Play"), QStringLiteral("Stop"), QStringLiteral("Prev")}));
    }
};

QTEST_MAIN(TstKlingeltonvorschau)
#include "tst_klingeltonvorschau.moc"
