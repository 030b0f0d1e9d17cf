#include "mdlKonverter.h"

#include "cDIBSection.h"
#include "cDIBSectionSave.h"
#include "Fehlerstreuung.h"

#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Raster.h"

#include <QCoreApplication>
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

// convpre.tmp from the canvas. A canvas that could not be saved must not
// leave the previous picture behind to be sent in its place.
void leinwandSichern()
{
    if (!Leinwand().Speichern(VorschauDatei()))
        QFile::remove(VorschauDatei());
}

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

QRect Bildausschnitt(QSize bildGroesse, QSize rechteck, const Logooptionen &optionen)
{
    const QRect ganz(QPoint(0, 0), bildGroesse);
    if (!optionen.seitenverhaeltnisBeibehalten || bildGroesse.isEmpty() || rechteck.isEmpty())
        return ganz;
    // Compared in whole numbers, so a picture of the rectangle's own shape
    // is taken whole, exactly as without the option.
    const qint64 breiteMalHoehe = qint64(bildGroesse.width()) * rechteck.height();
    const qint64 hoeheMalBreite = qint64(bildGroesse.height()) * rechteck.width();
    if (breiteMalHoehe > hoeheMalBreite) {
        const int breite = int((hoeheMalBreite + rechteck.height() / 2) / rechteck.height());
        return QRect((bildGroesse.width() - breite) / 2, 0, breite, bildGroesse.height());
    }
    if (hoeheMalBreite > breiteMalHoehe) {
        const int hoehe = int((breiteMalHoehe + rechteck.width() / 2) / rechteck.width());
        return QRect(0, (bildGroesse.height() - hoehe) / 2, bildGroesse.width(), hoehe);
    }
    return ganz;
}

void LogoZeichnen(platform::Raster &leinwand, const platform::Bild &bild, qint32 telefontyp,
                  const Logooptionen &optionen)
{
    const QSize rechteck = Zeichenrechteck(telefontyp);
    leinwand.GroesseSetzen(LeinwandGroesse(telefontyp));
    leinwand.HintergrundSetzen(Knopfflaeche);
    leinwand.BildSetzen(platzhalter());
    if (bild.geladen()) {
        // The cut keeps the stretched drawing's shift by one picture pixel.
        const QRect ausschnitt = Bildausschnitt(bild.groesse, rechteck, optionen);
        leinwand.BildMalen(bild, QRect(QPoint(0, 0), rechteck), ausschnitt.topLeft() - QPoint(1, 1),
                           ausschnitt.size());
    } else {
        leinwand.BildMalen(platform::Bild(platzhalter()), QRect(QPoint(0, 0), rechteck));
    }
}

platform::Bild LogoAnpassen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen)
{
    const platform::Bild bild = LogoBildLaden(pfad, telefontyp);
    LogoAnpassen(bild, telefontyp, optionen);
    return bild;
}

void LogoAnpassen(const platform::Bild &bild, qint32 telefontyp, const Logooptionen &optionen)
{
    LogoZeichnen(Leinwand(), bild, telefontyp, optionen);
    leinwandSichern();
}

void LeinwandZuruecksetzen(const QImage &leinwand)
{
    Leinwand().GroesseSetzen(leinwand.size());
    Leinwand().BildSetzen(leinwand);
    leinwandSichern();
}

std::optional<QByteArray> LogoAusLeinwand(const QImage &leinwand, Farbreduktion reduktion)
{
    cDIBSection oberflaeche;
    oberflaeche.CreateFromPicture(reduktion == Farbreduktion::Fehlerstreuung ? FehlerStreuen(leinwand) : leinwand);
    const QByteArray daten = cDIBSectionSave::Daten16(oberflaeche, cDIBSectionSave::ReduktionZurueck);
    if (daten.isEmpty())
        return std::nullopt;
    return daten;
}

std::optional<QByteArray> LogoErzeugen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen)
{
    const platform::Bild bild = LogoBildLaden(pfad, telefontyp);
    if (!bild.geladen())
        return std::nullopt;
    // A canvas of its own: several phones may be served at once.
    platform::Raster leinwand;
    LogoZeichnen(leinwand, bild, telefontyp, optionen);
    return LogoAusLeinwand(leinwand.bild(), optionen.reduktion);
}

std::optional<QByteArray> LogoErzeugen(const QString &pfad, qint32 telefontyp, Farbreduktion reduktion)
{
    return LogoErzeugen(pfad, telefontyp, Logooptionen{.reduktion = reduktion});
}

bool LogoUmwandeln(QString *fehlertext, Farbreduktion reduktion)
{
    const auto melden = [&](const QString &text) {
        if (fehlertext)
            *fehlertext = text;
        return false;
    };
    const platform::Bild vorschau = platform::BildLaden(VorschauDatei());
    if (!vorschau.geladen())
        return melden(QCoreApplication::translate("mdlKonverter", "Das angepasste Bild konnte nicht gelesen werden."));

    cDIBSection oberflaeche;
    oberflaeche.CreateFromPicture(reduktion == Farbreduktion::Fehlerstreuung ? FehlerStreuen(vorschau.pixel)
                                                                             : vorschau.pixel);
    if (!oberflaeche.DIBSectionBitsPtr())
        return melden(
            QCoreApplication::translate("mdlKonverter", "Das angepasste Bild konnte nicht umgewandelt werden."));

    const cDIBSectionSave::Fehler fehler = cDIBSectionSave().Save(
        LogoDatei(), oberflaeche, nullptr, cDIBSectionSave::Farbtiefe16, cDIBSectionSave::ReduktionZurueck);
    if (fehler)
        return melden(QCoreApplication::translate("mdlKonverter", "Die Datei %1 konnte nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(LogoDatei()), fehler.Beschreibung));
    return true;
}

} // namespace mdlKonverter
