#pragma once

#include <QObject>

class Dateiliste;
class Laufwerksliste;
class QGroupBox;
class QLabel;
class Verzeichnisliste;

// The file browser of the main window: the frame "Dateiauswahl" (Frame1)
// with the drive, folder and file lists, and the hidden picture holder of
// the preview. It builds its controls on the window it is given; the main
// window shows it on the logo and ringtone tabs.
class Dateiauswahl final : public QObject {
    Q_OBJECT
public:
    explicit Dateiauswahl(QWidget *fenster);

    QGroupBox *Frame1;
    Laufwerksliste *drvPlatte;
    Verzeichnisliste *dirVerzeichnis;
    Dateiliste *filDateien;
    QLabel *imgLaden;

    // Runs on every change of the selected path. Empty until the preview
    // (picture conversion, ringtone player, send button) is built.
    void VorschauAktualisieren();

private:
    // The folder list follows a drive that does not hold its folder.
    void laufwerkGewechselt(const QString &wurzel);
};
