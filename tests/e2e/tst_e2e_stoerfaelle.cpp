// Faults of the cable and the phone played against the program as a user
// meets them, for the logo and the ringtone, sends and reads: a hang-up in
// the middle, unsolicited text, replies in single bytes, replies just before
// and just after the time-outs, a device that disappears. Every case ends
// with its message (or, where the fault does no harm, as a plain success),
// the window usable, the file the read writes as it was (or still absent)
// and the phone's object as it was; and once the phone is well again the
// same operation succeeds.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Klingeltondatei.h"
#include "Programmbedienung.h"

#include "link/ObjektLesen.h"
#include "link/ObjektSenden.h"
#include "link/Uebertragungsfehler.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "ringtone/KlingeltonSeite.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

enum class Objekt { Logo, Klingelton };
enum class Vorgang { Senden, Lesen };
enum class Ausgang { Erfolg, Uebertragungsfehler, AntwortFehlerhaft, PortFehler };

const QString Ratschlag = QStringLiteral(
    "Sollte dieser Fehler mehrfach auftreten, obwohl die Verbindung zum Telefon besteht und die übertragene Datei "
    "für das Telefon geeignet ist, schalten Sie das Telefon bitte einmal aus und wieder ein und starten das "
    "Programm neu.");
const QString AntwortFehlerhaftText = QStringLiteral(
    "Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht geschrieben.");
const QString PortFehlerText = QStringLiteral("COM 1 konnte nicht geöffnet werden");
const QByteArray Alt = QByteArrayLiteral("ALT: a file the read must not damage");

// Bytes that differ from block to block, so a lost or doubled block shows.
QByteArray muster(int groesse, int saat)
{
    QByteArray b(groesse, '\0');
    for (int i = 0; i < groesse; ++i)
        b[i] = static_cast<char>((i * 7 + i / 256 + saat) & 0xff);
    return b;
}

// The logos: 1,500 bytes go out in 14 blocks and come back in two.
const QByteArray LogoImTelefon = muster(1500, 1);
const QByteArray LogoZumSenden = muster(1500, 2);
// The ringtones: 1,000 bytes, six blocks read back, ten sent.
const QByteArray KlingeltonImTelefon = klingeltonDatei(1000);
const QByteArray KlingeltonZumSenden = klingeltonDatei(900);

// A time-out of the code in milliseconds, moved by `abstand` ms.
QString zeitNeben(float sekunden, int abstand) { return QString::number(std::lround(sekunden * 1000) + abstand); }

// What a block-read reply holds before the data of block 1: the echo, CR LF,
// the header, CR LF.
int vorDenDaten(const QByteArray &typ) { return int(mdlKommunikation::ObjektLeseBefehl(typ, 0).size()) + 2 + 18 + 2; }

