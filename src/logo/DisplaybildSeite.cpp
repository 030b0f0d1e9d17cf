#include "DisplaybildSeite.h"

#include "Logobefehle.h"
#include "mdlKonverter.h"

#include "platform/Bild.h"
#include "platform/Modelle.h"
#include "platform/Raster.h"
#include "platform/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

using platform::Beschriftung;
using platform::benennen;
using platform::grafikKnopf;
using platform::platzieren;

namespace {

// A picture box with the classic sunken 2-pixel border.
QLabel *bildfeld(QWidget *eltern)
{
    auto *feld = new QLabel(eltern);
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setLineWidth(2);
    feld->setScaledContents(true);
    return feld;
}

QToolButton *bildKnopf(QWidget *eltern, const QString &name, const QString &beschriftung, const QString &tipp,
                       const QString &bild)
{
    return grafikKnopf(eltern, name, beschriftung, tipp, QStringLiteral(":/bilder/") + bild, Beschriftung::NurBild);
}

} // namespace

DisplaybildSeite::DisplaybildSeite(QWidget *fenster, platform::Hauptfenster &hauptfenster, Telefonkanal &kanal)
    : QObject(fenster)
{
    vorschauRahmenBauen(fenster);
    telefonRahmenBauen(fenster);

    cmdBmpSenden = grafikKnopf(fenster, QStringLiteral("cmdBmpSenden"), QStringLiteral("ü&bertragen"),
                               QStringLiteral("überträgt Bild / Klingelton an das Telefon"),
                               QStringLiteral(":/bilder/knopf_uebertragen.png"));
    platzieren(cmdBmpSenden, 4200, 5280, 975, 735);
    // Enabled once a file to send is selected.
    cmdBmpSenden->setEnabled(false);

    pic2 = new QLabel(fenster);
    benennen(pic2, QStringLiteral("pic2"), QString());
    platzieren(pic2, 0, 0, 285, 225);
    pic2->hide();
    const platform::Raster &leinwand = mdlKonverter::Leinwand();
    connect(&leinwand, &platform::Raster::geaendert, pic2,
            [this, &leinwand] { pic2->setPixmap(QPixmap::fromImage(leinwand.bild())); });

    befehle = new Logobefehle(*this, hauptfenster, kanal);
    befehleVerbinden();
}

void DisplaybildSeite::befehleVerbinden()
{
    // clicked, not toggled: only the user's click switches the pattern; the
    // program's own changes of the box (96 dpi check, editor) set it themselves.
    connect(chkBmpKonv, &QCheckBox::clicked, befehle, &Logobefehle::BilderAnpassenGeklickt);
    connect(cmdBmpLesen, &QToolButton::clicked, befehle, &Logobefehle::BildLesen);
    connect(cmdBmpLöschen, &QToolButton::clicked, befehle, &Logobefehle::BildLoeschen);
    connect(cmdBmpSpeichern, &QToolButton::clicked, befehle, &Logobefehle::BildSpeichern);
    connect(cmdBmpSenden, &QToolButton::clicked, this, &DisplaybildSeite::sendenGeklickt);
}

QString DisplaybildSeite::dateimuster(bool bilderAnpassen)
{
    // Pictures of any other kind than BMP can only be sent converted.
    if (!bilderAnpassen)
        return QStringLiteral("*.BMP;*.SLG");
    QStringList muster;
    for (const QString &endung : platform::Bildendungen())
        muster << QStringLiteral("*.") + endung;
    muster << QStringLiteral("*.SLG");
    return muster.join(QLatin1Char(';'));
}

void DisplaybildSeite::gruppenZeigen(bool sichtbar)
{
    for (QWidget *gruppe : std::initializer_list<QWidget *>{frameBmp, frameBmpVorschau, chkBmpKonv})
        gruppe->setVisible(sichtbar);
}

bool DisplaybildSeite::bilderAnpassen() const { return chkBmpKonv->isChecked(); }

void DisplaybildSeite::anpassungEinschalten() { chkBmpKonv->setChecked(true); }

void DisplaybildSeite::vorschauLeeren()
{
    if (imgHintergrund)
        imgVorschauUser->setPixmap(imgHintergrund->pixmap());
}

void DisplaybildSeite::sendenFreigeben(bool frei) { cmdBmpSenden->setEnabled(frei); }

