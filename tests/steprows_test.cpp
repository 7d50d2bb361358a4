#include "scene/controlstate.h"
#include "scene/controltable.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/answerfield.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <vector>

// The result table and the step buttons of a window on a circuit with two or three sources:
// one row and one button per step, then "Gesamt" and "Wiederholen", with no gap between them.

namespace {

struct StepCase
{
    int circuit;
    std::vector<int> steps; // the step buttons and result rows there are, before "Gesamt"
    int totalTop; // the "Gesamt" row's top, the last step row's in the control table plus a row
    int totalLeft; // the "Gesamt" button's left, the last step button's plus a button
};

// Circuits 2 and 7 have two sources, circuit 5 three.
const StepCase kCases[] = {
    { 2, { 0, 1 }, 3360 / 15, 2835 / 15 },
    { 5, { 0, 1, 2 }, 3780 / 15, 4095 / 15 },
    { 7, { 0, 1 }, 3360 / 15, 2835 / 15 },
};

constexpr ControlName kResults[] = { ControlName::cli1, ControlName::cli2, ControlName::cli3 };

// Exposed to a screen reader: a control Qt's accessibility tree does not mark invisible.
bool exposed(QWidget* widget)
{
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(widget);
    return reading != nullptr && !reading->state().invisible;
}

class StepRows : public ::testing::TestWithParam<StepCase>
{
protected:
    StepRows()
        : f(workedExampleDraws(), GetParam().circuit)
    {
        f.revealExercise();
        QApplication::processEvents();
    }
    QWidget* control(ControlName name, int index) { return f.window().control({ name, index }); }
    // The steps' indices, then "Gesamt".
    std::vector<int> rows() const
    {
        std::vector<int> rows = GetParam().steps;
        rows.push_back(3);
        return rows;
    }
    WindowFixture f;
};

TEST_P(StepRows, ShowsOneRowAndButtonPerStepThenTheTotal)
{
    ASSERT_TRUE(f.exposed());
    std::vector<int> buttons = rows();
    buttons.push_back(4);
    std::vector<int> shownButtons;
    for (int i = 0; i < kStepButtonCount; ++i) {
        if (control(ControlName::Label1, i)->isVisibleTo(&f.window()))
            shownButtons.push_back(i);
        EXPECT_EQ(exposed(control(ControlName::Label1, i)),
            control(ControlName::Label1, i)->isVisibleTo(&f.window()))
            << "Label1(" << i << ")";
    }
    EXPECT_EQ(shownButtons, buttons);
    for (const ControlName name : kResults) {
        std::vector<int> shownRows;
        for (int i = 0; i < 4; ++i) {
            QWidget* label = control(name, i);
            if (label->isVisibleTo(&f.window()))
                shownRows.push_back(i);
            EXPECT_EQ(exposed(label), label->isVisibleTo(&f.window())) << i;
        }
        EXPECT_EQ(shownRows, rows());
    }
}

// "Gesamt" takes the place after the last step, in the table and in the row of buttons: for two
// steps that of the third step, for three its own.
TEST_P(StepRows, ClosesUpWithoutGapOrOverlap)
{
    for (const ControlName name : kResults)
        EXPECT_EQ(control(name, 3)->geometry().top(), GetParam().totalTop);
    EXPECT_EQ(control(ControlName::Label1, 3)->geometry().left(), GetParam().totalLeft);
    std::vector<QWidget*> shown;
    for (const ControlRow& row : kControlTable) {
        QWidget* widget = f.window().control(row.id);
        if (row.id.name != ControlName::Picture1 && widget->isVisibleTo(&f.window())
            && row.kind != ControlKind::Line)
            shown.push_back(widget);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " "
                << shown[j]->objectName().toStdString();
        }
    }
}

