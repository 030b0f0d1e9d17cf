/*
 * Checks how single values are read from and written to an ini file, working in a temporary
 * program folder that init sets up and cleanup removes around each test. Table rows put raw bytes
 * on disk and compare either the value read or the whole file after a write. Other tests put
 * obstacles in the way of the file, its folder or the file system, and then check the returned
 * result, the bytes left on disk and the value still readable in the same process. Tests that need
 * their own mount or another user do that part in a child process.
 */
#include "Dateien.h"
#include "Kindprozess.h"
#include "Testumgebung.h"

#include "settings/mdlMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using mdlMain::IniSchreiben;

namespace {

// What the tests read for a missing key.
const QString KeinWert = QStringLiteral("(kein Wert)");

// Turns the missing value into a string that QCOMPARE can print, and keeps a missing key apart
// from an empty one: `k=` reads as "", no `k` at all as KeinWert.
QString IniLesen(const QString &abschnitt, const QString &schluessel)
{
    return mdlMain::IniLesen(abschnitt, schluessel).value_or(KeinWert);
}

// Bytes of a literal, NULs included.
template <qsizetype N>
QByteArray roh(const char (&text)[N])
{
    // N counts the terminating NUL of the literal, hence N - 1. Without a length QByteArray would
    // stop at the first NUL, so a literal beginning with \x00 would come out empty.
    return QByteArray(text, N - 1);
}

} // namespace

