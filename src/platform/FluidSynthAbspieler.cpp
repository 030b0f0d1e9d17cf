#include "FluidSynthAbspieler.h"

#include "Datei.h"
#include "MidiEreignis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

namespace {

// After the last event of a piece its notes sound out this long (ms).
constexpr int Ausklang = 250;
// FluidSynth's own clock may run a little apart from the tempo map; a piece
// still playing this long after its end is ended (ms).
constexpr int Nachlauf = 1000;
// FluidSynth reads the header's track count wrongly from 128 on (its low
// byte signed, its high byte shifted by 16): as no track at all, or as tens
// of thousands, read on into whatever follows the tracks.
constexpr quint32 GroessteSpurzahl = 127;

// What the player needs of a Standard MIDI File: its tempo map and its end.
struct Zeitplan {
    int teilung = 96;            // ticks per quarter note
    double smpteTicksProSek = 0; // > 0 for SMPTE time division
    std::map<long, int> tempi;   // tick -> microseconds per quarter note
    long endTick = 0;
    // FluidSynth refuses the whole file and would play nothing of it.
    bool verworfen = false;

    double msBeiTick(long tick) const
    {
        if (smpteTicksProSek > 0)
            return tick * 1000.0 / smpteTicksProSek;
        double ms = 0;
        long letzter = 0;
        int tempo = 500000;
        for (const auto &[t, us] : tempi) {
            if (t >= tick)
                break;
            // In double: hours of rests at the slowest tempo overflow any integer.
            ms += double(t - letzter) * tempo / 1000.0 / teilung;
            letzter = t;
            tempo = us;
        }
        return ms + double(tick - letzter) * tempo / 1000.0 / teilung;
    }
};

// A file may claim hours of rests at the slowest tempo, far more
// milliseconds than an int holds; times beyond a day are shown as a day.
constexpr double LaengsteMs = 24.0 * 3600.0 * 1000.0;

int ganzeMs(double ms)
{
    if (!(ms > 0)) // also NaN
        return 0;
    return static_cast<int>(std::min(ms, LaengsteMs) + 0.5);
}

// One track: its events up to the end (or up to where it is cut off). False
// when FluidSynth would read past the track's end into the next chunk, or
// read the track otherwise: an event that runs over the end of a track lying
// whole in the file, or a data byte without a running status. Only a channel
// message leaves one, as the standard has it: FluidSynth would take a meta
// event's or a System Exclusive's status for the next data byte instead.
bool spurLesen(const QByteArray &d, qsizetype von, qsizetype bis, Zeitplan &plan)
{
    using Stand = MidiEreignis::Stand;
    MidiSpurleser leser(d, von, bis);
    long tick = 0;
    while (!leser.amEnde()) {
        MidiEreignis e;
        const Stand stand = leser.lesen(e);
        // However the rest of the event reads.
        if (e.nachMeta)
            return false;
        switch (stand) {
        case Stand::Gelesen:
            break;
        // A damaged event: FluidSynth refuses the whole file and plays nothing.
        case Stand::ZahlKaputt:
        case Stand::Undefiniert:
            plan.verworfen = true;
            return true;
        case Stand::Abgeschnitten:
            // At the end of the file FluidSynth stops too.
            return bis == d.size();
        case Stand::OhneStatus:
            return false;
        }
        if (FluidSynthVerwirft(e)) {
            plan.verworfen = true;
            return true;
        }
        tick += long(e.luecke);
        if (e.art == MidiEreignis::Art::SysEx)
            continue;
        if (e.art == MidiEreignis::Art::Meta && e.metaArt == 0x51 && e.laenge == 3)
            plan.tempi[tick] = static_cast<int>(GrossEndig(d, e.von, 3));
        plan.endTick = std::max(plan.endTick, tick);
        if (e.spurende())
            return true;
    }
    return true;
}

// FluidSynth reads the tracks the header counts one after the other, right
// after a header of six bytes, and trusts what it reads: a chunk of another
// kind where it expects a track, or a track it reads differently from this
// reader, puts it at a place in the file where it may loop for ever (a
// negative chunk length walks it back). Such a file is refused here: taken is
// only what FluidSynth reads track by track as this reader does.
std::optional<Zeitplan> zeitplanLesen(const QByteArray &d)
{
    if (d.size() < 14 || !d.startsWith("MThd") || GrossEndig(d, 4, 4) != 6)
        return std::nullopt;
    const quint32 format = GrossEndig(d, 8, 2);
    const quint32 spurzahl = GrossEndig(d, 10, 2);
    const quint32 teilung = GrossEndig(d, 12, 2);
    if (format > 2 || teilung == 0 || spurzahl == 0 || spurzahl > GroessteSpurzahl)
        return std::nullopt;
    Zeitplan plan;
    if (teilung & 0x8000) {
        const int fps = -static_cast<qint8>(teilung >> 8);
        const int tpf = teilung & 0xFF;
        if (fps <= 0 || tpf <= 0)
            return std::nullopt;
        plan.smpteTicksProSek = (fps == 29 ? 29.97 : fps) * tpf;
    } else {
        plan.teilung = static_cast<int>(teilung);
    }
    quint32 spuren = 0;
    qsizetype pos = 14;
    // Past the file's end FluidSynth fails to load the file and plays nothing.
    for (; spuren < spurzahl && pos + 8 <= d.size(); ++spuren) {
        const quint32 laenge = GrossEndig(d, pos + 4, 4);
        // FluidSynth takes the length as a signed int.
        if (d.mid(pos, 4) != "MTrk" || laenge > quint32(std::numeric_limits<qint32>::max()))
            return std::nullopt;
        const qsizetype ende = pos + 8 + qsizetype(laenge);
        if (!spurLesen(d, pos + 8, std::min<qsizetype>(d.size(), ende), plan))
            return std::nullopt;
        pos = ende;
    }
    if (spuren == 0)
        return std::nullopt;
    return plan;
}

void stilleLogs()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        for (int stufe : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(stufe, nullptr, nullptr);
    });
}

