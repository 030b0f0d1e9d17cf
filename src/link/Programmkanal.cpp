/*
 * Keeps one channel for the whole process and a flag that ends its waits.
 */
#include "Programmkanal.h"

#include "Telefonkanal.h"

#include <atomic>

namespace vorgang {

namespace {
// Has static lifetime because the channel is given its address.
std::atomic<bool> programmende{false};
} // namespace

Telefonkanal &Programmkanal()
{
    static Telefonkanal kanal;
    return kanal;
}

void ProgrammendeAnfordern()
{
    programmende = true;
    Programmkanal().setzeAbbruch(&programmende);
}

bool ProgrammendeAngefordert() { return programmende.load(); }

void ProgrammendeZuruecknehmen()
{
    programmende = false;
    Programmkanal().setzeAbbruch(nullptr);
}

} // namespace vorgang
