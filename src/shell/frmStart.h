#pragma once

#include <QWidget>

class Fensterprogramm;
class QLabel;
class QProgressBar;
class QTimer;

// The start window: checks the instance, the work folder and the settings,
// then asks for the port or runs the phone search a tenth of a second after
// it is shown. It lives for the time of one search.
class frmStart final : public QWidget {
    Q_OBJECT
public:
    // The loaded start window, or null.
    static frmStart *geladenes();
    // Loads a fresh start window for the program and runs its load
    // sequence; it shows itself unless the sequence handed over to the port
    // dialog. False when the program is to end (another instance runs).
    static bool ladenUndZeigen(Fensterprogramm &programm);
    // Unloads the start window if one is loaded.
    static void entladen();

    QProgressBar *progbarStart() const { return progbarStart_; }
    QTimer *tmrStart() const { return tmrStart_; }

protected:
    void closeEvent(QCloseEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;

private:
    explicit frmStart(Fensterprogramm &programm, QWidget *parent = nullptr);
    ~frmStart() override;
    bool laden();
    void portDialogZeigen();
    void tmrStartTimer();

    Fensterprogramm &programm_;
    QLabel *lblVersion_ = nullptr;
    QLabel *Label1_ = nullptr;
    QProgressBar *progbarStart_ = nullptr;
    QTimer *tmrStart_ = nullptr;
    bool versteckt_ = false;
};
