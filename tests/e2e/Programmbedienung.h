#pragma once

#include "E2eUmgebung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "browser/Verzeichnisliste.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

// What an end-to-end test does with the program as a user would.

// The program started: the search finds the phone and shows the main window
// without a message, and the file list shows `ordner`.
inline bool programmGefunden(E2eUmgebung &u, const QString &ordner)
{
    if (!u.einrichten()) {
        qWarning("%s", qPrintable(u.fehler()));
        return false;
    }
    mdlInit::TelefonSuchen();
    if (!frmBmpMid::geladen() || !frmBmpMid::instanz().isVisible() || !u.meldungen().boxen().isEmpty())
        return false;
    return frmBmpMid::instanz().dateiauswahl().dirVerzeichnis->setzePfad(ordner);
}

// A click on the file `name` of the listed folder `ordner`: it becomes the selected path.
inline void dateiWaehlen(const QString &ordner, const QString &name)
{
    frmBmpMid &fenster = frmBmpMid::instanz();
    Dateiliste *liste = fenster.dateiauswahl().filDateien;
    QListWidgetItem *eintrag = liste->findItems(name, Qt::MatchExactly).value(0);
    QVERIFY2(eintrag, qPrintable(name));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(eintrag).center());
    QCOMPARE(fenster.auswahlPfad(), QDir(ordner).filePath(name));
}

// After an operation: the main window usable again, its status line and bar hidden.
inline bool fensterRuhig()
{
    const frmBmpMid &fenster = frmBmpMid::instanz();
    return fenster.isEnabled() && !fenster.progbarStatus()->isVisible() && !fenster.lblStatus()->isVisible();
}
