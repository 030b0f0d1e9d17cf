// The ringer settings of the ringtone page with a scripted phone, where a
// reply or a fault must be exact.

#include "Seitenteil.h"
#include "Bildlaufbedienung.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "platform/Modelle.h"
#include "ringtone/Klingeleinstellungen.h"
#include "ringtone/KlingeltonSeite.h"

#include <QAccessible>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;
using platform::Meldung::Symbol;

namespace {

// The port compares what is written byte for byte, so the closing carriage return belongs to each
// command. With the question mark the phone reports its ring tone; the bare AT^KRTC below only
// toggles the ringing demo.
const QByteArray KrtcFrage = QByteArrayLiteral("AT^KRTC?\r");
const QByteArray Demo = QByteArrayLiteral("AT^KRTC\r");
const QByteArray CalmFrage = QByteArrayLiteral("AT+CALM?\r");
const QByteArray CvibFrage = QByteArrayLiteral("AT+CVIB?\r");
const Antwort Ok = Antwort::text("\r\nOK\r\n");
const Antwort CmeFehler = Antwort::text("\r\n+CME ERROR: 100\r\n");
// Tests append the failed command as it was sent, carriage return included, so a full message ends
// in "Fehlercode: AT^KRTC?\r".
const QString Uebertragungsfehler = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen ist. "
    "Fehlercode: ");

// Builds the bytes a phone with echo switched on returns: "AT^KRTC?\r" with "^KRTC: 5,3,0" becomes
// "AT^KRTC?\r\r\n^KRTC: 5,3,0\r\n\r\nOK\r\n". The closing OK is there whatever the content, so a
// broken content still arrives as a successful command and only its parsing is put to the test.
QByteArray mitEcho(const QByteArray &befehl, const QByteArray &inhalt)
{
    return befehl + "\r\n" + inhalt + "\r\n\r\nOK\r\n";
}

// Replies that no parse may take: empty, far too long, binary.
QList<std::pair<const char *, QByteArray>> feindlicheAntworten(const QByteArray &praefix)
{
    // The binary rows hold zero bytes, so their length is given explicitly; without it QByteArray
    // would stop at the first byte and both rows would be empty. Twelve bytes is also the length
    // of a valid "^KRTC: 5,3,0", so a check of the length alone would let them through. The long
    // row starts with the caller's prefix and therefore looks valid at its beginning.
    return {{"leer", QByteArray()},
            {"sehr lang", praefix + QByteArray(20000, '7')},
            {"binaer", QByteArray("\x00\xff\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0b", 12)},
            {"binaer mit kommas", QByteArray("\x00\xff\x01\x02\x03\x04\x05\xfe,\xfd,\x00", 12)},
            {"ein zeichen", QByteArray("1")}};
}

// The ringtone page on a window of its own, with the scroll ranges of the
// model as the page set-up gives them.
class Klingelfenster : public TestHauptfenster {
public:
    // Needs a Testumgebung that is already set up, since the channel and its model are read here.
    // The page gets the window twice, as its parent widget and as the main window it works with.
    Klingelfenster()
        : seite(this, *this, testkanal())
    {
        const platform::Modell *modell = testkanal().modell();
        Klingeleinstellungen &e = *seite.einstellungen;
        // Changing a range may push the value inside it and emit valueChanged. With the guard set,
        // the page does not take that for a move by the user, and no command goes out before the
        // test starts.
        e.setzeReglerIntern(true);
        teil<QScrollBar>(seite, "vscrlVolume")->setRange(modell->lautstaerkeVon, modell->lautstaerkeBis);
        teil<QScrollBar>(seite, "vscrlTyp")->setRange(1, modell->typBis);
        e.setzeReglerIntern(false);
    }

    // Member and child of the window at once. Members are destroyed before the base class, so the
    // page has left its parent by the time QObject deletes the remaining children.
    KlingeltonSeite seite;
};

// Records the enabling and disabling of the two scroll bars, in order.
class Freigabeprotokoll : public QObject {
public:
    Freigabeprotokoll(QScrollBar *typ, QScrollBar *lautstaerke)
    {
        typ->installEventFilter(this);
        lautstaerke->installEventFilter(this);
    }
    // One entry for each change, the object name followed by the new state, such as "vscrlTyp
    // aus".
    QStringList eintraege;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // one. A call that leaves the effective state as it was sends no event and leaves no
        // entry.
        if (e->type() == QEvent::EnabledChange) {
            auto *w = static_cast<QWidget *>(o);
            eintraege << w->objectName() + (w->isEnabled() ? " an" : " aus");
        }
        // The event goes on to the scroll bar; the recorder only watches.
        return false;
    }
};

} // namespace

