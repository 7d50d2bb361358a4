#include "tests/mainwindowfixture.h"
#include "tools/scripteddraws.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

// "Tipp" in the program's window: its place and state beside "Prüfen", and the rungs it shows, by
// mouse and by keyboard, in a region named for screen readers. That each new rung is read out is
// tested on the accessibility bus (atspi_selfcheck.py).

namespace {

// The rungs of step 1's replacement, the same for any draws: the replay tool prints them for
// `--practice load dblclick click:0 check hint hint hint`.
const QStringList kReplacementRungs {
    QStringLiteral("Eine ruhende Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss; "
                   "eine ruhende Stromquelle hat den Strom 0 und wirkt wie eine Unterbrechung."),
    QStringLiteral("Uq1 ruht: Ersetzen Sie sie durch einen Kurzschluss."),
    QStringLiteral("Uq2 ruht: Ersetzen Sie sie durch einen Kurzschluss."),
};

QPushButton* check(MainWindowFixture& f)
{
    return f.panel().button(PracticeButton::Check);
}

QPushButton* reveal(MainWindowFixture& f)
{
    return f.panel().button(PracticeButton::Reveal);
}

QPushButton* hint(MainWindowFixture& f)
{
    return f.panel().hintButton();
}

void press(MainWindowFixture& f, QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    f.settle();
}

// The window with step 1's replacement open, in the self-check mode.
void openStep1(MainWindowFixture& f)
{
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    f.settle();
}

QRect inPanel(MainWindowFixture& f, const QWidget* widget)
{
    return QRect(widget->mapTo(&f.panel(), QPoint(0, 0)), widget->size());
}

QLabel* feedbackLabel(MainWindowFixture& f)
{
    return f.panel().findChild<QLabel*>(QStringLiteral("feedback"));
}

} // namespace

TEST(HintWindow, TippStandsBetweenPruefenAndLoesungZeigenWholeAtEveryZoom)
{
    MainWindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    openStep1(f);
    for (const double zoom : { 0.6, 1.0, 1.8 }) {
        const QSize size = f.window().size();
        const double now = f.panel().width() / double(PracticePanel::kWidth);
        f.window().resize(int(size.width() * zoom / now), int(size.height() * zoom / now));
        f.settle();
        const QRect left = inPanel(f, check(f));
        const QRect middle = inPanel(f, hint(f));
        const QRect right = inPanel(f, reveal(f));
        EXPECT_EQ(hint(f)->text(), QStringLiteral("Tipp"));
        EXPECT_EQ(middle.top(), left.top()) << "zoom " << zoom;
        EXPECT_EQ(right.top(), left.top()) << "zoom " << zoom;
        EXPECT_LT(left.right(), middle.left()) << "zoom " << zoom;
        EXPECT_LT(middle.right(), right.left()) << "zoom " << zoom;
        EXPECT_LT(right.right(), f.panel().width()) << "zoom " << zoom;
        for (QPushButton* button : { check(f), hint(f), reveal(f) }) {
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
                << button->text().toStdString() << " whole at zoom " << zoom;
        }
    }
}

TEST(HintWindow, TippIsOnExactlyWherePruefenIs)
{
    MainWindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    const auto expectAsCheck = [&f](const char* when, bool on) {
        EXPECT_EQ(check(f)->isEnabled(), on) << when;
        EXPECT_EQ(hint(f)->isEnabled(), on) << when;
    };
    expectAsCheck("before a step", false);
    f.clickButton(0);
    f.settle();
    expectAsCheck("in the replacement", true);
    press(f, reveal(f));
    expectAsCheck("in the row", true);
    press(f, reveal(f));
    expectAsCheck("after the row is shown", false);
}

