// The logo commands of the tab "Displaybild", with a scripted phone where a
// reply or a fault must be exact.

#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "Leseziele.h"
#include "TestHauptfenster.h"
#include "Testfoto.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "logo/mdlKonverter.h"
#include "platform/Dateidialog.h"
#include "settings/mdlMain.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;
using Box = MeldungsRecorder::Box;

namespace {

// The closing carriage return belongs to the command: the port rule compares the whole write, and
// the error texts expected below repeat the command with it.
const QByteArray LeseBefehl = QByteArrayLiteral("AT^KBNR=\"BMP\",0\r");
const QByteArray LoeschBefehl = QByteArrayLiteral("AT^KBNW=\"BMP\",0,0\r");
const QByteArray CmeeEin = QByteArrayLiteral("at+cmee=1\r");
// This reply carries neither an echo nor an OK, so it serves as the refusal of a read, a delete
// and a send alike.
const Antwort CmeFehler = Antwort::text("\r\n+CME ERROR: 100\r\n");

const QString Uebertragungsfehler = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen ist. "
    "Fehlercode: ");
const QString Ratschlag = QStringLiteral(
    "Sollte dieser Fehler mehrfach auftreten, obwohl die Verbindung zum Telefon besteht und die übertragene Datei "
    "für das Telefon geeignet ist, schalten Sie das Telefon bitte einmal aus und wieder ein und starten das "
    "Programm neu.");
const QString Fehlerhaft = QStringLiteral(
    "Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht geschrieben.");

// A logo as the phone keeps it: a small BMP.
QByteArray logoDatei(QColor farbe, QSize groesse = QSize(104, 48)) { return einfarbigesBmp(farbe, groesse); }

// The phone's answer to the read command: echo, the object's hex digits in
// `bloecke` blocks with their header lines, the final OK.
QByteArray leseAntwort(const QByteArray &objekt, int bloecke)
{
    const QByteArray hex = objekt.toHex().toUpper();
    // Digits per block: the bytes are divided by the block count, rounded up, and doubled, so that
    // no byte is torn between two blocks. 10 bytes in 3 blocks: (20 / 2 + 2) / 3 = 4 bytes, which
    // is 8 digits, and the blocks hold 8, 8 and 4.
    const qsizetype laenge = (hex.size() / 2 + bloecke - 1) / bloecke * 2;
    QList<QByteArray> teile;
    // Blocks count from 1 and name their number and the total. mid() stops at the end of the
    // digits, so the last block may be shorter than the others.
    for (int k = 1; k <= bloecke; ++k)
        teile << "^KBNR: \"BMP\",0," + QByteArray::number(k) + ',' + QByteArray::number(bloecke) + "\r\n"
                + hex.mid((k - 1) * laenge, laenge);
    return LeseBefehl + "\r\n" + teile.join("\r\n") + "\r\n\r\nOK\r\n";
}

// The same frame of echo and final OK as in leseAntwort, but around content that is passed on
// unchecked, so that a test can put a malformed block between them.
QByteArray mitEcho(const QByteArray &befehl, const QByteArray &inhalt)
{
    return befehl + "\r\n" + inhalt + "\r\n\r\nOK\r\n";
}

// The logo tab on a window of its own. Picking a file prepares the picture
// to send, as the main window's preview does; what the commands ask of the
// file list is recorded.
class Logofenster : public TestHauptfenster {
public:
    // The window serves the page both as its parent and as its main window. The handlers set in
    // the body capture this, so the object has to stay at its address; the fixture therefore
    // builds it in place with emplace.
    Logofenster()
        : seite(this, *this, testkanal())
    {
        // The conversion runs when the path changes and takes the options as they stand at that
        // moment. A test that wants other options must set them before it sets the path.
        beiPfadwechsel = [this] {
            if (auswahlPfad().isEmpty())
                seite.vorschauLeeren();
            else
                seite.vorschauZeigen(
                    mdlKonverter::LogoAnpassen(auswahlPfad(), testkanal().telefontyp(), seite.logooptionen()));
        };
        // Stays empty until the page reports a pattern for the first time, since the connection is
        // made after the page has been built.
        QObject::connect(seite.befehle, &Logobefehle::dateimusterGeaendert, this,
                         [this](const QString &neu) { muster = neu; });
        QObject::connect(seite.befehle, &Logobefehle::dateienGeaendert, this, [this] { ++aufgefrischt; });
        QObject::connect(&seite, &DisplaybildSeite::sendenGeklickt, seite.befehle, &Logobefehle::Senden);
    }

    DisplaybildSeite seite;
    QString muster;
    int aufgefrischt = 0;
};

} // namespace

