#include "mdlKonverter.h"

#include "cDIBSection.h"
#include "cDIBSectionSave.h"
#include "Fehlerstreuung.h"

#include "link/ObjektLesen.h"
#include "platform/Datei.h"
#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Raster.h"

#include <QCoreApplication>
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

QByteArray LogoAusLeinwand(const QImage &leinwand, Farbreduktion reduktion)
{
    cDIBSection oberflaeche;
    oberflaeche.CreateFromPicture(reduktion == Farbreduktion::Fehlerstreuung ? FehlerStreuen(leinwand) : leinwand);
    return cDIBSectionSave::Daten16(oberflaeche, cDIBSectionSave::ReduktionZurueck);
}

namespace {

Logo ausBild(Logo logo)
{
    // A canvas of its own: several phones may be served at once.
    platform::Raster leinwand;
    LogoZeichnen(leinwand, logo.bild, logo.telefontyp, logo.optionen);
    logo.leinwand = leinwand.bild();
    logo.datei = LogoAusLeinwand(logo.leinwand, logo.optionen.reduktion);
    return logo;
}

} // namespace

Logo LogoErzeugen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen)
{
    return ausBild({.pfad = pfad,
                    .telefontyp = telefontyp,
                    .optionen = optionen,
                    .bild = LogoBildLaden(pfad, telefontyp),
                    .leinwand = {},
                    .datei = {}});
}

Logo LogoErzeugen(const Logo &vorher, const Logooptionen &optionen)
{
    Logo logo = vorher;
    logo.optionen = optionen;
    if (vorher.leer() || optionen.seitenverhaeltnisBeibehalten != vorher.optionen.seitenverhaeltnisBeibehalten)
        return ausBild(std::move(logo));
    if (optionen.reduktion != vorher.optionen.reduktion)
        logo.datei = LogoAusLeinwand(logo.leinwand, optionen.reduktion);
    return logo;
}

Logo LogoAnpassen(const QString &pfad, qint32 telefontyp, const Logooptionen &optionen)
{
    Logo logo = LogoErzeugen(pfad, telefontyp, optionen);
    LeinwandZeigen(logo);
    return logo;
}

void LeinwandZeigen(const Logo &logo)
{
    Leinwand().GroesseSetzen(logo.leinwand.size());
    Leinwand().BildSetzen(logo.leinwand);
    // A canvas that could not be saved must not leave the previous picture
    // behind to be taken for this one.
    if (!Leinwand().Speichern(VorschauDatei()))
        QFile::remove(VorschauDatei());
}

bool LogoUmwandeln(const Logo &logo, QString *fehlertext)
{
    const auto melden = [&](const QString &text) {
        if (fehlertext)
            *fehlertext = text;
        return false;
    };
    if (logo.datei.isEmpty())
        return melden(
            QCoreApplication::translate("mdlKonverter", "Das angepasste Bild konnte nicht umgewandelt werden."));
    if (!platform::DateiSchreiben(LogoDatei(), logo.datei))
        return melden(
            mdlKommunikation::SchreibFehlerText(mdlKommunikation::SchreibErgebnis::DateiFehler, LogoDatei()));
    return true;
}

} // namespace mdlKonverter
