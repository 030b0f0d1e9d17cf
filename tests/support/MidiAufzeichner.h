/*
 * Plays nothing: commands are appended to befehle in call order, and the public flags decide
 * whether opening and playing succeed. No time passes here, so the end of a piece comes only from
 * a call to melden().
 */
#pragma once

#include "platform/MidiAbspieler.h"

#include <QFile>
#include <QStringList>

// Records the commands the preview sends, with the file of each "Open".
class MidiAufzeichner final : public platform::MidiAbspieler {
public:
    QStringList befehle;
    bool oeffnenGelingt = true;
    bool abspielenGelingt = true;
    bool ton = true;
    bool offen_ = false;
    bool spielt_ = false;

    bool oeffnen(const QString &pfad) override
    {
        befehle << QStringLiteral("Open ") + pfad;
        // A path that does not exist fails even while oeffnenGelingt is true.
        offen_ = oeffnenGelingt && QFile::exists(pfad);
        return offen_;
    }
    bool abspielen() override
    {
        befehle << QStringLiteral("Play");
        // Play without an open file is still recorded, but returns false.
        spielt_ = offen_ && abspielenGelingt;
        return spielt_;
    }
    void anhalten() override { befehle << QStringLiteral("Stop"); spielt_ = false; }
    void zumAnfang() override { befehle << QStringLiteral("Prev"); }
    void schliessen() override { befehle << QStringLiteral("Close"); offen_ = spielt_ = false; }
    bool offen() const override { return offen_; }
    bool spielt() const override { return spielt_; }
    int positionMs() const override { return 0; }
    int laengeMs() const override { return 2000; }
    bool tonausgabe() const override { return ton; }
    QString fehler() const override { return QString(); }
    void melden() { emit fertig(); }
};
