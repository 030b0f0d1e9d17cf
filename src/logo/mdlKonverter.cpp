#include "mdlKonverter.h"

#include "cDIBSection.h"
#include "cDIBSectionSave.h"
#include "Fehlerstreuung.h"

#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Raster.h"
#include "platform/Telefontyp.h"

#include <QDir>
#include <QFile>

namespace mdlKonverter {

namespace {

// The white 3 × 3 picture that marks the canvas's corner and stands in for
// a picture that cannot be read.
QImage platzhalter()
{
    QImage weiss(3, 3, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    return weiss;
}

// A shrunk photo is decoded as large as the area average needs, and at
// least as large as the largest preview box (2363 × 1178 twips), so the
// picture handed back also serves the preview unblurred.
QSize decodierGroesse(QSize rechteck) { return platform::DecodierGroesseFuer(rechteck).expandedTo(QSize(158, 79)); }

} // namespace

QSize Zeichenrechteck(qint32 telefontyp)
{
    if (const platform::Modell *modell = platform::ModellFuer(telefontyp))
        return modell->zeichenrechteck();
    // No model: the canvas keeps pic2's design size (15 × 11 inside its border).
    return {14, 10};
}

QSize LeinwandGroesse(qint32 telefontyp)
{
    return Zeichenrechteck(telefontyp) + QSize(1, 1);
}

platform::Raster &Leinwand()
{
    static platform::Raster leinwand(LeinwandGroesse(0), Knopfflaeche);
    return leinwand;
}

QString VorschauDatei() { return platform::KonfigOrdner() + QStringLiteral("/convpre.tmp"); }
QString LogoDatei() { return platform::KonfigOrdner() + QStringLiteral("/conv.bmp"); }

platform::Bild LogoBildLaden(const QString &pfad, qint32 telefontyp)
{
    return platform::BildLaden(pfad, decodierGroesse(Zeichenrechteck(telefontyp)));
}

void LogoZeichnen(platform::Raster &leinwand, const platform::Bild &bild, qint32 telefontyp)
{
    const QSize rechteck = Zeichenrechteck(telefontyp);
    leinwand.GroesseSetzen(LeinwandGroesse(telefontyp));
    leinwand.HintergrundSetzen(Knopfflaeche);
    leinwand.BildSetzen(platzhalter());
    if (bild.geladen())
        leinwand.BildMalen(bild, QRect(QPoint(0, 0), rechteck), QPoint(-1, -1));
    else
        leinwand.BildMalen(platform::Bild(platzhalter()), QRect(QPoint(0, 0), rechteck));
}

platform::Bild LogoAnpassen(const QString &pfad)
{
    platform::Raster &leinwand = Leinwand();
    const platform::Bild bild = LogoBildLaden(pfad, Telefontyp);
    LogoZeichnen(leinwand, bild, Telefontyp);

    // A canvas that could not be saved must not leave the previous picture
    // behind to be sent in its place.
    if (!leinwand.Speichern(VorschauDatei()))
        QFile::remove(VorschauDatei());
    return bild;
}

std::optional<QByteArray> LogoErzeugen(const QString &pfad, qint32 telefontyp, Farbreduktion reduktion)
{
    const platform::Bild bild = LogoBildLaden(pfad, telefontyp);
    if (!bild.geladen())
        return std::nullopt;
    // A canvas of its own: several phones may be served at once.
    platform::Raster leinwand;
    LogoZeichnen(leinwand, bild, telefontyp);
    cDIBSection oberflaeche;
    oberflaeche.CreateFromPicture(reduktion == Farbreduktion::Fehlerstreuung ? FehlerStreuen(leinwand.bild())
                                                                            : leinwand.bild());
    const QByteArray daten = cDIBSectionSave::Daten16(oberflaeche, cDIBSectionSave::ReduktionZurueck);
    if (daten.isEmpty())
        return std::nullopt;
    return daten;
}

bool LogoUmwandeln(QString *fehlertext)
{
    const auto melden = [&](const QString &text) {
        if (fehlertext)
            *fehlertext = text;
        return false;
    };
    const platform::Bild vorschau = platform::BildLaden(VorschauDatei());
    if (!vorschau.geladen())
        return melden(QStringLiteral("Das angepasste Bild konnte nicht gelesen werden."));

    cDIBSection oberflaeche;
    oberflaeche.CreateFromPicture(vorschau.pixel);
    if (!oberflaeche.DIBSectionBitsPtr())
        return melden(QStringLiteral("Das angepasste Bild konnte nicht umgewandelt werden."));

    const cDIBSectionSave::Fehler fehler = cDIBSectionSave().Save(
        LogoDatei(), oberflaeche, nullptr, cDIBSectionSave::Farbtiefe16, cDIBSectionSave::ReduktionZurueck);
    if (fehler)
        return melden(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(LogoDatei()), fehler.Beschreibung));
    return true;
}

} // namespace mdlKonverter
