/*
 * Holds the drawing as one raster together with its undo steps, brush colour and brush width.
 * Painting changes only the raster, so a step has to be saved before the change it is meant to
 * undo. Steps are whole pictures, newest in slot 1, and colour and width setters announce the
 * value actually kept.
 */
#include "Editordokument.h"

#include <algorithm>

QColor alsFarbe(Farbwert wert)
{
    // Red sits in the lowest byte: 0x0000FF gives QColor(255, 0, 0).
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

Farbwert malwertVon(platform::Farbe farbe)
{
    switch (farbe) {
    case platform::Farbe::Schwarz:
        return 0x000000;
    case platform::Farbe::Weiss:
        return 0xFFFFFF;
    case platform::Farbe::Rot:
        return 0x0000FF;
    case platform::Farbe::Gruen:
        return 0x00FF00;
    case platform::Farbe::Blau:
        return 0xFF0000;
    }
    return 0x000000;
}

Editordokument::Editordokument(QObject *parent)
    : QObject(parent)
    , logo_(QSize(1, 1), alsFarbe(Hintergrundgrau))
{
}

bool Editordokument::PunktSetzen(qint32 x, qint32 y, Farbwert farbe, qint16 breite)
{
    // Cut to the logo in 64 bits: a block near the end of the coordinate
    // range must not wrap round into it.
    const auto schneiden = [breite](qint32 von, int laenge) {
        // With x = -2 and width 5 the block covers 0 to 3; one wholly outside comes out empty and
        // paints nothing.
        return std::pair{std::clamp<qint64>(von, 0, laenge), std::clamp<qint64>(qint64(von) + breite, 0, laenge)};
    };
    const auto [links, rechts] = schneiden(x, logo_.groesse().width());
    const auto [oben, unten] = schneiden(y, logo_.groesse().height());
    if (links < rechts && oben < unten)
        logo_.BlockSetzen(QRect(int(links), int(oben), int(rechts - links), int(unten - oben)), alsFarbe(farbe));
    return true;
}

void Editordokument::HistorieSchritt(bool sichern)
{
    if (sichern) {
        std::rotate(historie_.rbegin(), historie_.rbegin() + 1, historie_.rend());
        historie_[0] = logo_.bild();
        return;
    }
    // Undo runs in a ring: steps A B C D with logo L become B C L L with logo A, so three more
    // undos bring L back.
    historie_[Schritte - 1] = logo_.bild();
    if (historie_[0]) {
        logo_.BildSetzen(*historie_[0]);
    } else {
        QImage grau(logo_.groesse(), QImage::Format_RGB32);
        grau.fill(alsFarbe(Hintergrundgrau));
        logo_.BildSetzen(grau);
    }
    // Slot 1 takes slot 2 ... slot 3 takes slot 4; slot 4 keeps what it held.
    std::rotate(historie_.begin(), historie_.begin() + 1, historie_.end());
    historie_[Schritte - 1] = historie_[Schritte - 2];
}

void Editordokument::HistorieFuellen()
{
    // No slot stays empty, so undo cannot fall back to the grey page.
    historie_.fill(logo_.bild());
}

void Editordokument::NeuestenSchrittHolen()
{
    // The steps do not move, so this can be repeated.
    if (historie_[0])
        logo_.BildSetzen(*historie_[0]);
}

void Editordokument::MalfarbeSetzen(Farbwert farbe)
{
    malfarbe_ = farbe & 0xFFFFFF;
    emit malfarbeGeaendert(malfarbe_);
}

void Editordokument::BreiteSetzen(int breite)
{
    breite_ = std::clamp(breite, BreiteVon, BreiteBis);
    emit breiteGeaendert(breite_);
}
