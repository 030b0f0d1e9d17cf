// The ringtone slots of the tab "Klingeltöne": the page's set-up per model,
// what the shared send takes from the page (and what it refuses), and the
// read back and delete of a slot, with a scripted phone where a reply or a
// fault must be exact.

#include "Seitenteil.h"
#include "Dateien.h"
#include "Klingeltondatei.h"
#include "Klingeltonfenster.h"
#include "Leseziele.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "platform/Dateidialog.h"
#include "platform/ProgrammOrdner.h"
#include "ringtone/Klingeleinstellungen.h"
#include "ringtone/KlingeltonSeite.h"
#include "ringtone/Klingeltonbefehle.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using Antwort = ScriptedSerialPort::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;
using Box = MeldungsRecorder::Box;
using MAntwort = platform::Meldung::Antwort;

namespace {

// Ends in "Fehlercode: " because the expected text is completed with the refused command itself,
// its closing carriage return included.
const QString Uebertragungsfehler = QStringLiteral(
    "Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen ist. "
    "Fehlercode: ");
const QString TitelSichern = QStringLiteral("zevizizaz - Midifile sichern");
const QString TitelLoeschen = QStringLiteral("zevizizaz - Klingelton löschen");
const QString Frage = QStringLiteral("Soll der individuelle Klingelton wirklich gelöscht werden");
// Holds no echo of the command. The read test takes only the bytes of its first piece and puts
// them behind an echo; the delete test plays it as it is.
const Antwort CmeFehler = Antwort::text("\r\n+CME ERROR: 100\r\n");

// The same bytes serve as the trigger of the scripted reply and as the expected record of what was
// written, so the closing carriage return counts. Slot 1 gives AT^KBNR="MID",1 and the return.
QByteArray leseBefehl(int slot) { return "AT^KBNR=\"MID\"," + QByteArray::number(slot) + '\r'; }
QByteArray loeschBefehl(int slot) { return "AT^KBNW=\"MID\"," + QByteArray::number(slot) + ",0\r"; }

// The phone's answer to the read command: echo, the ringtone in blocks of
// 176 bytes with their 18-character headers, the final OK.
QByteArray leseAntwort(int slot, const QByteArray &objekt)
{
    // Two hex characters per byte, so a block of 176 bytes is 352 characters of this string.
    const QByteArray hex = objekt.toHex().toUpper();
    // Rounds up to whole blocks: 500 bytes are 1000 characters, (1000 + 351) / 352 = 3, and the
    // third block holds the remaining 296. An empty object gives 0 blocks, and the answer then has
    // no header at all.
    const int bloecke = int((hex.size() + 351) / 352);
    QList<QByteArray> teile;
    // Blocks count from 1, text offsets from 0, hence k - 1; mid() cuts the last block short by
    // itself. The header has its 18 characters as long as slot, block and total are single digits,
    // which 1470 bytes with their 9 blocks still keep.
    for (int k = 1; k <= bloecke; ++k)
        teile << "^KBNR: \"MID\"," + QByteArray::number(slot) + ',' + QByteArray::number(k) + ','
                + QByteArray::number(bloecke) + "\r\n" + hex.mid((k - 1) * 352, 352);
    return leseBefehl(slot) + "\r\n" + teile.join("\r\n") + "\r\n\r\nOK\r\n";
}

} // namespace

