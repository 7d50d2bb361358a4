#include "logic/circuits.h"
#include "scene/controltable.h"
#include "scene/introductiontext.h"
#include "tests/discardquestion.h"
#include "tests/mainwindowfixture.h"
#include "ui/codedialog.h"
#include "ui/lecturermenu.h"

#include <QAccessible>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

// The submenu "Schaltung" of the menu "Übung": it lists the circuits, and a choice of it makes the
// client area anew on that circuit, after the same question a change of mode or language asks.

namespace {

// Draws in [0, 1) that differ from one to the next, enough for every exercise a test starts.
std::vector<double> manyDraws()
{
    std::vector<double> draws;
    for (int i = 0; i < 200; ++i)
        draws.push_back(static_cast<double>((i * 37) % 100) / 100.0);
    return draws;
}

// The self-check mode's first step with a replacement chosen: work a switch would throw away.
void holdWork(MainWindowFixture& f)
{
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    f.settle();
    f.exercise().Source_Click(1);
}

QStringList entries(QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->text());
    return texts;
}

int checkedCircuit(MainWindow& window)
{
    int checked = 0;
    for (int number = 1; number <= kCircuitCount; ++number) {
        if (window.circuitAction(number)->isChecked())
            checked = checked == 0 ? number : -1;
    }
    return checked;
}

// The code typed into the lecturer's code dialog, with Return as OK.
void typeCode(MainWindowFixture& f, const QString& code)
{
    auto* lecturer = f.window().exerciseMenu()->findChild<LecturerMenu*>();
    ASSERT_NE(lecturer, nullptr);
    lecturer->fromCodeAction()->trigger();
    auto* dialog = qobject_cast<CodeDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        for (CodeDialog* shown : f.window().findChildren<CodeDialog*>())
            dialog = shown->isVisible() ? shown : dialog;
    }
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->codeField(), code);
    QTest::keyClick(dialog->codeField(), Qt::Key_Return);
    f.settle();
}