// The heading "Gesamt:" stands on the line after the last step's number; below it the table
// ends. Where a third step's "3" would be there is either that one digit or the wide "Gesamt:".
TEST_P(StepRows, DrawsTheTotalsHeadingAfterTheLastStep)
{
    const bool twoSteps = GetParam().steps.size() == 2;
    const QImage image = f.grab();
    // The heading lines of the table, bottom edges in the drawing's space, 1121 units high.
    const auto ink = [&](int bottom, int left, int right) {
        const QPoint topLeft = circuitPixel(left, bottom - 1121);
        const QPoint bottomRight = circuitPixel(right, bottom);
        return countPixels(image, QRect(topLeft, bottomRight), isInk);
    };
    // "3" ends within two average widths of 327 units; "Gesamt:" reaches on.
    EXPECT_GT(ink(10794, 17817, 18500), 0);
    EXPECT_EQ(ink(10794, 18700, 19600) > 0, twoSteps);
    EXPECT_EQ(ink(11915, 17817, 19600) > 0, !twoSteps);
}

// The demonstration through the window's own buttons, clicked where they are seen, fills each
// row in turn and ends with "Wiederholen" on.
TEST_P(StepRows, ADemonstrationByClicksFillsEveryShownRow)
{
    for (const int row : rows()) {
        ASSERT_TRUE(control(ControlName::Label1, row)->isEnabled()) << row;
        f.clickButton(row);
        QApplication::processEvents();
        for (const ControlName name : kResults)
            EXPECT_FALSE(f.label(name, row)->caption().isEmpty()) << row;
    }
    EXPECT_TRUE(control(ControlName::Label1, 4)->isEnabled());
    if (GetParam().steps.size() == 2) {
        for (const ControlName name : kResults)
            EXPECT_TRUE(f.label(name, 2)->caption().isEmpty());
    }
}

// In the self-check mode the "Gesamt" answer fields open where the window shows its row.
TEST_P(StepRows, TheTotalsAnswerFieldsOpenInTheTotalsRow)
{
    ASSERT_TRUE(f.window().chooseMode(ExerciseMode::Practice));
    f.revealExercise();
    QApplication::processEvents();
    const std::vector<int> steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int next = i + 1 < steps.size() ? steps[i + 1] : 3;
        f.clickButton(steps[i]);
        QApplication::processEvents();
        // Revealed, the replacement and then the row close, and the next button comes on.
        for (int reveal = 0; reveal < 4 && !control(ControlName::Label1, next)->isEnabled();
             ++reveal) {
            f.window().exercise().Reveal_Click();
            QApplication::processEvents();
        }
        ASSERT_TRUE(control(ControlName::Label1, next)->isEnabled()) << next;
    }
    f.clickButton(3);
    QApplication::processEvents();
    for (const ControlName name : kResults) {
        const AnswerField* field = f.window().answerField({ name, 3 });
        ASSERT_NE(field, nullptr);
        const QRect cell = control(name, 3)->geometry();
        EXPECT_GE(field->geometry().center().y(), cell.top());
        EXPECT_LE(field->geometry().center().y(), cell.bottom());
    }
}

// Tab goes round the step buttons there are and never reaches a hidden one.
TEST_P(StepRows, TabReachesOnlyTheShownButtons)
{
    for (int i = 0; i < kStepButtonCount; ++i)
        control(ControlName::Label1, i)->setEnabled(true);
    control(ControlName::Label1, 0)->setFocus(Qt::OtherFocusReason);
    std::set<int> reached;
    for (int press = 0; press < 3 * kStepButtonCount; ++press) {
        for (int i = 0; i < kStepButtonCount; ++i) {
            if (QApplication::focusWidget() == control(ControlName::Label1, i))
                reached.insert(i);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    std::vector<int> buttons = rows();
    buttons.push_back(4);
    EXPECT_EQ(std::vector<int>(reached.begin(), reached.end()), buttons);
}

INSTANTIATE_TEST_SUITE_P(Circuits, StepRows, ::testing::ValuesIn(kCases),
    [](const auto& info) { return "Circuit" + std::to_string(info.param.circuit); });

} // namespace
