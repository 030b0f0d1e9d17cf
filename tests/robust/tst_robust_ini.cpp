// The settings file reader and writer against random and damaged files:
// reads never give more than 255 characters, and a write is read back as
// written while every other key reads as before.

#include "Dateien.h"
#include "Testumgebung.h"
#include "Zufall.h"

#include "settings/mdlMain.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

struct Schluessel {
    QString abschnitt;
    QString name;
};

const QList<Schluessel> Schluessel_ = {
    {"frmEinstellungen", "Version"}, {"frmEinstellungen", "Comport"}, {"frmEinstellungen", "SchriftWarnung"},
    {"frmBmpMid", "DriveBmp"},       {"frmBmpMid", "PathBmp"},        {"frmBmpMid", "PathMidi"},
    {"Fremd", "Version"},            {"Neu", "Comport"},
};

constexpr qsizetype EinMiB = 1024 * 1024;

bool gleich(const Schluessel &a, const Schluessel &b)
{
    return a.abschnitt.compare(b.abschnitt, Qt::CaseInsensitive) == 0
        && a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

QByteArray zeichen(Zufall &z, qsizetype anzahl)
{
    return z.aus(QByteArrayLiteral("abcXYZ019 .:\\/=;[]_-\t"), anzahl);
}

// A settings file as the program writes it, in one of the three line breaks,
// with names in any case, blank lines, comments and foreign keys.
QByteArray wohlgeformt(Zufall &z)
{
    const QByteArray umbruch = z.eines(QList<QByteArray>{"\r\n", "\n", "\r"});
    QByteArray text;
    for (const char *abschnitt : {"frmEinstellungen", "frmBmpMid", "Fremd"}) {
        if (z.chance(15))
            continue;
        const QByteArray kopf = z.chance(20) ? QByteArray(abschnitt).toUpper() : QByteArray(abschnitt);
        text += (z.chance(20) ? " [" : "[") + kopf + ']' + umbruch;
        for (const Schluessel &s : Schluessel_) {
            if (s.abschnitt == QLatin1String(abschnitt) && z.chance(80))
                text += s.name.toUtf8() + (z.chance(20) ? " = " : "=") + zeichen(z, z.zahl(0, 30)) + umbruch;
        }
        if (z.chance(30))
            text += ";Kommentar" + umbruch + umbruch;
        if (z.chance(30))
            text += "Umlaut=\xc3\xa4\xc3\xb6\xc3\xbc" + umbruch;
    }
    return text;
}

// The damages a settings file meets in the wild.
QByteArray beschaedigt(Zufall &z, QByteArray text)
{
    const qsizetype pos = z.zahl(0, text.size());
    switch (z.zahl(0, 11)) {
    case 0:
        return z.bytes(z.zahl(0, 3000));
    case 1:
        return text.insert(pos, QByteArray(z.zahl(1, 20), '\0'));
    case 2:
        while (text.endsWith('\n') || text.endsWith('\r'))
            text.chop(1);
        return text;
    case 3: // a line of 100,000 characters, as a value or on its own
        return text.insert(pos, (z.chance(50) ? "\nComport=" : "\n") + zeichen(z, 100000) + '\n');
    case 4: // every section twice
        return text + text;
    case 5:
        return text.insert(pos, z.aus("==== =[]\r\n", z.zahl(1, 300)));
    case 6:
        return "\xEF\xBB\xBF" + text;
    case 7:
        return text.insert(pos, "\xEF\xBB\xBF");
    case 8:
        return text.replace("\r\n", "\r").replace('\n', '\r');
    case 9: // invalid UTF-8 in names and values
        return text.insert(pos, z.aus("\xC3\xFF\xFE\x80\xE2\x82", z.zahl(1, 10)));
    default:
        return z.verderben(text, 6);
    }
}

// What a read gives back for a written value: its first line, trimmed, at
// most 255 characters and never half a surrogate pair.
QString erwartet(const QString &wert)
{
    QString zeile = wert;
    const qsizetype umbruch = zeile.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (umbruch >= 0)
        zeile.truncate(umbruch);
    zeile = zeile.trimmed();
    if (zeile.size() > 255) {
        zeile.truncate(255);
        if (zeile.back().isHighSurrogate())
            zeile.chop(1);
    }
    return zeile;
}

QString zufallsWert(Zufall &z)
{
    switch (z.zahl(0, 4)) {
    case 0:
        return QString::fromUtf8(zeichen(z, z.zahl(0, 20)));
    case 1:
        return QString::fromUtf8(zeichen(z, z.zahl(250, 400)));
    case 2: // line breaks inside
        return QString::fromUtf8(zeichen(z, 5) + z.aus("\r\n", z.zahl(1, 3)) + zeichen(z, 5));
    case 3:
        return QStringLiteral("Ä Ö ü ß € 😀 ") + QString::fromUtf8(zeichen(z, z.zahl(0, 260)));
    default:
        return QStringLiteral("  ") + QString(QChar(0)) + QStringLiteral("=[x]=  ");
    }
}

} // namespace

class tst_robust_ini : public QObject {
    Q_OBJECT

    std::optional<Testumgebung> umgebung_;
    int faelle_ = 0;

    static QString lesen(const Schluessel &s)
    {
        QString wert;
        const auto einmalLesen = [&] {
            wert = mdlMain::IniLesen(s.abschnitt, s.name).value_or(QStringLiteral("(kein Wert)"));
        };
        if (!ohneAusnahme(einmalLesen))
            qFatal("exception escaped from IniLesen");
        return wert;
    }

