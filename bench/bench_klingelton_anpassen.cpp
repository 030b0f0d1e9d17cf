// Fitting MIDI files into the phone's 1,470 bytes: per file its size, the
// events read from it, the fitted size, the seconds kept of the whole, the
// channels left out and the time the fitting takes (median of 15 runs, fewer
// where one run takes seconds).
//
//   bench_klingelton_anpassen [-o FOLDER] FILE_OR_FOLDER...
//   bench_klingelton_anpassen [-o FOLDER] --schwer SOURCE_FOLDER
//   bench_klingelton_anpassen --kurz     (one run on a file of its own)
//
// With -o the fitted files are written there, named as their sources, for a
// check with another MIDI reader (bench/klingelton_anpassen_pruefen.py).
// --schwer first writes into SOURCE_FOLDER the generated files that give the
// fitting the most work, each as large as the programs read (1 MiB), and
// fits those.

#include "Kurzlauf.h"
#include "MidiTestdatei.h"
#include "SchwereMidi.h"

#include "link/Vorgangshilfen.h"
#include "ringtone/Klingeltonanpassung.h"
#include "ringtone/Klingeltondatei.h"
#include "ringtone/Midistueck.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int laeufe = 15;
// Runs stop repeating after this much time in all.
constexpr double HoechstensMs = 10000;

// The generated files, written into `ordner`: many tracks, tempo changes and
// notes, each as large as the programs read.
bool schwereDateienAblegen(const QString &ordner)
{
    using Noten = SchwereMidi::Noten;
    constexpr qsizetype Groesse = klingeltondatei::GroessteDatei;
    const struct {
        const char *name;
        SchwereMidi art;
    } faelle[] = {
        {"offen_1_spur", {1, Groesse, Noten::Offen, 4, 1000}},
        {"offen_16_spuren", {16, Groesse, Noten::Offen, 4, 1000}},
        {"offen_16_spuren_ohne_tempo", {16, Groesse, Noten::Offen, 0, 1000}},
        {"offen_1000_spuren", {1000, Groesse, Noten::Offen, 4, 1000}},
        {"offen_65535_spuren", {65535, Groesse, Noten::Offen, 4, 1000}},
        {"ohne_anfang_1_spur", {1, Groesse, Noten::OhneAnfang, 0, 1000}},
        {"ohne_anfang_16_spuren", {16, Groesse, Noten::OhneAnfang, 0, 1000}},
        {"ohne_anfang_16_spuren_tempo", {16, Groesse, Noten::OhneAnfang, 64, 1000}},
        {"ohne_anfang_16_langsam", {16, Groesse, Noten::OhneAnfang, 0, 500000}},
        {"programmwechsel_1_spur", {1, Groesse, Noten::Programmwechsel, 0, 1000}},
        {"programmwechsel_16_spuren", {16, Groesse, Noten::Programmwechsel, 0, 1000}},
    };
    QDir().mkpath(ordner);
    for (const auto &f : faelle) {
        QFile datei(QDir(ordner).filePath(QString::fromLatin1(f.name) + QStringLiteral(".mid")));
        const QByteArray inhalt = f.art.datei();
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei.fileName()));
            return false;
        }
    }
    return true;
}

