#pragma once

// Reads a Qt Linguist .ts file: each message with its context, German source
// text, translation and state, the way lupdate and lrelease see them (a
// <byte value="xd"/> is a carriage return).

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct Uebersetzungseintrag {
    QString kontext;
    QString quelle;
    QString uebersetzung;
    // The translation's type: empty when finished, else "unfinished",
    // "vanished", "obsolete".
    QString art;
};

namespace uebersetzungsdatei {

// The text of the element the reader stands on, <byte> elements included.
inline QString elementText(QXmlStreamReader &leser)
{
    QString text;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isCharacters())
            text += leser.text();
        else if (leser.isStartElement() && leser.name() == QLatin1String("byte"))
            text += QChar(leser.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (leser.isEndElement() && leser.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// Every message of the file; empty when it cannot be read.
inline QList<Uebersetzungseintrag> lesen(const QString &pfad)
{
    QList<Uebersetzungseintrag> eintraege;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return eintraege;
    QXmlStreamReader leser(&datei);
    QString kontext;
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement())
            continue;
        if (leser.name() == QLatin1String("name")) {
            kontext = leser.readElementText();
        } else if (leser.name() == QLatin1String("message")) {
            eintraege.append({kontext, {}, {}, {}});
        } else if (leser.name() == QLatin1String("source")) {
            eintraege.last().quelle = elementText(leser);
        } else if (leser.name() == QLatin1String("translation")) {
            eintraege.last().art = leser.attributes().value(QLatin1String("type")).toString();
            eintraege.last().uebersetzung = elementText(leser);
        }
    }
    return leser.hasError() ? QList<Uebersetzungseintrag>() : eintraege;
}

} // namespace uebersetzungsdatei
