/*
 * Turns control ids and widget points into QTest input; a window must be shown before it is
 * clicked, as its windowHandle() may be null until then.
 */
#include "tools/windowclicks.h"

#include "scene/controltable.h"
#include "ui/layoutscale.h"

#include <QTest>
#include <QWidget>

bool showExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

QPoint controlCentre(ControlId id)
{
    return originalPixels(controlRow(id).rect()).center();
}

void clickAt(QWidget& widget, QPoint point)
{
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, point));
}

void doubleClickAt(QWidget& widget, QPoint point)
{
    QWidget* window = widget.window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, point));
}

void typeKeys(QWidget& window, const QString& text)
{
    // The focus is looked up once per call, so a tab belongs at the end of text: keys after it
    // would still go to the old widget.
    QWidget* focus = window.focusWidget();
    QTest::keyClicks(focus != nullptr ? focus : &window, text);
}

void pressEnter(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_Return);
}
