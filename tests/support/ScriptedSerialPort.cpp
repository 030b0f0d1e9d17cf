/*
 * Simulates a serial line in memory: write() looks for a matching rule, einreihen() queues its
 * answer with due times, and planen() arms a single-shot timer for the front piece.
 * naechstesLiefern() moves that piece into puffer_ and emits readyRead; readAll() empties the
 * buffer and plans the next one. A reader that does not read therefore holds up the delivery.
 * Pieces marked ohneSignal bypass the timer and wait until readAll() or discardInput() takes them
 * once due.
 */
#include "ScriptedSerialPort.h"

#include <QTest>

#include <algorithm>

// --- Antwort ---

ScriptedSerialPort::Antwort ScriptedSerialPort::Antwort::text(const QByteArray &daten, int nachMs)
{
    Antwort a;
    // Empty text gives an answer without pieces, so no readyRead announces zero bytes.
    if (!daten.isEmpty())
        a.stuecke.append({daten, nachMs, false});
    return a;
}

ScriptedSerialPort::Antwort ScriptedSerialPort::Antwort::geteilt(const QByteArray &daten,
                                                                 const QList<qsizetype> &schnitte)
{
    Antwort a;
    qsizetype von = 0;
    // Cuts 2 and 3 split "ABCDE" into "AB", "C" and "DE"; each cut must lie within the data and
    // not before the previous one.
    for (qsizetype bis : schnitte) {
        a.stuecke.append({daten.sliced(von, bis - von), 0, false});
        von = bis;
    }
    a.stuecke.append({daten.sliced(von), 0, false});
    return a;
}

ScriptedSerialPort::Antwort ScriptedSerialPort::Antwort::einzelneBytes(const QByteArray &daten)
{
    QList<qsizetype> schnitte;
    for (qsizetype i = 1; i < daten.size(); ++i)
        schnitte.append(i);
    return geteilt(daten, schnitte);
}

ScriptedSerialPort::Antwort ScriptedSerialPort::Antwort::endlos(const QByteArray &chunk)
{
    Antwort a;
    a.strom = chunk;
    return a;
}

// --- Regel ---

ScriptedSerialPort::Regel &ScriptedSerialPort::Regel::antworte(const Antwort &antwort)
{
    antworten_.append(antwort);
    return *this;
}

bool ScriptedSerialPort::Regel::passt(const QByteArray &geschrieben) const
{
    return vergleich_ == Vergleich::Gleich ? geschrieben == muster_ : geschrieben.startsWith(muster_);
}

ScriptedSerialPort::Antwort ScriptedSerialPort::Regel::naechsteAntwort()
{
    if (antworten_.isEmpty())
        return Antwort::stille();
    // The index is capped at the last answer: with two answers, the third write takes min(2, 1) =
    // 1 again.
    const Antwort a = antworten_.at(std::min(naechste_, antworten_.size() - 1));
    ++naechste_;
    return a;
}

// --- Ereignis ---

char *toString(const ScriptedSerialPort::Ereignis &e)
{
    // Indexed by the value of Art, so the order must match the enum.
    static const char *const namen[] = {"Geoeffnet", "Geschlossen", "Geschrieben", "SchreibenAbgelehnt",
                                        "Gelesen", "Verworfen"};
    char *daten = QTest::toString(e.daten);
    const QByteArray text = QByteArray(namen[static_cast<int>(e.art)]) + '(' + daten + ')';
    delete[] daten;
    // QTest releases the result with delete[], which fits the new[] inside qstrdup.
    return qstrdup(text.constData());
}

// --- ScriptedSerialPort ---

ScriptedSerialPort::ScriptedSerialPort(QObject *parent) : SerialPort(parent)
{
    uhr_.start();
    lieferTimer_.setSingleShot(true);
    lieferTimer_.setTimerType(Qt::PreciseTimer);
    connect(&lieferTimer_, &QTimer::timeout, this, &ScriptedSerialPort::naechstesLiefern);
}

ScriptedSerialPort::Regel &ScriptedSerialPort::wennGleich(const QByteArray &text)
{
    // A deque keeps references to its elements valid on push_back, so a rule returned earlier can
    // still be extended until regelnLoeschen().
    regeln_.push_back(Regel(Regel::Vergleich::Gleich, text));
    return regeln_.back();
}

ScriptedSerialPort::Regel &ScriptedSerialPort::wennBeginntMit(const QByteArray &text)
{
    regeln_.push_back(Regel(Regel::Vergleich::BeginntMit, text));
    return regeln_.back();
}

void ScriptedSerialPort::liefere(const Antwort &antwort) { einreihen(antwort); }

QList<QByteArray> ScriptedSerialPort::geschrieben() const
{
    QList<QByteArray> daten;
    for (const Ereignis &e : ereignisse_)
        if (e.art == Art::Geschrieben)
            daten.append(e.daten);
    return daten;
}

QList<QByteArray> ScriptedSerialPort::gelesen() const
{
    QList<QByteArray> daten;
    for (const Ereignis &e : ereignisse_)
        if (e.art == Art::Gelesen)
            daten.append(e.daten);
    return daten;
}

qsizetype ScriptedSerialPort::verfuegbar() const
{
    if (!puffer_.isEmpty())
        return puffer_.size();
    return stilleFaellig() ? warteschlange_.front().daten.size() : 0;
}

bool ScriptedSerialPort::allesGelesen() const
{
    return puffer_.isEmpty() && warteschlange_.empty() && stromRest_ <= 0;
}

bool ScriptedSerialPort::open()
{
    if (offen_)
        return true;
    if (oeffnenScheitert_)
        return false;
    offen_ = true;
    gestoert_ = false;
    protokollieren(Art::Geoeffnet);
    return true;
}

