// The warning about a screen that does not run at 96 dpi, at the end of a
// successful search. This program runs at 120 dpi (character height 20).
#include "Testumgebung.h"

#include "platform/Bildschirm.h"
#include "settings/mdlMain.h"
#include "shell/mdlInit.h"

#include <QApplication>
#include <QTest>

#include <optional>

using platform::Meldung::Antwort;
using platform::Meldung::Knoepfe;
using platform::Meldung::Symbol;

namespace {

// Compared character by character with the message, including the `\r` line breaks, so a change to
// the wording has to be made here as well.
const QString Warnung = QStringLiteral(
    "Sie verwenden nicht die Standardschriftgröße von 96dpi - es kommt zu folgenden Einschränkungen:\r\r"
    "-  Grafiken erscheinen in falscher Größe und füllen die Rahmen nicht aus\r"
    "-  Der Logoeditor wird deaktiviert\r"
    "-  Die automatische Logoanpassung an das angeschlossene Telefon wird deaktiviert\r"
    "-  Die Importfunktion für Logos im *.gif und *.jpg Format wird deaktiviert\r\r"
    "Hinweise zum Umschalten auf die Standardschriftart finden Sie in der Programmhilfe (F1 drücken).");
const QString Frage = QStringLiteral("Diese Warnung weiterhin anzeigen?");

} // namespace

// Needs no main window: the warning is called directly, and the recorder answers its boxes and
// keeps them for comparison.
class tst_schriftwarnung : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;

    // The key's value, "(kein Wert)" while it is missing.
    QString schriftWarnung() const
    {
        // The fallback text tells a missing key from one that is present but empty; both cases
        // occur below.
        return mdlMain::IniLesen("frmEinstellungen", "SchriftWarnung").value_or(QStringLiteral("(kein Wert)"));
    }

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }
    void cleanup() { umgebung_.reset(); }

    // The character height grows with the dpi: 16 at 96 dpi gives 16 * 120 / 96 = 20 here. A
    // height that can't be determined becomes 0 and fails as well.
    void zeichenhoeheBei120Dpi()
    {
        QCOMPARE(platform::BildschirmZeichenhoehe().value_or(0), 20);
        QVERIFY(!mdlInit::SchriftPruefen());
    }

    void warnungUndFrage_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("danach");
        QTest::newRow("Nein schaltet ab") << Antwort::Nein << "0";
        QTest::newRow("Ja schreibt nichts") << Antwort::Ja << "(kein Wert)";
    }
    // The answers are queued in the order of the boxes: Ok for the warning, then the row's answer
    // for the question whether to keep showing it.
    void warnungUndFrage()
    {
        QFETCH(Antwort, antwort);
        QFETCH(QString, danach);
        MeldungsRecorder &meldungen = umgebung_->meldungen();
        meldungen.antworte(Antwort::Ok);
        meldungen.antworte(antwort);

        mdlInit::SchriftWarnungZeigen();

        const auto &boxen = meldungen.boxen();
        // Checked first, because the lines below index both boxes.
        QCOMPARE(boxen.size(), 2);
        QCOMPARE(boxen[0].text, Warnung);
        QCOMPARE(boxen[0].titel, QString("zevizizaz - Warnung Schriftgröße"));
        QCOMPARE(boxen[0].symbol, Symbol::Stop);
        QCOMPARE(boxen[0].knoepfe, Knoepfe::Ok);
        QCOMPARE(boxen[1].text, Frage);
        QCOMPARE(boxen[1].titel, QString("Zentrova  -  Warnung Schriftgröße"));
        QCOMPARE(boxen[1].symbol, Symbol::Frage);
        QCOMPARE(boxen[1].knoepfe, Knoepfe::JaNein);
        QCOMPARE(boxen[1].vorgabe, Antwort::Ja);
        // Only No leaves a trace, the value 0. After Yes the key must still be missing, since its
        // mere presence would switch the warning off.
        QCOMPARE(schriftWarnung(), danach);
    }

    // Only the key's presence counts, whatever its value.
    void abgeschalteteWarnungKommtNicht_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::newRow("0") << "0";
        QTest::newRow("1") << "1";
        QTest::newRow("leer") << "";
    }
    // No answers are queued, because no box may appear. The value "1" silences the warning just as
    // "0" does.
    void abgeschalteteWarnungKommtNicht()
    {
        QFETCH(QString, wert);
        mdlMain::IniSchreiben("frmEinstellungen", "SchriftWarnung", wert);
        const MeldungsRecorder &meldungen = umgebung_->meldungen();
        mdlInit::SchriftWarnungZeigen();
        QVERIFY(meldungen.boxen().isEmpty());
    }
};

// Replaces QTEST_MAIN, which would create the application itself and leave no place to set the dpi
// first.
int main(int argc, char **argv)
{
    // Must come before the QApplication, which reads the variable when it is constructed. It also
    // overrides a value inherited from the caller's environment.
    qputenv("QT_FONT_DPI", "120");
    QApplication app(argc, argv);
    tst_schriftwarnung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schriftwarnung.moc"
