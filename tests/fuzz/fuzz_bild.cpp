// Picture files through loading (BildLaden) and the logo conversion with
// its work files: stretched into the model's canvas and reduced to the
// 16-colour BMP for the phone (LogoAnpassen, convpre.tmp), that file written
// as the send writes it (LogoUmwandeln, conv.bmp).
//
// Input: the picture file; the model is the file's size modulo 6 (0: none).
//
// Properties: a loaded picture is of a sane size; the canvas file has the
// model's canvas size, white in the drawing rectangle when the picture cannot
// be read; conv.bmp is a 4-bit BMP of the canvas size (one column wider, as the
// phone takes it) with at most 16 colours.
// libFuzzer's memory and time limits stand for "no giant allocation, no
// endless decode".

#include "Fuzzhilfe.h"

#include "logo/mdlKonverter.h"
#include "platform/Bild.h"
#include "platform/Datei.h"
#include "platform/ProgrammOrdner.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

namespace {

// The BMP header fields conv.bmp must have for a canvas of `leinwand`: the
// phone's format is one column wider than the canvas.
void logoPruefen(const QSize &leinwand)
{
    const QSize groesse = leinwand + QSize(1, 0);
    QFile datei(mdlKonverter::LogoDatei());
    PRUEFEN(datei.open(QIODevice::ReadOnly), "conv.bmp fehlt");
    const QByteArray d = datei.readAll();
    PRUEFEN(d.size() >= 118 && d.startsWith("BM"), "conv.bmp ist keine BMP-Datei");
    const auto feld32 = [&d](int an) { return qFromLittleEndian<qint32>(d.constData() + an); };
    const auto feld16 = [&d](int an) { return qFromLittleEndian<quint16>(d.constData() + an); };
    PRUEFEN(feld32(18) == groesse.width() && feld32(22) == groesse.height(), "conv.bmp hat nicht die Leinwandgröße");
    PRUEFEN(feld16(28) == 4, "conv.bmp ist nicht 4 Bit tief");
    const qint64 zeile = (qint64(groesse.width()) * 4 + 31) / 32 * 4;
    PRUEFEN(d.size() == 118 + zeile * groesse.height() && feld32(2) == d.size(), "conv.bmp hat nicht seine Länge");
    const QImage bild = QImage::fromData(d, "BMP");
    PRUEFEN(bild.size() == groesse && bild.colorCount() <= 16, "conv.bmp ist kein Bild mit 16 Farben");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QGuiApplication>();
    fuzz::programmOrdnerAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QString pfad = platform::KonfigOrdner() + QStringLiteral("/eingabe.bild");
    PRUEFEN(platform::DateiSchreiben(pfad, QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse))),
            "die Eingabe lässt sich nicht schreiben");
    const qint32 telefontyp = qint32(groesse % 6);

    const platform::Bild bild = platform::BildLaden(pfad);
    if (bild.geladen()) {
        PRUEFEN(bild.groesse.width() <= 20000 && bild.groesse.height() <= 20000
                    && qint64(bild.groesse.width()) * bild.groesse.height() <= 50'000'000,
                "ein Bild übergroßer Angabe wurde geladen");
        PRUEFEN(bild.pixel.size() == bild.groesse, "ein ganz geladenes Bild hat nicht seine Größe");
    }

    const mdlKonverter::Logo angepasst = mdlKonverter::LogoAnpassen(pfad, telefontyp);
    PRUEFEN(angepasst.geladen() == bild.geladen(), "Anpassen und Laden sind sich uneins");
    const QSize leinwand = mdlKonverter::LeinwandGroesse(telefontyp);
    const QImage vorschau(mdlKonverter::VorschauDatei());
    PRUEFEN(vorschau.size() == leinwand, "convpre.tmp hat nicht die Leinwandgröße");
    if (!angepasst.geladen()) {
        const QSize rechteck = mdlKonverter::Zeichenrechteck(telefontyp);
        for (int y = 0; y < rechteck.height(); ++y)
            for (int x = 0; x < rechteck.width(); ++x)
                PRUEFEN(vorschau.pixel(x, y) == qRgb(255, 255, 255), "ein unlesbares Bild ist nicht weiß");
    }

    QString fehler;
    PRUEFEN(mdlKonverter::LogoUmwandeln(angepasst, &fehler), "LogoUmwandeln scheitert");
    logoPruefen(leinwand);
    return 0;
}
