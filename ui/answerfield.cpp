#include "answerfield.h"

#include "labelfont.h"
#include "marksign.h"
#include "qttext.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// At the original size: the border of an unchecked field, that of a checked one (thick enough to
// be seen from the back of a lecture hall), and the symbol's box.
constexpr double kPlainBorder = 1.0;
constexpr double kMarkBorder = 2.0;
// The symbol's box right of the field, in the gap of 23 pixels and more before the next column.
constexpr double kSymbolGap = 3.0;
constexpr double kSymbolWidth = 13.0;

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

// The mark's symbol, a sibling of the field in the client area, drawn from lines alone so that
// it looks the same in every font.
class AnswerField::Symbol : public QWidget
{
public:
    explicit Symbol(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setMark(AnswerMark mark)
    {
        m_mark = mark;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintMarkSign(painter, QRectF(rect()), m_mark);
    }

private:
    AnswerMark m_mark = AnswerMark::None;
};

AnswerField::AnswerField(
    ControlId resultLabel, const LabelStyle& style, Language language, QWidget* parent)
    : QLineEdit(parent)
    , m_resultLabel(resultLabel)
    , m_language(language)
    , m_style(style)
    , m_symbol(new Symbol(parent))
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
    setZoom(1.0);
}

int AnswerField::borderWidth() const
{
    const double width = m_mark == AnswerMark::None ? kPlainBorder : kMarkBorder;
    return std::max(1, static_cast<int>(std::lround(width * m_zoom)));
}

void AnswerField::setMark(AnswerMark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    setTextMargins(borderWidth(), 0, borderWidth(), 0);
    setAccessibleDescription(spokenMark(mark, m_language));
    m_symbol->setMark(mark);
    m_symbol->setVisible(mark != AnswerMark::None && isVisible());
    update();
}

void AnswerField::setZoom(double zoom)
{
    m_zoom = zoom;
    setFont(labelFont(m_style, zoom));
    setTextMargins(borderWidth(), 0, borderWidth(), 0);
    placeSymbol();
    update();
}

void AnswerField::placeSymbol()
{
    const int gap = std::max(1, static_cast<int>(std::lround(kSymbolGap * m_zoom)));
    const int side = static_cast<int>(std::lround(kSymbolWidth * m_zoom));
    m_symbol->setGeometry(geometry().right() + 1 + gap, geometry().top(), side, height());
}

void AnswerField::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeSymbol();
}

void AnswerField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeSymbol();
}

void AnswerField::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    m_symbol->setVisible(m_mark != AnswerMark::None);
    m_symbol->raise();
}

void AnswerField::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    m_symbol->hide();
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
