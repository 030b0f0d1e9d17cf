#include "Meldung.h"

#include <QApplication>
#include <QMessageBox>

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

// A CR inside a message starts a new line; CR LF counts once.
QString sichtbarerText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Antwort echteBox(const Box &box)
{
    QMessageBox mb(qtSymbol(box.symbol), box.titel, sichtbarerText(box.text), QMessageBox::NoButton,
                   QApplication::activeWindow());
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

Antwort zeigen(const QString &text, Symbol symbol, Knoepfe knoepfe, const QString &titel, Antwort vorgabe)
{
    const Box box{text, titel, symbol, knoepfe, vorgabe};
    if (responder())
        return responder()(box);
    return echteBox(box);
}

void setzeResponder(Responder r) { responder() = std::move(r); }

} // namespace platform::Meldung
