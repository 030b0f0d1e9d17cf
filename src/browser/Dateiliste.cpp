#include "Dateiliste.h"

#include <QCollator>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace {

QStringList musterteile(const QString &muster)
{
    QStringList teile;
    for (const QString &teil : muster.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!teil.trimmed().isEmpty())
            teile.append(teil.trimmed());
    }
    return teile;
}

// Case-insensitive and numeric. Sort keys are made once per name: comparing
// through the collator each time costs several times as much in a large folder.
void natuerlichSortieren(QStringList &namen)
{
    // The plain "C" locale would compare code points: the program is German then.
    QLocale ort;
    if (ort.language() == QLocale::C)
        ort = QLocale(QLocale::German, QLocale::Germany);
    QCollator vergleich(ort);
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    vergleich.setNumericMode(true);
    struct Eintrag {
        QCollatorSortKey schluessel;
        QString name;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(namen.size());
    for (QString &name : namen)
        eintraege.push_back({vergleich.sortKey(name), std::move(name)});
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const Eintrag &a, const Eintrag &b) {
        const int ergebnis = a.schluessel.compare(b.schluessel);
        // Names that differ in case only keep a fixed order.
        return ergebnis != 0 ? ergebnis < 0 : a.name < b.name;
    });
    for (qsizetype i = 0; i < namen.size(); ++i)
        namen[i] = std::move(eintraege[i].name);
}

} // namespace

Dateiliste::Dateiliste(QWidget *eltern)
    : QListWidget(eltern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // All rows are one line of text: no row needs measuring, which keeps a
    // folder of thousands of files fast.
    setUniformItemSizes(true);
}

void Dateiliste::setzeOrdner(const QString &ordner)
{
    ordner_ = ordner;
    fuellen(QString());
}

void Dateiliste::setzeMuster(const QString &muster)
{
    muster_ = muster;
    fuellen(QString());
}

void Dateiliste::aktualisieren() { fuellen(dateiname()); }

bool Dateiliste::waehlen(const QString &dateiname)
{
    const QList<QListWidgetItem *> treffer = findItems(dateiname, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (treffer.isEmpty())
        return false;
    setCurrentItem(treffer.first());
    treffer.first()->setSelected(true);
    scrollToItem(treffer.first());
    return true;
}

QStringList Dateiliste::dateienLesen(const QString &ordner, const QString &muster)
{
    if (ordner.isEmpty())
        return {};
    // QDir compares the patterns without regard to case unless told otherwise;
    // the file kinds come from the directory entries, no file is opened.
    QStringList namen = QDir(ordner).entryList(musterteile(muster), QDir::Files, QDir::Unsorted);
    natuerlichSortieren(namen);
    return namen;
}

void Dateiliste::fuellen(const QString &auswahl)
{
    const QStringList namen = dateienLesen(ordner_, muster_);
    const QSignalBlocker stumm(this);
    clear();
    addItems(namen);
    const qsizetype zeile = auswahl.isEmpty() ? -1 : namen.indexOf(auswahl);
    if (zeile >= 0)
        setCurrentRow(int(zeile));
}

QString Dateiliste::dateiname() const
{
    const QListWidgetItem *eintrag = currentItem();
    return eintrag && eintrag->isSelected() ? eintrag->text() : QString();
}

void Dateiliste::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        emit eingabeTaste();
        ereignis->accept();
        return;
    }
    QListWidget::keyPressEvent(ereignis);
}