bool istDatei(const QString &pfad)
{
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

} // namespace

struct FluidSynthAbspieler::Fluid {
    fluid_settings_t *einstellungen = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *spieler = nullptr;
    fluid_audio_driver_t *treiber = nullptr;
    // Held while audio is rendered and while the player is changed.
    std::mutex sperre;

    bool synthVersucht = false;
    bool synthOk = false;
    QString soundfont;
    QString ausgabeFehler;
    QString fehler;

    bool offen = false;
    bool spielt = false;
    QByteArray daten;
    Zeitplan plan;
    int laengeMs = 0;
    // Where Stop left the piece (tick): a stopped FluidSynth player counts as
    // done, so Play starts a new one there. The position until it is passed.
    long gehaltenBei = 0;
    // Frames rendered since the position was last set to `gestelltMs`: the
    // end by the clock when FluidSynth's own never comes (a tempo of 0 stops
    // its tick; a tick beyond an int wraps).
    std::atomic<qint64> gerendert{0};
    int gestelltMs = 0;

    static int rueckruf(void *wer, int laenge, int, float **, int nout, float **out)
    {
        auto *f = static_cast<Fluid *>(wer);
        std::lock_guard<std::mutex> halt(f->sperre);
        f->gerendert += laenge;
        if (nout >= 2)
            return fluid_synth_write_float(f->synth, laenge, out[0], 0, 1, out[1], 0, 1);
        for (int i = 0; i < nout; ++i)
            std::memset(out[i], 0, sizeof(float) * laenge);
        return FLUID_OK;
    }

    // With the lock held.
    void spielerWeg()
    {
        if (spieler) {
            fluid_player_stop(spieler);
            delete_fluid_player(spieler);
            spieler = nullptr;
        }
        if (synth)
            fluid_synth_all_sounds_off(synth, -1);
    }
};

