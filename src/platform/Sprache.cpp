#include "platform/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {
namespace {

    // Where the build puts our compiled translations (zevizizaz_<code>.qm).
    const QString UebersetzungsOrdner = QStringLiteral(":/uebersetzungen");

    // Installs our translation into `language`, if there is one.
    bool eigeneUebersetzungLaden(QCoreApplication &app, QLocale::Language sprache)
    {
        auto *uebersetzung = new QTranslator(&app);
        if (uebersetzung->load(QStringLiteral("zevizizaz_") + QLocale::languageToCode(sprache), UebersetzungsOrdner)) {
            QCoreApplication::installTranslator(uebersetzung);
            return true;
        }
        delete uebersetzung;
        return false;
    }

    // Qt's own texts in the chosen language; without Qt's translation files
    // (qt6-translations-l10n) they stay English.
    void qtUebersetzungLaden(QCoreApplication &app, const QLocale &sprache)
    {
        auto *qt = new QTranslator(&app);
        if (qt->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }

    // The first of the user's languages that is German or that we translate
    // into; German when none is.
    QLocale gewaehlteSprache(QCoreApplication &app)
    {
        for (const QString &name : QLocale::system().uiLanguages()) {
            const QLocale sprache(name);
            if (sprache.language() == QLocale::German)
                break;
            if (sprache.language() != QLocale::C && eigeneUebersetzungLaden(app, sprache.language()))
                return sprache;
        }
        return QLocale(QLocale::German, QLocale::Germany);
    }

} // namespace

QLocale SpracheWaehlen(QCoreApplication &app)
{
    const QLocale sprache = gewaehlteSprache(app);
    QLocale::setDefault(sprache);
    qtUebersetzungLaden(app, sprache);
    return sprache;
}

QString Uebersetzt(const char *kontext, const QString &deutsch)
{
    return QCoreApplication::translate(kontext, deutsch.toUtf8().constData());
}

} // namespace platform
