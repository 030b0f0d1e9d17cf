/*
 * Builds the telephone and preview frames of the ringtone tab on a window it is given and passes
 * calls on to three helpers. The constructor lays out the scroll bars, the options, the slots and
 * the player, then hands the finished page to the command and settings objects, which as friends
 * work its private controls directly. Calls from the main window end in one of those helpers or in
 * the preview object; the page itself talks to no phone and keeps no ringer value beyond what its
 * controls hold. Its member pointers are set only while the constructor runs, so the order of the
 * build steps matters.
 */
#include "KlingeltonSeite.h"

#include "Klingeleinstellungen.h"
#include "Klingeltonbefehle.h"
#include "Klingeltonvorschau.h"

#include "platform/Bildlaufleiste.h"
#include "platform/FluidSynthAbspieler.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"
#include "settings/mdlMain.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

using platform::Beschriftung;
using platform::benennen;
using platform::grafikKnopf;
using platform::platzieren;
using platform::textLabel;

namespace {

// The classic vertical scroll bar whose upper arrow raises the value.
QScrollBar *regler(QWidget *eltern, const QString &name, const QString &sichtbarerName, int von, int bis)
{
    auto *bar = new platform::Bildlaufleiste(eltern);
    benennen(bar, name, sichtbarerName);
    // setRange also pulls the current value into the range: a bar standing at 0 moves to 1 when
    // the range is 1 to 42, and stays at 0 when it is 0 to 4.
    bar->setRange(von, bis);
    // Qt's default page step is 10, which would cross the whole volume range of 0 to 4 in one
    // click on the trough; with 1 such a click moves by a single value.
    bar->setPageStep(1);
    return bar;
}

QRadioButton *option(QWidget *eltern, const QString &name, const QString &text)
{
    auto *knopf = new QRadioButton(text, eltern);
    benennen(knopf, name, text);
    return knopf;
}

QToolButton *playerKnopf(QWidget *eltern, const QString &name, const QString &beschriftung, QStyle::StandardPixmap bild)
{
    auto *knopf = new QToolButton(eltern);
    // Not drawn, since the style set below is icon only, but the button still carries its text.
    knopf->setText(beschriftung);
    knopf->setIcon(eltern->style()->standardIcon(bild));
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    benennen(knopf, name, beschriftung, beschriftung);
    return knopf;
}

} // namespace

// frameMidi has to exist before the next three build steps, which use it as parent. The two
// helpers come last because they receive the page itself and the connects need cmdMidLesen and
// cmdMidLöschen. While Klingeltonbefehle is being constructed, speicherbefehle and einstellungen
// are still unset, so its constructor must not reach for them through the page. The channel is not
// kept here, only passed on.
KlingeltonSeite::KlingeltonSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster, Telefonkanal &kanal)
    : QObject(fenster)
    , hauptfenster_(hauptfenster)
{
    frameMidi = new QGroupBox(QCoreApplication::translate("KlingeltonSeite", "Telefon"), fenster);
    benennen(frameMidi, QStringLiteral("frameMidi"), frameMidi->title());
    platzieren(frameMidi, 5520, 600, 3375, 5415);

    reglerBauen();
    optionenBauen();
    speicherBauen();
    vorschauBauen(fenster);

    speicherbefehle = new Klingeltonbefehle(*this, hauptfenster_, kanal);
    connect(cmdMidLesen, &QToolButton::clicked, speicherbefehle, &Klingeltonbefehle::MidLesen);
    connect(cmdMidLöschen, &QToolButton::clicked, speicherbefehle, &Klingeltonbefehle::MidLoeschen);
    einstellungen = new Klingeleinstellungen(*this, hauptfenster_, kanal);
}

void KlingeltonSeite::KlingeltonSeiteEinrichten()
{
    speicherbefehle->SeiteEinrichten();
    einstellungen->StandVergessen();
}

void KlingeltonSeite::KlingeltonAbfragen() { einstellungen->KlingeltonAbfragen(); }

void KlingeltonSeite::AlarmartAbfragen() { einstellungen->AlarmartAbfragen(); }

void KlingeltonSeite::VibrationAbfragen() { einstellungen->VibrationAbfragen(); }

// frame60Mid is not in the list because it follows its parent frameMidi. frameIndKlingelTon is a
// child of frameMidi too but has to be named: once unterEditorVerbergen has hidden it explicitly,
// Qt keeps it hidden even when its parent is shown again.
void KlingeltonSeite::gruppenZeigen(bool sichtbar)
{
    for (QWidget *gruppe : std::initializer_list<QWidget *>{frameMidi, frameIndKlingelTon, frameMidiVorschau})
        gruppe->setVisible(sichtbar);
}

void KlingeltonSeite::unterEditorVerbergen()
{
    frameMidi->hide();
    frameIndKlingelTon->hide();
}

void KlingeltonSeite::AbspielerSchliessen()
{
    vorschau->Schliessen();
}

