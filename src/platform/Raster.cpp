#include "Raster.h"

#include "Datei.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

namespace {

QImage leeresBild(QSize groesse, QColor hintergrund)
{
    QImage bild(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(hintergrund);
    return bild;
}

// How one target pixel along one axis is taken from the picture: the stored
// pixels from `erster` on, each with its share of the covered length. No
// shares: the pixel's centre lies outside the picture and it is left alone.
struct Abtastung {
    int erster = 0;
    QVarLengthArray<float, 16> anteile;
};

// One axis of a stretched paint. Positions are in the picture's own pixels
// (eigeneLaenge of them); the stored picture has gespeicherteLaenge pixels.
std::vector<Abtastung> achseAbtasten(int zielLaenge, double quellAnfang, double quellLaenge,
                                     int eigeneLaenge, int gespeicherteLaenge)
{
    std::vector<Abtastung> achse(zielLaenge);
    const double schritt = quellLaenge / zielLaenge;
    const double faktor = double(gespeicherteLaenge) / eigeneLaenge;
    const bool verkleinert = schritt * faktor > 1.0;
    for (int t = 0; t < zielLaenge; ++t) {
        const double mitte = quellAnfang + (t + 0.5) * schritt;
        if (mitte < 0.0 || mitte >= eigeneLaenge)
            continue;
        Abtastung &a = achse[t];
        if (!verkleinert) {
            // Enlarged (or 1:1): the stored pixel under the centre, so whole
            // factors give plain blocks.
            a.erster = std::clamp(int(std::floor(mitte * faktor)), 0, gespeicherteLaenge - 1);
            a.anteile.append(1.0f);
            continue;
        }
        // Shrunk: the covered stretch, cut at the picture's edges, averaged.
        const double von = std::max(0.0, quellAnfang + t * schritt) * faktor;
        const double bis = std::min(double(eigeneLaenge), quellAnfang + (t + 1) * schritt) * faktor;
        a.erster = std::clamp(int(std::floor(von)), 0, gespeicherteLaenge - 1);
        const int letzter = std::clamp(int(std::ceil(bis)) - 1, a.erster, gespeicherteLaenge - 1);
        for (int i = a.erster; i <= letzter; ++i)
            a.anteile.append(float(std::max(0.0, std::min(bis, i + 1.0) - std::max(von, double(i)))));
    }
    return achse;
}

// Sums of premultiplied channels and of the weights that went into them.
struct Summe {
    float rot = 0, gruen = 0, blau = 0, alpha = 0, gewicht = 0;
};

// Adds one source row's share to every target pixel of a target row.
void zeileAufsummieren(const QRgb *punkte, float zeilenAnteil, const std::vector<Abtastung> &spalten,
                       int erste, std::vector<Summe> &summen)
{
    for (size_t t = 0; t < summen.size(); ++t) {
        const Abtastung &spalte = spalten[erste + t];
        Summe teil;
        for (int i = 0; i < spalte.anteile.size(); ++i) {
            const float w = spalte.anteile[i];
            const QRgb p = punkte[spalte.erster + i];
            teil.rot += w * qRed(p);
            teil.gruen += w * qGreen(p);
            teil.blau += w * qBlue(p);
            teil.alpha += w * qAlpha(p);
            teil.gewicht += w;
        }
        Summe &s = summen[t];
        s.rot += zeilenAnteil * teil.rot;
        s.gruen += zeilenAnteil * teil.gruen;
        s.blau += zeilenAnteil * teil.blau;
        s.alpha += zeilenAnteil * teil.alpha;
        s.gewicht += zeilenAnteil * teil.gewicht;
    }
}

// The average laid over the target pixel as far as the source is transparent.
QRgb mischen(const Summe &s, QRgb ziel)
{
    if (s.gewicht <= 0.0f)
        return ziel;
    const float rest = 1.0f - s.alpha / s.gewicht / 255.0f;
    const auto kanal = [&](float wert, int hinten) {
        return std::clamp(int(std::lround(wert / s.gewicht + rest * hinten)), 0, 255);
    };
    return qRgb(kanal(s.rot, qRed(ziel)), kanal(s.gruen, qGreen(ziel)), kanal(s.blau, qBlue(ziel)));
}

QImage alsPremultiplied(const QImage &bild)
{
    if (bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32_Premultiplied)
        return bild;
    return bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

Raster::Raster(QSize groesse, QColor hintergrund, QObject *parent)
    : QObject(parent), bild_(leeresBild(groesse, hintergrund)), hintergrund_(hintergrund)
{
}

void Raster::melden(QRect bereich)
{
    if (!bereich.isEmpty())
        emit geaendert(bereich);
}

QRect Raster::unterschied(const QImage &vorher) const
{
    if (vorher.size() != bild_.size() || vorher.format() != bild_.format())
        return bild_.rect();
    QRect bereich;
    for (int y = 0; y < bild_.height(); ++y) {
        const auto *alt = reinterpret_cast<const QRgb *>(vorher.constScanLine(y));
        const auto *neu = reinterpret_cast<const QRgb *>(bild_.constScanLine(y));
        int links = 0, rechts = bild_.width() - 1;
        while (links <= rechts && alt[links] == neu[links])
            ++links;
        if (links > rechts)
            continue;
        while (alt[rechts] == neu[rechts])
            --rechts;
        bereich |= QRect(links, y, rechts - links + 1, 1);
    }
    return bereich;
}

void Raster::GroesseSetzen(QSize groesse)
{
    const QRect vorher = bild_.rect();
    QImage neu = leeresBild(groesse, hintergrund_);
    QPainter maler(&neu);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(0, 0, bild_);
    maler.end();
    bild_ = std::move(neu);
    // A view of the old size must clear what now lies outside.
    melden(vorher | bild_.rect());
}

void Raster::HintergrundSetzen(QColor farbe)
{
    hintergrund_ = farbe;
    Leeren();
}

void Raster::Leeren()
{
    bild_.fill(hintergrund_);
    melden(bild_.rect());
}

void Raster::BildSetzen(const QImage &bild)
{
    // Only what differs is reported: a rubber band put back over the same
    // picture repaints no more than the shape it takes away.
    const QImage vorher = bild_;
    bild_ = leeresBild(bild_.size(), hintergrund_);
    QPainter maler(&bild_);
    maler.drawImage(0, 0, bild);
    maler.end();
    melden(unterschied(vorher));
}

std::optional<QRgb> Raster::Pixel(int x, int y) const
{
    if (!bild_.valid(x, y))
        return std::nullopt;
    return bild_.pixel(x, y) | 0xFF000000u;
}

void Raster::PixelSetzen(int x, int y, QColor farbe)
{
    if (!bild_.valid(x, y))
        return;
    bild_.setPixel(x, y, farbe.rgb());
    melden(QRect(x, y, 1, 1));
}

void Raster::BlockSetzen(QRect block, QColor farbe)
{
    const QRect teil = block.intersected(bild_.rect());
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild_.scanLine(y));
        std::fill(zeile + teil.left(), zeile + teil.right() + 1, farbe.rgb());
    }
    melden(teil);
}

QRect Raster::quadratSetzen(QPoint mitte, int breite, QRgb farbe)
{
    const QRect quadrat(mitte.x() - breite / 2, mitte.y() - breite / 2, breite, breite);
    const QRect teil = quadrat.intersected(bild_.rect());
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild_.scanLine(y));
        std::fill(zeile + teil.left(), zeile + teil.right() + 1, farbe);
    }
    return teil;
}

