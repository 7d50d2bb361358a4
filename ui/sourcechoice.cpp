#include "ui/sourcechoice.h"

#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "ui/marksign.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {

// At the original size: the ring of a checked choice, as thick as a checked answer field's
// border, and the sign's box just inside the ring's top right corner, a little smaller than an
// answer field's, so that it stays clear of the source's name below it.
constexpr double kRingWidth = 2.0;
constexpr double kSignGap = 1.0;
constexpr double kSignSide = 12.0;

QString spokenMark(AnswerMark mark, Language language)
{
    switch (mark) {
    case AnswerMark::Right:
        return qtText(TextId::MarkRight, language);
    case AnswerMark::Wrong:
        return qtText(TextId::MarkWrong, language);
    case AnswerMark::Unreadable:
    case AnswerMark::Missing:
        // Nothing chosen yet.
        return qtText(TextId::MarkMissing, language);
    case AnswerMark::None:
        break;
    }
    return {};
}

int zoomed(double pixels, double zoom)
{
    return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

} // namespace

SourceChoice::SourceChoice(int source, Language language, QWidget* parent)
    : QAbstractButton(parent)
    , m_source(source)
    , m_language(language)
{
    setObjectName(QStringLiteral("source:%1").arg(source));
    setCursor(Qt::PointingHandCursor);
    setActing(false);
}

void SourceChoice::setActing(bool acting)
{
    m_acting = acting;
    // The acting source is no choice to make: the keyboard passes it by.
    setFocusPolicy(acting ? Qt::NoFocus : Qt::StrongFocus);
}

void SourceChoice::setName(const QString& name)
{
    if (name == accessibleName())
        return;
    // Setting the name tells assistive technology that it changed.
    setAccessibleName(name);
    setToolTip(name);
}

void SourceChoice::setMark(AnswerMark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    setAccessibleDescription(spokenMark(mark, m_language));
    update();
}

void SourceChoice::setZoom(double zoom)
{
    m_zoom = zoom;
    update();
}

int SourceChoice::ringWidth() const
{
    return zoomed(kRingWidth, m_zoom);
}

QRect SourceChoice::signRect() const
{
    const int inset = ringWidth() + zoomed(kSignGap, m_zoom);
    const int side = zoomed(kSignSide, m_zoom);
    return QRect(width() - inset - side, inset, side, side);
}

void SourceChoice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int ring = ringWidth();
    if (m_mark != AnswerMark::None) {
        QPen pen(markColour(m_mark), ring);
        pen.setJoinStyle(Qt::MiterJoin);
        // Dotted while nothing is chosen, as a missing answer's border: no verdict on a choice,
        // only that there is none.
        if (m_mark == AnswerMark::Missing)
            pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double inset = ring / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));

        paintMarkSign(painter, QRectF(signRect()), m_mark, UnreadableSign::Question);
    }
    if (hasFocus()) {
        const int inset = ring + std::max(2, zoomed(2, m_zoom));
        const int pen = zoomed(1, m_zoom);
        QPen dotted(qtColour(kWindowText), pen, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        const QRect frame = rect().adjusted(inset, inset, -inset - 1, -inset - 1);
        if (m_mark == AnswerMark::None) {
            painter.drawRect(frame);
        } else {
            // Round the sign in the top right corner, which the frame would cross, a pen's
            // width and a pixel clear of it.
            const QRect sign = signRect();
            const int clear = pen + 1;
            const QPoint notch(sign.left() - clear, sign.bottom() + clear);
            painter.drawPolygon(QPolygon({ frame.topLeft(), QPoint(notch.x(), frame.top()), notch,
                QPoint(frame.right(), notch.y()), frame.bottomRight(), frame.bottomLeft() }));
        }
    }
}

void SourceChoice::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
