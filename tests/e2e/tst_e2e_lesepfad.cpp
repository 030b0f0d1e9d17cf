// The read path on a poor cable: late, split and noisy replies, a line that
// hangs up and comes back, and a logo of the largest size at line speed,
// against the simulated phone. A read ends either with the exact object or
// with a message and the old file untouched, never with a wrong file.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Programmbedienung.h"
#include "Testumgebung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "link/ObjektLesen.h"
#include "link/Telefonkanal.h"
#include "link/Uebertragungsfehler.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "platform/Dateidialog.h"
#include "platform/Programmende.h"
#include "settings/frmEinstellungen.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"
#include "shell/frmStart.h"
#include "shell/mdlInit.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/resource.h>

namespace {

const QStringList OhneTakt{"--no-pacing"};
const QByteArray Alt = QByteArrayLiteral("ALT: the file of an earlier read");
const QString AntwortFehlerhaft = QStringLiteral(
    "Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht geschrieben.");

// Bytes that differ from block to block, so a lost or doubled block shows.
QByteArray objekt(int groesse, int saat = 0)
{
    QByteArray b(groesse, '\0');
    for (int i = 0; i < groesse; ++i)
        b[i] = static_cast<char>((i * 7 + i / 256 + saat) & 0xff);
    return b;
}

// The VX70's logo size. Byte 1,110, the last of block 1, is 0x02: a reply cut
// inside the data then offers a "2" where the reader looks for the count.
QByteArray vx70Logo()
{
    QByteArray logo = objekt(2614);
    logo[1110] = '\x02';
    return logo;
}

// Where noise lands "after `ziffern` digits of block 1" of a block-read reply,
// counted from the first byte of the answer: the echo, CR LF, the header
// (`^KBNR: "BMP",0,1,3`, 18 characters), CR LF.
int nachZiffernVonBlock1(int ziffern) { return 16 + 2 + 18 + 2 + ziffern; }

// The process's CPU time (user and system, all threads) in seconds.
double cpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// CPU and wall time of a piece of work. A busy loop shows as CPU close to the
// wall time; the bound is generous (a fifth plus a fixed allowance for the
// work itself), a check of correctness, not a benchmark.
struct Verbrauch {
    double cpu = 0;
    double wand = 0;
    bool ruhig() const { return cpu <= 0.2 * wand + 0.15; }
    QString text() const { return QStringLiteral("%1 s CPU in %2 s").arg(cpu, 0, 'f', 2).arg(wand, 0, 'f', 2); }
};

template<typename F> Verbrauch messen(F &&arbeit)
{
    QElapsedTimer uhr;
    uhr.start();
    const double vorher = cpuSekunden();
    arbeit();
    return {cpuSekunden() - vorher, static_cast<double>(uhr.nsecsElapsed()) / 1e9};
}

} // namespace

class tst_e2e_lesepfad : public QObject {
    Q_OBJECT

    QTemporaryDir bilder_;

    QString telefonLogo() const { return bilder_.filePath("vorher/telefon.bmp"); }
    QString verweis(const QString &name) const { return bilder_.filePath("geraete/" + name); }

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &seite() { return fenster().displaybild(); }

    // The program as a user starts it; the file list shows the test's files.
    bool gefunden(E2eUmgebung &u) { return programmGefunden(u, bilder_.path()); }

    void waehlen(const QString &name) { dateiWaehlen(bilder_.path(), name); }

    // Files go as they are, without the adjustment.
    void ohneAnpassung()
    {
        if (teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked())
            QTest::mouseClick(teil<QCheckBox>(seite(), "chkBmpKonv"), Qt::LeftButton);
        QVERIFY(!teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked());
    }

