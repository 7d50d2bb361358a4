#pragma once

#include "scene/controlid.h"

#include <QPoint>

class QString;
class QWidget;

// Mouse input on the real window as a user gives it: each click goes through the window system
// layer, and Qt hands it to whatever lies at that point. The tests, the benchmarks and the
// screenshots tool all drive Form1 this way.

// Shows a top-level window and waits until the window system has put it on screen, as clicks
// need; false if it never comes.
bool showExposed(QWidget& window);

// The centre of a control at the window's original size, in pixels.
QPoint controlCentre(ControlId id);

// A left click or a double-click at a point of a widget, given in its own coordinates, through
// its top-level window.
void clickAt(QWidget& widget, QPoint point);
void doubleClickAt(QWidget& widget, QPoint point);

// Keys as a user types them, each pressed and released, into whatever widget has the focus in
// window; Enter pressed alone.
void typeKeys(QWidget& window, const QString& text);
void pressEnter(QWidget& window);
