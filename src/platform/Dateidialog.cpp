#include "Dateidialog.h"

#include "Dialogbesitzer.h"

#include <QFileDialog>
#include <QStringList>

namespace platform::Dateidialog {

namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

QString echterDialog(const Aufruf &aufruf)
{
    QFileDialog dialog(Dialogbesitzer(), aufruf.titel, aufruf.startOrdner, QtFilter(aufruf.filter));
    const bool speichern = aufruf.art == Art::Speichern;
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The user reads the descriptions as given; the patterns are only for the
    // dialog to filter with.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !aufruf.ueberschreibenFragen);
    if (!aufruf.dateiname.isEmpty())
        dialog.selectFile(aufruf.dateiname);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFilter(const QString &filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList eintraege;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        // Qt takes the patterns from the last parentheses and separates them
        // by blanks; the design's own form separates them by ";".
        QString muster = teile.at(i + 1);
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        eintraege.append(teile.at(i) + QStringLiteral(" (") + muster + QLatin1Char(')'));
    }
    return eintraege.join(QStringLiteral(";;"));
}

QString zeigen(const Aufruf &aufruf)
{
    if (responder())
        return responder()(aufruf);
    return echterDialog(aufruf);
}

void setzeResponder(Responder r) { responder() = std::move(r); }

} // namespace platform::Dateidialog
