#include "introductionpanel.h"

#include "introductiondrawing.h"

#include <QMouseEvent>
#include <QPainter>

IntroductionPanel::IntroductionPanel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IntroductionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintIntroduction(painter, rect());
}

void IntroductionPanel::requestReveal()
{
    if (isVisible())
        emit revealRequested();
}

void IntroductionPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        requestReveal();
}
