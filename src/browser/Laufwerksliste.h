#pragma once

#include <QComboBox>

#include <functional>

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

    // Root path of the volume that holds the path: the deepest listed root
    // above it.
    static QString laufwerkVon(const QString &pfad);

    // Where a drive that cannot be read sends the lists: the root.
    static QString ersatzLaufwerk();

    // The root paths of the volumes. Tests put in their own; an empty
    // function restores the mounted volumes.
    using Quelle = std::function<QStringList()>;
    static void setzeQuelle(Quelle quelle);

    void showPopup() override;

private:
    // Reads the volumes anew and keeps the selection where it can.
    void auffrischen();
};
