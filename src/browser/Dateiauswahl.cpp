#include "Dateiauswahl.h"

#include "Dateiliste.h"
#include "Laufwerksliste.h"
#include "Verzeichnisliste.h"

#include "logo/Bildanzeige.h"
#include "logo/mdlKonverter.h"
#include "platform/Bild.h"
#include "platform/Dateiarten.h"
#include "platform/Hauptfenster.h"
#include "platform/Meldung.h"
#include "platform/Modelle.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Raster.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

using platform::benennen;
using platform::platzieren;

Dateiauswahl::Dateiauswahl(QWidget *fenster, platform::Hauptfenster &hauptfenster)
    : QObject(fenster)
    , hauptfenster_(hauptfenster)
{
    Frame1 = new QGroupBox(QCoreApplication::translate("Dateiauswahl", "Dateiauswahl"), fenster);
    benennen(Frame1, QStringLiteral("Frame1"), Frame1->title());
    // One row taller than the classic 5,415 twips: the preview frame on it has
    // the row for "Seitenverhältnis beibehalten".
    platzieren(Frame1, 240, 600, 3375, 5685);

    // The lower part of the frame lies under the preview frames of the tabs.
    drvPlatte = new Laufwerksliste(Frame1);
    benennen(drvPlatte, QStringLiteral("drvPlatte"), QCoreApplication::translate("Dateiauswahl", "Laufwerk"));
    platzieren(drvPlatte, 120, 300, 3135, 330);

    dirVerzeichnis = new Verzeichnisliste(Frame1);
    benennen(dirVerzeichnis, QStringLiteral("dirVerzeichnis"), QCoreApplication::translate("Dateiauswahl", "Ordner"));
    platzieren(dirVerzeichnis, 120, 690, 3135, 1500);

    filDateien = new Dateiliste(Frame1);
    benennen(filDateien, QStringLiteral("filDateien"), QCoreApplication::translate("Dateiauswahl", "Dateien"));
    platzieren(filDateien, 120, 2250, 3135, 1260);

    imgLaden = new QLabel(fenster);
    benennen(imgLaden, QStringLiteral("imgLaden"), QString());
    imgLaden->setScaledContents(true);
    platzieren(imgLaden, 0, 0, 210, 210);
    imgLaden->hide();

    connect(drvPlatte, &QComboBox::currentTextChanged, this, &Dateiauswahl::laufwerkGewechselt);
    connect(dirVerzeichnis, &Verzeichnisliste::pfadGeaendert, this, &Dateiauswahl::verzeichnisGewechselt);
    connect(dirVerzeichnis, &Verzeichnisliste::oeffnenGescheitert, this, [] {
        platform::Meldung::zeigen(QCoreApplication::translate("Dateiauswahl", "Laufwerk nicht verfügbar"),
                                  platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                                  QStringLiteral("zevizizaz"));
    });
    // Arrow keys and type-ahead change the selection as a click does; a
    // click on the file already selected picks it again after the path was
    // cleared (tab switch, "Bilder anpassen").
    connect(filDateien, &QListWidget::itemSelectionChanged, this, &Dateiauswahl::AuswahlPfadSetzen);
    connect(filDateien, &QListWidget::itemClicked, this, &Dateiauswahl::AuswahlPfadSetzen);
    connect(filDateien, &QListWidget::itemDoubleClicked, this, &Dateiauswahl::dateiDoppelklick);
    connect(filDateien, &Dateiliste::eingabeTaste, this, &Dateiauswahl::eingabeTaste);

    // The lists start on the program's folder; the selected path stays
    // empty until the user or the main window picks something.
    {
        const QSignalBlocker stumm(dirVerzeichnis);
        dirVerzeichnis->setzePfad(platform::ProgrammOrdner());
    }
    ordnerZeigen(dirVerzeichnis->pfad());
}

QString Dateiauswahl::AuswahlPfad(const QString &ordner, const QString &dateiname)
{
    const bool mitTrenner = ordner.endsWith(QLatin1Char('/'));
    return ordner + (mitTrenner ? QString() : QStringLiteral("/")) + dateiname;
}

void Dateiauswahl::AuswahlPfadSetzen()
{
    hauptfenster_.setzeAuswahlPfad(AuswahlPfad(filDateien->ordner(), filDateien->dateiname()));
}

void Dateiauswahl::DateiZeigen(const QString &pfad)
{
    const QFileInfo datei(pfad);
    const QString ordner = datei.absolutePath();
    drvPlatte->setzeLaufwerk(Laufwerksliste::laufwerkVon(ordner));
    if (!dirVerzeichnis->setzePfad(ordner))
        return;
    // A file made since the folder was listed is listed first.
    if (!filDateien->waehlen(datei.fileName())) {
        filDateien->aktualisieren();
        filDateien->waehlen(datei.fileName());
    }
    // The file may have been selected already: no change of the selection.
    AuswahlPfadSetzen();
}

void Dateiauswahl::VorschauAktualisieren()
{
    emit vorschauSchliessen();
    const QString pfad = hauptfenster_.auswahlPfad();
    switch (platform::DateiartVon(pfad)) {
    case platform::Dateiart::Bild:
        bildVorschau(pfad);
        break;
    case platform::Dateiart::Klingelton:
        emit sendenFreigeben(true);
        emit klingeltonGewaehlt(pfad);
        break;
    case platform::Dateiart::Nichts:
        vorschauLeeren();
        break;
    }
}

