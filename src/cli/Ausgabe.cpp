/*
 * Turns the results of the ports into text or JSON lines and one exit code, lists the ports, and
 * draws the progress bar. The text and JSON builders only return strings, while schreiben puts
 * bytes on a stream. A result line carries no line break of its own, whereas the port list ends
 * with one. The bar shares standard error with other output, so it has to be taken off before a
 * line is written there.
 */
#include "Ausgabe.h"

#include "settings/mdlMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <unistd.h>

namespace cli {

namespace {

constexpr int BalkenBreite = 30;

// Replaces "\r\n" before the single characters, so "a\r\nb" becomes "a b" with one blank; the
// other order would leave two.
QString einzeilig(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

QString kompakt(const QJsonObject &objekt)
{
    return QString::fromUtf8(QJsonDocument(objekt).toJson(QJsonDocument::Compact));
}

} // namespace

QString Textzeile(const Portergebnis &ergebnis)
{
    const Portangabe &port = ergebnis.port;
    // A port given as a device has the same name and path, so it is shown once instead of as
    // "/dev/ttyUSB0 (/dev/ttyUSB0)".
    const QString name = port.name == port.geraet ? port.name : QStringLiteral("%1 (%2)").arg(port.name, port.geraet);
    const QString vorsatz =
        ergebnis.code == Ausgang::Erfolg ? QString() : QCoreApplication::translate("cli", "Fehler: ");
    return name + QStringLiteral(": ") + vorsatz + einzeilig(ergebnis.meldung);
}

QString Jsonzeile(const Portergebnis &ergebnis, const QString &befehl)
{
    // Starts from a copy of the command's findings; insert replaces an existing key, so the fixed
    // keys below win over findings of the same name.
    QJsonObject zeile = ergebnis.daten;
    zeile.insert(QStringLiteral("port"), ergebnis.port.name);
    zeile.insert(QStringLiteral("device"), ergebnis.port.geraet);
    zeile.insert(QStringLiteral("command"), befehl);
    zeile.insert(QStringLiteral("ok"), ergebnis.code == Ausgang::Erfolg);
    zeile.insert(QStringLiteral("code"), alsZahl(ergebnis.code));
    zeile.insert(QStringLiteral("message"), ergebnis.meldung);
    const char *grund = Grundwort(ergebnis.code);
    // The key is there on success too, with JSON null, while cme_error is left out when it does
    // not apply.
    zeile.insert(QStringLiteral("reason"), grund ? QJsonValue(QLatin1String(grund)) : QJsonValue());
    if (ergebnis.code == Ausgang::Verweigert && ergebnis.cmeCode)
        zeile.insert(QStringLiteral("cme_error"), *ergebnis.cmeCode);
    return kompakt(zeile);
}

// Successes do not count against failures: codes 0, 3, 0 give 3, while 3 and 7 give Verschieden at
// once. An empty list gives Erfolg.
Ausgang GesamtAusgang(const QList<Portergebnis> &ergebnisse)
{
    std::optional<Ausgang> fehler;
    for (const Portergebnis &ergebnis : ergebnisse) {
        if (ergebnis.code == Ausgang::Erfolg)
            continue;
        if (fehler && *fehler != ergebnis.code)
            return Ausgang::Verschieden;
        fehler = ergebnis.code;
    }
    return fehler.value_or(Ausgang::Erfolg);
}

QString Portliste(bool json)
{
    const QList<Zuordnung> zuordnungen = Zuordnungen();
    const QList<Geraet> geraete = Geraeteliste();
    const std::optional<int> eingestellt = EingestellterPort();
    const QString ini = QDir::toNativeSeparators(mdlMain::IniDatei());
    if (json) {
        QJsonArray coms;
        for (const Zuordnung &z : zuordnungen)
            coms.append(QJsonObject{{QStringLiteral("port"), QStringLiteral("COM%1").arg(z.nummer)},
                                    {QStringLiteral("device"), z.geraet},
                                    {QStringLiteral("listed"), z.eingetragen}});
        QJsonArray liste;
        for (const Geraet &g : geraete)
            liste.append(QJsonObject{{QStringLiteral("device"), g.pfad},
                                     {QStringLiteral("names"), QJsonArray::fromStringList(g.namen)}});
        return kompakt({{QStringLiteral("settings_file"), ini},
                        {QStringLiteral("configured"),
                         eingestellt ? QJsonValue(QStringLiteral("COM%1").arg(*eingestellt)) : QJsonValue()},
                        {QStringLiteral("mappings"), coms},
                        {QStringLiteral("devices"), liste}})
            + QLatin1Char('\n');
    }
    QString text = QCoreApplication::translate("cli", "COM-Ports (Einstellungsdatei %1):\n").arg(ini);
    for (const Zuordnung &z : zuordnungen) {
        // With no configured port the optional is empty and equals no number, so no row gets the
        // "(eingestellt)" mark.
        text += QStringLiteral("  COM%1  %2%3%4\n")
                    .arg(z.nummer)
                    .arg(z.geraet)
                    .arg(z.eingetragen ? QStringLiteral("  ") + QCoreApplication::translate("cli", "(eingetragen)")
                                       : QString())
                    .arg(z.nummer == eingestellt
                             ? QStringLiteral("  ") + QCoreApplication::translate("cli", "(eingestellt)")
                             : QString());
    }
    text += QCoreApplication::translate("cli", "Serielle Geräte:\n");
    if (geraete.isEmpty())
        text += QStringLiteral("  ") + QCoreApplication::translate("cli", "keine") + QLatin1Char('\n');
    for (const Geraet &g : geraete)
        text += QStringLiteral("  %1%2\n").arg(g.pfad, g.namen.isEmpty() ? QString() : QStringLiteral("  ") + g.namen.join(QStringLiteral(", ")));
    return text;
}

void schreiben(std::FILE *ziel, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), ziel);
    // Flushed at once, because the bar ends without a line break and a buffered stream could hold
    // it back.
    std::fflush(ziel);
}

