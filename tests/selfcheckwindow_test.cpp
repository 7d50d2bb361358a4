#include "scene/controltable.h"
#include "tests/discardquestion.h"
#include "tests/mainwindowfixture.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/layoutscale.h"
#include "ui/practicepanel.h"
#include "ui/sourcechoice.h"

#include <QAccessible>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// The self-check mode in the program's window, worked with real clicks and keys as a student
// works it.

namespace {

constexpr std::array kColumns { ControlName::cli1, ControlName::cli2, ControlName::cli3 };

// The worked example twice: for the start, and for the new exercise a change of mode draws.
std::vector<double> workedExampleTwice()
{
    std::vector<double> draws = workedExampleDraws();
    const std::vector<double> again = workedExampleDraws();
    draws.insert(draws.end(), again.begin(), again.end());
    return draws;
}

QString caption(MainWindowFixture& f, ControlName column, int row)
{
    return f.form().caption({ column, row });
}

bool stepEnabled(MainWindowFixture& f, int index)
{
    return f.form().control({ ControlName::Label1, index })->isEnabled();
}

SourceChoice* choice(MainWindowFixture& f, int source)
{
    return f.form().sourceChoice(source);
}

// What a click on an idle source chooses, in the order the clicks go round.
enum class Choice { None, Short, Open };

// The presses of Space that take a source from one choice to another.
int pressesFrom(Choice from, Choice to)
{
    return (static_cast<int>(to) - static_cast<int>(from) + 3) % 3;
}

// An idle voltage source has no voltage and conducts as a wire; an idle current source has no
// current and conducts nothing.
Choice rightChoice(int source)
{
    return source == 0 ? Choice::Open : Choice::Short;
}

std::vector<int> idleSources(int step)
{
    std::vector<int> idle;
    for (int source = 0; source < 3; ++source) {
        if (source != step)
            idle.push_back(source);
    }
    return idle;
}

// Chooses the step's idle sources by keyboard, from the first of them, which has the focus: Space
// as often as it takes from what each shows, Tab to the next, from the last to "Prüfen", and
// Space on it.
void chooseByKeyboard(
    MainWindowFixture& f, int step, const std::vector<Choice>& from, const std::vector<Choice>& to)
{
    const std::vector<int> idle = idleSources(step);
    for (std::size_t i = 0; i < idle.size(); ++i) {
        ASSERT_EQ(f.focus(), choice(f, idle[i])) << "source " << idle[i] << " in step " << step;
        for (int n = pressesFrom(from[i], to[i]); n > 0; --n)
            f.press(Qt::Key_Space);
        f.press(Qt::Key_Tab);
    }
    ASSERT_EQ(f.focus(), f.panel().button(PracticeButton::Check))
        << "the acting source stays out of the Tab order";
    f.press(Qt::Key_Space);
    f.settle();
}

// The right replacement of a step just opened, by keyboard.
void replaceRightByKeyboard(MainWindowFixture& f, int step)
{
    std::vector<Choice> right;
    for (const int source : idleSources(step))
        right.push_back(rightChoice(source));
    chooseByKeyboard(f, step, { Choice::None, Choice::None }, right);
}

// The self-check mode's first row, opened as a student does from the revealed exercise: Space on
// "Schritt 1", then the right replacement, by keyboard.
void openFirstRowByKeyboard(MainWindowFixture& f)
{
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.press(Qt::Key_Space);
    f.settle();
    replaceRightByKeyboard(f, 0);
}

// Types a row's three answers as a student does: into the first field, which has the focus when
// the row opens, Tab to the next, Enter to check.
void typeRow(MainWindowFixture& f, const std::array<const char*, 3>& answers)
{
    for (std::size_t c = 0; c < answers.size(); ++c) {
        f.type(QString::fromUtf8(answers[c]));
        if (c + 1 < answers.size())
            f.press(Qt::Key_Tab);
    }
    f.press(Qt::Key_Return);
    f.settle();
}

std::array<AnswerMark, 3> marks(MainWindowFixture& f, int row)
{
    std::array<AnswerMark, 3> found {};
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        found[c] = f.field(kColumns[c], row)->mark();
    return found;
}

// The marks' colours, as a person tells them: clearly red, clearly green.
bool isRed(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

bool isGreen(QRgb p)
{
    return qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 90;
}

// A cell's rectangle in the image of the whole window, and the gap right of it, where the mark's
// symbol stands.
QRect cellInWindow(MainWindowFixture& f, ControlId cell)
{
    const QRect rect = originalPixels(controlRow(cell).rect());
    return rect.translated(f.form().mapTo(&f.window(), QPoint(0, 0)));
}

QRect gapRightOf(const QRect& cell)
{
    return QRect(cell.right() + 1, cell.top(), 20, cell.height());
}

TEST(SelfCheckWindow, AWholeExerciseWithARightAWrongAndARevealedStepByKeyboard)
{
    MainWindowFixture f(workedExampleTwice());
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    ASSERT_NE(f.window().practicePanel(), nullptr);

    // Step 1, right at the first check, after the idle sources' right replacement.
    f.clickButton(0);
    replaceRightByKeyboard(f, 0);
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 0)) << "the row's first field has the focus";
    EXPECT_FALSE(stepEnabled(f, 1)) << "the next step waits for the row";
    typeRow(f, { "12", "-2,59", "-9,41 mA" });
    EXPECT_FALSE(f.field(ControlName::cli1, 0)->isVisible()) << "a right row puts its fields away";
    EXPECT_EQ(caption(f, ControlName::cli1, 0), QStringLiteral("12"));
    EXPECT_EQ(caption(f, ControlName::cli2, 0), QStringLiteral("-2,59"));
    EXPECT_EQ(caption(f, ControlName::cli3, 0), QStringLiteral("-9,41"));
    EXPECT_EQ(f.panel().feedback(), QStringLiteral("Richtig! Alle drei Ströme stimmen."));
    EXPECT_TRUE(f.panel().workedSolution().contains(QStringLiteral(
        "I2 = −Iq · R2 / (R2 + R3 + R4) = −12\u00a0mA · 2,2\u00a0kOhm / 10,2\u00a0kOhm "
        "= −2,59\u00a0mA\n")))
        << f.panel().workedSolution().toStdString();
    EXPECT_TRUE(stepEnabled(f, 1));
    EXPECT_EQ(f.focus(), f.form().control({ ControlName::Label1, 1 }))
        << "the keyboard goes on from the next step button";

