/*
 * Converts between the ringer's command and reply bytes and the values and labels the program
 * works with. The parsers check the reply's length and then read digits at fixed positions; the
 * builders end each command with a carriage return. Ausfuehren passes a finished command to the
 * channel with one common time-out. Types are sent as they are but displayed one higher, unless
 * the model names them.
 */
#include "Klingelstand.h"

#include "link/Telefonkanal.h"
#include "platform/Modelle.h"

#include <QCoreApplication>

namespace klingelstand {

namespace {

constexpr float Timeout = 1.0f;

std::optional<int> ziffer(char c)
{
    if (c < '0' || c > '9')
        return std::nullopt;
    return c - '0';
}

} // namespace

// Twelve bytes mean a one-digit type, thirteen a two-digit one: "^KRTC: 12,4,1" gives type 12,
// volume 4 and a ringing demo. A type or volume that is not a digit stays empty while the rest is
// still returned, so callers check each field.
std::optional<Klingelstand> KlingelstandLesen(const QByteArray &antwort)
{
    const qsizetype l = antwort.size();
    // Positions count from 0 here: the volume stands between two commas
    // right before the demo state.
    if ((l != 12 && l != 13) || antwort.at(l - 2) != ',' || antwort.at(l - 4) != ',')
        return std::nullopt;
    Klingelstand stand;
    if (l == 12) {
        stand.typ = ziffer(antwort.at(7));
    } else {
        const auto zehner = ziffer(antwort.at(7));
        const auto einer = ziffer(antwort.at(8));
        if (zehner && einer)
            stand.typ = *zehner * 10 + *einer;
    }
    stand.lautstaerke = ziffer(antwort.at(l - 3));
    stand.demoLaeuft = antwort.at(l - 1) == '1';
    return stand;
}

std::optional<int> WertLesen(const QByteArray &antwort)
{
    if (antwort.size() != 8)
        return std::nullopt;
    return ziffer(antwort.at(7));
}

QByteArray TypBefehl(int typ, int lautstaerke)
{
    // The type keeps the place of a sign: a blank before a number that is not negative.
    const QByteArray typText = (typ >= 0 ? QByteArrayLiteral(" ") : QByteArray()) + QByteArray::number(typ);
    return "AT^KRTC=" + typText + ',' + QByteArray::number(lautstaerke) + '\r';
}

// Unlike TypBefehl it puts no blank before the type: type 5 at volume 3 gives "AT^KRTC=5,3" here
// and "AT^KRTC= 5,3" there.
QByteArray LautstaerkeBefehl(int typ, int lautstaerke)
{
    return "AT^KRTC=" + QByteArray::number(typ) + ',' + QByteArray::number(lautstaerke) + '\r';
}

QByteArray AlarmartBefehl(int modus) { return "AT+CALM=" + QByteArray::number(modus) + '\r'; }

QByteArray VibrationBefehl(int wert) { return "AT+CVIB=" + QByteArray::number(wert) + '\r'; }

QString TypText(const platform::Modell *modell, int typ)
{
    // If `individuellAbTyp` were 40, type 41 would take the name in slot 1. A type below the
    // range, past its end or in a slot without a name falls through to the number, as does a null
    // model.
    if (modell && modell->individuellAbTyp > 0) {
        const int slot = typ - modell->individuellAbTyp;
        if (slot >= 0 && slot < int(modell->individuelleTypen.size()) && modell->individuelleTypen[slot])
            return QCoreApplication::translate("Modelle", modell->individuelleTypen[slot]);
    }
    return QString::number(AngezeigteTypnummer(typ));
}

// Type 0 is displayed as 1; TypAusAngezeigter is the inverse, so the two must change together.
int AngezeigteTypnummer(int typ) { return typ + 1; }

int TypAusAngezeigter(int nummer) { return nummer - 1; }

std::optional<int> IndividuellerTyp(const platform::Modell &modell, int nummer)
{
    // Compared with the untranslated table name, so the lookup does not depend on the display
    // language.
    const QString gesucht = QStringLiteral("Individuell %1").arg(nummer);
    for (std::size_t i = 0; i < modell.individuelleTypen.size(); ++i) {
        if (modell.individuellAbTyp > 0 && modell.individuelleTypen[i]
            && QLatin1String(modell.individuelleTypen[i]) == gesucht)
            return modell.individuellAbTyp + int(i);
    }
    return std::nullopt;
}

QString LautstaerkeText(const platform::Modell *modell, int lautstaerke)
{
    // Without a model the volume is shown as a plain number.
    return modell && lautstaerke == modell->lautstaerkeAnsteigend
        ? QCoreApplication::translate("Klingelstand", "ansteigend")
        : QString::number(lautstaerke);
}

Kanalergebnis Ausfuehren(Telefonkanal &kanal, const QByteArray &befehl, QByteArray &antwort)
{
    return kanal.BefehlAusfuehren(befehl, antwort, Timeout);
}

} // namespace klingelstand