Fortschrittsbalken::Fortschrittsbalken(bool still) : aktiv_(!still && ::isatty(STDERR_FILENO) == 1) {}

Fortschrittsbalken::~Fortschrittsbalken()
{
    // The line goes, so the result lines start on a clean one.
    wegnehmen();
}

// Returns to the first column and erases to the end of the line. The flag makes a second call, or
// one before any drawing, write nothing.
void Fortschrittsbalken::wegnehmen()
{
    if (gezeichnet_)
        schreiben(stderr, QStringLiteral("\r\033[K"));
    gezeichnet_ = false;
}

// The pointers must not be null. Blocks are summed over all ports, so 10 of 40 and 20 of 20 show
// as 30 of 60: 50 % and 15 of 30 marks.
void Fortschrittsbalken::zeichnen(const QList<const Fortschrittsstand *> &staende)
{
    if (!aktiv_)
        return;
    int gesamt = 0;
    int fertig = 0;
    for (const Fortschrittsstand *stand : staende) {
        gesamt += stand->maximum;
        fertig += stand->wert;
    }
    // Before the first block (the phone search) there is nothing to count.
    if (gesamt == 0)
        return;
    // Multiplies before dividing, as fertig / gesamt alone would be 0 until the end. Rounding down
    // keeps 59 of 60 at 29 marks and 98 %.
    const int voll = BalkenBreite * fertig / gesamt;
    const QString balken = QString(voll, QLatin1Char('#')) + QString(BalkenBreite - voll, QLatin1Char('-'));
    schreiben(stderr, QLatin1Char('\r') + QCoreApplication::translate("cli", "[%1] %2 %  Block %3 von %4")
                          .arg(balken)
                          .arg(100 * fertig / gesamt, 3)
                          .arg(fertig)
                          .arg(gesamt));
    gezeichnet_ = true;
}

} // namespace cli
