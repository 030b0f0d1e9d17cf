#include "Dateiliste.h"

#include <QDir>

Dateiliste::Dateiliste(QWidget *eltern)
    : QListWidget(eltern)
{
}

void Dateiliste::setzeOrdner(const QString &ordner)
{
    ordner_ = ordner;
    aktualisieren();
}

void Dateiliste::setzeMuster(const QString &muster)
{
    muster_ = muster;
    aktualisieren();
}

void Dateiliste::aktualisieren()
{
    clear();
    if (ordner_.isEmpty())
        return;
    QStringList filter;
    for (const QString &teil : muster_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        filter.append(teil.trimmed());
    // QDir compares the patterns without regard to case unless told otherwise.
    addItems(QDir(ordner_).entryList(filter, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString Dateiliste::dateiname() const
{
    const QListWidgetItem *eintrag = currentItem();
    return eintrag && eintrag->isSelected() ? eintrag->text() : QString();
}
