#include "Klingeleinstellungen.h"

#include "Klingelablauf.h"
#include "KlingeltonSeite.h"
#include "Klingelstand.h"

#include "link/Telefonkanal.h"
#include "link/Telefonvorgang.h"
#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"
#include "platform/Hauptfenster.h"
#include "platform/Modelle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVariant>

namespace {

const char *const Tag = "tag";
const QString Intern = QStringLiteral("intern");
const QString Unbekannt = QStringLiteral("AAA");
QString abfrageText() { return QCoreApplication::translate("Klingeleinstellungen", "Abfrage läuft..."); }
QString klingeln() { return QCoreApplication::translate("Klingeleinstellungen", "klingeln"); }
QString stopp() { return QCoreApplication::translate("Klingeleinstellungen", "Stop"); }

using namespace klingelstand;

// One command and its reply; a failure is reported with the command as sent.
// An operation that did not start sends nothing and tells nothing.
bool befehlAusfuehren(Telefonvorgang &vorgang, const QByteArray &befehl, QByteArray &antwort)
{
    if (!vorgang::KanalBereit(vorgang))
        return false;
    if (Ausfuehren(vorgang.kanal(), befehl, antwort))
        return true;
    vorgang::UebertragungsfehlerZeigen(befehl);
    return false;
}

// The frame of every query and setting: the window locked and
// "Abfrage läuft..." shown until it ends.
class Abfrage {
public:
    Abfrage(Telefonkanal &kanal, platform::Hauptfenster &fenster)
        : fenster_(fenster)
        , vorgang_(kanal, &fenster)
    {
        if (vorgang_.gestartet())
            fenster_.statusZeigen(abfrageText());
    }
    ~Abfrage()
    {
        if (vorgang_.gestartet())
            fenster_.statusVerbergen();
    }
    Abfrage(const Abfrage &) = delete;
    Abfrage &operator=(const Abfrage &) = delete;

    bool ausfuehren(const QByteArray &befehl, QByteArray &antwort) { return befehlAusfuehren(vorgang_, befehl, antwort); }

private:
    platform::Hauptfenster &fenster_;
    Telefonvorgang vorgang_;
};

// The caption is also what a screen reader says.
void beschriften(QToolButton *knopf, const QString &text)
{
    knopf->setText(text);
    knopf->setAccessibleName(text);
}

bool imBereich(const QScrollBar *regler, int wert) { return wert >= regler->minimum() && wert <= regler->maximum(); }

bool hatKlingeloptionen(const Telefonkanal &kanal)
{
    const platform::Modell *modell = kanal.modell();
    return modell && modell->klingeloptionen;
}

// The page's frame of each command of a ringer workflow: "Abfrage läuft..."
// and the window locked while it runs; a failure is told at once.
klingelablauf::Befehlsrahmen abfragerahmen(Telefonkanal &kanal, platform::Hauptfenster &fenster)
{
    return [&kanal, &fenster](const QByteArray &befehl, QByteArray &antwort) {
        Abfrage abfrage(kanal, fenster);
        return abfrage.ausfuehren(befehl, antwort);
    };
}

// The same without the status line: a scroll bar's command, the demo toggle.
klingelablauf::Befehlsrahmen stillerRahmen(Telefonkanal &kanal, platform::Hauptfenster &fenster)
{
    return [&kanal, &fenster](const QByteArray &befehl, QByteArray &antwort) {
        Telefonvorgang vorgang(kanal, &fenster);
        return befehlAusfuehren(vorgang, befehl, antwort);
    };
}

} // namespace

Klingeleinstellungen::Klingeleinstellungen(KlingeltonSeite &seite, platform::Hauptfenster &fenster,
                                           Telefonkanal &kanal)
    : QObject(&seite)
    , seite_(seite)
    , fenster_(fenster)
    , kanal_(kanal)
{
    connect(seite_.vscrlTyp, &QScrollBar::valueChanged, this, [this] { reglerGeaendert(Regler::Typ); });
    connect(seite_.vscrlVolume, &QScrollBar::valueChanged, this, [this] { reglerGeaendert(Regler::Lautstaerke); });
    connect(seite_.chkKlingeln, &QToolButton::toggled, this, &Klingeleinstellungen::klingelnGeklickt);
    // Selecting an option, by the user or by a query, sets the mode.
    const QRadioButton *optionen[] = {seite_.opt60KlingelNormal, seite_.opt60KlingelSilent, seite_.opt60KlingelBeep};
    for (int modus = 0; modus < 3; ++modus)
        connect(optionen[modus], &QRadioButton::toggled, this, [this, modus](bool an) {
            if (an)
                alarmoptionGewaehlt(modus);
        });
    connect(seite_.chkt60KlingelVibra, &QCheckBox::toggled, this, &Klingeleinstellungen::vibrationGeklickt);
}

