#pragma once

#include "logo/mdlKonverter.h"
#include "platform/Twips.h"

#include <QHash>
#include <QObject>
#include <QString>

class Dateiliste;
class Laufwerksliste;
class QGroupBox;
class QLabel;
class Verzeichnisliste;

namespace platform {
class Hauptfenster;
struct Modell;
}

// The file browser of the main window: the frame "Dateiauswahl" (Frame1)
// with the drive, folder and file lists, and the preview of the selected
// file. The selected path is the main window's lblPfad; every change of it
// runs VorschauAktualisieren. The main window shows the browser on the logo
// and ringtone tabs.
class Dateiauswahl final : public QObject {
    Q_OBJECT
public:
    Dateiauswahl(QWidget *fenster, platform::Hauptfenster &hauptfenster);

    QGroupBox *Frame1;
    Laufwerksliste *drvPlatte;
    Verzeichnisliste *dirVerzeichnis;
    Dateiliste *filDateien;
    QLabel *imgLaden;

    // The ringtone page is showing: a selected file goes to its player, and
    // a double click or Enter plays it. Set by the main window on each tab switch.
    void setzeKlingeltonseite(bool sichtbar) { klingeltonseite_ = sichtbar; }

    // The main window's light grey that blanks the conversion canvas.
    void setzeHintergrund(QLabel *imgHintergrund) { imgHintergrund_ = imgHintergrund; }
    // How pictures become the logo from now on, as the logo tab's boxes say.
    void setzeLogooptionen(const mdlKonverter::Logooptionen &optionen) { logooptionen_ = optionen; }
    // The same, and the picked picture's logo made anew at once from the
    // picture decoded when it was picked, so a large photo is not read
    // again for a tick of a box.
    void LogooptionenAnwenden(const mdlKonverter::Logooptionen &optionen);
    // The send button is offered: Enter in the file list plays the ringtone
    // or sends the picture only then.
    void setzeSendenAngeboten(bool angeboten) { sendenAngeboten_ = angeboten; }

    // The size of the hidden holder, which follows the model (the window
    // program's layout table holds it for each model).
    struct Masse {
        platform::Twipsgroesse imgLaden;
    };
    // The layout of the connected model: the size of the hidden holder
    // imgLaden; pictures are converted for this model from now on.
    void modellAnwenden(const platform::Modell &modell, const Masse &masse);

    // The selected path from the lists: the file list's folder, a separator
    // unless the folder ends with one, and the selected file's name (none
    // selected: the folder alone, with its separator). Written to lblPfad.
    void AuswahlPfadSetzen();

    // Puts the lists on the file's drive and folder and selects it, which
    // previews it as a click does.
    void DateiZeigen(const QString &pfad);

    // Runs on every change of the selected path: a picture is made into
    // the logo (mdlKonverter::LogoAnpassen: the conversion canvas and
    // convpre.tmp show it) and previewed, a ringtone goes to the player, and
    // the send button follows.
    void VorschauAktualisieren();

    static QString AuswahlPfad(const QString &ordner, const QString &dateiname);

signals:
    // For the ringtone tab's player: "Close" at the start of every preview,
    // a ringtone file selected to open, and "Play".
    void vorschauSchliessen();
    void klingeltonGewaehlt(const QString &pfad);
    void klingeltonAbspielen();
    // For the logo tab: the logo made of the picked picture, which it
    // previews and sends, or none (the preview blanked), and whether the
    // send button is offered.
    void vorschauBild(const mdlKonverter::Logo &logo);
    void vorschauGeleert();
    void sendenFreigeben(bool frei);
    // Enter in the file list on the logo tab, while sending is offered.
    void sendenVerlangt();

private:
    void laufwerkGewechselt(const QString &wurzel);
    void verzeichnisGewechselt(const QString &pfad);
    void ordnerZeigen(const QString &pfad);
    void dateiDoppelklick();
    void eingabeTaste();
    bool klingeltonSeite() const;
    void laufwerkNichtVerfuegbar();
    void bildVorschau(const QString &pfad);
    void logoZeigen();
    void andererSchnittVorbereiten();
    void vorschauLeeren();

    platform::Hauptfenster &hauptfenster_;
    bool klingeltonseite_ = false;
    // The model pictures are converted for (0 before one is applied).
    qint32 telefontyp_ = 0;
    mdlKonverter::Logooptionen logooptionen_;
    // The logo of the picture picked last, and the same made with the other
    // cut (seitenverhaeltnisBeibehalten) once the pick has been shown, so
    // that a tick of "Seitenverhältnis beibehalten" need not paint a large
    // photo again.
    mdlKonverter::Logo logo_;
    mdlKonverter::Logo andererSchnitt_;
    bool sendenAngeboten_ = false;
    QLabel *imgHintergrund_ = nullptr;
    // The folder last shown on each drive, where a change of drive returns to.
    QHash<QString, QString> ordnerJeLaufwerk_;
};