    // Step 2 by Space on its button: both voltage-source currents typed with the wrong sign.
    f.press(Qt::Key_Space);
    f.settle();
    replaceRightByKeyboard(f, 1);
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 1));
    typeRow(f, { "0", "0,98", "-0,98" });
    EXPECT_EQ(
        marks(f, 1), (std::array { AnswerMark::Right, AnswerMark::Wrong, AnswerMark::Wrong }));
    EXPECT_TRUE(f.panel().feedback().contains(QStringLiteral("das Vorzeichen nicht")))
        << f.panel().feedback().toStdString();
    EXPECT_TRUE(f.panel().workedSolution().isEmpty()) << "no solution before it is asked for";
    EXPECT_FALSE(stepEnabled(f, 2)) << "a wrong row keeps the next step back";

    // Marked by colour and by shape: the wrong field's border is red, a cross stands beside it,
    // a tick beside the right one.
    const QImage marked = f.grab();
    const QRect wrongCell = cellInWindow(f, { ControlName::cli2, 1 });
    EXPECT_TRUE(isRed(marked.pixel(wrongCell.left(), wrongCell.center().y())));
    EXPECT_GT(countPixels(marked, gapRightOf(wrongCell), isRed), 10);
    const QRect rightCell = cellInWindow(f, { ControlName::cli1, 1 });
    EXPECT_TRUE(isGreen(marked.pixel(rightCell.left(), rightCell.center().y())));
    EXPECT_GT(countPixels(marked, gapRightOf(rightCell), isGreen), 10);
    EXPECT_EQ(countPixels(marked, gapRightOf(rightCell), isRed), 0);

    // A corrected answer loses its mark at once.
    f.press(Qt::Key_Backspace);
    EXPECT_EQ(f.field(ControlName::cli3, 1)->mark(), AnswerMark::None);

    // Tab past "Prüfen" and "Tipp" to "Lösung zeigen", and Space.
    f.press(Qt::Key_Tab);
    EXPECT_EQ(f.focus(), f.panel().button(PracticeButton::Check));
    f.press(Qt::Key_Tab);
    EXPECT_EQ(f.focus(), f.panel().hintButton());
    f.press(Qt::Key_Tab);
    EXPECT_EQ(f.focus(), f.panel().button(PracticeButton::Reveal));
    f.press(Qt::Key_Space);
    f.settle();
    EXPECT_EQ(caption(f, ControlName::cli1, 1), QStringLiteral("0"));
    EXPECT_EQ(caption(f, ControlName::cli2, 1), QStringLiteral("-0,98"));
    EXPECT_EQ(caption(f, ControlName::cli3, 1), QStringLiteral("0,98"));
    EXPECT_EQ(f.panel().feedback(),
        QStringLiteral("Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter."));
    EXPECT_TRUE(f.panel().workedSolution().contains(
        QStringLiteral("I2 = −Uq1 / (R2 + R3 + R4) = −10\u00a0V / 10,2\u00a0kOhm = −0,98\u00a0mA")))
        << f.panel().workedSolution().toStdString();
    EXPECT_FALSE(f.panel().button(PracticeButton::Check)->isEnabled());
    EXPECT_FALSE(f.panel().button(PracticeButton::Reveal)->isEnabled());
    ASSERT_TRUE(stepEnabled(f, 2));
    EXPECT_EQ(f.focus(), f.form().control({ ControlName::Label1, 2 }));

    // Step 3 and the total, right, with a point as the decimal separator in one of them; the
    // total has no sources to replace.
    f.press(Qt::Key_Return);
    f.settle();
    replaceRightByKeyboard(f, 2);
    typeRow(f, { "0", "0.49", "-0,49" });
    ASSERT_TRUE(stepEnabled(f, 3)) << f.panel().feedback().toStdString();
    f.press(Qt::Key_Space);
    f.settle();
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 3));
    typeRow(f, { "12,00", "-3,08", "-8,92" });
    EXPECT_EQ(caption(f, ControlName::cli3, 3), QStringLiteral("-8,92"));
    EXPECT_TRUE(stepEnabled(f, 4)) << "Wiederholen";
}

// A choice's place in the image of the whole window: its cover's rectangle, and the sign's box in
// its top right corner.
QRect coverInWindow(MainWindowFixture& f, int source)
{
    return cellInWindow(f, { ControlName::Label2, source });
}

QRect signInWindow(MainWindowFixture& f, int source)
{
    SourceChoice* c = choice(f, source);
    return c->signRect().translated(c->mapTo(&f.window(), QPoint(0, 0)));
}

