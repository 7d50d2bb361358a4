#include "ui/introductionpanel.h"

#include "drawing/labelfont.h"
#include "scene/colour.h"
#include "scene/twips.h"
#include "ui/introductiondrawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

IntroductionPanel::IntroductionPanel(Language language, int circuitNumber, QWidget* parent)
    : QWidget(parent)
    , m_language(language)
    , m_circuitNumber(circuitNumber)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void IntroductionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintIntroduction(painter, rect(), m_language, m_circuitNumber);
    if (hasFocus()) {
        // As thin and as far in as a step button's frame, at the zoom the panel's height tells.
        const double zoom = std::max(1.0, static_cast<double>(height()) / kClientHeightPixels);
        const int inset = std::max(2, static_cast<int>(std::lround(3 * zoom)));
        painter.setPen(QPen(
            qtColour(kWindowText), std::max(1, static_cast<int>(std::lround(zoom))), Qt::DotLine));
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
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

// The keys the web page starts on. A held key reveals once: its repeats, and its release, go to
// whatever has the focus then, which ignores them.
void IntroductionPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        if (!event->isAutoRepeat())
            requestReveal();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void IntroductionPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void IntroductionPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void IntroductionPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

// The buttons lie under the panel: the focus stays on it until it is gone.
bool IntroductionPanel::focusNextPrevChild(bool)
{
    return true;
}
