#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

// A broken property ends the run like a crash, so libFuzzer keeps the input.
#define PRUEFEN(bedingung, text)                                                                   \
    do {                                                                                           \
        if (!(bedingung)) {                                                                        \
            std::fprintf(stderr, "Eigenschaft verletzt (%s:%d): %s\n", __FILE__, __LINE__, text); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// The application object the program's code needs, made once, on the
// offscreen platform. T: QCoreApplication, QGuiApplication or QApplication.
template <typename T>
void anwendungAnlegen()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Decoders warn about every damaged picture: millions of lines that
    // slow the run and bury libFuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static T anwendung(argc, argv);
}

// A program folder of its own with `config`, for the whole run.
void programmOrdnerAnlegen();

// Reads the input front to back; past the end every value is 0 and every
// byte string empty, so any input is a valid script.
class Leser {
public:
    Leser(const uint8_t *daten, size_t groesse)
        : d_(reinterpret_cast<const char *>(daten), qsizetype(groesse)) {}
    explicit Leser(const QByteArray &d) : d_(d) {}

    bool amEnde() const { return pos_ >= d_.size(); }
    quint8 byte() { return amEnde() ? 0 : quint8(d_[pos_++]); }
    QByteArray bytes(qsizetype n)
    {
        const QByteArray teil = d_.mid(pos_, n);
        pos_ += teil.size();
        return teil;
    }
    QByteArray rest() { return bytes(d_.size() - pos_); }

private:
    QByteArray d_;
    qsizetype pos_ = 0;
};

} // namespace fuzz
