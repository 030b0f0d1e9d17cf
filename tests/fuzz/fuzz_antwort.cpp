// The reply gathering of the AT channel (AntwortHolen) on a line that sends
// whatever the input says, when it says, in virtual time.
//
// Input: command choice, time-out choice, then records [kind, pause, length,
// bytes]: kind 0 a piece of the current answer, 1 a piece that starts the
// answer to the next resend, 2 the current answer's endless stream chunk
// (every pause), 3 a piece after which the device fails. A piece is due
// pause² / 2 ms after the previous one.
//
// Properties: the wait ends within its attempts' time; the reply handed back
// is bounded and is the text between echo and result code of the last
// attempt, once late answers of other commands are dropped (for a block read:
// from its echo on); a failure leaves the reply empty (or, after this
// command's own +CME ERROR, as it was);
// no more than three attempts; nothing is written to a failed device.

#include "Fuzzhilfe.h"
#include "Fuzzleitung.h"

#include "link/Telefonkanal.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

const QByteArray Befehle[] = {
    "ATZ\r",       "AT+CGMM\r",   "AT^KCKS?\r",          "AT+CMEE=0\r",         "AT^KRTC?\r",
    "AT+CALM?\r",  "AT+CVIB?\r",  "AT^KBNR=\"BMP\",0\r", "AT^KBNR=\"MID\",2\r", "AT^KBNW=\"BMP\",0,1,1\r",
};
// The program's own time-outs (1, 2 and 3.5 s) and some around them.
const float Zeiten[] = {0.05f, 0.1f, 0.5f, 1.0f, 2.0f, 3.5f, 5.0f, 10.0f};

// The tails that end an attempt successfully, and all final result codes.
const QByteArray Erfolgsenden[] = {"\nOK\r\n", "\r\r\n> ", "RED\r\n"};
const QByteArray Schluesse[] = {"ROR\r\n", "ORD\r\n", "\nOK\r\n", "\r\r\n> ", "RED\r\n"};

bool beginntMitAt(QByteArrayView text) { return text.startsWith("AT") || text.startsWith("at"); }

// Walks a text answer by answer. Every search only moves forward, so a
// stream of a million bytes of short late answers costs one pass, not one
// pass per answer (which took minutes).
class Antwortleser
{
public:
    explicit Antwortleser(QByteArrayView text) : text_(text) {}

    // Where the answer starting at `von` ends: after its first final result
    // code, a "+CME ERROR:" line among them; -1 while none has come.
    qsizetype erstesEnde(qsizetype von)
    {
        qsizetype ende = -1;
        const auto frueher = [&ende](qsizetype schlussEnde) {
            if (ende < 0 || schlussEnde < ende)
                ende = schlussEnde;
        };
        // No code starting at or after the earliest end found can end before it.
        for (qsizetype i = von; i < text_.size() && (ende < 0 || i < ende); ++i) {
            const QByteArrayView hier = text_.sliced(i);
            for (const QByteArray &schluss : Schluesse) {
                if (hier.startsWith(schluss))
                    frueher(i + schluss.size());
            }
            if (hier.startsWith("+CME ERROR:")) {
                if (const qsizetype zeile = naechstes(zeilenende_, "\r\n", i); zeile >= 0)
                    frueher(zeile + 2);
            }
        }
        return ende;
    }

    // Where the first CR at or after `von` is; -1 where none follows.
    qsizetype naechstesCr(qsizetype von) { return naechstes(cr_, "\r", von); }

private:
    // The last answer of one search, reused while the start stays before it.
    struct Fund {
        qsizetype von = -1;
        qsizetype wo = -1;
    };

    qsizetype naechstes(Fund &fund, QByteArrayView was, qsizetype von)
    {
        if (fund.von < 0 || von < fund.von || (fund.wo >= 0 && von > fund.wo))
            fund = {von, text_.indexOf(was, von)};
        return fund.wo;
    }

    QByteArrayView text_;
    Fund zeilenende_;
    Fund cr_;
};

qsizetype erstesEnde(QByteArrayView text) { return Antwortleser(text).erstesEnde(0); }

// Text that starts with the echo of another command is the late answer of an
// earlier one: it is not this command's reply, up to its own first final
// result code, however many such answers come one after another.
QByteArray ohneSpaeteAntworten(const QByteArray &text, const QByteArray &befehl)
{
    Antwortleser leser(text);
    qsizetype anfang = 0;
    while (beginntMitAt(QByteArrayView(text).sliced(anfang))) {
        const qsizetype zeilenEnde = leser.naechstesCr(anfang);
        if (zeilenEnde < 0
            || QByteArrayView(text).sliced(anfang, zeilenEnde + 1 - anfang).compare(befehl, Qt::CaseInsensitive) == 0)
            break;
        const qsizetype ende = leser.erstesEnde(anfang);
        if (ende < 0)
            break;
        anfang = ende;
    }
    return text.sliced(anfang);
}

