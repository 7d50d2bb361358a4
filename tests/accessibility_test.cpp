/*
 * Checks what a screen reader gets from the window: the role, name, description, state and actions
 * that Qt's accessible interfaces report, and what happens when those actions are carried out.
 * Each test builds its own window from the same worked example, so the expected currents are fixed
 * numbers. Controls are reached by their ControlId or, as a screen reader would, by role and name
 * among the window's children. Most interaction goes through press, and the introduction has to be
 * dismissed that way before the step buttons have any effect.
 */
#include "tests/instructiontexts.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* accessibleOf(WindowFixture& f, ControlId id)
{
    return QAccessible::queryAccessibleInterface(f.window().control(id));
}

// The child of the window's accessible tree with this role and name, as a screen reader finds it.
QAccessibleInterface* findChild(Form1& window, QAccessible::Role role, const QString& name)
{
    // Looks only at the window's direct children and returns the first match, or null when there
    // is none; press turns that null into a test failure.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

// A screen reader reads the instruction's line break as a space.
std::string lineBreakAsSpace(std::string_view text)
{
    std::string spoken(text);
    std::replace(spoken.begin(), spoken.end(), '\r', ' ');
    return spoken;
}

// A press as a screen reader makes it; a button shows itself pressed for a moment before it
// clicks, so wait until it is released.
void press(QAccessibleInterface* target)
{
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // to its own expectations.
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->actionInterface(), nullptr);
    target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto* button = qobject_cast<QAbstractButton*>(target->object());
    if (button) {
        // Waiting runs the event loop, which the delayed release and click need. Without it the
        // caller would look at the window before the click had taken effect. A target that is not
        // a QAbstractButton, such as a label, is not waited for.
        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
    }
}

TEST(Accessibility, StepButtonsArePushButtonsNamedByTheirCaptions)
{
    WindowFixture f(workedExampleDraws());
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* button = accessibleOf(f, { ControlName::Label1, i });
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name),
            QString::fromUtf8(kStepButtonCaptions[static_cast<std::size_t>(i)].data(),
                static_cast<qsizetype>(kStepButtonCaptions[static_cast<std::size_t>(i)].size())));
        // At the start only step 1 can be chosen; the other four buttons are reported as disabled
        // and must not offer the press action either.
        EXPECT_EQ(button->state().disabled, i != 0);
        // Only the enabled button can be pressed.
        EXPECT_EQ(button->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::pressAction()),
            i == 0);
    }
}

TEST(Accessibility, ValueLabelsAreNamedByTheirTextAndDescribedInGerman)
{
    WindowFixture f(workedExampleDraws());
    // The introduction goes first, because a step button pressed beneath it changes nothing. Step
    // 1 then fills in the first row of results and shows the covers that the cases below read.
    press(accessibleOf(f, { ControlName::Picture1 }));
    press(accessibleOf(f, { ControlName::Label1, 0 }));

    struct Case
    {
        ControlId id;
        std::string name;
        const char* description;
    };
    // Only step 1 has run, so cli2 in row 0 has its value while cli3 in row 3, the total, still
    // has an empty name. Its description is there all the same, so an empty result can still be
    // identified. The cover, Label2, is the reverse case: its name says everything and its
    // description stays empty.
    const Case cases[] = {
        { { ControlName::cli2, 0 }, "-2,59", "I2 in mA, Schritt 1" },
        { { ControlName::cli3, 3 }, "", "I3 in mA, Gesamt" },
        { { ControlName::clr, 2 }, "2,2 kOhm",
            "Widerstand R2, mittlerer Zweig über Spannungsquelle 1" },
        { { ControlName::clr, 0 }, "1 kOhm", "Widerstand R0, linker Zweig über der Stromquelle" },
        { { ControlName::clr, 4 }, "4,7 kOhm",
            "Widerstand R4, rechter Zweig über Spannungsquelle 2" },
        { { ControlName::cle, 0 }, "12 mA", "Stromquelle" },
        { { ControlName::text1 }, lineBreakAsSpace(kInstructionTexts[0]),
            "Anweisung zum aktuellen Schritt" },
        { { ControlName::Label2, 1 }, "Spannungsquelle 1 durch Kurzschluss ersetzt", "" },
    };
    for (const Case& c : cases) {
        QAccessibleInterface* label = accessibleOf(f, c.id);
        EXPECT_EQ(label->role(), QAccessible::StaticText) << controlIdText(c.id);
        EXPECT_EQ(label->text(QAccessible::Name), QString::fromStdString(c.name))
            << controlIdText(c.id);
        EXPECT_EQ(label->text(QAccessible::Description), QString::fromUtf8(c.description))
            << controlIdText(c.id);
        // A label may have no action interface at all or one that lists no actions; either way a
        // screen reader offers nothing to press.
        EXPECT_TRUE(label->actionInterface() == nullptr
            || label->actionInterface()->actionNames().isEmpty());
    }
}

