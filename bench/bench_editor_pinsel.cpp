// Drawing with the pen on the VX70 canvas of the shown main window: one
// pointer move with the left button held, from the mouse event to the
// repainted canvas. Each move lands on a new block, so each one changes the
// logo. Measured twice: as the program runs (the canvas repaints the blocks
// that changed when the pending update is processed) and, for comparison,
// with a full repaint of the canvas after every move. Prints median, 99th
// percentile and maximum; goals: median under 1 ms, 99th percentile under 4 ms.
// The thread's CPU time per move is printed beside: on a busy machine the
// wall-clock tail is other processes' time slices, the CPU tail is ours.

#include "Kurzlauf.h"
#include "Seitenteil.h"
#include "editor/EditorSeite.h"
#include "link/Telefonkanal.h"
#include "platform/ProgrammOrdner.h"
#include "shell/Programm.h"
#include "shell/frmBmpMid.h"
#include "shell/mdlBmpMid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Counts the canvas's paint events and the pixels they cover.
class Malzaehler : public QObject {
public:
    explicit Malzaehler(QWidget *w) { w->installEventFilter(this); }
    long anzahl = 0;
    long long flaeche = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++anzahl;
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                flaeche += qint64(r.width()) * r.height();
        }
        return false;
    }
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Ergebnis {
    double median = 0, p99 = 0, max = 0;
};

Ergebnis auswerten(std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    return {zeiten[zeiten.size() / 2], zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)], zeiten.back()};
}

// A walk over the logo block by block, row after row.
QPoint blockpunkt(int i, QSize logo)
{
    const int spalten = logo.width();
    const int zeile = (i / spalten) % logo.height();
    const int spalte = zeile % 2 ? spalten - 1 - i % spalten : i % spalten;
    return QPoint(spalte, zeile) * Leinwand::Block + QPoint(2, 2);
}

// `zuege` pointer moves; false when a move did not repaint the canvas.
bool messen(const char *was, EditorSeite &editor, int zuege, const std::function<void()> &neuMalen)
{
    Leinwand *leinwand = teil<Leinwand>(editor, "picEdit");
    const QSize logo = editor.dokument().picEditKlein().groesse();
    const QPoint ursprung = leinwand->contentsRect().topLeft();
    Malzaehler zaehler(leinwand);

    QMouseEvent druck(QEvent::MouseButtonPress, ursprung + QPoint(2, 2), leinwand->mapToGlobal(ursprung),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(leinwand, &druck);
    neuMalen();
    zaehler.anzahl = 0;
    zaehler.flaeche = 0;

    std::vector<double> zeiten, cpu;
    zeiten.reserve(zuege);
    cpu.reserve(zuege);
    for (int i = 1; i <= zuege; ++i) {
        const QPoint stelle = ursprung + blockpunkt(i, logo);
        QMouseEvent zug(QEvent::MouseMove, stelle, leinwand->mapToGlobal(stelle), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QElapsedTimer uhr;
        const double cpuVorher = cpuMs();
        uhr.start();
        QApplication::sendEvent(leinwand, &zug);
        neuMalen();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMs() - cpuVorher);
    }
    QMouseEvent los(QEvent::MouseButtonRelease, ursprung, leinwand->mapToGlobal(ursprung), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(leinwand, &los);

    const Ergebnis e = auswerten(zeiten);
    std::printf("%-44s median %6.3f  p99 %6.3f  max %6.3f ms  (%s)\n", was, e.median, e.p99, e.max,
                e.median < 1.0 && e.p99 < 4.0 ? "goal met" : "GOAL MISSED");
    const Ergebnis c = auswerten(cpu);
    std::printf("%-44s median %6.3f  p99 %6.3f  max %6.3f ms CPU\n", "", c.median, c.p99, c.max);
    std::printf("%-44s %ld canvas paints, %.0f canvas pixels each on average\n", "", zaehler.anzahl,
                zaehler.anzahl ? double(zaehler.flaeche) / zaehler.anzahl : 0.0);
    return zaehler.anzahl >= zuege;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int zuege = kurzerLauf(argc, argv) ? 10 : 3000;
    QTemporaryDir programm;
    platform::setzeProgrammOrdner(programm.path());
    platform::KonfigOrdnerAnlegen();

    Telefonkanal kanal;
    kanal.setzeTelefontyp(5);
    Fensterprogramm fensterprogramm(kanal);
    frmBmpMid &fenster = fensterprogramm.hauptfenster();
    fenster.show();
    for (int i = 0; i < fenster.TabStr1()->count(); ++i)
        if (fenster.TabStr1()->tabText(i) == mdlBmpMid::TabBildeditor)
            fenster.TabStr1()->setCurrentIndex(i);
    QApplication::processEvents();
    EditorSeite &editor = fenster.editor();
    if (!teil<QGroupBox>(editor, "frameBmpEditor")->isVisible()) {
        std::fprintf(stderr, "the editor page is not shown\n");
        return 1;
    }

    std::printf("%d pointer moves each, %s platform, VX70 canvas %dx%d with grid\n\n", zuege,
                qPrintable(QApplication::platformName()), teil<Leinwand>(editor, "picEdit")->contentsRect().width(),
                teil<Leinwand>(editor, "picEdit")->contentsRect().height());
    const auto ausstehendes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); };
    const auto ganz = [&] { teil<Leinwand>(editor, "picEdit")->repaint(); };
    bool gemalt = true;
    for (const int breite : {1, 5}) {
        teil<QScrollBar>(editor, "vscrlMalBreite")->setValue(breite);
        std::printf("brush width %d\n", breite);
        gemalt = messen("  move until the changed blocks are painted", editor, zuege, ausstehendes) && gemalt;
        gemalt = messen("  move and a full repaint of the canvas", editor, zuege, ganz) && gemalt;
    }
    if (!gemalt) {
        std::fprintf(stderr, "a pointer move did not repaint the canvas\n");
        return 1;
    }
    return 0;
}