QString accessibleText(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// Every step's replacement first checked wrong, then put right, by keyboard alone: the marks by
// colour, by sign and for a screen reader, the names with the choices, the feedback, and only the
// right replacement opens the row.
TEST(SelfCheckWindow, AWrongReplacementThenARightOneInEveryStepByKeyboardAlone)
{
    struct Case
    {
        int step;
        std::vector<Choice> wrong; // for the idle sources in their order
        std::vector<AnswerMark> marks;
        std::vector<const char*> names;
        std::vector<const char*> descriptions;
        std::vector<const char*> feedback;
    };
    const Case cases[] = {
        { 0, { Choice::Open, Choice::Short }, { AnswerMark::Wrong, AnswerMark::Right },
            { "Spannungsquelle 1: Unterbrechung", "Spannungsquelle 2: Kurzschluss" },
            { "falsch", "richtig" },
            { "Spannungsquelle 1: Eine abgeschaltete Spannungsquelle hat die Spannung 0 und wirkt "
              "wie ein Kurzschluss, nicht wie eine Unterbrechung." } },
        { 1, { Choice::Short, Choice::None }, { AnswerMark::Wrong, AnswerMark::Missing },
            { "Stromquelle: Kurzschluss", "Spannungsquelle 2: nicht ersetzt" },
            { "falsch", "fehlt" },
            { "Stromquelle: Eine abgeschaltete Stromquelle hat den Strom 0 und wirkt wie eine "
              "Unterbrechung, nicht wie ein Kurzschluss.",
                "Spannungsquelle 2: Noch nicht ersetzt" } },
        { 2, { Choice::Open, Choice::Open }, { AnswerMark::Right, AnswerMark::Wrong },
            { "Stromquelle: Unterbrechung", "Spannungsquelle 1: Unterbrechung" },
            { "richtig", "falsch" }, { "Spannungsquelle 1: Eine abgeschaltete" } },
    };
    MainWindowFixture f(workedExampleTwice());
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    ASSERT_EQ(f.focus(), f.form().control({ ControlName::Label1, 0 }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        f.press(Qt::Key_Space);
        f.settle();
        const std::vector<int> idle = idleSources(c.step);
        EXPECT_EQ(accessibleText(choice(f, c.step), QAccessible::Name),
            QString::fromUtf8(c.step == 0
                    ? "Stromquelle: wirkt in diesem Schritt"
                    : (c.step == 1 ? "Spannungsquelle 1: wirkt in diesem Schritt"
                                   : "Spannungsquelle 2: wirkt in diesem Schritt")));
        for (const int source : idle) {
            EXPECT_TRUE(accessibleText(choice(f, source), QAccessible::Name)
                            .endsWith(QStringLiteral(": nicht ersetzt")));
        }
        EXPECT_EQ(f.field(ControlName::cli1, c.step), nullptr) << "no field before the sources";
        // Once round the window's Tab order: the idle sources are in it, the acting one is not.
        ASSERT_EQ(f.focus(), choice(f, idle[0]));
        std::vector<QWidget*> visited;
        do {
            f.press(Qt::Key_Tab);
            visited.push_back(f.focus());
        } while (f.focus() != choice(f, idle[0]) && visited.size() < 40);
        EXPECT_EQ(std::count(visited.begin(), visited.end(), choice(f, idle[1])), 1);
        EXPECT_EQ(std::count(visited.begin(), visited.end(), choice(f, c.step)), 0);

        chooseByKeyboard(f, c.step, { Choice::None, Choice::None }, c.wrong);
        const QImage marked = f.grab();
        for (std::size_t i = 0; i < idle.size(); ++i) {
            SourceChoice* source = choice(f, idle[i]);
            ASSERT_TRUE(source->isVisible()) << "a wrong replacement keeps the choices open";
            EXPECT_EQ(source->mark(), c.marks[i]) << idle[i];
            EXPECT_EQ(accessibleText(source, QAccessible::Name), QString::fromUtf8(c.names[i]));
            EXPECT_EQ(source->toolTip(), QString::fromUtf8(c.names[i]));
            EXPECT_EQ(accessibleText(source, QAccessible::Description),
                QString::fromUtf8(c.descriptions[i]));
            // The ring on the cover's left edge, the sign in its corner: red for wrong, green
            // for right, and a sign of neither colour where nothing was chosen.
            const QRect cover = coverInWindow(f, idle[i]);
            const QRgb ring = marked.pixel(cover.left(), cover.center().y());
            const QRect sign = signInWindow(f, idle[i]);
            const bool wrong = c.marks[i] == AnswerMark::Wrong;
            const bool right = c.marks[i] == AnswerMark::Right;
            EXPECT_EQ(isRed(ring), wrong) << idle[i];
            EXPECT_EQ(isGreen(ring), right) << idle[i];
            EXPECT_EQ(countPixels(marked, sign, isRed) > 10, wrong) << idle[i];
            EXPECT_EQ(countPixels(marked, sign, isGreen) > 10, right) << idle[i];
            EXPECT_GT(countPixels(marked, sign, isInk), 5) << idle[i];
        }
        for (const char* part : c.feedback) {
            EXPECT_TRUE(f.panel().feedback().contains(QString::fromUtf8(part)))
                << f.panel().feedback().toStdString();
        }
        EXPECT_EQ(f.field(ControlName::cli1, c.step), nullptr) << "the row waits";

        // Back to the first idle source, and each put right.
        f.press(Qt::Key_Backtab);
        f.press(Qt::Key_Backtab);
        std::vector<Choice> right;
        for (const int source : idle)
            right.push_back(rightChoice(source));
        chooseByKeyboard(f, c.step, c.wrong, right);
        for (const int source : idle)
            EXPECT_FALSE(choice(f, source)->isVisible()) << "the right replacement closes";
        EXPECT_FALSE(choice(f, c.step)->isVisible());
        EXPECT_EQ(f.panel().feedback(),
            QStringLiteral("Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts."));
        ASSERT_EQ(f.focus(), f.field(ControlName::cli1, c.step));

        // The row shown, to go on: Tab past the fields, "Prüfen" and "Tipp" to "Lösung zeigen".
        for (int i = 0; i < 5; ++i)
            f.press(Qt::Key_Tab);
        ASSERT_EQ(f.focus(), f.panel().button(PracticeButton::Reveal));
        f.press(Qt::Key_Space);
        f.settle();
        ASSERT_EQ(f.focus(), f.form().control({ ControlName::Label1, c.step + 1 }));
    }
    // The total has nothing to replace.
    f.press(Qt::Key_Space);
    f.settle();
    EXPECT_EQ(f.focus(), f.field(ControlName::cli1, 3));
    for (int source = 0; source < 3; ++source)
        EXPECT_FALSE(choice(f, source)->isVisible());
    typeRow(f, { "12,00", "-3,08", "-8,92" });
    EXPECT_TRUE(stepEnabled(f, 4)) << f.panel().feedback().toStdString();
}

// The right replacement of a step by the mouse: one click on a voltage source for a short
// circuit, two on the current source for an open circuit; then "Prüfen".
void replaceRightByMouse(MainWindowFixture& f, int step)
{
    for (const int source : idleSources(step)) {
        for (int n = pressesFrom(Choice::None, rightChoice(source)); n > 0; --n)
            clickAt(f.form(), controlCentre({ ControlName::Label2, source }));
    }
    f.panel().button(PracticeButton::Check)->click();
    f.settle();
}

// The self-check mode with the steps before this one shown and this one's replacement open.
void openStep(MainWindowFixture& f, int step)
{
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    for (int before = 0; before < step; ++before) {
        f.clickButton(before);
        replaceRightByMouse(f, before);
        f.panel().button(PracticeButton::Reveal)->click();
        f.settle();
    }
    f.clickButton(step);
}

// The column of a source's line inside its cover, clear of the cover's edges, the focus frame
// and the sign: the line Line1 lies on for a voltage source, Line2 for the current source.
std::vector<QRgb> lineColumn(const QImage& image, int source)
{
    const ControlId line = source == 0 ? ControlId { ControlName::Line2 }
                                       : ControlId { ControlName::Line1, source - 1 };
    const int x = LayoutScale().map(controlRow(line).line()).x1();
    const QRect cover = originalPixels(controlRow({ ControlName::Label2, source }).rect());
    std::vector<QRgb> column;
    for (int y = cover.top() + 20; y <= cover.bottom() - 8; ++y)
        column.push_back(image.pixel(x, y));
    return column;
}

// Ink in a label's rectangle, clear of the focus frame that may pass along its edge.
bool hasInkIn(const QImage& image, ControlId id)
{
    const QRect inside = originalPixels(controlRow(id).rect()).adjusted(4, 0, -4, 0);
    return countPixels(image, inside, isInk) > 0;
}

// Each choice as the drawing shows it: a source replaced is covered, a short circuit is a line
// through its place, an open circuit leaves its branch interrupted, and a third click brings the
// source back. A click on the acting source changes nothing in the drawing.
TEST(SelfCheckWindow, TheDrawingShowsEachChoice)
{
    enum class Shows { Line, Gap, Source };
    struct Case
    {
        int step;
        int source;
        int clicks;
        Shows shows;
        int openedFirst = -1; // a voltage source opened before
    };
    const Case cases[] = {
        { 0, 2, 1, Shows::Line, 1 },
        { 0, 1, 1, Shows::Line, 2 },
        { 0, 1, 1, Shows::Line },
        { 0, 1, 2, Shows::Gap },
        { 0, 1, 3, Shows::Source },
        { 0, 2, 1, Shows::Line },
        { 0, 2, 2, Shows::Gap },
        { 0, 0, 1, Shows::Source },
        { 1, 0, 1, Shows::Line },
        { 1, 0, 2, Shows::Gap },
        { 1, 0, 3, Shows::Source },
        { 1, 1, 2, Shows::Source },
        { 2, 1, 2, Shows::Gap },
        { 2, 2, 1, Shows::Source },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
            << "step " << c.step << ", source " << c.source << ", " << c.clicks << " clicks");
        MainWindowFixture f(workedExampleTwice());
        ASSERT_TRUE(f.exposed());
        openStep(f, c.step);
        if (c.openedFirst >= 0) {
            for (int n = 0; n < 2; ++n)
                clickAt(f.form(), controlCentre({ ControlName::Label2, c.openedFirst }));
        }
        const QImage before = f.form().grab().toImage();
        ASSERT_TRUE(hasInkIn(before, { ControlName::cle, c.source }));
        for (int n = 0; n < c.clicks; ++n)
            clickAt(f.form(), controlCentre({ ControlName::Label2, c.source }));
        f.settle();
        const QImage after = f.form().grab().toImage();
        const std::vector<QRgb> column = lineColumn(after, c.source);
        switch (c.shows) {
        case Shows::Line:
            EXPECT_TRUE(std::all_of(column.begin(), column.end(), isBlack));
            break;
        case Shows::Gap:
            EXPECT_TRUE(std::none_of(column.begin(), column.end(), isBlack));
            break;
        case Shows::Source:
            EXPECT_EQ(column, lineColumn(before, c.source));
            break;
        }
        EXPECT_EQ(hasInkIn(after, { ControlName::cle, c.source }), c.shows == Shows::Source)
            << "the cover hides the source's value";
    }
}

// The drawing, left of the table and above the step buttons, but for the components' names,
// which only the self-check mode shows.
bool sameDrawing(const QImage& a, const QImage& b)
{
    std::vector<QRect> names;
    for (const ControlName group : { ControlName::clrName, ControlName::cleName }) {
        for (int i = 0; i < membersOf(group); ++i)
            names.push_back(originalPixels(controlRow({ group, i }).rect()));
    }
    const int right = originalPixels(controlRow({ ControlName::text1 }).rect()).left();
    const int bottom = originalPixels(controlRow({ ControlName::Label1, 0 }).rect()).top();
    int differing = 0;
    for (int y = 0; y < bottom; ++y) {
        for (int x = 0; x < right; ++x) {
            const bool inAName = std::any_of(
                names.begin(), names.end(), [&](const QRect& r) { return r.contains(x, y); });
            differing += !inAName && a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return differing == 0;
}

// Once a step's replacement is right, the drawing is the demonstration's for that step.
TEST(SelfCheckWindow, AfterTheRightReplacementTheDrawingIsTheDemonstrations)
{
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        MainWindowFixture f(workedExampleTwice());
        WindowFixture alone(workedExampleDraws());
        openStep(f, step);
        const QImage choosing = f.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
        replaceRightByMouse(f, step);
        ASSERT_NE(f.field(ControlName::cli1, step), nullptr);
        ASSERT_TRUE(f.field(ControlName::cli1, step)->isVisible());
        const QImage practice = f.form().grab().toImage().convertToFormat(QImage::Format_RGB32);

        alone.revealExercise();
        for (int button = 0; button <= step; ++button)
            alone.clickButton(button);
        const QImage demonstration = alone.grab().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(sameDrawing(practice, demonstration));
        EXPECT_FALSE(sameDrawing(choosing, demonstration))
            << "while choosing, no source is covered";
    }
}

// A field left empty is marked as missing, in its own words and its own dotted border; a text
// that is no number is unreadable, "keine Zahl" in both editions.
TEST(SelfCheckWindow, AnEmptyFieldIsMissingAndAWordIsNoNumber)
{
    MainWindowFixture f(workedExampleTwice());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    replaceRightByKeyboard(f, 0);
    typeRow(f, { "12", "", "abc" });
    EXPECT_EQ(marks(f, 0),
        (std::array { AnswerMark::Right, AnswerMark::Missing, AnswerMark::Unreadable }));
    const auto description = [&](ControlName column) {
        return QAccessible::queryAccessibleInterface(f.field(column, 0))
            ->text(QAccessible::Description);
    };
    EXPECT_EQ(description(ControlName::cli2), QStringLiteral("fehlt"));
    EXPECT_EQ(description(ControlName::cli3), QStringLiteral("keine Zahl"));
}

// A sign mistake marks its current's arrow in the drawing until the row closes, and a screen
// reader hears what is marked after the feedback.
TEST(SelfCheckWindow, ASignMistakeMarksItsArrowAndTellsIt)
{
    MainWindowFixture f(workedExampleTwice());
    openFirstRowByKeyboard(f);
    const auto markPixels = [&] {
        const QImage image = f.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
        return countPixels(image, image.rect(), [](QRgb p) { return p == qRgb(0xA0, 0x00, 0x5A); });
    };
    ASSERT_EQ(markPixels(), 0);
    typeRow(f, { "12", "2,59", "-9,41" });
    EXPECT_GT(markPixels(), 100);
    auto* label = f.panel().findChild<QLabel*>(QStringLiteral("feedback"));
    ASSERT_NE(label, nullptr);
    const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    EXPECT_TRUE(name.startsWith(f.panel().feedback().left(20))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral("In der Zeichnung markiert: der Pfeil von I2.")))
        << name.toStdString();
    f.panel().button(PracticeButton::Reveal)->click();
    f.settle();
    EXPECT_EQ(markPixels(), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
}

// Under an Arabic locale the table shows -2\u066b59: typed so, it is read.
TEST(SelfCheckWindow, AnAnswerInTheSeparatorTheNumbersShowIsRead)
{
    MainWindowFixture f(workedExampleTwice(), Locale { Language::English, "\u066b" });
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    replaceRightByKeyboard(f, 0);
    EXPECT_EQ(caption(f, ControlName::clr, 1), QStringLiteral("1\u066b5 k\u03a9"));
    typeRow(f, { "12", "-2\u066b59", "abc" });
    EXPECT_EQ(
        marks(f, 0), (std::array { AnswerMark::Right, AnswerMark::Right, AnswerMark::Unreadable }));
}

TEST(SelfCheckWindow, AnswerFieldsSitInTheCellsInTheirFontWithTheirNamesAndZoom)
{
    MainWindowFixture f(workedExampleTwice());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    replaceRightByKeyboard(f, 0);
    const char* const names[] = { "I1 in Schritt 1, in Milliampere",
        "I2 in Schritt 1, in Milliampere", "I3 in Schritt 1, in Milliampere" };
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const ControlId cell { kColumns[c], 0 };
        AnswerField* field = f.field(cell.name, cell.index);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->geometry(), originalPixels(controlRow(cell).rect()));
        EXPECT_EQ(field->font().pixelSize(), 13) << "the cell's 9.75 pt";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
            QString::fromUtf8(names[c]));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->role(), QAccessible::EditableText);
    }

    // The whole window twice as large: the client area and its fields zoom by two.
    const QSize before = f.form().size();
    f.window().resize(f.window().size() + f.centralSize());
    f.settle();
    ASSERT_EQ(f.form().size(), before * 2);
    AnswerField* field = f.field(ControlName::cli2, 0);
    EXPECT_EQ(
        field->geometry(), LayoutScale(2.0, {}).map(controlRow({ ControlName::cli2, 0 }).rect()));
    EXPECT_EQ(field->font().pixelSize(), 26);
}

