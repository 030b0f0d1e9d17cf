/*
 * Turns the selected ringtone into a file the player can open and keeps the transport control in
 * step with the player. A selection is prepared by spielerDateiVorbereiten, opened, and remembered
 * as the pair vorschauPfad_ and spielerDatei_, which a later play request reuses. Failures to open
 * or play go through fehlerMelden, which also withdraws the permission to send; after a player
 * action, anzeigen reads the player's state into labels and buttons. A player has to be set with
 * abspielerSetzen before anything else is called, since the methods use it unchecked.
 */
#include "Klingeltonvorschau.h"

#include "Klingeltonanpassung.h"
#include "Klingeltondatei.h"

#include "link/Vorgangshilfen.h"
#include "platform/Datei.h"
#include "platform/Hauptfenster.h"
#include "platform/Meldung.h"
#include "platform/MidiAbspieler.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Spieldauer.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace {

bool istSrt(const QString &pfad)
{
    return pfad.right(3).toUpper() == QLatin1String("SRT");
}

QString zeit(int ms)
{
    // Minutes are not carried into hours, and seconds are padded to two digits: 125 s gives
    // "2:05", 3700 s gives "61:40".
    const int s = platform::SekundenAusMs(ms);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Read only up to the player's limit: a huge file is never copied.
bool srtKopieren(const QString &pfad, const QString &kopie)
{
    // Content longer than the limit arrives flagged as `laenger` and counts as a failure, so a
    // truncated copy is never written.
    const platform::Dateiinhalt inhalt = platform::DateiLesen(pfad, platform::MidiAbspieler::Grenze);
    return inhalt.fehler == platform::Dateiinhalt::Fehler::Keiner && !inhalt.laenger
        && platform::DateiSchreiben(kopie, inhalt.daten);
}

} // namespace

Klingeltonvorschau::Klingeltonvorschau(QWidget *mciWave, platform::Hauptfenster &hauptfenster, QObject *parent)
    : QObject(parent)
    , hauptfenster_(hauptfenster)
{
    QWidget *rahmen = mciWave->parentWidget();
    lblMidiPosition = platform::textLabel(rahmen, QStringLiteral("lblMidiPosition"));
    platform::platzieren(lblMidiPosition, 120, 1140, 2775, 240);
    lblMidiTonausgabe = platform::textLabel(rahmen, QStringLiteral("lblMidiTonausgabe"));
    platform::platzieren(lblMidiTonausgabe, 120, 1410, 2775, 240);
    lblMidiTonausgabe->hide();

    // The buttons are found by object name, so they have to exist under mciWave before this runs;
    // one that is missing stays null and is skipped here and in anzeigen.
    abspielen_ = mciWave->findChild<QToolButton *>(QStringLiteral("mciWaveAbspielen"));
    stopp_ = mciWave->findChild<QToolButton *>(QStringLiteral("mciWaveStopp"));
    zurueck_ = mciWave->findChild<QToolButton *>(QStringLiteral("mciWaveZurueck"));
    if (abspielen_)
        connect(abspielen_, &QToolButton::clicked, this, &Klingeltonvorschau::knopfAbspielen);
    if (stopp_)
        connect(stopp_, &QToolButton::clicked, this, [this] {
            abspieler_->anhalten();
            anzeigen();
        });
    if (zurueck_)
        connect(zurueck_, &QToolButton::clicked, this, [this] {
            abspieler_->zumAnfang();
            anzeigen();
        });
}

void Klingeltonvorschau::abspielerSetzen(platform::MidiAbspieler *abspieler)
{
    if (abspieler_) {
        // Disconnected before closing, so that signals sent while the old player shuts down no
        // longer reach fertig or anzeigen. The new player must be another object than the current
        // one, which is deleted here.
        abspieler_->disconnect(this);
        abspieler_->schliessen();
        delete abspieler_;
    }
    abspieler_ = abspieler;
    abspieler_->setParent(this);
    connect(abspieler_, &platform::MidiAbspieler::fertig, this, &Klingeltonvorschau::fertig);
    connect(abspieler_, &platform::MidiAbspieler::zustandGeaendert, this, &Klingeltonvorschau::anzeigen);
    anzeigen();
}

QString Klingeltonvorschau::SrtKopie()
{
    return platform::KonfigOrdner() + QStringLiteral("/srttomid.mid");
}

QString Klingeltonvorschau::SpielerDatei(const QString &pfad)
{
    // Only maps the name; the copy itself is made in spielerDateiVorbereiten.
    return istSrt(pfad) ? SrtKopie() : pfad;
}

QString Klingeltonvorschau::Hoerfassung()
{
    return platform::KonfigOrdner() + QStringLiteral("/hoerfassung.mid");
}

