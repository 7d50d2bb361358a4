#pragma once

#include "controlid.h"

#include <QPoint>

class QWidget;

// Mouse input on the real window as a user gives it: each click goes through the window system
// layer, and Qt hands it to whatever lies at that point. The tests, the benchmarks and the
// screenshots tool all drive Form1 this way.

// Shows a top-level window and waits until the window system has put it on screen, as clicks
// need; false if it never comes.
bool showExposed(QWidget& window);

// The centre of a control at the window's original size, in pixels.
QPoint controlCentre(ControlId id);

// A left click or a double-click at a point of a top-level window.
void clickAt(QWidget& window, QPoint point);
void doubleClickAt(QWidget& window, QPoint point);
