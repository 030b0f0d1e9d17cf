#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// Where a top-level window's frame goes among the screens, reckoned without a
// window: the frame, the screens' available areas and a stored place in, the
// frame's new top-left corner out.
namespace platform {

// A screen by its name (QScreen::name) and its available area (without the
// desktop's panels), in device-independent pixels.
struct Bildschirmflaeche {
    QString name;
    QRect flaeche;
};

// A window's place as it was stored: its frame's top-left corner and the
// name of the screen it was on.
struct GemerkteLage {
    QPoint ecke;
    QString bildschirm;
};

// The stored texts as a place; empty when any of them is missing or empty,
// or a coordinate is not a whole number.
std::optional<GemerkteLage> GemerkteLageLesen(const std::optional<QString> &links, const std::optional<QString> &oben,
                                              const std::optional<QString> &bildschirm);

// The top-left corner for a frame of `groesse` at `ecke`, moved just enough
// that the whole frame lies within `flaeche`. A frame larger than the area
// keeps its top-left corner (the title bar) in it.
QPoint InFlaecheSchieben(QPoint ecke, QSize groesse, const QRect &flaeche);

// The screen `rahmen` lies on most; the first (the primary) when it lies on
// none. Empty without screens.
std::optional<Bildschirmflaeche> BildschirmVon(const QRect &rahmen, const QList<Bildschirmflaeche> &bildschirme);

// Where the frame goes when the window is shown. With a stored place on a
// screen that is there, that place within that screen; otherwise the middle
// of the primary's area (`bildschirme`: the primary first). Without screens
// the frame stays where it is.
QPoint FensterlageBestimmen(const QRect &rahmen, const QList<Bildschirmflaeche> &bildschirme,
                            const std::optional<GemerkteLage> &gemerkt);

// Where the frame goes after the screens changed: moved just enough to lie
// within the screen it lies on most, or within the primary when on none.
QPoint ImSichtbarenHalten(const QRect &rahmen, const QList<Bildschirmflaeche> &bildschirme);

} // namespace platform