QString Klingeltonvorschau::spielerDateiVorbereiten(const QString &pfad, QString &grund)
{
    QString datei = pfad;
    platform::KonfigOrdnerAnlegen();
    if (istSrt(pfad)) {
        // The old copy goes first: a failed copy never plays an earlier ringtone.
        QFile::remove(SrtKopie());
        // A copy still there after the removal could not be deleted, so the preparation gives up
        // rather than risk playing it.
        if (QFile::exists(SrtKopie()) || !srtKopieren(pfad, SrtKopie()))
            return {};
        datei = SrtKopie();
    }
    QFile::remove(Hoerfassung());
    // The kind is taken from the selected path, not from `datei`, which for an SRT file already
    // carries the copy's .mid name.
    const std::optional<klingeltondatei::Art> art = klingeltondatei::ArtVonName(pfad);
    const bool text = art && *art != klingeltondatei::Art::Midi;
    // A MIDI file the phone takes as it is plays as it is; one beyond the
    // player's limit is refused by the player without being read.
    const qint64 groesse = QFileInfo(datei).size();
    if (!text && (groesse <= vorgang::KlingeltonGrenze || groesse > platform::MidiAbspieler::Grenze))
        return datei;
    const klingeltondatei::Klingelton ton = klingeltondatei::Lesen(datei, false);
    if (ton.fehler != klingeltondatei::Klingelton::Fehler::Keiner) {
        grund = ton.text;
        // An unreadable text ringtone has nothing to play. A MIDI file is still handed to the
        // player, and `grund` reaches the user only if the player refuses it too.
        return text ? QString() : datei;
    }
    QByteArray fassung = ton.midi;
    if (fassung.size() > vorgang::KlingeltonGrenze) {
        // What the send would offer; a piece that cannot be fitted plays whole.
        const klingeltonanpassung::Ergebnis angepasst = klingeltonanpassung::Anpassen(fassung, vorgang::KlingeltonGrenze);
        // Without a fitted version, a MIDI file plays from its own path, while a text ringtone
        // goes on with its whole conversion, which exists only in memory until written below.
        if (!angepasst && !text)
            return datei;
        if (angepasst)
            fassung = angepasst.midi;
    }
    if (QFile::exists(Hoerfassung()) || !platform::DateiSchreiben(Hoerfassung(), fassung))
        return {};
    return Hoerfassung();
}

void Klingeltonvorschau::Vorschau(const QString &pfad)
{
    QString grund;
    vorschauPfad_ = pfad;
    spielerDatei_ = spielerDateiVorbereiten(pfad, grund);
    // Sent before the attempt to open, so that the `false` from fehlerMelden comes last and stands
    // when opening fails.
    emit sendenFreigeben(true);
    if (spielerDatei_.isEmpty() || !abspieler_->oeffnen(spielerDatei_)) {
        fehlerMelden(pfad, grund);
        emit leinwandLeerenVerlangt();
    }
    anzeigen();
}

void Klingeltonvorschau::MidiAbspielen()
{
    const QString pfad = hauptfenster_.auswahlPfad();
    // The fitted or converted file is known only for the path previewed last; for another path the
    // plain mapping has to do.
    const QString datei = pfad == vorschauPfad_ ? spielerDatei_ : SpielerDatei(pfad);
    if (!abspieler_->oeffnen(datei)) {
        fehlerMelden(pfad);
        return;
    }
    // Without a sound output the piece is heard nowhere: the control says so.
    if (abspieler_->tonausgabe() && !abspieler_->abspielen())
        fehlerMelden(pfad);
    anzeigen();
}

void Klingeltonvorschau::Schliessen()
{
    // vorschauPfad_ and spielerDatei_ are kept, so MidiAbspielen can open the same prepared file
    // again.
    abspieler_->schliessen();
    anzeigen();
}

void Klingeltonvorschau::Anhalten()
{
    abspieler_->anhalten();
    abspieler_->zumAnfang();
    anzeigen();
}

void Klingeltonvorschau::fertig()
{
    // The completion notice: "Stop", then "Prev", ready to play again.
    abspieler_->anhalten();
    abspieler_->zumAnfang();
    anzeigen();
}

void Klingeltonvorschau::knopfAbspielen()
{
    // Plays the piece already open, without opening it anew as MidiAbspielen does.
    if (!abspieler_->abspielen())
        fehlerMelden(hauptfenster_.auswahlPfad());
    anzeigen();
}

void Klingeltonvorschau::fehlerMelden(const QString &pfad, const QString &grund)
{
    QString text = QCoreApplication::translate("Klingeltonvorschau", "Fehler beim laden von %1").arg(pfad);
    if (!grund.isEmpty())
        text += QLatin1Char('\r') + grund;
    // A file too large to be a ringtone says so: nothing else would tell why.
    const QFileInfo datei(pfad);
    // Measured on the selected file, not its copy: an SRT file over the limit fails in srtKopieren
    // without a reason, and gets it here.
    if (datei.isFile() && datei.size() > platform::MidiAbspieler::Grenze)
        text += QLatin1Char('\r') + platform::MidiAbspieler::ZuGrossText(datei.size());
    platform::Meldung::zeigen(text, platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                              QCoreApplication::translate("Klingeltonvorschau", "zevizizaz  -  Midi abspielen"));
    // The mend: the program goes on, but nothing unplayable is offered for sending.
    emit sendenFreigeben(false);
}

void Klingeltonvorschau::anzeigen()
{
    // Only reads the player, so it can also serve as the slot for zustandGeaendert. Position and
    // length are asked for only while a piece is open; otherwise both show 0:00.
    const bool offen = abspieler_->offen();
    const bool spielt = abspieler_->spielt();
    const bool ton = abspieler_->tonausgabe();
    lblMidiPosition->setText(zeit(offen ? abspieler_->positionMs() : 0) + QStringLiteral(" / ")
                             + zeit(offen ? abspieler_->laengeMs() : 0));
    const bool ohneTon = offen && !ton;
    lblMidiTonausgabe->setText(ohneTon ? QCoreApplication::translate("Klingeltonvorschau", "Keine Tonausgabe verfügbar")
                                       : QString());
    lblMidiTonausgabe->setToolTip(ohneTon ? abspieler_->fehler() : QString());
    lblMidiTonausgabe->setVisible(ohneTon);
    // An open piece without sound output leaves play disabled, while the way back to the start
    // stays enabled as long as a piece is open.
    if (abspielen_)
        abspielen_->setEnabled(offen && ton && !spielt);
    if (stopp_)
        stopp_->setEnabled(spielt);
    if (zurueck_)
        zurueck_->setEnabled(offen);
}
