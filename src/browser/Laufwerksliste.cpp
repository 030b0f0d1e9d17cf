#include "Laufwerksliste.h"

#include <QSignalBlocker>
#include <QStorageInfo>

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

QString Laufwerksliste::laufwerkVon(const QString &pfad) { return QStorageInfo(pfad).rootPath(); }

void Laufwerksliste::showPopup()
{
    // A stick plugged in since the last look shows up when the list opens.
    auffrischen();
    QComboBox::showPopup();
}

void Laufwerksliste::auffrischen()
{
    const QString bisher = currentText();
    QStringList wurzeln;
    for (const QStorageInfo &laufwerk : QStorageInfo::mountedVolumes()) {
        if (laufwerk.isValid() && laufwerk.isReady() && !wurzeln.contains(laufwerk.rootPath()))
            wurzeln.append(laufwerk.rootPath());
    }
    wurzeln.sort();
    if (wurzeln.isEmpty())
        wurzeln.append(QStorageInfo::root().rootPath());

    // Rebuilding the items is no change of the drive.
    const QSignalBlocker stumm(this);
    clear();
    addItems(wurzeln);
    const int index = findText(bisher, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index >= 0 ? index : 0);
}