QString ausgangText(Ausgang a)
{
    switch (a) {
    case Ausgang::Erfolg:
        return QStringLiteral("success");
    case Ausgang::Uebertragungsfehler:
        return QStringLiteral("transfer-error message");
    case Ausgang::AntwortFehlerhaft:
        return QStringLiteral("malformed-reply message");
    case Ausgang::PortFehler:
        return QStringLiteral("port message");
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Objekt)
Q_DECLARE_METATYPE(Vorgang)
Q_DECLARE_METATYPE(Ausgang)

class tst_e2e_stoerfaelle : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &logoSeite() { return fenster().displaybild(); }
    KlingeltonSeite &klingeltonSeite() { return fenster().klingeltoene(); }
    QString quellen() const { return ordner_.filePath("quellen"); }
    QString ziele() const { return ordner_.filePath("ziele"); }
    QString ziel(Objekt o) const { return ziele() + (o == Objekt::Logo ? "/gelesen.bmp" : "/gelesen.mid"); }

    static QString speicherDatei(Objekt o) { return o == Objekt::Logo ? "logo.bmp" : "ringtone0.mid"; }
    static QByteArray imTelefon(Objekt o) { return o == Objekt::Logo ? LogoImTelefon : KlingeltonImTelefon; }
    static QByteArray zumSenden(Objekt o) { return o == Objekt::Logo ? LogoZumSenden : KlingeltonZumSenden; }
    // What a read writes: the reader ends the object with 0x00 (the logo
    // gains it, the ringtone's own last byte is 0x00 already).
    static QByteArray gelesen(const QByteArray &objekt, Objekt o)
    {
        return o == Objekt::Logo ? objekt + '\0' : objekt.chopped(1) + '\0';
    }

    void klicken(QAbstractButton *knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    // The program started, on the object's tab, the file to send picked.
    bool bereit(E2eUmgebung &u, Objekt o)
    {
        if (!programmGefunden(u, quellen()))
            return false;
        if (o == Objekt::Logo) {
            // The file goes as it is, so the phone's store can be compared with it.
            if (teil<QCheckBox>(logoSeite(), "chkBmpKonv")->isChecked())
                QTest::mouseClick(teil<QCheckBox>(logoSeite(), "chkBmpKonv"), Qt::LeftButton);
        } else {
            fenster().TabStr1()->setCurrentIndex(2);
            if (!teil<QGroupBox>(klingeltonSeite(), "frameMidi")->isVisible() ||
                !fenster().dateiauswahl().dirVerzeichnis->setzePfad(quellen()))
                return false;
        }
        dateiWaehlen(quellen(), o == Objekt::Logo ? "logo.bmp" : "melodie.mid");
        u.meldungen().leeren();
        return fensterRuhig() && teil<QToolButton>(logoSeite(), "cmdBmpSenden")->isEnabled();
    }

    void ausfuehren(E2eUmgebung &u, Objekt o, Vorgang v)
    {
        if (v == Vorgang::Senden) {
            klicken(teil<QToolButton>(logoSeite(), "cmdBmpSenden"));
            return;
        }
        u.umgebung().dateidialogAntworten(ziel(o));
        klicken(o == Objekt::Logo ? teil<QToolButton>(logoSeite(), "cmdBmpSpeichern")
                                  : teil<QToolButton>(klingeltonSeite(), "cmdMidLesen"));
    }

    // The messages a user sees for each outcome, in order.
    static QStringList erwarteteMeldungen(Ausgang a, Objekt o, Vorgang v, const QStringList &gezeigt)
    {
        switch (a) {
        case Ausgang::Erfolg:
            if (v == Vorgang::Senden)
                return {};
            return {o == Objekt::Logo ? QStringLiteral("Bild gespeichert") : QStringLiteral("Midi gesichert")};
        case Ausgang::Uebertragungsfehler:
            // The message names the command that failed; the send adds its advice.
            if (gezeigt.isEmpty() || !gezeigt.first().startsWith(uebertragungsfehler::Anfang))
                return {uebertragungsfehler::Anfang + "..."};
            return v == Vorgang::Senden ? QStringList{gezeigt.first(), Ratschlag} : QStringList{gezeigt.first()};
        case Ausgang::AntwortFehlerhaft:
            return {AntwortFehlerhaftText};
        case Ausgang::PortFehler:
            return {PortFehlerText};
        }
        return {};
    }

    // Runs control lines of the simulator; "device gone" is waited for until
    // the program's port has noticed it, as it would while the user looks on.
    bool steuern(E2eUmgebung &u, const QStringList &zeilen)
    {
        for (const QString &zeile : zeilen) {
            if (!u.telefon().ok(zeile)) {
                qWarning("control line failed: %s", qPrintable(zeile));
                return false;
            }
            if (zeile == QLatin1String("device gone")
                && !QTest::qWaitFor([&u] { return !u.port().isOpen(); }, 5000))
                return false;
        }
        return true;
    }

    void fall(Objekt objekt, Vorgang vorgang, const char *name, const QStringList &stoerung, int beiBlock,
              Ausgang ausgang)
    {
        const QString zeile =
            QStringLiteral("%1, %2: %3")
                .arg(objekt == Objekt::Logo ? "logo" : "ringtone", vorgang == Vorgang::Senden ? "send" : "read",
                     QLatin1String(name));
        // Half the reads write into a file that exists, half into none.
        static int lesefaelle = 0;
        const bool zielVorhanden = vorgang == Vorgang::Lesen && lesefaelle++ % 2 == 0;
        QTest::newRow(qPrintable(zeile)) << objekt << vorgang << stoerung << beiBlock << ausgang << zielVorhanden;
    }

    void faelle(Objekt o)
    {
        const QByteArray typ = o == Objekt::Logo ? "BMP" : "MID";
        const float lesen = o == Objekt::Logo ? mdlKommunikation::BildLeseTimeout : mdlKommunikation::MidiLeseTimeout;
        const float block = mdlKommunikation::BlockTimeout;
        const QString ring = QStringLiteral("\"\\r\\nRING\\r\\n\" 1");
        const int daten = vorDenDaten(typ);
        using A = Ausgang;
        const Vorgang L = Vorgang::Lesen, S = Vorgang::Senden;

        fall(o, L, "hang-up inside block 1", {QStringLiteral("fault hangup answer %1").arg(daten + 300)}, 0,
             A::Uebertragungsfehler);
        fall(o, L, "RING inside block 1", {QStringLiteral("fault noise %1 %2").arg(daten + 100).arg(ring)}, 0,
             A::AntwortFehlerhaft);
        // A read's reply is taken from its echo on: a line before it is not part of it.
        fall(o, L, "RING before the reply", {"fault unsolicited " + ring}, 0, A::Erfolg);
        fall(o, L, "RING after the reply", {QStringLiteral("fault noise 100000 %1").arg(ring)}, 0, A::Erfolg);
        fall(o, L, "reply in 1-byte pieces", {"fault split 1 1"}, 0, A::Erfolg);
        fall(o, L, "reply starts just before the time-out", {"fault slow " + zeitNeben(lesen, -250) + " 1"}, 0,
             A::Erfolg);
        fall(o, L, "reply starts just after the time-out, once", {"fault slow " + zeitNeben(lesen, 250) + " 1"}, 0,
             A::Erfolg);
        fall(o, L, "every reply starts after the time-out", {"fault slow " + zeitNeben(lesen, 250)}, 0,
             A::Uebertragungsfehler);
        fall(o, L, "reply stalls just under the time-out",
             {QStringLiteral("fault pause %1 %2 1").arg(daten + 200).arg(zeitNeben(lesen, -250))}, 0, A::Erfolg);
        fall(o, L, "reply stalls just over the time-out, once",
             {QStringLiteral("fault pause %1 %2 1").arg(daten + 200).arg(zeitNeben(lesen, 250))}, 0, A::Erfolg);
        fall(o, L, "device gone while idle", {"device gone"}, 0, A::PortFehler);
        fall(o, L, "device gone and back while idle", {"device gone", "device back"}, 0, A::Erfolg);

        fall(o, S, "hang-up inside block 2", {"fault hangup block 2 100"}, 0, A::Uebertragungsfehler);
        fall(o, S, "answers in 1-byte pieces", {"fault split 1 1"}, 0, A::Erfolg);
        fall(o, S, "RING before block 2's prompt", {"fault unsolicited " + ring}, 2, A::Erfolg);
        fall(o, S, "block 2's prompt just before the time-out", {"fault slow " + zeitNeben(block, -250) + " 1"}, 2,
             A::Erfolg);
        fall(o, S, "block 2's prompt just after the time-out", {"fault slow " + zeitNeben(block, 250) + " 1"}, 2,
             A::Uebertragungsfehler);
        fall(o, S, "every answer after the time-out", {"fault slow " + zeitNeben(block, 250)}, 0,
             A::Uebertragungsfehler);
        fall(o, S, "device gone at block 3", {"device gone"}, 3, A::Uebertragungsfehler);
        fall(o, S, "device gone while idle", {"device gone"}, 0, A::PortFehler);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        QVERIFY(QDir(ordner_.path()).mkpath("quellen"));
        QVERIFY(QDir(ordner_.path()).mkpath("ziele"));
        QVERIFY(QDir(ordner_.path()).mkpath("telefon"));
        QVERIFY(dateiAnlegen(quellen() + "/logo.bmp", LogoZumSenden));
        QVERIFY(dateiAnlegen(quellen() + "/melodie.mid", KlingeltonZumSenden));
        QVERIFY(dateiAnlegen(ordner_.filePath("telefon/logo.bmp"), LogoImTelefon));
        QVERIFY(dateiAnlegen(ordner_.filePath("telefon/ringtone0.mid"), KlingeltonImTelefon));
    }

    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    void stoerfall_data()
    {
        QTest::addColumn<Objekt>("objekt");
        QTest::addColumn<Vorgang>("vorgang");
        QTest::addColumn<QStringList>("stoerung");
        // 0: the fault is set before the operation; k: when the send reaches block k.
        QTest::addColumn<int>("beiBlock");
        QTest::addColumn<Ausgang>("ausgang");
        QTest::addColumn<bool>("zielVorhanden");
        faelle(Objekt::Logo);
        faelle(Objekt::Klingelton);
    }
    void stoerfall()
    {
        QFETCH(Objekt, objekt);
        QFETCH(Vorgang, vorgang);
        QFETCH(QStringList, stoerung);
        QFETCH(int, beiBlock);
        QFETCH(Ausgang, ausgang);
        QFETCH(bool, zielVorhanden);
        const QString geraet = ordner_.filePath("geraet");
        E2eUmgebung u({"--no-pacing", "--link", geraet, "--logo", ordner_.filePath("telefon/logo.bmp"),
                       "--ringtone", ordner_.filePath("telefon/ringtone0.mid")});
        QVERIFY(bereit(u, objekt));
        QFile::remove(ziel(objekt));
        QVERIFY(!zielVorhanden || dateiAnlegen(ziel(objekt), Alt));
        QVERIFY(dateiAnlegen(Logobefehle::BildTempDatei(), Alt));
        const QByteArray zielVorher = dateiInhalt(ziel(objekt));
        const QStringList zieleVorher = QDir(ziele()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        // The fault: now, or when the send reaches its block.
        bool ausgeloest = false;
        if (beiBlock == 0)
            QVERIFY(steuern(u, stoerung));
        const QMetaObject::Connection verbindung =
            connect(fenster().progbarStatus(), &QProgressBar::valueChanged, this, [&](int wert) {
                if (beiBlock > 0 && wert == beiBlock && !ausgeloest) {
                    ausgeloest = true;
                    steuern(u, stoerung);
                }
            });

        ausfuehren(u, objekt, vorgang);
        disconnect(verbindung);
        const QStringList gezeigt = u.meldungen().texte();
        qInfo("outcome: %s", qPrintable(gezeigt.isEmpty() ? QStringLiteral("no message") : gezeigt.join(" | ")));

        QVERIFY(beiBlock == 0 || ausgeloest);
        QCOMPARE(gezeigt, erwarteteMeldungen(ausgang, objekt, vorgang, gezeigt));
        QVERIFY(fensterRuhig());
        // Nothing beside the target: no temporary file left behind.
        QStringList zieleErwartet = zieleVorher;
        if (vorgang == Vorgang::Lesen && ausgang == Ausgang::Erfolg && !zielVorhanden) {
            zieleErwartet << QFileInfo(ziel(objekt)).fileName();
            zieleErwartet.sort();
        }
        QCOMPARE(QDir(ziele()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), zieleErwartet);
        if (vorgang == Vorgang::Lesen && ausgang == Ausgang::Erfolg) {
            QCOMPARE(dateiInhalt(ziel(objekt)), gelesen(imTelefon(objekt), objekt));
        } else {
            QCOMPARE(dateiInhalt(ziel(objekt)), zielVorher);
            if (objekt == Objekt::Logo)
                QCOMPARE(dateiInhalt(Logobefehle::BildTempDatei()), Alt);
        }
        // The phone keeps its object unless the send went through.
        QCOMPARE(u.telefon().gespeichert(speicherDatei(objekt)),
                 vorgang == Vorgang::Senden && ausgang == Ausgang::Erfolg ? zumSenden(objekt) : imTelefon(objekt));

        // The phone well again: the same operation succeeds. A user would
        // not notice answers that come after the operation gave up.
        QVERIFY(u.telefon().ok("fault clear"));
        QTRY_VERIFY_WITH_TIMEOUT(u.telefon().steuern("state").contains(" output 0 "), 10000);
        if (u.telefon().steuern("state").contains("device closed"))
            QVERIFY(u.telefon().steuern("device back").startsWith("ok /dev/"));
        QVERIFY(u.telefon().ok("store load " + ordner_.filePath("telefon")));
        u.meldungen().leeren();
        ausfuehren(u, objekt, vorgang);
        QCOMPARE(u.meldungen().texte(), erwarteteMeldungen(Ausgang::Erfolg, objekt, vorgang, {}));
        QVERIFY(fensterRuhig());
        if (vorgang == Vorgang::Lesen)
            QCOMPARE(dateiInhalt(ziel(objekt)), gelesen(imTelefon(objekt), objekt));
        else
            QCOMPARE(u.telefon().gespeichert(speicherDatei(objekt)), zumSenden(objekt));
        qInfo("expected: %s; then the next operation succeeded", qPrintable(ausgangText(ausgang)));
    }
};

QTEST_MAIN(tst_e2e_stoerfaelle)
#include "tst_e2e_stoerfaelle.moc"
