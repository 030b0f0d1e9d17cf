#pragma once

#include "Fuzzhilfe.h"
#include "Leseregel.h"

#include "link/ObjektLesen.h"
#include "platform/Datei.h"
#include "platform/ProgrammOrdner.h"

#include <functional>

// One read of a reply into a file that already holds an earlier object:
// the file then holds exactly what the reading rule gives, or it is left
// byte for byte as it was.
inline void lesenPruefen(const QByteArray &antwort, const leseregel::Form &form,
                         const std::function<mdlKommunikation::SchreibErgebnis(const QString &)> &schreiben)
{
    static const QByteArray Alt = QByteArrayLiteral("das alte Objekt\0mit Nullbyte");
    const QString pfad = platform::KonfigOrdner() + QStringLiteral("/gelesen.bin");
    static bool altLiegt = false;
    if (!altLiegt)
        PRUEFEN(platform::DateiSchreiben(pfad, Alt), "die alte Datei lässt sich nicht anlegen");

    const std::optional<QByteArray> erwartet = leseregel::objekt(antwort, form);
    const mdlKommunikation::SchreibErgebnis ergebnis = schreiben(pfad);
    const QByteArray inhalt = leseregel::dateiInhalt(pfad);
    altLiegt = inhalt == Alt;
    PRUEFEN(ergebnis != mdlKommunikation::SchreibErgebnis::DateiFehler, "Dateifehler");
    if (erwartet) {
        PRUEFEN(ergebnis == mdlKommunikation::SchreibErgebnis::Geschrieben, "eine richtige Antwort wurde abgelehnt");
        PRUEFEN(inhalt == *erwartet, "die Datei hält nicht das Objekt der Antwort");
    } else {
        PRUEFEN(ergebnis == mdlKommunikation::SchreibErgebnis::AntwortFehlerhaft, "eine falsche Antwort wurde gelesen");
        PRUEFEN(inhalt == Alt, "die alte Datei wurde verändert");
    }
}
