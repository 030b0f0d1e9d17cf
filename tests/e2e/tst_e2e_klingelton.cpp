// A ringtone's road end to end: the phone found by the search, the tab
// "Klingeltöne" entered, a ringtone picked in the file list, sent into a
// slot, read back into a MIDI file and deleted through the main window's
// buttons, against the simulated phone.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Klingeltondatei.h"
#include "MidiTestdatei.h"
#include "Programmbedienung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "logo/DisplaybildSeite.h"
#include "ringtone/KlingeltonSeite.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using platform::Meldung::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;

namespace {

const QStringList OhneTakt{"--no-pacing"};

} // namespace

class tst_e2e_klingelton : public QObject {
    Q_OBJECT

    QTemporaryDir toene_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    KlingeltonSeite &seite() { return fenster().klingeltoene(); }
    QToolButton *senden() { return teil<QToolButton>(fenster().displaybild(), "cmdBmpSenden"); }

    // The program as a user starts it: the search finds the phone, the user
    // opens the ringtone tab and the folder of the test's ringtones.
    bool aufKlingeltoenen(E2eUmgebung &u)
    {
        if (!programmGefunden(u, toene_.path()))
            return false;
        fenster().TabStr1()->setCurrentIndex(2);
        if (!teil<QGroupBox>(seite(), "frameMidi")->isVisible() || !fenster().isEnabled())
            return false;
        u.meldungen().leeren();
        // The tab switch shows the ringtone folder of the settings.
        return fenster().dateiauswahl().dirVerzeichnis->setzePfad(toene_.path());
    }

    void waehlen(const QString &name) { dateiWaehlen(toene_.path(), name); }

    QRadioButton *slotKnopf(int slot)
    {
        return QList{teil<QRadioButton>(seite(), "optMidiSpeicher0"), teil<QRadioButton>(seite(), "optMidiSpeicher1"),
                     teil<QRadioButton>(seite(), "optMidiSpeicher2")}
            .at(slot);
    }

