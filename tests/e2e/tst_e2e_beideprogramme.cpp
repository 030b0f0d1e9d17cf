// The window program and the command line make one logo and prepare one
// ringtone: the same file with the same options goes over the wire byte for
// byte alike, sent by the main window against one simulated phone and by
// zevizizaz-cli against another, and a file one refuses the other refuses
// too, for the same reason, before anything reaches the phone.

#include "Seitenteil.h"
#include "Bilddatei.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Klingeltondatei.h"
#include "MidiTestdatei.h"
#include "Programmbedienung.h"
#include "SimuliertesTelefon.h"
#include "Testfoto.h"

#include "logo/DisplaybildSeite.h"
#include "ringtone/KlingeltonSeite.h"
#include "ringtone/Klingeltonbefehle.h"
#include "logo/mdlKonverter.h"
#include "platform/Modelle.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

const QStringList OhneTakt{"--no-pacing"};

using platform::Meldung::Antwort;

// What the last send put on the wire: every command and data line from the
// switch to extended error reports up to the switch back.
QList<QByteArray> sendungAufDerLeitung(SimuliertesTelefon &telefon)
{
    const QList<QByteArray> befehle = telefon.befehle();
    const qsizetype von = befehle.lastIndexOf(QByteArrayLiteral("at+cmee=1\r"));
    const qsizetype bis = befehle.lastIndexOf(QByteArrayLiteral("at+cmee=0\r"));
    if (von < 0 || bis < von)
        return {};
    return befehle.mid(von, bis - von + 1);
}

// Sets a box by a click, as a user does, where it is not as wanted.
void ankreuzen(QCheckBox *box, bool an)
{
    if (box->isChecked() != an)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCOMPARE(box->isChecked(), an);
}

} // namespace

class tst_e2e_beideprogramme : public QObject {
    Q_OBJECT

    QTemporaryDir bilder_;
    QTemporaryDir toene_;
    // The command line copied into a folder of its own, so that its
    // settings file is the test's.
    QTemporaryDir programm_;
    QString cli_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &seite() { return fenster().displaybild(); }

    // The logo tab's send of `name`, the boxes set before or after the pick.
    QList<QByteArray> vomFenster(const QString &modell, const QString &name, bool streuung, bool mitte,
                                 bool optionenNachWahl, QByteArray &gespeichert)
    {
        E2eUmgebung u(OhneTakt + QStringList{"--model", modell});
        if (!programmGefunden(u, bilder_.path()))
            return {};
        const auto optionenSetzen = [&] {
            ankreuzen(teil<QCheckBox>(seite(), "chkFehlerstreuung"), streuung);
            ankreuzen(teil<QCheckBox>(seite(), "chkSeitenverhaeltnis"), mitte);
        };
        if (!teil<QCheckBox>(seite(), "chkBmpKonv")->isChecked())
            return {};
        if (!optionenNachWahl)
            optionenSetzen();
        dateiWaehlen(bilder_.path(), name);
        if (optionenNachWahl)
            optionenSetzen();
        QTest::mouseClick(teil<QToolButton>(seite(), "cmdBmpSenden"), Qt::LeftButton);
        if (!u.meldungen().boxen().isEmpty() || !fensterRuhig()) {
            qWarning("%s", qPrintable(u.meldungen().texte().join('|')));
            return {};
        }
        gespeichert = u.telefon().gespeichert("logo.bmp");
        return sendungAufDerLeitung(u.telefon());
    }

    struct Kommandozeilenlauf {
        int code = -1;
        QString meldung;
    };

