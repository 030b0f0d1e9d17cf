#include "Klingeltonvorschau.h"

#include "platform/Datei.h"
#include "platform/Hauptfenster.h"
#include "platform/Meldung.h"
#include "platform/MidiAbspieler.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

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
    const int s = std::max(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Read only up to the player's limit: a huge file is never copied.
bool srtKopieren(const QString &pfad, const QString &kopie)
{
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
    return istSrt(pfad) ? SrtKopie() : pfad;
}

void Klingeltonvorschau::Vorschau(const QString &pfad)
{
    bool kopiert = true;
    if (istSrt(pfad)) {
        // The old copy goes first: a failed copy never plays an earlier ringtone.
        platform::KonfigOrdnerAnlegen();
        QFile::remove(SrtKopie());
        kopiert = !QFile::exists(SrtKopie()) && srtKopieren(pfad, SrtKopie());
    }
    emit sendenFreigeben(true);
    if (!kopiert || !abspieler_->oeffnen(SpielerDatei(pfad))) {
        fehlerMelden(pfad);
        emit leinwandLeerenVerlangt();
    }
    anzeigen();
}

void Klingeltonvorschau::MidiAbspielen()
{
    const QString pfad = hauptfenster_.auswahlPfad();
    if (!abspieler_->oeffnen(SpielerDatei(pfad))) {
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
    if (!abspieler_->abspielen())
        fehlerMelden(hauptfenster_.auswahlPfad());
    anzeigen();
}

void Klingeltonvorschau::fehlerMelden(const QString &pfad)
{
    QString text = QStringLiteral("Fehler beim laden von ") + pfad;
    // A file too large to be a ringtone says so: nothing else would tell why.
    const QFileInfo datei(pfad);
    if (datei.isFile() && datei.size() > platform::MidiAbspieler::Grenze)
        text += QLatin1Char('\r') + platform::MidiAbspieler::ZuGrossText(datei.size());
    platform::Meldung::zeigen(text, platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                              QStringLiteral("zevizizaz  -  Midi abspielen"));
    // The mend: the program goes on, but nothing unplayable is offered for sending.
    emit sendenFreigeben(false);
}

void Klingeltonvorschau::anzeigen()
{
    const bool offen = abspieler_->offen();
    const bool spielt = abspieler_->spielt();
    const bool ton = abspieler_->tonausgabe();
    lblMidiPosition->setText(zeit(offen ? abspieler_->positionMs() : 0) + QStringLiteral(" / ")
                             + zeit(offen ? abspieler_->laengeMs() : 0));
    const bool ohneTon = offen && !ton;
    lblMidiTonausgabe->setText(ohneTon ? QStringLiteral("Keine Tonausgabe verfügbar") : QString());
    lblMidiTonausgabe->setToolTip(ohneTon ? abspieler_->fehler() : QString());
    lblMidiTonausgabe->setVisible(ohneTon);
    if (abspielen_)
        abspielen_->setEnabled(offen && ton && !spielt);
    if (stopp_)
        stopp_->setEnabled(spielt);
    if (zurueck_)
        zurueck_->setEnabled(offen);
}
