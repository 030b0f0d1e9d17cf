#pragma once

#include <QList>
#include <QSize>
#include <QString>

// The pictures the program's windows load, with the pixel size each window
// lays out for them.
struct Bild {
    QString pfad;
    QSize groesse;
};

QList<Bild> programmBilder();