    // zevizizaz-cli with `argumente` and the phone's port; the exit code and
    // what it wrote on standard error.
    Kommandozeilenlauf kommandozeile(QStringList argumente, SimuliertesTelefon &telefon)
    {
        argumente << "--port" << telefon.geraet();
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            umgebung.remove(QString::fromLatin1(variable));
        prozess.setProcessEnvironment(umgebung);
        prozess.start(cli_, argumente);
        if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit)
            return {};
        return {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardError())};
    }

    // zevizizaz-cli logo send with the options as its own.
    QList<QByteArray> vonDerKommandozeile(const QString &modell, const QString &name, bool streuung, bool mitte,
                                          QByteArray &gespeichert)
    {
        SimuliertesTelefon telefon(OhneTakt + QStringList{"--model", modell});
        if (!telefon.starten()) {
            qWarning("%s", qPrintable(telefon.fehler()));
            return {};
        }
        QStringList argumente{"logo", "send", bilder_.filePath(name)};
        if (streuung)
            argumente << "--dither";
        if (mitte)
            argumente << "--keep-aspect";
        const Kommandozeilenlauf lauf = kommandozeile(argumente, telefon);
        if (lauf.code != 0) {
            qWarning("%s", qPrintable(lauf.meldung));
            return {};
        }
        gespeichert = telefon.gespeichert("logo.bmp");
        return sendungAufDerLeitung(telefon);
    }

    struct Klingeltonsendung {
        // The window's messages, or the command line's exit code and message.
        QStringList meldungen;
        int code = -1;
        QList<QByteArray> leitung;
        QByteArray gespeichert;
    };

    // The ringtone tab's send of `name` into slot 0, the question of a file
    // too large answered with `ja`. A file the preview cannot open leaves the
    // send button off: the send is then run as the button runs it.
    Klingeltonsendung klingeltonVomFenster(const QString &name, bool ja)
    {
        Klingeltonsendung ergebnis;
        E2eUmgebung u(OhneTakt + QStringList{"--model", "VX70"});
        if (!programmGefunden(u, toene_.path()))
            return ergebnis;
        fenster().TabStr1()->setCurrentIndex(2);
        if (!teil<QGroupBox>(fenster().klingeltoene(), "frameMidi")->isVisible()
            || !fenster().dateiauswahl().dirVerzeichnis->setzePfad(toene_.path()))
            return ergebnis;
        dateiWaehlen(toene_.path(), name);
        u.meldungen().leeren();
        u.meldungen().antworte(Antwort::Ok);
        u.meldungen().antworte(ja ? Antwort::Ja : Antwort::Nein);
        const qsizetype vorher = u.telefon().befehle().size();
        auto *senden = teil<QToolButton>(seite(), "cmdBmpSenden");
        if (senden->isEnabled())
            QTest::mouseClick(senden, Qt::LeftButton);
        else
            fenster().klingeltoene().speicherbefehle->Senden();
        if (!fensterRuhig())
            return ergebnis;
        ergebnis.meldungen = u.meldungen().texte();
        if (u.telefon().befehle().size() > vorher)
            ergebnis.leitung = sendungAufDerLeitung(u.telefon());
        ergebnis.gespeichert = u.telefon().gespeichert("ringtone0.mid");
        ergebnis.code = 0;
        return ergebnis;
    }

    Klingeltonsendung klingeltonVonDerKommandozeile(const QString &name, bool anpassen)
    {
        Klingeltonsendung ergebnis;
        SimuliertesTelefon telefon(OhneTakt + QStringList{"--model", "VX70"});
        if (!telefon.starten())
            return ergebnis;
        QStringList argumente{"ringtone", "send", toene_.filePath(name), "--slot", "0"};
        if (anpassen)
            argumente << "--fit";
        const Kommandozeilenlauf lauf = kommandozeile(argumente, telefon);
        ergebnis.code = lauf.code;
        ergebnis.meldungen = QStringList{lauf.meldung.trimmed()};
        ergebnis.leitung = sendungAufDerLeitung(telefon);
        ergebnis.gespeichert = telefon.gespeichert("ringtone0.mid");
        return ergebnis;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(bilder_.isValid() && toene_.isValid() && programm_.isValid());
        cli_ = programm_.filePath("zevizizaz-cli");
        QVERIFY(QFile::copy(QStringLiteral(ZEVIZIZAZ_CLI), cli_));
        QVERIFY(QDir(programm_.path()).mkdir("config"));
        QVERIFY(dateiAnlegen(programm_.filePath("config/zevizizaz.ini"), "[frmEinstellungen]\r\nVersion=1.0.2\r\n"));

        QVERIFY(foto(QSize(640, 480)).save(bilder_.filePath("urlaub.jpg"), "JPG", 90));
        // A panorama: the centre differs from the whole picture squeezed.
        QVERIFY(foto(QSize(1200, 300)).save(bilder_.filePath("panorama.png"), "PNG"));
        // A few flat colours, drawn larger than the logo, in a palette.
        QImage zeichnung(300, 120, QImage::Format_RGB32);
        zeichnung.fill(Qt::white);
        {
            QPainter maler(&zeichnung);
            maler.fillRect(20, 10, 120, 90, QColor(200, 30, 90));
            maler.setBrush(QColor(20, 120, 220));
            maler.drawEllipse(150, 20, 130, 80);
        }
        QVERIFY(zeichnung.convertToFormat(QImage::Format_Indexed8).save(bilder_.filePath("zeichnung.png"), "PNG"));
        // A GIF of one colour (Qt writes none).
        QVERIFY(dateiAnlegen(bilder_.filePath("flaeche.gif"), einfarbigesGif(QSize(200, 60))));
        // Exactly the VX70's drawing rectangle, as a BMP.
        QVERIFY(foto(QSize(102, 47)).save(bilder_.filePath("passend.bmp"), "BMP"));
        // One of the program's own pictures, with transparency.
        QVERIFY(QFile::copy(QStringLiteral(":/bilder/knopf_uebertragen.png"), bilder_.filePath("knopf.png")));

        QVERIFY(dateiAnlegen(toene_.filePath("melodie.mid"), MidiTestdatei(40)));
        QVERIFY(dateiAnlegen(toene_.filePath("text.srt"), klingeltonDatei(600)));
        QVERIFY(dateiAnlegen(toene_.filePath("lied.rtttl"), "Lied:d=4,o=5,b=120:c,e,g,8c6"));
        // Cut off in its last event: the track runs past the file's end.
        QVERIFY(dateiAnlegen(toene_.filePath("abgeschnitten.mid"), MidiTestdatei(40).chopped(2)));
        QVERIFY(dateiAnlegen(toene_.filePath("text.mid"), "kein MIDI, nur Text"));
        QVERIFY(dateiAnlegen(toene_.filePath("leer.mid"), QByteArray()));
        QVERIFY(dateiAnlegen(toene_.filePath("midi.imy"), MidiTestdatei(4)));
        QVERIFY(dateiAnlegen(toene_.filePath("lang.mid"), MidiTestdatei(400)));
        // Too large, and no note to keep of it.
        QVERIFY(dateiAnlegen(toene_.filePath("ohnenoten.mid"), klingeltonDatei(1471)));
    }

    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    void gleichesLogoAufDerLeitung_data()
    {
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<bool>("streuung");
        QTest::addColumn<bool>("mitte");
        QTest::addColumn<bool>("optionenNachWahl");
        QTest::newRow("R10, Foto") << "R10" << "urlaub.jpg" << false << false << false;
        QTest::newRow("VX70, Foto gestreut") << "VX70" << "urlaub.jpg" << true << false << false;
        QTest::newRow("T60a, Panorama, Mitte") << "T60a" << "panorama.png" << false << true << false;
        QTest::newRow("P60a, Panorama, beides nach der Wahl") << "P60a" << "panorama.png" << true << true << true;
        QTest::newRow("VX70, Zeichnung, Mitte nach der Wahl") << "VX70" << "zeichnung.png" << false << true << true;
        QTest::newRow("R10, GIF") << "R10" << "flaeche.gif" << false << false << true;
        QTest::newRow("VX70, passendes BMP") << "VX70" << "passend.bmp" << false << false << false;
        QTest::newRow("N60a, PNG mit Transparenz, beides") << "N60a" << "knopf.png" << true << true << true;
    }
    void gleichesLogoAufDerLeitung()
    {
        QFETCH(QString, modell);
        QFETCH(QString, bild);
        QFETCH(bool, streuung);
        QFETCH(bool, mitte);
        QFETCH(bool, optionenNachWahl);

        QByteArray imFenster;
        const QList<QByteArray> fenster = vomFenster(modell, bild, streuung, mitte, optionenNachWahl, imFenster);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!fenster.isEmpty());
        QByteArray aufDerKommandozeile;
        const QList<QByteArray> kommandozeile = vonDerKommandozeile(modell, bild, streuung, mitte, aufDerKommandozeile);
        QVERIFY(!kommandozeile.isEmpty());

        QCOMPARE(fenster, kommandozeile);
        QCOMPARE(imFenster, aufDerKommandozeile);
        const QImage logo = QImage::fromData(imFenster, "BMP");
        QCOMPARE(logo.size(), mdlKonverter::LeinwandGroesse(platform::ModellIndexFuerName(modell.toLatin1()))
                                  + QSize(1, 0));
        // The options did something: the logo differs from the plain one.
        if (streuung || mitte)
            QVERIFY(imFenster != mdlKonverter::LogoErzeugen(bilder_.filePath(bild),
                                                            platform::ModellIndexFuerName(modell.toLatin1()))
                                     .datei);
    }

    // The same ringtone files through both programs' sends: what one sends
    // the other sends byte for byte, what one refuses the other refuses
    // with the same reason, and nothing of it reaches the phone.
    void gleicherKlingelton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("anpassen");
        QTest::addColumn<bool>("gesendet");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("grund");
        const QString keineMidi = QStringLiteral("ist keine gültige MIDI-Datei und für das Telefon nicht geeignet.");
        const QString zuGross = QStringLiteral("Der gewählte Klingelton ist zu groß (");
        QTest::newRow("MIDI") << "melodie.mid" << false << true << 0 << QString();
        QTest::newRow("SRT") << "text.srt" << false << true << 0 << QString();
        QTest::newRow("RTTTL") << "lied.rtttl" << false << true << 0 << QString();
        QTest::newRow("MIDI abgeschnitten") << "abgeschnitten.mid" << false << false << 6 << keineMidi;
        QTest::newRow("Text als .mid") << "text.mid" << false << false << 6 << keineMidi;
        QTest::newRow("leer") << "leer.mid" << false << false << 5 << QStringLiteral("ist leer");
        QTest::newRow("MIDI als .imy") << "midi.imy" << false << false << 6 << QStringLiteral("lässt sich nicht lesen");
        QTest::newRow("zu groß, angepasst") << "lang.mid" << true << true << 0 << QString();
        QTest::newRow("zu groß, nicht angepasst") << "lang.mid" << false << false << 5 << zuGross;
        QTest::newRow("zu groß, ohne Noten") << "ohnenoten.mid" << true << false << 5 << QString();
    }
    void gleicherKlingelton()
    {
        QFETCH(QString, name);
        QFETCH(bool, anpassen);
        QFETCH(bool, gesendet);
        QFETCH(int, code);
        QFETCH(QString, grund);

        const Klingeltonsendung vomFenster = klingeltonVomFenster(name, anpassen);
        QCOMPARE(vomFenster.code, 0);
        const Klingeltonsendung vonDerKommandozeile = klingeltonVonDerKommandozeile(name, anpassen);
        QCOMPARE(vonDerKommandozeile.code, code);

        if (gesendet) {
            QVERIFY(!vomFenster.leitung.isEmpty());
            QCOMPARE(vomFenster.leitung, vonDerKommandozeile.leitung);
            QCOMPARE(vomFenster.gespeichert, vonDerKommandozeile.gespeichert);
            QVERIFY(vomFenster.gespeichert.startsWith("MThd"));
            QVERIFY(vomFenster.gespeichert.size() <= 1470);
            return;
        }
        QCOMPARE(vomFenster.leitung, QList<QByteArray>());
        QCOMPARE(vonDerKommandozeile.leitung, QList<QByteArray>());
        QCOMPARE(vomFenster.gespeichert, QByteArray());
        QCOMPARE(vonDerKommandozeile.gespeichert, QByteArray());
        QVERIFY(!vomFenster.meldungen.isEmpty());
        // No reason to compare where the window refuses a file too large
        // and the command line says why its --fit found nothing to keep.
        if (grund.isEmpty())
            return;
        // The window's first message is the command line's reason.
        const QString erste = vomFenster.meldungen.first();
        QVERIFY2(vonDerKommandozeile.meldungen.first().contains(erste),
                 qPrintable(erste + " / " + vonDerKommandozeile.meldungen.join('|')));
        QVERIFY2(erste.contains(grund), qPrintable(erste));
    }
};

QTEST_MAIN(tst_e2e_beideprogramme)
#include "tst_e2e_beideprogramme.moc"
