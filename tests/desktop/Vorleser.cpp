/*
 * Reads accessible objects through blocking D-Bus calls. verbinden() has to succeed first: it
 * switches accessibility on over the session bus, asks for the accessibility bus's address and
 * stores that connection in bus_, which the readers then use. alle() walks the object trees by way
 * of sammeln() into a flat list, and finden() and labelDaneben() each search a fresh walk. The
 * other readers take an Objekt from such a list and ask the program again by service and path, so
 * they give the present state and not the one at the time of the walk.
 */
#include "Vorleser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

#include <limits>

namespace {

// Qt keeps connections under these names, so the destructor must close the same names that
// verbinden() opened.
const QString SitzungsVerbindung = QStringLiteral("vorleser-sitzung");
const QString A11yVerbindung = QStringLiteral("vorleser-a11y");
const QString Zugang = QStringLiteral("org.a11y.atspi.Accessible");
const QString Flaeche = QStringLiteral("org.a11y.atspi.Component");
const QString Werte = QStringLiteral("org.a11y.atspi.Value");
const QString Eigenschaften = QStringLiteral("org.freedesktop.DBus.Properties");

// An object reference as AT-SPI sends it: (so).
struct Verweis {
    QString dienst;
    QDBusObjectPath pfad;
};

// A rectangle as AT-SPI sends it: (iiii).
struct Rechteck {
    int x = 0, y = 0, breite = 0, hoehe = 0;
};

} // namespace

// Qt's macro specialises a template of its own, so it must stand outside the unnamed namespace and
// before the types are registered or used in replies.
Q_DECLARE_METATYPE(Verweis)
Q_DECLARE_METATYPE(Rechteck)

// A remote object's interface, called without introspection: QDBusInterface
// first introspects the object and keeps meta objects that are never freed.
class Schnittstelle {
public:
    Schnittstelle(const QString &dienst, const QString &pfad, const QString &name, const QDBusConnection &bus)
        : dienst_(dienst), pfad_(pfad), name_(name), bus_(bus)
    {
    }

    // The C++ type of each argument decides its D-Bus type, so callers must match the remote
    // signature: uint(0) is sent as unsigned, a plain 0 would go as signed. The call blocks; a
    // failure comes back as an error message, which QDBusReply shows as invalid.
    template<typename... A> QDBusMessage call(const QString &methode, const A &...argumente) const
    {
        QDBusMessage aufruf = QDBusMessage::createMethodCall(dienst_, pfad_, name_, methode);
        aufruf.setArguments({QVariant(argumente)...});
        return bus_.call(aufruf);
    }

private:
    QString dienst_;
    QString pfad_;
    QString name_;
    QDBusConnection bus_;
};

namespace {

// The order of the fields is the wire format; the reading operator below must take them in the
// same order.
QDBusArgument &operator<<(QDBusArgument &a, const Verweis &v)
{
    a.beginStructure();
    a << v.dienst << v.pfad;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, Verweis &v)
{
    a.beginStructure();
    a >> v.dienst >> v.pfad;
    a.endStructure();
    return a;
}
QDBusArgument &operator<<(QDBusArgument &a, const Rechteck &r)
{
    a.beginStructure();
    a << r.x << r.y << r.breite << r.hoehe;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, Rechteck &r)
{
    a.beginStructure();
    a >> r.x >> r.y >> r.breite >> r.hoehe;
    a.endStructure();
    return a;
}

// Deep trees are a fault of their own; this bounds the walk.
constexpr int TiefeHoechstens = 40;

} // namespace

Vorleser::~Vorleser()
{
    // bus_ is itself a reference to the connection. It goes first, since Qt closes a connection
    // only once the last reference is dropped.
    bus_.reset();
    QDBusConnection::disconnectFromBus(A11yVerbindung);
    QDBusConnection::disconnectFromBus(SitzungsVerbindung);
}

