/*
 * Decodes a track's events one after the other and tells which of them FluidSynth would refuse.
 * lesen() takes the delta time, settles the status, either read or carried over, and then reads
 * what that status calls for. Because the running status lives on between calls, the events must
 * be read in file order.
 */
#include "MidiEreignis.h"

namespace platform {

bool FluidSynthVerwirft(const MidiEreignis &e)
{
    if (e.art == MidiEreignis::Art::SysEx)
        return e.status == 0xF7;
    if (e.art != MidiEreignis::Art::Meta)
        return false;
    switch (e.metaArt) {
    case 0x2F:
        return e.laenge != 0;
    case 0x51:
        return e.laenge != 3;
    case 0x54:
        return e.laenge != 5;
    case 0x58:
        return e.laenge != 4;
    case 0x59:
        return e.laenge != 2;
    default:
        return false;
    }
}

MidiEreignis::Stand MidiSpurleser::lesen(MidiEreignis &e)
{
    using Stand = MidiEreignis::Stand;
    // Cleared first, so an early return leaves nothing of the event before.
    e = MidiEreignis();
    // A number the track's end cuts off, or one of more than four bytes.
    const auto zahlFehlt = [this] { return l_.amEnde() ? Stand::Abgeschnitten : Stand::ZahlKaputt; };
    quint8 status;
    if (!l_.zahl(e.luecke))
        return zahlFehlt();
    if (!l_.byte(status))
        return Stand::Abgeschnitten;
    e.begonnen = true;
    if (status < 0x80) {
        // 0 can stand for none, since a channel status is at least 0x80.
        if (!laufend_)
            return Stand::OhneStatus;
        // The byte read was the first data byte of a running status.
        l_.zurueck();
        status = laufend_;
        e.laufend = true;
        e.nachMeta = nachMeta_;
    } else if (status < 0xF0) {
        laufend_ = status;
        nachMeta_ = false;
    } else {
        // laufend_ is kept, so a data byte after this event is still decoded, but marked with
        // nachMeta.
        nachMeta_ = true;
    }
    e.status = status;

    if (status == 0xFF) {
        e.art = MidiEreignis::Art::Meta;
        if (!l_.byte(e.metaArt))
            return Stand::Abgeschnitten;
        if (!l_.zahl(e.laenge))
            return zahlFehlt();
        e.von = l_.pos();
        return l_.ueberspringen(e.laenge) ? Stand::Gelesen : Stand::Abgeschnitten;
    }
    if (status == 0xF0 || status == 0xF7) {
        e.art = MidiEreignis::Art::SysEx;
        if (!l_.zahl(e.laenge))
            return zahlFehlt();
        e.von = l_.pos();
        return l_.ueberspringen(e.laenge) ? Stand::Gelesen : Stand::Abgeschnitten;
    }
    if (status > 0xF0)
        return Stand::Undefiniert;
    // datenLaenge() depends on e.status set above: 0xC5 takes one byte, 0x95 two.
    if (!l_.byte(e.daten1) || (e.datenLaenge() == 2 && !l_.byte(e.daten2)))
        return Stand::Abgeschnitten;
    return Stand::Gelesen;
}

} // namespace platform
