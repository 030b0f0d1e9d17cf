#pragma once

#include <QComboBox>

// The drive list: the mounted volumes, each shown by its root path.
class Laufwerksliste final : public QComboBox {
    Q_OBJECT
public:
    explicit Laufwerksliste(QWidget *eltern);

    // Root path of the selected volume.
    QString laufwerk() const;
    // Selects the volume with that root path. False when no mounted volume
    // has it; the selection then stays.
    bool setzeLaufwerk(const QString &wurzel);

    // Root path of the volume that holds the path.
    static QString laufwerkVon(const QString &pfad);

    void showPopup() override;

private:
    // Reads the mounted volumes anew and keeps the selection where it can.
    void auffrischen();
};