bool Vorleser::verbinden(const QString &sitzungsbus, QString &fehler)
{
    // Registered before the first call, as replies holding these types cannot be unpacked
    // otherwise. The list needs a registration of its own besides its element type.
    qDBusRegisterMetaType<Verweis>();
    qDBusRegisterMetaType<QList<Verweis>>();
    qDBusRegisterMetaType<Rechteck>();
    const QDBusConnection sitzung = QDBusConnection::connectToBus(sitzungsbus, SitzungsVerbindung);
    if (!sitzung.isConnected()) {
        fehler = QStringLiteral("no session bus at ") + sitzungsbus;
        return false;
    }
    // Switched on as a desktop does for a screen reader; programs started
    // afterwards show themselves on the accessibility bus. The bus launcher
    // may still be on its way.
    Schnittstelle status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), Eigenschaften, sitzung);
    Schnittstelle a11y(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                        sitzung);
    const QDeadlineTimer frist(20000);
    QDBusReply<QString> adresse;
    for (;;) {
        // Set expects its value as a variant, hence the QDBusVariant inside the QVariant; a bare
        // bool would give a different signature.
        const QDBusMessage an = status.call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"),
                                            QStringLiteral("IsEnabled"), QVariant::fromValue(QDBusVariant(true)));
        adresse = a11y.call(QStringLiteral("GetAddress"));
        if (an.type() == QDBusMessage::ReplyMessage && adresse.isValid())
            break;
        // Tested after the attempt, so at least one round is made. Both calls must succeed in the
        // same round to leave the loop.
        if (frist.hasExpired()) {
            fehler = QStringLiteral("no accessibility bus: ") + adresse.error().message();
            return false;
        }
        QTest::qWait(50);
    }
    bus_ = QDBusConnection::connectToBus(adresse.value(), A11yVerbindung);
    if (!bus_->isConnected()) {
        fehler = QStringLiteral("cannot connect to the accessibility bus ") + adresse.value();
        return false;
    }
    return true;
}

void Vorleser::sammeln(const QString &dienst, const QDBusObjectPath &pfad, QList<Objekt> &objekte, int tiefe) const
{
    Schnittstelle zugang(dienst, pfad.path(), Zugang, *bus_);
    Objekt o{dienst, pfad, {}, {}, {}};
    const QDBusReply<QString> rolle = zugang.call(QStringLiteral("GetRoleName"));
    o.rolle = rolle.isValid() ? rolle.value() : QString();
    // name() needs only the service and path, which are already set in the half-filled object.
    o.name = name(o);
    Schnittstelle flaeche(dienst, pfad.path(), Flaeche, *bus_);
    const QDBusReply<Rechteck> r = flaeche.call(QStringLiteral("GetExtents"), uint(0)); // screen coordinates
    // No answer or an empty extent leaves the rectangle empty; finden() and labelDaneben() pass
    // over such objects.
    if (r.isValid() && r.value().breite > 0 && r.value().hoehe > 0)
        o.flaeche = QRect(r.value().x, r.value().y, r.value().breite, r.value().hoehe);
    objekte.append(o);
    // Programs start at depth 0, so an object at depth 40 is still listed but its children are
    // not.
    if (tiefe >= TiefeHoechstens)
        return;
    const QDBusReply<QList<Verweis>> kinder = zugang.call(QStringLiteral("GetChildren"));
    if (!kinder.isValid())
        return;
    for (const Verweis &kind : kinder.value())
        sammeln(kind.dienst, kind.pfad, objekte, tiefe + 1);
}

// Without a connection or an answer from the registry the list is empty. The registry's root is
// not listed itself, only the programs below it.
QList<Vorleser::Objekt> Vorleser::alle() const
{
    QList<Objekt> objekte;
    if (!bus_)
        return objekte;
    Schnittstelle wurzel(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
                          Zugang, *bus_);
    const QDBusReply<QList<Verweis>> programme = wurzel.call(QStringLiteral("GetChildren"));
    if (!programme.isValid())
        return objekte;
    for (const Verweis &programm : programme.value())
        sammeln(programm.dienst, programm.pfad, objekte, 0);
    return objekte;
}

std::optional<Vorleser::Objekt> Vorleser::finden(const QString &rolle, const QString &name) const
{
    for (const Objekt &o : alle()) {
        // The first match in walk order wins if several shown objects share role and name.
        if (o.rolle == rolle && o.name == name && !o.flaeche.isEmpty())
            return o;
    }
    return std::nullopt;
}

