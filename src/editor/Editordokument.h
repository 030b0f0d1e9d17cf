#pragma once

#include "platform/Modelle.h"
#include "platform/Raster.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>

#include <algorithm>
#include <array>
#include <optional>

// A colour value of the editor: red in the low byte, green in the middle
// byte, blue in the high byte.
using Farbwert = quint32;

// The ground of a logo that nobody has drawn on yet.
inline constexpr Farbwert Hintergrundgrau = 0xC0C0C0;

QColor alsFarbe(Farbwert wert);
// What a colour button draws with (the blue button's face is darker).
Farbwert malwertVon(platform::Farbe farbe);

// The drawing being edited, kept apart from the widgets that show it: the
// logo raster with the pen width and font it draws with, the current colour,
// the brush width and the four undo steps.
class Editordokument final : public QObject {
    Q_OBJECT
public:
    static constexpr int Schritte = 4;
    static constexpr int BreiteVon = 1;
    static constexpr int BreiteBis = 5;

    explicit Editordokument(QObject *parent = nullptr);

    // The logo, one raster pixel per logo pixel.
    platform::Raster &picEditKlein() { return logo_; }
    const platform::Raster &picEditKlein() const { return logo_; }

    // Sets the block of breite × breite pixels with its top left at (x, y);
    // whatever falls outside the logo is left alone.
    bool PunktSetzen(qint32 x, qint32 y, Farbwert farbe, qint16 breite);

    // True records the logo as the newest step; false steps back. Stepping
    // back keeps the logo it leaves in the oldest slot, so repeated steps
    // cycle through four states.
    void HistorieSchritt(bool sichern);
    // Every step holds the logo as it is now.
    void HistorieFuellen();
    // The logo becomes the newest step again (the base a rubber band redraws
    // from); nothing while that step has never been written.
    void NeuestenSchrittHolen();
    // Step 0 is the newest; nothing while a slot has never been written.
    const std::optional<QImage> &historie(int schritt) const { return historie_.at(std::size_t(schritt)); }

    Farbwert Malfarbe() const { return malfarbe_; }
    void MalfarbeSetzen(Farbwert farbe);

    int Breite() const { return breite_; }
    // Kept within BreiteVon ... BreiteBis.
    void BreiteSetzen(int breite);

    // The width of the lines the shape tools draw into the logo.
    int Stiftbreite() const { return stiftbreite_; }
    void StiftbreiteSetzen(int breite) { stiftbreite_ = std::max(1, breite); }

    // The font text is written into the logo with.
    const QFont &Textschrift() const { return textschrift_; }
    void TextschriftSetzen(const QFont &schrift) { textschrift_ = schrift; }

signals:
    void malfarbeGeaendert(Farbwert farbe);
    void breiteGeaendert(int breite);

private:
    platform::Raster logo_;
    std::array<std::optional<QImage>, Schritte> historie_;
    Farbwert malfarbe_ = 0;
    int breite_ = BreiteVon;
    int stiftbreite_ = 1;
    QFont textschrift_;
};
