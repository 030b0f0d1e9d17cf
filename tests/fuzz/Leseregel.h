#pragma once

#include "Fuzzhilfe.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <optional>

// The block-read reply by the rule the phone builds it, stated once more
// apart from the program's reader: a regular expression for the whole reply
// of each block count, then the block lengths.
namespace leseregel {

struct Form {
    QByteArray typ; // "BMP" or "MID"
    int slot = 0;
    bool midi = false; // the ringtone geometry: 352-digit blocks, last pair dropped
};

inline QByteArray kopf(const Form &f, int k, int n)
{
    return "^KBNR: \"" + f.typ + "\"," + QByteArray::number(f.slot) + ',' + QByteArray::number(k) + ','
        + QByteArray::number(n);
}

// The whole reply of n blocks of this form as one expression, made once.
inline const QRegularExpression &ausdruck(const Form &f, int n)
{
    static QHash<QByteArray, QRegularExpression> fertig;
    const QByteArray name = kopf(f, 0, n);
    auto gefunden = fertig.find(name);
    if (gefunden == fertig.end()) {
        QString muster = QStringLiteral("\\A");
        for (int k = 1; k <= n; ++k) {
            muster += QRegularExpression::escape(QString::fromLatin1(kopf(f, k, n)))
                + QStringLiteral("\\r\\n((?:[0-9A-Fa-f]{2})+)");
            if (k < n)
                muster += QStringLiteral("\\r\\n");
        }
        gefunden = fertig.insert(name, QRegularExpression(muster + QStringLiteral("\\z")));
    }
    return *gefunden;
}

// The file's bytes the reply stands for, or nothing when it is not of the
// phone's shape.
inline std::optional<QByteArray> objekt(const QByteArray &antwort, const Form &f)
{
    const QString text = QString::fromLatin1(antwort);
    for (int n = 1; n <= 9; ++n) {
        const QRegularExpressionMatch treffer = ausdruck(f, n).match(text);
        if (!treffer.hasMatch())
            continue;
        QByteArray ziffern;
        const qsizetype laenge = treffer.capturedLength(1);
        for (int k = 1; k <= n; ++k) {
            const qsizetype l = treffer.capturedLength(k);
            if ((k < n && l != laenge) || (k == n && l > laenge))
                return std::nullopt;
            ziffern += treffer.captured(k).toLatin1();
        }
        if (f.midi) {
            if (laenge > 352 || (n > 1 && laenge != 352))
                return std::nullopt;
            ziffern.chop(2);
        }
        return QByteArray::fromHex(ziffern) + '\0';
    }
    return std::nullopt;
}

// The reply the phone sends for an object, in blocks of `blockBytes`.
inline QByteArray antwortFuer(const QByteArray &objekt, const Form &f, qsizetype blockBytes)
{
    const qsizetype n = (objekt.size() + blockBytes - 1) / blockBytes;
    QByteArray text;
    for (qsizetype k = 0; k < n; ++k) {
        if (k > 0)
            text += "\r\n";
        text += kopf(f, int(k + 1), int(n)) + "\r\n" + objekt.mid(k * blockBytes, blockBytes).toHex().toUpper();
    }
    return text;
}

inline QByteArray dateiInhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

} // namespace leseregel
