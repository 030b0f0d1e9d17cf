#include "frmEinstellungen.h"
#include <QEvent>
// Placeholder until the port dialog lands.
namespace { frmEinstellungen *g_dialog = nullptr; }
frmEinstellungen &frmEinstellungen::instanz() { if (!g_dialog) g_dialog = new frmEinstellungen; return *g_dialog; }
void frmEinstellungen::entladen() { delete g_dialog; g_dialog = nullptr; }
frmEinstellungen::frmEinstellungen(QWidget *parent) : QWidget(parent) { setObjectName("frmEinstellungen"); }
void frmEinstellungen::optionWaehlen(int) {}
int frmEinstellungen::gewaehlterPort() const { return 0; }
void frmEinstellungen::abbruchZeigen(bool) {}
void frmEinstellungen::zeigen() { show(); }
void frmEinstellungen::modalZeigen() {}
void frmEinstellungen::setzeNachSpeichern(std::function<void()> a) { nachSpeichern_ = std::move(a); }
void frmEinstellungen::setzeNachAbbruch(std::function<void()> a) { nachAbbruch_ = std::move(a); }
bool frmEinstellungen::event(QEvent *ev) { return QWidget::event(ev); }
void frmEinstellungen::speichern() {}
void frmEinstellungen::abbrechen() {}
