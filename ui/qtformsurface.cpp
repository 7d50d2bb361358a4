/*
 * Turns the logic's calls into changes on Qt widgets and hands the student's input back through
 * the callbacks in Events. A ControlId goes through controlSlot, whose index is shared by the
 * arrays of widgets, captions, absence flags and answer fields. Answer fields and source choices
 * are built on their first opening, then hidden and reused, so code that walks their arrays has to
 * pass over null entries. Both take their place from the geometry of the control beneath them,
 * which must therefore be laid out first. Each opening also rebuilds or extends the Tab order,
 * which runs on through the panel's buttons to the step buttons.
 */
#include "ui/qtformsurface.h"

#include "logic/drawingmarks.h"
#include "scene/answerfit.h"
#include "scene/controlstate.h"
#include "scene/controltable.h"
#include "ui/answerfield.h"
#include "ui/captioned.h"
#include "ui/layoutscale.h"
#include "ui/practicepanel.h"
#include "ui/sourcechoice.h"

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cassert>

// The two arrays, the client area and the layout are kept as references and must outlive this
// object; the language and the callbacks are its own.
QtFormSurface::QtFormSurface(const std::array<QWidget*, kControlCount>& controls,
    const std::array<Captioned*, kControlCount>& captions, QWidget& client,
    const LayoutScale& layout, Language language, Events events)
    : m_controls(controls)
    , m_captions(captions)
    , m_client(client)
    , m_layout(layout)
    , m_language(language)
    , m_events(std::move(events))
{ }

QWidget* QtFormSurface::control(ControlId id) const
{
    const auto slot = controlSlot(id);
    // There is no null result to test for: callers must pass an id that has both a slot and a
    // widget.
    assert(slot && m_controls[*slot]);
    return m_controls[*slot];
}

void QtFormSurface::SetCaption(ControlId id, const std::string& text)
{
    const auto slot = controlSlot(id);
    // A control may have a widget and still no caption entry, so this asks more of the id than
    // control() does.
    assert(slot && m_captions[*slot]);
    m_captions[*slot]->setCaption(QString::fromStdString(text));
}

void QtFormSurface::SetEnabled(ControlId id, bool enabled)
{
    QWidget* widget = control(id);
    widget->setEnabled(enabled);
    // Working by keyboard, the student goes on from the step button that comes on: the field or
    // button that had the focus has just gone or gone grey.
    if (enabled && id.name == ControlName::Label1) {
        // The window's focus widget is remembered even while another window is active, so the test
        // also holds then.
        const QWidget* focus = m_client.window()->focusWidget();
        if (focus == nullptr || !focus->isEnabled() || !focus->isVisible())
            widget->setFocus(Qt::OtherFocusReason);
    }
}

void QtFormSurface::setAbsent(ControlId id, bool absent)
{
    const auto slot = controlSlot(id);
    assert(slot);
    // Only recorded here: a control already showing stays so until the next SetVisible, which
    // reads the flag.
    m_absent[*slot] = absent;
}

void QtFormSurface::SetVisible(ControlId id, bool visible)
{
    control(id)->setVisible(visible && !m_absent[*controlSlot(id)]);
}

void QtFormSurface::SetMode(ExerciseMode mode)
{
    // Calling an empty std::function throws, so each callback is tested before its call.
    if (m_events.modeShown)
        m_events.modeShown(mode);
}

AnswerField* QtFormSurface::answerField(ControlId resultLabel) const
{
    const auto slot = controlSlot(resultLabel);
    // Null both for an id without a slot and for a field not opened yet, which makes closing or
    // marking such a field a no-op.
    return slot ? m_fields[*slot] : nullptr;
}

AnswerField* QtFormSurface::fieldFor(ControlId resultLabel)
{
    const auto slot = controlSlot(resultLabel);
    assert(slot);
    // A reference into the array, so that the assignment below also stores the new field for later
    // calls.
    AnswerField*& field = m_fields[*slot];
    if (field == nullptr) {
        // The client area, as parent, owns the field; this class keeps a plain pointer and does
        // not delete it.
        field = new AnswerField(resultLabel, *controlRow(resultLabel).style, m_language, &m_client);
        field->hide();
        QObject::connect(
            field, &QLineEdit::textChanged, field, [this, resultLabel](const QString& text) {
                if (m_events.answerChanged)
                    m_events.answerChanged(resultLabel, text);
            });
        QObject::connect(field, &QLineEdit::returnPressed, field, [this] {
            if (m_events.answerEntered)
                m_events.answerEntered();
        });
    }
    return field;
}