// Each test builds a fresh environment and window with aufbauen(), teaches the scripted port its
// replies, works the page or calls Klingeleinstellungen directly, and then compares the written
// commands, the controls and the messages. The calls return only when their command exchange is
// over, so the comparisons can follow at once. Replies have to be taught before the action,
// because the commands are sent from within it.
class tst_klingeleinstellungen : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    // Declared after the environment because the page uses that environment's channel; this way
    // the window also goes first when the members are destroyed.
    std::optional<Klingelfenster> fenster_;

    // The number picks the phone; as the row names show, 1 is the R10, 2 the P60a, 3 the N60a, 4
    // the T60a and 5 the VX70. The environment has to be ready before the window, whose
    // constructor reads the model from the channel.
    void aufbauen(qint32 modell)
    {
        umgebung_.emplace(Testumgebung::Kanal::Skript, modell);
        QVERIFY(umgebung_->bereit());
        fenster_.emplace();
    }
    ScriptedSerialPort &port() { return umgebung_->port(); }
    KlingeltonSeite &seite() { return fenster_->seite; }
    Klingeleinstellungen &einstellungen() { return *seite().einstellungen; }
    // Teaches the port one successful reply to exactly this command. The rule stays in force, so a
    // query that a test triggers several times gets the same answer each time.
    void antworte(const QByteArray &befehl, const QByteArray &inhalt)
    {
        port().wennGleich(befehl).antworte(Antwort::text(mitEcho(befehl, inhalt)));
    }
    // The command's echo comes at once, the result code only later: the
    // command waits meanwhile. The whole reply.
    QByteArray spaetesOk(const QByteArray &befehl)
    {
        const QByteArray antwort = befehl + "\r\nOK\r\n";
        // Two pieces: the echo without delay, the rest after 150. For "AT^KRTC= 6,3\r" the first
        // piece is these 13 bytes and mid(13) leaves "\r\nOK\r\n". The echo alone already raises
        // readyRead, which gives a test the moment to act while the command is still open.
        port().wennGleich(befehl).antworte({{{befehl, 0}, {antwort.mid(befehl.size()), 150}}, {}});
        return antwort;
    }
    // Puts both bars into a starting position without sending anything and without touching the
    // labels, which keep their "AAA". Values outside the ranges set by Klingelfenster would be
    // clamped by the scroll bar.
    void typUndLautstaerke(int typ, int lautstaerke)
    {
        einstellungen().setzeReglerIntern(true);
        teil<QScrollBar>(seite(), "vscrlTyp")->setValue(typ);
        teil<QScrollBar>(seite(), "vscrlVolume")->setValue(lautstaerke);
        einstellungen().setzeReglerIntern(false);
    }

    // The window and the status line are given back; no guard stays set.
    void ruhigPruefen()
    {
        // Called as the last step of a test: a failing QVERIFY leaves only this helper, not the
        // test that called it.
        QVERIFY(fenster_->bedienbar());
        // isHidden() tells whether the label itself was hidden. isVisible() would also be false
        // for a label that was shown in a window that is not.
        QVERIFY(fenster_->lblStatus()->isHidden());
        QVERIFY(!einstellungen().reglerIntern());
        QVERIFY(!einstellungen().klingelnIntern());
    }