bool Klingeleinstellungen::reglerIntern() const { return seite_.vscrlVolume->property(Tag).toString() == Intern; }

void Klingeleinstellungen::setzeReglerIntern(bool intern)
{
    seite_.vscrlVolume->setProperty(Tag, intern ? Intern : QString());
}

bool Klingeleinstellungen::klingelnIntern() const { return seite_.chkKlingeln->property(Tag).toString() == Intern; }

void Klingeleinstellungen::setzeKlingelnIntern(bool intern)
{
    seite_.chkKlingeln->setProperty(Tag, intern ? Intern : QString());
}

void Klingeleinstellungen::KlingeltonAbfragen()
{
    // The window stays locked until the bars show the reply.
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet())
        return;
    klingeltonZeigen(klingelablauf::KlingeltonAbfragen(abfragerahmen(kanal_, fenster_)));
}

void Klingeleinstellungen::klingeltonZeigen(const std::optional<Klingelstand> &stand)
{
    setzeReglerIntern(true);
    if (stand) {
        if (stand->typ)
            typZeigen(*stand->typ);
        if (stand->lautstaerke)
            lautstaerkeZeigen(*stand->lautstaerke);
    }
    // Whether or not the query succeeded.
    seite_.vscrlTyp->setEnabled(false);
    seite_.vscrlVolume->setEnabled(false);
    seite_.vscrlTyp->setEnabled(true);
    seite_.vscrlVolume->setEnabled(true);
    setzeReglerIntern(false);
}

void Klingeleinstellungen::typZeigen(int typ)
{
    seite_.lblTon->setText(TypText(kanal_.modell(), typ));
    gemeldet_.typ = typ;
    if (imBereich(seite_.vscrlTyp, typ))
        seite_.vscrlTyp->setValue(typ);
}

void Klingeleinstellungen::lautstaerkeZeigen(int lautstaerke)
{
    gemeldet_.lautstaerke = lautstaerke;
    if (imBereich(seite_.vscrlVolume, lautstaerke))
        seite_.vscrlVolume->setValue(lautstaerke);
    seite_.lblVolume->setText(LautstaerkeText(kanal_.modell(), lautstaerke));
}

void Klingeleinstellungen::reglerGeaendert(Regler regler)
{
    if (reglerIntern())
        return;
    if (reglerBefehlLaeuft_) {
        // One command at a time: the latest position goes out once this one has ended.
        nachzureichen_ = regler;
        return;
    }
    // Some other operation has the channel, or there is no phone: the bars
    // go back to what the phone reported. The window stays locked until the
    // bars show the phone's reply to the last command.
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet() || !vorgang::TelefonAngeschlossen(kanal_)) {
        setzeReglerIntern(true);
        if (gemeldet_.typ && imBereich(seite_.vscrlTyp, *gemeldet_.typ))
            seite_.vscrlTyp->setValue(*gemeldet_.typ);
        if (gemeldet_.lautstaerke && imBereich(seite_.vscrlVolume, *gemeldet_.lautstaerke))
            seite_.vscrlVolume->setValue(*gemeldet_.lautstaerke);
        setzeReglerIntern(false);
        return;
    }

    reglerBefehlLaeuft_ = true;
    bool erfolg = true;
    for (std::optional<Regler> naechster = regler; naechster && erfolg;) {
        nachzureichen_.reset();
        const int typ = seite_.vscrlTyp->value();
        const int lautstaerke = seite_.vscrlVolume->value();
        const QByteArray befehl =
            *naechster == Regler::Typ ? TypBefehl(typ, lautstaerke) : LautstaerkeBefehl(typ, lautstaerke);
        QByteArray antwort;
        erfolg = stillerRahmen(kanal_, fenster_)(befehl, antwort);
        naechster = nachzureichen_;
    }
    nachzureichen_.reset();
    reglerBefehlLaeuft_ = false;
    if (erfolg)
        KlingeltonAbfragen();
}

void Klingeleinstellungen::klingelnGeklickt(bool an)
{
    if (klingelnIntern())
        return;
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet() || !vorgang::TelefonAngeschlossen(kanal_)) {
        setzeKlingelnIntern(true);
        seite_.chkKlingeln->setChecked(!an);
        setzeKlingelnIntern(false);
        return;
    }
    beschriften(seite_.chkKlingeln, an ? stopp() : klingeln());
    klingelablauf::KlingeldemoUmschalten(stillerRahmen(kanal_, fenster_));
}

void Klingeleinstellungen::KlingeldemoBeenden()
{
    klingelablauf::KlingeldemoBeenden(abfragerahmen(kanal_, fenster_));
    klingelnZuruecksetzen();
}