TEST(SelfCheckWindow, TheMenuOffersTheTwoModesAndOnlyTheSelfCheckModeWidensTheWindow)
{
    MainWindowFixture f(workedExampleTwice());
    QMenu* menu = f.window().exerciseMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().remove(QLatin1Char('&')), QStringLiteral("Übung"));
    QAction* demonstration = f.window().modeAction(ExerciseMode::Demonstration);
    QAction* practice = f.window().modeAction(ExerciseMode::Practice);
    EXPECT_EQ(demonstration->text().remove(QLatin1Char('&')), QStringLiteral("Vorführen"));
    EXPECT_EQ(practice->text().remove(QLatin1Char('&')), QStringLiteral("Selbst rechnen"));
    EXPECT_TRUE(menu->actions().contains(demonstration) && menu->actions().contains(practice));
    EXPECT_TRUE(demonstration->isChecked()) << "the demonstration is the default";
    ASSERT_NE(practice->actionGroup(), nullptr);
    EXPECT_EQ(practice->actionGroup(), demonstration->actionGroup());
    EXPECT_TRUE(practice->actionGroup()->isExclusive());
    EXPECT_EQ(f.form().size(), QSize(622, 444));
    EXPECT_EQ(f.window().practicePanel(), nullptr) << "no panel is made for the demonstration";

    const QSize demonstrationSize = f.window().size();
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    EXPECT_TRUE(practice->isChecked());
    EXPECT_FALSE(demonstration->isChecked());
    EXPECT_EQ(f.window().size(), demonstrationSize + QSize(PracticePanel::kWidth, 0));
    EXPECT_EQ(f.form().size(), QSize(622, 444)) << "the client area keeps its size";
    EXPECT_TRUE(f.panel().isVisible());

    f.choose(ExerciseMode::Demonstration);
    EXPECT_EQ(f.window().size(), demonstrationSize);
    EXPECT_FALSE(f.panel().isVisible());
    EXPECT_EQ(f.form().size(), QSize(622, 444));
}

