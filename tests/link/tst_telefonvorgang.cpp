// The scope of one phone operation and the helpers every tab's operation uses.

#include "Dateien.h"
#include "MeldungsRecorder.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "link/Telefonvorgang.h"
#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"

#include "platform/Warten.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Anzeige = Telefonvorgang::Anzeige;
using Dateifehler = vorgang::Dateiinhalt::Fehler;

// Needed so that dateiLesen_data can use the error kind as a column type.
Q_DECLARE_METATYPE(Dateifehler)

class tst_telefonvorgang : public QObject {
    Q_OBJECT

    // The window as it is when no operation runs.
    static bool ruhig(const TestHauptfenster &f)
    {
        // isHidden reads the widget's own flag and so works even if the window was never shown;
        // isVisible would then be false in any case.
        return f.isEnabled() && f.lblStatus()->isHidden() && f.progbarStatus()->isHidden() && !f.animationLaeuft();
    }

    // Runs `zweiter` as an operation's own code does ("Aufruf"), or from an
    // event handled inside a nested event loop ("Schleife") or inside
    // EreignisseAbarbeiten ("Abarbeiten"), as a timer or a click during a wait.
    static bool ausfuehren(const QString &herkunft, const std::function<void()> &zweiter)
    {
        // Called directly, with no event loop in between, so the call counts as part of the
        // running operation.
        if (herkunft == QLatin1String("Aufruf")) {
            zweiter();
            return true;
        }
        bool gelaufen = false;
        if (herkunft == QLatin1String("Schleife")) {
            QEventLoop schleife;
            // The timer can only fire once exec runs, which puts `zweiter` inside the nested loop.
            // quit then lets exec return.
            QTimer::singleShot(0, &schleife, [&] {
                zweiter();
                gelaufen = true;
                schleife.quit();
            });
            schleife.exec();
            return gelaufen;
        }
        QTimer::singleShot(0, [&] {
            zweiter();
            gelaufen = true;
        });
        // If the events are never delivered, the loop gives up after five seconds and returns
        // false, so the test fails instead of hanging.
        const QDeadlineTimer frist(5000);
        while (!gelaufen && !frist.hasExpired())
            platform::EreignisseAbarbeiten();
        return gelaufen;
    }

private slots:
    // A second operation while one runs: started when the first one's code
    // calls it (the ringer queries inside the tab switch), refused when it
    // comes from an event inside the first one's waits. A refused one leaves
    // the window, the status line and the channel as the first one has them,
    // and KanalBereit ends it without a word.
    void zweiterVorgang_data()
    {
        // Each value of this column selects a branch of ausfuehren; a string matching neither of
        // the first two falls through to EreignisseAbarbeiten.
        QTest::addColumn<QString>("herkunft");
        QTest::addColumn<bool>("startet");
        QTest::newRow("vom ersten aufgerufen") << "Aufruf" << true;
        QTest::newRow("Ereignis in einer Ereignisschleife") << "Schleife" << false;
        QTest::newRow("Ereignis in EreignisseAbarbeiten") << "Abarbeiten" << false;
    }
    void zweiterVorgang()
    {
        QFETCH(QString, herkunft);
        QFETCH(bool, startet);
        // Has to exist before the operations so that a box shown by either of them is recorded.
        MeldungsRecorder meldungen;
        TestHauptfenster f;
        {
            // Lives until the closing brace of this block. The checks inside see it running, those
            // after the block see the state its destructor leaves.
            Telefonvorgang erster(testkanal(), &f, Anzeige::Lesen, "Bild wird eingelesen...");
            // Starts as the opposite of what the row expects, so the comparison below fails if the
            // second operation is never tried.
            bool gestartet = !startet;
            const bool gelaufen = ausfuehren(herkunft, [&] {
                Telefonvorgang zweiter(testkanal(), &f, Anzeige::Uebertragung, "Daten werden übertragen...");
                gestartet = zweiter.gestartet();
                // The started one has nothing more to check here. Leaving the lambda destroys it
                // while the first is still running.
                if (gestartet)
                    return;
                // A failing QVERIFY leaves only the lambda, but QTest still marks the test as
                // failed.
                QVERIFY(!vorgang::KanalBereit(zweiter));
                QVERIFY(!zweiter.kanalOffen());
                // The refused operation brought its own text, which must not have replaced this
                // one.
                QCOMPARE(f.lblStatus()->text(), QStringLiteral("Bild wird eingelesen..."));
                QVERIFY(f.animationLaeuft());
            });
            QVERIFY(gelaufen);
            QCOMPARE(gestartet, startet);
            QVERIFY2(meldungen.boxen().isEmpty(), qPrintable(meldungen.texte().join('|')));
            QVERIFY2(!f.isEnabled(), "the second operation gave the window back while the first runs");
            // The second operation is already destroyed in every row, so the channel can only be
            // held by the first.
            QVERIFY(testkanal().belegt());
        }
        QVERIFY(ruhig(f));
        QVERIFY(!testkanal().belegt());
    }