void Raster::LinieZeichnen(QPoint von, QPoint bis, QColor farbe, int stiftbreite)
{
    // Bresenham, stopping before the end point.
    const int dx = std::abs(bis.x() - von.x()), sx = von.x() < bis.x() ? 1 : -1;
    const int dy = -std::abs(bis.y() - von.y()), sy = von.y() < bis.y() ? 1 : -1;
    int fehler = dx + dy;
    QPoint p = von;
    QRect bereich;
    while (p != bis) {
        bereich |= quadratSetzen(p, std::max(1, stiftbreite), farbe.rgb());
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            p.rx() += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            p.ry() += sy;
        }
    }
    melden(bereich);
}

void Raster::RechteckZeichnen(QPoint ecke, QPoint gegenecke, QColor farbe, int stiftbreite, bool gefuellt)
{
    const int links = std::min(ecke.x(), gegenecke.x()), rechts = std::max(ecke.x(), gegenecke.x());
    const int oben = std::min(ecke.y(), gegenecke.y()), unten = std::max(ecke.y(), gegenecke.y());
    const int breite = std::max(1, stiftbreite);
    QRect bereich;
    if (gefuellt) {
        const QRect innen = QRect(QPoint(links, oben), QPoint(rechts, unten)).intersected(bild_.rect());
        for (int y = innen.top(); y <= innen.bottom(); ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(bild_.scanLine(y));
            std::fill(zeile + innen.left(), zeile + innen.right() + 1, farbe.rgb());
        }
        bereich = innen;
    }
    // The edges stay loops over the whole box: a box dragged far beyond the
    // raster costs only its perimeter.
    for (int x = links; x <= rechts; ++x) {
        bereich |= quadratSetzen(QPoint(x, oben), breite, farbe.rgb());
        bereich |= quadratSetzen(QPoint(x, unten), breite, farbe.rgb());
    }
    for (int y = oben; y <= unten; ++y) {
        bereich |= quadratSetzen(QPoint(links, y), breite, farbe.rgb());
        bereich |= quadratSetzen(QPoint(rechts, y), breite, farbe.rgb());
    }
    melden(bereich);
}

