#pragma once

#include <QTreeWidget>

// The folder list: the current folder's path from the root down, and the
// folders inside it. A double click (or Enter) opens a folder.
class Verzeichnisliste final : public QTreeWidget {
    Q_OBJECT
public:
    explicit Verzeichnisliste(QWidget *eltern);

    // Absolute path of the current folder.
    QString pfad() const { return pfad_; }
    // Makes the folder current. False, and nothing changes, when the path is
    // not absolute or names no folder that can be read.
    bool setzePfad(const QString &pfad);

signals:
    void pfadGeaendert(const QString &pfad);
    // The user opened a folder that cannot be read (gone, no permission).
    void oeffnenGescheitert(const QString &pfad);

private:
    void fuellen();

    QString pfad_;
};
