// The English translation in translations/zevizizaz_en.ts: nothing the
// sources show is left untranslated or stale, each translation keeps what
// the program fills in or acts on, and the compiled translation built into
// the programs says what the file says.

#include "Uebersetzungsdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QString TsDatei = QStringLiteral(ZEVIZIZAZ_QUELLEN "/translations/zevizizaz_en.ts");

// The placeholders %1 ... %99, sorted.
QStringList platzhalter(const QString &text)
{
    QStringList gefunden;
    QRegularExpressionMatchIterator treffer = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (treffer.hasNext())
        gefunden.append(treffer.next().captured());
    gefunden.sort();
    return gefunden;
}

// Keyboard mnemonics: a single & before a letter ("&&" is a literal one).
int kuerzel(const QString &text) { return int(text.count(QRegularExpression(QStringLiteral("(?<!&)&(?=[^&\\s])")))); }

QString beschreibung(const Uebersetzungseintrag &e)
{
    return e.kontext + QStringLiteral(": \"") + e.quelle + QStringLiteral("\" -> \"") + e.uebersetzung + '"';
}

} // namespace

class tst_uebersetzung : public QObject {
    Q_OBJECT

    QList<Uebersetzungseintrag> eintraege_;

private slots:
    void initTestCase()
    {
        eintraege_ = uebersetzungsdatei::lesen(TsDatei);
        QVERIFY2(!eintraege_.isEmpty(), qPrintable(TsDatei));
    }

    // lupdate over the sources as the build's update_translations runs it
    // (but keeping what went away): a text wrapped for translation and not
    // yet translated is "unfinished", one no longer in the sources
    // "vanished" or "obsolete". A forgotten update fails here.
    void nichtsOffenOderVeraltet()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString kopie = ordner.filePath(QStringLiteral("zevizizaz_en.ts"));
        QVERIFY(QFile::copy(TsDatei, kopie));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(ZEVIZIZAZ_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                       QStringLiteral(ZEVIZIZAZ_QUELLEN "/src"), QStringLiteral(ZEVIZIZAZ_QUELLEN "/app"),
                       QStringLiteral("-ts"), kopie});
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not end");
        const QString ausgabe = QString::fromLocal8Bit(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(ausgabe));
        // lupdate warns about tr() it cannot place: such a text would go untranslated.
        QVERIFY2(!ausgabe.contains(QLatin1String("warning"), Qt::CaseInsensitive)
                     && !ausgabe.contains(QLatin1String("Excess"), Qt::CaseInsensitive),
                 qPrintable(ausgabe));

        QStringList offen;
        for (const Uebersetzungseintrag &e : uebersetzungsdatei::lesen(kopie)) {
            if (!e.art.isEmpty())
                offen.append(e.art + QStringLiteral(" ") + beschreibung(e));
        }
        QVERIFY2(offen.isEmpty(), qPrintable(offen.join(QLatin1Char('\n'))));
        QCOMPARE(uebersetzungsdatei::lesen(kopie).size(), eintraege_.size());
    }

    // Each translation keeps the placeholders the program fills in, the
    // mnemonic of a caption, the line breaks and the spaces at either end
    // that the program's own joins rely on.
    void uebersetzungBehaeltForm()
    {
        QStringList falsch;
        for (const Uebersetzungseintrag &e : eintraege_) {
            const auto rand = [](const QString &t) {
                return std::pair(t.size() - t.trimmed().size() > 0 ? t.indexOf(t.trimmed()) : 0,
                                 t.size() - t.indexOf(t.trimmed()) - t.trimmed().size());
            };
            if (e.uebersetzung.isEmpty() || platzhalter(e.quelle) != platzhalter(e.uebersetzung)
                || kuerzel(e.quelle) != kuerzel(e.uebersetzung)
                || e.quelle.count(QLatin1Char('\r')) != e.uebersetzung.count(QLatin1Char('\r'))
                || e.quelle.count(QLatin1Char('\n')) != e.uebersetzung.count(QLatin1Char('\n'))
                || rand(e.quelle) != rand(e.uebersetzung))
                falsch.append(beschreibung(e));
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QLatin1Char('\n'))));
    }

    // A translation that is the German text again is a text someone forgot,
    // unless it is the same in both languages.
    void keinDeutschAlsUebersetzung()
    {
        const QSet<QString> gleich{QStringLiteral("Setup"), QStringLiteral("Stop"), QStringLiteral("Text")};
        QStringList falsch;
        for (const Uebersetzungseintrag &e : eintraege_) {
            if (e.quelle == e.uebersetzung && !gleich.contains(e.quelle))
                falsch.append(beschreibung(e));
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QLatin1Char('\n'))));
    }

    // The translation compiled into the programs (a resource of the
    // window-free platform library) gives every text as the file has it: a
    // stale or missing build of it fails here.
    void eingebauteUebersetzungStimmt()
    {
        QTranslator uebersetzung;
        QVERIFY(uebersetzung.load(QStringLiteral("zevizizaz_en"), QStringLiteral(":/uebersetzungen")));
        QCOMPARE(uebersetzung.language(), QStringLiteral("en"));
        QStringList falsch;
        for (const Uebersetzungseintrag &e : eintraege_) {
            const QString gegeben =
                uebersetzung.translate(e.kontext.toUtf8().constData(), e.quelle.toUtf8().constData());
            if (gegeben != e.uebersetzung)
                falsch.append(beschreibung(e) + QStringLiteral(" but built: \"") + gegeben + '"');
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_uebersetzung)
#include "tst_uebersetzung.moc"