// Tests of the logo commands against a scripted phone. A test lays down the port's replies and the
// answers to message boxes and file dialogs, runs a command, which has finished when the call
// returns, and then compares what was written to the port, the recorded boxes, the files and the
// page. init() gives each test a new environment and window, so rules, files and settings do not
// carry over.
class tst_logobefehle : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    // Declared after the environment, so it is also destroyed before it. It is an optional so that
    // a test can close the window and open a new one on the same environment.
    std::optional<Logofenster> fenster_;
    // How many entries of the port's list of writes neuGeschrieben() has handed out; the list
    // itself is not cleared between commands.
    qsizetype gesehen_ = 0;

    QString bildTemp() const { return Logobefehle::BildTempDatei(); }
    QString datei(const QString &name) const { return umgebung_->datei(name); }
    ScriptedSerialPort *port() { return &umgebung_->port(); }
    MeldungsRecorder *meldungen() { return &umgebung_->meldungen(); }

    // The references from these three helpers end with the window: after fenster_ is reset or
    // filled anew they must be fetched again.
    Logofenster &fenster() { return *fenster_; }
    DisplaybildSeite &seite() { return fenster_->seite; }
    Logobefehle &befehle() { return *seite().befehle; }

    // The window is back as before the command: enabled, no status line.
    void ruhigPruefen()
    {
        // A failing QVERIFY returns from this helper only. The test is marked as failed but runs
        // on, which is why the call stands last or before a new phase.
        Logofenster &f = fenster();
        QVERIFY(f.isEnabled());
        QVERIFY(!f.lblStatus()->isVisible());
        QVERIFY(!f.progbarStatus()->isVisible());
        QVERIFY(!f.tmrStatus()->isActive());
    }

    void lesenBeantworten(const QByteArray &antwort)
    {
        // Earlier rules go first, so that a second read in the same test meets the new reply and
        // not the one that served the logo before.
        port()->regelnLoeschen();
        port()->wennGleich(LeseBefehl).antworte(Antwort::text(antwort));
    }

    // A read that succeeds with this logo.
    void logoGelesen(const QByteArray &logo)
    {
        lesenBeantworten(leseAntwort(logo, 1));
        befehle().BildLesen();
        QCOMPARE(befehle().logoGelesen(), QStringLiteral("geladen"));
        // Boxes, rules and the write position are cleared together, so the test's own checks start
        // after this read. The file, the picture and the flag stay; they are what the test builds
        // on.
        meldungen()->leeren();
        port()->regelnLoeschen();
        neuGeschrieben();
    }

    // What the program wrote since the last call.
    QList<QByteArray> neuGeschrieben()
    {
        // The position moves on even when the caller drops the result, which is how logoGelesen()
        // skips its own read command. With one write seen and a delete sent since, mid(1) returns
        // the delete alone.
        const QList<QByteArray> alles = port()->geschrieben();
        const QList<QByteArray> neu = alles.mid(gesehen_);
        gesehen_ = alles.size();
        return neu;
    }

    // The key belongs to the pixmap's content in memory: if it is unchanged, the label has not
    // been given a new picture, not even one that looks the same.
    qint64 bildKennung() { return teil<QLabel>(seite(), "picLoad")->pixmap().cacheKey(); }

    bool istLeeresDisplay()
    {
        // The size tells the two cases apart as well as the grey: a logo that was read is shown
        // scaled to the label, while the empty display is a picture of 9 x 2 pixels.
        const QImage bild = teil<QLabel>(seite(), "picLoad")->pixmap().toImage();
        return bild.size() == QSize(9, 2) && bild.pixel(0, 0) == qRgb(191, 191, 191);
    }

