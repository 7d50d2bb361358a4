#include "ui/practicepanel.h"

#include "drawing/fontfamilies.h"
#include "drawing/labelfont.h"
#include "drawing/qttext.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Spacing at the original size, in pixels.
constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kSectionGap = 14;

QFont panelFont(double zoom, bool bold)
{
    QFont font;
    font.setFamilies(installedFamily({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
        QStringLiteral("sans-serif") }));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(PracticePanel::kFontPixels * zoom))));
    font.setBold(bold);
    return font;
}

// The panel stands beside the client area and is as light as it, whatever the desktop's scheme:
// the marks' colours and the text are made for a white ground.
QPalette lightPalette()
{
    QPalette light(qtColour(kWindowText), QColor(0xE8, 0xE8, 0xE8), QColor(0xFF, 0xFF, 0xFF),
        QColor(0x80, 0x80, 0x80), QColor(0xA0, 0xA0, 0xA0), qtColour(kWindowText),
        qtColour(kWhite));
    light.setColor(QPalette::Window, qtColour(kWhite));
    light.setColor(QPalette::WindowText, qtColour(kWindowText));
    light.setColor(QPalette::ButtonText, qtColour(kWindowText));
    light.setColor(QPalette::Disabled, QPalette::ButtonText, qtColour(kDisabledText));
    light.setColor(QPalette::Disabled, QPalette::WindowText, qtColour(kDisabledText));
    light.setColor(QPalette::Disabled, QPalette::Text, qtColour(kDisabledText));
    return light;
}

// A button that goes grey under the focus keeps it until the window gives it to the control that
// comes on, so that the focus moves once and not through every control in between.
class PanelButton : public QPushButton
{
public:
    PanelButton(const QString& text, QWidget* parent)
        : QPushButton(text, parent)
    { }

    // As wide as its text needs at the panel's zoom: the style's floor on a push button's width is
    // in pixels of the screen and does not zoom, so that below the original size three buttons
    // would no longer fit side by side and would cut their texts.
    QSize sizeHint() const override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
        option.text.clear();
        return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (!isEnabled())
            return true;
        return QPushButton::focusNextPrevChild(next);
    }

    // Return and Enter press the button as Space does, down and up: a push button outside a
    // dialog takes them only as a dialog's default button would.
    void keyPressEvent(QKeyEvent* event) override
    {
        asSpace(*event, [this](QKeyEvent* key) { QPushButton::keyPressEvent(key); });
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        asSpace(*event, [this](QKeyEvent* key) { QPushButton::keyReleaseEvent(key); });
    }

private:
    template <typename Handler> static void asSpace(QKeyEvent& event, Handler handle)
    {
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
            handle(&event);
            return;
        }
        QKeyEvent space(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
            event.isAutoRepeat(), event.count());
        handle(&space);
        event.setAccepted(space.isAccepted());
    }
};

QString withLineBreaks(QString text)
{
    return text.replace(QChar(u'\r'), QChar(u'\n'));
}

} // namespace

PracticePanel::PracticePanel(Language language, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("practicePanel"));
    setPalette(lightPalette());
    setAutoFillBackground(true);

    m_outer = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // From a try to help to giving up: the order the student reaches for them, and the Tab order.
    m_check = new PanelButton(qtText(TextId::CheckButton, language), this);
    m_hint = new PanelButton(qtText(TextId::HintButton, language), this);
    m_reveal = new PanelButton(qtText(TextId::RevealButton, language), this);
    for (QPushButton* button : { m_check, m_hint, m_reveal }) {
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_outer->addLayout(buttons);

    // The texts below the buttons scroll when they are longer than the panel is high, as a row's
    // whole ladder of hints with the feedback is, and the buttons stay in reach. The area itself
    // takes no focus: the buttons are the panel's stops in the Tab order.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    m_texts = new QWidget;
    m_layout = new QVBoxLayout(m_texts);
    m_layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(m_texts);
    m_outer->addWidget(scroll);
    connect(m_check, &QPushButton::clicked, this, &PracticePanel::checkClicked);
    connect(m_reveal, &QPushButton::clicked, this, &PracticePanel::revealClicked);
    connect(m_hint, &QPushButton::clicked, this, &PracticePanel::hintClicked);

    // Above the feedback, which a hint helps to act on; hidden while there is none.
    m_hints = new QWidget(m_texts);
    m_hints->setObjectName(QStringLiteral("hints"));
    m_hints->setAccessibleName(qtText(TextId::HintsHeading, language));
    m_hintsLayout = new QVBoxLayout(m_hints);
    m_hintsLayout->setContentsMargins(0, 0, 0, 0);
    auto* hintsHeading = new QLabel(qtText(TextId::HintsHeading, language), m_hints);
    hintsHeading->setTextFormat(Qt::PlainText);
    m_headings.append(hintsHeading);
    m_hintsLayout->addWidget(hintsHeading);
    m_hints->hide();
    m_layout->addWidget(m_hints);

    addHeading(TextId::FeedbackHeading, language);
    m_feedback = addText();
    m_feedback->setObjectName(QStringLiteral("feedback"));
    addHeading(TextId::SolutionHeading, language);
    m_solution = addText();
    m_solution->setObjectName(QStringLiteral("workedSolution"));
    m_layout->addStretch();
    setZoom(1.0);
}

