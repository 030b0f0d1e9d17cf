/*
 * Fills a combo box with volume root paths and finds the root that holds a given path. The widget
 * and the static lookup both ask laufwerke() anew on each call, so neither works from a stored
 * list. auffrischen() brings the items into line before a selection or when the popup opens.
 */
#include "Laufwerksliste.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace {

// One source shared by all lists. While it is empty it tests false, and laufwerke() asks the
// system instead.
Laufwerksliste::Quelle &quelle()
{
    static Laufwerksliste::Quelle q;
    return q;
}

QStringList eingehaengteLaufwerke()
{
    QStringList wurzeln;
    for (const QStorageInfo &laufwerk : QStorageInfo::mountedVolumes()) {
        // A file mounted on its own (a container's /etc/hosts) is no drive.
        if (laufwerk.isValid() && laufwerk.isReady() && QFileInfo(laufwerk.rootPath()).isDir())
            wurzeln.append(laufwerk.rootPath());
    }
    return wurzeln;
}

QStringList laufwerke()
{
    QStringList wurzeln = quelle() ? quelle()() : eingehaengteLaufwerke();
    // A fixed order without duplicates lets auffrischen() detect a change by comparing lists.
    wurzeln.removeDuplicates();
    wurzeln.sort();
    if (wurzeln.isEmpty())
        wurzeln.append(Laufwerksliste::ersatzLaufwerk());
    return wurzeln;
}

bool liegtUnter(const QString &pfad, const QString &wurzel)
{
    if (pfad == wurzel)
        return true;
    // The separator keeps "/media/stick2" from counting as under "/media/stick". The root "/"
    // already ends with one.
    const QString mitTrenner = wurzel.endsWith(QLatin1Char('/')) ? wurzel : wurzel + QLatin1Char('/');
    return pfad.startsWith(mitTrenner);
}

} // namespace

Laufwerksliste::Laufwerksliste(QWidget *eltern)
    : QComboBox(eltern)
{
    auffrischen();
}

QString Laufwerksliste::laufwerk() const { return currentText(); }

bool Laufwerksliste::setzeLaufwerk(const QString &wurzel)
{
    auffrischen();
    const int index = findText(wurzel, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (wurzel.isEmpty() || index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

QString Laufwerksliste::laufwerkVon(const QString &pfad)
{
    const QString sauber = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    QString tiefste;
    // Matching roots are all prefixes of the same path, so the longest is the deepest: for
    // "/home/a", "/home" wins over "/".
    for (const QString &wurzel : laufwerke()) {
        if (liegtUnter(sauber, wurzel) && wurzel.size() > tiefste.size())
            tiefste = wurzel;
    }
    return tiefste.isEmpty() ? QStorageInfo(pfad).rootPath() : tiefste;
}

QString Laufwerksliste::ersatzLaufwerk() { return QDir::rootPath(); }

void Laufwerksliste::setzeQuelle(Quelle q) { quelle() = std::move(q); }

void Laufwerksliste::showPopup()
{
    // A stick plugged in since the last look shows up when the list opens.
    auffrischen();
    QComboBox::showPopup();
}

void Laufwerksliste::auffrischen()
{
    const QStringList wurzeln = laufwerke();
    QStringList bisherige;
    for (int i = 0; i < count(); ++i)
        bisherige.append(itemText(i));
    if (wurzeln == bisherige)
        return;

    // Rebuilding the items is no change of the drive.
    const QString bisher = currentText();
    const QSignalBlocker stumm(this);
    clear();
    addItems(wurzeln);
    const int index = findText(bisher, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Index 0 is valid here because laufwerke() puts in the fallback root rather than return an
    // empty list.
    setCurrentIndex(index >= 0 ? index : 0);
}
