// Sending a 1,470-byte ringtone (the most the phone takes, 14 blocks) into
// slot 2 of the simulated VX70 at the line's real speed, through the
// ringtone tab's send as the user starts it: the file read, checked and sent.
// Measured as Sendemessung.h describes.

#include "Seitenteil.h"
#include "Dateien.h"
#include "E2eUmgebung.h"
#include "Klingeltondatei.h"
#include "Klingeltonfenster.h"
#include "Kurzlauf.h"
#include "Sendemessung.h"

#include "link/Telefonkanal.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // The windows are never shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    E2eUmgebung umgebung({"--model", "VX70"});
    if (!umgebung.einrichten()) {
        std::fprintf(stderr, "simulated phone: %s\n", qPrintable(umgebung.fehler()));
        return 1;
    }
    testkanal().setzeTelefontyp(5);
    const bool kurz = kurzerLauf(argc, argv);
    const QByteArray ton = klingeltonDatei(kurz ? 200 : 1470);
    const QString datei = umgebung.umgebung().datei(QStringLiteral("klingelton.mid"));
    if (!dateiAnlegen(datei, ton)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
        return 1;
    }
    Klingeltonfenster fenster;
    fenster.seite.KlingeltonSeiteEinrichten();
    teil<QRadioButton>(fenster.seite, "optMidiSpeicher2")->setChecked(true);
    fenster.setzeAuswahlPfad(datei);

    Sendemessung messung;
    messung.titel = QStringLiteral("Ringtone of %1 bytes into slot 2").arg(ton.size());
    messung.objekt = ton;
    messung.speicherDatei = QStringLiteral("ringtone2.mid");
    messung.senden = [&] {
        umgebung.meldungen().leeren();
        fenster.seite.speicherbefehle->Senden();
        return umgebung.meldungen().boxen().isEmpty();
    };
    messung.zielVerhaeltnis = 1.02;
    messung.zielCpuProzent = 2.0;
    if (kurz)
        messung.laeufe = 1;
    return sendenMessen(umgebung.telefon(), messung);
}