QLabel* PracticePanel::addHeading(TextId text, Language language)
{
    auto* heading = new QLabel(qtText(text, language), m_texts);
    heading->setTextFormat(Qt::PlainText);
    m_headings.append(heading);
    m_layout->addWidget(heading);
    return heading;
}

QLabel* PracticePanel::addText()
{
    auto* label = new QLabel(m_texts);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_layout->addWidget(label);
    return label;
}

void PracticePanel::setFeedback(const QString& text, const QString& spoken)
{
    // The label's text is its name, and the label an alert: the label tells assistive technology
    // of the new name, and the alert's showing, which the desktop's bridge passes on as the
    // toolkit's own alert event it does not, asks for it to be read out without the student
    // having to look for it. Every feedback is read out, the same as the last one too: a check
    // that finds what the one before found has still been answered.
    const QString shown = withLineBreaks(text);
    m_feedback->setText(shown);
    // An empty name leaves the label named by its text (ui/accessibility.cpp).
    m_feedback->setAccessibleName(
        shown.isEmpty() || spoken.isEmpty() ? QString() : shown + QLatin1Char(' ') + spoken);
    if (!shown.isEmpty()) {
        QAccessibleEvent alert(m_feedback, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        QAccessibleEvent showing(m_feedback, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&showing);
    }
}

QLabel* PracticePanel::addRung(const QString& text)
{
    // Named "hint", it is an alert named by its text (ui/accessibility.cpp). Named before it has a
    // text: setting one tells assistive technology, which then keeps what it found.
    auto* rung = new QLabel(m_hints);
    rung->setObjectName(QStringLiteral("hint"));
    rung->setTextFormat(Qt::PlainText);
    rung->setText(text);
    rung->setWordWrap(true);
    rung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rung->setFont(panelFont(m_zoom, false));
    m_hintsLayout->addWidget(rung);
    return rung;
}

void PracticePanel::setHints(const QString& text)
{
    // The rungs the ladder keeps stay as they are, unannounced; only a new one is read out. A
    // rung is a label and an alert of its own, so that its showing announces it alone, as the
    // feedback's does (setFeedback). The toolkit tells assistive technology of the showing once,
    // whether the rung is shown into the visible region or comes into view with it; a second,
    // explicit one would have it read out twice.
    const QStringList rungs = text.isEmpty() ? QStringList() : text.split(QChar(u'\r'));
    qsizetype kept = 0;
    while (kept < m_rungs.size() && kept < rungs.size() && m_rungs[kept]->text() == rungs[kept])
        ++kept;
    while (m_rungs.size() > kept)
        delete m_rungs.takeLast();
    for (qsizetype i = kept; i < rungs.size(); ++i) {
        QLabel* rung = addRung(rungs[i]);
        m_rungs.append(rung);
        rung->show();
    }
    m_hints->setVisible(!m_rungs.isEmpty());
    for (qsizetype i = kept; i < m_rungs.size(); ++i) {
        QAccessibleEvent alert(m_rungs[i], QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QStringList PracticePanel::hints() const
{
    QStringList texts;
    for (const QLabel* rung : m_rungs)
        texts.append(rung->text());
    return texts;
}

void PracticePanel::setWorkedSolution(const QString& text)
{
    m_solution->setText(withLineBreaks(text));
}

void PracticePanel::setButtonEnabled(PracticeButton which, bool enabled)
{
    button(which)->setEnabled(enabled);
    if (which == PracticeButton::Check)
        m_hint->setEnabled(enabled);
}

QPushButton* PracticePanel::button(PracticeButton which) const
{
    return which == PracticeButton::Check ? m_check : m_reveal;
}

QString PracticePanel::feedback() const
{
    return m_feedback->text();
}

QString PracticePanel::workedSolution() const
{
    return m_solution->text();
}

// A rule along the edge it shares with the client area, so that the two read as two parts.
void PracticePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = std::max(1, static_cast<int>(std::lround(m_zoom)));
    painter.fillRect(QRect(0, 0, width, height()), QColor(0xA0, 0xA0, 0xA0));
}

void PracticePanel::setZoom(double zoom)
{
    m_zoom = zoom;
    const auto scaled = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    m_outer->setContentsMargins(scaled(kMargin), scaled(kMargin), scaled(kMargin), scaled(kMargin));
    m_outer->setSpacing(scaled(kGap));
    m_layout->setSpacing(scaled(kGap));
    const QFont text = panelFont(zoom, false);
    const QFont bold = panelFont(zoom, true);
    for (QPushButton* button : { m_check, m_hint, m_reveal })
        button->setFont(bold);
    for (QLabel* heading : m_headings) {
        heading->setFont(bold);
        heading->setContentsMargins(0, scaled(kSectionGap - kGap), 0, 0);
    }
    m_feedback->setFont(text);
    m_solution->setFont(text);
    m_hintsLayout->setSpacing(scaled(kGap));
    for (QLabel* rung : m_rungs)
        rung->setFont(text);
}