QStringList midiDateien(const QStringList &angaben)
{
    QStringList dateien;
    for (const QString &angabe : angaben) {
        if (QFileInfo(angabe).isDir()) {
            QDirIterator it(angabe, {QStringLiteral("*.mid"), QStringLiteral("*.midi"), QStringLiteral("*.kar")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                dateien << it.next();
        } else {
            dateien << angabe;
        }
    }
    dateien.sort();
    return dateien;
}

double medianMs(const QByteArray &daten)
{
    std::vector<double> zeiten;
    double summe = 0;
    for (int i = 0; i < laeufe && summe < HoechstensMs; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(daten, vorgang::KlingeltonGrenze);
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        summe += zeiten.back();
        if (!e)
            break;
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

QString kanaele(const std::vector<int> &weg)
{
    QStringList namen;
    for (int k : weg)
        namen << QString::number(k);
    return namen.isEmpty() ? QStringLiteral("-") : namen.join(QLatin1Char(','));
}

// What the phone takes: a MIDI file within the limit that still plays notes;
// one the fitting wrote is of format 0 with one track.
bool passt(const klingeltonanpassung::Ergebnis &e)
{
    const auto stueck = midi::Lesen(e.midi);
    const auto istNote = [](const midi::Ereignis &x) { return x.art == midi::Ereignis::Art::NoteAn; };
    const bool klingt = stueck && std::any_of(stueck->ereignisse.begin(), stueck->ereignisse.end(), istNote);
    const bool eineSpur = e.midi.startsWith("MThd") && e.midi.mid(8, 4) == QByteArray::fromHex("00000001");
    return e.midi.size() <= vorgang::KlingeltonGrenze && klingt && (e.unveraendert || eineSpur);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList angaben = app.arguments().mid(1);
    QTemporaryDir arbeit;
    if (kurzerLauf(argc, argv)) {
        // 400 three-note chords, far beyond the limit: fitted by every step.
        laeufe = 1;
        angaben = {arbeit.filePath(QStringLiteral("lang.mid"))};
        QFile datei(angaben.first());
        const QByteArray lang = MidiTestdatei(400, 96, 3);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(lang) != lang.size()) {
            std::fprintf(stderr, "cannot write the test file\n");
            return 1;
        }
    }
    QString ausgabe;
    if (angaben.size() >= 2 && angaben.first() == QLatin1String("-o")) {
        ausgabe = angaben.at(1);
        angaben = angaben.mid(2);
        QDir().mkpath(ausgabe);
    }
    if (angaben.size() == 2 && angaben.first() == QLatin1String("--schwer")) {
        angaben = angaben.mid(1);
        if (!schwereDateienAblegen(angaben.first()))
            return 2;
    }
    const QStringList dateien = midiDateien(angaben);
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "usage: bench_klingelton_anpassen [-o FOLDER] FILE_OR_FOLDER...\n"
                             "       bench_klingelton_anpassen [-o FOLDER] --schwer SOURCE_FOLDER\n");
        return 2;
    }
    std::printf("%-34s %8s %7s %6s %8s %8s %-9s %8s\n", "file", "bytes", "events", "fitted", "kept s", "whole s",
                "left out", "ms");
    int fehler = 0;
    for (const QString &pfad : dateien) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray daten = f.readAll();
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(daten, vorgang::KlingeltonGrenze);
        const QString name = QFileInfo(pfad).fileName();
        const std::optional<midi::Stueck> stueck = midi::Lesen(daten);
        const qint64 ereignisse = stueck ? qint64(stueck->ereignisse.size()) : 0;
        if (!e) {
            std::printf("%-34s %8lld %7lld  %s %.2f ms\n", qPrintable(name), qint64(daten.size()), ereignisse,
                        qPrintable(e.fehler), medianMs(daten));
            ++fehler;
            continue;
        }
        if (!passt(e)) {
            std::printf("%-34s %8lld  the fitted file is no MIDI file the phone takes\n", qPrintable(name),
                        qint64(daten.size()));
            ++fehler;
        }
        std::printf("%-34s %8lld %7lld %6lld %8.1f %8.1f %-9s %8.2f\n", qPrintable(name), qint64(daten.size()),
                    ereignisse, qint64(e.midi.size()), e.sekunden, e.ganzeSekunden,
                    qPrintable(kanaele(e.weggelasseneKanaele)), medianMs(daten));
        if (!ausgabe.isEmpty()) {
            QFile ziel(QDir(ausgabe).filePath(name));
            if (ziel.open(QIODevice::WriteOnly))
                ziel.write(e.midi);
        }
    }
    return fehler ? 1 : 0;
}
