#include "Klingeleinstellungen.h"

#include "KlingeltonSeite.h"
#include "Klingelstand.h"

#include "link/Telefonvorgang.h"
#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"
#include "platform/Hauptfenster.h"
#include "platform/Modelle.h"

#include <QCheckBox>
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
const QString AbfrageText = QStringLiteral("Abfrage läuft...");
const QString Klingeln = QStringLiteral("klingeln");
const QString Stopp = QStringLiteral("Stop");

using namespace klingelstand;

// One command and its reply; a failure is reported with the command as sent.
bool befehlAusfuehren(Telefonvorgang &vorgang, const QByteArray &befehl, QByteArray &antwort)
{
    if (!vorgang::KanalBereit(vorgang))
        return false;
    if (Ausfuehren(befehl, antwort))
        return true;
    vorgang::UebertragungsfehlerZeigen(befehl);
    return false;
}

// The frame of every query and setting: the window locked and
// "Abfrage läuft..." shown until it ends.
class Abfrage {
public:
    explicit Abfrage(platform::Hauptfenster &fenster)
        : fenster_(fenster)
        , vorgang_(&fenster)
    {
        fenster_.statusZeigen(AbfrageText);
    }
    ~Abfrage() { fenster_.statusVerbergen(); }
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

bool hatKlingeloptionen()
{
    const platform::Modell *modell = platform::AktuellesModell();
    return modell && modell->klingeloptionen;
}

} // namespace

Klingeleinstellungen::Klingeleinstellungen(KlingeltonSeite &seite, platform::Hauptfenster &fenster)
    : QObject(&seite)
    , seite_(seite)
    , fenster_(fenster)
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
    setzeReglerIntern(true);
    {
        Abfrage abfrage(fenster_);
        QByteArray antwort;
        if (abfrage.ausfuehren(KlingeltonFrage, antwort)) {
            if (const auto stand = KlingelstandLesen(antwort)) {
                if (stand->typ)
                    typZeigen(*stand->typ);
                if (stand->lautstaerke)
                    lautstaerkeZeigen(*stand->lautstaerke);
            }
        }
        // Whether or not the query succeeded.
        seite_.vscrlTyp->setEnabled(false);
        seite_.vscrlVolume->setEnabled(false);
        seite_.vscrlTyp->setEnabled(true);
        seite_.vscrlVolume->setEnabled(true);
    }
    setzeReglerIntern(false);
}

void Klingeleinstellungen::typZeigen(int typ)
{
    seite_.lblTon->setText(TypText(platform::AktuellesModell(), typ));
    gemeldet_.typ = typ;
    if (imBereich(seite_.vscrlTyp, typ))
        seite_.vscrlTyp->setValue(typ);
}

void Klingeleinstellungen::lautstaerkeZeigen(int lautstaerke)
{
    gemeldet_.lautstaerke = lautstaerke;
    if (imBereich(seite_.vscrlVolume, lautstaerke))
        seite_.vscrlVolume->setValue(lautstaerke);
    seite_.lblVolume->setText(LautstaerkeText(platform::AktuellesModell(), lautstaerke));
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
    if (Telefonvorgang::kanalBelegt()) {
        // Some other operation has the channel: the bars go back to what the phone reported.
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
        // The window takes no input meanwhile, so no other operation (a send,
        // a tab switch) can put a command beside this one on the line.
        Telefonvorgang vorgang(&fenster_);
        QByteArray antwort;
        erfolg = befehlAusfuehren(vorgang, befehl, antwort);
        naechster = nachzureichen_;
    }
    nachzureichen_.reset();
    reglerBefehlLaeuft_ = false;
    if (erfolg)
        KlingeltonAbfragen();
}

bool Klingeleinstellungen::klickAbgewiesen() { return reglerBefehlLaeuft_; }