void ScriptedSerialPort::stoeren()
{
    if (!offen_)
        return;
    close();
    // Set before the signal, so that a slot finds the port closed and istGestoert() true; the next
    // successful open() clears it.
    gestoert_ = true;
    emit gestoert();
}

void ScriptedSerialPort::close()
{
    if (!offen_)
        return;
    // Whatever was still on its way is lost with the line.
    offen_ = false;
    lieferTimer_.stop();
    puffer_.clear();
    warteschlange_.clear();
    stromRest_ = 0;
    protokollieren(Art::Geschlossen);
}

qint64 ScriptedSerialPort::write(const QByteArray &data)
{
    if (!offen_ || schreibenScheitert_) {
        // A refused write reaches no rule and so uses up no answer.
        protokollieren(Art::SchreibenAbgelehnt, data);
        return -1;
    }
    protokollieren(Art::Geschrieben, data);
    // Rules are tried in the order they were added, so an exact rule must come before a prefix
    // rule that also covers its text.
    const auto regel = std::find_if(regeln_.begin(), regeln_.end(), [&data](const Regel &r) { return r.passt(data); });
    if (regel != regeln_.end())
        einreihen(regel->naechsteAntwort());
    return data.size();
}

QByteArray ScriptedSerialPort::readAll()
{
    if (!offen_)
        return {};
    // A due silent piece is taken only when no announced one is waiting, so one read never joins
    // two pieces.
    if (puffer_.isEmpty() && stilleFaellig()) {
        puffer_ = warteschlange_.front().daten;
        geliefert_ += puffer_.size();
        warteschlange_.pop_front();
    }
    QByteArray daten;
    daten.swap(puffer_);
    if (!daten.isEmpty())
        protokollieren(Art::Gelesen, daten);
    planen();
    if (stoerenNach_ >= 0 && !daten.isEmpty()) {
        // With 10 bytes left, two reads of 6 give 4 and then 0, and the second one triggers the
        // failure.
        stoerenNach_ = qMax<qint64>(0, stoerenNach_ - daten.size());
        // Noticed from the event loop, as a real device's hang-up.
        if (stoerenNach_ == 0) {
            // Disarmed at once, so another read before the queued call runs cannot queue a second
            // failure.
            stoerenNach_ = -1;
            QMetaObject::invokeMethod(this, &ScriptedSerialPort::stoeren, Qt::QueuedConnection);
        }
    }
    return daten;
}

void ScriptedSerialPort::discardInput()
{
    if (!offen_)
        return;
    QByteArray daten;
    daten.swap(puffer_);
    const qint64 jetzt = uhr_.nsecsElapsed();
    // Stops at the first piece not yet due. The bytes from puffer_ were already counted in
    // geliefert_ on delivery.
    while (!warteschlange_.empty() && warteschlange_.front().faelligNs <= jetzt) {
        daten += warteschlange_.front().daten;
        geliefert_ += warteschlange_.front().daten.size();
        warteschlange_.pop_front();
    }
    if (!daten.isEmpty())
        protokollieren(Art::Verworfen, daten);
    planen();
}

void ScriptedSerialPort::einreihen(const Antwort &antwort)
{
    const qint64 jetzt = uhr_.nsecsElapsed();
    // All delays of an answer count from this moment, not from the previous piece, but the queue
    // order still holds: a shorter delay does not overtake.
    for (const Stueck &s : antwort.stuecke)
        warteschlange_.push_back({s.daten, jetzt + qint64(s.nachMs) * 1'000'000, s.ohneSignal});
    if (!antwort.strom.isEmpty()) {
        strom_ = antwort.strom;
        stromRest_ = StromGrenze;
    }
    planen();
}

bool ScriptedSerialPort::stilleFaellig() const
{
    return !warteschlange_.empty() && warteschlange_.front().ohneSignal
        && warteschlange_.front().faelligNs <= uhr_.nsecsElapsed();
}

// Arms the timer for the next announced piece, once the reader has taken the
// previous one.
void ScriptedSerialPort::planen()
{
    if (!offen_ || !puffer_.isEmpty() || lieferTimer_.isActive())
        return;
    // The stream waits until the queue is empty and adds one chunk at a time. The rest may drop
    // below zero: chunks of 1000 bytes end after 1049 at -424.
    if (warteschlange_.empty() && stromRest_ > 0) {
        warteschlange_.push_back({strom_, uhr_.nsecsElapsed(), false});
        stromRest_ -= strom_.size();
    }
    // A silent piece at the front also holds back the announced ones behind it until it is taken.
    if (warteschlange_.empty() || warteschlange_.front().ohneSignal)
        return;
    const qint64 restNs = warteschlange_.front().faelligNs - uhr_.nsecsElapsed();
    // Rounded up to whole milliseconds so that the timer does not aim before the due time: 1.2 ms
    // becomes 2. An overdue piece gets 0 and still goes through the event loop.
    lieferTimer_.start(static_cast<int>(std::max<qint64>(0, (restNs + 999'999) / 1'000'000)));
}

void ScriptedSerialPort::naechstesLiefern()
{
    if (!offen_ || !puffer_.isEmpty() || warteschlange_.empty())
        return;
    // The timer may have been armed for a piece that discardInput() has since dropped, so the
    // present front can still be early.
    if (warteschlange_.front().faelligNs > uhr_.nsecsElapsed()) {
        planen();
        return;
    }
    puffer_ = warteschlange_.front().daten;
    geliefert_ += puffer_.size();
    warteschlange_.pop_front();
    emit readyRead();
}