void Dateiauswahl::modellAnwenden(const platform::Modell &modell, const Masse &masse)
{
    // A picture decoded for another model's size is read anew.
    if (modell.index != telefontyp_)
        logo_ = andererSchnitt_ = {};
    telefontyp_ = modell.index;
    imgLaden->resize(masse.imgLaden.pixel());
}

void Dateiauswahl::bildVorschau(const QString &pfad)
{
    logo_ = mdlKonverter::LogoAnpassen(pfad, telefontyp_, logooptionen_);
    andererSchnitt_ = {};
    logoZeigen();
    emit sendenFreigeben(true);
    // The other cut is made once the pick has been shown, so that the
    // first tick of the box finds it ready.
    QTimer::singleShot(0, this, &Dateiauswahl::andererSchnittVorbereiten);
}

void Dateiauswahl::LogooptionenAnwenden(const mdlKonverter::Logooptionen &optionen)
{
    logooptionen_ = optionen;
    const QString pfad = hauptfenster_.auswahlPfad();
    if (logo_.leer() || pfad != logo_.pfad || platform::DateiartVon(pfad) != platform::Dateiart::Bild) {
        VorschauAktualisieren();
        return;
    }
    const QImage leinwandVorher = logo_.leinwand;
    if (!andererSchnitt_.leer()
        && andererSchnitt_.optionen.seitenverhaeltnisBeibehalten == optionen.seitenverhaeltnisBeibehalten)
        std::swap(logo_, andererSchnitt_);
    logo_ = mdlKonverter::LogoErzeugen(logo_, optionen);
    // A tick of "Fehlerstreuung" leaves the canvas and convpre.tmp as they are.
    if (logo_.leinwand != leinwandVorher)
        mdlKonverter::LeinwandZeigen(logo_);
    logoZeigen();
}

void Dateiauswahl::andererSchnittVorbereiten()
{
    if (logo_.leer() || !logo_.geladen() || !andererSchnitt_.leer())
        return;
    mdlKonverter::Logooptionen optionen = logo_.optionen;
    optionen.seitenverhaeltnisBeibehalten = !optionen.seitenverhaeltnisBeibehalten;
    andererSchnitt_ = mdlKonverter::LogoErzeugen(logo_, optionen);
}

// The preview shows what the phone will get: the logo the send takes.
void Dateiauswahl::logoZeigen() { emit vorschauBild(logo_); }

void Dateiauswahl::vorschauLeeren()
{
    const QPixmap grau = Bildanzeige::Hintergrund(imgHintergrund_);
    mdlKonverter::Leinwand().BildSetzen(grau.toImage());
    logo_ = andererSchnitt_ = {};
    emit sendenFreigeben(false);
    // Nothing to send: the preview shows no picture either.
    emit vorschauGeleert();
}

void Dateiauswahl::laufwerkGewechselt(const QString &wurzel)
{
    // Back to the folder last shown on that drive, or its root.
    const QString ordner = ordnerJeLaufwerk_.value(wurzel, wurzel);
    const bool gefunden = Laufwerksliste::laufwerkVon(dirVerzeichnis->pfad()) == wurzel
        || dirVerzeichnis->setzePfad(ordner) || dirVerzeichnis->setzePfad(wurzel);
    if (!gefunden) {
        laufwerkNichtVerfuegbar();
        return;
    }
    AuswahlPfadSetzen();
}

void Dateiauswahl::laufwerkNichtVerfuegbar()
{
    platform::Meldung::zeigen(QCoreApplication::translate("Dateiauswahl", "Laufwerk nicht verfügbar"),
                              platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                              QStringLiteral("zevizizaz"));
    const QString ersatz = Laufwerksliste::ersatzLaufwerk();
    // The fallback drive itself may be the one that failed: no second round.
    if (drvPlatte->laufwerk() == ersatz)
        return;
    dirVerzeichnis->setzePfad(ersatz);
    hauptfenster_.setzeAuswahlPfad(ersatz);
    drvPlatte->setzeLaufwerk(ersatz);
}

void Dateiauswahl::verzeichnisGewechselt(const QString &pfad)
{
    ordnerZeigen(pfad);
    AuswahlPfadSetzen();
}

void Dateiauswahl::ordnerZeigen(const QString &pfad)
{
    ordnerJeLaufwerk_.insert(Laufwerksliste::laufwerkVon(pfad), pfad);
    filDateien->setzeOrdner(pfad);
    // A folder on another volume (a mount point inside this one) takes the
    // drive list with it.
    const QSignalBlocker stumm(drvPlatte);
    drvPlatte->setzeLaufwerk(Laufwerksliste::laufwerkVon(pfad));
}

bool Dateiauswahl::klingeltonSeite() const
{
    return klingeltonseite_;
}

void Dateiauswahl::dateiDoppelklick()
{
    if (klingeltonSeite())
        emit klingeltonAbspielen();
}

void Dateiauswahl::eingabeTaste()
{
    if (!sendenAngeboten_)
        return;
    if (klingeltonSeite())
        emit klingeltonAbspielen();
    else
        emit sendenVerlangt();
}
