#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

// The one table of the files both programs take, by the ending of their
// names: pictures that become the logo and ringtones for the phone's slots.
// The file browser's recognition and patterns, the picture loader, the
// ringtone reader and the command line all read it.
namespace platform {

enum class Dateiart { Nichts, Bild, Klingelton };

struct Dateiendung {
    // Upper case, without the dot.
    const char *endung;
    Dateiart art;
    // A picture: the name Qt's reader gives the kind (none for SLG, which is
    // taken by its content alone). A ringtone: "midi", "rtttl" or "imelody".
    QByteArray format;
    // Found, as the browser always has, by the last three characters of the
    // name, whatever comes before them.
    bool letzteDreiZeichen = false;
    // Offered on the logo tab without "Bilder anpassen" too: sent as it is.
    bool ohneAnpassung = false;
};

std::span<const Dateiendung> Dateiendungen();

// The row of the name's ending (after its last dot), or null.
const Dateiendung *EndungVon(const QString &pfad);

// The kind the name says, as the file browser reads it: by the ending, or by
// the last three characters for the rows that say so.
Dateiart DateiartVon(const QString &pfad);

// A picture the logo tab lists and sends without "Bilder anpassen" (BMP, SLG).
bool OhneAnpassungAngeboten(const QString &pfad);

// The pictures' endings of the kinds this Qt can read (WebP and TIFF need
// the image format plugins); SLG, which names no kind, is not among them.
QStringList Bildendungen();

// The file list's patterns, "*.BMP;*.JPG;...": every picture the program
// reads, or only those sent without conversion; every ringtone.
QString Bildmuster(bool bilderAnpassen);
QString Klingeltonmuster();

} // namespace platform
