/*
 * Answers boxes through a responder that records each box before choosing its answer, so a
 * beantworter_ already finds the current one in boxen().
 */
#include "MeldungsRecorder.h"

MeldungsRecorder::MeldungsRecorder()
{
    platform::Meldung::setzeResponder([this](const Box &box) {
        boxen_.append(box);
        if (!warteschlange_.empty()) {
            const Antwort a = warteschlange_.front();
            warteschlange_.pop_front();
            return a;
        }
        if (beantworter_)
            return beantworter_(box);
        return box.vorgabe;
    });
}

MeldungsRecorder::~MeldungsRecorder()
{
    // The responder captures this, so it must not outlive the recorder.
    platform::Meldung::setzeResponder({});
    platform::Meldung::verstummen(false);
}

QStringList MeldungsRecorder::texte() const
{
    QStringList t;
    for (const Box &b : boxen_)
        t.append(b.text);
    return t;
}