TEST(Accessibility, TheIntroductionIsReadableAndItsDoubleClickIsAnAction)
{
    WindowFixture f(workedExampleDraws());
    QAccessibleInterface* panel = accessibleOf(f, { ControlName::Picture1 });
    EXPECT_EQ(panel->text(QAccessible::Name),
        QStringLiteral("Netzwerkanalyse nach dem Überlagerungsprinzip"));
    const QString text = panel->text(QAccessible::Description);
    // The description joins each list number to its item with a space and parts the lines with
    // newlines. The angle brackets must come through as plain characters, not be taken for markup.
    EXPECT_TRUE(
        text.contains(QStringLiteral("\n1. Quelle n auswählen\n2. Alle Quellen <> n deaktivieren")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n<Start durch Doppelklick>")));

    press(panel);
    EXPECT_FALSE(f.window().control({ ControlName::Picture1 })->isVisible());
    EXPECT_FALSE(f.window().control({ ControlName::Label3 })->isVisible());
}

TEST(Accessibility, PressingADisabledButtonDoesNothing)
{
    WindowFixture f(workedExampleDraws());
    press(accessibleOf(f, { ControlName::Picture1 }));
    // Index 3 is the total, which is disabled until the steps before it are done. The press must
    // neither fill in a total nor use up step 1, which stays enabled.
    press(accessibleOf(f, { ControlName::Label1, 3 }));
    EXPECT_EQ(f.label(ControlName::cli1, 3)->caption(), QString());
    EXPECT_TRUE(f.window().control({ ControlName::Label1, 0 })->isEnabled());
}

// The introduction lies over the buttons; a screen reader's press reaches a button all the same,
// and must do no more than a mouse click on the panel does.
TEST(Accessibility, APressThroughTheIntroductionChangesNothing)
{
    WindowFixture f(workedExampleDraws());
    // The introduction is deliberately left in place here, unlike in the other tests that press a
    // step button.
    press(accessibleOf(f, { ControlName::Label1, 0 }));
    EXPECT_EQ(f.label(ControlName::cli1, 0)->caption(), QString());
    EXPECT_TRUE(f.window().control({ ControlName::Label1, 0 })->isEnabled());
    EXPECT_FALSE(f.window().control({ ControlName::Label2, 1 })->isVisible());
}

TEST(Accessibility, AWholeExerciseWorksByActionsAlone)
{
    WindowFixture f(workedExampleDraws());
    press(findChild(f.window(), QAccessible::StaticText,
        QStringLiteral("Netzwerkanalyse nach dem Überlagerungsprinzip")));
    // The order matters, as each button becomes enabled only when its turn comes. Since press
    // waits for the release, one step is finished before the next button is looked up.
    for (const char* step : { "Schritt 1", "Schritt 2", "Schritt 3", "Gesamt" })
        press(findChild(f.window(), QAccessible::Button, QString::fromUtf8(step)));
    // The totals obey the node rule: 12,00 - 3,08 - 8,92 = 0. The last check shows that the button
    // for repeating is enabled once the total is there.
    EXPECT_EQ(accessibleOf(f, { ControlName::cli1, 3 })->text(QAccessible::Name),
        QStringLiteral("12,00"));
    EXPECT_EQ(accessibleOf(f, { ControlName::cli2, 3 })->text(QAccessible::Name),
        QStringLiteral("-3,08"));
    EXPECT_EQ(accessibleOf(f, { ControlName::cli3, 3 })->text(QAccessible::Name),
        QStringLiteral("-8,92"));
    EXPECT_FALSE(accessibleOf(f, { ControlName::Label1, 4 })->state().disabled);
}

// A source's choice in the self-check mode, as a screen reader finds it: a button named by the
// source and its state, described by nothing before a check; a press chooses, and the acting
// source takes no focus.
TEST(Accessibility, TheSourcesChoicesAreButtonsNamedByTheirState)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    f.window().chooseMode(ExerciseMode::Practice);
    f.clickButton(0);
    QAccessibleInterface* acting = findChild(
        f.window(), QAccessible::Button, QStringLiteral("Stromquelle: wirkt in diesem Schritt"));
    QAccessibleInterface* idle = findChild(
        f.window(), QAccessible::Button, QStringLiteral("Spannungsquelle 1: nicht ersetzt"));
    ASSERT_NE(acting, nullptr);
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(acting->state().focusable);
    EXPECT_TRUE(idle->state().focusable);
    EXPECT_TRUE(idle->state().focused) << "the first idle source has the focus";
    EXPECT_EQ(idle->text(QAccessible::Description), QString()) << "no mark, no description";
    // Each press moves an idle source on to its next state, from not replaced to short circuit to
    // open circuit. The name is read again through the same interface, so it has to follow the
    // state.
    press(idle);
    EXPECT_EQ(idle->text(QAccessible::Name), QStringLiteral("Spannungsquelle 1: Kurzschluss"));
    press(idle);
    EXPECT_EQ(idle->text(QAccessible::Name), QStringLiteral("Spannungsquelle 1: Unterbrechung"));
    // The acting source still has an action interface, which press insists on, but its state and
    // so its name must stay as they were.
    press(acting);
    EXPECT_EQ(
        acting->text(QAccessible::Name), QStringLiteral("Stromquelle: wirkt in diesem Schritt"));
    // The two presses left voltage source 1 as an open circuit. An idle voltage source is replaced
    // by a short circuit, so the check marks it wrong, and only now does the mark appear as a
    // description.
    f.window().exercise().Check_Click();
    EXPECT_EQ(idle->text(QAccessible::Description), QStringLiteral("falsch"));
}

} // namespace
