#pragma once

#include "platform/SerialPort.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <deque>

// An in-memory serial port for fine-grained channel tests. It records what
// happens on it and answers writes from a script of rules.
//
// Input is handed out from the event loop, never from inside write(): one
// piece per readyRead, and the next piece only once the previous one has been
// read, so a reader sees a reply split at exactly the given byte positions.
class ScriptedSerialPort final : public platform::SerialPort {
    Q_OBJECT
public:
    // One piece of input.
    struct Stueck {
        QByteArray daten;
        // Due this long after the write (or liefere()) that produced it.
        int nachMs = 0;
        // Readable once due, but announced by no readyRead: bytes that reached
        // the driver while the reader sleeps for another reason.
        bool ohneSignal = false;
    };

    // What the phone sends in answer to one write.
    struct Antwort {
        QList<Stueck> stuecke;
        // Not empty: after the pieces, this chunk follows after every read,
        // without end (up to StromGrenze bytes per answer).
        QByteArray strom;

        static Antwort text(const QByteArray &daten, int nachMs = 0);
        // The text cut before each of the given (ascending) byte positions.
        static Antwort geteilt(const QByteArray &daten, const QList<qsizetype> &schnitte);
        static Antwort einzelneBytes(const QByteArray &daten);
        static Antwort stille() { return {}; }
        static Antwort endlos(const QByteArray &chunk);
    };

    // Answers the writes it matches, one answer per write; the last answer
    // repeats. Without any answer the phone stays silent.
    class Regel {
    public:
        Regel &antworte(const Antwort &antwort);

    private:
        friend class ScriptedSerialPort;
        enum class Vergleich { Gleich, BeginntMit };
        Regel(Vergleich vergleich, const QByteArray &muster) : vergleich_(vergleich), muster_(muster) {}
        bool passt(const QByteArray &geschrieben) const;
        Antwort naechsteAntwort();

        Vergleich vergleich_;
        QByteArray muster_;
        QList<Antwort> antworten_;
        qsizetype naechste_ = 0;
    };

    enum class Art { Geoeffnet, Geschlossen, Geschrieben, SchreibenAbgelehnt, Gelesen, Verworfen };
    struct Ereignis {
        Art art;
        QByteArray daten;
        bool operator==(const Ereignis &) const = default;
        friend char *toString(const Ereignis &e);
    };

    static constexpr qint64 StromGrenze = 1024 * 1024;

    explicit ScriptedSerialPort(QObject *parent = nullptr);

    // The first rule that matches a write answers it.
    Regel &wennGleich(const QByteArray &text);
    Regel &wennBeginntMit(const QByteArray &text);
    void regelnLoeschen() { regeln_.clear(); }

    // Input the phone sends on its own.
    void liefere(const Antwort &antwort);

    void setzeOeffnenScheitert(bool scheitert) { oeffnenScheitert_ = scheitert; }
    // The device fails now (a hang-up): the port closes and says so.
    void stoeren();
    // After `bytes` more bytes of input have been read, the device fails.
    void stoerenNach(qint64 bytes) { stoerenNach_ = bytes; }
    void setzeSchreibenScheitert(bool scheitert) { schreibenScheitert_ = scheitert; }

    const QList<Ereignis> &ereignisse() const { return ereignisse_; }
    // The data of every successful write, in order.
    QList<QByteArray> geschrieben() const;
    // The data of every read that returned something, in order.
    QList<QByteArray> gelesen() const;
    // Bytes made readable so far.
    qint64 geliefert() const { return geliefert_; }
    // Bytes readable now (announced or not).
    qsizetype verfuegbar() const;
    // Nothing announced, due or still to come is left unread.
    bool allesGelesen() const;
    bool requestToSend() const { return requestToSend_; }

    void setPortName(const QString &device) override { name_ = device; }
    QString portName() const override { return name_; }
    bool setLineSettings19200N81() override { return true; }
    void setRequestToSend(bool on) override { requestToSend_ = on; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return offen_; }
    bool istGestoert() const override { return gestoert_; }
    qint64 write(const QByteArray &data) override;
    QByteArray readAll() override;
    // Drops the announced piece and every piece already due, announced or not.
    void discardInput() override;

private:
    struct Geplant {
        QByteArray daten;
        qint64 faelligNs;
        bool ohneSignal;
    };

    void einreihen(const Antwort &antwort);
    void planen();
    void naechstesLiefern();
    bool stilleFaellig() const;
    void protokollieren(Art art, const QByteArray &daten = {}) { ereignisse_.append({art, daten}); }

    std::deque<Regel> regeln_;
    std::deque<Geplant> warteschlange_;
    QByteArray puffer_;
    QByteArray strom_;
    qint64 stromRest_ = 0;
    qint64 geliefert_ = 0;
    QList<Ereignis> ereignisse_;
    QElapsedTimer uhr_;
    QTimer lieferTimer_;
    QString name_;
    bool offen_ = false;
    bool gestoert_ = false;
    qint64 stoerenNach_ = -1;
    bool oeffnenScheitert_ = false;
    bool schreibenScheitert_ = false;
    bool requestToSend_ = false;
};