FluidSynthAbspieler::FluidSynthAbspieler(std::function<std::optional<QString>()> soundfontEinstellung, Ausgabe ausgabe,
                                         QObject *parent)
    : MidiAbspieler(parent)
    , f_(std::make_unique<Fluid>())
    , soundfontEinstellung_(std::move(soundfontEinstellung))
    , ausgabe_(ausgabe)
    , takt_(new QTimer(this))
{
    // Only while a piece plays: the position display and the end.
    takt_->setInterval(100);
    connect(takt_, &QTimer::timeout, this, [this] {
        endePruefen();
        if (f_->spielt)
            emit zustandGeaendert();
    });
}

FluidSynthAbspieler::~FluidSynthAbspieler()
{
    if (f_->treiber)
        delete_fluid_audio_driver(f_->treiber);
    f_->treiber = nullptr;
    f_->spielerWeg();
    if (f_->synth)
        delete_fluid_synth(f_->synth);
    if (f_->einstellungen)
        delete_fluid_settings(f_->einstellungen);
}

QString FluidSynthAbspieler::SoundfontWaehlen(const std::optional<QString> &eingestellt)
{
    const QString gesetzt = eingestellt.value_or(QString()).trimmed();
    if (!gesetzt.isEmpty() && istDatei(gesetzt))
        return gesetzt;
    stilleLogs();
    QStringList kandidaten;
    if (fluid_settings_t *s = new_fluid_settings()) {
        char *vorgabe = nullptr;
        if (fluid_settings_getstr_default(s, "synth.default-soundfont", &vorgabe) == FLUID_OK && vorgabe)
            kandidaten << QString::fromLocal8Bit(vorgabe);
        delete_fluid_settings(s);
    }
    kandidaten << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
               << QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3")
               << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    for (const QString &k : kandidaten)
        if (istDatei(k))
            return k;
    return QString();
}

bool FluidSynthAbspieler::MidiPruefen(const QByteArray &daten, int *laengeMs)
{
    const auto plan = zeitplanLesen(daten);
    if (!plan || plan->verworfen)
        return false;
    if (laengeMs)
        *laengeMs = ganzeMs(plan->msBeiTick(plan->endTick));
    return true;
}

bool FluidSynthAbspieler::synthBereit()
{
    Fluid &f = *f_;
    if (f.synthVersucht)
        return f.synthOk;
    f.synthVersucht = true;
    stilleLogs();
    f.einstellungen = new_fluid_settings();
    if (!f.einstellungen) {
        f.ausgabeFehler = QCoreApplication::translate("FluidSynthAbspieler", "FluidSynth nicht verfügbar");
        return false;
    }
    fluid_settings_setstr(f.einstellungen, "player.timing-source", "sample");
    fluid_settings_setint(f.einstellungen, "synth.cpu-cores", 1);
    fluid_settings_setnum(f.einstellungen, "synth.sample-rate", Abtastrate);
    fluid_settings_setint(f.einstellungen, "audio.period-size", 128);
    fluid_settings_setint(f.einstellungen, "audio.periods", 4);
    fluid_settings_setint(f.einstellungen, "synth.lock-memory", 0);
    f.synth = new_fluid_synth(f.einstellungen);
    if (!f.synth) {
        f.ausgabeFehler = QCoreApplication::translate("FluidSynthAbspieler", "FluidSynth nicht verfügbar");
        return false;
    }
    f.soundfont = SoundfontWaehlen(soundfontEinstellung_ ? soundfontEinstellung_() : std::nullopt);
    if (f.soundfont.isEmpty()
        || fluid_synth_sfload(f.synth, QFile::encodeName(f.soundfont).constData(), 1) == FLUID_FAILED) {
        f.ausgabeFehler =
            QCoreApplication::translate("FluidSynthAbspieler", "Keine Klangbibliothek (Soundfont) gefunden");
        f.soundfont.clear();
    }
    f.synthOk = true;
    if (ausgabe_ == Ausgabe::Keine) {
        f.ausgabeFehler = QCoreApplication::translate("FluidSynthAbspieler", "Keine Tonausgabe verfügbar");
        return true;
    }
    if (f.soundfont.isEmpty())
        return true;
    // The sound servers first, then the devices; JACK would start a server.
    for (const char *treiber : {"pipewire", "pulseaudio", "alsa", "sdl2", "oss"}) {
        if (fluid_settings_str_equal(f.einstellungen, "audio.driver", treiber) == 0
            && fluid_settings_setstr(f.einstellungen, "audio.driver", treiber) != FLUID_OK)
            continue;
        f.treiber = new_fluid_audio_driver2(f.einstellungen, &Fluid::rueckruf, &f);
        if (f.treiber)
            break;
    }
    if (!f.treiber)
        f.ausgabeFehler = QCoreApplication::translate("FluidSynthAbspieler", "Keine Tonausgabe verfügbar");
    return true;
}

