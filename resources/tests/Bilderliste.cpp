/*
 * Builds the table that drives the picture tests, pairing resource paths with pixel sizes. In
 * tst_bilder.cpp, groesse() loads each path and compares its size, while doppelteGroesse() derives
 * an "@2x" name from the same path and expects twice the size where that file exists. A picture
 * left out here is checked by neither.
 */
#include "Bilderliste.h"

QList<Bild> programmBilder()
{
    QList<Bild> bilder = {
        {QStringLiteral(":/bilder/splash.png"), QSize(404, 289)},
        {QStringLiteral(":/bilder/abschied.png"), QSize(478, 359)},
        // The English pictures for the two that carry words.
        {QStringLiteral(":/bilder/splash_en.png"), QSize(404, 289)},
        {QStringLiteral(":/bilder/abschied_en.png"), QSize(478, 359)},
        {QStringLiteral(":/bilder/telefon_r10.png"), QSize(51, 154)},
        {QStringLiteral(":/bilder/telefon_p60a.png"), QSize(54, 152)},
        {QStringLiteral(":/bilder/telefon_n60a.png"), QSize(61, 152)},
        {QStringLiteral(":/bilder/telefon_t60a.png"), QSize(58, 152)},
        {QStringLiteral(":/bilder/telefon_vx70.png"), QSize(60, 152)},
        {QStringLiteral(":/bilder/hintergrund.png"), QSize(9, 2)},
        {QStringLiteral(":/bilder/zeiger_link.png"), QSize(32, 32)},
        {QStringLiteral(":/bilder/programm.png"), QSize(64, 64)},
        {QStringLiteral(":/bilder/programm_256.png"), QSize(256, 256)},
    };
    const char *knoepfe[] = {
        "setup", "ende", "speichern", "abbruch", "uebertragen",
        "bild_lesen", "bild_sichern", "bild_loeschen", "bild_bearbeiten", "logo_bearbeiten",
        "editor_oeffnen", "editor_speichern", "editor_neu", "editor_senden", "rueckgaengig",
        "midi_lesen", "midi_loeschen", "klingeln", "schrift",
        "pinsel", "linie", "rechteck", "kreis", "ellipse", "fuellen", "text",
    };
    // Each name becomes a path: "setup" gives ":/bilder/knopf_setup.png" at 32 by 32.
    // QLatin1String reads the bytes as Latin-1, so the names must stay plain ASCII.
    for (const char *knopf : knoepfe)
        bilder.append({QStringLiteral(":/bilder/knopf_%1.png").arg(QLatin1String(knopf)), QSize(32, 32)});
    return bilder;
}