TEST(SelfCheckWindow, AltAndTheMenusLetterOpenIt)
{
    MainWindowFixture f(workedExampleTwice());
    f.revealExercise();
    QTest::keyClick(&f.window(), Qt::Key_Udiaeresis, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.window().exerciseMenu()->isVisible(); }));
    f.window().exerciseMenu()->close();
}

TEST(SelfCheckWindow, AltAloneActivatesTheMenuBar)
{
    MainWindowFixture f(workedExampleTwice());
    f.revealExercise();
    ASSERT_EQ(f.window().menuBar()->activeAction(), nullptr);
    QTest::keyPress(&f.window(), Qt::Key_Alt);
    QTest::keyRelease(&f.window(), Qt::Key_Alt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.window().menuBar()->activeAction() != nullptr; }));
}

TEST(SelfCheckWindow, F10OpensTheMenuFromWhereverTheFocusIs)
{
    for (const bool inAField : { false, true }) {
        MainWindowFixture f(workedExampleTwice());
        f.revealExercise();
        if (inAField) {
            f.choose(ExerciseMode::Practice);
            f.clickButton(0);
            replaceRightByKeyboard(f, 0);
            ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 0));
        }
        f.press(Qt::Key_F10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.window().exerciseMenu()->isVisible(); }))
            << (inAField ? "from an answer field" : "with the focus nowhere");
        f.window().exerciseMenu()->close();
    }
}

