/*
 * Sorts file names into pictures and ringtones by their ending alone, without opening the file,
 * and builds the patterns for file lists. Lookups and lists walk one constant table. The plain row
 * lookup hands back a row even when the running Qt cannot decode its kind; the recognition and the
 * lists check that separately.
 */
#include "Dateiarten.h"

#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace platform {

namespace {

// Endings must be upper case, since only the name is upper-cased before comparing; callers receive
// pointers into these rows, so they stay constant.
const auto Tabelle = std::to_array<Dateiendung>({
    {"BMP", Dateiart::Bild, "bmp", true, true},
    {"JPG", Dateiart::Bild, "jpeg", true, false},
    {"JPEG", Dateiart::Bild, "jpeg"},
    {"JPE", Dateiart::Bild, "jpeg"},
    {"GIF", Dateiart::Bild, "gif", true, false},
    {"PNG", Dateiart::Bild, "png"},
    {"WEBP", Dateiart::Bild, "webp"},
    {"TIF", Dateiart::Bild, "tiff"},
    {"TIFF", Dateiart::Bild, "tiff"},
    {"SLG", Dateiart::Bild, {}, true, true},
    {"MID", Dateiart::Klingelton, "midi", true, false},
    {"MIDI", Dateiart::Klingelton, "midi"},
    {"SRT", Dateiart::Klingelton, "midi", true, false},
    {"RTTTL", Dateiart::Klingelton, "rtttl"},
    {"RTX", Dateiart::Klingelton, "rtttl"},
    {"IMY", Dateiart::Klingelton, "imelody"},
});

// A picture kind the running Qt cannot decode is neither listed nor read.
bool lesbar(const Dateiendung &zeile)
{
    // Ringtones and SLG are not checked against Qt's readers and pass.
    if (zeile.art != Dateiart::Bild || zeile.format.isEmpty())
        return true;
    // Asked once and kept, so the first call must come after the application object exists.
    static const QList<QByteArray> formate = QImageReader::supportedImageFormats();
    return formate.contains(zeile.format);
}

QString muster(Dateiart art, bool nurOhneAnpassung)
{
    QStringList teile;
    for (const Dateiendung &zeile : Tabelle) {
        if (zeile.art == art && lesbar(zeile) && (!nurOhneAnpassung || zeile.ohneAnpassung))
            teile << QStringLiteral("*.") + QLatin1String(zeile.endung);
    }
    return teile.join(QLatin1Char(';'));
}

} // namespace

std::span<const Dateiendung> Dateiendungen() { return Tabelle; }

const Dateiendung *EndungVon(const QString &pfad)
{
    // A name without a dot gives an empty ending, which matches no row.
    const QString endung = QFileInfo(pfad).suffix().toUpper();
    for (const Dateiendung &zeile : Tabelle) {
        if (endung == QLatin1String(zeile.endung))
            return &zeile;
    }
    return nullptr;
}

Dateiart DateiartVon(const QString &pfad)
{
    const Dateiendung *zeile = EndungVon(pfad);
    if (!zeile) {
        // "fotojpg" has no dot and so no row yet, but its last three characters find JPG;
        // "fotopng" stays Nichts because the PNG row lacks the flag.
        const QString letzteDrei = pfad.right(3).toUpper();
        for (const Dateiendung &z : Tabelle) {
            if (z.letzteDreiZeichen && letzteDrei == QLatin1String(z.endung))
                zeile = &z;
        }
    }
    return zeile && lesbar(*zeile) ? zeile->art : Dateiart::Nichts;
}

bool OhneAnpassungAngeboten(const QString &pfad)
{
    const Dateiendung *zeile = EndungVon(pfad);
    return zeile && zeile->art == Dateiart::Bild && zeile->ohneAnpassung;
}

QStringList Bildendungen()
{
    QStringList endungen;
    for (const Dateiendung &zeile : Tabelle) {
        if (zeile.art == Dateiart::Bild && !zeile.format.isEmpty() && lesbar(zeile))
            endungen << QLatin1String(zeile.endung);
    }
    return endungen;
}

QString Bildmuster(bool bilderAnpassen) { return muster(Dateiart::Bild, !bilderAnpassen); }

QString Klingeltonmuster() { return muster(Dateiart::Klingelton, false); }

} // namespace platform