    void klicken(QToolButton *knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    bool ruhig() { return fenster().isEnabled() && !fenster().progbarStatus()->isVisible(); }

    // A logo read's outcome: the exact logo and the read flag, or one message
    // and the old file.
    void logoLesenPruefen(E2eUmgebung &u, const QByteArray &logo)
    {
        const QByteArray datei = dateiInhalt(Logobefehle::BildTempDatei());
        if (u.meldungen().boxen().isEmpty()) {
            QVERIFY2(datei == logo + '\0',
                     qPrintable(QStringLiteral("read without a message, but BildTemp.bmp holds %1 bytes, not the "
                                               "logo's %2 + 0x00%3")
                                    .arg(datei.size())
                                    .arg(logo.size())
                                    .arg(datei.size() == logo.size() + 1 ? " (other bytes)" : "")));
            QCOMPARE(seite().befehle->logoGelesen(), QStringLiteral("geladen"));
        } else {
            const QString text = u.meldungen().texte().join(" | ");
            QCOMPARE(u.meldungen().boxen().size(), 1);
            QVERIFY2(text == AntwortFehlerhaft || text.startsWith(uebertragungsfehler::Anfang), qPrintable(text));
            QVERIFY2(datei == Alt, qPrintable(QStringLiteral("message, but BildTemp.bmp changed (%1 bytes)")
                                                  .arg(datei.size())));
            QCOMPARE(seite().befehle->logoGelesen(), QString());
        }
        QVERIFY(ruhig());
    }

    // A ringtone read as its tab performs it, through the channel and the
    // ringtone reader: the file has the ringtone's length with 0x00 as its
    // last byte, or stays as it was.
    struct Klingeltonlesung {
        bool geholt = false;
        mdlKommunikation::SchreibErgebnis ergebnis = mdlKommunikation::SchreibErgebnis::AntwortFehlerhaft;
        QByteArray datei;
        QByteArray erwartet;
        bool ohneMeldung = false;
        // What the phone received, for a failure's message.
        QByteArray befehle;

        QString abweichung() const
        {
            return QStringLiteral("written, but the file holds %1 bytes, not the ringtone's %2%3")
                .arg(datei.size())
                .arg(erwartet.size())
                .arg(datei.size() == erwartet.size() ? " (other bytes)" : "");
        }
    };
    Klingeltonlesung klingeltonLesenMit(const QString &stoerung, bool takt)
    {
        Klingeltonlesung lesung;
        QTemporaryDir ordner;
        const QByteArray melodie = objekt(1000, 11); // 6 blocks of 176 bytes, the last of 120
        const QString phoneDatei = ordner.filePath("telefon.mid");
        const QString ziel = ordner.filePath("gelesen.mid");
        lesung.erwartet = melodie.chopped(1) + '\0';
        if (!ordner.isValid() || !dateiAnlegen(phoneDatei, melodie) || !dateiAnlegen(ziel, Alt))
            return lesung;
        E2eUmgebung u(OhneTakt + QStringList{"--ringtone1", phoneDatei});
        if (!u.einrichten() || (takt && !u.telefon().ok("pacing on"))
            || (!stoerung.isEmpty() && !u.telefon().stoerung(stoerung)))
            return lesung;

        const QByteArray befehl = mdlKommunikation::ObjektLeseBefehl("MID", 1);
        testkanal().BefehlSenden(befehl);
        QByteArray antwort;
        lesung.geholt = static_cast<bool>(
            testkanal().AntwortHolen(antwort, befehl, 2.0f, Telefonkanal::Antwortzeit::BisRuhe));
        if (lesung.geholt && !antwort.isEmpty())
            lesung.ergebnis = mdlKommunikation::MidiDateiSchreiben(antwort, ziel, 1);
        lesung.datei = dateiInhalt(ziel);
        lesung.ohneMeldung = u.meldungen().boxen().isEmpty();
        lesung.befehle = u.telefon().befehle().join(' ').toPercentEncoding(" ^=\",");
        return lesung;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(bilder_.isValid());
        QVERIFY(QDir(bilder_.path()).mkdir("vorher"));
        QVERIFY(QDir(bilder_.path()).mkdir("geraete"));
        QVERIFY(dateiAnlegen(telefonLogo(), vx70Logo()));
        QVERIFY(dateiAnlegen(bilder_.filePath("klein.bmp"), objekt(700, 3)));
        QVERIFY(dateiAnlegen(bilder_.filePath("grenze.bmp"), objekt(9999, 5)));
    }

    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    // The logo read through the main window while the line delays, splits or
    // disturbs the reply. Late and split replies need the line's own speed
    // (the reply then outlasts the read's first wait); noise does not.
    void logoLesen_data()
    {
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<bool>("takt");
        QTest::newRow("no fault, line speed") << QString() << true;
        QTest::newRow("no fault, no pacing") << QString() << false;
        QTest::newRow("late answer (slow 3000)") << "slow 3000" << true;
        QTest::newRow("split answer (split 2 1)") << "split 2 1" << true;
        QTest::newRow("RING after 1000 digits of block 1")
            << QStringLiteral("noise %1 \"\\r\\nRING\\r\\n\" 1").arg(nachZiffernVonBlock1(1000)) << false;
        QTest::newRow("stray CR after 1000 digits of block 1")
            << QStringLiteral("noise %1 \"\\r\" 1").arg(nachZiffernVonBlock1(1000)) << false;
        QTest::newRow("stray CR after 1001 digits of block 2")
            << QStringLiteral("noise %1 \"\\r\" 1").arg(nachZiffernVonBlock1(2222 + 2 + 18 + 2 + 1001)) << false;
    }
    void logoLesen()
    {
        QFETCH(QString, stoerung);
        QFETCH(bool, takt);
        const QByteArray logo = vx70Logo();
        E2eUmgebung u(OhneTakt + QStringList{"--logo", telefonLogo()});
        QVERIFY(gefunden(u));
        QVERIFY(dateiAnlegen(Logobefehle::BildTempDatei(), Alt));
        if (takt)
            QVERIFY(u.telefon().ok("pacing on"));
        if (!stoerung.isEmpty())
            QVERIFY(u.telefon().stoerung(stoerung));

        klicken(teil<QToolButton>(seite(), "cmdBmpLesen"));

        logoLesenPruefen(u, logo);
        if (stoerung.isEmpty())
            QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
    }

    // The ringtone read as its tab performs it, through the channel and the
    // ringtone reader, under the same faults. The file has the ringtone's
    // length with 0x00 as its last byte, or stays as it was.
    void klingeltonLesen_data()
    {
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<bool>("takt");
        // Echo, CR LF, the 18-character header, CR LF.
        const int block1 = 16 + 2 + 18 + 2;
        QTest::newRow("no fault, line speed") << QString() << true;
        QTest::newRow("no fault, no pacing") << QString() << false;
        QTest::newRow("late answer (slow 1500)") << "slow 1500" << true;
        QTest::newRow("split answer (split 2 1)") << "split 2 1" << true;
        QTest::newRow("RING after 200 digits of block 1")
            << QStringLiteral("noise %1 \"\\r\\nRING\\r\\n\" 1").arg(block1 + 200) << false;
        QTest::newRow("stray CR after 200 digits of block 1")
            << QStringLiteral("noise %1 \"\\r\" 1").arg(block1 + 200) << false;
        QTest::newRow("RING line before block 2")
            << QStringLiteral("noise %1 \"\\r\\nRING\" 1").arg(block1 + 352) << false;
    }
    void klingeltonLesen()
    {
        QFETCH(QString, stoerung);
        QFETCH(bool, takt);
        const Klingeltonlesung lesung = klingeltonLesenMit(stoerung, takt);
        if (lesung.ergebnis == mdlKommunikation::SchreibErgebnis::Geschrieben) {
            QVERIFY2(lesung.datei == lesung.erwartet, qPrintable(lesung.abweichung()));
        } else {
            QVERIFY2(!stoerung.isEmpty(), lesung.geholt ? "the reply was refused" : "the read failed");
            QCOMPARE(lesung.datei, Alt);
        }
        QVERIFY(lesung.ohneMeldung);
    }

    // The answer starts just after the first attempt's time-out (2 s), or
    // stalls past it: the reset before the resend then cuts into it, or it
    // arrives whole during the second attempt. Either way the rest of the
    // late answer must not pass for the resend's reply; the read succeeds.
    void spaeteAntwortWirdGeholt_data()
    {
        QTest::addColumn<QString>("stoerung");
        for (const int ms : {2050, 2150, 2300, 2450, 2600, 2800})
            QTest::newRow(qPrintable(QStringLiteral("slow %1").arg(ms))) << QStringLiteral("slow %1 1").arg(ms);
        for (const int ms : {2100, 2300, 2500})
            QTest::newRow(qPrintable(QStringLiteral("pause after the header %1").arg(ms)))
                << QStringLiteral("pause 40 %1 1").arg(ms);
        QTest::newRow("pause inside the echo 2200") << "pause 5 2200 1";
    }
    void spaeteAntwortWirdGeholt()
    {
        QFETCH(QString, stoerung);
        const Klingeltonlesung lesung = klingeltonLesenMit(stoerung, true);
        QVERIFY2(lesung.ergebnis == mdlKommunikation::SchreibErgebnis::Geschrieben,
                 qPrintable(QString::fromLatin1(lesung.geholt ? "the reply was refused after " : "the read failed after ")
                            + QString::fromLatin1(lesung.befehle)));
        QVERIFY2(lesung.datei == lesung.erwartet, qPrintable(lesung.abweichung()));
        QVERIFY(lesung.ohneMeldung);
    }

    // The line hangs up in the middle of a read reply or of a block the
    // program sends. The operation ends at once with the transfer-error
    // message; while the device is gone, the program burns no CPU, idle or
    // in a later operation (which fails with a message); once the device is
    // back, the next operation works. The findings are gathered so that one
    // run shows every property that does not hold.
    void auflegen_data()
    {
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<bool>("senden");
        QTest::newRow("inside a read reply") << "hangup answer 1500" << false;
        QTest::newRow("inside a data block of a send") << "hangup block 2 100" << true;
    }
    void auflegen()
    {
        QFETCH(QString, stoerung);
        QFETCH(bool, senden);
        const QByteArray logo = vx70Logo();
        const QString geraet = verweis(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        E2eUmgebung u(OhneTakt + QStringList{"--link", geraet, "--logo", telefonLogo()});
        QVERIFY(gefunden(u));
        QCOMPARE(u.telefon().geraet(), geraet); // the settings map COM 1 to the link
        QVERIFY(dateiAnlegen(Logobefehle::BildTempDatei(), Alt));
        if (senden) {
            ohneAnpassung();
            waehlen("klein.bmp");
        }
        QVERIFY(u.telefon().stoerung(stoerung));
        QStringList befunde;
        const auto befund = [&befunde](bool gilt, const QString &text) {
            if (!gilt)
                befunde << text;
        };

        // 1. The operation the hang-up hits.
        const Verbrauch betroffen = messen([&] {
            klicken(senden ? teil<QToolButton>(seite(), "cmdBmpSenden") : teil<QToolButton>(seite(), "cmdBmpLesen"));
        });
        QVERIFY2(u.telefon().steuern("state").contains("device closed"), "the fault did not hang up");
        const QStringList texte = u.meldungen().texte();
        befund(betroffen.wand < 2.5, QStringLiteral("the hit operation took %1 s").arg(betroffen.wand, 0, 'f', 1));
        befund(!texte.isEmpty() && texte.first().startsWith(uebertragungsfehler::Anfang),
               "the hit operation showed " + (texte.isEmpty() ? QStringLiteral("no message") : texte.join(" | ")));
        befund(dateiInhalt(Logobefehle::BildTempDatei()) == Alt, "the hit operation changed BildTemp.bmp");
        befund(u.telefon().gespeichert("logo.bmp") == logo, "the phone's logo changed");
        befund(ruhig(), "the window is not given back");

        // 2. The device gone: a later operation.
        // (The CPU while nothing runs is bench/bench_auflegen's figure.)
        u.meldungen().leeren();
        const Verbrauch spaeter = messen([&] { klicken(teil<QToolButton>(seite(), "cmdBmpLesen")); });
        befund(spaeter.ruhig(), "a later read while the device is gone: " + spaeter.text());
        befund(!u.meldungen().boxen().isEmpty(), "a later read while the device is gone showed no message");
        befund(dateiInhalt(Logobefehle::BildTempDatei()) == Alt, "a later read while gone changed BildTemp.bmp");

        // 3. The device back: the next operation works.
        QVERIFY(u.telefon().steuern("device back").startsWith("ok /dev/"));
        u.meldungen().leeren();
        klicken(teil<QToolButton>(seite(), "cmdBmpLesen"));
        befund(u.meldungen().boxen().isEmpty(),
               "the read after the device came back showed: " + u.meldungen().texte().join(" | "));
        befund(dateiInhalt(Logobefehle::BildTempDatei()) == logo + '\0',
               "the read after the device came back did not bring the logo");
        befund(ruhig(), "the window is not given back at the end");

        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join("; ")));
    }

    // A logo of the largest size the program sends (9,999 bytes, 91 blocks)
    // goes out and comes back at the line's own speed; its reply alone needs
    // about 10.5 s at 19,200 baud.
    void groesstesLogoBeiLeitungstempo()
    {
        const QByteArray logo = dateiInhalt(bilder_.filePath("grenze.bmp"));
        QCOMPARE(logo.size(), 9999);
        E2eUmgebung u(OhneTakt);
        QVERIFY(gefunden(u));
        ohneAnpassung();
        waehlen("grenze.bmp");
        QVERIFY(u.telefon().ok("pacing on"));

        klicken(teil<QToolButton>(seite(), "cmdBmpSenden"));

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
        QVERIFY(u.telefon().gespeichert("logo.bmp") == logo);
        QVERIFY(dateiAnlegen(Logobefehle::BildTempDatei(), Alt));

        klicken(teil<QToolButton>(seite(), "cmdBmpLesen"));

        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join(" | ")));
        logoLesenPruefen(u, logo);
    }
};

QTEST_MAIN(tst_e2e_lesepfad)
#include "tst_e2e_lesepfad.moc"
