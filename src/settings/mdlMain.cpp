#include "mdlMain.h"

#include "platform/Datei.h"
#include "platform/ProgrammOrdner.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <optional>

namespace mdlMain {

QString IniDatei() { return platform::KonfigOrdner() + QStringLiteral("/zevizizaz.ini"); }

namespace {

// Reads give back what a 256-character buffer holds.
constexpr qsizetype MaxWertLaenge = 255;

// The settings file is tiny; a larger one is damaged or not ours. Reads look
// at this much of it, writes leave a larger file alone rather than cut it.
constexpr qint64 MaxDateiGroesse = 1024 * 1024;

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// One line of the file as byte offsets: the text is [anfang, inhaltEnde),
// the line break (CR LF, LF, CR or none at the end) is [inhaltEnde, ende).
struct Zeile {
    qsizetype anfang = 0;
    qsizetype inhaltEnde = 0;
    qsizetype ende = 0;
};

QList<Zeile> zeilenZerlegen(const QByteArray &text)
{
    QList<Zeile> zeilen;
    qsizetype pos = text.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    while (pos < text.size()) {
        Zeile z;
        z.anfang = pos;
        while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r')
            ++pos;
        z.inhaltEnde = pos;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
        z.ende = pos;
        zeilen.append(z);
    }
    return zeilen;
}

QByteArrayView inhalt(const QByteArray &text, const Zeile &z)
{
    return QByteArrayView(text).sliced(z.anfang, z.inhaltEnde - z.anfang);
}

// A name or value as text. QString::fromUtf8 drops a leading U+FEFF as a
// byte order mark; inside the file that character belongs to the name or
// value (the file's own mark is skipped before the lines are cut).
QString alsText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8(bytes);
}

bool gleicherName(QByteArrayView imText, const QString &gesucht)
{
    return alsText(imText).trimmed().compare(gesucht.trimmed(), Qt::CaseInsensitive) == 0;
}

// The name of a section head "[name]", or nothing for any other line.
std::optional<QByteArrayView> abschnittsName(QByteArrayView zeile)
{
    const QByteArrayView t = zeile.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype zu = t.indexOf(']');
    if (zu < 0)
        return std::nullopt;
    return t.sliced(1, zu - 1);
}

struct Fundstelle {
    qsizetype abschnitt = -1;    // line of the section head
    qsizetype letzteZeile = -1;  // last non-blank line of the section
    qsizetype schluessel = -1;   // line of the key
};

// Finds the first section of that name and the first key of that name in it.
// Lines before any section head and lines without '=' belong to no key.
Fundstelle suchen(const QByteArray &text, const QList<Zeile> &zeilen, const QString &abschnitt,
                  const QString &schluessel)
{
    Fundstelle f;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QByteArrayView zeile = inhalt(text, zeilen[i]);
        if (const auto name = abschnittsName(zeile)) {
            if (f.abschnitt >= 0)
                break;
            if (gleicherName(*name, abschnitt))
                f.abschnitt = f.letzteZeile = i;
            continue;
        }
        if (f.abschnitt < 0)
            continue;
        if (!zeile.trimmed().isEmpty())
            f.letzteZeile = i;
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich >= 0 && f.schluessel < 0 && gleicherName(zeile.first(gleich), schluessel))
            f.schluessel = i;
    }
    return f;
}

std::optional<QByteArray> dateiLesen(const QString &pfad, qint64 hoechstens)
{
    if (!QFileInfo(pfad).isFile())
        return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    // read(n) reserves n bytes whatever the file holds: ask for no more than it has.
    QByteArray text = datei.read(qMin(hoechstens, datei.size()));
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

// New lines take the file's own line break; a new file the platform's.
QByteArray zeilenUmbruch(const QByteArray &text, const QList<Zeile> &zeilen)
{
    for (const Zeile &z : zeilen) {
        if (z.ende > z.inhaltEnde)
            return text.sliced(z.inhaltEnde, z.ende - z.inhaltEnde);
    }
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

// A line break in a value would start a line of its own, that is another key
// or section: the value ends where its first line ends.
QString ersteZeile(const QString &wert)
{
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] == u'\r' || wert[i] == u'\n')
            return wert.first(i);
    }
    return wert;
}

