#pragma once

#include "Geraeteangebot.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class Telefonkanal;
class QGroupBox;
class QToolButton;
class QRadioButton;
class QTimer;

// The port dialog: choose COM 1 to COM 8, or below them a serial device
// plugged in (kept up to date while the dialog shows), save and restart the
// search.
class frmEinstellungen final : public QWidget {
    Q_OBJECT
public:
    // The dialog for the port of `kanal`, which Speichern closes. Made once
    // by the window program.
    explicit frmEinstellungen(Telefonkanal &kanal, QWidget *parent = nullptr);
    // Hides and destroys the dialog. Safe from inside the dialog's own
    // hooks: the dialog then goes once they return.
    void entladen();

    // Selects "COM n"; other numbers change nothing.
    void optionWaehlen(int portNummer);
    // The selected option's number, or 0 when none (or a device) is selected.
    int gewaehlterPort() const;
    // Selects the device's option, offering it first when it is not listed.
    void geraetWaehlen(const QString &geraet);
    // The selected device, or empty when none (or a COM option) is selected.
    QString gewaehltesGeraet() const;
    // The choice a first start offers: with no port saved yet and exactly
    // one adapter plugged in, that adapter; otherwise "COM 1".
    void ersteWahlTreffen();

    void abbruchZeigen(bool sichtbar);

    // Shows the dialog without blocking (start-up, failed search).
    void zeigen();
    // Shows the dialog modally (Setup on the main window); returns when it is hidden.
    void modalZeigen();

    // Set by the shell: what Speichern does after writing the settings and
    // closing the port (hide or unload windows, show a fresh start window),
    // and what Abbruch does after hiding the dialog (show the main window).
    void setzeNachSpeichern(std::function<void()> aktion);
    void setzeNachAbbruch(std::function<void()> aktion);

signals:
    // The dialog has been hidden (Speichern, Abbruch or by the program).
    void verborgen();

protected:
    void showEvent(QShowEvent *ev) override;
    void hideEvent(QHideEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;

private:
    void steuerelementeAnlegen();
    bool beschriftungenPassen() const;
    void schriftEinpassen();
    void geraeteAlsTipps();
    void geraeteAuffrischen();
    void angebotErneuern();
    void geraeteZeigen(const QList<settings::Geraeteangebot> &angebot);
    QRadioButton *geraeteOption(int zeile, const settings::Geraeteangebot &angebot);
    void anzeigen(Qt::WindowModality modalitaet);
    void speichern();
    void abbrechen();
    void nachAktion(const std::function<void()> &aktion);

    Telefonkanal &kanal_;
    QGroupBox *frameCom_ = nullptr;
    std::array<QRadioButton *, 8> optCOM_{};
    QButtonGroup *gruppe_ = nullptr;
    QPalette optionFarben_;
    // The devices offered below the COM options, and what they were made from.
    QList<QRadioButton *> optGeraete_;
    QList<settings::Geraeteangebot> angebot_;
    QList<platform::SeriellesGeraet> adapter_;
    QStringList genannt_;
    // The device the settings name, as read when the dialog showed.
    QString eingestelltesGeraet_;
    // Looks for devices plugged in or out while the dialog shows.
    QTimer *tmrGeraete_ = nullptr;
    QToolButton *cmdAbbruch_ = nullptr;
    QToolButton *cmdOK_ = nullptr;
    std::function<void()> nachSpeichern_;
    std::function<void()> nachAbbruch_;
    bool inAktion_ = false;
    bool entladenBeantragt_ = false;
};
