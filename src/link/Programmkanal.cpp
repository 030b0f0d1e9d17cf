#include "Programmkanal.h"

#include "Telefonkanal.h"

namespace vorgang {

Telefonkanal &Programmkanal()
{
    static Telefonkanal kanal;
    return kanal;
}

} // namespace vorgang