    // Every known key reads without crashing and within 255 characters;
    // the names are asked in any case.
    static void allesLesen(QStringList &werte)
    {
        werte.clear();
        for (const Schluessel &s : Schluessel_) {
            werte << lesen(s);
            QVERIFY2(werte.back().size() <= 255, qPrintable(s.abschnitt + '/' + s.name));
            QCOMPARE(lesen({s.abschnitt.toLower(), s.name.toUpper()}), werte.back());
        }
    }

    // A write on the file: afterwards the key reads as written and every
    // other key as before, or, for a file beyond the size the program
    // handles, the file is left exactly as it was.
    void schreibenPruefen(Zufall &z)
    {
        const QByteArray vorher = dateiInhalt(mdlMain::IniDatei());
        QStringList werteVorher;
        allesLesen(werteVorher);
        const qsizetype ziel = z.zahl(0, Schluessel_.size() - 1);
        const Schluessel &s = Schluessel_.at(ziel);
        const QString wert = zufallsWert(z);
        QVERIFY(ohneAusnahme([&] { mdlMain::IniSchreiben(s.abschnitt, s.name, wert); }));

        const QByteArray nachher = dateiInhalt(mdlMain::IniDatei());
        if (vorher.size() > EinMiB) {
            QCOMPARE(nachher, vorher);
            return;
        }
        // A write that would push the file past what reads take leaves it alone too.
        if (nachher == vorher && vorher.size() > EinMiB - 4096)
            return;
        QCOMPARE(lesen(s), erwartet(wert));
        QStringList werteNachher;
        allesLesen(werteNachher);
        for (qsizetype i = 0; i < Schluessel_.size(); ++i) {
            if (!gleich(Schluessel_.at(i), s))
                QCOMPARE(werteNachher.at(i), werteVorher.at(i));
        }
    }

    void fall(Zufall &z, const QByteArray &inhalt)
    {
        ++faelle_;
        QVERIFY(dateiAnlegen(mdlMain::IniDatei(), inhalt));
        QStringList werte;
        allesLesen(werte);
        schreibenPruefen(z);
    }

private slots:
    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    void cleanupTestCase() { qInfo("%d settings files read and written", faelle_); }

    void beschaedigteDateien()
    {
        Zufall z(61);
        for (int i = 0; i < 1200 && !QTest::currentTestFailed(); ++i) {
            QByteArray text = wohlgeformt(z);
            for (int n = int(z.zahl(0, 3)); n > 0; --n)
                text = beschaedigt(z, text);
            fall(z, text);
        }
    }

    // Several writes in a row on one damaged file, as a session makes them.
    void schreibfolgen()
    {
        Zufall z(62);
        for (int i = 0; i < 100 && !QTest::currentTestFailed(); ++i) {
            fall(z, beschaedigt(z, wohlgeformt(z)));
            for (int k = 0; k < 5 && !QTest::currentTestFailed(); ++k)
                schreibenPruefen(z);
        }
    }

    // Files of 1 MiB and more, with the keys before, at and behind the size bound.
    void grosseDateien_data()
    {
        QTest::addColumn<qsizetype>("fuellung");
        QTest::addColumn<bool>("schluesselVorne");
        for (qsizetype groesse : {EinMiB - 5000, EinMiB - 300, EinMiB - 20, EinMiB, EinMiB + 1, 3 * EinMiB}) {
            QTest::addRow("%lld Bytes Fuellung, Schluessel vorne", qlonglong(groesse)) << groesse << true;
            QTest::addRow("%lld Bytes Fuellung, Schluessel hinten", qlonglong(groesse)) << groesse << false;
        }
    }

    void grosseDateien()
    {
        QFETCH(qsizetype, fuellung);
        QFETCH(bool, schluesselVorne);
        Zufall z{quint32(fuellung)};
        const QByteArray schluessel = "[frmEinstellungen]\nVersion=1.0.2\nComport=3\n";
        QByteArray fuell;
        while (fuell.size() < fuellung)
            fuell += "; " + zeichen(z, 70) + '\n';
        fuell.truncate(fuellung);
        fall(z, schluesselVorne ? schluessel + fuell : fuell + '\n' + schluessel);
    }

    // A write near the size bound that would carry the key past what reads
    // take: the key must read back as written, or the file stay untouched.
    void schreibenUeberDieLesegrenze()
    {
        const QByteArray kopf = "[frmEinstellungen]\nVersion=1.0.2\n";
        QByteArray fuell = "[Fremd]\n";
        while (fuell.size() < EinMiB - kopf.size() - 100)
            fuell += "; " + QByteArray(70, 'x') + '\n';
        const QByteArray vorher = fuell + kopf;
        QVERIFY(vorher.size() <= EinMiB);
        QVERIFY(dateiAnlegen(mdlMain::IniDatei(), vorher));
        const QString wert(255, u'7');
        mdlMain::IniSchreiben("frmEinstellungen", "Comport", wert);
        if (dateiInhalt(mdlMain::IniDatei()) != vorher)
            QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Comport"), wert);
        QCOMPARE(mdlMain::IniLesen("frmEinstellungen", "Version"), QStringLiteral("1.0.2"));
    }
};

QTEST_GUILESS_MAIN(tst_robust_ini)
#include "tst_robust_ini.moc"
