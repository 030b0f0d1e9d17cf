/*
 * Plays a scripted phone on a serial line whose clock moves only in schlafen(). A write looks up
 * its answer and queues the pieces with due times; readAll() and discardInput() take whatever is
 * due by then. A planned failure is noticed only when time has moved or a read happens, and it
 * closes the line.
 */
#include "Fuzzleitung.h"

#include <algorithm>

Fuzzleitung::Fuzzleitung() { platform::setzeUhr(this); }

Fuzzleitung::~Fuzzleitung() { platform::setzeUhr(nullptr); }

void Fuzzleitung::beantworte(const QByteArray &befehl, const QList<Antwort> &antworten)
{
    antworten_[befehl].assign(antworten.begin(), antworten.end());
}

void Fuzzleitung::schlafen(qint64 maxMillisekunden, platform::SerialPort *port)
{
    qint64 weckNs = jetztNs_ + maxMillisekunden * 1'000'000;
    // Only a wait on this line wakes early, and only for input still to come.
    if (port == this && offen_) {
        for (const Geplant &g : warteschlange_) {
            // A piece already due but still unread is skipped, since taking its time would turn
            // the clock back.
            if (g.faelligNs > jetztNs_)
                weckNs = std::min(weckNs, g.faelligNs);
        }
        if (stoerungNs_ > jetztNs_)
            weckNs = std::min(weckNs, stoerungNs_);
    }
    jetztNs_ = weckNs;
    stoerungPruefen();
}

bool Fuzzleitung::open()
{
    offen_ = true;
    gestoert_ = false;
    return true;
}

void Fuzzleitung::close()
{
    // Unread input, the stream and a planned failure end here, but the remaining answers and the
    // counters outlive a reopening.
    offen_ = false;
    warteschlange_.clear();
    stromRest_ = 0;
    stoerungNs_ = std::numeric_limits<qint64>::max();
}

qint64 Fuzzleitung::write(const QByteArray &data)
{
    if (!offen_) {
        if (gestoert_)
            ++schreibenNachStoerung_;
        return -1;
    }
    geschrieben_.append(data);
    const auto antworten = antworten_.find(data);
    if (antworten != antworten_.end()) {
        ++befehlGeschrieben_;
        // Also cleared when the answers have run out, so an unanswered attempt starts empty.
        seitBefehl_.clear();
        if (!antworten->empty()) {
            einreihen(antworten->front());
            antworten->pop_front();
        }
    }
    return data.size();
}

QByteArray Fuzzleitung::readAll()
{
    stoerungPruefen();
    if (!offen_)
        return {};
    const QByteArray daten = faelligesNehmen();
    seitBefehl_ += daten;
    stromNachschieben();
    return daten;
}

void Fuzzleitung::discardInput()
{
    if (offen_)
        faelligesNehmen();
    stromNachschieben();
}

void Fuzzleitung::einreihen(const Antwort &antwort)
{
    // Delays add up: pieces with 5 and 10 ms, written at 0, are due at 5 and 15 ms.
    qint64 zeitNs = jetztNs_;
    for (const Stueck &s : antwort.stuecke) {
        zeitNs += s.nachMs * 1'000'000;
        warteschlange_.push_back({s.daten, zeitNs});
    }
    if (antwort.danachStoeren)
        stoerungNs_ = std::min(stoerungNs_, zeitNs);
    if (!antwort.strom.isEmpty()) {
        strom_ = antwort.strom;
        stromTaktNs_ = antwort.stromTaktMs * 1'000'000;
        stromRest_ = StromGrenze;
        // Does nothing while pieces are queued; the read that empties the queue then starts the
        // stream.
        stromNachschieben();
    }
}

QByteArray Fuzzleitung::faelligesNehmen()
{
    QByteArray daten;
    while (!warteschlange_.empty() && warteschlange_.front().faelligNs <= jetztNs_) {
        daten += warteschlange_.front().daten;
        warteschlange_.pop_front();
    }
    return daten;
}

// The next chunk of a stream comes only after the previous one was taken.
void Fuzzleitung::stromNachschieben()
{
    if (!offen_ || stromRest_ <= 0 || !warteschlange_.empty())
        return;
    warteschlange_.push_back({strom_, jetztNs_ + stromTaktNs_});
    stromRest_ -= strom_.size();
}

void Fuzzleitung::stoerungPruefen()
{
    if (!offen_ || stoerungNs_ > jetztNs_)
        return;
    // close() also resets the failure time, so the signal comes once per planned failure, after
    // the state is set.
    close();
    gestoert_ = true;
    emit gestoert();
}
