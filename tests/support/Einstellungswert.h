#pragma once

// Lets QCOMPARE show a settings value that may be missing (mdlMain::IniLesen).

#include <QString>
#include <QTest>

#include <optional>

// Found by argument-dependent lookup from QTest's comparisons.
inline char *toString(const std::optional<QString> &wert)
{
    return wert ? QTest::toString(*wert) : qstrdup("(kein Wert)");
}