private slots:
    void cleanup()
    {
        // Runs after every data row, also after a failed one. The window goes first because its
        // page still refers to the channel of the environment.
        fenster_.reset();
        umgebung_.reset();
    }

    void klingelstand_data()
    {
        QTest::addColumn<int>("modell");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("lautstaerke");

        // Before the query: type 10, volume 2, labels "AAA".
        QTest::newRow("12 Zeichen") << 1 << QByteArray("^KRTC: 5,3,0") << "6" << "3" << 5 << 3;
        // The label shows the type plus one, 5 as "6" and 39 as "40". The VX70 names its three
        // highest types instead, counting backwards: 40 is "Individuell 3", 41 is "Individuell 2",
        // 42 is "Individuell 1". On the T60a the same 41 is plainly "42". A two-digit type makes
        // the reply 13 characters long instead of 12.
        QTest::newRow("13 Zeichen, VX70") << 5 << QByteArray("^KRTC: 41,2,0") << "Individuell 2" << "2" << 41 << 2;
        QTest::newRow("VX70 Typ 40") << 5 << QByteArray("^KRTC: 40,1,0") << "Individuell 3" << "1" << 40 << 1;
        QTest::newRow("VX70 Typ 42") << 5 << QByteArray("^KRTC: 42,4,0") << "Individuell 1" << "4" << 42 << 4;
        QTest::newRow("VX70 Typ 39") << 5 << QByteArray("^KRTC: 39,4,0") << "40" << "4" << 39 << 4;
        QTest::newRow("T60a Typ 41") << 4 << QByteArray("^KRTC: 41,4,0") << "42" << "4" << 41 << 4;
        QTest::newRow("T60a oberes Ende") << 4 << QByteArray("^KRTC: 42,1,0") << "43" << "1" << 42 << 1;
        QTest::newRow("P60a oberes Ende") << 2 << QByteArray("^KRTC: 21,1,0") << "22" << "1" << 21 << 1;
        // Which volume reads "ansteigend" depends on the phone: 0 on the R10 and the N60a, 5 on
        // the VX70. The VX70 row with volume 0 below therefore expects a plain "0".
        QTest::newRow("R10 ansteigend") << 1 << QByteArray("^KRTC: 12,0,0") << "13" << "ansteigend" << 12 << 0;
        // The last field is 1 here, the mark of a ringing demo; it must not affect the labels or
        // the bars.
        QTest::newRow("N60a ansteigend") << 3 << QByteArray("^KRTC: 1,0,1") << "2" << "ansteigend" << 1 << 0;
        QTest::newRow("VX70 ansteigend") << 5 << QByteArray("^KRTC: 7,5,0") << "8" << "ansteigend" << 7 << 5;
        // Outside the bar's range: the label tells, the bar stays.
        QTest::newRow("VX70 Lautstaerke 0") << 5 << QByteArray("^KRTC: 7,0,0") << "8" << "0" << 7 << 2;
        // A plain setValue(30) would be clamped to the upper end of the bar. The row expects the
        // old 10, so the range has to be checked before the bar is set. The volume of the same
        // reply is still taken over.
        QTest::newRow("P60a Typ 30") << 2 << QByteArray("^KRTC: 30,1,0") << "31" << "1" << 10 << 1;
        // The lower end of the same rule: the type bar starts at 1, and a clamped 0 would leave it
        // at 1 instead of 10.
        QTest::newRow("Typ 0") << 4 << QByteArray("^KRTC: 0,4,0") << "1" << "4" << 10 << 4;
        // Not a number: that value stays.
        QTest::newRow("Typ keine Zahl") << 4 << QByteArray("^KRTC: x,3,0") << "AAA" << "3" << 10 << 3;
        // A number with a trailing letter counts as no number; taking the leading 4 would show
        // "5".
        QTest::newRow("Typ halb Zahl") << 4 << QByteArray("^KRTC: 4x,3,0") << "AAA" << "3" << 10 << 3;
        // The two values are judged separately: type 12 reaches its label and bar although the
        // volume beside it cannot be read.
        QTest::newRow("Lautstaerke keine Zahl") << 4 << QByteArray("^KRTC: 12,-,0") << "13" << "AAA" << 12 << 2;
        // Another shape: nothing changes.
        QTest::newRow("ohne Kommas") << 4 << QByteArray("^KRTC: 5;3;0") << "AAA" << "AAA" << 10 << 2;
        // Only replies of 12 or 13 characters are taken. This one has 14 and the next has 11,
        // since its blank after the colon is missing, though both could be split at their commas.
        QTest::newRow("14 Zeichen") << 4 << QByteArray("^KRTC: 123,3,0") << "AAA" << "AAA" << 10 << 2;
        QTest::newRow("11 Zeichen") << 4 << QByteArray("^KRTC:5,3,0") << "AAA" << "AAA" << 10 << 2;
        for (const auto &[name, antwort] : feindlicheAntworten("^KRTC: "))
            QTest::newRow(name) << 4 << antwort << "AAA" << "AAA" << 10 << 2;
    }
    void klingelstand()
    {
        QFETCH(int, modell);
        QFETCH(QByteArray, antwort);
        QFETCH(QString, ton);
        QFETCH(QString, volume);
        QFETCH(int, typ);
        QFETCH(int, lautstaerke);
        aufbauen(modell);
        // Known values that most rows move away from, so a bar left alone can be told from one
        // that was set.
        typUndLautstaerke(10, 2);
        antworte(KrtcFrage, antwort);

        einstellungen().KlingeltonAbfragen();

        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), ton);
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->text(), volume);
        // A screen reader reads what the labels show.
        QCOMPARE(QAccessible::queryAccessibleInterface(teil<QLabel>(seite(), "lblTon"))->text(QAccessible::Name), ton);
        QCOMPARE(QAccessible::queryAccessibleInterface(teil<QLabel>(seite(), "lblVolume"))->text(QAccessible::Name),
                 volume);
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlTyp")->value(), typ);
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlVolume")->value(), lautstaerke);
        // Setting the bars sends nothing.
        QCOMPARE(port().geschrieben(), QList<QByteArray>{KrtcFrage});
        // A reply that cannot be read is passed over in silence; a message box is for commands
        // that fail.
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
        ruhigPruefen();
    }

    // Succeeded or failed, the bars are disabled and enabled in one order.
    void reglerFreigabeReihenfolge_data()
    {
        QTest::addColumn<bool>("erfolg");
        QTest::newRow("Erfolg") << true;
        QTest::newRow("Fehler") << false;
    }
    void reglerFreigabeReihenfolge()
    {
        // Both outcomes must give the same four entries: a failed query that left the bars
        // disabled would block them for the user.
        QFETCH(bool, erfolg);
        aufbauen(4);
        if (erfolg)
            antworte(KrtcFrage, "^KRTC: 5,3,0");
        else
            port().wennGleich(KrtcFrage).antworte(CmeFehler);
        // A page outside the locked window, so that each call shows.
        QWidget flaeche;
        // A widget inside a disabled parent already counts as disabled, so disabling a bar there
        // would send no EnabledChange. This second page has a parent of its own and still uses the
        // test window for the lock and the status line.
        KlingeltonSeite frei(&flaeche, *fenster_, testkanal());
        Freigabeprotokoll protokoll(teil<QScrollBar>(frei, "vscrlTyp"), teil<QScrollBar>(frei, "vscrlVolume"));
        bool statusWaehrendDessen = false;
        // Samples the window whenever reply bytes arrive, that is while the query is open. The
        // flag starts as false, so the check below also fails if no data came at all.
        connect(&port(), &platform::SerialPort::readyRead, this,
                [&] { statusWaehrendDessen = !fenster_->bedienbar() && !fenster_->lblStatus()->isHidden()
                                             && fenster_->lblStatus()->text() == "Abfrage läuft..."; });

        frei.einstellungen->KlingeltonAbfragen();

        QVERIFY(statusWaehrendDessen);
        QCOMPARE(protokoll.eintraege,
                 (QStringList{"vscrlTyp aus", "vscrlVolume aus", "vscrlTyp an", "vscrlVolume an"}));
        if (!erfolg) {
            QCOMPARE(umgebung_->meldungen().texte(), QStringList{Uebertragungsfehler + "AT^KRTC?\r"});
            QCOMPARE(umgebung_->meldungen().boxen().first().symbol, Symbol::Ausrufezeichen);
            QCOMPARE(umgebung_->meldungen().boxen().first().titel, QStringLiteral("zevizizaz"));
            // After a fault the label keeps its initial text; nothing is taken from the error
            // reply.
            QCOMPARE(teil<QLabel>(frei, "lblTon")->text(), QStringLiteral("AAA"));
        } else {
            QCOMPARE(teil<QLabel>(frei, "lblTon")->text(), QStringLiteral("6"));
        }
        ruhigPruefen();
    }

    // A moved bar sends its command, the window locked so that no other
    // operation can start beside it, then the query.
    void reglerBefehle_data()
    {
        QTest::addColumn<bool>("typBar");
        QTest::addColumn<QByteArray>("befehl");
        // Both commands carry type and volume. The one from the type bar has a blank after the
        // equals sign, the one from the volume bar has none, and the port matches by bytes, so the
        // difference must be kept here and in the page.
        QTest::newRow("Typ 5 auf 6") << true << QByteArray("AT^KRTC= 6,3\r");
        QTest::newRow("Lautstaerke 3 auf 4") << false << QByteArray("AT^KRTC=6,4\r");
    }
    void reglerBefehle()
    {
        QFETCH(bool, typBar);
        QFETCH(QByteArray, befehl);
        aufbauen(4);
        // The starting type differs so that both rows end at type 6, which lets one expected label
        // "7" serve for both.
        typUndLautstaerke(typBar ? 5 : 6, 3);
        port().wennGleich(befehl).antworte(Ok);
        antworte(KrtcFrage, typBar ? "^KRTC: 6,3,0" : "^KRTC: 6,4,0");
        // Keeps only the first sample, taken when the reply to the set command arrives; the query
        // that follows locks the window too and would hide a missing lock. An empty value means
        // that no data came.
        std::optional<bool> bedienbarBeimBefehl;
        connect(&port(), &platform::SerialPort::readyRead, this, [&] {
            if (!bedienbarBeimBefehl)
                bedienbarBeimBefehl = fenster_->bedienbar();
        });

        (typBar ? teil<QScrollBar>(seite(), "vscrlTyp") : teil<QScrollBar>(seite(), "vscrlVolume"))
            ->triggerAction(QAbstractSlider::SliderSingleStepAdd);

        // The query must come last, because the labels below are filled from the phone's answer
        // and not from the bar.
        QCOMPARE(port().geschrieben(), (QList<QByteArray>{befehl, KrtcFrage}));
        QVERIFY(bedienbarBeimBefehl.has_value() && !*bedienbarBeimBefehl);
        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), QStringLiteral("7"));
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->text(), typBar ? QStringLiteral("3") : QStringLiteral("4"));
        ruhigPruefen();
    }

    // The bars as a hand moves them (VX70 at type 5, volume 3): whatever
    // points up raises the value, the thumb follows the pointer, and the
    // command and the labels tell the new value.
    void reglerVonHand_data()
    {
        QTest::addColumn<bool>("typBar");
        QTest::addColumn<int>("bedienung");
        QTest::addColumn<QByteArray>("befehl");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QString>("volume");
        for (const Bildlauf::Fall &fall : Bildlauf::alleFaelle()) {
            // With a richtung of 1 the type row expects "AT^KRTC= 6,3\r" and the label "7", the
            // volume row "AT^KRTC=5,4\r" and the label "4". With -1 the volume ends at 2. Either
            // way it stays clear of 5, which the VX70 shows as the word "ansteigend".
            const int typ = 5 + fall.richtung;
            const int lautstaerke = 3 + fall.richtung;
            QTest::addRow("Typ, %s", fall.name) << true << int(fall.bedienung)
                                                << QStringLiteral("AT^KRTC= %1,3\r").arg(typ).toLatin1()
                                                << QString::number(typ + 1) << "3";
            QTest::addRow("Lautstaerke, %s", fall.name)
                << false << int(fall.bedienung) << QStringLiteral("AT^KRTC=5,%1\r").arg(lautstaerke).toLatin1() << "6"
                << QString::number(lautstaerke);
        }
    }
    void reglerVonHand()
    {
        QFETCH(bool, typBar);
        QFETCH(int, bedienung);
        QFETCH(QByteArray, befehl);
        QFETCH(QString, ton);
        QFETCH(QString, volume);
        aufbauen(5);
        // The operation works on the drawn parts of the bar, so the window has to be shown and
        // laid out before positions are read.
        fenster_->show();
        typUndLautstaerke(5, 3);
        QScrollBar *bar = typBar ? teil<QScrollBar>(seite(), "vscrlTyp") : teil<QScrollBar>(seite(), "vscrlVolume");
        // The middle of the thumb in the bar's own coordinates, read before the move for the
        // comparison at the end.
        const int schieberVorher = Bildlauf::teil(bar, QStyle::SC_ScrollBarSlider).center().y();
        port().wennGleich(befehl).antworte(Ok);
        // The phone then reports what was set.
        antworte(KrtcFrage, QStringLiteral("^KRTC: %1,%2,0").arg(ton.toInt() - 1).arg(volume).toLatin1());

        Bildlauf::bedienen(bar, Bildlauf::Bedienung(bedienung));

        QCOMPARE(port().geschrieben(), (QList<QByteArray>{befehl, KrtcFrage}));
        QCOMPARE(teil<QLabel>(seite(), "lblTon")->text(), ton);
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->text(), volume);
        const int schieberNachher = Bildlauf::teil(bar, QStyle::SC_ScrollBarSlider).center().y();
        // Vertical coordinates grow downwards, so a higher value has to give a smaller position of
        // the thumb.
        const bool hoeher = (typBar ? bar->value() - 5 : bar->value() - 3) > 0;
        QVERIFY2(hoeher ? schieberNachher < schieberVorher : schieberNachher > schieberVorher,
                 "the thumb went the other way");
        ruhigPruefen();
    }

    // A refused command: its message, no query; the window stays usable.
    void reglerBefehlScheitert()
    {
        aufbauen(2);
        typUndLautstaerke(5, 3);
        // The query gets no rule of its own; if one were sent all the same, it would show in the
        // written commands compared below.
        port().wennBeginntMit("AT^KRTC=").antworte(CmeFehler);

        teil<QScrollBar>(seite(), "vscrlTyp")->triggerAction(QAbstractSlider::SliderSingleStepAdd);

        QCOMPARE(port().geschrieben(), QList<QByteArray>{"AT^KRTC= 6,3\r"});
        QCOMPARE(umgebung_->meldungen().texte(), QStringList{Uebertragungsfehler + "AT^KRTC= 6,3\r"});
        ruhigPruefen();
    }

    // Moves while a scroll command waits put nothing on the wire; the bar's
    // latest position goes out once that command has ended, then one query.
    void zweiteReglerAenderungWartet_data()
    {
        // Each entry is one further step while the first command waits: true moves the type bar,
        // false the volume bar.
        QTest::addColumn<QList<bool>>("spaeter");
        QTest::addColumn<QByteArray>("nachgereicht");
        QTest::newRow("Typ") << QList<bool>{true} << QByteArray("AT^KRTC= 7,3\r");
        // The first command took the type to 6; two more steps pass 7 and reach 8. Only the 8 is
        // sent, the position in between is dropped.
        QTest::newRow("Typ zweimal") << QList<bool>{true, true} << QByteArray("AT^KRTC= 8,3\r");
        // One command covers both moves, since it carries both values. It has the form of the
        // volume bar, the one moved last, hence no blank after the equals sign.
        QTest::newRow("dann Lautstaerke") << QList<bool>{true, false} << QByteArray("AT^KRTC=7,4\r");
    }
    void zweiteReglerAenderungWartet()
    {
        QFETCH(QList<bool>, spaeter);
        QFETCH(QByteArray, nachgereicht);
        aufbauen(4);
        typUndLautstaerke(5, 3);
        const QByteArray erster = "AT^KRTC= 6,3\r";
        const QByteArray ersteAntwort = spaetesOk(erster);
        // This prefix also fits the first command, which must still get its delayed reply from the
        // exact rule set up just before. It is here for the command sent afterwards.
        port().wennBeginntMit("AT^KRTC=").antworte(Ok);
        antworte(KrtcFrage, "^KRTC: 7,3,0");
        bool bewegt = false;
        connect(&port(), &platform::SerialPort::readyRead, this, [&] {
            // The second piece of the reply and the later commands raise readyRead again; only the
            // echo of the first command may trigger the extra moves.
            if (bewegt)
                return;
            // Set before the bars are moved, so that a readyRead raised meanwhile cannot start
            // them a second time.
            bewegt = true;
            // triggerAction() does not ask whether a bar is enabled, so these moves reach the page
            // although the window is locked.
            for (bool typ : spaeter)
                (typ ? teil<QScrollBar>(seite(), "vscrlTyp") : teil<QScrollBar>(seite(), "vscrlVolume"))
                    ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            // Nothing went out meanwhile.
            QCOMPARE(port().geschrieben().size(), 1);
        });

        teil<QScrollBar>(seite(), "vscrlTyp")->triggerAction(QAbstractSlider::SliderSingleStepAdd);

        // Without this check the test could pass without ever having moved a bar during the wait.
        QVERIFY(bewegt);
        QCOMPARE(port().geschrieben(), (QList<QByteArray>{erster, nachgereicht, KrtcFrage}));
        // The second command went out only after the whole first reply was read.
        QList<QByteArray> gelesenVorher;
        // Gathers what was read up to the moment the second command was written. Had that command
        // gone out after the echo, the joined bytes would lack "\r\nOK\r\n".
        for (const auto &e : port().ereignisse()) {
            if (e.art == ScriptedSerialPort::Art::Geschrieben && e.daten == nachgereicht)
                break;
            if (e.art == ScriptedSerialPort::Art::Gelesen)
                gelesenVorher << e.daten;
        }
        QCOMPARE(gelesenVorher.join(), ersteAntwort);
        // The phone's answer has the last word: even in the row that moved the bar to 8, the
        // reported 7 stands at the end.
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlTyp")->value(), 7);
        ruhigPruefen();
    }

    // The demo toggle: its caption follows, the bare command goes out.
    void klingeldemo()
    {
        aufbauen(1);
        port().wennGleich(Demo).antworte(Ok);
        teil<QToolButton>(seite(), "chkKlingeln")->click();
        QVERIFY(teil<QToolButton>(seite(), "chkKlingeln")->isChecked());
        QCOMPARE(teil<QToolButton>(seite(), "chkKlingeln")->text(), QStringLiteral("Stop"));
        QCOMPARE(teil<QToolButton>(seite(), "chkKlingeln")->accessibleName(), QStringLiteral("Stop"));
        teil<QToolButton>(seite(), "chkKlingeln")->click();
        QCOMPARE(teil<QToolButton>(seite(), "chkKlingeln")->text(), QStringLiteral("klingeln"));
        // Starting and stopping send the same command, because the phone only toggles.
        QCOMPARE(port().geschrieben(), (QList<QByteArray>{Demo, Demo}));

        // The accepting rule for the same command is removed first, so that the refusal alone
        // answers the next click.
        port().regelnLoeschen();
        port().wennGleich(Demo).antworte(CmeFehler);
        teil<QToolButton>(seite(), "chkKlingeln")->click();
        QCOMPARE(umgebung_->meldungen().texte(), QStringList{Uebertragungsfehler + "AT^KRTC\r"});
        ruhigPruefen();
    }

    // Stopping the demo toggles only a demo the phone reports as ringing.
    void klingeldemoBeenden_data()
    {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("umschalten");
        // The third field decides: 1 means the demo is ringing. Because AT^KRTC only toggles,
        // sending it to a silent phone would start the ringing instead of ending it.
        QTest::newRow("laeuft") << QByteArray("^KRTC: 5,3,1") << true;
        QTest::newRow("laeuft, 13 Zeichen") << QByteArray("^KRTC: 15,3,1") << true;
        QTest::newRow("still") << QByteArray("^KRTC: 5,3,0") << false;
        for (const auto &[name, antwort] : feindlicheAntworten("^KRTC: 5,3,"))
            QTest::newRow(name) << antwort << false;
    }
    void klingeldemoBeenden()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(bool, umschalten);
        aufbauen(4);
        antworte(KrtcFrage, antwort);
        port().wennGleich(Demo).antworte(Ok);
        // Makes the button look like a running demo without sending the command. Since the guard
        // keeps the page's handler out, the caption has to be set by hand as well.
        einstellungen().setzeKlingelnIntern(true);
        teil<QToolButton>(seite(), "chkKlingeln")->setChecked(true);
        teil<QToolButton>(seite(), "chkKlingeln")->setText("Stop");
        einstellungen().setzeKlingelnIntern(false);

        einstellungen().KlingeldemoBeenden();

        QCOMPARE(port().geschrieben(), (umschalten ? QList<QByteArray>{KrtcFrage, Demo} : QList<QByteArray>{KrtcFrage}));
        // The button is released in every row, also when the phone was silent already or its
        // answer could not be read.
        QVERIFY(!teil<QToolButton>(seite(), "chkKlingeln")->isChecked());
        QCOMPARE(teil<QToolButton>(seite(), "chkKlingeln")->text(), QStringLiteral("klingeln"));
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
        ruhigPruefen();
    }

    // A query that changes the selection runs the option's handler: the
    // demo stops, the mode goes back to the phone, the second query ends it.
    void alarmart_data()
    {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QList<QByteArray>>("befehle");
        // One ring tone query belongs to stopping the demo, and each "+CALM: 0" brings one more to
        // refresh the labels. With two mode queries that makes three. The other two modes hide the
        // labels and leave those refreshes out, so only the query of the demo remains.
        QTest::newRow("normal") << QByteArray("+CALM: 0") << "opt60KlingelNormal"
                                << QList<QByteArray>{CalmFrage, KrtcFrage, KrtcFrage, "AT+CALM=0\r", CalmFrage,
                                                     KrtcFrage};
        QTest::newRow("lautlos") << QByteArray("+CALM: 1") << "opt60KlingelSilent"
                                 << QList<QByteArray>{CalmFrage, KrtcFrage, "AT+CALM=1\r", CalmFrage};
        QTest::newRow("Einzelsignal") << QByteArray("+CALM: 2") << "opt60KlingelBeep"
                                      << QList<QByteArray>{CalmFrage, KrtcFrage, "AT+CALM=2\r", CalmFrage};
        // Well formed, but there is no option for 3: nothing is selected and no handler runs. The
        // rows below fail earlier, as a mode reply must be exactly 8 characters long and end in a
        // digit.
        QTest::newRow("Wert 3") << QByteArray("+CALM: 3") << "" << QList<QByteArray>{CalmFrage};
        QTest::newRow("keine Zahl") << QByteArray("+CALM: x") << "" << QList<QByteArray>{CalmFrage};
        QTest::newRow("zu lang") << QByteArray("+CALM: 00") << "" << QList<QByteArray>{CalmFrage};
        QTest::newRow("zu kurz") << QByteArray("+CALM:0") << "" << QList<QByteArray>{CalmFrage};
        for (const auto &[name, antwort] : feindlicheAntworten("+CALM: 0"))
            QTest::newRow(name) << antwort << "" << QList<QByteArray>{CalmFrage};
    }
    void alarmart()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(QString, gewaehlt);
        QFETCH(QList<QByteArray>, befehle);
        aufbauen(2);
        antworte(CalmFrage, antwort);
        antworte(KrtcFrage, "^KRTC: 5,3,0");
        port().wennBeginntMit("AT+CALM=").antworte(Ok);

        einstellungen().AlarmartAbfragen();

        QCOMPARE(port().geschrieben(), befehle);
        // An empty expected name matches none of the options, so in those rows all three must
        // still be unselected.
        for (QRadioButton *option :
             {teil<QRadioButton>(seite(), "opt60KlingelNormal"), teil<QRadioButton>(seite(), "opt60KlingelSilent"),
              teil<QRadioButton>(seite(), "opt60KlingelBeep")})
            QCOMPARE(option->isChecked(), option->objectName() == gewaehlt);
        // Ring tone and volume have a use only in normal mode, so the controls are locked and the
        // labels hidden in the others. Without a readable mode they stay usable, as they were at
        // the start.
        const bool frei = gewaehlt.isEmpty() || gewaehlt == "opt60KlingelNormal";
        for (QWidget *regler : std::initializer_list<QWidget *>{teil<QScrollBar>(seite(), "vscrlTyp"),
                                                                teil<QScrollBar>(seite(), "vscrlVolume"),
                                                                teil<QToolButton>(seite(), "chkKlingeln")})
            QCOMPARE(regler->isEnabled(), frei);
        QCOMPARE(teil<QLabel>(seite(), "lblTon")->isHidden(), !frei);
        QCOMPARE(teil<QLabel>(seite(), "lblVolume")->isHidden(), !frei);
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
        ruhigPruefen();
    }

    // The user picks a mode: the same handler, from a click.
    void alarmoptionGeklickt()
    {
        aufbauen(5);
        antworte(CalmFrage, "+CALM: 1");
        antworte(KrtcFrage, "^KRTC: 5,3,0");
        port().wennBeginntMit("AT+CALM=").antworte(Ok);
        // Puts the page into silent mode first, so that the later click is a real change and has
        // locked bars and hidden labels to release.
        einstellungen().AlarmartAbfragen();
        // The phone now has to report mode 0; the rule that still answers with 1 has to go first.
        port().regelnLoeschen();
        const qsizetype vorher = port().geschrieben().size();
        antworte(CalmFrage, "+CALM: 0");
        antworte(KrtcFrage, "^KRTC: 5,3,0");
        port().wennBeginntMit("AT+CALM=").antworte(Ok);

        teil<QRadioButton>(seite(), "opt60KlingelNormal")->click();

        // Compared with the query in alarmart() the leading CalmFrage and one ring tone query are
        // missing, since here the click starts the handler and not a reply.
        QCOMPARE(port().geschrieben().mid(vorher),
                 (QList<QByteArray>{KrtcFrage, "AT+CALM=0\r", CalmFrage, KrtcFrage}));
        QVERIFY(teil<QScrollBar>(seite(), "vscrlTyp")->isEnabled());
        QVERIFY(!teil<QLabel>(seite(), "lblTon")->isHidden());
        ruhigPruefen();
    }

    void vibration_data()
    {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("vorher");
        QTest::addColumn<bool>("nachher");
        QTest::addColumn<QList<QByteArray>>("befehle");
        // The reply agrees with the box, so nothing changes, no handler runs and the query stays
        // alone.
        QTest::newRow("aus bleibt aus") << QByteArray("+CVIB: 0") << false << false << QList<QByteArray>{CvibFrage};
        QTest::newRow("an") << QByteArray("+CVIB: 1") << false << true
                            << QList<QByteArray>{CvibFrage, KrtcFrage, "AT+CVIB=1\r", CvibFrage};
        QTest::newRow("aus") << QByteArray("+CVIB: 0") << true << false
                             << QList<QByteArray>{CvibFrage, KrtcFrage, "AT+CVIB=0\r", CvibFrage};
        // The box starts ticked, so a reply that was wrongly read as off would show. The same
        // holds for the unreadable replies below, which start ticked as well.
        QTest::newRow("Wert 2") << QByteArray("+CVIB: 2") << true << true << QList<QByteArray>{CvibFrage};
        for (const auto &[name, antwort] : feindlicheAntworten("+CVIB: 1"))
            QTest::newRow(name) << antwort << true << true << QList<QByteArray>{CvibFrage};
    }
    void vibration()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(bool, vorher);
        QFETCH(bool, nachher);
        QFETCH(QList<QByteArray>, befehle);
        aufbauen(3);
        {
            // Sets the starting state without running the handler, which would send AT+CVIB. The
            // inner block ends the blocking before the query, whose own change of the box must be
            // noticed.
            const QSignalBlocker sperre(teil<QCheckBox>(seite(), "chkt60KlingelVibra"));
            teil<QCheckBox>(seite(), "chkt60KlingelVibra")->setChecked(vorher);
        }
        antworte(CvibFrage, antwort);
        antworte(KrtcFrage, "^KRTC: 5,3,0");
        port().wennBeginntMit("AT+CVIB=").antworte(Ok);

        einstellungen().VibrationAbfragen();

        QCOMPARE(port().geschrieben(), befehle);
        QCOMPARE(teil<QCheckBox>(seite(), "chkt60KlingelVibra")->isChecked(), nachher);
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());
        ruhigPruefen();
    }

    // Ticking the box while the demo rings stops the demo first.
    void vibrationWaehrendDemo()
    {
        aufbauen(4);
        // The final 1 reports a ringing demo, which is why the toggle command is expected between
        // this query and AT+CVIB=1.
        antworte(KrtcFrage, "^KRTC: 5,3,1");
        antworte(CvibFrage, "+CVIB: 1");
        port().wennGleich(Demo).antworte(Ok);
        port().wennBeginntMit("AT+CVIB=").antworte(Ok);
        einstellungen().setzeKlingelnIntern(true);
        teil<QToolButton>(seite(), "chkKlingeln")->setChecked(true);
        einstellungen().setzeKlingelnIntern(false);

        teil<QCheckBox>(seite(), "chkt60KlingelVibra")->click();

        // The demo has to be over before the setting is sent, and the setting is confirmed by a
        // query.
        QCOMPARE(port().geschrieben(), (QList<QByteArray>{KrtcFrage, Demo, "AT+CVIB=1\r", CvibFrage}));
        QVERIFY(teil<QCheckBox>(seite(), "chkt60KlingelVibra")->isChecked());
        QVERIFY(!teil<QToolButton>(seite(), "chkKlingeln")->isChecked());
        ruhigPruefen();
    }

    // A setting the phone refuses leaves the option or the box as shown
    // before, after its message; a phone without ringer options is sent
    // none, and the control goes back without a word.
    void einstellungAbgelehnt_data()
    {
        QTest::addColumn<qint32>("modell");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QByteArray>("befehl");
        // A filled command means it must be sent and refused with a message; an empty one means
        // that nothing may be sent at all.
        QTest::newRow("lautlos abgelehnt") << 5 << "opt60KlingelSilent" << QByteArray("AT+CALM=1\r");
        QTest::newRow("Einzelsignal abgelehnt") << 2 << "opt60KlingelBeep" << QByteArray("AT+CALM=2\r");
        QTest::newRow("Vibration abgelehnt") << 4 << "chkt60KlingelVibra" << QByteArray("AT+CVIB=1\r");
        QTest::newRow("R10 normal") << 1 << "opt60KlingelNormal" << QByteArray();
        QTest::newRow("R10 Vibration") << 1 << "chkt60KlingelVibra" << QByteArray();
    }
    void einstellungAbgelehnt()
    {
        QFETCH(qint32, modell);
        QFETCH(QString, knopf);
        QFETCH(QByteArray, befehl);
        aufbauen(modell);
        antworte(KrtcFrage, "^KRTC: 5,3,0");
        antworte(CalmFrage, "+CALM: 0");
        antworte(CvibFrage, "+CVIB: 0");
        // Selecting normal mode during the preparation sends AT+CALM=0, which must succeed here;
        // the refusals start only further down.
        port().wennBeginntMit("AT+CALM=0").antworte(Ok);
        einstellungen().AlarmartAbfragen();
        einstellungen().VibrationAbfragen();
        const bool normal = teil<QRadioButton>(seite(), "opt60KlingelNormal")->isChecked();
        // On phones with ringer options the queries have selected normal mode. The R10 was asked
        // nothing, so none of its options is selected.
        QCOMPARE(normal, !befehl.isEmpty());
        // The short prefix fits the mode and the vibration command alike, so one rule refuses
        // whichever the row sends.
        port().wennBeginntMit("AT+C").antworte(Antwort::text("\r\nERROR\r\n"));
        const qsizetype vorher = port().geschrieben().size();

        auto *geklickt = fenster_->findChild<QAbstractButton *>(knopf);
        QVERIFY(geklickt);
        geklickt->click();

        const QList<QByteArray> gesendet = port().geschrieben().mid(vorher);
        if (befehl.isEmpty()) {
            QCOMPARE(gesendet, QList<QByteArray>{});
            QVERIFY(umgebung_->meldungen().boxen().isEmpty());
        } else {
            // Not compared as a whole list, because the handler also asks about the demo around
            // the setting.
            QVERIFY(gesendet.contains(befehl));
            QCOMPARE(umgebung_->meldungen().texte(), QStringList{Uebertragungsfehler + befehl});
        }
        // For the R10 this means that the clicked option is released again although no other one
        // takes its place.
        QCOMPARE(teil<QRadioButton>(seite(), "opt60KlingelNormal")->isChecked(), normal);
        for (QAbstractButton *anders : std::initializer_list<QAbstractButton *>{
                 teil<QRadioButton>(seite(), "opt60KlingelSilent"), teil<QRadioButton>(seite(), "opt60KlingelBeep"),
                 teil<QCheckBox>(seite(), "chkt60KlingelVibra")})
            QVERIFY2(!anders->isChecked(), qPrintable(anders->objectName()));
        ruhigPruefen();
    }

    // A query's selection runs the click handler, which sends the value just
    // read; when the phone refuses that, the control still shows what the
    // phone reported, not what was shown before the query.
    void abfrageMitAbgelehnterWiederholung_data()
    {
        QTest::addColumn<QByteArray>("frage");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Vibration an") << CvibFrage << QByteArray("+CVIB: 1") << "chkt60KlingelVibra";
        QTest::newRow("lautlos") << CalmFrage << QByteArray("+CALM: 1") << "opt60KlingelSilent";
        QTest::newRow("Einzelsignal") << CalmFrage << QByteArray("+CALM: 2") << "opt60KlingelBeep";
    }
    void abfrageMitAbgelehnterWiederholung()
    {
        QFETCH(QByteArray, frage);
        QFETCH(QByteArray, antwort);
        QFETCH(QString, knopf);
        aufbauen(4);
        antworte(KrtcFrage, "^KRTC: 5,3,0");
        antworte(frage, antwort);
        // The prefix fits the query as well, so the test relies on the exact rule above answering
        // it. Only the setting that the handler sends back is refused.
        port().wennBeginntMit("AT+C").antworte(Antwort::text("\r\nERROR\r\n"));

        if (frage == CvibFrage)
            einstellungen().VibrationAbfragen();
        else
            einstellungen().AlarmartAbfragen();

        auto *gezeigt = fenster_->findChild<QAbstractButton *>(knopf);
        QVERIFY(gezeigt);
        // The control was off at the start. Going back to that state after the refusal would hide
        // what the phone has just reported.
        QVERIFY(gezeigt->isChecked());
        ruhigPruefen();
    }

    // The R10 has no ringer options: nothing is asked.
    void r10OhneKlingeloptionen()
    {
        aufbauen(1);
        einstellungen().AlarmartAbfragen();
        einstellungen().VibrationAbfragen();
        QVERIFY(port().geschrieben().isEmpty());
    }

    // Clicks on the other ringer controls while a scroll command waits send
    // nothing and put the control back.
    void klicksWaehrendReglerBefehl()
    {
        aufbauen(4);
        typUndLautstaerke(5, 3);
        const QByteArray befehl = "AT^KRTC= 6,3\r";
        spaetesOk(befehl);
        antworte(KrtcFrage, "^KRTC: 6,3,0");
        bool geklickt = false;
        connect(&port(), &platform::SerialPort::readyRead, this, [&] {
            // Only the echo of the scroll command triggers the clicks; later replies find them
            // done.
            if (geklickt)
                return;
            geklickt = true;
            teil<QToolButton>(seite(), "chkKlingeln")->click();
            teil<QCheckBox>(seite(), "chkt60KlingelVibra")->click();
            teil<QRadioButton>(seite(), "opt60KlingelBeep")->click();
        });

        teil<QScrollBar>(seite(), "vscrlTyp")->triggerAction(QAbstractSlider::SliderSingleStepAdd);

        QVERIFY(geklickt);
        // The scroll command and its closing query are all that may appear: no demo toggle, no
        // vibration and no mode command, neither during the wait nor afterwards.
        QCOMPARE(port().geschrieben(), (QList<QByteArray>{befehl, KrtcFrage}));
        QVERIFY(!teil<QToolButton>(seite(), "chkKlingeln")->isChecked());
        QVERIFY(!teil<QCheckBox>(seite(), "chkt60KlingelVibra")->isChecked());
        QVERIFY(!teil<QRadioButton>(seite(), "opt60KlingelBeep")->isChecked());
        ruhigPruefen();
    }
};

// Supplies main() with the QApplication that widgets need and runs the private slots as tests. The
// class is declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_klingeleinstellungen)
#include "tst_klingeleinstellungen.moc"
