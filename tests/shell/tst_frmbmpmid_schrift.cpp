// The main window on a screen that does not run at 96 dpi: the editor and
// the picture adjustment are switched off at load.
#include "Seitenteil.h"
#include "Fensterumgebung.h"
#include "Testumgebung.h"

#include "browser/Dateiauswahl.h"
#include "browser/Dateiliste.h"
#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "logo/DisplaybildSeite.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlInit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <optional>

class tst_frmbmpmid_schrift : public QObject {
    Q_OBJECT

    std::optional<Fensterumgebung> umgebung_;

private slots:
    void initTestCase() { QVERIFY2(!mdlInit::SchriftPruefen(), "the screen should run at 120 dpi here"); }

    void init()
    {
        umgebung_.emplace(Testumgebung::Kanal::Keiner);
        QVERIFY(umgebung_->bereit());
    }

    void cleanup() { umgebung_.reset(); }

    void editorUndAnpassungAbgeschaltet()
    {
        testkanal().setzeTelefontyp(4);
        frmBmpMid &f = testprogramm().hauptfenster();
        f.show();
        EditorSeite &e = f.editor();
        for (QWidget *w : std::initializer_list<QWidget *>{
                 teil<QGroupBox>(e, "frameEditorBefehle"), teil<QGroupBox>(e, "frameEditorFarben"),
                 teil<QGroupBox>(e, "frameEditorForm"), teil<QGroupBox>(e, "frameEditorVorschau"),
                 teil<Leinwand>(e, "picEdit")})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!teil<QLabel>(e, "lblEditorWarnung")->isHidden());
        QCOMPARE(teil<QLabel>(e, "lblEditorWarnung")->text(),
                 QStringLiteral("Deaktiviert  -  falsche Standardschriftgröße"));
        QCOMPARE(teil<QLabel>(e, "lblEditorWarnung")->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::red));

        QCheckBox *anpassen = teil<QCheckBox>(f.displaybild(), "chkBmpKonv");
        QVERIFY(!anpassen->isChecked());
        QVERIFY(!anpassen->isEnabled());
        QCOMPARE(f.dateiauswahl().filDateien->muster(), QStringLiteral("*.BMP;*.SLG"));
        // No message: the search has warned already.
        QVERIFY(umgebung_->meldungen().boxen().isEmpty());

        // Entering the switched-off editor leaves the adjustment off.
        f.TabStr1()->setCurrentIndex(1);
        QCOMPARE(f.tabTag(), QStringLiteral("Bildeditor"));
        QVERIFY(!anpassen->isChecked());
    }
};

int main(int argc, char **argv)
{
    // A larger screen font setting, as the user's desktop would set it.
    qputenv("QT_FONT_DPI", "120");
    QApplication app(argc, argv);
    tst_frmbmpmid_schrift test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmbmpmid_schrift.moc"
