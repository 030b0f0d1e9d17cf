// Fitting real MIDI files into the phone's 1,470 bytes: per file its size,
// the fitted size, the seconds kept of the whole, the channels left out and
// the time the fitting takes (median of 15 runs).
//
//   bench_klingelton_anpassen [-o FOLDER] FILE_OR_FOLDER...
//   bench_klingelton_anpassen --kurz     (one run on a file of its own)
//
// With -o the fitted files are written there, named as their sources, for a
// check with another MIDI reader (bench/klingelton_anpassen_pruefen.py).

#include "Kurzlauf.h"
#include "MidiTestdatei.h"

#include "link/Vorgangshilfen.h"
#include "ringtone/Klingeltonanpassung.h"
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
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(daten, vorgang::KlingeltonGrenze);
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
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
    const bool kurz = kurzerLauf(argc, argv);
    QTemporaryDir arbeit;
    if (kurz) {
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
    const QStringList dateien = midiDateien(angaben);
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "usage: bench_klingelton_anpassen [-o FOLDER] FILE_OR_FOLDER...\n");
        return 2;
    }
    std::printf("%-34s %8s %6s %8s %8s %-9s %8s\n", "file", "bytes", "fitted", "kept s", "whole s", "left out",
                "ms");
    int fehler = 0;
    for (const QString &pfad : dateien) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray daten = f.readAll();
        const klingeltonanpassung::Ergebnis e = klingeltonanpassung::Anpassen(daten, vorgang::KlingeltonGrenze);
        const QString name = QFileInfo(pfad).fileName();
        if (!e) {
            std::printf("%-34s %8lld  %s\n", qPrintable(name), qint64(daten.size()), qPrintable(e.fehler));
            ++fehler;
            continue;
        }
        if (!passt(e)) {
            std::printf("%-34s %8lld  the fitted file is no MIDI file the phone takes\n",
                        qPrintable(name), qint64(daten.size()));
            ++fehler;
        }
        std::printf("%-34s %8lld %6lld %8.1f %8.1f %-9s %8.2f\n", qPrintable(name), qint64(daten.size()),
                    qint64(e.midi.size()), e.sekunden, e.ganzeSekunden, qPrintable(kanaele(e.weggelasseneKanaele)),
                    medianMs(daten));
        if (!ausgabe.isEmpty()) {
            QFile ziel(QDir(ausgabe).filePath(name));
            if (ziel.open(QIODevice::WriteOnly))
                ziel.write(e.midi);
        }
    }
    return fehler ? 1 : 0;
}