// Every test gets its own environment and window from init(), so files, scripted replies and
// recorded messages do not carry over. A test prepares the answers of dialog, message box and
// phone first, then starts the command, and afterwards compares what was written, shown and
// stored.
class tst_klingeltonbefehle : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    // Declared after the environment so that, as members are destroyed in reverse order, the
    // window goes first here too, as in cleanup().
    std::optional<Klingeltonfenster> fenster_;

    // This and the accessors below dereference the optionals unchecked, so they may be used only
    // between init() and cleanup().
    QString datei(const QString &name) const { return umgebung_->datei(name); }
    ScriptedSerialPort &port() { return umgebung_->port(); }
    MeldungsRecorder &meldungen() { return umgebung_->meldungen(); }
    KlingeltonSeite &seite() { return fenster_->seite; }
    // Belongs to the page of the current window: a reference kept across neuesFenster() would
    // dangle.
    Klingeltonbefehle &befehle() { return *seite().speicherbefehle; }

    // Builds and shows a window for the given model but does not run the page's set-up; the caller
    // does that, which lets a test look at or change the page as built.
    void neuesFenster(qint32 modell)
    {
        // The old window goes before the model changes, so it never sees the new model and two
        // windows never exist side by side.
        fenster_.reset();
        testkanal().setzeTelefontyp(modell);
        fenster_.emplace();
        fenster_->show();
    }

    // The window is back as before the command: enabled, no status line.
    void ruhigPruefen()
    {
        // A failing check returns only from this helper, not from the test that called it, which
        // is why the tests call it as their last step.
        QVERIFY(fenster_->isEnabled());
        QVERIFY(!fenster_->lblStatus()->isVisible());
        QVERIFY(!fenster_->progbarStatus()->isVisible());
        QVERIFY(!fenster_->tmrStatus()->isActive());
    }

    // Selects the slot by a real click, so the button has to be enabled; slots 1 and 2 are so on
    // the page that init() sets up for model 5. The slot is used directly as list index and must
    // be 0 to 2.
    void slotWaehlen(int slot)
    {
        QRadioButton *knopf =
            QList{teil<QRadioButton>(seite(), "optMidiSpeicher0"), teil<QRadioButton>(seite(), "optMidiSpeicher1"),
                  teil<QRadioButton>(seite(), "optMidiSpeicher2")}[slot];
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(knopf->isChecked());
        // The commands must follow the button, as the slot they report is the one that goes into
        // the phone command.
        QCOMPARE(befehle().slot(), slot);
    }

