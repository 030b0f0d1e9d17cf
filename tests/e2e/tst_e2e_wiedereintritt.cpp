// A second phone operation that comes while one waits for the phone: a
// timer's or a click into the running wait starts nothing and sends nothing,
// the first operation ends as it would alone, and the window is usable
// afterwards. Against the simulated phone.

#include "Bilddatei.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Fensterumgebung.h"
#include "Programmbedienung.h"
#include "Seitenteil.h"

#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "ringtone/KlingeltonSeite.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QStringList OhneTakt{"--no-pacing", "--model", "VX70"};

// The index of the tab with this German caption.
int tabIndex(const QTabWidget *tabs, const QString &tab)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == tab)
            return i;
    return -1;
}

} // namespace

class tst_e2e_wiedereintritt : public QObject {
    Q_OBJECT

    QTemporaryDir bilder_;

    frmBmpMid &fenster() { return testprogramm().hauptfenster(); }
    DisplaybildSeite &seite() { return fenster().displaybild(); }
    QToolButton *sendenKnopf() { return teil<QToolButton>(seite(), "cmdBmpSenden"); }

    // The logo send of the picked picture, as the user clicks it; `inDerWartezeit`
    // runs once, in the send's first wait that the phone's reply ends. The
    // commands the phone received meanwhile.
    QList<QByteArray> logoSenden(E2eUmgebung &u, const std::function<void()> &inDerWartezeit = {})
    {
        const qsizetype vorher = u.telefon().befehle().size();
        bool gelaufen = false;
        QMetaObject::Connection verbindung;
        if (inDerWartezeit)
            verbindung = connect(&u.port(), &platform::SerialPort::readyRead, this, [&] {
                if (std::exchange(gelaufen, true))
                    return;
                QVERIFY(fenster().kanal().belegt());
                inDerWartezeit();
            });
        QTest::mouseClick(sendenKnopf(), Qt::LeftButton);
        disconnect(verbindung);
        if (inDerWartezeit && !gelaufen)
            qWarning("the send ended without a wait for the phone's reply");
        return u.telefon().befehle().mid(vorher);
    }

    // The first send's commands and logo as a send without a second
    // operation gives them; no message, the window usable.
    void wieAllein(E2eUmgebung &u, const QList<QByteArray> &befehle)
    {
        QVERIFY2(u.meldungen().boxen().isEmpty(), qPrintable(u.meldungen().texte().join('|')));
        QVERIFY(fensterRuhig());
        const QByteArray logo = u.telefon().gespeichert("logo.bmp");
        QVERIFY(!logo.isEmpty());
        QCOMPARE(logoSenden(u), befehle);
        QCOMPARE(u.telefon().gespeichert("logo.bmp"), logo);
        QVERIFY(fensterRuhig());
    }

    bool bereit(E2eUmgebung &u)
    {
        if (!programmGefunden(u, bilder_.path()))
            return false;
        dateiWaehlen(bilder_.path(), "klein.bmp");
        return sendenKnopf()->isEnabled() && !QTest::currentTestFailed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(bilder_.isValid());
        QVERIFY(dateiAnlegen(bilder_.filePath("klein.bmp"), einfarbigesBmp(Qt::darkCyan, {20, 10})));
    }

    void init() { testprogramm(); }
    void cleanup() { alleFensterEntladen(); }

    // What a timer may start while the send waits: every one of them talks
    // to the phone when started alone.
    void zeitgeber_data()
    {
        QTest::addColumn<QString>("zweiter");
        QTest::newRow("Logo senden") << "senden";
        QTest::newRow("Logo lesen") << "lesen";
        QTest::newRow("Klingeleinstellungen abfragen") << "abfragen";
        QTest::newRow("Lautstärke stellen") << "lautstaerke";
        QTest::newRow("Registerkarte Klingeltöne") << "tab";
    }
    void zeitgeber()
    {
        QFETCH(QString, zweiter);
        E2eUmgebung u(OhneTakt);
        QVERIFY(bereit(u));
        QTabWidget *tabs = fenster().TabStr1();
        const int displaybild = tabs->currentIndex();
        const std::function<void()> operationen[] = {
            [&] { seite().befehle->Senden(); },
            [&] { seite().befehle->BildLesen(); },
            [&] { fenster().klingeltoene().KlingeltonAbfragen(); },
            [&] {
                QScrollBar *lautstaerke = teil<QScrollBar>(fenster().klingeltoene(), "vscrlVolume");
                lautstaerke->setValue(lautstaerke->value() == 1 ? 2 : 1);
            },
            [&] { tabs->setCurrentIndex(tabIndex(tabs, QStringLiteral("Klingeltöne"))); },
        };
        const QStringList namen{"senden", "lesen", "abfragen", "lautstaerke", "tab"};
        const std::function<void()> operation = operationen[namen.indexOf(zweiter)];

        const QList<QByteArray> befehle = logoSenden(u, [&] {
            const qsizetype bisher = u.telefon().befehle().size();
            operation();
            QCOMPARE(u.telefon().befehle().size(), bisher);
            QVERIFY2(!fenster().isEnabled(), "the second operation gave the window back");
        });

        QVERIFY(!befehle.isEmpty());
        QCOMPARE(tabs->currentIndex(), displaybild);
        QCOMPARE(fenster().tabTag(), QStringLiteral("Displaybild"));
        wieAllein(u, befehle);
    }

    // Real clicks into the wait on controls that start an operation: the
    // window takes none of them.
    void klick_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Senden") << "cmdBmpSenden";
        QTest::newRow("Lesen") << "cmdBmpLesen";
        QTest::newRow("Registerkarte Klingeltöne") << "TabStr1";
    }
    void klick()
    {
        QFETCH(QString, ziel);
        E2eUmgebung u(OhneTakt);
        QVERIFY(bereit(u));
        QTabWidget *tabs = fenster().TabStr1();
        const int displaybild = tabs->currentIndex();

        const QList<QByteArray> befehle = logoSenden(u, [&] {
            const qsizetype bisher = u.telefon().befehle().size();
            if (ziel == QLatin1String("TabStr1")) {
                QTabBar *leiste = tabs->tabBar();
                QTest::mouseClick(leiste, Qt::LeftButton, {},
                                  leiste->tabRect(tabIndex(tabs, QStringLiteral("Klingeltöne"))).center());
            } else {
                QTest::mouseClick(teil<QToolButton>(seite(), ziel.toUtf8().constData()), Qt::LeftButton);
            }
            QCOMPARE(u.telefon().befehle().size(), bisher);
        });

        QVERIFY(!befehle.isEmpty());
        QCOMPARE(tabs->currentIndex(), displaybild);
        wieAllein(u, befehle);
    }
};

QTEST_MAIN(tst_e2e_wiedereintritt)
#include "tst_e2e_wiedereintritt.moc"