void Raster::KreisZeichnen(QPoint mitte, double radius, double aspekt, QColor farbe, int stiftbreite,
                           bool gefuellt)
{
    const double halbX = std::max(0.0, aspekt > 1.0 ? radius / aspekt : radius);
    const double halbY = std::max(0.0, aspekt > 1.0 ? radius : radius * aspekt);
    // The shape is the set of pixels whose centre lies within the semi-axes
    // plus half a pixel; its outline is the pixels of that set with a
    // 4-neighbour outside it, a gapless curve one pixel thick.
    const double ax = halbX + 0.5, ay = halbY + 0.5;
    const auto innen = [&](int dx, int dy) { return (dx / ax) * (dx / ax) + (dy / ay) * (dy / ay) < 1.0; };
    const int breite = std::max(1, stiftbreite);
    // Only pixels whose pen square can reach the raster are looked at, so a
    // shape dragged far beyond it costs no more than one inside it.
    const QRect erreichbar = bild_.rect().adjusted(-breite, -breite, breite, breite).translated(-mitte);
    const auto weite = [](double halbachse) { return int(std::min(std::ceil(halbachse), 1e9)); };
    const int vonX = std::max(-weite(ax), erreichbar.left()), bisX = std::min(weite(ax), erreichbar.right());
    const int vonY = std::max(-weite(ay), erreichbar.top()), bisY = std::min(weite(ay), erreichbar.bottom());
    QRect bereich;
    for (int dy = vonY; dy <= bisY; ++dy) {
        for (int dx = vonX; dx <= bisX; ++dx) {
            if (!innen(dx, dy))
                continue;
            const bool rand = !innen(dx - 1, dy) || !innen(dx + 1, dy) || !innen(dx, dy - 1) || !innen(dx, dy + 1);
            if (rand)
                bereich |= quadratSetzen(mitte + QPoint(dx, dy), breite, farbe.rgb());
            else if (gefuellt)
                bereich |= quadratSetzen(mitte + QPoint(dx, dy), 1, farbe.rgb());
        }
    }
    melden(bereich);
}

