// Progressive JPEGs read at 1/8 from their first scan
// (ProgressivesJpegAchtel), as a large photo is read for the logo.
//
// Input: the JPEG file. The size it is read for is the header's as Qt's
// reader gives it, as when a picture is loaded; a header claiming more than
// 4,000 pixels a side is passed over, which keeps the runs quick (loading
// refuses far larger ones before the reader is asked).
//
// Properties: a null picture, or one of the header's size divided by 8 and
// rounded up.

#include "Fuzzhilfe.h"

#include "platform/JpegAchtel.h"

#include <QBuffer>
#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray datei(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    QBuffer puffer;
    puffer.setData(datei);
    const QSize kopf = QImageReader(&puffer, "jpeg").size();
    if (!kopf.isValid() || kopf.width() > 4000 || kopf.height() > 4000)
        return 0;
    const QImage achtel = platform::ProgressivesJpegAchtel(daten, qsizetype(groesse), kopf);
    PRUEFEN(achtel.isNull() || achtel.size() == QSize((kopf.width() + 7) / 8, (kopf.height() + 7) / 8),
            "das Achtel hat nicht die Größe des Kopfes");
    return 0;
}
