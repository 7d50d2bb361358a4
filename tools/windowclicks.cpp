#include "windowclicks.h"

#include "controltable.h"
#include "layoutscale.h"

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

void clickAt(QWidget& window, QPoint point)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

void doubleClickAt(QWidget& window, QPoint point)
{
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, point);
}