void FluidSynthAbspieler::spielerNeu()
{
    Fluid &f = *f_;
    std::lock_guard<std::mutex> halt(f.sperre);
    f.spielerWeg();
    f.spieler = new_fluid_player(f.synth);
    if (f.spieler)
        fluid_player_add_mem(f.spieler, f.daten.constData(), static_cast<size_t>(f.daten.size()));
}

bool FluidSynthAbspieler::oeffnen(const QString &pfad)
{
    schliessen();
    Fluid &f = *f_;
    f.fehler.clear();
    const Dateiinhalt inhalt = DateiLesen(pfad, Grenze);
    if (inhalt.fehler == Dateiinhalt::Fehler::Unlesbar) {
        f.fehler = QCoreApplication::translate("FluidSynthAbspieler", "Die Datei kann nicht gelesen werden.");
        return false;
    }
    if (inhalt.laenger) {
        f.fehler = ZuGrossText(QFileInfo(pfad).size());
        return false;
    }
    const QByteArray &daten = inhalt.daten;
    const auto plan = zeitplanLesen(daten);
    if (!plan) {
        f.fehler = QCoreApplication::translate("FluidSynthAbspieler", "Die Datei ist keine MIDI-Datei.");
        return false;
    }
    // It would play nothing at all: better said than a silent blink.
    if (plan->verworfen) {
        f.fehler = QCoreApplication::translate(
            "FluidSynthAbspieler", "Die MIDI-Datei enthält ein fehlerhaftes Ereignis (etwa eine Tempo- oder "
                                   "Taktangabe falscher Länge); FluidSynth kann sie nicht abspielen.");
        return false;
    }
    if (!synthBereit()) {
        f.fehler = f.ausgabeFehler;
        return false;
    }
    f.daten = daten;
    f.plan = *plan;
    f.laengeMs = ganzeMs(plan->msBeiTick(plan->endTick));
    spielerNeu();
    if (!f.spieler) {
        f.fehler = QCoreApplication::translate("FluidSynthAbspieler", "FluidSynth kann die Datei nicht laden.");
        return false;
    }
    f.offen = true;
    emit zustandGeaendert();
    return true;
}

bool FluidSynthAbspieler::abspielen()
{
    Fluid &f = *f_;
    if (!f.offen || !f.spieler) {
        f.fehler = QCoreApplication::translate("FluidSynthAbspieler", "Es ist keine Datei geöffnet.");
        return false;
    }
    if (f.spielt)
        return true;
    // A piece played to its end starts again from its start.
    if (f.gehaltenBei >= f.plan.endTick)
        f.gehaltenBei = 0;
    if (fluid_player_get_status(f.spieler) == FLUID_PLAYER_DONE
        || fluid_player_get_current_tick(f.spieler) >= f.plan.endTick)
        spielerNeu();
    {
        std::lock_guard<std::mutex> halt(f.sperre);
        if (!f.spieler || (f.gehaltenBei > 0 && fluid_player_seek(f.spieler, int(f.gehaltenBei)) != FLUID_OK)
            || fluid_player_play(f.spieler) != FLUID_OK) {
            f.fehler = QCoreApplication::translate("FluidSynthAbspieler", "FluidSynth kann die Datei nicht abspielen.");
            return false;
        }
    }
    f.spielt = true;
    uhrStellen();
    takt_->start();
    emit zustandGeaendert();
    return true;
}