private slots:
    void init()
    {
        // The environment comes first because the window takes the test channel in its
        // constructor. If it is not ready, the check returns before a window exists, and cleanup()
        // can still reset the empty optional.
        umgebung_.emplace(Testumgebung::Kanal::Skript, 5);
        QVERIFY(umgebung_->bereit());
        gesehen_ = 0;
        fenster_.emplace();
        fenster_->show();
    }
    void cleanup()
    {
        // Reverse order of init(): the page works on the environment's channel and must be gone
        // before it.
        fenster_.reset();
        umgebung_.reset();
    }

    // One block arrives whole; with three the reader has to put the digits together again before
    // the object is complete.
    void lesenZeigtDasLogoUndSetztDieKennung_data()
    {
        QTest::addColumn<int>("bloecke");
        QTest::newRow("ein Block") << 1;
        QTest::newRow("drei Blöcke") << 3;
    }
    void lesenZeigtDasLogoUndSetztDieKennung()
    {
        QFETCH(int, bloecke);
        const QByteArray logo = logoDatei(Qt::red);
        // The phone answers at the status animation's first tick, once the
        // status line has been looked at.
        port()->wennGleich(LeseBefehl);
        bool statusSichtbar = false;
        Logofenster &f = fenster();
        // Declared ahead of the connect call so that the lambda can cut its own connection. It is
        // filled in by the time the lambda runs, because the timer ticks only during the click
        // below.
        QMetaObject::Connection erster;
        erster = connect(f.tmrStatus(), &QTimer::timeout, this, [&] {
            // Cut first, so that later ticks neither deliver a second reply nor overwrite the
            // result with a later state.
            disconnect(erster);
            // The result is kept and checked after the click. A QVERIFY here would leave only the
            // lambda, before the reply is delivered, and the read would be left without an answer.
            statusSichtbar = f.lblStatus()->isVisible() && f.lblStatus()->text() == "Bild wird eingelesen..."
                && f.progbarStatus()->isVisible() && !f.isEnabled();
            port()->liefere(Antwort::text(leseAntwort(logo, bloecke)));
        });

        // The read runs to its end inside the click, with events processed meanwhile, or the
        // status timer could not fire. The checks can therefore follow directly.
        QTest::mouseClick(teil<QToolButton>(seite(), "cmdBmpLesen"), Qt::LeftButton);

        QVERIFY(statusSichtbar);
        QCOMPARE(port()->geschrieben(), QList<QByteArray>{LeseBefehl});
        QVERIFY(meldungen()->boxen().isEmpty());
        // The reader adds one 0x00 after the object.
        QCOMPARE(dateiInhalt(bildTemp()), logo + '\0');
        QCOMPARE(befehle().logoGelesen(), QStringLiteral("geladen"));
        const QImage gezeigt = teil<QLabel>(seite(), "picLoad")->pixmap().toImage();
        // The label shows the logo scaled to its own inner size, not at 104 x 48. With a logo of
        // one colour, the middle pixel is still exact after scaling.
        QCOMPARE(gezeigt.size(), teil<QLabel>(seite(), "picLoad")->contentsRect().size());
        QCOMPARE(QColor(gezeigt.pixel(gezeigt.width() / 2, gezeigt.height() / 2)), QColor(Qt::red));
        QCOMPARE(fenster().progbarStatus()->maximum(), 150);
        ruhigPruefen();
    }

    // The line hangs up in the middle of the reply: the read ends at once
    // with the transfer-error message, the logo read before stays, and the
    // next read opens the port again.
    void aufhaengenWaehrendDesLesens()
    {
        const QByteArray logo = logoDatei(Qt::blue);
        logoGelesen(logo);
        const QByteArray antwort = leseAntwort(logoDatei(Qt::red), 2);
        port()->regelnLoeschen();
        // The reply is split at the same byte after which the line fails, so the first half
        // arrives and the second does not. The new logo is red and the old one blue, so the work
        // file shows which of them it holds.
        port()->wennGleich(LeseBefehl).antworte(Antwort::geteilt(antwort, {antwort.size() / 2}));
        port()->stoerenNach(antwort.size() / 2);

        befehle().BildLesen();

        QCOMPARE(meldungen()->texte(), QStringList{Uebertragungsfehler + QString::fromLatin1(LeseBefehl)});
        QVERIFY(!port()->isOpen());
        QCOMPARE(dateiInhalt(bildTemp()), logo + '\0');
        QCOMPARE(befehle().logoGelesen(), QStringLiteral("geladen"));
        ruhigPruefen();

        // The reply rule is still in place and the fault strikes once, so the same command now
        // gets the whole reply and the red logo replaces the blue one.
        meldungen()->leeren();
        befehle().BildLesen();
        QVERIFY(port()->isOpen());
        QVERIFY(meldungen()->boxen().isEmpty());
        QCOMPARE(dateiInhalt(bildTemp()), logoDatei(Qt::red) + '\0');
    }

    // A port that cannot be opened again: the operation says so and sends nothing.
    void portNachStoerungNichtZuOeffnen()
    {
        // This opening must succeed: it gives the channel the port number that the message names
        // later. Only then is the line broken and further opening made to fail.
        QVERIFY(testkanal().PortOeffnen(3, QStringLiteral("Skript")));
        port()->stoeren();
        port()->setzeOeffnenScheitert(true);
        // Counted after the port was opened, so that anything written until then does not matter;
        // only the read command must not be added.
        const qsizetype vorher = port()->geschrieben().size();

        befehle().BildLesen();

        QCOMPARE(meldungen()->texte(), QStringList{"COM 3 konnte nicht geöffnet werden"});
        QCOMPARE(meldungen()->boxen().first().symbol, Symbol::Ausrufezeichen);
        QCOMPARE(port()->geschrieben().size(), vorher);
        ruhigPruefen();
    }

    void lesenOhneLogoZeigtDasLeereDisplay()
    {
        // A logo is read first so that there is something to lose: an empty store is a valid
        // answer and clears flag and picture, whereas a faulty reply leaves both.
        logoGelesen(logoDatei(Qt::blue));
        // An empty store: echo and OK only.
        lesenBeantworten(LeseBefehl + "\r\nOK\r\n");

        befehle().BildLesen();

        // The count is checked before first(), which must not be called on an empty list.
        QCOMPARE(meldungen()->boxen().size(), 1);
        const Box box = meldungen()->boxen().first();
        QCOMPARE(box.text, QStringLiteral("Es ist kein Bild im Telefon gespeichert"));
        QCOMPARE(box.titel, QStringLiteral("zevizizaz - Bild laden"));
        QCOMPARE(box.symbol, Symbol::Information);
        QCOMPARE(box.knoepfe, Knoepfe::Ok);
        QVERIFY(befehle().logoGelesen().isEmpty());
        QVERIFY(istLeeresDisplay());
        ruhigPruefen();
    }

    void lesefehlerNenntDenBefehl()
    {
        port()->wennGleich(LeseBefehl).antworte(CmeFehler);

        befehle().BildLesen();

        QCOMPARE(meldungen()->texte(), QStringList{Uebertragungsfehler + QString::fromLatin1(LeseBefehl)});
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
        QCOMPARE(meldungen()->boxen().first().symbol, Symbol::Ausrufezeichen);
        QVERIFY(befehle().logoGelesen().isEmpty());
        ruhigPruefen();
    }

    // A reply the reader cannot take keeps the logo read before: file, picture and flag.
    void fehlerhafteAntwortBehaeltDasAlteLogo_data()
    {
        // A correct header without its line end. The rows append a faulty rest to it or bring a
        // header of their own; with CR LF and 424D after it the block would be well formed.
        const QByteArray kopf = "^KBNR: \"BMP\",0,1,1";
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("ohne ^KBNR") << QByteArray("KBNR: \"BMP\",0,1,1\r\n424D");
        QTest::newRow("ohne CR LF") << kopf + "424D";
        QTest::newRow("Anzahl keine Ziffer") << QByteArray("^KBNR: \"BMP\",0,1,x\r\n424D");
        // Three digits make one byte and a half, so they cannot be turned into an object.
        QTest::newRow("ungerade Ziffern") << kopf + "\r\n424";
        QTest::newRow("keine Hexziffern") << kopf + "\r\n42XY";
        QTest::newRow("mehr Blöcke als die Anzahl sagen kann")
            << QByteArray("^KBNR: \"BMP\",0,1,0\r\n42\r\n^KBNR: \"BMP\",0,2,0\r\n4D");
        // The header announces two blocks and only the first one comes before the OK.
        QTest::newRow("weniger Blöcke als angekündigt") << QByteArray("^KBNR: \"BMP\",0,1,2\r\n424D");
    }
    void fehlerhafteAntwortBehaeltDasAlteLogo()
    {
        QFETCH(QByteArray, inhalt);
        const QByteArray alt = logoDatei(Qt::green);
        logoGelesen(alt);
        // Taken after the good read, so the comparison at the end shows that the label still holds
        // that very pixmap and was not redrawn from the old file.
        const qint64 vorher = bildKennung();
        lesenBeantworten(mitEcho(LeseBefehl, inhalt));

        befehle().BildLesen();

        QCOMPARE(meldungen()->texte(), QStringList{Fehlerhaft});
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
        QCOMPARE(dateiInhalt(bildTemp()), alt + '\0');
        QCOMPARE(bildKennung(), vorher);
        QCOMPARE(befehle().logoGelesen(), QStringLiteral("geladen"));
        ruhigPruefen();
    }

    void unbeschreibbareArbeitsdateiWirdGemeldet()
    {
        // A folder where the work file should be: it cannot be replaced.
        QVERIFY(QDir().mkpath(bildTemp()));
        lesenBeantworten(leseAntwort(logoDatei(Qt::red), 1));

        befehle().BildLesen();

        QCOMPARE(meldungen()->boxen().size(), 1);
        QVERIFY(meldungen()->texte().first().contains(QDir::toNativeSeparators(bildTemp())));
        QVERIFY(meldungen()->texte().first().contains("konnte nicht geschrieben werden"));
        // The reply itself was good, but without a work file there is nothing to save; a flag set
        // here would make a later save skip the read.
        QVERIFY(befehle().logoGelesen().isEmpty());
        ruhigPruefen();
    }

    void loeschenFragtMitNeinAlsVorgabe()
    {
        logoGelesen(logoDatei(Qt::red));
        // The answer has to be laid down before the click, because the question is asked and
        // answered within it.
        meldungen()->antworte(platform::Meldung::Antwort::Nein);

        QTest::mouseClick(teil<QToolButton>(seite(), "cmdBmpLöschen"), Qt::LeftButton);

        QCOMPARE(meldungen()->boxen().size(), 1);
        const Box frage = meldungen()->boxen().first();
        QCOMPARE(frage.text, QStringLiteral("Soll das aktuelle Bild wirklich gelöscht werden"));
        QCOMPARE(frage.titel, QStringLiteral("zevizizaz - Bild löschen"));
        QCOMPARE(frage.symbol, Symbol::Frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        QCOMPARE(frage.vorgabe, platform::Meldung::Antwort::Nein);
        // Only the writes since logoGelesen() count; the port's full list still holds that read
        // command.
        QVERIFY(neuGeschrieben().isEmpty());
        QVERIFY(!istLeeresDisplay());
        ruhigPruefen();
    }

    void loeschenMitJa_data()
    {
        QTest::addColumn<bool>("gelingt");
        QTest::newRow("gelingt") << true;
        QTest::newRow("abgelehnt") << false;
    }
    void loeschenMitJa()
    {
        QFETCH(bool, gelingt);
        logoGelesen(logoDatei(Qt::red));
        // The rule fits the exact delete command. The phone's OK or its refusal is the only
        // difference between the two rows.
        port()->wennGleich(LoeschBefehl).antworte(gelingt ? Antwort::text(LoeschBefehl + "\r\nOK\r\n") : CmeFehler);
        meldungen()->antworte(platform::Meldung::Antwort::Ja);

        befehle().BildLoeschen();

        QCOMPARE(neuGeschrieben(), QList<QByteArray>{LoeschBefehl});
        // The page shows the empty display only once the phone has confirmed; after a refusal the
        // logo is still in the phone and stays on the page.
        QCOMPARE(istLeeresDisplay(), gelingt);
        // The recorder keeps questions along with messages, so the list has one entry when the
        // delete succeeds and two when it is refused.
        QStringList erwartet{"Soll das aktuelle Bild wirklich gelöscht werden"};
        if (!gelingt)
            erwartet << Uebertragungsfehler + QString::fromLatin1(LoeschBefehl);
        QCOMPARE(meldungen()->texte(), erwartet);
        // The flag stays: a save still stores the logo read before.
        QCOMPARE(befehle().logoGelesen(), QStringLiteral("geladen"));
        ruhigPruefen();
    }

    void speichernAbgebrochen()
    {
        // No answer was laid down for the file dialog, which counts as cancelling it.
        befehle().BildSpeichern();

        QCOMPARE(umgebung_->dateidialoge().size(), 1);
        const platform::Dateidialog::Aufruf aufruf = umgebung_->dateidialoge().first();
        QCOMPARE(aufruf.art, platform::Dateidialog::Art::Speichern);
        QCOMPARE(aufruf.titel, QStringLiteral("Bild sichern"));
        QCOMPARE(aufruf.filter, QStringLiteral(" (*.bmp Bitmap)|*.bmp"));
        QCOMPARE(aufruf.startOrdner, umgebung_->ordner() + "/");
        QVERIFY(aufruf.dateiname.isEmpty());
        QVERIFY(aufruf.ueberschreibenFragen);
        QVERIFY(aufruf.schreibschutzVerbergen);
        QCOMPARE(meldungen()->texte(), QStringList{"Speichern abgebrochen"});
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz - Bild sichern"));
        QCOMPARE(meldungen()->boxen().first().symbol, Symbol::Information);
        // The dialog comes before the read: a cancelled save does not touch the phone, even though
        // no logo has been read yet.
        QVERIFY(port()->geschrieben().isEmpty());
        ruhigPruefen();
    }

    void speichernNachDemLesenFragtDasTelefonNicht()
    {
        const QByteArray logo = logoDatei(Qt::red);
        logoGelesen(logo);
        const QString ziel = datei("gesichert.bmp");
        umgebung_->dateidialogAntwort(ziel);
        // The target exists already with other content. The comparison covers the whole file, so
        // any of the 20,000 bytes left over would show.
        QVERIFY(dateiAnlegen(ziel, QByteArray(20000, 'x')));

        QTest::mouseClick(teil<QToolButton>(seite(), "cmdBmpSpeichern"), Qt::LeftButton);

        QVERIFY(neuGeschrieben().isEmpty());
        QCOMPARE(dateiInhalt(ziel), logo + '\0');
        QCOMPARE(meldungen()->texte(), QStringList{"Bild gespeichert"});
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz - Bild sichern"));
        // The list shows the new file.
        // The file list shows the new file.
        QCOMPARE(fenster().aufgefrischt, 1);
        ruhigPruefen();
    }

    void speichernOhneGelesenesLogoLiestZuerst()
    {
        const QByteArray logo = logoDatei(Qt::yellow);
        lesenBeantworten(leseAntwort(logo, 2));
        const QString ziel = datei("neu.bmp");
        umgebung_->dateidialogAntwort(ziel);

        befehle().BildSpeichern();

        // Nothing was read before, so the full list must hold exactly one read command: the save
        // fetches the logo itself and asks once.
        QCOMPARE(port()->geschrieben(), QList<QByteArray>{LeseBefehl});
        QCOMPARE(dateiInhalt(ziel), logo + '\0');
        QCOMPARE(meldungen()->texte(), QStringList{"Bild gespeichert"});
        ruhigPruefen();
    }

    void speichernOhneLogoImTelefonSchreibtNichts()
    {
        lesenBeantworten(LeseBefehl + "\r\nOK\r\n");
        const QString ziel = datei("neu.bmp");
        umgebung_->dateidialogAntwort(ziel);

        befehle().BildSpeichern();

        QCOMPARE(meldungen()->texte(), QStringList{"Es ist kein Bild im Telefon gespeichert"});
        QVERIFY(!QFile::exists(ziel));
        ruhigPruefen();
    }

    void speichernInUnbeschreibbareDateiMeldetEsUndBehaeltSie()
    {
        logoGelesen(logoDatei(Qt::red));
        // A file inside a folder that does not exist cannot be written.
        const QString ziel = datei("fehlt/neu.bmp");
        umgebung_->dateidialogAntwort(ziel);

        befehle().BildSpeichern();

        // The logo is already in the work file, so the phone plays no part and the one box can
        // only come from the failed write.
        QCOMPARE(meldungen()->boxen().size(), 1);
        QVERIFY(meldungen()->texte().first().contains("konnte nicht geschrieben werden"));
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
        QVERIFY(!QFile::exists(ziel));
        ruhigPruefen();
    }

    // A target that is no regular file is refused before the phone is asked
    // and stays what it was; before, the read file was renamed over it.
    void speichernNurInEineDatei_data() { lesezieleOhneDatei(); }

    void speichernNurInEineDatei()
    {
        QFETCH(char, art);
        QFETCH(QString, text);
        const QString ziel = datei("ziel");
        // An empty string means that the node could be created; any other text is shown by the
        // failed comparison.
        QCOMPARE(knotenAnlegen(ziel, art), QString());
        // The phone would answer with a good logo. A save that looked at the target too late would
        // thus go through to the end and be caught by the checks on the port and the target.
        lesenBeantworten(leseAntwort(logoDatei(Qt::yellow), 2));
        umgebung_->dateidialogAntwort(ziel);

        befehle().BildSpeichern();

        QCOMPARE(meldungen()->texte(), QStringList{text.arg(QDir::toNativeSeparators(ziel))});
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
        QVERIFY(port()->geschrieben().isEmpty());
        QCOMPARE(knotenArt(ziel), art);
        ruhigPruefen();
    }

    // "Bilder anpassen" switches the file pattern and clears the chosen file.
    void bilderAnpassenSchaltetDasMuster()
    {
        Logofenster &f = fenster();
        QVERIFY(dateiAnlegen(datei("a.bmp"), logoDatei(Qt::red)));
        // A file is chosen first, since otherwise the empty path after the click would prove
        // nothing.
        f.setzeAuswahlPfad(datei("a.bmp"));

        // The box is ticked at the start, so this click turns the adjustment off and leaves only
        // the types that are sent as they are. The second click brings the long list back.
        QTest::mouseClick(teil<QCheckBox>(seite(), "chkBmpKonv"), Qt::LeftButton);

        QVERIFY(!teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked());
        QCOMPARE(f.muster, QStringLiteral("*.BMP;*.SLG"));
        QVERIFY(f.auswahlPfad().isEmpty());

        QTest::mouseClick(teil<QCheckBox>(seite(), "chkBmpKonv"), Qt::LeftButton);

        QCOMPARE(f.muster, QStringLiteral("*.BMP;*.JPG;*.JPEG;*.JPE;*.GIF;*.PNG;*.WEBP;*.TIF;*.TIFF;*.SLG"));
    }

    // The limit is on the file sent: 9,999 bytes pass, 10,000 do not.
    void sendenOhneAnpassungPrueftDieGroesse_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("gesendet");
        QTest::newRow("9999 Bytes") << 9999 << true;
        QTest::newRow("10000 Bytes") << 10000 << false;
    }
    void sendenOhneAnpassungPrueftDieGroesse()
    {
        QFETCH(int, groesse);
        QFETCH(bool, gesendet);
        const QString bild = datei("gross.bmp");
        const QByteArray klein = logoDatei(Qt::red, QSize(10, 10));
        // A valid small BMP filled up with zero bytes to the exact length, so that the two rows
        // differ by a single byte of file size.
        QVERIFY(dateiAnlegen(bild, klein + QByteArray(groesse - klein.size(), '\0')));
        // Must come before the path is set: unticking the box clears the chosen file.
        teil<QCheckBox>(seite(), "chkBmpKonv")->setChecked(false);
        fenster().setzeAuswahlPfad(bild);
        port()->wennBeginntMit("AT^KBNW=").antworte(Antwort::text("\r\r\n> "));
        // The empty prefix fits any write, so this rule stands after the one for the headers and
        // answers the rest: the data blocks and the two cmee commands.
        port()->wennBeginntMit("").antworte(Antwort::text("\r\nOK\r\n"));

        befehle().Senden();

        if (gesendet) {
            QVERIFY2(meldungen()->boxen().isEmpty(), qPrintable(meldungen()->texte().join('|')));
            // at+cmee=1, 91 headers and blocks, at+cmee=0.
            QCOMPARE(port()->geschrieben().size(), 2 + 2 * 91);
            // The bar counts blocks, not writes: 91 steps for 2 + 2 * 91 = 184 writes.
            QCOMPARE(fenster().progbarStatus()->maximum(), 91);
            QCOMPARE(fenster().progbarStatus()->value(), 91);
        } else {
            // The size is checked before the first command, so not even at+cmee=1 goes out.
            QVERIFY(port()->geschrieben().isEmpty());
            QCOMPARE(meldungen()->texte(), QStringList{"Das gewählte Bild ist zu groß"});
            QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
            QCOMPARE(meldungen()->boxen().first().symbol, Symbol::Information);
        }
        ruhigPruefen();
    }

    // An empty file would travel as no block at all: refused before anything
    // goes to the phone, never reported as sent.
    void leereDateiWirdNichtGesendet()
    {
        const QString bild = datei("leer.bmp");
        QVERIFY(dateiAnlegen(bild, QByteArray()));
        teil<QCheckBox>(seite(), "chkBmpKonv")->setChecked(false);
        fenster().setzeAuswahlPfad(bild);

        befehle().Senden();

        QVERIFY(port()->geschrieben().isEmpty());
        QCOMPARE(meldungen()->boxen().size(), 1);
        QVERIFY(meldungen()->boxen().first().text.contains(QStringLiteral("ist leer")));
        QCOMPARE(meldungen()->boxen().first().titel, QStringLiteral("zevizizaz"));
        ruhigPruefen();
    }

    void sendeFehlerBringtDenRatschlag()
    {
        fenster().setzeAuswahlPfad(QString());
        const QString bild = datei("logo.bmp");
        QVERIFY(dateiAnlegen(bild, logoDatei(Qt::red)));
        fenster().setzeAuswahlPfad(bild);
        // Read after the file was chosen, so a change could only come from the send.
        const qint64 vorher = bildKennung();
        // Choosing the file has already run the conversion and left its preview on disk; the send
        // starts from a finished logo.
        QVERIFY(QFile::exists(mdlKonverter::VorschauDatei()));
        // This command succeeds so that the failure falls on the first block header and not
        // earlier.
        port()->wennGleich(CmeeEin).antworte(Antwort::text(CmeeEin + "\r\nOK\r\n"));
        port()->wennBeginntMit("AT^KBNW=").antworte(CmeFehler);

        befehle().Senden();

        QCOMPARE(meldungen()->boxen().size(), 2);
        // The error names the command that was refused, the header of block 1 of 24. The advice
        // follows in a box of its own.
        QVERIFY(meldungen()->texte().first().endsWith("\"AT^KBNW=\"BMP\",0,1,24\r"));
        QCOMPARE(meldungen()->boxen().at(1).text, Ratschlag);
        QCOMPARE(meldungen()->boxen().at(1).symbol, Symbol::Information);
        QCOMPARE(meldungen()->boxen().at(1).titel, QStringLiteral("zevizizaz"));
        // Nothing is shown as the phone's logo; conv.bmp is gone all the same.
        QCOMPARE(bildKennung(), vorher);
        QVERIFY(!QFile::exists(mdlKonverter::LogoDatei()));
        ruhigPruefen();
    }

    void unlesbareDateiWirdGemeldet()
    {
        // With the adjustment on, an unreadable picture becomes a white logo and would be sent.
        // Only without it does the send read the chosen file itself and report that it is missing.
        teil<QCheckBox>(seite(), "chkBmpKonv")->setChecked(false);
        fenster().setzeAuswahlPfad(datei("fehlt.bmp"));

        befehle().Senden();

        QVERIFY(port()->geschrieben().isEmpty());
        QCOMPARE(meldungen()->boxen().size(), 1);
        QVERIFY(meldungen()->texte().first().contains("konnte nicht gelesen werden"));
        ruhigPruefen();
    }

    // The two options beside "Bilder anpassen": off at first, usable only
    // while pictures are adjusted, remembered in the settings file for the
    // next start, and what the conversion is told.
    void logooptionenWerdenGemerkt()
    {
        // This reference is good until the window is reset further down; after that the test asks
        // seite() again.
        DisplaybildSeite &s = seite();
        QVERIFY(!teil<QCheckBox>(s, "chkFehlerstreuung")->isChecked());
        QVERIFY(!teil<QCheckBox>(s, "chkSeitenverhaeltnis")->isChecked());
        QCOMPARE(s.logooptionen().reduktion, mdlKonverter::Farbreduktion::Naechste);
        QVERIFY(!s.logooptionen().seitenverhaeltnisBeibehalten);
        QSignalSpy geaendert(&s, &DisplaybildSeite::logooptionenGeaendert);

        // Qt accepts a click on a check box only over its box and label. The middle of a wide
        // widget can lie beyond a short label, so the click goes near the left edge at half
        // height.
        QTest::mouseClick(teil<QCheckBox>(s, "chkFehlerstreuung"), Qt::LeftButton, {},
                          QPoint(4, teil<QCheckBox>(s, "chkFehlerstreuung")->height() / 2));
        QVERIFY(teil<QCheckBox>(s, "chkFehlerstreuung")->isChecked());
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(s.logooptionen().reduktion, mdlKonverter::Farbreduktion::Fehlerstreuung);
        // The setting is on disk right after the click, not only when the window closes.
        QCOMPARE(mdlMain::IniLesen("frmBmpMid", "Fehlerstreuung"), QStringLiteral("1"));

        QTest::mouseClick(teil<QCheckBox>(s, "chkBmpKonv"), Qt::LeftButton, {},
                          QPoint(4, teil<QCheckBox>(s, "chkBmpKonv")->height() / 2));
        QVERIFY(!teil<QCheckBox>(s, "chkFehlerstreuung")->isEnabled());
        QVERIFY(!teil<QCheckBox>(s, "chkSeitenverhaeltnis")->isEnabled());

        // Only the window is replaced. The environment and its settings file stay, so the new page
        // can know the tick from that file alone. The tick survives although its box was disabled
        // when the window closed.
        fenster_.reset();
        fenster_.emplace();
        QVERIFY(teil<QCheckBox>(seite(), "chkFehlerstreuung")->isChecked());
        QVERIFY(!teil<QCheckBox>(seite(), "chkSeitenverhaeltnis")->isChecked());
    }

    // With "Fehlerstreuung" ticked the logo sent is the command line's --dither logo.
    void fehlerstreuungBeimSenden()
    {
        QVERIFY(foto(QSize(320, 200)).save(datei("foto.jpg"), "JPEG"));
        QCheckBox *box = teil<QCheckBox>(seite(), "chkFehlerstreuung");
        // The option is ticked before the file is chosen, because the choice already makes the
        // logo that is sent.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        fenster().setzeAuswahlPfad(datei("foto.jpg"));
        port()->wennBeginntMit("AT^KBNW=").antworte(Antwort::text("\r\r\n> "));
        port()->wennBeginntMit("").antworte(Antwort::text("\r\nOK\r\n"));

        befehle().Senden();

        // The expected file is made straight from the photo, without the page, with only the
        // colour reduction set and the aspect ratio left at its default.
        const QByteArray erwartet =
            mdlKonverter::LogoErzeugen(datei("foto.jpg"), testkanal().telefontyp(),
                                       {.reduktion = mdlKonverter::Farbreduktion::Fehlerstreuung})
                .datei;
        QByteArray ziffern;
        // Data blocks are the writes that end in 0x1A; headers and cmee commands end otherwise,
        // and a lone 0x1A carries no digits. Without that last byte the blocks join up in order:
        // "42" and "4D" give 424D, and the whole must equal the file in upper-case hex.
        for (const QByteArray &geschrieben : port()->geschrieben())
            if (geschrieben.endsWith('\x1a') && geschrieben.size() > 1)
                ziffern += geschrieben.chopped(1);
        QCOMPARE(ziffern, erwartet.toHex().toUpper());
    }
};

// Supplies main() with an application object, which the widgets need. The moc file has to be
// included here because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_logobefehle)
#include "tst_logobefehle.moc"
