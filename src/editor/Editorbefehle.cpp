#include "Editorbefehle.h"

#include "Arbeitsdateien.h"
#include "EditorSeite.h"

#include "link/Vorgangshilfen.h"
#include "link/Vorgangsmeldungen.h"
#include "logo/Logobefehle.h"
#include "platform/Bild.h"
#include "platform/Dateiarten.h"
#include "platform/Dateidialog.h"
#include "platform/Hauptfenster.h"
#include "platform/ProgrammOrdner.h"
#include "platform/Raster.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>

using vorgang::Hinweis;

namespace {

QString ladefehler() { return QCoreApplication::translate("Editorbefehle", "Fehler beim Laden der Datei"); }
QString schreibfehler() { return QCoreApplication::translate("Editorbefehle", "Fehler beim Schreiben der Datei"); }

QString titel(const QString &vorgang) { return vorgang::Titel + QStringLiteral("  -  ") + vorgang; }

platform::Dateidialog::Aufruf dialog(platform::Dateidialog::Art art, const QString &titel, const QString &filter)
{
    platform::Dateidialog::Aufruf aufruf;
    aufruf.art = art;
    aufruf.titel = titel;
    aufruf.filter = filter;
    aufruf.startOrdner = platform::ProgrammOrdner() + QLatin1Char('/');
    return aufruf;
}

// The open dialog's patterns: the design's "*.bmp; *.gif; *.jpg", then every
// other kind of picture the program reads.
QString oeffnenMuster()
{
    QStringList muster = {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg")};
    for (const QString &endung : platform::Bildendungen()) {
        const QString neu = QStringLiteral("*.") + endung.toLower();
        if (!muster.contains(neu))
            muster << neu;
    }
    return muster.join(QStringLiteral("; "));
}

} // namespace

Editorbefehle::Editorbefehle(EditorSeite &seite, platform::Hauptfenster &fenster)
    : QObject(&seite)
    , seite_(seite)
    , fenster_(fenster)
{
}

void Editorbefehle::EditorBetreten()
{
    if (!bearbeiten_) {
        if (!QFile::exists(LastEditDatei())) {
            weisseSeite();
        } else if (!bildEinmalen(LastEditDatei())) {
            // A damaged work file costs the last drawing, not the editor.
            Hinweis(ladefehler(), titel(QCoreApplication::translate("Editorbefehle", "Bildeditor")));
            weisseSeite();
        }
        seite_.dokument().HistorieFuellen();
    }
    // The grid follows "Gitter" on every repaint of the canvas.
    bearbeiten_ = false;
    // Where the editor is switched off, the adjustment is too and stays so.
    if (seite_.lblEditorWarnung->isHidden())
        emit bilderAnpassenVerlangt();
}

void Editorbefehle::NeueZeichnung()
{
    weisseSeite();
}

void Editorbefehle::BildOeffnen()
{
    const QString muster = oeffnenMuster();
    const QString pfad = platform::Dateidialog::zeigen(
        dialog(platform::Dateidialog::Art::Oeffnen, QCoreApplication::translate("Editorbefehle", "Bild öffen"),
               QCoreApplication::translate("Editorbefehle", " (%1 Bilder)|%1").arg(muster)));
    if (pfad.isEmpty())
        return;
    if (!bildEinmalen(pfad))
        Hinweis(ladefehler(), titel(QCoreApplication::translate("Editorbefehle", "Bild öffnen")));
}

void Editorbefehle::BildSpeichern()
{
    const QString titelSpeichern = titel(QCoreApplication::translate("Editorbefehle", "Bild speichern"));
    const QString pfad = platform::Dateidialog::zeigen(
        dialog(platform::Dateidialog::Art::Speichern, QCoreApplication::translate("Editorbefehle", "Bild speichern"),
               QCoreApplication::translate("Editorbefehle", " (*.bmp Bitmap)|*.bmp")));
    if (pfad.isEmpty()) {
        Hinweis(QCoreApplication::translate("Editorbefehle", "Speichern abgebrochen"), titelSpeichern);
        return;
    }
    // Exactly the name typed: no extension is added.
    if (!seite_.dokument().picEditKlein().Speichern(pfad))
        Hinweis(schreibfehler(), titelSpeichern);
}

void Editorbefehle::Senden()
{
    // Sending an older Editor.bmp would report another drawing as sent.
    if (!seite_.dokument().picEditKlein().Speichern(EditorDatei())) {
        Hinweis(schreibfehler(), titel(QCoreApplication::translate("Editorbefehle", "Bild übertragen")));
        return;
    }
    // Only a change of the path runs the preview, which prepares the
    // adjusted copy: emptied first, so the same path counts again.
    fenster_.setzeAuswahlPfad(QString());
    fenster_.setzeAuswahlPfad(EditorDatei());
    emit logoSendenVerlangt();
}

void Editorbefehle::BildBearbeiten()
{
    if (!bildEinmalen(fenster_.auswahlPfad())) {
        Hinweis(ladefehler(), titel(QCoreApplication::translate("Editorbefehle", "Bild bearbeiten")));
        return;
    }
    zumBearbeiten();
}

void Editorbefehle::LogoBearbeiten()
{
    if (!bildEinmalen(Logobefehle::BildTempDatei())) {
        Hinweis(ladefehler(), titel(QCoreApplication::translate("Editorbefehle", "Logo bearbeiten")));
        return;
    }
    zumBearbeiten();
}

bool Editorbefehle::bildEinmalen(const QString &pfad)
{
    // No file chosen on the logo tab.
    if (pfad.isEmpty())
        return false;
    platform::Raster &logo = seite_.dokument().picEditKlein();
    const platform::Bild bild = platform::BildLaden(pfad, platform::DecodierGroesseFuer(logo.groesse()));
    if (!bild.geladen())
        return false;
    // Width and height scaled each on its own: the logo is filled exactly.
    logo.BildMalen(bild, QRect(QPoint(0, 0), logo.groesse()));
    return true;
}

void Editorbefehle::weisseSeite()
{
    platform::Raster &logo = seite_.dokument().picEditKlein();
    logo.BildMalen(platform::Bild(seite_.imgEditorHGweiss->pixmap().toImage()), QRect(QPoint(0, 0), logo.groesse()));
}

void Editorbefehle::zumBearbeiten()
{
    bearbeiten_ = true;
    emit editorVerlangt();
}
