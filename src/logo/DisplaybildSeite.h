#pragma once

#include "mdlKonverter.h"

#include "platform/Twips.h"

#include <QImage>
#include <QObject>

class Logobefehle;
class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;
class Telefonkanal;

namespace platform {
class Hauptfenster;
struct Modell;
}

// The controls of the tab "Displaybild" on the main window: the preview
// frame with "Bilder anpassen", the frame "Telefon" with the phone's logo and
// its commands, the send button (shared with the ringtone tab) and the hidden
// conversion canvas. It builds them on the window it is given.
class DisplaybildSeite final : public QObject {
    Q_OBJECT
public:
    DisplaybildSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster, Telefonkanal &kanal);

    // The commands behind the buttons above.
    Logobefehle *befehle;

    // The file patterns of the tab, with and without "Bilder anpassen".
    static QString dateimuster(bool bilderAnpassen);

    // The tab's groups (the preview frame, "Bilder anpassen", the frame
    // "Telefon") shown or hidden by a tab switch.
    void gruppenZeigen(bool sichtbar);
    // "Bilder anpassen" is ticked: pictures are sent converted.
    bool bilderAnpassen() const;
    // Ticks "Bilder anpassen" (by the program: the file pattern stays).
    void anpassungEinschalten();
    // How a picture becomes the logo, as the boxes say.
    mdlKonverter::Logooptionen logooptionen() const;
    // The logo made of the picked picture (mdlKonverter::LogoErzeugen),
    // which a send with "Bilder anpassen" takes. The preview shows the
    // picture, or while "Bilder anpassen" is ticked the logo as the phone
    // gets it; a file that is no picture leaves it as it was.
    void vorschauZeigen(const mdlKonverter::Logo &logo);
    // No picture picked: the preview shows the light-grey imgHintergrund.
    void vorschauLeeren();
    // The logo of the picture at `pfad` for model `telefontyp` as the boxes
    // say, as the send takes it: the one previewed where it was made for
    // these, else made anew (and shown on the conversion canvas).
    mdlKonverter::Logo logoFuer(const QString &pfad, qint32 telefontyp);
    // The shared send button offered or not; clicked by the program (Enter
    // in the file list) while the tab shows it.
    void sendenFreigeben(bool frei);
    void sendenKlicken();
    // The main window's light-grey picture that blanks the previews and
    // stands for an empty phone display.
    void setzeHintergrund(QLabel *imgHintergrund) { imgHintergrund_ = imgHintergrund; }

    // The sizes of the tab's pictures that follow the model (the window
    // program's layout table holds them for each model).
    struct Masse {
        platform::Twipsgroesse pic2;
        platform::Twipsgroesse picLoad;
        platform::Twipsgroesse imgVorschauUser;
    };
    // The layout of the connected model: the sizes of the converted picture,
    // the phone's logo and the preview.
    void modellAnwenden(const Masse &masse);

    // A screen that does not run at 96 dpi: the adjustment is cleared and
    // cannot be switched on.
    void anpassungAbschalten();

signals:
    // The send button was offered or withdrawn.
    void sendenAngeboten(bool angeboten);
    // cmdBmpSenden was clicked: the main window sends the logo or, on the
    // ringtone tab, the ringtone.
    void sendenGeklickt();
    // "Fehlerstreuung" or "Seitenverhältnis beibehalten" changed: the picked
    // picture is to be converted anew.
    void logooptionenGeaendert();
    // cmdBildBearbeiten and cmdBildBearbeitenDirekt: the previewed picture,
    // or the phone's logo, is to go into the editor.
    void bildBearbeitenGeklickt();
    void logoBearbeitenGeklickt();

private:
    // The tab's own commands work its controls.
    friend class Logobefehle;

    QGroupBox *frameBmpVorschau;
    QLabel *imgVorschauUser;
    // The logo previewed, and what the preview shows of it, kept so that a
    // change of "Bilder anpassen" switches between them.
    mdlKonverter::Logo logo_;
    QImage vorschauBild_;
    QImage vorschauLogo_;
    QCheckBox *chkBmpKonv;
    // Beside and below "Bilder anpassen": error diffusion for photos, and the
    // picture's centre in place of the whole picture squeezed. Off by
    // default, remembered in the settings file, usable while the pictures
    // are adjusted.
    QCheckBox *chkFehlerstreuung;
    QCheckBox *chkSeitenverhaeltnis;
    QToolButton *cmdBildBearbeiten;

    QGroupBox *frameBmp;
    QLabel *picLoad;
    QToolButton *cmdBmpLesen;
    QToolButton *cmdBmpSpeichern;
    QToolButton *cmdBmpLöschen;
    QToolButton *cmdBildBearbeitenDirekt;

    QToolButton *cmdBmpSenden;
    // The hidden conversion canvas; it shows mdlKonverter::Leinwand().
    QLabel *pic2;

    // The main window's light-grey picture (setzeHintergrund).
    QLabel *imgHintergrund_ = nullptr;

    void befehleVerbinden();
    void vorschauRahmenBauen(QWidget *fenster);
    void optionenBauen();
    void optionGeklickt();
    void optionenFreigeben();
    void vorschauNeuZeigen();
    void telefonRahmenBauen(QWidget *fenster);
};