void DisplaybildSeite::modellAnwenden(const platform::Modell &modell)
{
    pic2->resize(modell.pic2.pixel());
    picLoad->resize(modell.picLoad.pixel());
    imgVorschauUser->resize(modell.imgVorschauUser.pixel());
}

void DisplaybildSeite::anpassungAbschalten()
{
    chkBmpKonv->setChecked(false);
    chkBmpKonv->setEnabled(false);
}

void DisplaybildSeite::vorschauRahmenBauen(QWidget *fenster)
{
    frameBmpVorschau = new QGroupBox(fenster);
    benennen(frameBmpVorschau, QStringLiteral("frameBmpVorschau"), QStringLiteral("Vorschau"));
    platzieren(frameBmpVorschau, 360, 4200, 3135, 1790);

    QLabel *lblVorschau =
        platform::textLabel(frameBmpVorschau, QStringLiteral("lblVorschau"), QStringLiteral("Vorschau"));
    platzieren(lblVorschau, 120, 45, 1500, 240);

    imgVorschauUser = new QLabel(frameBmpVorschau);
    benennen(imgVorschauUser, QStringLiteral("imgVorschauUser"), QStringLiteral("Vorschau"));
    imgVorschauUser->setScaledContents(true);
    platzieren(imgVorschauUser, 120, 300, 2363, 1050);

    chkBmpKonv = new QCheckBox(QStringLiteral("Bilder anpassen"), frameBmpVorschau);
    benennen(chkBmpKonv, QStringLiteral("chkBmpKonv"), chkBmpKonv->text(),
             QStringLiteral("Bilder werden automatisch auf die Displaygröße angepaßt"));
    chkBmpKonv->setChecked(true);
    platzieren(chkBmpKonv, 120, 1500, 2250, 255);

    cmdBildBearbeiten = bildKnopf(frameBmpVorschau, QStringLiteral("cmdBildBearbeiten"), QStringLiteral("Bild bearbeiten"),
                                  QStringLiteral("Bild bearbeiten"), QStringLiteral("knopf_bild_bearbeiten.png"));
    platzieren(cmdBildBearbeiten, 2505, 300, 570, 570);
}

void DisplaybildSeite::telefonRahmenBauen(QWidget *fenster)
{
    frameBmp = new QGroupBox(QStringLiteral("Telefon"), fenster);
    benennen(frameBmp, QStringLiteral("frameBmp"), frameBmp->title());
    platzieren(frameBmp, 5520, 3480, 3375, 2535);

    QLabel *lblAktuell = platform::textLabel(frameBmp, QStringLiteral("lblAktuell"), QStringLiteral("aktuell"));
    platzieren(lblAktuell, 120, 270, 1500, 240);

    picLoad = bildfeld(frameBmp);
    benennen(picLoad, QStringLiteral("picLoad"), QStringLiteral("aktuell"),
             QStringLiteral("dieses Bild ist im R10 gespeichert"));
    platzieren(picLoad, 120, 510, 2370, 1050);

    cmdBmpLesen = bildKnopf(frameBmp, QStringLiteral("cmdBmpLesen"), QStringLiteral("Lesen"),
                            QStringLiteral("Aktuell gespeichertes Bild anzeigen"), QStringLiteral("knopf_bild_lesen.png"));
    cmdBmpSpeichern =
        bildKnopf(frameBmp, QStringLiteral("cmdBmpSpeichern"), QStringLiteral("Speichern"),
                  QStringLiteral("Aktuelle gespeichertes Bild sichern"), QStringLiteral("knopf_bild_sichern.png"));
    cmdBmpLöschen =
        bildKnopf(frameBmp, QStringLiteral("cmdBmpLöschen"), QStringLiteral("Löschen"),
                  QStringLiteral("Aktuell gespeichertes Bild löschen"), QStringLiteral("knopf_bild_loeschen.png"));
    cmdBildBearbeitenDirekt =
        bildKnopf(frameBmp, QStringLiteral("cmdBildBearbeitenDirekt"), QStringLiteral("Logo bearbeiten"),
                  QStringLiteral("Logo bearbeiten"), QStringLiteral("knopf_logo_bearbeiten.png"));
    int links = 120;
    for (QToolButton *knopf : {cmdBmpLesen, cmdBmpSpeichern, cmdBmpLöschen, cmdBildBearbeitenDirekt}) {
        platzieren(knopf, links, 1830, 600, 600);
        links += 690;
    }
}