void FluidSynthAbspieler::anhalten()
{
    Fluid &f = *f_;
    if (!f.spielt)
        return;
    {
        std::lock_guard<std::mutex> halt(f.sperre);
        f.gehaltenBei = std::max<long>(f.gehaltenBei, fluid_player_get_current_tick(f.spieler));
        fluid_player_stop(f.spieler);
        fluid_synth_all_sounds_off(f.synth, -1);
    }
    f.spielt = false;
    takt_->stop();
    emit zustandGeaendert();
}

void FluidSynthAbspieler::zumAnfang()
{
    Fluid &f = *f_;
    if (!f.offen)
        return;
    const bool weiter = f.spielt;
    f.gehaltenBei = 0;
    spielerNeu();
    if (weiter && f.spieler) {
        std::lock_guard<std::mutex> halt(f.sperre);
        fluid_player_play(f.spieler);
    }
    uhrStellen();
    emit zustandGeaendert();
}

void FluidSynthAbspieler::schliessen()
{
    Fluid &f = *f_;
    if (!f.offen && !f.spieler)
        return;
    {
        std::lock_guard<std::mutex> halt(f.sperre);
        f.spielerWeg();
    }
    f.offen = false;
    f.spielt = false;
    f.gehaltenBei = 0;
    f.daten.clear();
    f.laengeMs = 0;
    takt_->stop();
    emit zustandGeaendert();
}

bool FluidSynthAbspieler::offen() const { return f_->offen; }
bool FluidSynthAbspieler::spielt() const { return f_->spielt; }
int FluidSynthAbspieler::laengeMs() const { return f_->laengeMs; }
bool FluidSynthAbspieler::tonausgabe() const { return f_->treiber != nullptr; }
QString FluidSynthAbspieler::soundfont() const { return f_->soundfont; }

QString FluidSynthAbspieler::fehler() const
{
    return f_->fehler.isEmpty() ? f_->ausgabeFehler : f_->fehler;
}

int FluidSynthAbspieler::positionMs() const
{
    const Fluid &f = *f_;
    if (!f.offen || !f.spieler)
        return 0;
    const long tick = std::max<long>(f.gehaltenBei, fluid_player_get_current_tick(f.spieler));
    return std::min(f.laengeMs, ganzeMs(f.plan.msBeiTick(tick)));
}

void FluidSynthAbspieler::rendern(float *links, float *rechts, int frames)
{
    Fluid &f = *f_;
    if (!f.synth) {
        std::fill(links, links + frames, 0.0f);
        std::fill(rechts, rechts + frames, 0.0f);
    } else {
        std::lock_guard<std::mutex> halt(f.sperre);
        f.gerendert += frames;
        fluid_synth_write_float(f.synth, frames, links, 0, 1, rechts, 0, 1);
    }
    endePruefen();
}

void FluidSynthAbspieler::uhrStellen()
{
    f_->gestelltMs = positionMs();
    f_->gerendert = 0;
}

void FluidSynthAbspieler::endePruefen()
{
    Fluid &f = *f_;
    if (!f.spielt || !f.spieler)
        return;
    // FluidSynth 2.3 keeps its player "playing" after the last track has
    // ended; the end is where the piece's tick passes the file's last event,
    // with a quarter second for the last notes to die away.
    const long tick = fluid_player_get_current_tick(f.spieler);
    const qint64 gespieltMs = f.gestelltMs + f.gerendert * 1000 / Abtastrate;
    const bool amEnde = fluid_player_get_status(f.spieler) == FLUID_PLAYER_DONE
        || (tick >= f.plan.endTick && f.plan.msBeiTick(tick) >= f.laengeMs + Ausklang)
        || gespieltMs >= qint64(f.laengeMs) + Ausklang + Nachlauf;
    if (!amEnde)
        return;
    f.spielt = false;
    f.gehaltenBei = 0;
    takt_->stop();
    emit zustandGeaendert();
    emit fertig();
}

} // namespace platform