void QtFormSurface::place(AnswerField& field) const
{
    // In the cell where the window's circuit puts the result label, which may lie off its table
    // row's place; the reach moves with it.
    const QRect cell = control(field.resultLabel())->geometry();
    // How far the control lies from its table place, in zoomed pixels: if the table maps to (100,
    // 40) and the control stands at (100, 64), the shift is (0, 24) and the reach moves down by
    // 24.
    const QPoint shift
        = cell.topLeft() - m_layout.map(controlRow(field.resultLabel()).rect()).topLeft();
    field.place(
        cell, m_layout.map(answerReach(field.resultLabel())).translated(shift), m_layout.scale());
}

void QtFormSurface::placeAnswerFields()
{
    for (AnswerField* field : m_fields) {
        if (field != nullptr)
            place(*field);
    }
}

void QtFormSurface::chainTabOrder(int row) const
{
    std::vector<QWidget*> chain;
    for (const ControlName column : kCurrentColumns)
        chain.push_back(answerField({ column, row }));
    chainAfter(std::move(chain));
}

void QtFormSurface::chainAfter(std::vector<QWidget*> chain) const
{
    if (m_panel != nullptr) {
        // Check, hint, reveal: the Tab order is the order of these calls.
        chain.push_back(m_panel->button(PracticeButton::Check));
        chain.push_back(m_panel->hintButton());
        chain.push_back(m_panel->button(PracticeButton::Reveal));
    }
    for (int index = 0; index < kStepButtonCount; ++index)
        chain.push_back(control({ ControlName::Label1, index }));
    // Qt builds a longer order from neighbouring pairs linked from front to back. Starting at 1
    // leaves an empty or single-entry chain alone, and a null entry drops both pairs it belongs
    // to.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i - 1] != nullptr && chain[i] != nullptr)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void QtFormSurface::OpenAnswerField(ControlId resultLabel, const std::string& accessibleName)
{
    AnswerField* field = fieldFor(resultLabel);
    // The field may be a reused one, so its mark and text are reset before it shows.
    field->setMark(AnswerMark::None);
    {
        // A new row's empty fields are no change the student made.
        const QSignalBlocker quiet(field);
        field->clear();
    }
    field->setAccessibleName(QString::fromStdString(accessibleName));
    place(*field);
    // Siblings stack in order of creation, so the field is lifted above whatever was made after
    // it.
    field->raise();
    field->show();
    // The row is chained when its last column opens, since only then can the fields of the columns
    // before it exist; the columns are expected to open in the order of kCurrentColumns.
    if (resultLabel.name == kCurrentColumns.back())
        chainTabOrder(resultLabel.index);
    if (resultLabel.name == kCurrentColumns.front())
        field->setFocus(Qt::OtherFocusReason);
}

void QtFormSurface::CloseAnswerField(ControlId resultLabel)
{
    if (AnswerField* field = answerField(resultLabel)) {
        field->hide();
        field->setMark(AnswerMark::None);
        // Emptied without a word to the logic, which has put the row away already.
        const QSignalBlocker quiet(field);
        field->clear();
    }
}

void QtFormSurface::SetAnswerMark(ControlId resultLabel, AnswerMark mark)
{
    if (AnswerField* field = answerField(resultLabel))
        field->setMark(mark);
}

void QtFormSurface::SetFeedback(const std::string& text)
{
    // The marks come before their feedback: a screen reader hears what they mark after it.
    if (m_panel != nullptr)
        m_panel->setFeedback(QString::fromStdString(text),
            QString::fromStdString(drawingMarksSentence(m_drawingMarks, m_language)));
}

void QtFormSurface::SetDrawingMarks(const std::vector<DrawingMark>& marks)
{
    // A copy, because it is read again later: by the client area's next paint, which update() only
    // schedules, and by the next SetFeedback.
    m_drawingMarks = marks;
    m_client.update();
}

void QtFormSurface::SetWorkedSolution(const std::string& text)
{
    if (m_panel != nullptr)
        m_panel->setWorkedSolution(QString::fromStdString(text));
}

void QtFormSurface::SetHints(const std::string& text)
{
    if (m_panel != nullptr)
        m_panel->setHints(QString::fromStdString(text));
}

void QtFormSurface::SetPracticeEnabled(PracticeButton button, bool enabled)
{
    if (m_panel != nullptr)
        m_panel->setButtonEnabled(button, enabled);
}

SourceChoice* QtFormSurface::sourceChoice(int source) const
{
    // Tested before the cast, which would turn -1 into a huge index. The null result lets the
    // mark, name and close calls ignore an unknown source.
    if (source < 0 || source >= kSourceCount)
        return nullptr;
    return m_choices[static_cast<std::size_t>(source)];
}

SourceChoice* QtFormSurface::choiceFor(int source)
{
    // Stricter than sourceChoice: OpenSourceChoice has turned away a source out of range before it
    // comes here.
    assert(source >= 0 && source < kSourceCount);
    SourceChoice*& choice = m_choices[static_cast<std::size_t>(source)];
    if (choice == nullptr) {
        choice = new SourceChoice(source, m_language, &m_client);
        choice->hide();
        QObject::connect(choice, &SourceChoice::clicked, choice, [this, source] {
            if (m_events.sourceClicked)
                m_events.sourceClicked(source);
        });
    }
    return choice;
}

void QtFormSurface::place(SourceChoice& choice) const
{
    choice.setZoom(m_layout.scale());
    // Over the source's cover, wherever the window's circuit has placed it.
    choice.setGeometry(control({ ControlName::Label2, choice.source() })->geometry());
}

void QtFormSurface::placeSourceChoices()
{
    for (SourceChoice* choice : m_choices) {
        if (choice != nullptr)
            place(*choice);
    }
}

// The idle sources in their order, then what follows the fields.
void QtFormSurface::chainSourceOrder() const
{
    std::vector<QWidget*> chain;
    for (SourceChoice* choice : m_choices) {
        // isHidden() tells only of an explicit hide, so an open choice counts even while its
        // window is not on the screen yet.
        if (choice != nullptr && !choice->isHidden() && !choice->acting())
            chain.push_back(choice);
    }
    chainAfter(std::move(chain));
}

void QtFormSurface::OpenSourceChoice(int source, const std::string& accessibleName, bool acting)
{
    if (source < 0 || source >= kSourceCount)
        return;
    // The first idle source opened takes the focus, as a row's first field does.
    bool firstIdle = !acting;
    // Runs before this choice is shown, so it sees what was open until now. With source 0 acting
    // and 1 and 2 idle, opened in turn, 1 takes the focus and 2, finding 1 open, leaves it there.
    // An idle choice opened again finds itself and does not pull the focus back.
    for (const SourceChoice* open : m_choices) {
        if (open != nullptr && !open->isHidden() && !open->acting())
            firstIdle = false;
    }
    SourceChoice* choice = choiceFor(source);
    choice->setActing(acting);
    choice->setMark(AnswerMark::None);
    choice->setName(QString::fromStdString(accessibleName));
    place(*choice);
    // Over the cover and the lines, which it lets show through.
    choice->raise();
    choice->show();
    // Comes after setActing and show, since the chain takes in only choices that are shown and
    // idle. It is rebuilt at each opening, so the last one leaves the complete order.
    chainSourceOrder();
    if (firstIdle)
        choice->setFocus(Qt::OtherFocusReason);
}

void QtFormSurface::SetSourceChoiceName(int source, const std::string& accessibleName)
{
    if (SourceChoice* choice = sourceChoice(source))
        choice->setName(QString::fromStdString(accessibleName));
}

void QtFormSurface::SetSourceMark(int source, AnswerMark mark)
{
    if (SourceChoice* choice = sourceChoice(source))
        choice->setMark(mark);
}

void QtFormSurface::CloseSourceChoice(int source)
{
    if (SourceChoice* choice = sourceChoice(source)) {
        // The Tab order needs no rebuilding, as Qt passes over hidden widgets.
        choice->hide();
        choice->setMark(AnswerMark::None);
    }
}