    // Once the first has ended, an event starts an operation as the user would.
    void nachDemEndeStartetJederVorgang_data()
    {
        QTest::addColumn<QString>("herkunft");
        QTest::newRow("Ereignis in einer Ereignisschleife") << "Schleife";
        QTest::newRow("Ereignis in EreignisseAbarbeiten") << "Abarbeiten";
    }
    void nachDemEndeStartetJederVorgang()
    {
        QFETCH(QString, herkunft);
        TestHauptfenster f;
        {
            Telefonvorgang erster(testkanal(), &f, Anzeige::Lesen, "Bild wird eingelesen...");
            // The object stays in scope but no longer counts as running, so an event may now start
            // another operation.
            erster.abschliessen();
            bool gestartet = false;
            QVERIFY(ausfuehren(herkunft, [&] {
                Telefonvorgang zweiter(testkanal(), &f);
                gestartet = zweiter.gestartet();
                // An operation without a display kind or text still locks the window.
                QVERIFY(!f.isEnabled());
            }));
            QVERIFY(gestartet);
        }
        // Both destructors have run by now. The first one's, coming after the second operation,
        // must find nothing left to undo.
        QVERIFY(ruhig(f));
        QVERIFY(!testkanal().belegt());
    }

    void leseanzeigeLaeuftBisZumEnde()
    {
        TestHauptfenster f;
        {
            Telefonvorgang vorgang(testkanal(), &f, Anzeige::Lesen, "Bild wird eingelesen...");
            QVERIFY(!f.isEnabled());
            QVERIFY(testkanal().belegt());
            QCOMPARE(f.lblStatus()->text(), QStringLiteral("Bild wird eingelesen..."));
            QVERIFY(!f.lblStatus()->isHidden());
            QVERIFY(!f.progbarStatus()->isHidden());
            // The reading display sets its own range and starts at 0, without any call to the
            // progress callbacks.
            QCOMPARE(f.progbarStatus()->maximum(), 150);
            QCOMPARE(f.progbarStatus()->value(), 0);
            QVERIFY(f.animationLaeuft());
        }
        QVERIFY(ruhig(f));
        QVERIFY(!testkanal().belegt());
    }

    void uebertragungZaehltDieBloecke()
    {
        TestHauptfenster f;
        Telefonvorgang vorgang(testkanal(), &f, Anzeige::Uebertragung, "Daten werden übertragen...");
        // During a transfer the bar is moved by the callbacks below, not by the animation.
        QVERIFY(!f.animationLaeuft());
        const mdlKommunikation::Fortschritt fortschritt = vorgang.fortschritt();
        // The maximum goes first because QProgressBar ignores a value outside its range. With 91
        // for both, the last block fills the bar completely.
        fortschritt.setzeMaximum(91);
        fortschritt.setzeWert(91);
        QCOMPARE(f.progbarStatus()->maximum(), 91);
        QCOMPARE(f.progbarStatus()->value(), 91);
    }

    // A closing message comes with the window usable again; the scope's end
    // then changes nothing.
    void abschliessenGibtFruehZurueck()
    {
        TestHauptfenster f;
        {
            Telefonvorgang vorgang(testkanal(), &f, Anzeige::Lesen, "Bild wird eingelesen...");
            vorgang.abschliessen();
            QVERIFY(ruhig(f));
            QVERIFY(!testkanal().belegt());
            // Locks the window by hand as a marker: if the destructor gave the window back a
            // second time, it would be enabled after the block.
            f.setEnabled(false);
        }
        QVERIFY2(!f.isEnabled(), "a scope already ended touched the window again");
    }

    // The ringer queries run inside the tab switch: only the outer scope
    // gives the window back.
    void verschachtelteVorgaenge()
    {
        TestHauptfenster f;
        {
            Telefonvorgang aussen(testkanal(), &f);
            {
                // Starts because it is called directly and is destroyed at the next brace, while
                // `aussen` still holds window and channel.
                Telefonvorgang innen(testkanal(), &f, Anzeige::Lesen, "Abfrage läuft...");
            }
            QVERIFY2(!f.isEnabled(), "a nested operation gave the window back too early");
            QVERIFY(testkanal().belegt());
        }
        // The text and animation the inner operation asked for must be gone as well, although the
        // outer one was started without a display.
        QVERIFY(ruhig(f));
        QVERIFY(!testkanal().belegt());
    }

    void ohneFensterNurDerKanal()
    {
        Telefonvorgang vorgang(testkanal(), nullptr, Anzeige::Uebertragung, "Daten werden übertragen...");
        QVERIFY(testkanal().belegt());
        const mdlKommunikation::Fortschritt fortschritt = vorgang.fortschritt();
        // Without a window both callbacks are empty, so code that reports progress has to test
        // them before calling.
        QVERIFY(!fortschritt.setzeMaximum && !fortschritt.setzeWert);
    }

