// A phone of another model found through Setup, against two simulated
// phones: the main window comes back set up for the new model as if it had
// been loaded for it, and no command meant for the old phone reaches the new.

#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Klingeltondatei.h"
#include "Programmbedienung.h"
#include "Testumgebung.h"

#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "logo/mdlKonverter.h"
#include "platform/Modelle.h"
#include "ringtone/KlingeltonSeite.h"
#include "settings/mdlMain.h"
#include "shell/Modellansicht.h"
#include "shell/Programm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>

namespace {

const QStringList OhneTakt{"--no-pacing"};
constexpr int TabDisplaybild = 0;
constexpr int TabKlingeltoene = 2;
const QByteArray KlingelFrage = QByteArrayLiteral("AT^KRTC?\r");

} // namespace

class tst_e2e_modellwechsel : public QObject {
    Q_OBJECT

    QTemporaryDir dateien_;
    // The first phone with the program's surroundings, and the second phone.
    std::optional<E2eUmgebung> u_;
    std::optional<SimuliertesTelefon> zweites_;

    // The texts of the message boxes shown so far.
    QString meldungen() { return u_->meldungen().texte().join('|'); }

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    KlingeltonSeite &klingeltoene() { return fenster().klingeltoene(); }
    DisplaybildSeite &displaybild() { return fenster().displaybild(); }
    QList<QRadioButton *> slots_()
    {
        return {teil<QRadioButton>(klingeltoene(), "optMidiSpeicher0"),
                teil<QRadioButton>(klingeltoene(), "optMidiSpeicher1"),
                teil<QRadioButton>(klingeltoene(), "optMidiSpeicher2")};
    }

    void tabWaehlen(int tab)
    {
        fenster().TabStr1()->setCurrentIndex(tab);
        QVERIFY(fensterRuhig());
        QVERIFY(fenster().dateiauswahl().dirVerzeichnis->setzePfad(dateien_.path()));
    }

    // The first phone (the test's "erstes") found on COM 1 and used as a
    // user would: its ringer settings shown and its last slot chosen, its
    // logo read back, a picture picked. Then, with the window on `tab`,
    // Setup, COM 4 and Speichern find the second ("zweites"); the window is
    // back and idle.
    void wechseln(int tab)
    {
        QFETCH(QString, erstes);
        QFETCH(QString, zweites);
        E2eUmgebung &u =
            u_.emplace(OhneTakt + QStringList{"--model", erstes, "--logo", dateien_.filePath("telefon.bmp")});
        SimuliertesTelefon &telefon = zweites_.emplace(OhneTakt + QStringList{"--model", zweites});
        QVERIFY2(telefon.starten(), qPrintable(telefon.fehler()));
        QVERIFY(programmGefunden(u, dateien_.path()));
        mdlMain::IniSchreiben("Schnittstellen", "COM4", telefon.geraet());

        tabWaehlen(TabKlingeltoene);
        for (QRadioButton *slot : slots_())
            if (slot->isEnabled())
                slot->click();
        tabWaehlen(TabDisplaybild);
        QTest::mouseClick(teil<QToolButton>(displaybild(), "cmdBmpLesen"), Qt::LeftButton);
        QVERIFY(!teil<QLabel>(displaybild(), "picLoad")->pixmap().isNull());
        dateiWaehlen(dateien_.path(), "bild.bmp");
        if (tab != TabDisplaybild)
            tabWaehlen(tab);
        QVERIFY2(meldungen().isEmpty(), qPrintable(meldungen()));

        QVERIFY(portWechseln(4));
        QTRY_VERIFY_WITH_TIMEOUT(fenster().isVisible(), 15000);
        QVERIFY(telefon.befehle().contains("AT+CGMM\r"));
        // On the ringtone tab the new phone's ringer settings are asked for.
        if (tab == TabKlingeltoene)
            QTRY_VERIFY(telefon.befehle().contains(KlingelFrage) && fensterRuhig());
        QVERIFY(fensterRuhig());
    }