std::optional<Vorleser::Objekt> Vorleser::labelDaneben(const Objekt &zu, Seite seite) const
{
    std::optional<Objekt> bestes;
    qint64 besterAbstand = std::numeric_limits<qint64>::max();
    for (const Objekt &o : alle()) {
        if (o.rolle != QLatin1String("label") || o.flaeche.isEmpty())
            continue;
        // QRect's bottom() is top + height - 1. For an object at top 100 with height 50 it is 149:
        // a label starting at 149 is refused, one at 150 counts.
        if (seite == Seite::Unten ? o.flaeche.top() <= zu.flaeche.bottom() : o.flaeche.left() <= zu.flaeche.right())
            continue;
        const QPoint d = o.flaeche.center() - zu.flaeche.center();
        // Squared distance between the centres, enough for comparing: an offset of 3 and 40 gives
        // 9 + 1600 = 1609. The 64-bit product cannot overflow, and on a tie the label met first
        // stays.
        const qint64 abstand = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (abstand < besterAbstand) {
            besterAbstand = abstand;
            bestes = o;
        }
    }
    return bestes;
}

QString Vorleser::name(const Objekt &o) const
{
    Schnittstelle eigenschaften(o.dienst, o.pfad.path(), Eigenschaften, *bus_);
    const QDBusReply<QDBusVariant> name = eigenschaften.call(QStringLiteral("Get"), Zugang, QStringLiteral("Name"));
    return name.isValid() ? name.value().variant().toString() : QString();
}

QString Vorleser::beschreibung(const Objekt &o) const
{
    Schnittstelle eigenschaften(o.dienst, o.pfad.path(), Eigenschaften, *bus_);
    const QDBusReply<QDBusVariant> text =
        eigenschaften.call(QStringLiteral("Get"), Zugang, QStringLiteral("Description"));
    return text.isValid() ? text.value().variant().toString() : QString();
}

// Minimum, maximum and current value come from three separate calls, and one failure among them
// gives nothing at all. Fractions are rounded, so 2.6 reads as 3.
std::optional<std::tuple<int, int, int>> Vorleser::wert(const Objekt &o) const
{
    Schnittstelle eigenschaften(o.dienst, o.pfad.path(), Eigenschaften, *bus_);
    const auto lesen = [&](const char *was) -> std::optional<int> {
        const QDBusReply<QDBusVariant> w = eigenschaften.call(QStringLiteral("Get"), Werte, QLatin1String(was));
        if (!w.isValid())
            return std::nullopt;
        return qRound(w.value().variant().toDouble());
    };
    const auto von = lesen("MinimumValue");
    const auto bis = lesen("MaximumValue");
    const auto jetzt = lesen("CurrentValue");
    if (!von || !bis || !jetzt)
        return std::nullopt;
    return std::make_tuple(*von, *bis, *jetzt);
}

bool Vorleser::zustand(const Objekt &o, int bit) const
{
    // The states come as a bit set in two 32-bit words.
    Schnittstelle zugang(o.dienst, o.pfad.path(), Zugang, *bus_);
    const QDBusReply<QList<uint>> zustaende = zugang.call(QStringLiteral("GetState"));
    // Only the first word is read, so bit must lie between 0 and 31. With bit 8 the mask is 256.
    // False can also mean that the object did not answer.
    return zustaende.isValid() && !zustaende.value().isEmpty() && (zustaende.value().first() & (1u << bit));
}

bool Vorleser::freigegeben(const Objekt &o) const
{
    // A position in AT-SPI's state list, not a mask; zustand() does the shifting.
    constexpr int Freigegeben = 8;
    return zustand(o, Freigegeben);
}

bool Vorleser::angekreuzt(const Objekt &o) const
{
    constexpr int Angekreuzt = 4;
    return zustand(o, Angekreuzt);
}

bool Vorleser::fokusGeben(const Objekt &o) const
{
    Schnittstelle flaeche(o.dienst, o.pfad.path(), Flaeche, *bus_);
    const QDBusReply<bool> ok = flaeche.call(QStringLiteral("GrabFocus"));
    // True only if the program answered and accepted the request.
    return ok.isValid() && ok.value();
}
