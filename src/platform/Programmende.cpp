#include "Programmende.h"

#include <QCoreApplication>

namespace platform {

namespace {
std::function<void()> &aktion()
{
    static std::function<void()> a;
    return a;
}
} // namespace

void ProgrammBeenden()
{
    if (aktion()) {
        aktion()();
        return;
    }
    QCoreApplication::exit(0);
}

void setzeProgrammendeAktion(std::function<void()> a) { aktion() = std::move(a); }

} // namespace platform