void KlingeltonSeite::MidiVorschau(const QString &pfad)
{
    vorschau->Vorschau(pfad);
}

void KlingeltonSeite::MidiAbspielen()
{
    vorschau->MidiAbspielen();
}

void KlingeltonSeite::VorschauAnhalten()
{
    vorschau->Anhalten();
}

// Each value label is centred under its bar, so position and width belong together: the type bar
// spans 300 to 555 and lblTon 0 to 855, both with their middle at 427.5; the volume bar and
// lblVolume share 1387.5. Moving a bar means moving its label as well.
void KlingeltonSeite::reglerBauen()
{
    platzieren(textLabel(frameMidi, QStringLiteral("lblTyp"), QCoreApplication::translate("KlingeltonSeite", "Typ")),
               240, 330, 600, 240);
    vscrlTyp =
        regler(frameMidi, QStringLiteral("vscrlTyp"), QCoreApplication::translate("KlingeltonSeite", "Typ"), 1, 42);
    platzieren(vscrlTyp, 300, 600, 255, 1650);
    lblTon = textLabel(frameMidi, QStringLiteral("lblTon"), QStringLiteral("AAA"));
    lblTon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platzieren(lblTon, 0, 2310, 855, 240);

    platzieren(textLabel(frameMidi, QStringLiteral("lblLautstaerke"),
                         QCoreApplication::translate("KlingeltonSeite", "Lautstärke")),
               960, 330, 1200, 240);
    vscrlVolume = regler(frameMidi, QStringLiteral("vscrlVolume"),
                         QCoreApplication::translate("KlingeltonSeite", "Lautstärke"), 0, 4);
    platzieren(vscrlVolume, 1260, 600, 255, 1650);
    lblVolume = textLabel(frameMidi, QStringLiteral("lblVolume"), QStringLiteral("AAA"));
    lblVolume->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platzieren(lblVolume, 780, 2310, 1215, 240);

    chkKlingeln = grafikKnopf(frameMidi, QStringLiteral("chkKlingeln"),
                              QCoreApplication::translate("KlingeltonSeite", "klingeln"),
                              QCoreApplication::translate("KlingeltonSeite", "Klingeldemo an / aus"),
                              QStringLiteral(":/bilder/knopf_klingeln.png"));
    // Makes the button hold an on or off state between clicks; without it isChecked would stay
    // false.
    chkKlingeln->setCheckable(true);
    platzieren(chkKlingeln, 2205, 600, 945, 840);
}

// Radio buttons with the same parent exclude one another, so the three alert modes form one group
// through frame60Mid, while the vibration check box stays independent. None is checked here. Once
// one is, setChecked(false) on it has no effect as long as the group is exclusive; another has to
// be checked instead.
void KlingeltonSeite::optionenBauen()
{
    frame60Mid = new QGroupBox(QCoreApplication::translate("KlingeltonSeite", "Klingeloptionen"), frameMidi);
    benennen(frame60Mid, QStringLiteral("frame60Mid"), frame60Mid->title());
    platzieren(frame60Mid, 120, 2640, 3135, 1320);

    opt60KlingelNormal = option(frame60Mid, QStringLiteral("opt60KlingelNormal"),
                                QCoreApplication::translate("KlingeltonSeite", "normaler Alarm"));
    opt60KlingelSilent = option(frame60Mid, QStringLiteral("opt60KlingelSilent"),
                                QCoreApplication::translate("KlingeltonSeite", "lautloser Alarm"));
    opt60KlingelBeep = option(frame60Mid, QStringLiteral("opt60KlingelBeep"),
                              QCoreApplication::translate("KlingeltonSeite", "Einzelsignal (Beep)"));
    chkt60KlingelVibra = new QCheckBox(QCoreApplication::translate("KlingeltonSeite", "Vibrationsalarm"), frame60Mid);
    benennen(chkt60KlingelVibra, QStringLiteral("chkt60KlingelVibra"), chkt60KlingelVibra->text());
    int oben = 270;
    // The list type is spelled out because radio buttons and a check box have no common type to
    // deduce. The rows start at 270, 525, 780 and 1035; the last ends at 1290, just inside the
    // frame's height of 1320, so a fifth row needs a taller frame.
    for (QWidget *w : std::initializer_list<QWidget *>{opt60KlingelNormal, opt60KlingelSilent, opt60KlingelBeep,
                                                       chkt60KlingelVibra}) {
        platzieren(w, 120, oben, 2880, 255);
        oben += 255;
    }
}