    void dateiLesen_data()
    {
        // QTest checks each value's type against its column, hence the qint64 casts in the rows.
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<Dateifehler>("fehler");
        QTest::addColumn<qint64>("gelesen");
        QTest::addColumn<bool>("laenger");

        // A file exactly as long as the limit is read whole and does not count as longer.
        QTest::newRow("Logo an der Grenze") << qint64(9999) << vorgang::LogoGrenze << Dateifehler::Keiner
                                            << qint64(9999) << false;
        // One byte over the limit is not an error: the first 9999 bytes are returned and laenger
        // is set. Whether to refuse or to use the shortened data is left to the caller.
        QTest::newRow("Logo ein Byte zu groß") << qint64(10000) << vorgang::LogoGrenze << Dateifehler::Keiner
                                               << qint64(9999) << true;
        // The same rule with the smaller ringtone limit: 1470 of the 3000 bytes remain.
        QTest::newRow("Klingelton abgeschnitten") << qint64(3000) << vorgang::KlingeltonGrenze << Dateifehler::Keiner
                                                  << qint64(1470) << true;
        QTest::newRow("kurzer Klingelton ganz") << qint64(200) << vorgang::KlingeltonGrenze << Dateifehler::Keiner
                                                << qint64(200) << false;
        // An empty file has its own error kind, so it is neither a success without data nor an
        // unreadable file.
        QTest::newRow("leer") << qint64(0) << vorgang::LogoGrenze << Dateifehler::Leer << qint64(0) << false;
    }

    void dateiLesen()
    {
        QFETCH(qint64, groesse);
        QFETCH(qint64, grenze);
        QFETCH(Dateifehler, fehler);
        QFETCH(qint64, gelesen);
        QFETCH(bool, laenger);
        QTemporaryDir ordner;
        // Filled with i * 7 cut to one byte. As 7 is odd, 256 neighbouring bytes all differ, so
        // shifted or swapped data cannot match.
        QByteArray inhalt(groesse, '\0');
        for (qint64 i = 0; i < groesse; ++i)
            inhalt[i] = char(i * 7);
        const QString pfad = ordner.filePath("datei");
        QVERIFY(dateiAnlegen(pfad, inhalt));

        const vorgang::Dateiinhalt ergebnis = vorgang::DateiLesen(pfad, grenze);

        QCOMPARE(ergebnis.fehler, fehler);
        // Compares from the start of the file, so a cut has to drop the end. gelesen must not
        // exceed groesse, or first would reach past the data.
        QCOMPARE(ergebnis.daten, inhalt.first(gelesen));
        QCOMPARE(ergebnis.laenger, laenger);
    }

    void unlesbareDateien()
    {
        QTemporaryDir ordner;
        // A null path, a file that does not exist and an existing folder all give the same error
        // and no data.
        for (const QString &pfad : {QString(), ordner.filePath("fehlt.bmp"), ordner.path()}) {
            const vorgang::Dateiinhalt ergebnis = vorgang::DateiLesen(pfad, vorgang::LogoGrenze);
            QCOMPARE(ergebnis.fehler, Dateifehler::Unlesbar);
            QVERIFY(ergebnis.daten.isEmpty());
        }
        // The text depends on the error kind passed in; the test never creates this file.
        QCOMPARE(vorgang::DateiFehlerText(Dateifehler::Unlesbar, "/tmp/a.bmp"),
                 QStringLiteral("Die Datei \"/tmp/a.bmp\" konnte nicht gelesen werden."));
        QCOMPARE(vorgang::DateiFehlerText(Dateifehler::Leer, "/tmp/a.bmp"),
                 QStringLiteral("Die Datei \"/tmp/a.bmp\" ist leer und wurde nicht übertragen."));
    }

    void meldungen()
    {
        using platform::Meldung::Symbol;
        // Must be in place before the three calls, whose texts are compared below in the order
        // they were shown.
        MeldungsRecorder recorder;
        vorgang::UebertragungsfehlerZeigen("AT^KBNR=\"BMP\",0\r");
        vorgang::AntwortFehlerhaftZeigen();
        vorgang::SchreibfehlerZeigen("/gesperrt/logo.bmp");

        QCOMPARE(recorder.texte(),
                 (QStringList{"Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel "
                              "richtig angeschlossen ist. Fehlercode: AT^KBNR=\"BMP\",0\r",
                              "Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht "
                              "geschrieben.",
                              "Die Datei \"/gesperrt/logo.bmp\" konnte nicht geschrieben werden. Bitte überprüfen "
                              "Sie, ob der Ordner vorhanden ist und Sie darin schreiben dürfen."}));
        // The three helpers share one title and one symbol, so a single loop covers them.
        for (const MeldungsRecorder::Box &box : recorder.boxen()) {
            QCOMPARE(box.titel, QStringLiteral("zevizizaz"));
            QCOMPARE(box.symbol, Symbol::Ausrufezeichen);
        }
    }
};

// The tests create real widgets, so they need a full QApplication, which this macro sets up when
// Qt Widgets is in use.
QTEST_MAIN(tst_telefonvorgang)
#include "tst_telefonvorgang.moc"