// Only the active one of two windows shows its focus frame: the pictures compared leave it out.
void withoutFocusFrame()
{
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
}

// The client area in the demonstration is the window it has always been: pixel for pixel what
// Form1 shows as a window of its own, before and after a whole exercise.
TEST(SelfCheckWindow, TheDemonstrationsClientAreaIsPixelForPixelTheFormOfItsOwn)
{
    MainWindowFixture f(workedExampleDraws());
    WindowFixture alone(workedExampleDraws());
    const auto same = [&](const char* when) {
        f.settle();
        withoutFocusFrame();
        const QImage inWindow = f.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage ofItsOwn = alone.grab().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(inWindow.size(), QSize(622, 444)) << when;
        EXPECT_TRUE(inWindow == ofItsOwn) << when;
    };
    same("with the introduction");
    f.revealExercise();
    alone.revealExercise();
    same("with the exercise revealed");
    for (int button = 0; button < 4; ++button) {
        f.clickButton(button);
        alone.clickButton(button);
    }
    same("after the whole exercise");
}

// Back from the self-check mode, with the keyboard's focus on a step button when the mode
// changed: the new exercise looks exactly as one that "Wiederholen" drew in a form of its own.
TEST(SelfCheckWindow, BackInTheDemonstrationTheClientAreaIsPixelForPixelTheFormOfItsOwn)
{
    std::vector<double> draws = workedExampleTwice();
    const std::vector<double> third = drawsFor({ 5, 4, 3, 2, 1 }, { 24, 1, 7 });
    draws.insert(draws.end(), third.begin(), third.end());
    // The form of its own first, so that the whole window is the active one.
    WindowFixture alone(draws);
    MainWindowFixture f(draws);
    ASSERT_TRUE(f.exposed());
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    ASSERT_TRUE(f.form().control({ ControlName::Label1, 0 })->hasFocus())
        << "working by keyboard, the student starts at Schritt 1";
    f.choose(ExerciseMode::Demonstration);

    alone.revealExercise();
    for (int exercise = 0; exercise < 2; ++exercise) {
        for (int button = 0; button < 5; ++button)
            alone.clickButton(button);
    }
    f.settle();
    EXPECT_EQ(f.focus(), f.form().control({ ControlName::Label1, 0 }))
        << "the keyboard starts the new exercise at Schritt 1";
    withoutFocusFrame();
    const QImage inWindow = f.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage ofItsOwn = alone.grab().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(f.form().caption({ ControlName::cle, 0 }), QStringLiteral("24 mA"));
    EXPECT_EQ(alone.window().caption({ ControlName::cle, 0 }), QStringLiteral("24 mA"));
    EXPECT_TRUE(inWindow == ofItsOwn);
}

} // namespace

// The lecturer's entries follow the modes in the same menu, and the code they show follows the
// exercise a change of mode starts.
TEST(SelfCheckWindow, TheMenuAlsoHoldsTheLecturersEntriesWhoseCodeFollowsAModeChange)
{
    // The worked example, then E = (24, 1, 7), R = (6.8, 6.8, 1.0, 1.5, 2.2).
    std::vector<double> draws = workedExampleDraws();
    const std::vector<double> second = drawsFor({ 5, 5, 0, 1, 2 }, { 24, 1, 7 });
    draws.insert(draws.end(), second.begin(), second.end());
    MainWindowFixture f(draws);
    QStringList entries;
    for (const QAction* action : f.window().exerciseMenu()->actions())
        entries.push_back(action->text().remove(QLatin1Char('&')));
    EXPECT_TRUE(entries.contains(QStringLiteral("Code 042Z-CWS")))
        << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Aufgabe aus Code …")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Arbeitsblatt erstellen …")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Für Moodle exportieren …")));

    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    entries.clear();
    for (const QAction* action : f.window().exerciseMenu()->actions())
        entries.push_back(action->text().remove(QLatin1Char('&')));
    // Code of the second exercise, from the code's formula by hand.
    EXPECT_TRUE(entries.contains(QStringLiteral("Code 33S4-Y66")))
        << entries.join(u'|').toStdString();
}

