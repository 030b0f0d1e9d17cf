/*
 * Turns a path into the MIDI bytes for the phone, or into a German refusal. Lesen reads the file
 * up to a size limit, settles its kind by name and otherwise by content, and then either converts
 * a text ringtone or passes MIDI bytes on unchanged, checked first if the caller wants it. That
 * check walks the file chunk by chunk: midiKopf gives the start and the number of tracks,
 * spurLesbar decodes each track. No state is kept between calls.
 */
#include "Klingeltondatei.h"

#include "Textklingelton.h"

#include "platform/Datei.h"
#include "platform/Dateiarten.h"
#include "platform/MidiEreignis.h"
#include "platform/Spieldauer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace klingeltondatei {

namespace {

QString name(const QString &pfad) { return QDir::toNativeSeparators(pfad); }

// The kind is a mere filler on failure; callers have to look at the error before they use kind or
// bytes.
Klingelton fehler(Klingelton::Fehler art, const QString &text) { return {art, text, Art::Midi, {}}; }

// Must not be called for Art::Midi: whatever is not Rtttl goes to the iMelody reader.
Klingelton textUmwandeln(Art art, const QByteArray &inhalt, const QString &pfad)
{
    const textklingelton::Umwandlung umwandlung =
        art == Art::Rtttl ? textklingelton::RtttlLesen(inhalt) : textklingelton::ImelodyLesen(inhalt);
    // Both values go into a single arg call, so that a "%2" within the file name is not taken for
    // a placeholder.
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
    // Every other ringtone ending counts as MIDI, so a new text format in the table needs its own
    // case above.
    return Art::Midi;
}

bool IstMidi(const QByteArray &inhalt) { return inhalt.startsWith("MThd"); }

namespace {

// The header chunk: where the first chunk after it starts, and how many
// tracks it counts; nothing for a header no reader can take.
std::optional<std::pair<qsizetype, quint32>> midiKopf(const QByteArray &d)
{
    // 14 bytes are the shortest header: name and length with four each, then format, track count
    // and division with two each.
    if (d.size() < 14 || !IstMidi(d))
        return std::nullopt;
    const quint32 kopfLaenge = platform::GrossEndig(d, 4, 4);
    const quint32 format = platform::GrossEndig(d, 8, 2);
    const quint32 spurzahl = platform::GrossEndig(d, 10, 2);
    const quint32 teilung = platform::GrossEndig(d, 12, 2);
    // The length may exceed 6, as longer headers are allowed, but must lie within the file: one of
    // 14 bytes can hold a length of 6 at most.
    if (kopfLaenge < 6 || kopfLaenge > quint32(d.size() - 8) || format > 2 || spurzahl == 0 || teilung == 0)
        return std::nullopt;
    // SMPTE time: a negative frame rate and ticks per frame.
    if ((teilung & 0x8000) && (-qint8(teilung >> 8) <= 0 || (teilung & 0xFF) == 0))
        return std::nullopt;
    return std::pair{qsizetype(8 + kopfLaenge), spurzahl};
}

// Every event of the track decodes, up to the track's end.
bool spurLesbar(const QByteArray &d, qsizetype von, qsizetype bis)
{
    platform::MidiSpurleser spur(d, von, bis);
    platform::MidiEreignis ereignis;
    while (!spur.amEnde()) {
        if (spur.lesen(ereignis) != platform::MidiEreignis::Stand::Gelesen)
            return false;
    }
    return true;
}

} // namespace

bool IstGueltigeMidi(const QByteArray &inhalt)
{
    const auto kopf = midiKopf(inhalt);
    if (!kopf)
        return false;
    auto [pos, spuren] = *kopf;
    while (spuren > 0) {
        if (pos + 8 > inhalt.size())
            return false;
        // Computed in 64 bits, since the length field can reach 4 GiB. A track at 14 with length
        // 20 ends at 42, where the next chunk starts.
        const qint64 ende = pos + 8 + qint64(platform::GrossEndig(inhalt, pos + 4, 4));
        if (ende > inhalt.size())
            return false;
        // Only tracks count down. Other chunks are stepped over, yet they too must end within the
        // file. Each round advances at least 8 bytes, so a header that counts too many tracks runs
        // into the end and fails.
        if (inhalt.mid(pos, 4) == "MTrk") {
            if (!spurLesbar(inhalt, pos + 8, qsizetype(ende)))
                return false;
            --spuren;
        }
        pos = qsizetype(ende);
    }
    // Bytes after the last counted track are not looked at.
    return true;
}

std::optional<Art> ArtVonInhalt(const QByteArray &inhalt)
{
    if (IstMidi(inhalt))
        return Art::Midi;
    if (inhalt.trimmed().left(13).toUpper() == "BEGIN:IMELODY")
        return Art::Imelody;
    // Tried last because it is a full parse and not a look at the first bytes. An RTTTL text with
    // a mistake is therefore of no known kind here, while under an RTTTL name it gets the message
    // with the mistake.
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
    // Refused before the kind is settled, since only part of the file may have been read.
    if (datei.laenger)
        return fehler(Fehler::Unlesbar,
                      QCoreApplication::translate("klingeltondatei",
                                                  "Die Datei \"%1\" ist größer als %2 Bytes und kein Klingelton.")
                          .arg(name(pfad))
                          .arg(GroessteDatei));
    // The name wins over the content: MIDI bytes under an RTTTL name go to the RTTTL reader.
    std::optional<Art> art = ArtVonName(pfad);
    if (!art)
        art = ArtVonInhalt(datei.daten);
    if (!art)
        return fehler(Fehler::UnbekannteArt,
                      QCoreApplication::translate("klingeltondatei",
                                                  "Die Datei \"%1\" ist kein Klingelton (MIDI, RTTTL oder iMelody).")
                          .arg(name(pfad)));
    // Text ringtones leave here, so inhaltPruefen has no effect on them.
    if (*art != Art::Midi)
        return textUmwandeln(*art, datei.daten, pfad);
    if (inhaltPruefen && !IstGueltigeMidi(datei.daten))
        return fehler(Fehler::KeineMidi,
                      QCoreApplication::translate("klingeltondatei",
                                                  "Die Datei \"%1\" ist keine gültige MIDI-Datei und für das "
                                                  "Telefon nicht geeignet.")
                          .arg(name(pfad)));
    return {Fehler::Keiner, {}, Art::Midi, datei.daten};
}

// Only builds the text; asking and judging the answer are the caller's part.
QString KuerzenFrage(double sekunden)
{
    return QCoreApplication::translate("klingeltondatei", "Soll eine gekürzte Fassung (%1 Sekunden) übertragen werden?")
        .arg(platform::GanzeSekunden(sekunden));
}

} // namespace klingeltondatei
