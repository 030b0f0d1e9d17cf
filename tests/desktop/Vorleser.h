#pragma once

// What a screen reader sees of the program: its accessible objects on the
// accessibility bus (AT-SPI over D-Bus), with role, name, place on the screen
// and value, read the way assistive tools read them.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class Vorleser {
public:
    Vorleser() = default;
    // Closes both bus connections: Qt keeps a named connection until it is
    // closed by name, and the checking build reports it as a leak at exit.
    ~Vorleser();
    Vorleser(const Vorleser &) = delete;
    Vorleser &operator=(const Vorleser &) = delete;

    // One accessible object.
    struct Objekt {
        QString dienst;
        QDBusObjectPath pfad;
        QString rolle;    // AT-SPI role name: "label", "scroll bar", "page tab", ...
        QString name;     // what a screen reader reads
        QRect flaeche;    // on the screen; empty when not shown
    };

    // Connects to the accessibility bus announced on the given session bus.
    // False when there is none.
    bool verbinden(const QString &sitzungsbus, QString &fehler);

    // Every object of every application on the bus, depth first.
    QList<Objekt> alle() const;
    std::optional<Objekt> finden(const QString &rolle, const QString &name) const;
    // The shown label nearest to the object among those entirely below it
    // (or entirely to its right).
    enum class Seite { Unten, Rechts };
    std::optional<Objekt> labelDaneben(const Objekt &zu, Seite seite) const;

    // The name read now; empty when the object is gone.
    QString name(const Objekt &o) const;
    // The description read now (a control's tool tip).
    QString beschreibung(const Objekt &o) const;
    // The range and value of a scroll bar, slider or the like.
    std::optional<std::tuple<int, int, int>> wert(const Objekt &o) const;
    // The object takes input now (AT-SPI's state "enabled").
    bool freigegeben(const Objekt &o) const;
    // A check box is ticked now (AT-SPI's state "checked").
    bool angekreuzt(const Objekt &o) const;
    // Asks the program to give the object the keyboard focus, as assistive
    // tools do.
    bool fokusGeben(const Objekt &o) const;

private:
    bool zustand(const Objekt &o, int bit) const;
    void sammeln(const QString &dienst, const QDBusObjectPath &pfad, QList<Objekt> &objekte, int tiefe) const;

    std::optional<QDBusConnection> bus_;
};