void Raster::FlaecheFuellen(QPoint start, QColor farbe)
{
    if (!bild_.valid(start))
        return;
    const QRgb alt = bild_.pixel(start);
    const QRgb neu = farbe.rgb();
    if (alt == neu)
        return;
    const auto gleich = [&](int x, int y) { return bild_.valid(x, y) && bild_.pixel(x, y) == alt; };
    // Span fill: each popped point fills its whole run of the row and queues
    // one point per run above and below.
    std::vector<QPoint> offen{start};
    QRect bereich;
    while (!offen.empty()) {
        const QPoint p = offen.back();
        offen.pop_back();
        if (!gleich(p.x(), p.y()))
            continue;
        int links = p.x(), rechts = p.x();
        while (gleich(links - 1, p.y()))
            --links;
        while (gleich(rechts + 1, p.y()))
            ++rechts;
        for (int x = links; x <= rechts; ++x)
            bild_.setPixel(x, p.y(), neu);
        bereich |= QRect(links, p.y(), rechts - links + 1, 1);
        for (int nachbar : {p.y() - 1, p.y() + 1}) {
            bool imLauf = false;
            for (int x = links; x <= rechts; ++x) {
                const bool passt = gleich(x, nachbar);
                if (passt && !imLauf)
                    offen.emplace_back(x, nachbar);
                imLauf = passt;
            }
        }
    }
    melden(bereich);
}

void Raster::TextSchreiben(QPoint obenLinks, const QString &text, const QFont &schrift, QColor farbe)
{
    QFont ohneGlaettung(schrift);
    ohneGlaettung.setStyleStrategy(QFont::NoAntialias);
    QString zeilen(text);
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Compared afterwards rather than measured: an italic overhang reaches
    // beyond the text's bounding box.
    const QImage vorher = bild_;
    QPainter maler(&bild_);
    maler.setFont(ohneGlaettung);
    maler.setPen(farbe);
    maler.drawText(QRectF(obenLinks, QSizeF(0, 0)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, zeilen);
    maler.end();
    melden(unterschied(vorher));
}

void Raster::BildMalen(const Bild &bild, QRect ziel, QPoint quellUrsprung, QSize quellGroesse)
{
    if (!bild.geladen() || ziel.isEmpty())
        return;
    if (quellGroesse.isEmpty())
        quellGroesse = bild.groesse;
    const QImage quelle = alsPremultiplied(bild.pixel);
    const auto spalten = achseAbtasten(ziel.width(), quellUrsprung.x(), quellGroesse.width(),
                                       bild.groesse.width(), quelle.width());
    const auto zeilen = achseAbtasten(ziel.height(), quellUrsprung.y(), quellGroesse.height(),
                                      bild.groesse.height(), quelle.height());
    const QRect teil = ziel.intersected(bild_.rect());
    if (teil.isEmpty())
        return;
    // Source rows are read front to back, each once per target row it feeds.
    std::vector<Summe> summen(size_t(teil.width()));
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        const Abtastung &zeile = zeilen[y - ziel.top()];
        if (zeile.anteile.isEmpty())
            continue;
        std::fill(summen.begin(), summen.end(), Summe{});
        for (int j = 0; j < zeile.anteile.size(); ++j)
            zeileAufsummieren(reinterpret_cast<const QRgb *>(quelle.constScanLine(zeile.erster + j)),
                              zeile.anteile[j], spalten, teil.left() - ziel.left(), summen);
        auto *punkte = reinterpret_cast<QRgb *>(bild_.scanLine(y));
        for (int x = teil.left(); x <= teil.right(); ++x)
            punkte[x] = mischen(summen[size_t(x - teil.left())], punkte[x]);
    }
    melden(teil);
}

bool Raster::Speichern(const QString &pfad) const
{
    // An RGB32 image is written with 24 bits per pixel: nothing is lost.
    QByteArray daten;
    QBuffer puffer(&daten);
    return puffer.open(QIODevice::WriteOnly) && bild_.save(&puffer, "BMP") && DateiSchreiben(pfad, daten);
}

} // namespace platform
