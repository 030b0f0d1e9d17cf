#include "Dateiauswahl.h"

#include "Dateiliste.h"
#include "Laufwerksliste.h"
#include "Verzeichnisliste.h"

#include "platform/ProgrammOrdner.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>

using platform::benennen;
using platform::platzieren;

Dateiauswahl::Dateiauswahl(QWidget *fenster)
    : QObject(fenster)
{
    Frame1 = new QGroupBox(QStringLiteral("Dateiauswahl"), fenster);
    benennen(Frame1, QStringLiteral("Frame1"), Frame1->title());
    platzieren(Frame1, 240, 600, 3375, 5415);

    // The lower part of the frame lies under the preview frames of the tabs.
    drvPlatte = new Laufwerksliste(Frame1);
    benennen(drvPlatte, QStringLiteral("drvPlatte"), QStringLiteral("Laufwerk"));
    platzieren(drvPlatte, 120, 300, 3135, 330);

    dirVerzeichnis = new Verzeichnisliste(Frame1);
    benennen(dirVerzeichnis, QStringLiteral("dirVerzeichnis"), QStringLiteral("Ordner"));
    platzieren(dirVerzeichnis, 120, 690, 3135, 1500);

    filDateien = new Dateiliste(Frame1);
    benennen(filDateien, QStringLiteral("filDateien"), QStringLiteral("Dateien"));
    platzieren(filDateien, 120, 2250, 3135, 1260);

    imgLaden = new QLabel(fenster);
    benennen(imgLaden, QStringLiteral("imgLaden"), QString());
    imgLaden->setScaledContents(true);
    platzieren(imgLaden, 0, 0, 210, 210);
    imgLaden->hide();

    connect(drvPlatte, &QComboBox::currentTextChanged, this, &Dateiauswahl::laufwerkGewechselt);
    connect(dirVerzeichnis, &Verzeichnisliste::pfadGeaendert, filDateien, &Dateiliste::setzeOrdner);

    const QString start = platform::ProgrammOrdner();
    dirVerzeichnis->setzePfad(start);
    drvPlatte->setzeLaufwerk(Laufwerksliste::laufwerkVon(start));
}

void Dateiauswahl::VorschauAktualisieren() {}

void Dateiauswahl::laufwerkGewechselt(const QString &wurzel)
{
    if (Laufwerksliste::laufwerkVon(dirVerzeichnis->pfad()) != wurzel)
        dirVerzeichnis->setzePfad(wurzel);
}
