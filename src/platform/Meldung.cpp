#include "Meldung.h"

#include "Dialogbesitzer.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace platform::Meldung {

namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

QMessageBox::Icon qtSymbol(Symbol s)
{
    switch (s) {
    case Symbol::Stop: return QMessageBox::Critical;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Ausrufezeichen: return QMessageBox::Warning;
    case Symbol::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Qt sizes a message box by its text and buttons and sets that size again
// whenever its layout is redone; a title longer than the text would be cut
// short by the window manager. The box widens itself after each of those.
class Meldungsfenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *e) override
    {
        const bool erledigt = QMessageBox::event(e);
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
            titelPlatzGeben();
        return erledigt;
    }

private:
    void titelPlatzGeben()
    {
        int noetig = titelBreite(windowTitle());
        if (const QScreen *bildschirm = screen())
            noetig = qMin(noetig, bildschirm->availableGeometry().width());
        // The width Qt gave the box (it fixes the size after each layout),
        // not width(): a shown window keeps its old width until the window
        // manager confirms the new one, and on a busy machine the box then
        // read as 100 pixels wide and was fixed at the title's width, its
        // text cut off.
        if (minimumWidth() < noetig)
            setFixedWidth(noetig);
    }
};

// A CR inside a message starts a new line; CR LF counts once.
QString sichtbarerText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Antwort echteBox(const Box &box)
{
    Meldungsfenster mb(qtSymbol(box.symbol), box.titel, sichtbarerText(box.text), QMessageBox::NoButton,
                       Dialogbesitzer());
    if (box.knoepfe == Knoepfe::JaNein) {
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setDefaultButton(box.vorgabe == Antwort::Nein ? QMessageBox::No : QMessageBox::Yes);
        mb.setEscapeButton(QMessageBox::No);
        return mb.exec() == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
    }
    mb.setStandardButtons(QMessageBox::Ok);
    mb.exec();
    return Antwort::Ok;
}

} // namespace

int titelBreite(const QString &titel)
{
    // The window manager draws the title in a face of its own; Qt's title-bar
    // face in bold is the nearest the program knows.
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    const QFontMetrics fm(schrift);
    // The icon and three buttons, each about a title bar high, and the frame.
    return fm.horizontalAdvance(titel) + 6 * fm.height();
}

bool &stumm()
{
    static bool s = false;
    return s;
}

Antwort zeigen(const QString &text, Symbol symbol, Knoepfe knoepfe, const QString &titel, Antwort vorgabe)
{
    if (stumm())
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    const Box box{text, titel, symbol, knoepfe, vorgabe};
    if (responder())
        return responder()(box);
    return echteBox(box);
}

void verstummen(bool s) { stumm() = s; }

void setzeResponder(Responder r) { responder() = std::move(r); }

} // namespace platform::Meldung