// What of the last attempt's text is this command's own: a block read's
// reply is read from its echo to its first final result code, so whatever
// came before the echo (a cut late reply, the reset's answers) or behind that
// code is not; other replies may lack the echo and lose only the late
// answers of other commands.
QByteArray eigenerText(const QByteArray &gesehen, const QByteArray &befehl, bool blockLesen)
{
    if (!blockLesen)
        return ohneSpaeteAntworten(gesehen, befehl);
    const qsizetype echo = gesehen.indexOf(befehl);
    if (echo < 0)
        return {};
    // Its hex lines hold no final result code: the reply ends at the first.
    const QByteArray text = gesehen.sliced(echo);
    const qsizetype ende = erstesEnde(text);
    return ende < 0 ? text : text.first(ende);
}

// A "+CME ERROR:" of this command's own: not inside a late answer whose end
// has yet to come, nor inside an echo still unended.
bool eigenesCme(const QByteArray &eigenes, const QByteArray &befehl)
{
    if (beginntMitAt(eigenes)) {
        const qsizetype zeilenEnde = eigenes.indexOf('\r');
        if (zeilenEnde < 0 || eigenes.first(zeilenEnde + 1).compare(befehl, Qt::CaseInsensitive) != 0)
            return false;
    }
    return eigenes.contains("+CME ERROR:");
}

QList<Fuzzleitung::Antwort> antwortenLesen(fuzz::Leser &leser)
{
    QList<Fuzzleitung::Antwort> antworten(1);
    while (!leser.amEnde()) {
        const int art = leser.byte() & 3;
        const quint8 pause = leser.byte();
        const QByteArray daten = leser.bytes(leser.byte());
        const qint64 ms = qint64(pause) * pause / 2;
        if (art == 1)
            antworten.append(Fuzzleitung::Antwort());
        Fuzzleitung::Antwort &a = antworten.last();
        if (art == 2 && !daten.isEmpty()) {
            a.strom = daten;
            a.stromTaktMs = ms;
            continue;
        }
        a.stuecke.append({daten, ms});
        if (art == 3)
            a.danachStoeren = true;
    }
    return antworten;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzz::Leser leser(daten, groesse);
    const QByteArray &befehl = Befehle[leser.byte() % std::size(Befehle)];
    const quint8 zeitwahl = leser.byte();
    const float timeout = Zeiten[zeitwahl & 7];
    const auto art = zeitwahl & 8 ? Telefonkanal::Antwortzeit::BisRuhe : Telefonkanal::Antwortzeit::Fest;

    Fuzzleitung leitung;
    leitung.beantworte(befehl, antwortenLesen(leser));
    Telefonkanal kanal(&leitung);

    const QByteArray vorher = QByteArrayLiteral("vorher");
    QByteArray antwort = vorher;
    const qint64 startNs = leitung.nanosekunden();
    kanal.BefehlSenden(befehl);
    const bool erfolg = static_cast<bool>(kanal.AntwortHolen(antwort, befehl, timeout, art));
    const qint64 dauerNs = leitung.nanosekunden() - startNs;

    // Three attempts, each at most its time-out (a block read: plus the
    // longest reply on the line), and two resets of well under a second.
    const qint64 versuchNs = qint64(double(timeout) * 1e9) + 11'000'000'000LL;
    PRUEFEN(dauerNs <= 3 * versuchNs + 3'000'000'000LL, "die Wartezeit ist unbegrenzt");
    // The two resets between the attempts write ATZ too.
    PRUEFEN(leitung.befehlGeschrieben() <= (befehl == "ATZ\r" ? 7 : 3), "mehr als drei Versuche");
    PRUEFEN(leitung.schreibenNachStoerung() == 0, "Schreiben auf ein gestörtes Gerät");
    PRUEFEN(antwort.size() <= Telefonkanal::MaxAntwortLaenge, "die Antwort ist unbegrenzt");

    const QByteArray &gesehen = leitung.seitBefehl();
    const QByteArray eigenes = eigenerText(gesehen, befehl, art == Telefonkanal::Antwortzeit::BisRuhe);
    if (erfolg) {
        PRUEFEN(std::any_of(std::begin(Erfolgsenden), std::end(Erfolgsenden),
                            [&eigenes](const QByteArray &e) { return eigenes.endsWith(e); }),
                "Erfolg ohne Erfolgsschluss");
        PRUEFEN(!eigenesCme(eigenes, befehl), "Erfolg trotz +CME ERROR");
        // Echo plus CR LF before, CR LF CR LF "OK" CR LF after.
        const qsizetype erwartet = std::max<qsizetype>(0, eigenes.size() - 8 - (befehl.size() + 2));
        PRUEFEN(antwort.size() == erwartet && eigenes.mid(befehl.size() + 2, erwartet) == antwort,
                "die Antwort ist nicht der Text zwischen Echo und Schluss");
    } else if (eigenesCme(eigenes, befehl)) {
        PRUEFEN(antwort == vorher, "die Antwort nach +CME ERROR wurde verändert");
    } else {
        PRUEFEN(antwort.isEmpty(), "eine gescheiterte Antwort ist nicht leer");
    }
    return 0;
}