// Each press adds the next rung below the earlier ones, above the feedback, which stays; the press
// after the last rung shows the solution and puts the rungs away. The rungs' region is named.
TEST(HintWindow, EachPressAddsTheNextRungAboveTheFeedbackAndTheLastGivesTheSolution)
{
    MainWindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    openStep1(f);
    press(f, check(f));
    const QString feedback = f.panel().feedback();
    ASSERT_FALSE(feedback.isEmpty());
    EXPECT_FALSE(f.panel().hintsRegion()->isVisible()) << "no hint yet";
    for (qsizetype taken = 1; taken <= kReplacementRungs.size(); ++taken) {
        press(f, hint(f));
        EXPECT_EQ(f.panel().hints(), kReplacementRungs.first(taken));
        EXPECT_EQ(f.panel().feedback(), feedback);
        ASSERT_TRUE(f.panel().hintsRegion()->isVisible());
        EXPECT_LE(inPanel(f, f.panel().hintsRegion()).bottom(), inPanel(f, feedbackLabel(f)).top());
    }
    QAccessibleInterface* region = QAccessible::queryAccessibleInterface(f.panel().hintsRegion());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->text(QAccessible::Name), QStringLiteral("Tipps"));
    EXPECT_EQ(region->role(), QAccessible::Grouping);
    // Each rung an alert named by its text, as a screen reader reads it out.
    for (QLabel* rung : f.panel().hintsRegion()->findChildren<QLabel*>(QStringLiteral("hint"))) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(rung);
        EXPECT_EQ(read->role(), QAccessible::AlertMessage);
        EXPECT_EQ(read->text(QAccessible::Name), rung->text());
    }

    press(f, hint(f));
    EXPECT_EQ(f.panel().feedback(),
        QStringLiteral("Die richtige Ersetzung ist jetzt eingezeichnet. Berechnen Sie jetzt die "
                       "Teilströme dieses Schritts."));
    EXPECT_TRUE(f.panel().hints().isEmpty());
    EXPECT_FALSE(f.panel().hintsRegion()->isVisible());
}

// From the replacement's first source: Tab past the second and "Prüfen" to "Tipp", then Space,
// Return and the keypad's Enter each press it; the focus stays on it until the solution.
TEST(HintWindow, TabReachesTippAndSpaceReturnAndEnterPressIt)
{
    MainWindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.press(Qt::Key_Space);
    f.settle();
    for (int tab = 0; tab < 3; ++tab)
        f.press(Qt::Key_Tab);
    ASSERT_EQ(f.focus(), hint(f));
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    qsizetype taken = 0;
    for (const Key key : { Key { Qt::Key_Space, Qt::NoModifier },
             Key { Qt::Key_Return, Qt::NoModifier }, Key { Qt::Key_Enter, Qt::KeypadModifier } }) {
        QTest::keyClick(f.focus(), key.key, key.modifiers);
        f.settle();
        EXPECT_EQ(f.panel().hints(), kReplacementRungs.first(++taken)) << "key " << key.key;
        EXPECT_EQ(f.focus(), hint(f));
    }
    // The press that gives the replacement's solution opens the row, whose first field takes the
    // keyboard, as after "Lösung zeigen".
    f.press(Qt::Key_Return);
    f.settle();
    EXPECT_EQ(f.focus(), f.field(ControlName::cli1, 0));
}

// A row's whole ladder, with the feedback of a check, is longer than the panel is high at the
// original size: the texts scroll below the buttons, and every one keeps its whole height.
TEST(HintWindow, ALongLadderScrollsAndCutsNoTextShort)
{
    MainWindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    openStep1(f);
    press(f, reveal(f));
    f.exercise().Answer_Change({ ControlName::cli1, 0 }, "-5");
    press(f, check(f));
    QLabel* newest = nullptr;
    for (int taken = 0; taken < 7; ++taken) {
        press(f, hint(f));
        const auto rungs = f.panel().hintsRegion()->findChildren<QLabel*>(QStringLiteral("hint"));
        ASSERT_EQ(rungs.size(), taken + 1)
            << "the row's ladder has seven rungs before the solution";
        newest = rungs.last();
    }
    f.settle();
    for (QLabel* text : f.panel().findChildren<QLabel*>()) {
        if (text->isVisible()) {
            EXPECT_GE(text->height(), text->heightForWidth(text->width()))
                << text->text().toStdString();
        }
    }
    const QRect panel(QPoint(0, 0), f.panel().size());
    const QRect shown(newest->mapTo(&f.panel(), QPoint(0, 0)), newest->size());
    EXPECT_TRUE(panel.contains(shown)) << "the newest rung is in the panel";
    const QRect check = inPanel(f, f.panel().button(PracticeButton::Check));
    EXPECT_TRUE(panel.contains(check)) << "the buttons stay in reach";
    EXPECT_FALSE(shown.intersects(check));
}