void Klingeleinstellungen::klingelnGeklickt(bool an)
{
    if (klingelnIntern())
        return;
    if (klickAbgewiesen()) {
        setzeKlingelnIntern(true);
        seite_.chkKlingeln->setChecked(!an);
        setzeKlingelnIntern(false);
        return;
    }
    Telefonvorgang vorgang(&fenster_);
    beschriften(seite_.chkKlingeln, an ? Stopp : Klingeln);
    QByteArray antwort;
    befehlAusfuehren(vorgang, Klingeldemo, antwort);
}

void Klingeleinstellungen::KlingeldemoBeenden()
{
    Abfrage abfrage(fenster_);
    QByteArray antwort;
    if (abfrage.ausfuehren(KlingeltonFrage, antwort)) {
        // Only a reply of the known shape says the demo rings: a stray
        // "AT^KRTC" would start it instead.
        const auto stand = KlingelstandLesen(antwort);
        if (stand && stand->demoLaeuft)
            abfrage.ausfuehren(Klingeldemo, antwort);
    }
    klingelnZuruecksetzen();
}

void Klingeleinstellungen::klingelnZuruecksetzen()
{
    setzeKlingelnIntern(true);
    seite_.chkKlingeln->setChecked(false);
    setzeKlingelnIntern(false);
    beschriften(seite_.chkKlingeln, Klingeln);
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
    if (!hatKlingeloptionen())
        return;
    Abfrage abfrage(fenster_);
    QByteArray antwort;
    if (!abfrage.ausfuehren(AlarmartFrage, antwort))
        return;
    const std::optional<int> modus = WertLesen(antwort);
    if (!modus || *modus > 2)
        return;
    alarmart_ = *modus;
    if (*modus == 0) {
        KlingeltonAbfragen();
        seite_.opt60KlingelNormal->setChecked(true);
        klingelreglerFreigeben(true);
    } else {
        (*modus == 1 ? seite_.opt60KlingelSilent : seite_.opt60KlingelBeep)->setChecked(true);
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
    if (klickAbgewiesen() || !hatKlingeloptionen()) {
        alarmartZeigen(alarmart_);
        return;
    }
    KlingeldemoBeenden();
    AlarmartSetzen(modus);
}

void Klingeleinstellungen::AlarmartSetzen(int modus)
{
    if (!hatKlingeloptionen() || !setzen(AlarmartBefehl(modus))) {
        alarmartZeigen(alarmart_);
        return;
    }
    AlarmartAbfragen();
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

bool Klingeleinstellungen::setzen(const QByteArray &befehl)
{
    // The query that follows is an operation of its own.
    Abfrage abfrage(fenster_);
    QByteArray antwort;
    return abfrage.ausfuehren(befehl, antwort);
}

void Klingeleinstellungen::VibrationAbfragen()
{
    if (!hatKlingeloptionen())
        return;
    Abfrage abfrage(fenster_);
    QByteArray antwort;
    if (!abfrage.ausfuehren(VibrationFrage, antwort))
        return;
    const std::optional<int> wert = WertLesen(antwort);
    if (!wert || *wert > 1)
        return;
    // Before the box changes: the click handler it runs falls back to it.
    vibration_ = *wert == 1;
    seite_.chkt60KlingelVibra->setChecked(*vibration_);
}

void Klingeleinstellungen::vibrationGeklickt(bool an)
{
    if (klickAbgewiesen() || !hatKlingeloptionen()) {
        vibrationZeigen(!an);
        return;
    }
    KlingeldemoBeenden();
    VibrationSetzen(an ? 1 : 0);
}

void Klingeleinstellungen::VibrationSetzen(int wert)
{
    // Back to what the phone last reported; the box was switched to `wert`
    // from the other state when it never reported.
    if (!hatKlingeloptionen() || !setzen(VibrationBefehl(wert))) {
        vibrationZeigen(vibration_.value_or(wert == 0));
        return;
    }
    VibrationAbfragen();
}
