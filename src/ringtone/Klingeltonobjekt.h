#pragma once

#include "link/ObjektLesen.h"
#include "link/Objekttyp.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A ringtone as an object in one of the phone's slots, and what the
// ringtone commands tell the user about it: shared by the tab
// "Klingeltöne" and the command-line program.
namespace klingeltonobjekt {

inline const QByteArray &Typ = objekttyp::Klingelton;

inline constexpr float LeseTimeout = mdlKommunikation::MidiLeseTimeout;

// German; platform::Uebersetzt(Kontext, ...) gives them in the chosen language.
inline constexpr char Kontext[] = "klingeltonobjekt";
inline const QString KeinMidifileText =
    QStringLiteral(QT_TRANSLATE_NOOP("klingeltonobjekt", "Es ist kein Midifile im Telefon gespeichert"));
inline const QString GesichertText = QStringLiteral(QT_TRANSLATE_NOOP("klingeltonobjekt", "Midi gesichert"));
inline const QString GeloeschtText =
    QStringLiteral(QT_TRANSLATE_NOOP("klingeltonobjekt", "Individueller klingelton gelöscht."));

// A file above the limit: a cut MIDI file would be stored as a damaged
// ringtone. In the chosen language.
QString ZuGrossText(qint64 groesse);

} // namespace klingeltonobjekt
