#include "Klingeltondatei.h"

#include "Textklingelton.h"

#include "platform/Datei.h"
#include "platform/Dateiarten.h"
#include "platform/Spieldauer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace klingeltondatei {

namespace {

QString name(const QString &pfad) { return QDir::toNativeSeparators(pfad); }

Klingelton fehler(Klingelton::Fehler art, const QString &text) { return {art, text, Art::Midi, {}}; }

Klingelton textUmwandeln(Art art, const QByteArray &inhalt, const QString &pfad)
{
    const textklingelton::Umwandlung umwandlung =
        art == Art::Rtttl ? textklingelton::RtttlLesen(inhalt) : textklingelton::ImelodyLesen(inhalt);
    if (!umwandlung)
        return fehler(Klingelton::Fehler::Fehlerhaft,
                      QCoreApplication::translate("klingeltondatei", "Der Klingelton \"%1\" lässt sich nicht lesen: %2")
                          .arg(name(pfad), umwandlung.fehler));
    return {Klingelton::Fehler::Keiner, {}, art, umwandlung.midi};
}

} // namespace

std::optional<Art> ArtVonName(const QString &pfad)
{
    const platform::Dateiendung *endung = platform::EndungVon(pfad);
    if (!endung || endung->art != platform::Dateiart::Klingelton)
        return std::nullopt;
    if (endung->format == "rtttl")
        return Art::Rtttl;
    if (endung->format == "imelody")
        return Art::Imelody;
    return Art::Midi;
}

bool IstMidi(const QByteArray &inhalt) { return inhalt.startsWith("MThd"); }

std::optional<Art> ArtVonInhalt(const QByteArray &inhalt)
{
    if (IstMidi(inhalt))
        return Art::Midi;
    if (inhalt.trimmed().left(13).toUpper() == "BEGIN:IMELODY")
        return Art::Imelody;
    if (textklingelton::RtttlLesen(inhalt))
        return Art::Rtttl;
    return std::nullopt;
}

Klingelton Lesen(const QString &pfad, bool inhaltPruefen)
{
    using Fehler = Klingelton::Fehler;
    const platform::Dateiinhalt datei = platform::DateiLesen(pfad, GroessteDatei);
    if (datei.fehler == platform::Dateiinhalt::Fehler::Unlesbar)
        return fehler(Fehler::Unlesbar,
                      QCoreApplication::translate("klingeltondatei", "Die Datei \"%1\" konnte nicht gelesen werden.")
                          .arg(name(pfad)));
    if (datei.fehler == platform::Dateiinhalt::Fehler::Leer)
        return fehler(Fehler::Leer,
                      QCoreApplication::translate("klingeltondatei",
                                                  "Die Datei \"%1\" ist leer und wurde nicht übertragen.")
                          .arg(name(pfad)));
    if (datei.laenger)
        return fehler(Fehler::Unlesbar,
                      QCoreApplication::translate("klingeltondatei",
                                                  "Die Datei \"%1\" ist größer als %2 Bytes und kein Klingelton.")
                          .arg(name(pfad))
                          .arg(GroessteDatei));
    std::optional<Art> art = ArtVonName(pfad);
    if (!art || (inhaltPruefen && *art == Art::Midi && !IstMidi(datei.daten)))
        art = ArtVonInhalt(datei.daten);
    if (!art)
        return fehler(Fehler::UnbekannteArt,
                      QCoreApplication::translate("klingeltondatei",
                                                  "Die Datei \"%1\" ist kein Klingelton (MIDI, RTTTL oder iMelody).")
                          .arg(name(pfad)));
    if (*art != Art::Midi)
        return textUmwandeln(*art, datei.daten, pfad);
    return {Fehler::Keiner, {}, Art::Midi, datei.daten};
}

QString KuerzenFrage(double sekunden)
{
    return QCoreApplication::translate("klingeltondatei", "Soll eine gekürzte Fassung (%1 Sekunden) übertragen werden?")
        .arg(platform::GanzeSekunden(sekunden));
}

} // namespace klingeltondatei