void Klingeleinstellungen::klingelnZuruecksetzen()
{
    setzeKlingelnIntern(true);
    seite_.chkKlingeln->setChecked(false);
    setzeKlingelnIntern(false);
    beschriften(seite_.chkKlingeln, klingeln());
}

void Klingeleinstellungen::StandVergessen()
{
    gemeldet_ = {};
    alarmart_.reset();
    alarmartZeigen(std::nullopt);
    vibration_.reset();
    vibrationZeigen(false);
    klingelnZuruecksetzen();
    seite_.lblTon->setText(Unbekannt);
    seite_.lblVolume->setText(Unbekannt);
    klingelreglerFreigeben(true);
}

void Klingeleinstellungen::AlarmartAbfragen()
{
    if (!hatKlingeloptionen(kanal_))
        return;
    // The controls change inside the operation, as the query's own
    // selection sends the mode again (design).
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet())
        return;
    alarmabfrageZeigen(klingelablauf::AlarmartAbfragen(abfragerahmen(kanal_, fenster_), kanal_.modell()));
}

void Klingeleinstellungen::alarmabfrageZeigen(const klingelablauf::Alarmabfrage &abfrage)
{
    if (!abfrage.alarmart)
        return;
    const int modus = *abfrage.alarmart;
    alarmart_ = modus;
    if (modus == 0) {
        klingeltonZeigen(abfrage.stand);
        seite_.opt60KlingelNormal->setChecked(true);
        klingelreglerFreigeben(true);
    } else {
        (modus == 1 ? seite_.opt60KlingelSilent : seite_.opt60KlingelBeep)->setChecked(true);
        klingelreglerFreigeben(false);
    }
}

void Klingeleinstellungen::klingelreglerFreigeben(bool frei)
{
    for (QWidget *regler : std::initializer_list<QWidget *>{seite_.vscrlTyp, seite_.vscrlVolume, seite_.chkKlingeln})
        regler->setEnabled(frei);
    seite_.lblVolume->setVisible(frei);
    seite_.lblTon->setVisible(frei);
}

void Klingeleinstellungen::alarmoptionGewaehlt(int modus)
{
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet() || !hatKlingeloptionen(kanal_) || !vorgang::TelefonAngeschlossen(kanal_)) {
        alarmartZeigen(alarmart_);
        return;
    }
    klingelablauf::Alarmabfrage danach;
    const bool gesetzt =
        klingelablauf::AlarmartSetzen(abfragerahmen(kanal_, fenster_), kanal_.modell(), modus, danach);
    klingelnZuruecksetzen();
    // Refused: the option the phone reported last is shown again.
    if (!gesetzt) {
        alarmartZeigen(alarmart_);
        return;
    }
    alarmabfrageZeigen(danach);
}

void Klingeleinstellungen::alarmartZeigen(std::optional<int> modus)
{
    QRadioButton *optionen[] = {seite_.opt60KlingelNormal, seite_.opt60KlingelSilent, seite_.opt60KlingelBeep};
    const QSignalBlocker sperre0(optionen[0]), sperre1(optionen[1]), sperre2(optionen[2]);
    if (modus) {
        optionen[*modus]->setChecked(true);
        return;
    }
    // Exclusive options cannot all be cleared while exclusive.
    for (QRadioButton *option : optionen) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void Klingeleinstellungen::vibrationZeigen(bool an)
{
    const QSignalBlocker sperre(seite_.chkt60KlingelVibra);
    seite_.chkt60KlingelVibra->setChecked(an);
}

void Klingeleinstellungen::VibrationAbfragen()
{
    if (!hatKlingeloptionen(kanal_))
        return;
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet())
        return;
    vibrationsabfrageZeigen(klingelablauf::VibrationAbfragen(abfragerahmen(kanal_, fenster_), kanal_.modell()));
}

void Klingeleinstellungen::vibrationsabfrageZeigen(std::optional<bool> an)
{
    if (!an)
        return;
    // Before the box changes: the click handler it runs falls back to it.
    vibration_ = *an;
    seite_.chkt60KlingelVibra->setChecked(*an);
}

void Klingeleinstellungen::vibrationGeklickt(bool an)
{
    Telefonvorgang sperre(kanal_, &fenster_);
    if (!sperre.gestartet() || !hatKlingeloptionen(kanal_) || !vorgang::TelefonAngeschlossen(kanal_)) {
        vibrationZeigen(!an);
        return;
    }
    std::optional<bool> danach;
    const bool gesetzt =
        klingelablauf::VibrationSetzen(abfragerahmen(kanal_, fenster_), kanal_.modell(), an, danach);
    klingelnZuruecksetzen();
    // Refused: back to what the phone last reported; the box was switched
    // to `an` from the other state when it never reported.
    if (!gesetzt) {
        vibrationZeigen(vibration_.value_or(!an));
        return;
    }
    vibrationsabfrageZeigen(danach);
}
