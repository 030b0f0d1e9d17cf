#pragma once

#include "platform/Hauptfenster.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class Dateiauswahl;
class DisplaybildSeite;
class EditorSeite;
class Fensterprogramm;
class KlingeltonSeite;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class QToolButton;
class Telefonkanal;

// The main window: the tabs "Displaybild", "Bildeditor" and "Klingeltöne"
// over a shared file browser, the phone's picture, Setup and Ende, and the
// status line of phone operations. Loaded by the first successful search,
// it lives as long as the window program that made it.
class frmBmpMid final : public QWidget, public platform::Hauptfenster {
    Q_OBJECT
public:
    // The main window of `programm`, on its channel; Setup shows its port dialog.
    explicit frmBmpMid(Fensterprogramm &programm, QWidget *parent = nullptr);
    ~frmBmpMid() override;

    // Closes the window as the user (with the exit screen) or the program
    // (without) closes it: at once, or, while a phone operation runs, once
    // the operation, broken off, has given the window back. No box asks
    // anything meanwhile.
    enum class Schliessen { Nicht, WieBenutzer, VomProgramm };
    void schliessenSobaldFrei(Schliessen wie);

    // Runs whenever the window is brought up: shown by a search, or back
    // from the port dialog. Applies the model's layout and puts the lists on
    // the saved folders (the logo tab's last); without usable folder keys
    // the lists' own folder is saved for both tabs.
    void aktivieren();

    // A file from outside the window (the command line, a later start, a
    // drop): a picture is chosen on "Displaybild", a ringtone on
    // "Klingeltöne", its folder shown in the browser and the file previewed.
    // While the window is hidden, busy with a phone operation or under a
    // dialog, the file waits until it is free; a later file replaces it.
    void DateiOeffnen(const QString &pfad);
    // A file that DateiOeffnen takes: a picture or ringtone kind the browser
    // shows.
    static bool DateiOeffenbar(const QString &pfad);

    // The caption of the tab whose folder is in the lists.
    QString tabTag() const { return tabTag_; }

    // The channel of the phone the window works with.
    Telefonkanal &kanal() const { return kanal_; }

    Dateiauswahl &dateiauswahl() { return *dateiauswahl_; }
    DisplaybildSeite &displaybild() { return *displaybild_; }
    KlingeltonSeite &klingeltoene() { return *klingeltoene_; }
    EditorSeite &editor() { return *editor_; }
    QTabWidget *TabStr1() const { return TabStr1_; }
    // imgR10, imgP60, imgN60, imgT60, imgVX70: in the order of the layout table.
    const std::vector<QLabel *> &telefonBilder() const { return telefonBilder_; }
    QToolButton *Command3() const { return Command3_; }
    QToolButton *cmdEnde() const { return cmdEnde_; }
    QLabel *lblStatus() const { return lblStatus_; }
    QProgressBar *progbarStatus() const { return progbarStatus_; }
    QTimer *tmrStatus() const { return tmrStatus_; }
    QLabel *lblPfad() const { return lblPfad_; }
    QLabel *imgHintergrund() const { return imgHintergrund_; }

    // platform::Hauptfenster
    bool bedienbar() const override;
    void setzeBedienbar(bool bedienbar) override;
    void statusZeigen(const QString &text) override;
    void statusVerbergen() override;
    void fortschrittZeigen() override;
    void fortschrittVerbergen() override;
    void setzeFortschrittMaximum(int maximum) override;
    void setzeFortschritt(int wert) override;
    void animationStarten() override;
    void animationAnhalten() override;
    QString auswahlPfad() const override;
    void setzeAuswahlPfad(const QString &pfad) override;
    void vomProgrammSchliessen() override;

protected:
    void showEvent(QShowEvent *ereignis) override;
    // Stores the window's place (mdlBmpMid::LageSichern), which the next
    // showing takes up again.
    void hideEvent(QHideEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;
    void dragEnterEvent(QDragEnterEvent *ereignis) override;
    void dropEvent(QDropEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void bauen();
    void tabsVerbinden();
    void telefonBilderBauen();
    void knoepfeBauen();
    void statuszeileBauen();
    void laden();
    void modellEinrichten();
    void vorgemerkteDateiOeffnen();
    void tabAufschlagen(const QString &tab);
    // The strip shows the tab; nothing runs for the switch.
    void tabAufschlagenOhneWechsel(const QString &tab);

    void senden();
    void tabWechseln(int index);
    void zuDisplaybild();
    void zuKlingeltoenen();
    void zuBildeditor();
    // The ringer settings of the ringtone tab, asked of the phone.
    void klingelstandAbfragen();
    // The groups of the logo or the ringtone tab, the other tab's hidden.
    void gruppenZeigen(const QString &tab);
    // The tab at `index` by its German caption (mdlBmpMid::Tab...), whatever
    // language the strip shows.
    QString tabName(int index) const;
    void ordnerDesTabsZeigen(const QString &tab);
    void setupKlick();
    void endeKlick();
    void tmrStatusTimer();

    Fensterprogramm &programm_;
    Telefonkanal &kanal_;
    QTabWidget *TabStr1_ = nullptr;
    Dateiauswahl *dateiauswahl_ = nullptr;
    DisplaybildSeite *displaybild_ = nullptr;
    KlingeltonSeite *klingeltoene_ = nullptr;
    EditorSeite *editor_ = nullptr;
    std::vector<QLabel *> telefonBilder_;
    QToolButton *Command3_ = nullptr;
    QToolButton *cmdEnde_ = nullptr;
    QLabel *lblHilfe_ = nullptr;
    QLabel *lblStatus_ = nullptr;
    QProgressBar *progbarStatus_ = nullptr;
    QTimer *tmrStatus_ = nullptr;
    QLabel *lblPfad_ = nullptr;
    QLabel *imgHintergrund_ = nullptr;

    QString tabTag_;
    // The model the window's per-model controls are set up for.
    qint32 eingerichtetFuer_ = 0;
    bool vomProgramm_ = false;
    Schliessen nachVorgang_ = Schliessen::Nicht;
    // The control that had the keyboard focus when an operation took the
    // window; it gets it back when the window is given back.
    QPointer<QWidget> fokusVorDemVorgang_;
    // A file given from outside that waits for the window to be free.
    QString vorgemerkteDatei_;
};