// The slots have a frame of their own, which also makes them a separate exclusive group: choosing
// a slot leaves the alert mode in frame60Mid alone.
void KlingeltonSeite::speicherBauen()
{
    frameIndKlingelTon =
        new QGroupBox(QCoreApplication::translate("KlingeltonSeite", "Ziel für Melodieübertragung"), frameMidi);
    benennen(frameIndKlingelTon, QStringLiteral("frameIndKlingelTon"), frameIndKlingelTon->title());
    platzieren(frameIndKlingelTon, 120, 4050, 3135, 1260);

    optMidiSpeicher0 = option(frameIndKlingelTon, QStringLiteral("optMidiSpeicher0"),
                              QCoreApplication::translate("KlingeltonSeite", "Speicher 42"));
    optMidiSpeicher1 = option(frameIndKlingelTon, QStringLiteral("optMidiSpeicher1"),
                              QCoreApplication::translate("KlingeltonSeite", "Individuell 2"));
    optMidiSpeicher2 = option(frameIndKlingelTon, QStringLiteral("optMidiSpeicher2"),
                              QCoreApplication::translate("KlingeltonSeite", "Individuell 2 (nur VX70)"));
    // Gives the transfer a target from the start; a click can then move the choice to another slot
    // but not clear it.
    optMidiSpeicher0->setChecked(true);
    int oben = 270;
    for (QRadioButton *knopf : {optMidiSpeicher0, optMidiSpeicher1, optMidiSpeicher2}) {
        platzieren(knopf, 120, oben, 2280, 285);
        oben += 300;
    }

    cmdMidLesen = grafikKnopf(frameIndKlingelTon, QStringLiteral("cmdMidLesen"),
                              QCoreApplication::translate("KlingeltonSeite", "Sichern"),
                              QCoreApplication::translate("KlingeltonSeite", "Klingeltone als Midi sichern"),
                              QStringLiteral(":/bilder/knopf_midi_lesen.png"), Beschriftung::NurBild);
    cmdMidLöschen = grafikKnopf(frameIndKlingelTon, QStringLiteral("cmdMidLöschen"),
                                QCoreApplication::translate("KlingeltonSeite", "Löschen"),
                                QCoreApplication::translate("KlingeltonSeite", "Klingelton löschen"),
                                QStringLiteral(":/bilder/knopf_midi_loeschen.png"), Beschriftung::NurBild);
    // The icon size is in pixels, unlike the much larger units passed to platzieren.
    for (QToolButton *knopf : {cmdMidLesen, cmdMidLöschen})
        knopf->setIconSize(QSize(24, 24));
    platzieren(cmdMidLesen, 2535, 240, 480, 480);
    platzieren(cmdMidLöschen, 2535, 735, 480, 480);
}

// The parent is the window, not frameMidi, so the preview stays visible when unterEditorVerbergen
// hides the telephone frame. The group box has no title of its own; the label inside shows the
// caption.
void KlingeltonSeite::vorschauBauen(QWidget *fenster)
{
    frameMidiVorschau = new QGroupBox(fenster);
    benennen(frameMidiVorschau, QStringLiteral("frameMidiVorschau"),
             QCoreApplication::translate("KlingeltonSeite", "über Soundkarte abspielen"));
    platzieren(frameMidiVorschau, 360, 4200, 3015, 1790);

    platzieren(textLabel(frameMidiVorschau, QStringLiteral("lblSoundkarte"),
                         QCoreApplication::translate("KlingeltonSeite", "über Soundkarte abspielen")),
               120, 120, 2775, 240);

    // The player's own transport buttons: back to the start, play, stop.
    mciWave = new QWidget(frameMidiVorschau);
    benennen(mciWave, QStringLiteral("mciWave"), QCoreApplication::translate("KlingeltonSeite", "Abspieler"));
    platzieren(mciWave, 120, 480, 2775, 600);
    int links = 0;
    // The buttons are 600 wide and placed 660 apart, at 0, 660 and 1320. The last ends at 1920 of
    // the 2775 available, which leaves room for one more.
    for (const auto &[name, text, bild] :
         {std::tuple{QStringLiteral("mciWaveZurueck"), QCoreApplication::translate("KlingeltonSeite", "Zum Anfang"),
                     QStyle::SP_MediaSkipBackward},
          std::tuple{QStringLiteral("mciWaveAbspielen"), QCoreApplication::translate("KlingeltonSeite", "Abspielen"),
                     QStyle::SP_MediaPlay},
          std::tuple{QStringLiteral("mciWaveStopp"), QCoreApplication::translate("KlingeltonSeite", "Stopp"),
                     QStyle::SP_MediaStop}}) {
        platzieren(playerKnopf(mciWave, name, text, bild), links, 0, 600, 600);
        links += 660;
    }

    // FluidSynth with the sound font of [Klang] Soundfont, else the system's GM font.
    vorschau = new Klingeltonvorschau(mciWave, hauptfenster_, this);
    // The sound font is passed as a function, not as a value: the setting is read whenever the
    // function is called, not once while the page is built.
    vorschau->abspielerSetzen(new platform::FluidSynthAbspieler(
        [] { return mdlMain::IniLesen(QStringLiteral("Klang"), QStringLiteral("Soundfont")); }));
}
