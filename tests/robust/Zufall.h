#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>

// Deterministic random inputs for the robustness tests: every run with the
// same seed feeds exactly the same bytes, so a failure can be replayed.
class Zufall {
public:
    explicit Zufall(quint32 saat) : gen_(saat) {}

    // A number in [von, bis], both included.
    qsizetype zahl(qsizetype von, qsizetype bis)
    {
        return von + qsizetype(gen_.bounded(quint64(bis - von) + 1));
    }
    bool chance(int prozent) { return zahl(1, 100) <= prozent; }
    char byte() { return char(zahl(0, 255)); }

    QByteArray bytes(qsizetype anzahl)
    {
        QByteArray b(anzahl, Qt::Uninitialized);
        for (char &c : b)
            c = byte();
        return b;
    }

    // Bytes drawn from a small alphabet, to make line breaks and prompts common.
    QByteArray aus(const QByteArray &alphabet, qsizetype anzahl)
    {
        QByteArray b(anzahl, Qt::Uninitialized);
        for (char &c : b)
            c = alphabet.at(zahl(0, alphabet.size() - 1));
        return b;
    }

    template <typename T>
    const T &eines(const QList<T> &liste)
    {
        return liste.at(zahl(0, liste.size() - 1));
    }

    // Ascending cut positions strictly inside a text of the given length.
    QList<qsizetype> schnitte(qsizetype laenge, qsizetype hoechstens)
    {
        QList<qsizetype> s;
        if (laenge < 2)
            return s;
        const qsizetype anzahl = zahl(0, std::min(hoechstens, laenge - 1));
        for (qsizetype i = 0; i < anzahl; ++i)
            s.append(zahl(1, laenge - 1));
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        return s;
    }

    // One to `hoechstens` random damages of a text: bytes dropped, doubled,
    // flipped or replaced, pieces cut off, repeated or inserted, line-break soup.
    QByteArray verderben(QByteArray text, int hoechstens = 4)
    {
        const int anzahl = int(zahl(1, hoechstens));
        for (int i = 0; i < anzahl; ++i)
            text = einmalVerderben(std::move(text));
        return text;
    }

private:
    QByteArray einmalVerderben(QByteArray t)
    {
        const qsizetype pos = t.isEmpty() ? 0 : zahl(0, t.size() - 1);
        switch (zahl(0, 10)) {
        case 0: // drop a byte
            if (!t.isEmpty())
                t.remove(pos, 1);
            return t;
        case 1: // double a byte
            if (!t.isEmpty())
                t.insert(pos, t.at(pos));
            return t;
        case 2: // flip one bit
            if (!t.isEmpty())
                t[pos] = char(t.at(pos) ^ (1 << zahl(0, 7)));
            return t;
        case 3: // any byte
            if (!t.isEmpty())
                t[pos] = byte();
            return t;
        case 4: // cut off the end
            t.truncate(pos);
            return t;
        case 5: // cut off the start
            return t.mid(pos);
        case 6: // repeat a piece
            return t.insert(pos, t.mid(pos, zahl(1, 400)));
        case 7: // line-break soup
            return t.insert(pos, aus(QByteArrayLiteral("\r\n\r\n>  \x1a"), zahl(1, 12)));
        case 8: // a digit or non-digit where numbers stand
            if (!t.isEmpty())
                t[pos] = aus(QByteArrayLiteral("0123456789 ,-+x\"\r\n"), 1).at(0);
            return t;
        case 9: // random junk
            return t.insert(pos, bytes(zahl(1, 40)));
        default: // a non-hex letter
            if (!t.isEmpty())
                t[pos] = aus(QByteArrayLiteral("GgZz:^ \t"), 1).at(0);
            return t;
        }
    }

    QRandomGenerator gen_;
};

// Runs the call and reports whether an exception escaped from it.
inline bool ohneAusnahme(const std::function<void()> &aufruf)
{
    try {
        aufruf();
        return true;
    } catch (...) {
        return false;
    }
}
