/*
 * Shows one current folder as a tree: the chain of its ancestors down to the folder itself, with
 * its subfolders as the last level. setzePfad checks and stores a path, then has fuellen rebuild
 * the whole tree from pfad_. Activating an item sends the path stored in it back through
 * setzePfad.
 */
#include "Verzeichnisliste.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

constexpr int PfadRolle = Qt::UserRole;

QTreeWidgetItem *ordnerEintrag(const QString &pfad, const QIcon &symbol)
{
    auto *eintrag = new QTreeWidgetItem;
    const QString name = QFileInfo(pfad).fileName();
    // fileName() is empty for a root such as "/", so the path itself is shown there.
    eintrag->setText(0, name.isEmpty() ? pfad : name);
    eintrag->setData(0, PfadRolle, pfad);
    eintrag->setIcon(0, symbol);
    return eintrag;
}

// The root first, the folder itself last.
QStringList vorfahren(const QString &pfad)
{
    QStringList kette;
    QDir ordner(pfad);
    // cdUp() fails at the root and ends the loop. The folder is added before the first step up, so
    // the chain has at least one entry, which fuellen relies on.
    do
        kette.prepend(ordner.absolutePath());
    while (ordner.cdUp());
    return kette;
}

} // namespace

Verzeichnisliste::Verzeichnisliste(QWidget *eltern)
    : QTreeWidget(eltern)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(8);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *eintrag) {
        // Copied out before setzePfad, because its clear() deletes the activated item.
        const QString pfad = eintrag->data(0, PfadRolle).toString();
        if (!setzePfad(pfad))
            emit oeffnenGescheitert(pfad);
    });
}

bool Verzeichnisliste::setzePfad(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !QDir::isAbsolutePath(pfad) || !info.isDir() || !info.isReadable())
        return false;
    const QString neu = QDir::cleanPath(info.absoluteFilePath());
    // The same folder again is still refilled, which picks up new subfolders, but gives no signal.
    const bool geaendert = neu != pfad_;
    pfad_ = neu;
    fuellen();
    if (geaendert)
        emit pfadGeaendert(pfad_);
    return true;
}

void Verzeichnisliste::fuellen()
{
    clear();
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QTreeWidgetItem *aktuell = nullptr;
    for (const QString &ordner : vorfahren(pfad_)) {
        QTreeWidgetItem *eintrag = ordnerEintrag(ordner, offen);
        if (aktuell)
            aktuell->addChild(eintrag);
        else
            addTopLevelItem(eintrag);
        aktuell = eintrag;
    }
    const QFileInfoList unterordner =
        QDir(pfad_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &ordner : unterordner)
        aktuell->addChild(ordnerEintrag(ordner.absoluteFilePath(), zu));
    expandAll();
    setCurrentItem(aktuell);
    scrollToItem(aktuell);
}
