#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class DisplaybildSeite;
class Telefonkanal;

namespace platform {
class Hauptfenster;
}

// The commands of the tab "Displaybild": "Bilder anpassen", read, delete and
// save the phone's logo, and the send shared with the ringtone tab and the
// editor. Each phone operation disables the main window and gives it back on
// every path.
class Logobefehle final : public QObject {
    Q_OBJECT
public:
    Logobefehle(DisplaybildSeite &seite, platform::Hauptfenster &fenster, Telefonkanal &kanal);

    // What a ringtone send takes: the bytes to send and the slot.
    struct Klingeltonsendung {
        QByteArray daten;
        int slot = 0;
    };

    // The parts of other subsystems the commands use, set by the main window
    // where it wires its tabs. An empty one is skipped.
    struct Nachbarn {
        // The file list: a new pattern (the list is read anew), read anew, focus.
        std::function<void(const QString &muster)> dateimusterSetzen;
        std::function<void()> dateilisteAuffrischen;
        std::function<void()> dateilisteFokussieren;
        // The editor frame is showing: its send is a logo send too.
        std::function<bool()> editorSichtbar;
        // The ringtone preview stops and rewinds before every send.
        std::function<void()> vorschauAnhalten;
        // The ringtone branch of the send: the file's bytes and the slot, or
        // nothing (after the ringtone tab has told the user why). Without it
        // the ringtone tab sends nothing.
        std::function<std::optional<Klingeltonsendung>()> klingeltonLesen;
    };
    Nachbarn nachbarn;

    // chkBmpKonv clicked: the file pattern follows the box and the chosen file is cleared.
    void BilderAnpassenGeklickt();
    // cmdBmpLesen: the phone's logo into config/BildTemp.bmp and picLoad.
    void BildLesen();
    // cmdBmpLöschen: after the question, the logo is deleted in the phone.
    void BildLoeschen();
    // cmdBmpSpeichern: the logo read last into a file the user chooses.
    void BildSpeichern();
    // cmdBmpSenden: the chosen picture (or conv.bmp) as the logo, or a ringtone.
    void Senden();

    // The logo read flag (picLoad's tag): "geladen" once a read has brought
    // the phone's logo into BildTemp.bmp, empty after a read found none.
    QString logoGelesen() const { return logoGelesen_; }

    static QString BildTempDatei();

    // Another phone is connected: the logo read from the last one is neither
    // shown nor taken for this one's.
    void LogoVergessen();

private:
    bool istLogo() const;
    void logoSenden();
    void klingeltonSenden();
    void leeresDisplayZeigen();

    DisplaybildSeite &seite_;
    platform::Hauptfenster &fenster_;
    Telefonkanal &kanal_;
    QString logoGelesen_;
};