    // Commands the model does not know: the ringer options, the slots it lacks.
    static QList<QByteArray> fremdeBefehle(const platform::Modell &modell, const QList<QByteArray> &befehle)
    {
        QList<QByteArray> fremd;
        for (const QByteArray &befehl : befehle) {
            const bool klingeloption = befehl.startsWith("AT+CALM") || befehl.startsWith("AT+CVIB");
            bool fremderSlot = false;
            for (int slot = 0; slot < 3; ++slot)
                fremderSlot |= !modell.speicher[std::size_t(slot)].waehlbar
                    && befehl.contains(QByteArray("\"MID\",") + QByteArray::number(slot));
            if ((klingeloption && !modell.klingeloptionen) || fremderSlot)
                fremd << befehl;
        }
        return fremd;
    }

    static void richtungen()
    {
        QTest::addColumn<QString>("erstes");
        QTest::addColumn<QString>("zweites");
        QTest::newRow("R10 nach VX70") << "R10" << "VX70";
        QTest::newRow("VX70 nach R10") << "VX70" << "R10";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dateien_.isValid());
        QVERIFY(dateiAnlegen(dateien_.filePath("bild.bmp"), einfarbigesBmp(Qt::darkCyan, {160, 90})));
        QVERIFY(dateiAnlegen(dateien_.filePath("telefon.bmp"), einfarbigesBmp(Qt::red, {40, 20})));
        QVERIFY(dateiAnlegen(dateien_.filePath("melodie.mid"), klingeltonDatei(600)));
    }

    void init() { testprogramm(); }

    void cleanup()
    {
        zweites_.reset();
        u_.reset();
        alleFensterEntladen();
    }

    // Picture, editor, logo tab and ringtone tab as the new model has them.
    void fensterFuerDasNeueModell_data()
    {
        QTest::addColumn<QString>("erstes");
        QTest::addColumn<QString>("zweites");
        QTest::addColumn<int>("tab");
        for (const int tab : {TabDisplaybild, TabKlingeltoene})
            for (const auto &[erstes, zweites] : {std::pair{"R10", "VX70"}, std::pair{"VX70", "R10"}})
                QTest::addRow("%s nach %s, Tab %d", erstes, zweites, tab) << erstes << zweites << tab;
    }
    void fensterFuerDasNeueModell()
    {
        QFETCH(QString, zweites);
        QFETCH(int, tab);
        wechseln(tab);
        if (QTest::currentTestFailed())
            return;

        const platform::Modell *modell = testkanal().modell();
        QVERIFY(modell);
        QCOMPARE(QString::fromLatin1(modell->name), zweites);
        const Modellansicht *ansicht = ModellansichtFuer(modell->index);
        QVERIFY(ansicht);
        for (QLabel *bild : fenster().telefonBilder())
            QCOMPARE(bild->isVisible(), bild->objectName() == QLatin1String(ansicht->bildName));
        EditorSeite &editor = fenster().editor();
        QCOMPARE(teil<Leinwand>(editor, "picEdit")->size(), ansicht->editor.picEdit.pixel());
        QCOMPARE(editor.dokument().picEditKlein().bild().size(), modell->logo);
        QCOMPARE(!teil<QToolButton>(editor, "optFarbeSchwarz")->isHidden(), modell->schwarz);
        QCOMPARE(!teil<QToolButton>(editor, "optFarbeRot")->isHidden(), modell->bunt);

        // The old phone's logo is not this phone's.
        QVERIFY(teil<QLabel>(displaybild(), "picLoad")->pixmap().isNull());
        QVERIFY(displaybild().befehle->logoGelesen().isEmpty());

        KlingeltonSeite &seite = klingeltoene();
        for (std::size_t slot = 0; slot < 3; ++slot) {
            QCOMPARE(slots_()[slot]->text(), QString::fromUtf8(modell->speicher[slot].beschriftung));
            QCOMPARE(slots_()[slot]->isEnabled(), modell->speicher[slot].waehlbar);
            if (slots_()[slot]->isChecked())
                QVERIFY2(modell->speicher[slot].waehlbar, "the chosen slot is one of this phone's");
        }
        QCOMPARE(!teil<QGroupBox>(seite, "frame60Mid")->isHidden(), modell->klingeloptionen);
        QCOMPARE(teil<QScrollBar>(seite, "vscrlVolume")->minimum(), modell->lautstaerkeVon);
        QCOMPARE(teil<QScrollBar>(seite, "vscrlVolume")->maximum(), modell->lautstaerkeBis);
        QCOMPARE(teil<QScrollBar>(seite, "vscrlTyp")->maximum(), modell->typBis);
        if (tab == TabKlingeltoene) {
            // The new phone's settings: type 5 shown as "6", alert mode 0.
            QCOMPARE(teil<QLabel>(seite, "lblTon")->text(), QStringLiteral("6"));
            QCOMPARE(teil<QRadioButton>(seite, "opt60KlingelNormal")->isChecked(), modell->klingeloptionen);
        } else {
            QCOMPARE(teil<QLabel>(seite, "lblTon")->text(), QStringLiteral("AAA"));
        }
        QVERIFY2(meldungen().isEmpty(), qPrintable(meldungen()));
    }

    // A ringtone goes into one of the new phone's slots, and the ringer
    // options reach only a phone that has them.
    void nurBefehleDesNeuenModells_data() { richtungen(); }
    void nurBefehleDesNeuenModells()
    {
        wechseln(TabKlingeltoene);
        if (QTest::currentTestFailed())
            return;
        SimuliertesTelefon &telefon = *zweites_;
        const platform::Modell &modell = *testkanal().modell();
        KlingeltonSeite &seite = klingeltoene();

        dateiWaehlen(dateien_.path(), "melodie.mid");
        QTest::mouseClick(teil<QToolButton>(displaybild(), "cmdBmpSenden"), Qt::LeftButton);
        QVERIFY(fensterRuhig());
        QCOMPARE(telefon.gespeichert("ringtone0.mid"), klingeltonDatei(600));

        // Every option the user can reach; the hidden ones by the program.
        for (QAbstractButton *option : std::initializer_list<QAbstractButton *>{
                 teil<QRadioButton>(seite, "opt60KlingelBeep"), teil<QCheckBox>(seite, "chkt60KlingelVibra"),
                 teil<QRadioButton>(seite, "opt60KlingelNormal")}) {
            if (option->isVisible())
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            else
                option->click();
            QVERIFY(fensterRuhig());
        }
        if (modell.klingeloptionen) {
            QVERIFY(telefon.befehle().contains("AT+CALM=2\r"));
            QVERIFY(teil<QRadioButton>(seite, "opt60KlingelNormal")->isChecked());
        }

        QCOMPARE(fremdeBefehle(modell, telefon.befehle()), QList<QByteArray>{});
        QVERIFY2(meldungen().isEmpty(), qPrintable(meldungen()));
    }

    // The picture picked for the old phone is sent in the new phone's size.
    void gewaehltesBildImNeuenFormat_data() { richtungen(); }
    void gewaehltesBildImNeuenFormat()
    {
        wechseln(TabDisplaybild);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fenster().auswahlPfad(), dateien_.filePath("bild.bmp"));

        QTest::mouseClick(teil<QToolButton>(displaybild(), "cmdBmpSenden"), Qt::LeftButton);

        QVERIFY(fensterRuhig());
        QVERIFY2(meldungen().isEmpty(), qPrintable(meldungen()));
        // What a pick on this phone delivers.
        QVERIFY(mdlKonverter::LogoUmwandeln(
            mdlKonverter::LogoAnpassen(dateien_.filePath("bild.bmp"), testkanal().telefontyp())));
        const QByteArray erwartet = dateiInhalt(mdlKonverter::LogoDatei());
        QCOMPARE(QImage::fromData(erwartet).height(), mdlKonverter::LeinwandGroesse(testkanal().telefontyp()).height());
        QCOMPARE(zweites_->gespeichert("logo.bmp"), erwartet);
    }
};

QTEST_MAIN(tst_e2e_modellwechsel)
#include "tst_e2e_modellwechsel.moc"
