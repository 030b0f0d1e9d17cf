#pragma once

#include "E2eUmgebung.h"
#include "Fensterumgebung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "settings/frmEinstellungen.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// What an end-to-end test does with the program as a user would.

// The program started: the search finds the phone and shows the main window
// without a message, and the file list shows `ordner`.
inline bool programmGefunden(E2eUmgebung &u, const QString &ordner)
{
    if (!u.einrichten()) {
        qWarning("%s", qPrintable(u.fehler()));
        return false;
    }
    mdlInit::TelefonSuchen(testprogramm());
    if (!testprogramm().hauptfensterGeladen() || !testprogramm().hauptfenster().isVisible() || !u.meldungen().boxen().isEmpty())
        return false;
    return testprogramm().hauptfenster().dateiauswahl().dirVerzeichnis->setzePfad(ordner);
}

// A click on the file `name` of the listed folder `ordner`: it becomes the selected path.
inline void dateiWaehlen(const QString &ordner, const QString &name)
{
    frmBmpMid &fenster = testprogramm().hauptfenster();
    Dateiliste *liste = fenster.dateiauswahl().filDateien;
    QListWidgetItem *eintrag = liste->findItems(name, Qt::MatchExactly).value(0);
    QVERIFY2(eintrag, qPrintable(name));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(eintrag).center());
    QCOMPARE(fenster.auswahlPfad(), QDir(ordner).filePath(name));
}

// After an operation: the main window usable again, its status line and bar hidden.
inline bool fensterRuhig()
{
    const frmBmpMid &fenster = testprogramm().hauptfenster();
    return fenster.isEnabled() && !fenster.progbarStatus()->isVisible() && !fenster.lblStatus()->isVisible();
}

// Setup on the main window, the option "COM `nummer`", Speichern: the port
// dialog goes and a new search starts on that port. `nachSpeichern` runs
// right after the click, while the new start window is up. False when the
// dialog lacks its controls.
inline bool portWechseln(int nummer, const std::function<void()> &nachSpeichern = {})
{
    frmEinstellungen *dialog = &testprogramm().einstellungen();
    bool geklickt = false;
    QTimer::singleShot(0, dialog, [=, &geklickt] {
        auto *speichern = dialog->findChild<QAbstractButton *>("cmdOK");
        auto *option = dialog->findChild<QRadioButton *>(QStringLiteral("optCOM%1").arg(nummer));
        if (!speichern || !option) {
            dialog->hide(); // ends the modal wait
            return;
        }
        option->click();
        speichern->click();
        geklickt = true;
        if (nachSpeichern)
            nachSpeichern();
    });
    testprogramm().hauptfenster().Command3()->click();
    return geklickt;
}
