#include "Webbrowser.h"

#include "platform/Meldung.h"
#include "platform/ProgrammOrdner.h"
#include "settings/mdlMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace Webbrowser {

namespace {

const QString StandardSeite = QStringLiteral("https://www.zevizizaz.example/");
// The help page in the chosen language: its file name is a translatable
// text, the English page has a name of its own.
QString hilfeSeite() { return QCoreApplication::translate("Webbrowser", "hilfe/zevizizaz.html"); }

std::function<bool(const QUrl &)> &oeffner()
{
    static std::function<bool(const QUrl &)> o;
    return o;
}

// Replaces the file: the copy of an earlier run is read-only, as resources are.
bool ersetzen(const QString &quelle, const QString &ziel)
{
    if (QFileInfo::exists(ziel)) {
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
        if (!QFile::remove(ziel))
            return false;
    }
    if (!QFile::copy(quelle, ziel))
        return false;
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

bool ordnerAuspacken(const QString &quelle, const QString &ziel)
{
    QDirIterator dateien(quelle, QDir::Files, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        const QString datei = dateien.next();
        const QString zielDatei = ziel + datei.mid(quelle.size());
        if (!QDir().mkpath(QFileInfo(zielDatei).absolutePath()) || !ersetzen(datei, zielDatei))
            return false;
    }
    return true;
}

// The help page as a file: shipped with the program (beside it, or in the
// installation's data folder), or else unpacked from the program into the
// work folder, with the pictures it links as ../bilder/.
QString hilfeDatei()
{
    const QString seite = hilfeSeite();
    const QString daneben = platform::DatenOrdner() + QLatin1Char('/') + seite;
    if (QFileInfo(daneben).isFile())
        return daneben;
    if (!QFileInfo(QStringLiteral(":/") + seite).isFile() || !platform::KonfigOrdnerAnlegen())
        return {};
    const QString ziel = platform::KonfigOrdner() + QStringLiteral("/hilfe");
    if (!ordnerAuspacken(QStringLiteral(":/hilfe"), ziel + QStringLiteral("/hilfe"))
        || !ordnerAuspacken(QStringLiteral(":/bilder"), ziel + QStringLiteral("/bilder")))
        return {};
    return ziel + QLatin1Char('/') + seite;
}

} // namespace

bool Oeffnen(const QUrl &seite)
{
    if (oeffner())
        return oeffner()(seite);
    return QDesktopServices::openUrl(seite);
}

void setzeOeffner(std::function<bool(const QUrl &)> o) { oeffner() = std::move(o); }

QUrl Produktseite()
{
    // Only a web address: the setting must not make the link start a program or open a local file.
    const QString webseite =
        mdlMain::IniLesen(QStringLiteral("frmEnde"), QStringLiteral("Webseite")).value_or(QString());
    const QUrl eingetragen(webseite.trimmed(), QUrl::StrictMode);
    const QString schema = eingetragen.scheme().toLower();
    if (eingetragen.isValid() && !eingetragen.host().isEmpty()
        && (schema == QLatin1String("https") || schema == QLatin1String("http")))
        return eingetragen;
    return QUrl(StandardSeite);
}

void HilfeZeigen()
{
    const QString datei = hilfeDatei();
    if (!datei.isEmpty() && Oeffnen(QUrl::fromLocalFile(datei)))
        return;
    QString text = QCoreApplication::translate("Webbrowser", "Die Programmhilfe konnte nicht geöffnet werden.");
    // Without a browser the user can still open the page by hand.
    if (!datei.isEmpty())
        text += QCoreApplication::translate("Webbrowser", "\r\rSie liegt in der Datei\r%1")
                    .arg(QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath()));
    platform::Meldung::zeigen(text, platform::Meldung::Symbol::Information, platform::Meldung::Knoepfe::Ok,
                              QStringLiteral("zevizizaz"));
}

} // namespace Webbrowser
