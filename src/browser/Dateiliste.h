#pragma once

#include <QListWidget>

// The file list: the files of one folder that match a pattern such as
// "*.BMP;*.JPG" (upper and lower case alike), sorted by name as people read
// names: case ignored, numbers by value ("bild2" before "bild10").
// Arrow keys and typing a name's first letters select a file; Enter is
// reported for the send.
class Dateiliste final : public QListWidget {
    Q_OBJECT
public:
    explicit Dateiliste(QWidget *eltern);

    // A new folder or pattern lists the files afresh, none selected. No
    // selection change is reported for it.
    QString ordner() const { return ordner_; }
    void setzeOrdner(const QString &ordner);

    QString muster() const { return muster_; }
    void setzeMuster(const QString &muster);

    // Reads the folder anew (a file saved into it shows up). The selected
    // file stays selected while it is still listed.
    void aktualisieren();

    // Selects the file of that name, as a click does; false when the list
    // does not show it.
    bool waehlen(const QString &dateiname);

    // Name of the selected file, empty when none is selected.
    QString dateiname() const;

    // The folder's files matching the pattern, in the list's order.
    static QStringList dateienLesen(const QString &ordner, const QString &muster);

signals:
    // Enter (or Return) pressed while the list has the focus.
    void eingabeTaste();

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void fuellen(const QString &auswahl);

    QString ordner_;
    QString muster_ = QStringLiteral("*.*");
};
