#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class DisplaybildSeite;
class Telefonkanal;
class Telefonvorgang;

namespace platform {
class Hauptfenster;
}

// The commands of the tab "Displaybild": "Bilder anpassen", read, delete,
// save and send the phone's logo (the editor's send too). Each phone
// operation disables the main window and gives it back on every path.
class Logobefehle final : public QObject {
    Q_OBJECT
public:
    Logobefehle(DisplaybildSeite &seite, platform::Hauptfenster &fenster, Telefonkanal &kanal);

    // chkBmpKonv clicked: the file pattern follows the box and the chosen file is cleared.
    void BilderAnpassenGeklickt();
    // cmdBmpLesen: the phone's logo into config/BildTemp.bmp and picLoad.
    void BildLesen();
    // cmdBmpLöschen: after the question, the logo is deleted in the phone.
    void BildLoeschen();
    // cmdBmpSpeichern: the logo read last into a file the user chooses.
    void BildSpeichern();
    // The logo send of cmdBmpSenden and the editor: the chosen picture (or
    // conv.bmp) as the logo.
    void Senden();

    // The phone's logo is in BildTemp.bmp: read now when none has been read
    // yet. False when the phone holds none (the read has said so).
    bool LogoBereitstellen();

    // The logo read flag (picLoad's tag): "geladen" once a read has brought
    // the phone's logo into BildTemp.bmp, empty after a read found none.
    QString logoGelesen() const { return logoGelesen_; }

    static QString BildTempDatei();

    // Another phone is connected: the logo read from the last one is neither
    // shown nor taken for this one's.
    void LogoVergessen();

signals:
    // "Bilder anpassen" changed the file pattern the list shows.
    void dateimusterGeaendert(const QString &muster);
    // A file was written into the folder the list may show.
    void dateienGeaendert();

private:
    void leeresDisplayZeigen();
    // The bytes a logo send takes: the logo of the chosen picture (written
    // as conv.bmp too) with "Bilder anpassen", else the chosen file as it
    // is; or nothing after telling the user why, the operation ended.
    std::optional<QByteArray> zuSendendeDaten(Telefonvorgang &ablauf);

    DisplaybildSeite &seite_;
    platform::Hauptfenster &fenster_;
    Telefonkanal &kanal_;
    QString logoGelesen_;
};
