// The settings file: a file as a user may have edited it, then one write
// and the reads of every key (IniSchreiben, IniLesen, FuehrendeZahl).
//
// Input: section, key and value of the write and the file's text, the first
// three ended by a byte 0x01.
//
// Properties: a read gives no value or at most 255 characters of one
// line; a write succeeds; a write of a key with a sound name reads back as written (its first
// line, without surrounding blanks, cut at 255 characters); every other key
// reads as before; a port number is the value's leading number.

#include "Fuzzhilfe.h"

#include "platform/Datei.h"
#include "settings/mdlEinstellungen.h"
#include "settings/mdlMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <optional>

#include <utility>

namespace {

using Schluessel = std::pair<QString, QString>;

// The keys the program uses, and every "[section]" / "key=" pair the text shows.
QList<Schluessel> schluesselIn(const QByteArray &text)
{
    QList<Schluessel> liste = {{"frmEinstellungen", "Version"}, {"frmEinstellungen", "Comport"},
                               {"frmEinstellungen", "SchriftWarnung"}, {"frmBmpMid", "DriveBmp"},
                               {"frmBmpMid", "PathBmp"}, {"Schnittstellen", "COM1"}};
    QString abschnitt;
    static const QRegularExpression zeilen(QStringLiteral("[\\r\\n]"));
    for (const QString &zeile : QString::fromUtf8(text).split(zeilen)) {
        const QString t = zeile.trimmed();
        if (t.startsWith(u'[') && t.contains(u']'))
            abschnitt = t.mid(1, t.indexOf(u']') - 1);
        else if (t.contains(u'='))
            liste.append({abschnitt, zeile.left(zeile.indexOf(u'='))});
    }
    return liste.mid(0, 40);
}

bool gleich(const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// A name the file format can hold: one line; a section without ']', a key
// without '=' that does not look like a section head.
bool tragbar(const QString &abschnitt, const QString &schluessel)
{
    static const QRegularExpression umbruch(QStringLiteral("[\\r\\n]"));
    return !abschnitt.contains(umbruch) && !schluessel.contains(umbruch) && !abschnitt.contains(u']')
        && !schluessel.contains(u'=') && !schluessel.trimmed().startsWith(u'[');
}

// What a read gives back for a written value.
QString gelesenAls(const QString &wert)
{
    static const QRegularExpression umbruch(QStringLiteral("[\\r\\n]"));
    QString w = wert.left(wert.indexOf(umbruch) < 0 ? wert.size() : wert.indexOf(umbruch)).trimmed();
    if (w.size() > 255) {
        w.truncate(255);
        if (w.back().isHighSurrogate())
            w.chop(1);
    }
    return w;
}

// The leading number of a text by a rule of its own: exact up to 17
// digits; beyond, any number at least that large (with its sign) will do,
// as no port number comes near.
bool fuehrendeZahlPasst(const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral("\\A[ \\t]*([+-]?)0*([0-9]*)"));
    const QRegularExpressionMatch t = zahl.match(text);
    const QString ziffern = t.captured(2);
    const bool negativ = t.captured(1) == u"-";
    const qint64 gelesen = mdlEinstellungen::FuehrendeZahl(text);
    constexpr qint64 Gross = 100'000'000'000'000'000LL;
    if (ziffern.size() > 17)
        return negativ ? gelesen <= -Gross : gelesen >= Gross;
    const qint64 betrag = ziffern.isEmpty() ? 0 : ziffern.toLongLong();
    return gelesen == (negativ ? -betrag : betrag);
}

void lesbarPruefen(const std::optional<QString> &wert)
{
    PRUEFEN(!wert || (wert->size() <= 255 && !wert->contains(u'\r') && !wert->contains(u'\n')),
            "ein gelesener Wert ist zu lang oder mehrzeilig");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QCoreApplication>();
    fuzz::programmOrdnerAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray eingabe(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    QList<QByteArray> teile = eingabe.split('\x01');
    while (teile.size() < 4)
        teile.append(QByteArray());
    const QString abschnitt = QString::fromUtf8(teile[0]);
    const QString schluessel = QString::fromUtf8(teile[1]);
    const QString wert = QString::fromUtf8(teile[2]);
    const QByteArray text = QList<QByteArray>(teile.begin() + 3, teile.end()).join('\x01');

    QFile::remove(mdlMain::IniDatei());
    if (!text.isEmpty())
        PRUEFEN(platform::DateiSchreiben(mdlMain::IniDatei(), text), "die Einstellungsdatei lässt sich nicht anlegen");

    const QList<Schluessel> alle = schluesselIn(text);
    QList<std::optional<QString>> vorher;
    for (const auto &[a, s] : alle) {
        vorher.append(mdlMain::IniLesen(a, s));
        lesbarPruefen(vorher.last());
    }

    PRUEFEN(mdlMain::IniSchreiben(abschnitt, schluessel, wert), "IniSchreiben meldet einen Fehler");
    const std::optional<QString> gelesen = mdlMain::IniLesen(abschnitt, schluessel);
    lesbarPruefen(gelesen);
    if (tragbar(abschnitt, schluessel)) {
        PRUEFEN(gelesen == gelesenAls(wert), "ein geschriebener Wert liest sich anders zurück");
        for (qsizetype i = 0; i < alle.size(); ++i) {
            const auto &[a, s] = alle[i];
            if (!(gleich(a, abschnitt) && gleich(s, schluessel)))
                PRUEFEN(mdlMain::IniLesen(a, s) == vorher[i], "ein anderer Schlüssel hat sich verändert");
        }
    }
    PRUEFEN(fuehrendeZahlPasst(gelesen.value_or(QString())) && fuehrendeZahlPasst(wert),
            "die führende Zahl ist falsch");
    return 0;
}
