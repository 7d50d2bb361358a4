#include "introductionpanel.h"

#include "introductiondrawing.h"
#include "introductiontext.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

IntroductionPanel::IntroductionPanel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString IntroductionPanel::title()
{
    return QString::fromUtf8(introduction::kLines.front().text);
}

QString IntroductionPanel::plainText()
{
    // The lines of a paragraph, and a list number with its item, join with a space; an empty
    // line of the drawing and a new list number start a new line.
    QString text;
    int previousTop = -1;
    for (const introduction::Line& line : introduction::kLines) {
        const bool listNumber = line.x == 0 && std::strlen(line.text) == 2 && line.text[1] == '.';
        if (previousTop >= 0)
            text += line.top - previousTop > 60 || listNumber ? QStringLiteral("\n")
                                                              : QStringLiteral(" ");
        text += QString::fromUtf8(line.text);
        previousTop = line.top;
    }
    return text;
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
