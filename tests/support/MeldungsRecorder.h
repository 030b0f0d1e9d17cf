#pragma once

#include "platform/Meldung.h"

#include <QList>

#include <deque>
#include <functional>

// Installs itself as the message-box responder for its lifetime, records every
// box and answers it: with the next queued answer, else with what `beantworter`
// says, else with the box's default button.
class MeldungsRecorder {
public:
    using Box = platform::Meldung::Box;
    using Antwort = platform::Meldung::Antwort;

    MeldungsRecorder();
    ~MeldungsRecorder();
    MeldungsRecorder(const MeldungsRecorder &) = delete;
    MeldungsRecorder &operator=(const MeldungsRecorder &) = delete;

    void antworte(Antwort a) { warteschlange_.push_back(a); }
    void setzeBeantworter(std::function<Antwort(const Box &)> f) { beantworter_ = std::move(f); }

    const QList<Box> &boxen() const { return boxen_; }
    QStringList texte() const;
    void leeren() { boxen_.clear(); }

private:
    QList<Box> boxen_;
    std::deque<Antwort> warteschlange_;
    std::function<Antwort(const Box &)> beantworter_;
};