private slots:
    void init()
    {
        // The scripted channel lets a test fix the phone's reply to the byte.
        umgebung_.emplace(Testumgebung::Kanal::Skript, 5);
        QVERIFY(umgebung_->bereit());
        // Model 5 is the one known model with all three slots enabled, which the tests of slots 1
        // and 2 rely on.
        neuesFenster(5);
        seite().KlingeltonSeiteEinrichten();
    }
    void cleanup()
    {
        // Reverse order of init(): the window is gone before the port and the message recorder it
        // was used with. Qt Test calls this after a failed test as well.
        fenster_.reset();
        umgebung_.reset();
    }

    // For the four models with one slot the type's top is one below the number in the slot's
    // label: 43 goes with 42, 22 with 21. Only model 5 has a volume from 1 to 5; the others run
    // from 0 to 4.
    void seiteEinrichten_data()
    {
        QTest::addColumn<int>("modell");
        QTest::addColumn<QStringList>("beschriftungen");
        QTest::addColumn<bool>("weitereSlots");
        QTest::addColumn<int>("typBis");
        QTest::addColumn<int>("lautVon");
        QTest::addColumn<int>("lautBis");
        QTest::addColumn<bool>("optionen");
        const QStringList einSlot43{"Speicherplatz 43", "Individuell 2 (nur VX70)", "Individuell 3 (nur VX70)"};
        const QStringList einSlot22{"Speicherplatz 22", "Individuell 2 (nur VX70)", "Individuell 3 (nur VX70)"};
        // The labels as the page is built, before any set-up: the second button has no addition
        // here, the third has. A set-up that touched the page for models 0 or 6 would show in this
        // difference.
        const QStringList anfang{"Speicher 42", "Individuell 2", "Individuell 2 (nur VX70)"};
        QTest::newRow("R10") << 1 << einSlot43 << false << 42 << 0 << 4 << false;
        QTest::newRow("P60a") << 2 << einSlot22 << false << 21 << 0 << 4 << true;
        QTest::newRow("N60a") << 3 << einSlot22 << false << 21 << 0 << 4 << true;
        QTest::newRow("T60a") << 4 << einSlot43 << false << 42 << 0 << 4 << true;
        QTest::newRow("VX70") << 5 << QStringList{"Individuell 1", "Individuell 2", "Individuell 3"} << true << 42 << 1
                              << 5 << true;
        // No model, or one the table does not know: the page stays as built.
        QTest::newRow("kein Modell") << 0 << anfang << true << 42 << 0 << 4 << true;
        QTest::newRow("unbekannt") << 6 << anfang << true << 42 << 0 << 4 << true;
    }
    void seiteEinrichten()
    {
        QFETCH(int, modell);
        QFETCH(QStringList, beschriftungen);
        QFETCH(bool, weitereSlots);
        QFETCH(int, typBis);
        QFETCH(int, lautVon);
        QFETCH(int, lautBis);
        QFETCH(bool, optionen);
        // Replaces the window that init() has already set up for model 5; otherwise the rows
        // without a known model would find that model's labels and ranges instead of the built
        // ones.
        neuesFenster(modell);
        const bool bekannt = modell >= 1 && modell <= 5;
        // Ranges no model has, so that every step of the set-up shows.
        if (bekannt) {
            // Under the guard, as the test's own moves are no user's.
            seite().einstellungen->setzeReglerIntern(true);
            // Neither 7 nor 9 is an end of any model's volume range, so bottom and top must both
            // move. Setting the range also pushes the slider's value up to 7, a change the guard
            // has to cover.
            teil<QScrollBar>(seite(), "vscrlVolume")->setRange(7, 9);
            // The bottom is already the expected 1, so only the top changes and the type bar
            // reports a single change.
            teil<QScrollBar>(seite(), "vscrlTyp")->setRange(1, 9);
            seite().einstellungen->setzeReglerIntern(false);
        }
        // Every range change happens under the guard: the volume's bottom
        // and top, then the type's top.
        QStringList aenderungen;
        // Connected after the test's own range changes, so that the list holds those of the set-up
        // alone.
        for (QScrollBar *bar : {teil<QScrollBar>(seite(), "vscrlVolume"), teil<QScrollBar>(seite(), "vscrlTyp")})
            connect(bar, &QScrollBar::rangeChanged, this, [&, bar] {
                // Reads the guard at the moment of the signal; after the set-up it is released
                // again and would tell nothing.
                aenderungen << bar->objectName() + (seite().einstellungen->reglerIntern() ? " intern" : " frei");
            });

        seite().KlingeltonSeiteEinrichten();

        QVERIFY(!seite().einstellungen->reglerIntern());
        // Two entries for the volume because bottom and top are set one after the other: for model
        // 1 the range goes from 7..9 to 0..9 and then to 0..4. Setting both in one call would emit
        // one signal and fail here.
        const QStringList erwartet =
            bekannt ? QStringList{"vscrlVolume intern", "vscrlVolume intern", "vscrlTyp intern"} : QStringList();
        QCOMPARE(aenderungen, erwartet);
        const QList<QRadioButton *> knoepfe{teil<QRadioButton>(seite(), "optMidiSpeicher0"),
                                            teil<QRadioButton>(seite(), "optMidiSpeicher1"),
                                            teil<QRadioButton>(seite(), "optMidiSpeicher2")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(knoepfe[i]->text(), beschriftungen[i]);
            QCOMPARE(knoepfe[i]->accessibleName(), beschriftungen[i]);
        }
        QVERIFY(teil<QRadioButton>(seite(), "optMidiSpeicher0")->isEnabled());
        QCOMPARE(teil<QRadioButton>(seite(), "optMidiSpeicher1")->isEnabled(), weitereSlots);
        QCOMPARE(teil<QRadioButton>(seite(), "optMidiSpeicher2")->isEnabled(), weitereSlots);
        QVERIFY(teil<QRadioButton>(seite(), "optMidiSpeicher0")->isChecked());
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlTyp")->minimum(), 1);
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlTyp")->maximum(), typBis);
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlVolume")->minimum(), lautVon);
        QCOMPARE(teil<QScrollBar>(seite(), "vscrlVolume")->maximum(), lautBis);
        // isHidden() reports the box's own state, whereas isVisible() would also depend on whether
        // its parents are shown.
        QCOMPARE(!teil<QGroupBox>(seite(), "frame60Mid")->isHidden(), optionen);
        // The set-up works from the model already known and asks the phone nothing.
        QVERIFY(port().geschrieben().isEmpty());
    }

    // What the shared send takes: the file whole and the selected slot.
    void klingeltonLesenGibtDateiUndSlot_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("slot");
        QTest::newRow("klein, Slot 0") << 30 << 0;
        QTest::newRow("kurz, Slot 1") << 300 << 1;
        // The largest size that is accepted; sendenVerweigert() starts one byte above it.
        QTest::newRow("1470 Bytes, Slot 2") << 1470 << 2;
    }
    void klingeltonLesenGibtDateiUndSlot()
    {
        QFETCH(int, groesse);
        QFETCH(int, slot);
        const QByteArray inhalt = klingeltonDatei(groesse);
        // Makes sure the generated file has the size the row names, as the limit row means
        // something only if it is exact.
        QCOMPARE(inhalt.size(), groesse);
        QVERIFY(dateiAnlegen(datei("ton.mid"), inhalt));
        fenster_->setzeAuswahlPfad(datei("ton.mid"));
        slotWaehlen(slot);

        const auto sendung = befehle().klingeltonLesen();

        QVERIFY(sendung);
        QCOMPARE(sendung->daten, inhalt);
        QCOMPARE(sendung->slot, slot);
        QVERIFY(meldungen().boxen().isEmpty());
    }

    // Files the send refuses before anything goes to the phone, each with
    // its reason; the window ends usable.
    void sendenVerweigert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("symbol");
        // The placeholder is filled with the size in the rows themselves. In the other texts a %1
        // that is left stands for the path, which the test puts in.
        const QString zuGross = QStringLiteral(
            "Der gewählte Klingelton ist zu groß (%1 Bytes). Das Telefon nimmt höchstens 1470 Bytes auf.");
        const int info = int(Symbol::Information), warnung = int(Symbol::Ausrufezeichen);
        QTest::newRow("1471 Bytes") << "ton.mid" << 1471 << zuGross.arg(1471) << info;
        QTest::newRow("3000 Bytes") << "ton.srt" << 3000 << zuGross.arg(3000) << info;
        QTest::newRow("leer") << "leer.mid" << 0 << "Die Datei \"%1\" ist leer und wurde nicht übertragen." << warnung;
        // Size -1 has no entry among the damaged files, so nothing is created and the path leads
        // nowhere.
        QTest::newRow("fehlt") << "fehlt.mid" << -1 << "Die Datei \"%1\" konnte nicht gelesen werden." << warnung;
        // Named MIDI, but none the phone could take: refused before it goes.
        const QString keineMidi =
            QStringLiteral("Die Datei \"%1\" ist keine gültige MIDI-Datei und für das Telefon nicht geeignet.");
        QTest::newRow("ein Byte") << "ein.mid" << -2 << keineMidi << warnung;
        // The first 14 bytes are exactly the MIDI header chunk: 4 of identifier, 4 of length, 6 of
        // data. The header is complete, but no track follows.
        QTest::newRow("Kopf ohne Spur") << "kopf.mid" << -3 << keineMidi << warnung;
        // One byte less than the track chunk's length field announces.
        QTest::newRow("Spur abgeschnitten") << "kurz.mid" << -4 << keineMidi << warnung;
        QTest::newRow("nichts gewählt") << "" << -1 << "Bitte wählen Sie zuerst einen Klingelton aus." << info;
        // The cleaned path is the test folder itself. It exists, yet counts as no choice and not
        // as an unreadable file.
        QTest::newRow("ein Ordner") << "." << -1 << "Bitte wählen Sie zuerst einen Klingelton aus." << info;
    }
    void sendenVerweigert()
    {
        QFETCH(QString, name);
        QFETCH(int, groesse);
        QFETCH(QString, text);
        QFETCH(int, symbol);
        // An empty name must stay an empty path; passed through datei() it would no longer stand
        // for "nothing chosen".
        const QString pfad = name.isEmpty() ? QString() : QDir::cleanPath(datei(name));
        // Negative sizes stand for damaged files.
        const QMap<int, QByteArray> beschaedigt{{-2, QByteArray(1, 'M')},
                                                {-3, klingeltonDatei(100).left(14)},
                                                {-4, klingeltonDatei(100).chopped(1)}};
        // Size 0 creates an empty file, 30 and more a valid ringtone of that size, so that the
        // large files are refused for their size alone.
        if (groesse >= 0)
            QVERIFY(dateiAnlegen(pfad, groesse >= 30 ? klingeltonDatei(groesse) : QByteArray()));
        else if (beschaedigt.contains(groesse))
            QVERIFY(dateiAnlegen(pfad, beschaedigt.value(groesse)));
        fenster_->setzeAuswahlPfad(pfad);
        slotWaehlen(2);

        // Runs the whole send, not just klingeltonLesen(), so the empty port record below shows
        // that the refusal comes before the first command.
        fenster_->seite.speicherbefehle->Senden();

        QCOMPARE(port().geschrieben(), QList<QByteArray>());
        QCOMPARE(meldungen().boxen().size(), 1);
        const Box box = meldungen().boxen().first();
        QCOMPARE(box.text, text.contains("%1") ? text.arg(QDir::toNativeSeparators(pfad)) : text);
        QCOMPARE(box.titel, QStringLiteral("zevizizaz"));
        QCOMPARE(int(box.symbol), symbol);
        QCOMPARE(box.knoepfe, Knoepfe::Ok);
        ruhigPruefen();
    }

    // The save dialog as the read opens it; cancelled, nothing is sent.
    void lesenAbgebrochen()
    {
        // No dialog answer has been prepared, and the dialog then counts as cancelled.
        QTest::mouseClick(teil<QToolButton>(seite(), "cmdMidLesen"), Qt::LeftButton);

        QCOMPARE(umgebung_->dateidialoge().size(), 1);
        const platform::Dateidialog::Aufruf aufruf = umgebung_->dateidialoge().first();
        QCOMPARE(aufruf.art, platform::Dateidialog::Art::Speichern);
        QCOMPARE(aufruf.titel, QStringLiteral("Midifile speichern"));
        QCOMPARE(aufruf.filter, QStringLiteral(" (*.mid Midi)|*.mid"));
        QCOMPARE(aufruf.startOrdner, platform::ProgrammOrdner() + '/');
        QVERIFY(aufruf.dateiname.isEmpty());
        // The question about overwriting is left to the dialog, since the read replaces an
        // existing file without a message of its own.
        QVERIFY(aufruf.ueberschreibenFragen);
        QVERIFY(aufruf.schreibschutzVerbergen);
        QCOMPARE(meldungen().texte(), QStringList{"Speichern abgebrochen"});
        QCOMPARE(meldungen().boxen().first().titel, TitelSichern);
        QCOMPARE(meldungen().boxen().first().symbol, Symbol::Information);
        QVERIFY(port().geschrieben().isEmpty());
        ruhigPruefen();
    }

    // The read waits with the status animation; the file holds the ringtone
    // with 0x00 in place of its last byte and replaces an older, longer one.
    void lesenSchreibtDieDatei()
    {
        // Not the preselected slot 0, so a command that ignored the selection would be noticed.
        slotWaehlen(1);
        const QByteArray ton = klingeltonDatei(500);
        const QString ziel = datei("gesichert.mid");
        // Four times as long as the new content: if the file were overwritten in place and not
        // shortened, 1500 old bytes would remain and the comparison would fail.
        QVERIFY(dateiAnlegen(ziel, QByteArray(2000, 'x')));
        umgebung_->dateidialogAntwort(ziel);
        // The phone answers at the animation's first tick, once the status line has been looked at.
        port().wennGleich(leseBefehl(1));
        // Stays false if the animation never ticks, so a missing status line and a missing timer
        // both fail the test.
        bool statusSichtbar = false;
        // Declared before it is assigned because the lambda captures it by reference in order to
        // disconnect itself.
        QMetaObject::Connection erster;
        erster = connect(fenster_->tmrStatus(), &QTimer::timeout, this, [&] {
            // Disconnects first, so that later ticks cannot deliver the answer a second time.
            disconnect(erster);
            // The state is only noted here and checked after the click: a QVERIFY inside the
            // lambda would leave the lambda alone and withhold the answer the read is waiting for.
            statusSichtbar = fenster_->lblStatus()->text() == "Midifile wird eingelesen..."
                && fenster_->lblStatus()->isVisible() && fenster_->progbarStatus()->isVisible()
                && fenster_->progbarStatus()->maximum() == 150 && !fenster_->isEnabled();
            port().liefere(Antwort::text(leseAntwort(1, ton)));
        });

        // The checks follow directly, so the click has to last until the read is over; the tick
        // that delivers the answer arrives while it is still running.
        QTest::mouseClick(teil<QToolButton>(seite(), "cmdMidLesen"), Qt::LeftButton);

        QVERIFY(statusSichtbar);
        QCOMPARE(port().geschrieben(), QList<QByteArray>{leseBefehl(1)});
        QCOMPARE(meldungen().texte(), QStringList{"Midi gesichert"});
        QCOMPARE(meldungen().boxen().first().titel, TitelSichern);
        // The length stays at 500 bytes: 499 of the ringtone and the zero.
        QCOMPARE(dateiInhalt(ziel), ton.chopped(1) + '\0');
        ruhigPruefen();
    }

    // Every way a read can fail leaves the chosen file as it was.
    void lesenScheitert_data()
    {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("zielOrdnerFehlt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        const QByteArray befehl = leseBefehl(0);
        QTest::newRow("verweigert") << QByteArray(befehl + CmeFehler.stuecke.first().daten) << false
                                    << Uebertragungsfehler + QString::fromLatin1(befehl) << "zevizizaz";
        // A plain OK without any block is an empty slot, not a fault, and therefore carries the
        // command's own title.
        QTest::newRow("leerer Slot") << QByteArray(befehl + "\r\nOK\r\n") << false
                                     << "Es ist kein Midifile im Telefon gespeichert" << TitelSichern;
        QByteArray verstuemmelt = leseAntwort(0, klingeltonDatei(400));
        // Turns the second block's header from "2 of 3" into "5 of 3" without changing the length.
        // This needs an object of exactly three blocks, which 400 bytes give (800 characters, 1151
        // / 352 = 3); with another count the replacement would find nothing and the answer would
        // stay valid.
        verstuemmelt.replace("^KBNR: \"MID\",0,2,3", "^KBNR: \"MID\",0,5,3");
        QTest::newRow("fehlerhafte Antwort")
            << verstuemmelt << false
            << "Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht geschrieben."
            << "zevizizaz";
        // The answer itself is complete, so the failure can only come from writing the file.
        QTest::newRow("nicht beschreibbar")
            << leseAntwort(0, klingeltonDatei(100)) << true
            << "Die Datei \"%1\" konnte nicht geschrieben werden. Bitte überprüfen Sie, ob der Ordner vorhanden ist "
               "und Sie darin schreiben dürfen."
            << "zevizizaz";
    }
    void lesenScheitert()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(bool, zielOrdnerFehlt);
        QFETCH(QString, text);
        QFETCH(QString, titel);
        // The folder "fehlt" is never created, so the path is well formed but cannot be written.
        const QString ziel = zielOrdnerFehlt ? datei("fehlt/ton.mid") : datei("ton.mid");
        if (!zielOrdnerFehlt)
            QVERIFY(dateiAnlegen(ziel, "alt"));
        umgebung_->dateidialogAntwort(ziel);
        port().wennGleich(leseBefehl(0)).antworte(Antwort::text(antwort));

        befehle().MidLesen();

        QCOMPARE(meldungen().texte(), QStringList{text.contains("%1") ? text.arg(QDir::toNativeSeparators(ziel)) : text});
        QCOMPARE(meldungen().boxen().first().titel, titel);
        // One command and no second attempt, whatever the reason of the failure.
        QCOMPARE(port().geschrieben(), QList<QByteArray>{leseBefehl(0)});
        // For a missing file the helper returns "<fehlt>", so this also shows that neither folder
        // nor file was created on the way.
        QCOMPARE(dateiInhalt(ziel), zielOrdnerFehlt ? QByteArray("<fehlt>") : QByteArray("alt"));
        ruhigPruefen();
    }

    // A target that is no regular file is refused before the phone is asked
    // and stays what it was; before, the read file was renamed over it.
    void lesenNurInEineDatei_data() { lesezieleOhneDatei(); }

    void lesenNurInEineDatei()
    {
        QFETCH(char, art);
        QFETCH(QString, text);
        const QString ziel = datei("ziel.mid");
        // An empty string means the node was created; otherwise the comparison prints the reason.
        QCOMPARE(knotenAnlegen(ziel, art), QString());
        umgebung_->dateidialogAntwort(ziel);
        // The phone would deliver a valid ringtone, so if the target were not refused the read
        // would go on and show up in the port record.
        port().wennGleich(leseBefehl(0)).antworte(Antwort::text(leseAntwort(0, klingeltonDatei(100))));

        befehle().MidLesen();

        QCOMPARE(meldungen().texte(), QStringList{text.arg(QDir::toNativeSeparators(ziel))});
        QCOMPARE(meldungen().boxen().first().titel, QStringLiteral("zevizizaz"));
        QVERIFY(port().geschrieben().isEmpty());
        QCOMPARE(knotenArt(ziel), art);
        ruhigPruefen();
    }

    // The question with No preselected; No sends nothing, Yes empties the
    // selected slot or reports the refused command.
    void loeschen_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<bool>("telefonNimmtAn");
        QTest::addColumn<QString>("meldung");
        // The reply of the phone is of no account here, as no command may be sent.
        QTest::newRow("Nein") << 0 << false << true << QString();
        QTest::newRow("Slot 0") << 0 << true << true << "Individueller klingelton gelöscht.";
        QTest::newRow("Slot 2") << 2 << true << true << "Individueller klingelton gelöscht.";
        QTest::newRow("verweigert") << 1 << true << false
                                    << Uebertragungsfehler + QString::fromLatin1(loeschBefehl(1));
    }
    void loeschen()
    {
        QFETCH(int, slot);
        QFETCH(bool, ja);
        QFETCH(bool, telefonNimmtAn);
        QFETCH(QString, meldung);
        slotWaehlen(slot);
        // Reply and box answer are both prepared before the click, because question, command and
        // closing message all happen within it.
        port().wennGleich(loeschBefehl(slot))
            .antworte(telefonNimmtAn ? Antwort::text(loeschBefehl(slot) + "\r\nOK\r\n") : CmeFehler);
        meldungen().antworte(ja ? MAntwort::Ja : MAntwort::Nein);

        QTest::mouseClick(teil<QToolButton>(seite(), "cmdMidLöschen"), Qt::LeftButton);

        const Box frage = meldungen().boxen().first();
        QCOMPARE(frage.text, Frage);
        QCOMPARE(frage.titel, TitelLoeschen);
        QCOMPARE(frage.symbol, Symbol::Frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        // With No as default, pressing Enter by accident deletes nothing.
        QCOMPARE(frage.vorgabe, MAntwort::Nein);
        if (!ja) {
            QCOMPARE(meldungen().boxen().size(), 1);
            QVERIFY(port().geschrieben().isEmpty());
        } else {
            QCOMPARE(port().geschrieben(), QList<QByteArray>{loeschBefehl(slot)});
            // The first message is the question, so the rest must be exactly the one closing
            // message.
            QCOMPARE(meldungen().texte().mid(1), QStringList{meldung});
            const Box ende = meldungen().boxen().last();
            // Success is reported under the command's title, a refusal under the program's general
            // one with the exclamation mark.
            QCOMPARE(ende.titel, telefonNimmtAn ? TitelLoeschen : QStringLiteral("zevizizaz"));
            QCOMPARE(ende.symbol, telefonNimmtAn ? Symbol::Information : Symbol::Ausrufezeichen);
        }
        ruhigPruefen();
    }
};

// Creates a full QApplication, which the widgets and mouse clicks of these tests need.
QTEST_MAIN(tst_klingeltonbefehle)
#include "tst_klingeltonbefehle.moc"
