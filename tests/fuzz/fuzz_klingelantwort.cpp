// The ringer replies: what the phone answers to "AT^KRTC?", "AT+CALM?" and
// "AT+CVIB?", taken by the ringtone page's ringer settings of each model.
//
// Input: model choice, query choice (type and volume, alert mode, vibration,
// end of the demo), then the reply's text between echo and "OK".
//
// Properties: a control shows what a reply of the known shape says, and
// stays as it was for any other reply or a value out of its range; the demo
// is stopped only on a reply that says it rings; afterwards the window is
// usable, the status line hidden and no guard left set.

#include "Seitenteil.h"
#include "Fuzzhilfe.h"
#include "Fuzzleitung.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "link/Telefonkanal.h"
#include "platform/Modelle.h"
#include "ringtone/Klingeleinstellungen.h"
#include "ringtone/KlingeltonSeite.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <array>
#include <memory>
#include <optional>

namespace {

const QByteArray KlingeltonFrage = "AT^KRTC?\r";
const QByteArray Klingeldemo = "AT^KRTC\r";
const QByteArray AlarmartFrage = "AT+CALM?\r";
const QByteArray VibrationFrage = "AT+CVIB?\r";

// The ringtone page of one model, with the scroll ranges the page set-up gives.
struct Klingelfenster : TestHauptfenster {
    Klingelfenster()
        : seite(this, *this, testkanal())
    {
        const platform::Modell *modell = testkanal().modell();
        seite.einstellungen->setzeReglerIntern(true);
        teil<QScrollBar>(seite, "vscrlVolume")->setRange(modell->lautstaerkeVon, modell->lautstaerkeBis);
        teil<QScrollBar>(seite, "vscrlTyp")->setRange(1, modell->typBis);
        seite.einstellungen->setzeReglerIntern(false);
    }
    KlingeltonSeite seite;
};

std::optional<int> ziffer(char c) { return c >= '0' && c <= '9' ? std::optional<int>(c - '0') : std::nullopt; }

// The reading rule of the ringer reply "^KRTC: t,v,d" (t one or two digits).
struct Klingelstand {
    std::optional<int> typ, lautstaerke;
    bool demo = false;
};
std::optional<Klingelstand> gelesenerStand(const QByteArray &a)
{
    const qsizetype l = a.size();
    if ((l != 12 && l != 13) || a[l - 2] != ',' || a[l - 4] != ',')
        return std::nullopt;
    Klingelstand s;
    const auto zehner = ziffer(a[7]);
    const auto einer = l == 13 ? ziffer(a[8]) : std::optional<int>(0);
    if (zehner && einer)
        s.typ = l == 13 ? *zehner * 10 + *einer : *zehner;
    s.lautstaerke = ziffer(a[l - 3]);
    s.demo = a[l - 1] == '1';
    return s;
}

// "+CALM: m" and "+CVIB: v": the eighth and last character.
std::optional<int> wert(const QByteArray &a) { return a.size() == 8 ? ziffer(a[7]) : std::nullopt; }

Fuzzleitung::Antwort mitEcho(const QByteArray &befehl, const QByteArray &inhalt)
{
    return {{{befehl + "\r\n" + inhalt + "\r\n\r\nOK\r\n", 0}}, {}, 0, false};
}

void reglerErwarten(const QScrollBar *regler, int vorher, std::optional<int> gemeldet)
{
    const bool imBereich = gemeldet && *gemeldet >= regler->minimum() && *gemeldet <= regler->maximum();
    PRUEFEN(regler->value() == (imBereich ? *gemeldet : vorher), "ein Regler zeigt nicht, was das Telefon meldet");
}

std::array<QRadioButton *, 3> alarmoptionen(KlingeltonSeite &s)
{
    return {teil<QRadioButton>(s, "opt60KlingelNormal"), teil<QRadioButton>(s, "opt60KlingelSilent"),
            teil<QRadioButton>(s, "opt60KlingelBeep")};
}

// Message boxes recorded, a program folder of its own.
Testumgebung &umgebung()
{
    static Testumgebung u(Testumgebung::Kanal::Keiner);
    return u;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::anwendungAnlegen<QApplication>();
    umgebung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static std::array<std::unique_ptr<Klingelfenster>, 6> fenster;
    fuzz::Leser leser(daten, groesse);
    const int modellIndex = leser.byte() % 5 + 1;
    const int frage = leser.byte() % 4;
    const QByteArray inhalt = leser.rest();

    testkanal().setzeTelefontyp(modellIndex);
    const platform::Modell &modell = *testkanal().modell();
    if (!fenster[modellIndex])
        fenster[modellIndex] = std::make_unique<Klingelfenster>();
    Klingelfenster &f = *fenster[modellIndex];
    KlingeltonSeite &s = f.seite;
    Klingeleinstellungen &e = *s.einstellungen;

    Fuzzleitung leitung;
    for (const QByteArray &befehl : {KlingeltonFrage, AlarmartFrage, VibrationFrage})
        leitung.beantworte(befehl, QList<Fuzzleitung::Antwort>(3, mitEcho(befehl, inhalt)));
    leitung.beantworte(Klingeldemo, {mitEcho(Klingeldemo, {})});
    testkanal().setzePort(&leitung);

    const int typVorher = teil<QScrollBar>(s, "vscrlTyp")->value();
    const int lautstaerkeVorher = teil<QScrollBar>(s, "vscrlVolume")->value();
    std::array<bool, 3> optionenVorher;
    for (int i = 0; i < 3; ++i)
        optionenVorher[i] = alarmoptionen(s)[i]->isChecked();
    const bool vibrationVorher = teil<QCheckBox>(s, "chkt60KlingelVibra")->isChecked();
    const bool angenommen = !inhalt.contains("+CME ERROR:");

    switch (frage) {
    case 0: {
        e.KlingeltonAbfragen();
        const auto stand = angenommen ? gelesenerStand(inhalt) : std::nullopt;
        reglerErwarten(teil<QScrollBar>(s, "vscrlTyp"), typVorher, stand ? stand->typ : std::nullopt);
        reglerErwarten(teil<QScrollBar>(s, "vscrlVolume"), lautstaerkeVorher,
                       stand ? stand->lautstaerke : std::nullopt);
        PRUEFEN(teil<QScrollBar>(s, "vscrlTyp")->isEnabled() && teil<QScrollBar>(s, "vscrlVolume")->isEnabled(),
                "die Regler bleiben gesperrt");
        break;
    }
    case 1: {
        e.AlarmartAbfragen();
        const auto modus = angenommen && modell.klingeloptionen ? wert(inhalt) : std::nullopt;
        for (int i = 0; i < 3; ++i) {
            const bool soll = modus && *modus <= 2 ? i == *modus : optionenVorher[i];
            PRUEFEN(alarmoptionen(s)[i]->isChecked() == soll, "die Alarmart zeigt nicht, was das Telefon meldet");
        }
        break;
    }
    case 2: {
        e.VibrationAbfragen();
        const auto v = angenommen && modell.klingeloptionen ? wert(inhalt) : std::nullopt;
        PRUEFEN(teil<QCheckBox>(s, "chkt60KlingelVibra")->isChecked() == (v && *v <= 1 ? *v == 1 : vibrationVorher),
                "die Vibration zeigt nicht, was das Telefon meldet");
        break;
    }
    case 3: {
        e.KlingeldemoBeenden();
        const auto stand = angenommen ? gelesenerStand(inhalt) : std::nullopt;
        PRUEFEN(leitung.geschrieben().contains(Klingeldemo) == (stand && stand->demo),
                "die Demo wurde ohne Meldung umgeschaltet");
        PRUEFEN(!teil<QToolButton>(s, "chkKlingeln")->isChecked(), "die Demo bleibt eingeschaltet");
        break;
    }
    }
    testkanal().setzePort(nullptr);
    umgebung().meldungen().leeren();

    PRUEFEN(f.bedienbar(), "das Fenster bleibt gesperrt");
    PRUEFEN(f.lblStatus()->isHidden(), "die Statuszeile bleibt stehen");
    PRUEFEN(!e.reglerIntern() && !e.klingelnIntern(), "eine Sperre bleibt gesetzt");
    return 0;
}