TEST(CircuitMenu, ListsTheSevenCircuitsByNumberAndNameTheFirstChecked)
{
    struct Case
    {
        Language language;
        const char* title;
        QStringList names;
    };
    const Case cases[] = {
        { Language::German, "Sc&haltung",
            { "&1 Stromquelle und zwei Spannungsquellen", "&2 Zwei Spannungsquellen",
                "&3 Spannungs- und Stromquelle", "&4 Kettenschaltung",
                "&5 Drei Quellen an einem Knoten", "&6 Widerstand parallel zur Spannungsquelle",
                "&7 Spannungsquelle im Längszweig" } },
        { Language::English, "&Circuit",
            { "&1 Current source and two voltage sources", "&2 Two voltage sources",
                "&3 Voltage and current source", "&4 Ladder network",
                "&5 Three sources on one node", "&6 Resistor across the voltage source",
                "&7 Voltage source in the series branch" } },
    };
    for (const Case& c : cases) {
        MainWindowFixture f(manyDraws(), c.language);
        QMenu* menu = f.window().circuitMenu();
        EXPECT_EQ(menu->title(), QString::fromUtf8(c.title));
        EXPECT_TRUE(f.window().exerciseMenu()->actions().contains(menu->menuAction()));
        EXPECT_EQ(entries(*menu), c.names);
        for (QAction* action : menu->actions()) {
            EXPECT_TRUE(action->isCheckable()) << action->text().toStdString();
            ASSERT_NE(action->actionGroup(), nullptr);
            EXPECT_EQ(
                action->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
        }
        EXPECT_EQ(checkedCircuit(f.window()), 1);
        EXPECT_EQ(f.exercise().circuitNumber(), 1);
    }
}

// The new client area keeps what the student had chosen: language, mode, the window's size and
// whether the introduction was dismissed.
TEST(CircuitMenu, AChoiceMakesTheAreaAnewOnThatCircuitKeepingTheWindowsChoices)
{
    struct Case
    {
        Language language;
        ExerciseMode mode;
        bool revealed;
        int circuit;
    };
    for (const Case c : { Case { Language::English, ExerciseMode::Practice, true, 5 },
             Case { Language::German, ExerciseMode::Demonstration, false, 2 },
             Case { Language::German, ExerciseMode::Practice, false, 7 } }) {
        MainWindowFixture f(manyDraws(), c.language);
        ASSERT_TRUE(f.exposed());
        if (c.revealed)
            f.revealExercise();
        f.choose(c.mode);
        f.window().resize(f.window().size() + QSize(40, 30));
        f.settle();
        const QSize size = f.window().size();

        f.window().circuitAction(c.circuit)->trigger();
        f.settle();
        EXPECT_EQ(f.exercise().circuitNumber(), c.circuit);
        EXPECT_EQ(checkedCircuit(f.window()), c.circuit);
        EXPECT_EQ(f.form().language(), c.language);
        EXPECT_EQ(f.exercise().mode(), c.mode);
        EXPECT_TRUE(f.window().modeAction(c.mode)->isChecked());
        EXPECT_EQ(f.form().introductionShown(), !c.revealed);
        EXPECT_EQ(f.window().size(), size);
        EXPECT_EQ(f.window().practicePanel() != nullptr && f.panel().isVisible(),
            c.mode == ExerciseMode::Practice);
        // The drawing is that circuit's: a two-source circuit has no third step button.
        const bool threeSources = sourceCount(circuitOf(c.circuit)) == 3;
        EXPECT_EQ(f.form().control({ ControlName::Label1, 2 })->isVisibleTo(&f.window()),
            threeSources && c.revealed);
    }
}

// A chosen replacement is the student's work: Escape keeps it, the circuit and the checked entry;
// "Verwerfen" lets it go for the new circuit.
TEST(CircuitMenu, AsksBeforeTheStudentsWorkIsLost)
{
    MainWindowFixture f(manyDraws());
    holdWork(f);
    ASSERT_TRUE(f.exercise().holdsWork());

    Question keep;
    answerWith(keep, Qt::Key_Escape);
    f.window().circuitAction(3)->trigger();
    f.settle();
    EXPECT_TRUE(keep.asked);
    EXPECT_EQ(f.exercise().circuitNumber(), 1);
    EXPECT_EQ(checkedCircuit(f.window()), 1);
    EXPECT_TRUE(f.exercise().holdsWork());

    Question discard;
    answerWith(discard, Qt::Key_Space, QStringLiteral("Verwerfen"));
    f.window().circuitAction(3)->trigger();
    f.settle();
    EXPECT_TRUE(discard.asked);
    EXPECT_EQ(f.exercise().circuitNumber(), 3);
    EXPECT_EQ(checkedCircuit(f.window()), 3);
    EXPECT_EQ(f.exercise().mode(), ExerciseMode::Practice);
    EXPECT_FALSE(f.exercise().holdsWork());
}

// A change of language keeps the circuit, and "Wiederholen" poses the next exercise on it.
TEST(CircuitMenu, TheLanguageAndWiederholenKeepTheCircuit)
{
    MainWindowFixture f(manyDraws());
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    ASSERT_TRUE(f.window().chooseCircuit(5));
    ASSERT_TRUE(f.window().chooseLanguage(Language::English));
    f.settle();
    EXPECT_EQ(f.exercise().circuitNumber(), 5);
    EXPECT_EQ(checkedCircuit(f.window()), 5);

    const ExerciseValues before = f.exercise().values();
    // Step 1, 2, 3, Total and Repeat, each by Return on the button that has the focus.
    for (int press = 0; press < 5; ++press) {
        f.press(Qt::Key_Return);
        f.settle();
    }
    EXPECT_EQ(f.exercise().circuitNumber(), 5);
    EXPECT_EQ(checkedCircuit(f.window()), 5);
    EXPECT_NE(f.exercise().values().R, before.R) << "a new exercise was drawn";
    EXPECT_TRUE(f.form().control({ ControlName::Label1, 0 })->isEnabled());
}

// A code of another circuit than the window's, typed into the lecturer's code dialog, makes the
// area anew on the code's circuit after the same question, and starts the code's values there.
TEST(CircuitMenu, ACodeOfAnotherCircuitStartsOnItsCircuit)
{
    MainWindowFixture f(manyDraws());
    holdWork(f);
    ASSERT_TRUE(f.exercise().holdsWork());
    // Circuit 4, R = (1.5, 2.2, 3.3, 4.7, 6.8), Uq1 = 7 V, Uq2 = 9 V.
    const QString code = QStringLiteral("9mj9 6rx");

    Question keep;
    answerWith(keep, Qt::Key_Escape);
    typeCode(f, code);
    EXPECT_TRUE(keep.asked);
    EXPECT_EQ(f.exercise().circuitNumber(), 1);
    EXPECT_EQ(checkedCircuit(f.window()), 1);
    EXPECT_TRUE(f.exercise().holdsWork());

    Question discard;
    answerWith(discard, Qt::Key_Space, QStringLiteral("Verwerfen"));
    typeCode(f, code);
    EXPECT_TRUE(discard.asked);
    EXPECT_EQ(f.exercise().circuitNumber(), 4);
    EXPECT_EQ(checkedCircuit(f.window()), 4);
    EXPECT_EQ(f.exercise().mode(), ExerciseMode::Practice);
    EXPECT_FALSE(f.form().introductionShown());
    const QStringList resistances { "1,5 kOhm", "2,2 kOhm", "3,3 kOhm", "4,7 kOhm", "6,8 kOhm" };
    for (int i = 0; i < kResistorCount; ++i)
        EXPECT_EQ(f.form().caption({ ControlName::clr, i }), resistances[i]) << i;
    EXPECT_EQ(f.form().caption({ ControlName::cle, 1 }), QStringLiteral("7 V"));
    EXPECT_EQ(f.form().caption({ ControlName::cle, 2 }), QStringLiteral("9 V"));
    const std::optional<ExerciseKey> key = f.exercise().key();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(exerciseCode(*key), "9MJ9-6RX");
}

// The code dialog's path goes through the window: a code of circuit 1 typed on circuit 2 brings
// the window back to circuit 1, with the code's values.
TEST(CircuitMenu, TheCodeDialogStartsACodeOnItsCircuit)
{
    MainWindowFixture f(manyDraws());
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    ASSERT_TRUE(f.window().chooseCircuit(2));
    typeCode(f, QStringLiteral("042Z-CWS"));
    EXPECT_EQ(f.exercise().circuitNumber(), 1);
    EXPECT_EQ(checkedCircuit(f.window()), 1);
    // E = (12, 10, 5), R = (1.0, 1.5, 2.2, 3.3, 4.7).
    EXPECT_EQ(f.form().caption({ ControlName::cle, 0 }), QStringLiteral("12 mA"));
    EXPECT_EQ(f.form().caption({ ControlName::clr, 4 }), QStringLiteral("4,7 kOhm"));
}

// The introduction names the step buttons the circuit has, on the panel as a screen reader
// reads it and as it is drawn: on circuit 2 the sentence on the buttons changes, and nothing
// above it.
TEST(CircuitMenu, TheIntroductionNamesTheStepsOfTheChosenCircuit)
{
    MainWindowFixture f(manyDraws());
    ASSERT_TRUE(f.exposed());
    f.settle();
    const auto panel = [&f] { return f.form().control({ ControlName::Picture1 }); };
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(panel())->text(QAccessible::Description);
    };
    // The panel's rows above the sentence on the buttons, and the sentence's.
    const auto rows = [&](double top, double bottom) {
        const QImage image = panel()->grab().toImage();
        const double scale = image.height() / introduction::kHeight;
        return image.copy(0, static_cast<int>(top * scale), image.width(),
            static_cast<int>((bottom - top) * scale));
    };
    ASSERT_TRUE(description().contains(QStringLiteral("\"Schritt 3\"")));
    const QImage above = rows(0, 1200);
    const QImage sentence = rows(1217, 1447);

    f.window().circuitAction(2)->trigger();
    f.settle();
    ASSERT_TRUE(f.form().introductionShown());
    EXPECT_FALSE(description().contains(QStringLiteral("Schritt 3")))
        << description().toStdString();
    EXPECT_TRUE(description().contains(QStringLiteral("\"Schritt 2\" und dann auf \"Gesamt\"")))
        << description().toStdString();
    EXPECT_EQ(rows(0, 1200), above);
    EXPECT_NE(rows(1217, 1447), sentence);
}

} // namespace