// The file's text with the key set to the value; all other bytes unchanged.
QByteArray mitWert(QByteArray text, const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    const QList<Zeile> zeilen = zeilenZerlegen(text);
    const QByteArray umbruch = zeilenUmbruch(text, zeilen);
    const QByteArray wertBytes = ersteZeile(wert).toUtf8();
    const QByteArray schluesselZeile = schluessel.toUtf8() + '=' + wertBytes;
    const Fundstelle f = suchen(text, zeilen, abschnitt, schluessel);

    if (f.schluessel >= 0) {
        // Keep the key as written, and the blanks after '=', replace the rest.
        const Zeile &z = zeilen[f.schluessel];
        qsizetype wertAnfang = text.indexOf('=', z.anfang) + 1;
        while (wertAnfang < z.inhaltEnde && (text[wertAnfang] == ' ' || text[wertAnfang] == '\t'))
            ++wertAnfang;
        return text.replace(wertAnfang, z.inhaltEnde - wertAnfang, wertBytes);
    }
    if (f.abschnitt >= 0) {
        const Zeile &z = zeilen[f.letzteZeile];
        const bool ohneUmbruch = z.ende == z.inhaltEnde;
        return text.insert(z.ende, (ohneUmbruch ? umbruch : QByteArray()) + schluesselZeile + umbruch);
    }
    if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r'))
        text += umbruch;
    return text + '[' + abschnitt.toUtf8() + ']' + umbruch + schluesselZeile + umbruch;
}

// A value this run wrote that the file has not taken yet.
struct OffenerWert {
    QString abschnitt;
    QString schluessel;
    QString wert;

    bool gleicherSchluessel(const QString &a, const QString &s) const
    {
        return abschnitt.trimmed().compare(a.trimmed(), Qt::CaseInsensitive) == 0
            && schluessel.trimmed().compare(s.trimmed(), Qt::CaseInsensitive) == 0;
    }
};

// The values the file refused, in the order they were written; they go into
// the file with the next write that succeeds. They belong to one file: when
// the program folder moves (tests), they go.
QList<OffenerWert> &offeneWerte()
{
    static QString datei;
    static QList<OffenerWert> werte;
    if (datei != IniDatei()) {
        datei = IniDatei();
        werte.clear();
    }
    return werte;
}

struct Fehlermeldung {
    std::function<void(const QString &)> melden;
    // Told since the last good write: the user hears of it once.
    bool gemeldet = false;
};

Fehlermeldung &fehlermeldung()
{
    static Fehlermeldung meldung;
    return meldung;
}

void vormerken(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    QList<OffenerWert> &offen = offeneWerte();
    offen.removeIf([&](const OffenerWert &o) { return o.gleicherSchluessel(abschnitt, schluessel); });
    offen.append({abschnitt, schluessel, wert});
}

// The file with every open value set. False when the file is not one to
// write (not a regular file, too large, unreadable).
bool schreiben(const QList<OffenerWert> &werte)
{
    const QString pfad = IniDatei();
    QByteArray text;
    const QFileInfo info(pfad);
    if (info.exists() || info.isSymLink()) {
        if (!info.isFile() || info.size() > MaxDateiGroesse)
            return false;
        const auto gelesen = dateiLesen(pfad, MaxDateiGroesse);
        if (!gelesen)
            return false;
        text = *gelesen;
    }
    for (const OffenerWert &o : werte)
        text = mitWert(text, o.abschnitt, o.schluessel, o.wert);
    // Reads see only the first MaxDateiGroesse bytes: a value written beyond
    // them would come back cut or not at all.
    if (text.size() > MaxDateiGroesse)
        return false;

    // A refused or broken write leaves the old file complete, except where
    // only an in-place write is possible (see DateiSchreiben).
    return platform::DateiSchreiben(pfad, text);
}

std::optional<QString> ausDatei(const QString &abschnitt, const QString &schluessel)
{
    const auto text = dateiLesen(IniDatei(), MaxDateiGroesse);
    if (!text)
        return std::nullopt;
    const QList<Zeile> zeilen = zeilenZerlegen(*text);
    const Fundstelle f = suchen(*text, zeilen, abschnitt, schluessel);
    if (f.schluessel < 0)
        return std::nullopt;
    const QByteArrayView zeile = inhalt(*text, zeilen[f.schluessel]);
    return alsText(zeile.sliced(zeile.indexOf('=') + 1)).trimmed();
}

} // namespace

std::optional<QString> IniLesen(const QString &abschnitt, const QString &schluessel)
{
    std::optional<QString> wert;
    for (const OffenerWert &o : offeneWerte())
        if (o.gleicherSchluessel(abschnitt, schluessel))
            wert = ersteZeile(o.wert).trimmed();
    if (!wert)
        wert = ausDatei(abschnitt, schluessel);
    if (wert && wert->size() > MaxWertLaenge) {
        wert->truncate(MaxWertLaenge);
        if (wert->back().isHighSurrogate())
            wert->chop(1);
    }
    return wert;
}

bool IniSchreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    vormerken(abschnitt, schluessel, wert);
    Fehlermeldung &meldung = fehlermeldung();
    if (schreiben(offeneWerte())) {
        offeneWerte().clear();
        meldung.gemeldet = false;
        return true;
    }
    if (!meldung.gemeldet && meldung.melden) {
        meldung.gemeldet = true;
        meldung.melden(IniDatei());
    }
    return false;
}

void IniFehlerMelden(std::function<void(const QString &datei)> melden)
{
    fehlermeldung() = {std::move(melden), false};
}

} // namespace mdlMain
