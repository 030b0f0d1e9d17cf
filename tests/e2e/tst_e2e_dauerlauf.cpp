// A long session in one run of the program: the logo and a ringtone sent and
// read back again and again through the main window, against the simulated
// phone at full speed. Whatever a cycle takes (memory, descriptors of files,
// the port or the player) must be given back: after a warm-up cycle and at
// the end, the resident memory may differ by less than 5 % and the number of
// open descriptors not at all.
//
// The cycles after the warm-up: ZEVIZIZAZ_DAUERLAUF_ZYKLEN, default 200 of each.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Klingeltondatei.h"
#include "Programmbedienung.h"

#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "ringtone/KlingeltonSeite.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool mitAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool mitAddressSanitizer = true;
#else
constexpr bool mitAddressSanitizer = false;
#endif
#else
constexpr bool mitAddressSanitizer = false;
#endif

constexpr int StandardZyklen = 200;
constexpr double ErlaubtesWachstum = 0.05;

struct Verbrauch {
    qint64 residentBytes = 0;
    int deskriptoren = 0;
};

// Resident memory from /proc/self/statm (its second field, in pages) and the
// descriptors listed in /proc/self/fd (the listing's own one counts each time).
Verbrauch verbrauchJetzt()
{
    Verbrauch v;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        v.residentBytes = statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    v.deskriptoren = int(QDir(QStringLiteral("/proc/self/fd"))
                             .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                             .size());
    return v;
}

int zyklenAnzahl()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZEVIZIZAZ_DAUERLAUF_ZYKLEN", &ok);
    return ok && n > 0 ? n : StandardZyklen;
}

} // namespace

class tst_e2e_dauerlauf : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &logoSeite() { return fenster().displaybild(); }
    KlingeltonSeite &klingeltonSeite() { return fenster().klingeltoene(); }
    QString ziel() const { return ordner_.filePath("gelesen.mid"); }

    bool ruhig() { return fenster().isEnabled() && !fenster().progbarStatus()->isVisible(); }

    // On the logo tab: the picture picked, converted, sent, and the logo read back.
    bool logoZyklus(E2eUmgebung &u)
    {
        fenster().TabStr1()->setCurrentIndex(0);
        if (!fenster().dateiauswahl().dirVerzeichnis->setzePfad(ordner_.path()))
            return false;
        dateiWaehlen(ordner_.path(), "bild.bmp");
        QTest::mouseClick(teil<QToolButton>(logoSeite(), "cmdBmpSenden"), Qt::LeftButton);
        QTest::mouseClick(teil<QToolButton>(logoSeite(), "cmdBmpLesen"), Qt::LeftButton);
        return u.meldungen().boxen().isEmpty() && ruhig()
            && logoSeite().befehle->logoGelesen() == QLatin1String("geladen");
    }

    // On the ringtone tab: the ringtone picked (it opens in the player),
    // sent, and read back into a file.
    bool klingeltonZyklus(E2eUmgebung &u)
    {
        fenster().TabStr1()->setCurrentIndex(2);
        if (!fenster().dateiauswahl().dirVerzeichnis->setzePfad(ordner_.path()))
            return false;
        dateiWaehlen(ordner_.path(), "melodie.mid");
        QTest::mouseClick(teil<QToolButton>(logoSeite(), "cmdBmpSenden"), Qt::LeftButton);
        u.umgebung().dateidialogAntworten(ziel());
        QTest::mouseClick(teil<QToolButton>(klingeltonSeite(), "cmdMidLesen"), Qt::LeftButton);
        const bool gut = u.meldungen().texte() == QStringList{"Midi gesichert"} && ruhig();
        u.meldungen().leeren();
        return gut;
    }

    bool zyklus(E2eUmgebung &u) { return logoZyklus(u) && klingeltonZyklus(u); }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        QImage bild(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qRgb(x * 255 / 320, (x ^ y) & 0xff, y * 255 / 240));
        QVERIFY(bild.save(ordner_.filePath("bild.bmp"), "BMP"));
        QVERIFY(dateiAnlegen(ordner_.filePath("melodie.mid"), klingeltonDatei(1400)));
    }

    void init() { testprogramm(); }

    void cleanup() { alleFensterEntladen(); }

    void sendenUndLesenOhneWachstum()
    {
        const int zyklen = zyklenAnzahl();
        E2eUmgebung u({"--no-pacing"});
        QVERIFY(programmGefunden(u, ordner_.path()));
        QVERIFY(zyklus(u)); // warm-up: every path once

        const Verbrauch anfang = verbrauchJetzt();
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 1; i <= zyklen; ++i)
            QVERIFY2(zyklus(u), qPrintable(QStringLiteral("cycle %1: %2").arg(i).arg(u.meldungen().texte().join(" | "))));
        const double sekunden = double(uhr.elapsed()) / 1000.0;
        const Verbrauch ende = verbrauchJetzt();

        // The objects went and came back whole in the last cycle.
        const QByteArray logo = u.telefon().gespeichert("logo.bmp");
        QCOMPARE(dateiInhalt(Logobefehle::BildTempDatei()), logo + '\0');
        QCOMPARE(u.telefon().gespeichert("ringtone0.mid"), dateiInhalt(ordner_.filePath("melodie.mid")));
        QCOMPARE(dateiInhalt(ziel()), dateiInhalt(ordner_.filePath("melodie.mid")));

        const double wachstum = double(ende.residentBytes - anfang.residentBytes) / double(anfang.residentBytes);
        qInfo("%d logo and %d ringtone send-and-read cycles in %.1f s; resident memory %.1f MiB after the warm-up, "
              "%.1f MiB at the end (%+.2f %%); open descriptors %d and %d",
              zyklen, zyklen, sekunden, double(anfang.residentBytes) / 1048576.0,
              double(ende.residentBytes) / 1048576.0, wachstum * 100.0, anfang.deskriptoren, ende.deskriptoren);
        // AddressSanitizer keeps freed memory in quarantine, so the resident
        // size grows there whatever the program does; LeakSanitizer watches
        // that build for leaks instead.
        if (!mitAddressSanitizer)
            QVERIFY2(wachstum < ErlaubtesWachstum, qPrintable(QString::number(wachstum * 100.0, 'f', 2) + " %"));
        QCOMPARE(ende.deskriptoren, anfang.deskriptoren);
    }
};

QTEST_MAIN(tst_e2e_dauerlauf)
#include "tst_e2e_dauerlauf.moc"
