#include "scene/controltable.h"
#include "tests/mainwindowfixture.h"
#include "tools/scripteddraws.h"

#include <QAccessible>
#include <QAction>
#include <gtest/gtest.h>

// The introduction shown again from the menu "Übung" over an exercise in progress, and put away
// by the ways that put it away at the start.

namespace {

// What a student sees of the exercise, control by control: a changed caption, a button gone grey
// or a control shown or hidden would differ.
struct ControlView
{
    QString caption;
    bool enabled = false;
    bool visible = false;
    bool operator==(const ControlView&) const = default;
};

std::vector<ControlView> exerciseView(MainWindowFixture& f)
{
    std::vector<ControlView> view;
    for (const ControlRow& row : kControlTable) {
        const QWidget* control = f.form().control(row.id);
        view.push_back(
            { f.form().caption(row.id), control->isEnabled(), control->isVisibleTo(&f.form()) });
    }
    return view;
}

// Draws in [0, 1) that differ from one to the next, enough for every exercise a test starts.
std::vector<double> manyDraws()
{
    std::vector<double> draws;
    for (int i = 0; i < 200; ++i)
        draws.push_back(static_cast<double>((i * 37) % 100) / 100.0);
    return draws;
}

QWidget* introduction(MainWindowFixture& f)
{
    return f.form().control({ ControlName::Picture1 });
}

// Whether every control of the window lies under the introduction or under the white beside it
// (introductionCover): the topmost widget at each corner and the middle of each is neither the
// control nor one of its own.
bool nothingShowsBeside(MainWindowFixture& f)
{
    bool covered = true;
    for (QWidget* control : f.form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == introduction(f) || !control->isVisible()
            || control->objectName() == QStringLiteral("introductionCover"))
            continue;
        const QRect r = control->geometry().intersected(f.form().rect());
        for (const QPoint p : { r.center(), r.topLeft(), r.bottomRight() }) {
            const QWidget* top = f.form().childAt(p);
            if (top != nullptr && (top == control || control->isAncestorOf(top))) {
                ADD_FAILURE() << control->objectName().toStdString() << " shows";
                covered = false;
            }
        }
    }
    return covered;
}

// The self-check mode's first row open, its sources replaced right by keyboard (Space once makes
// each idle voltage source a short circuit), and a first answer typed, the field still focused.
void typeIntoFirstRow(MainWindowFixture& f, const QString& typed)
{
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.press(Qt::Key_Space);
    f.settle();
    for (int idle = 0; idle < 2; ++idle) {
        f.press(Qt::Key_Space);
        f.press(Qt::Key_Tab);
    }
    f.press(Qt::Key_Space);
    f.settle();
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 0)) << "the row opens on its first field";
    f.type(typed);
}

enum class Closing { DoubleClick, Return, Enter, Space, Escape };

void closeIntroduction(MainWindowFixture& f, Closing closing)
{
    switch (closing) {
    case Closing::DoubleClick:
        f.revealExercise();
        break;
    case Closing::Return:
        f.press(Qt::Key_Return);
        break;
    case Closing::Enter:
        f.press(Qt::Key_Enter);
        break;
    case Closing::Space:
        f.press(Qt::Key_Space);
        break;
    case Closing::Escape:
        f.press(Qt::Key_Escape);
        break;
    }
    f.settle();
}

TEST(IntroductionAgain, TheMenuShowsItOverTheTypedRowAndEachWayOfClosingGivesTheRowBack)
{
    for (const Closing closing : { Closing::DoubleClick, Closing::Return, Closing::Enter,
             Closing::Space, Closing::Escape }) {
        SCOPED_TRACE(static_cast<int>(closing));
        MainWindowFixture f(workedExampleDraws());
        ASSERT_TRUE(f.exposed());
        typeIntoFirstRow(f, QStringLiteral("-2,5"));
        AnswerField* field = f.field(ControlName::cli1, 0);
        const std::vector<ControlView> before = exerciseView(f);
        const std::optional<ExerciseKey> key = f.exercise().key();

        QAction* entry = f.window().introductionAction();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), QStringLiteral("&Einführung"));
        entry->trigger();
        f.settle();
        ASSERT_TRUE(f.form().introductionShown());
        EXPECT_EQ(f.focus(), introduction(f)) << "the keyboard and a screen reader start on it";
        // Nothing of the exercise shows beside it, not even what reaches out of its place: the
        // field it was made before, the labels, the covers' texts.
        EXPECT_EQ(f.form().childAt(field->geometry().center()), introduction(f));
        EXPECT_TRUE(nothingShowsBeside(f));

        closeIntroduction(f, closing);
        EXPECT_FALSE(f.form().introductionShown());
        EXPECT_EQ(f.focus(), field) << "the keyboard goes back where it was";
        EXPECT_EQ(f.form().childAt(field->geometry().center()), field);
        EXPECT_EQ(field->text(), QStringLiteral("-2,5"));
        EXPECT_EQ(f.exercise().key(), key);
        EXPECT_TRUE(exerciseView(f) == before) << "the exercise as it was";
        f.type(QStringLiteral("9"));
        EXPECT_EQ(field->text(), QStringLiteral("-2,59"));
    }
}

// On a circuit of two sources the reopened introduction is that circuit's, as a screen reader
// reads it; the step button that had the keyboard has it again, in English too.
TEST(IntroductionAgain, ItIsTheCircuitsOwnAndGivesTheKeyboardBackToTheStepButton)
{
    for (const Language language : { Language::German, Language::English }) {
        MainWindowFixture f(manyDraws(), language);
        ASSERT_TRUE(f.exposed());
        ASSERT_TRUE(f.window().chooseCircuit(2));
        f.settle();
        f.press(Qt::Key_Return);
        f.press(Qt::Key_Space);
        f.settle();
        QWidget* second = f.form().control({ ControlName::Label1, 1 });
        ASSERT_EQ(f.focus(), second);

        f.window().introductionAction()->trigger();
        f.settle();
        ASSERT_EQ(f.focus(), introduction(f));
        const QString text = QAccessible::queryAccessibleInterface(introduction(f))
                                 ->text(QAccessible::Description);
        EXPECT_FALSE(
            text.contains(QStringLiteral("Schritt 3")) || text.contains(QStringLiteral("Step 3")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(language == Language::German
                ? QStringLiteral("\"Schritt 2\" und dann auf \"Gesamt\"")
                : QStringLiteral("\"Step 2\" and then \"Total\"")))
            << text.toStdString();
        f.press(Qt::Key_Tab);
        EXPECT_EQ(f.focus(), introduction(f)) << "Tab does not lead under it";

        f.press(Qt::Key_Return);
        f.settle();
        EXPECT_FALSE(f.form().introductionShown());
        EXPECT_EQ(f.focus(), second);
        EXPECT_FALSE(f.form().control({ ControlName::Label1, 0 })->isEnabled());
    }
}

} // namespace
