#include "ui/answerfield.h"

#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "scene/answerfit.h"
#include "ui/marksign.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {

// At the original size: the border of an unchecked field and that of a checked one (thick enough
// to be seen from the back of a lecture hall).
constexpr double kPlainBorder = 1.0;
constexpr double kMarkBorder = 2.0;
// QLineEdit's own margin left and right of its line, inside the text margins.
constexpr int kLineEditMargin = 2;

int zoomed(double pixels, double zoom)
{
    return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

QString spokenMark(AnswerMark mark, Language language)
{
    switch (mark) {
    case AnswerMark::Right:
        return qtText(TextId::AnswerRight, language);
    case AnswerMark::Wrong:
        return qtText(TextId::AnswerWrong, language);
    case AnswerMark::Unreadable:
        return qtText(TextId::AnswerUnreadable, language);
    case AnswerMark::Missing:
        return qtText(TextId::AnswerMissing, language);
    case AnswerMark::None:
        break;
    }
    return {};
}

} // namespace

// What the field shows around itself, a sibling just under it in the client area: the focus ring
// while it has the keyboard, and the mark's sign, drawn from lines alone so that it looks the same
// in every font.
class AnswerField::Decoration : public QWidget
{
public:
    Decoration(const AnswerField& field, QWidget* parent)
        : QWidget(parent)
        , m_field(field)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPoint origin = geometry().topLeft();
        if (m_field.hasFocus()) {
            const int ring = m_field.focusRingWidth();
            QPen pen(qtColour(kBlue), ring);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const double inset = ring / 2.0;
            painter.drawRect(QRectF(m_field.focusRingRect().translated(-origin))
                                 .adjusted(inset, inset, -inset, -inset));
        }
        paintMarkSign(painter, QRectF(m_field.signRect().translated(-origin)), m_field.mark());
    }

private:
    const AnswerField& m_field;
};

AnswerField::AnswerField(
    ControlId resultLabel, const LabelStyle& style, Language language, QWidget* parent)
    : QLineEdit(parent)
    , m_resultLabel(resultLabel)
    , m_language(language)
    , m_style(style)
    , m_decoration(new Decoration(*this, parent))
{
    setObjectName(QString::fromStdString("answer:" + controlIdText(resultLabel)));
    setFrame(false);
    setAlignment(style.alignment == TextAlignment::Centre ? Qt::AlignCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter);
    // The client area is light whatever the desktop's scheme: so is the field in it.
    QPalette light = palette();
    light.setColor(QPalette::Base, qtColour(kWhite));
    light.setColor(QPalette::Text, qtColour(kWindowText));
    light.setColor(QPalette::Window, qtColour(kWhite));
    light.setColor(QPalette::WindowText, qtColour(kWindowText));
    setPalette(light);
    connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
    place(geometry(), geometry(), 1.0);
}

int AnswerField::borderWidth() const
{
    return m_mark == AnswerMark::None ? zoomed(kPlainBorder, m_zoom) : markBorderWidth();
}

int AnswerField::markBorderWidth() const
{
    return zoomed(kMarkBorder, m_zoom);
}

int AnswerField::focusRingWidth() const
{
    return zoomed(kAnswerFit.focusRingWidth, m_zoom);
}

int AnswerField::focusRingReach() const
{
    return zoomed(kAnswerFit.focusRingOffset, m_zoom) + focusRingWidth();
}

QRect AnswerField::focusRingRect() const
{
    const int reach = focusRingReach();
    return geometry().adjusted(-reach, -reach, reach, reach);
}

QRect AnswerField::signRect() const
{
    const int gap = std::max(zoomed(kAnswerFit.signGap, m_zoom), focusRingReach() + 1);
    return QRect(geometry().right() + 1 + gap, geometry().top(),
        zoomed(kAnswerFit.signWidth, m_zoom), height());
}

int AnswerField::lineWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * kLineEditMargin;
}

namespace {

// How far the font's glyphs may reach out of their advances at either end; the line edit keeps
// room for it.
int bearings(const QFontMetrics& metrics)
{
    return std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
}

} // namespace

int AnswerField::textRoom() const
{
    return lineWidth() - kAnswerFit.cursorWidth - bearings(fontMetrics());
}

int AnswerField::textNeeds() const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
}

void AnswerField::setMark(AnswerMark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    setAccessibleDescription(spokenMark(mark, m_language));
    m_decoration->update();
    update();
}

void AnswerField::place(const QRect& cell, const QRect& reach, double zoom)
{
    m_cell = cell;
    m_reach = reach;
    m_zoom = zoom;
    // The text keeps its place when the field is checked: its margins are a checked border's.
    setTextMargins(markBorderWidth(), 0, markBorderWidth(), 0);
    fit();
    update();
}

// The rule of scene/answerfit.h, measured in the line edit's own layout: the room beside the line
// (text margins, its own margins, the cursor) and the font's bearings come with the text.
void AnswerField::fit()
{
    const QString shown = text().left(kAnswerFit.mostCharacters);
    const QFont base = labelFont(m_style, m_zoom);
    const auto widthAt = [&](int pixelSize) {
        if (shown.isEmpty())
            return 0.0;
        QFont font = base;
        font.setPixelSize(pixelSize);
        return QFontMetricsF(font).horizontalAdvance(shown) + bearings(QFontMetrics(font));
    };
    const int aside = width() - lineWidth() + kAnswerFit.cursorWidth;
    const AnswerFit fitted = fitAnswer(m_cell.left(), m_cell.width(), m_reach.left(),
        m_reach.width(), aside, base.pixelSize(), widthAt);
    QFont font = base;
    font.setPixelSize(fitted.pixelSize);
    if (font != this->font())
        setFont(font);
    setGeometry(fitted.left, m_cell.top(), fitted.width, m_cell.height());
}

void AnswerField::placeDecoration()
{
    m_decoration->setGeometry(focusRingRect().united(signRect()));
    m_decoration->update();
}

void AnswerField::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeDecoration();
}

void AnswerField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeDecoration();
}

void AnswerField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_decoration->update();
}

void AnswerField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_decoration->update();
}

void AnswerField::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    placeDecoration();
    m_decoration->show();
    m_decoration->stackUnder(this);
}

void AnswerField::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    m_decoration->hide();
}

void AnswerField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const int border = borderWidth();
    QPen pen(markColour(m_mark), border);
    pen.setJoinStyle(Qt::MiterJoin);
    // Unreadable is dashed, missing dotted: no verdict on a number, only that there is none to
    // judge.
    if (m_mark == AnswerMark::Unreadable)
        pen.setStyle(Qt::DashLine);
    else if (m_mark == AnswerMark::Missing)
        pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = border / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void AnswerField::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A field put away under the focus keeps it until the window gives it to the control that comes
// on, so that the focus moves once and not through the row's other fields and the panel.
bool AnswerField::focusNextPrevChild(bool next)
{
    if (isHidden() || !isEnabled())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}