namespace {

QWidget* stepButton(MainWindowFixture& f, int index)
{
    return f.form().control({ ControlName::Label1, index });
}

// A key's repeat while it is held, as the keyboard sends it.
void sendRepeat(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(widget, &press);
}

int darkPixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    }
    return count;
}

} // namespace

// The introduction has the keyboard's focus at the start, shows it, is read by a screen reader,
// and goes on the keys the web page starts on, once, however long the key is held.
TEST(SelfCheckWindow, TheIntroductionHasTheFocusAndGoesOnReturnSpaceOrEscape)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape }) {
        MainWindowFixture f(workedExampleTwice());
        ASSERT_TRUE(f.exposed());
        f.settle();
        QWidget* introduction = f.form().control({ ControlName::Picture1 });
        ASSERT_EQ(f.focus(), introduction) << "key " << key;
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(introduction);
        EXPECT_TRUE(reading->state().focused);
        EXPECT_EQ(reading->text(QAccessible::Name),
            QStringLiteral("Netzwerkanalyse nach dem Überlagerungsprinzip"));
        EXPECT_TRUE(reading->text(QAccessible::Description).contains(QStringLiteral("Quelle n")));
        // A dotted frame just inside the panel's left edge, which is white without the focus.
        const QRect panel = cellInWindow(f, { ControlName::Picture1 });
        const QRect frameColumn(panel.left() + 3, panel.top() + 20, 1, panel.height() - 40);
        EXPECT_GT(darkPixels(f.grab(), frameColumn), 20) << "key " << key;

        QTest::keyPress(f.focus(), key);
        f.settle();
        EXPECT_FALSE(introduction->isVisible()) << "key " << key;
        ASSERT_EQ(f.focus(), stepButton(f, 0)) << "key " << key;
        // The key held down: its repeats and its release reach Schritt 1, which they do not press.
        sendRepeat(f.focus(), key);
        sendRepeat(f.focus(), key);
        QTest::keyRelease(f.focus(), key);
        f.settle();
        EXPECT_TRUE(stepEnabled(f, 0)) << "key " << key;
        EXPECT_EQ(caption(f, ControlName::cli1, 0), QString()) << "key " << key;
    }
}

// After a change of mode, a lecturer's code and "Wiederholen" the keyboard starts at the enabled
// step button, and Space on it works the step.
TEST(SelfCheckWindow, EveryNewExerciseStartsTheKeyboardAtTheEnabledStepButton)
{
    std::vector<double> draws = workedExampleTwice();
    const std::vector<double> more = workedExampleTwice();
    draws.insert(draws.end(), more.begin(), more.end());
    MainWindowFixture f(draws);
    ASSERT_TRUE(f.exposed());
    f.settle();
    f.press(Qt::Key_Return);
    f.choose(ExerciseMode::Practice);
    EXPECT_EQ(f.focus(), stepButton(f, 0)) << "into the self-check mode";
    f.press(Qt::Key_Space);
    f.settle();
    replaceRightByKeyboard(f, 0);
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 0));

    // The replacement done is work of the student's: let go of it.
    Question discard;
    answerWith(discard, Qt::Key_Space, QStringLiteral("Verwerfen"));
    f.choose(ExerciseMode::Demonstration);
    EXPECT_TRUE(discard.asked);
    ASSERT_EQ(f.focus(), stepButton(f, 0)) << "back in the demonstration";
    f.press(Qt::Key_Space);
    f.settle();
    EXPECT_FALSE(stepEnabled(f, 0)) << "Space works the demonstration's step";
    EXPECT_EQ(f.focus(), stepButton(f, 1));
    for (int step = 1; step < 4; ++step)
        f.press(Qt::Key_Return);
    f.settle();
    ASSERT_EQ(f.focus(), stepButton(f, 4)) << "Wiederholen";
    f.press(Qt::Key_Return);
    f.settle();
    EXPECT_EQ(f.focus(), stepButton(f, 0)) << "after Wiederholen";

    f.clickButton(0);
    const std::optional<ExerciseKey> key = f.form().exercise().key();
    ASSERT_TRUE(key.has_value());
    f.form().startExercise(*key);
    f.settle();
    EXPECT_TRUE(stepEnabled(f, 0));
    EXPECT_EQ(f.focus(), stepButton(f, 0)) << "after a code";
}

// "Prüfen" and "Lösung zeigen" with the keyboard's focus take Return and the keypad's Enter as
// they take Space, on a typed row: the check finds it right, the reveal shows the solution.
TEST(SelfCheckWindow, ReturnAndTheKeypadsEnterPressThePanelsButtons)
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    struct Press
    {
        PracticeButton button;
        const char* feedback;
    };
    for (const Key key :
        { Key { Qt::Key_Return, Qt::NoModifier }, Key { Qt::Key_Enter, Qt::KeypadModifier } }) {
        for (const Press press :
            { Press { PracticeButton::Check, "Richtig! Alle drei Ströme stimmen." },
                Press { PracticeButton::Reveal,
                    "Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter." } }) {
            MainWindowFixture f(workedExampleTwice());
            ASSERT_TRUE(f.exposed());
            openFirstRowByKeyboard(f);
            for (const char* answer : { "12", "-2,59", "-9,41" }) {
                f.type(QString::fromUtf8(answer));
                f.press(Qt::Key_Tab);
            }
            // Past "Tipp", which stands between the two.
            if (press.button == PracticeButton::Reveal) {
                f.press(Qt::Key_Tab);
                f.press(Qt::Key_Tab);
            }
            ASSERT_EQ(f.focus(), f.panel().button(press.button));
            QTest::keyClick(f.focus(), key.key, key.modifiers);
            f.settle();
            EXPECT_EQ(f.panel().feedback().toStdString(), press.feedback) << "key " << key.key;
        }
    }
}