    void klicken(QAbstractButton *knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    void ruhigPruefen()
    {
        QVERIFY(fenster().isEnabled());
        QVERIFY(!fenster().lblStatus()->isVisible());
        QVERIFY(!fenster().progbarStatus()->isVisible());
    }

    static QString speicherDatei(int slot) { return QStringLiteral("ringtone%1.mid").arg(slot); }

private slots:
    void initTestCase()
    {
        QVERIFY(toene_.isValid());
        QVERIFY(dateiAnlegen(toene_.filePath("melodie.mid"), klingeltonDatei(1000)));
        QVERIFY(dateiAnlegen(toene_.filePath("grenze.mid"), klingeltonDatei(1470)));
        QVERIFY(dateiAnlegen(toene_.filePath("zugross.mid"), klingeltonDatei(1471)));
        QVERIFY(dateiAnlegen(toene_.filePath("lang.srt"), klingeltonDatei(3000)));
        QVERIFY(dateiAnlegen(toene_.filePath("kurz.srt"), klingeltonDatei(200)));
        QVERIFY(dateiAnlegen(toene_.filePath("ein.mid"), QByteArray(1, '\x90')));
        QVERIFY(dateiAnlegen(toene_.filePath("leer.mid"), QByteArray()));
        QVERIFY(dateiAnlegen(toene_.filePath("lied.mid"), MidiTestdatei(400)));
        QVERIFY(dateiAnlegen(toene_.filePath("lied.rtttl"), "Lied:d=4,o=5,b=120:c,e,g,8c6"));
        QVERIFY(dateiAnlegen(toene_.filePath("kaputt.imy"), "BEGIN:IMELODY\r\nMELODY:c2x\r\nEND:IMELODY\r\n"));
    }

    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    // Sent into the model's slot, read back byte for byte (the reader puts
    // 0x00 in place of the last byte), deleted, and then found empty.
    void sendenLesenLoeschen_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<int>("slot");
        QTest::newRow("R10, Slot 0") << "R10" << 0;
        QTest::newRow("VX70, Slot 2") << "VX70" << 2;
    }
    void sendenLesenLoeschen()
    {
        QFETCH(QString, modell);
        QFETCH(int, slot);
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell});
        QVERIFY(aufKlingeltoenen(u));
        klicken(slotKnopf(slot));
        QVERIFY(slotKnopf(slot)->isChecked());
        waehlen("melodie.mid");
        const QByteArray ton = dateiInhalt(toene_.filePath("melodie.mid"));
        const qsizetype vorher = u.telefon().befehle().size();

        klicken(senden());

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        QCOMPARE(u.telefon().gespeichert(speicherDatei(slot)), ton);
        for (int anderer = 0; anderer < 3; ++anderer)
            if (anderer != slot)
                QCOMPARE(u.telefon().gespeichert(speicherDatei(anderer)), QByteArray());
        // 1,000 bytes: 2,000 digits in 10 blocks, each header naming the slot.
        const QList<QByteArray> befehle = u.telefon().befehle().mid(vorher);
        QCOMPARE(befehle.size(), 2 + 2 * 10);
        QCOMPARE(befehle.first(), QByteArray("at+cmee=1\r"));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(befehle.at(2 * i - 1), "AT^KBNW=\"MID\"," + QByteArray::number(slot) + ','
                                                 + QByteArray::number(i) + ",10\r");
        QCOMPARE(befehle.last(), QByteArray("at+cmee=0\r"));
        QCOMPARE(fenster().progbarStatus()->maximum(), 10);
        ruhigPruefen();

        const QString gesichert = toene_.filePath("gesichert/" + modell + ".mid");
        QVERIFY(QDir(toene_.path()).mkpath("gesichert"));
        u.umgebung().dateidialogAntwort(gesichert);
        klicken(teil<QToolButton>(seite(), "cmdMidLesen"));

        QCOMPARE(u.meldungen().texte(), QStringList{"Midi gesichert"});
        QCOMPARE(u.meldungen().boxen().first().titel, QStringLiteral("zevizizaz - Midifile sichern"));
        const QByteArray gespeichert = u.telefon().gespeichert(speicherDatei(slot));
        QCOMPARE(dateiInhalt(gesichert), gespeichert.chopped(1) + '\0');
        QCOMPARE(u.telefon().befehle().last(), "AT^KBNR=\"MID\"," + QByteArray::number(slot) + '\r');
        ruhigPruefen();
        u.meldungen().leeren();

        u.meldungen().antworte(Antwort::Ja);
        klicken(teil<QToolButton>(seite(), "cmdMidLöschen"));

        QCOMPARE(u.meldungen().texte(), (QStringList{"Soll der individuelle Klingelton wirklich gelöscht werden",
                                                     "Individueller klingelton gelöscht."}));
        QCOMPARE(u.telefon().gespeichert(speicherDatei(slot)), QByteArray());
        QCOMPARE(u.telefon().befehle().last(), "AT^KBNW=\"MID\"," + QByteArray::number(slot) + ",0\r");
        ruhigPruefen();
        u.meldungen().leeren();

        // The slot is empty now: the read says so and leaves the file alone.
        klicken(teil<QToolButton>(seite(), "cmdMidLesen"));

        QCOMPARE(u.meldungen().texte(), QStringList{"Es ist kein Midifile im Telefon gespeichert"});
        QCOMPARE(u.meldungen().boxen().first().symbol, Symbol::Information);
        QCOMPARE(dateiInhalt(gesichert), gespeichert.chopped(1) + '\0');
        ruhigPruefen();
    }

    // What goes to the phone: a file up to 1,470 bytes whole, an SRT file
    // as it is; a longer or an empty file nothing at all.
    void dateigroessen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bloecke");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("titel");
        const QString zuGross = QStringLiteral(
            "Der gewählte Klingelton ist zu groß (%1 Bytes). Das Telefon nimmt höchstens 1470 Bytes auf.");
        const QString zevizizaz = QStringLiteral("zevizizaz");
        // A file that is no MIDI cannot be opened for the preview: the send
        // button stays off, so nothing goes to the phone.
        const auto keinMidi = [this](const char *name) {
            return QStringLiteral("Fehler beim laden von ") + toene_.filePath(QString::fromLatin1(name));
        };
        const QString abspielen = QStringLiteral("zevizizaz  -  Midi abspielen");
        QTest::newRow("ein Byte, kein MIDI") << "ein.mid" << 0 << keinMidi("ein.mid") << abspielen;
        QTest::newRow("SRT") << "kurz.srt" << 2 << QString() << QString();
        QTest::newRow("1470 Bytes") << "grenze.mid" << 14 << QString() << QString();
        QTest::newRow("1471 Bytes") << "zugross.mid" << 0 << zuGross.arg(1471) << zevizizaz;
        QTest::newRow("SRT, 3000 Bytes") << "lang.srt" << 0 << zuGross.arg(3000) << zevizizaz;
        QTest::newRow("leer") << "leer.mid" << 0 << keinMidi("leer.mid") << abspielen;
    }
    void dateigroessen()
    {
        QFETCH(QString, name);
        QFETCH(int, bloecke);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        const QString alt = toene_.filePath("kurz.srt");
        E2eUmgebung u(OhneTakt + QStringList{"--ringtone", alt});
        QVERIFY(aufKlingeltoenen(u));
        waehlen(name);
        const qsizetype vorher = u.telefon().befehle().size();

        klicken(senden());

        QCOMPARE(u.telefon().befehle().size() - vorher, bloecke ? 2 + 2 * bloecke : 0);
        if (bloecke) {
            QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
            QCOMPARE(u.telefon().gespeichert("ringtone0.mid"), dateiInhalt(toene_.filePath(name)));
        } else {
            QCOMPARE(u.meldungen().texte(), QStringList{meldung});
            QCOMPARE(u.meldungen().boxen().first().titel, titel);
            QCOMPARE(u.telefon().gespeichert("ringtone0.mid"), dateiInhalt(alt));
        }
        ruhigPruefen();
    }

    // A MIDI file larger than the phone takes: the refusal as before, then
    // the question whether to send the fitted version with its length; Yes
    // sends it, No nothing.
    void zuGrossGekuerztSenden_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("Ja") << Antwort::Ja;
        QTest::newRow("Nein") << Antwort::Nein;
    }
    void zuGrossGekuerztSenden()
    {
        QFETCH(Antwort, antwort);
        const QString alt = toene_.filePath("kurz.srt");
        E2eUmgebung u(OhneTakt + QStringList{"--ringtone", alt});
        QVERIFY(aufKlingeltoenen(u));
        waehlen("lied.mid");
        const qint64 groesse = QFileInfo(toene_.filePath("lied.mid")).size();
        u.meldungen().leeren();
        u.meldungen().antworte(Antwort::Ok);
        u.meldungen().antworte(antwort);

        klicken(senden());

        const QStringList texte = u.meldungen().texte();
        QCOMPARE(texte.size(), 2);
        QCOMPARE(texte.at(0), QStringLiteral("Der gewählte Klingelton ist zu groß (%1 Bytes). Das Telefon nimmt "
                                             "höchstens 1470 Bytes auf.")
                                  .arg(groesse));
        QVERIFY2(QRegularExpression("^Soll eine gekürzte Fassung \\(\\d+ Sekunden\\) übertragen werden\\?$")
                     .match(texte.at(1))
                     .hasMatch(),
                 qPrintable(texte.at(1)));
        QCOMPARE(u.meldungen().boxen().at(1).knoepfe, Knoepfe::JaNein);
        const QByteArray gespeichert = u.telefon().gespeichert("ringtone0.mid");
        if (antwort == Antwort::Ja) {
            QVERIFY(gespeichert.startsWith("MThd"));
            QVERIFY(gespeichert.size() <= 1470);
        } else {
            QCOMPARE(gespeichert, dateiInhalt(alt));
        }
        ruhigPruefen();
    }

    // A text ringtone is listed beside MIDI, plays in the preview and goes
    // to the phone as MIDI; a broken one says where, and is not offered.
    void textklingelton()
    {
        E2eUmgebung u(OhneTakt);
        QVERIFY(aufKlingeltoenen(u));
        QVERIFY(!fenster().dateiauswahl().filDateien->findItems("lied.rtttl", Qt::MatchExactly).isEmpty());
        waehlen("lied.rtttl");
        QVERIFY(senden()->isEnabled());
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));

        klicken(senden());

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        QVERIFY(u.telefon().gespeichert("ringtone0.mid").startsWith("MThd"));

        waehlen("kaputt.imy");
        QCOMPARE(u.meldungen().boxen().size(), 1);
        QVERIFY2(u.meldungen().texte().first().contains("lässt sich nicht lesen"), qPrintable(u.meldungen().texte().first()));
        QVERIFY(!senden()->isEnabled());
        ruhigPruefen();
    }

    // A cancelled save and a No to the delete question send nothing.
    void abbruecheSendenNichts()
    {
        E2eUmgebung u(OhneTakt + QStringList{"--ringtone2", toene_.filePath("kurz.srt")});
        QVERIFY(aufKlingeltoenen(u));
        klicken(teil<QRadioButton>(seite(), "optMidiSpeicher2"));
        const qsizetype vorher = u.telefon().befehle().size();

        klicken(teil<QToolButton>(seite(), "cmdMidLesen"));
        u.meldungen().antworte(Antwort::Nein);
        klicken(teil<QToolButton>(seite(), "cmdMidLöschen"));

        QCOMPARE(u.umgebung().dateidialoge().size(), 1);
        QCOMPARE(u.meldungen().texte(), (QStringList{"Speichern abgebrochen",
                                                     "Soll der individuelle Klingelton wirklich gelöscht werden"}));
        QCOMPARE(u.meldungen().boxen().at(1).vorgabe, Antwort::Nein);
        QCOMPARE(u.telefon().befehle().size(), vorher);
        QCOMPARE(u.telefon().gespeichert("ringtone2.mid"), dateiInhalt(toene_.filePath("kurz.srt")));
        ruhigPruefen();
    }
};

QTEST_MAIN(tst_e2e_klingelton)
#include "tst_e2e_klingelton.moc"
