#pragma once

#include <QUrl>

#include <functional>

// Pages the program opens in the user's default web browser: the help page
// (F1) and the product's web page (exit screen).
namespace Webbrowser {

// Opens the page; false when no browser took it. Tests install their own
// opener to see what would have been opened.
bool Oeffnen(const QUrl &seite);
void setzeOeffner(std::function<bool(const QUrl &)> oeffner);

// The product's web page: the setting frmEnde/Webseite when it holds an
// http or https address, otherwise the built-in one.
QUrl Produktseite();

// Opens the help page: the one installed beside the program, or else a copy
// unpacked from the program into the work folder. A failure is told to the
// user.
void HilfeZeigen();

} // namespace Webbrowser
