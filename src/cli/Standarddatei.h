#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

// "-" as a file name: standard input for a file to send, standard output for
// a file read or written. The command works on a temporary file in its
// place; messages name "-" instead of it.
namespace cli {

inline bool IstStandard(const QString &datei) { return datei == QLatin1String("-"); }

class Standarddatei {
public:
    Standarddatei();
    Standarddatei(const Standarddatei &) = delete;
    Standarddatei &operator=(const Standarddatei &) = delete;

    // The temporary file's path (empty when no folder could be made).
    QString pfad() const { return pfad_; }

    // Standard input, at most `grenze` bytes, into the file. False when it
    // could not be read or written, or holds more.
    bool eingabeLesen(qint64 grenze);
    // The file's bytes to standard output. False when it cannot be read or written.
    bool ausgeben() const;
    // The text with the temporary file's path shown as "-".
    QString ohnePfad(QString text) const;

private:
    QTemporaryDir ordner_;
    QString pfad_;
};

} // namespace cli
