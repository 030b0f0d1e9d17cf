#include "Fuzzhilfe.h"

#include "platform/ProgrammOrdner.h"

#include <QDir>
#include <QFileInfo>

void fuzz::programmOrdnerAnlegen()
{
    // In memory where the machine has it: the targets write files on every run.
    static QTemporaryDir ordner((QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                      : QDir::tempPath())
                                + QStringLiteral("/zevizizaz-fuzz-XXXXXX"));
    platform::setzeProgrammOrdner(ordner.path());
    PRUEFEN(ordner.isValid() && platform::KonfigOrdnerAnlegen(), "kein Programmordner");
}