// The settings file in a temporary program folder with its `config` folder.
class tst_mdlMain : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;

    // Valid only between init and cleanup, while umgebung_ holds a value.
    QString konfig() const { return umgebung_->datei("config"); }
    QString ini() const { return konfig() + "/zevizizaz.ini"; }

    // Replaces the whole file, since WriteOnly truncates. The bytes reach the disk when `datei`
    // goes out of scope, so a test may read the file as soon as this returns.
    void dateiSchreiben(const QByteArray &inhalt)
    {
        QFile datei(ini());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(inhalt), inhalt.size());
    }

    // A missing file and an empty one both give an empty array; a test that must tell them apart
    // asks QFileInfo.
    QByteArray dateiInhalt() const
    {
        QFile datei(ini());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private slots:
    // QTest calls this before each test function and again before each data row, so no row sees a
    // file written by another.
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }

    // Runs after a failed test too, which is why the permissions are restored here and not at the
    // end of the test that changed them. The result is not checked, because a test may have
    // removed the folder.
    void cleanup()
    {
        // A test may have left a folder read-only; the temporary folder must go.
        QFile::setPermissions(konfig(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        umgebung_.reset();
    }

    void dateiLiegtImKonfigOrdner()
    {
        QCOMPARE(mdlMain::IniDatei(), ini());
        QVERIFY(IniSchreiben("frmEinstellungen", "Version", "1.0.2"));
        QVERIFY(QFileInfo(ini()).isFile());
    }

    void ohneDateiKeinWert()
    {
        QCOMPARE(IniLesen("frmEinstellungen", "Version"), KeinWert);
        QCOMPARE(IniLesen("frmBmpMid", "PathBmp"), KeinWert);
        QVERIFY(!QFileInfo::exists(ini())); // reading creates nothing
    }

    void lesen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");

        // Comport exists only in the first section and PathBmp only in the second, so a lookup
        // that ignored the section would show.
        const QByteArray zwei = "[frmEinstellungen]\nVersion=1.0.2\nComport=3\n[frmBmpMid]\nPathBmp=/home\n";
        QTest::newRow("wert") << zwei << "frmEinstellungen" << "Comport" << "3";
        QTest::newRow("zweiter abschnitt") << zwei << "frmBmpMid" << "PathBmp" << "/home";
        QTest::newRow("gross und klein egal") << zwei << "FRMEINSTELLUNGEN" << "comPORT" << "3";
        QTest::newRow("schluessel fehlt") << zwei << "frmEinstellungen" << "SchriftWarnung" << KeinWert;
        QTest::newRow("abschnitt fehlt") << zwei << "Schnittstellen" << "COM1" << KeinWert;
        QTest::newRow("nur in anderem abschnitt") << zwei << "frmBmpMid" << "Comport" << KeinWert;
        QTest::newRow("leerer wert") << QByteArray("[a]\nk=\n") << "a" << "k" << "";
        QTest::newRow("leerzeichen um namen und wert")
            << QByteArray("  [ a ]  \n  k  =  wert mit blank  \n") << "a" << "k" << "wert mit blank";
        QTest::newRow("gleichheitszeichen im wert") << QByteArray("[a]\nk=x=y\n") << "a" << "k" << "x=y";
        // Keys match without regard to case, so k and K are the same key, and the first one wins.
        QTest::newRow("erster gleichnamiger schluessel") << QByteArray("[a]\nk=1\nK=2\n") << "a" << "k" << "1";
        QTest::newRow("erster gleichnamiger abschnitt") << QByteArray("[a]\nk=1\n[A]\nk=2\n") << "a" << "k" << "1";
        // A key above the first header belongs to no section and cannot be reached through [a].
        QTest::newRow("schluessel vor jedem abschnitt") << QByteArray("k=0\n[a]\n") << "a" << "k" << KeinWert;
        QTest::newRow("zeile ohne gleichheitszeichen") << QByteArray("[a]\nk\n") << "a" << "k" << KeinWert;
        // Without the closing bracket the line is no header, so k=1 below it belongs to no
        // section.
        QTest::newRow("abschnittskopf ohne klammer zu") << QByteArray("[a\nk=1\n") << "a" << "k" << KeinWert;
        QTest::newRow("crlf") << QByteArray("[a]\r\nk=1\r\nl=2\r\n") << "a" << "l" << "2";
        QTest::newRow("nur cr") << QByteArray("[a]\rk=1\rl=2\r") << "a" << "l" << "2";
        // Reads as five lines: [b], x=0, [a], k=1, l=2. Each kind of line end counts once, and the
        // last line needs none.
        QTest::newRow("gemischt") << QByteArray("[b]\r\nx=0\r[a]\nk=1\r\nl=2") << "a" << "l" << "2";
        // If the mark were kept as text, the first line would not begin with a bracket and section
        // a would not be found.
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF[a]\nk=1\n") << "a" << "k" << "1";
        // Case must be ignored beyond ASCII: Ä and ä differ in their UTF-8 bytes, so comparing
        // bytes with only A to Z folded would miss this section.
        QTest::newRow("umlaute gross und klein")
            << QByteArray("[Ärger]\nPfad=/home/jörg/Bilder\n") << "ärger" << "PFAD" << "/home/jörg/Bilder";
        // Bytes that are not valid UTF-8, NULs and an unclosed bracket around a section must not
        // hide the section itself.
        QTest::newRow("binaerer muell drumherum")
            << roh("\x00\xff\xfe\x01[x\n\x00=\x00\n[a]\nk=1\n\xff\xff=\n") << "a" << "k" << "1";
    }

    void lesen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        dateiSchreiben(inhalt);
        QCOMPARE(IniLesen(abschnitt, schluessel), erwartet);
    }

    void geschriebenWirdGelesen()
    {
        QVERIFY(IniSchreiben("frmEinstellungen", "Version", "1.0.2"));
        QVERIFY(IniSchreiben("frmEinstellungen", "Comport", "4"));
        QVERIFY(IniSchreiben("frmBmpMid", "PathBmp", "/home/jörg/Übergröße"));
        // Differs from the second write only in case, so it must replace that value: Comport then
        // reads 5, not 4.
        QVERIFY(IniSchreiben("frmEinstellungen", "comport", "5"));

        QCOMPARE(IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        QCOMPARE(IniLesen("frmEinstellungen", "Comport"), QStringLiteral("5"));
        QCOMPARE(IniLesen("FRMBMPMID", "pathbmp"), QStringLiteral("/home/jörg/Übergröße"));
        QVERIFY(dateiInhalt().contains(QStringLiteral("Übergröße").toUtf8()));
    }

    // U+FEFF at the start of a value, a section or a key is part of it: only
    // the mark at the very start of the file is skipped.
    void zeichenFeffAmAnfangBleibt()
    {
        const QString feff(QChar(0xFEFF));
        // Brackets and marks sit inside the names to show that only the outer brackets delimit a
        // section. A reader that decoded each piece separately and skipped a leading mark every
        // time would return the value one character short.
        QVERIFY(IniSchreiben("n" + feff + "[a", "k", feff + feff + "[a"));
        QCOMPARE(IniLesen("n" + feff + "[a", "k"), feff + feff + "[a");
        QVERIFY(IniSchreiben(feff + "b", feff + "k", feff + "1"));
        QCOMPARE(IniLesen(feff + "b", feff + "k"), feff + "1");
        // The mark is part of the name, so "b" without it is a different section.
        QCOMPARE(IniLesen("b", "k"), KeinWert);
    }

    // The file after one write, byte for byte.
    void schreiben_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");

        // The null array means no file at all before the write; see the check in schreiben().
        QTest::newRow("neue datei") << QByteArray() << "a" << "k" << "1" << QByteArray("[a]\nk=1\n");
        QTest::newRow("ersetzen an ort und stelle")
            << QByteArray("[a]\nx=1\ny=2\n[b]\nz=3\n") << "a" << "x" << "9"
            << QByteArray("[a]\nx=9\ny=2\n[b]\nz=3\n");
        // Everything up to the value stays, including the spelling `Key` and the blanks around the
        // equals sign. The blanks after the old value go with it.
        QTest::newRow("ersetzen behaelt schreibweise und blanks")
            << QByteArray("[A]\nKey = alt  \n") << "a" << "key" << "neu" << QByteArray("[A]\nKey = neu\n");
        QTest::newRow("ersetzen durch leeren wert")
            << QByteArray("[a]\nk=1\nl=2\n") << "a" << "k" << "" << QByteArray("[a]\nk=\nl=2\n");
        // The new line goes below the last key of the section, above the blank line, so the gap
        // before [b] stays where it was.
        QTest::newRow("neuer schluessel am ende seines abschnitts")
            << QByteArray("[a]\nx=1\n\n[b]\nz=3\n") << "a" << "y" << "2"
            << QByteArray("[a]\nx=1\ny=2\n\n[b]\nz=3\n");
        QTest::newRow("neuer schluessel in leerem abschnitt")
            << QByteArray("[a]\n[b]\n") << "a" << "y" << "2" << QByteArray("[a]\ny=2\n[b]\n");
        // The last line has to be ended first; otherwise the result would be `x=1y=2`.
        QTest::newRow("neuer schluessel ohne zeilenende davor")
            << QByteArray("[a]\nx=1") << "a" << "y" << "2" << QByteArray("[a]\nx=1\ny=2\n");
        QTest::newRow("neuer abschnitt am ende")
            << QByteArray("[a]\nx=1\n") << "b" << "y" << "2" << QByteArray("[a]\nx=1\n[b]\ny=2\n");
        QTest::newRow("neuer abschnitt ohne zeilenende davor")
            << QByteArray("[a]\nx=1") << "b" << "y" << "2" << QByteArray("[a]\nx=1\n[b]\ny=2\n");
        // An added line takes the line end the file already uses.
        QTest::newRow("crlf bleibt crlf")
            << QByteArray("[a]\r\nx=1\r\n") << "a" << "y" << "2" << QByteArray("[a]\r\nx=1\r\ny=2\r\n");
        // Only the value changes: the CR, the CRLF and the LF each stay where they are.
        QTest::newRow("gemischte zeilenenden bleiben")
            << QByteArray("[b]\rq=0\r\n[a]\nx=1\r\n") << "a" << "x" << "7"
            << QByteArray("[b]\rq=0\r\n[a]\nx=7\r\n");
        // The x above the header does not belong to [a], so it is neither changed nor counted as
        // found; the section gets its own x.
        QTest::newRow("schluessel vor jedem abschnitt bleibt")
            << QByteArray("x=0\n[a]\n") << "a" << "x" << "1" << QByteArray("x=0\n[a]\nx=1\n");
        QTest::newRow("bom bleibt") << QByteArray("\xEF\xBB\xBF[a]\nx=1\n") << "a" << "x" << "2"
                                    << QByteArray("\xEF\xBB\xBF[a]\nx=2\n");
        // Rules out decoding the whole file and encoding it again, which would replace \xff and
        // \xfe, as they are not valid UTF-8.
        QTest::newRow("fremde bytes bleiben")
            << roh("\xff\xfe garbage\n[a]\nx=1\n\x00\x02\n") << "a" << "x" << "2"
            << roh("\xff\xfe garbage\n[a]\nx=2\n\x00\x02\n");
        // The value is cut at its first line break, so 2 is stored and the rest is dropped; no
        // section [b] appears.
        QTest::newRow("wert mit lf endet am umbruch")
            << QByteArray("[a]\nx=1\n") << "a" << "x" << "2\n[b]\nk=v" << QByteArray("[a]\nx=2\n");
        QTest::newRow("wert mit cr endet am umbruch")
            << QByteArray() << "a" << "x" << "2\rk=v" << QByteArray("[a]\nx=2\n");
        // Nothing precedes the break, so the value is empty, but the key is still written.
        QTest::newRow("wert beginnt mit umbruch")
            << QByteArray() << "a" << "x" << "\r\n[b]" << QByteArray("[a]\nx=\n");
    }

    void schreiben()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QByteArray, nachher);
        // Only a null array skips the file. An empty but non-null array would create an empty
        // file, which is a different starting point.
        if (!vorher.isNull())
            dateiSchreiben(vorher);
        QVERIFY(IniSchreiben(abschnitt, schluessel, wert));
        QCOMPARE(dateiInhalt(), nachher);
    }

    void zeilenumbruchImWertErzeugtNichtsNeues_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::newRow("lf") << "1\n[frmEinstellungen]\nVersion=1.0.2";
        QTest::newRow("cr") << "1\r[frmEinstellungen]\rVersion=1.0.2";
        QTest::newRow("crlf") << "1\r\nVersion=1.0.2";
    }

    void zeilenumbruchImWertErzeugtNichtsNeues()
    {
        QFETCH(QString, wert);
        IniSchreiben("frmBmpMid", "PathBmp", wert);
        QCOMPARE(IniLesen("frmBmpMid", "PathBmp"), QStringLiteral("1"));
        QCOMPARE(IniLesen("frmEinstellungen", "Version"), KeinWert);
        // Needed for the crlf row: a smuggled line without its own header would land in frmBmpMid,
        // where the check on frmEinstellungen would not see it.
        QCOMPARE(IniLesen("frmBmpMid", "Version"), KeinWert);
    }

    void hoechstens255Zeichen_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::newRow("ascii") << QString(300, u'x') + "ENDE";
        // ä takes two bytes in UTF-8, so this value has 600 bytes. It shows that the limit counts
        // characters: a limit of 255 bytes would leave only 127 of them.
        QTest::newRow("umlaute") << QString(300, u'ä');
        // A character outside the BMP must not be cut in half.
        QTest::newRow("ersatzpaar an der grenze") << QString(254, u'a') + QString::fromUtf8("\U0001F600") + "bb";
    }

    void hoechstens255Zeichen()
    {
        QFETCH(QString, wert);
        IniSchreiben("frmBmpMid", "PathBmp", wert);
        // The limit applies to reading alone; the file holds the value at full length.
        QVERIFY(dateiInhalt().contains(wert.toUtf8())); // written whole
        const QString gelesen = IniLesen("frmBmpMid", "PathBmp");
        QVERIFY(gelesen.size() <= 255);
        // One less than the limit is allowed for the surrogate pair. After 254 letters its halves
        // are the 255th and 256th units, so a cut at 255 would keep only the first half; the read
        // has to stop at 254.
        QVERIFY(gelesen.size() >= 254);
        QVERIFY(wert.startsWith(gelesen));
        QVERIFY(!gelesen.back().isHighSurrogate());
    }

    // Where the file cannot be: the write says so, nothing is made, and the
    // value holds for this run.
    void konfigIstEineDatei()
    {
        // A plain file takes the folder's name, so no path below it can be opened.
        QVERIFY(QDir(konfig()).removeRecursively());
        QFile datei(konfig());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("kein Ordner");
        datei.close();

        QVERIFY(!IniSchreiben("frmEinstellungen", "Version", "1.0.2"));
        // Nothing is on disk, so this value can come only from what the process remembers after
        // the failed write.
        QCOMPARE(IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        QVERIFY(QFileInfo(konfig()).isFile());
    }

    void konfigFehlt()
    {
        QVERIFY(QDir(konfig()).removeRecursively());
        QVERIFY(!IniSchreiben("frmEinstellungen", "Version", "1.0.2"));
        QCOMPARE(IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        QVERIFY(!QFileInfo::exists(konfig())); // the start-up sequence creates it, not a write
    }

    void iniIstEinOrdner()
    {
        // A folder in the place of the settings file cannot be opened for writing, whatever rights
        // the user has.
        QVERIFY(QDir().mkpath(ini()));
        QVERIFY(!IniSchreiben("frmEinstellungen", "Version", "1.0.2"));
        QCOMPARE(IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        QVERIFY(QFileInfo(ini()).isDir());
    }

    // A file that cannot be written is told once, not once per key; what
    // was chosen holds for the run and goes into the file with the first
    // write that succeeds, after which a new failure is told again.
    void schreibfehlerEinmalGemeldet()
    {
        QStringList gemeldet;
        mdlMain::IniFehlerMelden([&gemeldet](const QString &datei) { gemeldet << datei; });
        // The callback refers to the local list, so it must be gone before the list is. The guard
        // is declared after the list and is therefore destroyed first, also when a failed check
        // returns early.
        const auto aufraeumen = qScopeGuard([] { mdlMain::IniFehlerMelden({}); });
        dateiSchreiben("[frmEinstellungen]\nComport=2\n");
        // The real file is only moved aside, so that it can come back below with its old
        // Comport=2.
        QVERIFY(QFile::rename(ini(), ini() + ".weg"));
        QVERIFY(QDir().mkpath(ini()));

        QVERIFY(!IniSchreiben("frmEinstellungen", "Version", "1.0.2"));
        QVERIFY(!IniSchreiben("frmEinstellungen", "Comport", "7"));
        QVERIFY(!IniSchreiben("frmBmpMid", "PathBmp", "/home"));
        // Same key as two lines above in another case: the remembered values ignore case as well,
        // so 8 replaces 7.
        QVERIFY(!IniSchreiben("FRMEINSTELLUNGEN", "comport", "8"));
        QCOMPARE(gemeldet, QStringList{ini()});
        QCOMPARE(IniLesen("frmEinstellungen", "Comport"), QStringLiteral("8"));
        QCOMPARE(IniLesen("frmbmpmid", "pathbmp"), QStringLiteral("/home"));
        // A key that was neither chosen in this run nor readable from the file still has no value.
        QCOMPARE(IniLesen("frmEinstellungen", "SchriftWarnung"), KeinWert);

        QVERIFY(QDir().rmdir(ini()));
        QVERIFY(QFile::rename(ini() + ".weg", ini()));
        QVERIFY(IniSchreiben("frmEinstellungen", "SchriftWarnung", "0"));
        // One write for SchriftWarnung brings the three remembered values along: Comport changes
        // from 2 to 8 in its old place and spelling, Version joins its section, and frmBmpMid is
        // added as a new section.
        QCOMPARE(dateiInhalt(), QByteArray("[frmEinstellungen]\nComport=8\nVersion=1.0.2\nSchriftWarnung=0\n"
                                           "[frmBmpMid]\nPathBmp=/home\n"));
        QCOMPARE(gemeldet.size(), 1);

        // The write above succeeded, so the next failure counts as new and brings the list from
        // one report to two.
        QVERIFY(QFile::remove(ini()));
        QVERIFY(QDir().mkpath(ini()));
        QVERIFY(!IniSchreiben("frmEinstellungen", "Version", "1.0.3"));
        QCOMPARE(gemeldet.size(), 2);
    }

    // A file system that refuses the write: mounted read-only, or full. The
    // write says so, the file keeps every byte, and the value holds for the
    // run. Each runs in a child with a small tmpfs of its own over `config`.
    void dateisystemVerweigert_data()
    {
        QTest::addColumn<bool>("voll");
        QTest::newRow("schreibgeschützt") << false;
        QTest::newRow("voll") << true;
    }

    void dateisystemVerweigert()
    {
        QFETCH(bool, voll);
        const QString ordner = konfig();
        const QByteArray vorher = "[frmEinstellungen]\nVersion=1.0.2\nComport=2\n";
        // Each way to go wrong has its own exit code, so a failed comparison in the parent shows
        // which promise was broken.
        enum Ergebnis { Verweigert, Geschrieben, AlteDateiFehlt, DateiVeraendert, WertVerloren, Vorbereitung };
        const KindErgebnis e = imKindprozess(
            [&] {
                // Each step runs only while no reason has been given. The old file has to be there
                // before the tmpfs is filled or made read-only, since it could not be created
                // afterwards.
                QString grund = eigenesTmpfs(ordner, 64 * 1024);
                if (grund.isEmpty() && !dateiAnlegen(ordner + "/zevizizaz.ini", vorher))
                    grund = QStringLiteral("cannot write the old file on the tmpfs");
                if (grund.isEmpty())
                    grund = voll ? dateisystemFuellen(ordner) : nurLesbarMachen(ordner);
                return grund;
            },
            [&] {
                // The child reports by number, and the parent does the comparing. The remembered
                // value has to be read here too, because it exists only in the process that tried
                // the write.
                if (IniSchreiben("frmEinstellungen", "Comport", "7"))
                    return int(Geschrieben);
                QFile datei(ordner + "/zevizizaz.ini");
                if (!datei.open(QIODevice::ReadOnly))
                    return int(AlteDateiFehlt);
                if (datei.readAll() != vorher)
                    return int(DateiVeraendert);
                if (IniLesen("frmEinstellungen", "Comport") != QLatin1String("7"))
                    return int(WertVerloren);
                return int(Verweigert);
            });
        // Without a code the preparation did not succeed, for instance because the system allows
        // no mount of its own; that says nothing about the settings, so the row is skipped with
        // the reason.
        if (!e.code)
            QSKIP(qPrintable(e.grund));
        QCOMPARE(*e.code, int(Verweigert));
        // The tmpfs was the child's alone: here the folder is as it was.
        QVERIFY(!QFileInfo::exists(ini()));
    }

    // A `config` folder the user may not write. A settings file the user may
    // write takes the values in place; one the user may not write stays as it
    // was, and a missing one is not created. Run as an unprivileged user, whom
    // permissions bind.
    void schreibgeschuetzterOrdner_data()
    {
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<bool>("dateiBeschreibbar");
        QTest::newRow("Datei beschreibbar") << true << true;
        QTest::newRow("Datei schreibgeschützt") << true << false;
        QTest::newRow("keine Datei") << false << false;
    }

    void schreibgeschuetzterOrdner()
    {
        QFETCH(bool, dateiDa);
        QFETCH(bool, dateiBeschreibbar);
        // Group and others need these rights as well, because the child may run as a user who does
        // not own the folders.
        const auto lesenUndBetreten = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther;
        // The program folder above `config` must let that user through, or the file could not be
        // reached at all and the rows would not differ.
        QVERIFY(QFile::setPermissions(umgebung_->ordner(), lesenUndBetreten | QFile::WriteOwner));
        const QByteArray vorher = "[frmEinstellungen]\nComport=2\n";
        if (dateiDa) {
            dateiSchreiben(vorher);
            const auto alleLesen = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
            // Writing in place depends on the rights of the file, creating or renaming on those of
            // the folder. The write bits therefore go to everybody in the first row and to nobody
            // in the second.
            QVERIFY(QFile::setPermissions(ini(), dateiBeschreibbar ? alleLesen | QFile::WriteOwner
                                                                         | QFile::WriteGroup | QFile::WriteOther
                                                                   : alleLesen));
        }
        // Comes last, as the file could not be created once the folder refuses writing.
        QVERIFY(QFile::setPermissions(konfig(), lesenUndBetreten));

        const QString ordner = konfig();
        // The user is changed first, and only then is it tried whether the folder refuses new
        // files; a privileged user would get past the permissions and make the test meaningless.
        const KindErgebnis e = imKindprozess(
            [&ordner] {
                const QString grund = alsUnprivilegierterNutzer();
                return grund.isEmpty() ? ordnerVerweigertNeueDateien(ordner) : grund;
            },
            [] {
                const bool ok = IniSchreiben("frmEinstellungen", "Comport", "7")
                    && IniSchreiben("frmEinstellungen", "Version", "1.0.2");
                return ok ? 0 : 1;
            });
        if (!e.code)
            QSKIP(qPrintable(e.grund));
        // A write that leaves the file as it was says so.
        QCOMPARE(*e.code, dateiBeschreibbar ? 0 : 1);

        // The child's remembered values ended with it, so what is read here comes from the file.
        if (dateiBeschreibbar) {
            QCOMPARE(IniLesen("frmEinstellungen", "Comport"), QStringLiteral("7"));
            QCOMPARE(IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
        } else {
            QCOMPARE(IniLesen("frmEinstellungen", "Comport"), dateiDa ? QStringLiteral("2") : KeinWert);
            QCOMPARE(IniLesen("frmEinstellungen", "Version"), KeinWert);
            if (dateiDa)
                QCOMPARE(dateiInhalt(), vorher);
        }
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // show.
        QCOMPARE(QDir(konfig()).entryList(QDir::Files | QDir::Hidden),
                 dateiDa ? QStringList{"zevizizaz.ini"} : QStringList{});
    }

    void kaputteDateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("leer") << QByteArray("");
        QTest::newRow("nur umbrueche") << QByteArray("\r\n\n\r\r\r\n");
        QTest::newRow("nur klammern") << QByteArray("[[[]]]\n[\n]\n[]\n=\n==\n");
        QByteArray zufall(64 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator zufallsquelle(4711);
        for (char &c : zufall)
            c = char(zufallsquelle.bounded(256));
        QTest::newRow("zufallsbytes") << zufall;
        QTest::newRow("eine riesige zeile") << QByteArray(3 * 1024 * 1024, 'k');
    }

    // Broken files: reads find nothing and a write keeps every byte there was.
    void kaputteDateien()
    {
        QFETCH(QByteArray, inhalt);
        dateiSchreiben(inhalt);
        QCOMPARE(IniLesen("frmEinstellungen", "Comport"), KeinWert);

        // The result is not checked, because for the 3 MiB line the write may leave the file
        // alone; the bytes afterwards decide.
        IniSchreiben("frmEinstellungen", "Comport", "3");
        const QByteArray nachher = dateiInhalt();
        // The section does not exist yet, so whatever is added must come after all the old bytes.
        QVERIFY(nachher.startsWith(inhalt));
        if (nachher.size() > inhalt.size())
            QCOMPARE(IniLesen("frmEinstellungen", "Comport"), QStringLiteral("3"));
        else
            QCOMPARE(nachher.size(), inhalt.size()); // too large to touch: left whole
    }

    void riesigeDatei()
    {
        // What lies beyond the first MiB is not read; a write does not cut the file.
        const QByteArray anfang = "[frmEinstellungen]\nComport=4\n";
        // The 2 MiB of line breaks push [spaet] beyond the part that is read, while Comport stays
        // within it.
        const QByteArray inhalt = anfang + QByteArray(2 * 1024 * 1024, '\n') + "[spaet]\nk=1\n";
        dateiSchreiben(inhalt);
        QCOMPARE(IniLesen("frmEinstellungen", "Comport"), QStringLiteral("4"));
        QCOMPARE(IniLesen("spaet", "k"), KeinWert);

        IniSchreiben("frmEinstellungen", "Comport", "5");
        // Rewriting the file from the part that was read would lose [spaet], so a file of this
        // size stays unchanged although its Comport is within reach.
        QCOMPARE(dateiInhalt(), inhalt);
    }

    void keineRestdateienNachDemSchreiben()
    {
        IniSchreiben("a", "k", "1");
        // The first write creates the file and the second replaces a value in it; neither way may
        // leave a second file behind.
        IniSchreiben("a", "k", "2");
        QCOMPARE(QDir(konfig()).entryList(QDir::Files | QDir::Hidden), QStringList{"zevizizaz.ini"});
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_mdlMain)
#include "tst_mdlmain.moc"
