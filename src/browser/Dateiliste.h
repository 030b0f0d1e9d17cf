#pragma once

#include <QListWidget>

// The file list: the files of one folder that match a pattern such as
// "*.BMP;*.JPG" (upper and lower case alike).
class Dateiliste final : public QListWidget {
    Q_OBJECT
public:
    explicit Dateiliste(QWidget *eltern);

    QString ordner() const { return ordner_; }
    void setzeOrdner(const QString &ordner);

    QString muster() const { return muster_; }
    void setzeMuster(const QString &muster);

    // Reads the folder anew.
    void aktualisieren();

    // Name of the selected file, empty when none is selected.
    QString dateiname() const;

private:
    QString ordner_;
    QString muster_ = QStringLiteral("*.*");
};
