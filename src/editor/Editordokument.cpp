#include "Editordokument.h"

#include <algorithm>

QColor alsFarbe(Farbwert wert)
{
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
    const QColor malen = alsFarbe(farbe);
    // 64-bit ends: a block near the edge of the coordinate range must not wrap.
    for (qint64 i = x; i < qint64(x) + breite; ++i)
        for (qint64 j = y; j < qint64(y) + breite; ++j)
            if (i >= 0 && j >= 0 && i < logo_.groesse().width() && j < logo_.groesse().height())
                logo_.PixelSetzen(int(i), int(j), malen);
    return true;
}

void Editordokument::HistorieSchritt(bool sichern)
{
    if (sichern) {
        std::rotate(historie_.rbegin(), historie_.rbegin() + 1, historie_.rend());
        historie_[0] = logo_.bild();
        return;
    }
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
    historie_.fill(logo_.bild());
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
