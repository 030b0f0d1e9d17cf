#pragma once

#include "Kanalergebnis.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>

namespace platform {
class SerialPort;
struct Modell;
} // namespace platform

// The AT command channel to one phone: its serial port, the COM number it
// was opened as, the model the search identified and whether an operation
// has it now. Every phone conversation is made of its operations. The window
// program has one; the command-line program one for each port it serves.
class Telefonkanal {
public:
    // Ends a block of data, and a pending data entry in the reset.
    static constexpr char StrgZ = '\x1a';

    // Upper bound of the text gathered in one attempt; a phone that streams
    // without end counts as an error reply.
    static constexpr qsizetype MaxAntwortLaenge = 64 * 1024;

    // How an attempt's time-out is counted.
    enum class Antwortzeit {
        // From the attempt's start.
        Fest,
        // A block read: from the last byte received while the reply keeps
        // arriving, up to what the largest object needs on the line.
        BisRuhe,
    };

    // The channel does not own the port. Null means no port: every operation
    // then behaves as on a closed port.
    explicit Telefonkanal(platform::SerialPort *port = nullptr) : port_(port) {}
    Telefonkanal(const Telefonkanal &) = delete;
    Telefonkanal &operator=(const Telefonkanal &) = delete;

    void setzePort(platform::SerialPort *port) { port_ = port; }
    platform::SerialPort *port() const { return port_; }

    // The identified model: 0 none, 1 "R10", 2 "P60a", 3 "N60a", 4 "T60a",
    // 5 "VX70". Set by the phone search; sizes, slots and options follow it.
    qint32 telefontyp() const { return telefontyp_; }
    void setzeTelefontyp(qint32 telefontyp)
    {
        telefontyp_ = telefontyp;
        ohneTelefon_ = false;
    }
    // The model chosen by the user with no phone connected (the window
    // program started for a model): the windows work for it, and every phone
    // operation says that no phone is connected until a search finds one.
    void setzeModellOhneTelefon(qint32 telefontyp)
    {
        telefontyp_ = telefontyp;
        ohneTelefon_ = true;
    }
    bool ohneTelefon() const { return ohneTelefon_; }
    // The model's row in the model table, or null while none is identified.
    const platform::Modell *modell() const;

    // True while an operation (Telefonvorgang) runs; whether another may
    // start then is the operation scope's to decide.
    bool belegt() const { return laufend_ > 0; }

    // Discards pending input, then writes the text unchanged (callers end a
    // command with CR themselves).
    void BefehlSenden(const QByteArray &text);

    // Waits for the reply to `befehl`, which must be the very text just
    // written with BefehlSenden. Taken (true): a success tail was seen and
    // `antwort` holds the text between the echo and the result code. Else
    // the reason, from the last attempt: `antwort` is emptied, except after
    // "+CME ERROR:", where it is left untouched. A device that fails
    // meanwhile ends the wait at once, without a resend.
    Kanalergebnis AntwortHolen(QByteArray &antwort, const QByteArray &befehl, float timeoutSekunden,
                               Antwortzeit art = Antwortzeit::Fest);

    // One command: BefehlSenden, then AntwortHolen with a fixed time-out.
    Kanalergebnis BefehlAusfuehren(const QByteArray &befehl, QByteArray &antwort, float timeoutSekunden);

    // Brings the phone back into command state (Ctrl-Z and ATZ, twice).
    void TelefonReset();

    // Ends a data entry the phone may be in (left by a transfer broken off,
    // here or by another program) with the Ctrl-Z that ends every block; a
    // phone in command state ignores it. Its answer is left to the next
    // command's EingangLeeren.
    void DateneingabeBeenden();

    // Discards all pending input, also what the driver holds unread.
    void EingangLeeren();

    // Closes the port if it is open.
    void PortSchliessen();

    // Opens the port as COM `nummer` on the given device with the line
    // settings 19200,n,8,1 and RTS on. False when the device cannot be opened.
    bool PortOeffnen(int nummer, const QString &geraet);

    // Waits as platform::Warten does, window events running; once the abort
    // flag is set, it ends early.
    void Warten(double sekunden);

    // The last PortOeffnen failed because another program holds the device.
    bool PortBelegt() const;

    // Every wait of the channel ends, and every command fails without a
    // resend, once *abbruch is true: the command line's time limit and its
    // interrupt, set from another thread. Null (the default): never. A wait
    // then sleeps at most Abbruchtakt at a time. A command broken off so
    // ends a data entry it may have opened (Ctrl-Z), so the phone is left
    // in command state.
    void setzeAbbruch(const std::atomic<bool> *abbruch) { abbruch_ = abbruch; }
    bool abgebrochen() const { return abbruch_ && abbruch_->load(); }
    static constexpr qint64 AbbruchtaktMs = 200;

    // True when the port is open, or could be opened again after its device
    // failed (it keeps its device and settings).
    bool PortBereit();

    // The COM number the port was last opened as (0 before the first search).
    int PortNummer() const { return portNummer_; }

private:
    friend class Telefonvorgang;

    // How one attempt ended. The three retried ones keep apart why, so the
    // last attempt names the reason of a call that fails.
    enum class Versuch { Erfolg, KeineAntwort, Fehlerantwort, Uebergross, CmeFehler, PortGestoert, Abgebrochen };
    Versuch versuchen(const QByteArray &befehl, qint64 grenzeNs, Antwortzeit art, QByteArray &gesammelt,
                      std::optional<int> &cmeCode);
    Kanalergebnis gescheitert(Versuch versuch) const;

    bool portOffen() const;
    bool portGestoert() const;
    void schreiben(const QByteArray &text);
    QByteArray lesen();
    void schlafen(qint64 millisekunden);

    platform::SerialPort *port_;
    int portNummer_ = 0;
    qint32 telefontyp_ = 0;
    bool ohneTelefon_ = false;
    // Operations running now; more than one when one runs inside another
    // (the ringer queries inside the tab switch), all on the same level of
    // window events (platform::Ereignisebene), which the first one set.
    int laufend_ = 0;
    int vorgangsebene_ = 0;
    const std::atomic<bool> *abbruch_ = nullptr;
};