// A row finished with Return: the focus moves once, straight to the next step button, and the
// key held down, its repeats and its release press nothing there. The feedback and the worked
// solution stay.
TEST(SelfCheckWindow, TheReturnThatFinishesARowMovesTheFocusOnceAndPressesNothingElse)
{
    MainWindowFixture f(workedExampleTwice());
    ASSERT_TRUE(f.exposed());
    openFirstRowByKeyboard(f);
    for (const char* answer : { "12", "-2,59" }) {
        f.type(QString::fromUtf8(answer));
        f.press(Qt::Key_Tab);
    }
    f.type(QStringLiteral("-9,41"));

    std::vector<QWidget*> focused;
    const QMetaObject::Connection recording = QObject::connect(qApp, &QApplication::focusChanged,
        [&focused](QWidget*, QWidget* now) { focused.push_back(now); });
    QWidget* field = f.focus();
    QTest::keyPress(field, Qt::Key_Return);
    f.settle();
    QObject::disconnect(recording);
    EXPECT_EQ(focused, std::vector<QWidget*> { stepButton(f, 1) });

    for (int repeat = 0; repeat < 3; ++repeat)
        sendRepeat(f.focus(), Qt::Key_Return);
    QTest::keyRelease(f.focus(), Qt::Key_Return);
    f.settle();
    EXPECT_TRUE(stepEnabled(f, 1)) << "Schritt 2 was not pressed";
    EXPECT_FALSE(choice(f, 0)->isVisible()) << "no replacement opened";
    EXPECT_EQ(f.panel().feedback(), QStringLiteral("Richtig! Alle drei Ströme stimmen."));
    EXPECT_FALSE(f.panel().workedSolution().isEmpty());

    // A press of its own works the step.
    f.press(Qt::Key_Return);
    f.settle();
    EXPECT_FALSE(stepEnabled(f, 1));
    EXPECT_TRUE(choice(f, 0)->isVisible());
}

// Typed and unchecked answers are lost only when the student says so: a change of mode and a code
// ask first, and Escape or Return keeps everything as it was.
TEST(SelfCheckWindow, ANewExerciseAsksBeforeUncheckedAnswersAreLost)
{
    MainWindowFixture f(workedExampleTwice());
    ASSERT_TRUE(f.exposed());
    openFirstRowByKeyboard(f);
    f.type(QStringLiteral("12"));
    ASSERT_TRUE(f.form().exercise().holdsWork());
    const std::optional<ExerciseKey> key = f.form().exercise().key();
    ASSERT_TRUE(key.has_value());

    Question escape;
    answerWith(escape, Qt::Key_Escape);
    f.choose(ExerciseMode::Demonstration);
    ASSERT_TRUE(escape.asked);
    EXPECT_EQ(escape.title, QStringLiteral("Eingaben verwerfen?"));
    EXPECT_EQ(escape.text,
        QStringLiteral(
            "Ihre bisherige Arbeit an dieser Aufgabe geht verloren. Trotzdem fortfahren?"));
    EXPECT_EQ(escape.buttons.size(), 2);
    EXPECT_TRUE(escape.buttons.contains(QStringLiteral("Verwerfen")));
    EXPECT_EQ(escape.defaultButton, QStringLiteral("Abbrechen"));
    EXPECT_EQ(escape.escapeButton, QStringLiteral("Abbrechen"));
    EXPECT_EQ(f.form().exercise().mode(), ExerciseMode::Practice);
    EXPECT_TRUE(f.window().modeAction(ExerciseMode::Practice)->isChecked());
    EXPECT_FALSE(f.window().modeAction(ExerciseMode::Demonstration)->isChecked());
    EXPECT_EQ(f.field(ControlName::cli1, 0)->text(), QStringLiteral("12"));

    Question enter;
    answerWith(enter, Qt::Key_Return);
    EXPECT_FALSE(f.form().startExercise(*key));
    EXPECT_TRUE(enter.asked) << "a code asks too";
    EXPECT_EQ(f.field(ControlName::cli1, 0)->text(), QStringLiteral("12"));

    Question discard;
    answerWith(discard, Qt::Key_Space, QStringLiteral("Verwerfen"));
    f.choose(ExerciseMode::Demonstration);
    EXPECT_TRUE(discard.asked);
    EXPECT_EQ(f.form().exercise().mode(), ExerciseMode::Demonstration);
    EXPECT_TRUE(f.window().modeAction(ExerciseMode::Demonstration)->isChecked());
    EXPECT_EQ(f.focus(), stepButton(f, 0));
}

// Checked answers and finished rows are the student's work as well: a change of mode or of
// language asks first, whatever was checked; Escape keeps the row as it was.
TEST(SelfCheckWindow, ANewExerciseAsksBeforeCheckedWorkOrAFinishedRowIsLost)
{
    MainWindowFixture f(workedExampleTwice());
    ASSERT_TRUE(f.exposed());
    openFirstRowByKeyboard(f);
    f.type(QStringLiteral("5"));
    f.press(Qt::Key_Return);
    f.settle();
    ASSERT_EQ(f.field(ControlName::cli1, 0)->mark(), AnswerMark::Wrong);

    Question mode;
    answerWith(mode, Qt::Key_Escape);
    f.choose(ExerciseMode::Demonstration);
    EXPECT_TRUE(mode.asked) << "a checked answer";
    EXPECT_EQ(f.form().exercise().mode(), ExerciseMode::Practice);
    EXPECT_EQ(f.field(ControlName::cli1, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(f.field(ControlName::cli1, 0)->mark(), AnswerMark::Wrong);

    // The row shown: finished, with no field open.
    f.panel().button(PracticeButton::Reveal)->click();
    f.settle();
    ASSERT_TRUE(stepEnabled(f, 1));
    Question language;
    answerWith(language, Qt::Key_Escape);
    EXPECT_FALSE(f.window().chooseLanguage(Language::English));
    EXPECT_TRUE(language.asked) << "a finished row";
    EXPECT_EQ(f.form().language(), Language::German);
    EXPECT_EQ(caption(f, ControlName::cli2, 0), QStringLiteral("-2,59"));
}
