#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QToolButton;
class QRadioButton;

// The port dialog: choose COM 1 to COM 8, save and restart the search.
class frmEinstellungen final : public QWidget {
    Q_OBJECT
public:
    // The program's one port dialog, created on first use.
    static frmEinstellungen &instanz();
    // Destroys the dialog (tests; the next instanz() loads it afresh). Safe
    // from inside the dialog's own hooks: the dialog then goes once they return.
    static void entladen();

    // Selects "COM n"; other numbers change nothing.
    void optionWaehlen(int portNummer);
    // The selected option's number, or 0 when none is selected.
    int gewaehlterPort() const;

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
    explicit frmEinstellungen(QWidget *parent = nullptr);
    void steuerelementeAnlegen();
    bool beschriftungenPassen() const;
    void schriftEinpassen();
    void geraeteAlsTipps();
    void anzeigen(Qt::WindowModality modalitaet);
    void speichern();
    void abbrechen();
    void nachAktion(const std::function<void()> &aktion);

    QGroupBox *frameCom_ = nullptr;
    std::array<QRadioButton *, 8> optCOM_{};
    QButtonGroup *gruppe_ = nullptr;
    QToolButton *cmdAbbruch_ = nullptr;
    QToolButton *cmdOK_ = nullptr;
    std::function<void()> nachSpeichern_;
    std::function<void()> nachAbbruch_;
    bool inAktion_ = false;
    bool entladenBeantragt_ = false;
};
