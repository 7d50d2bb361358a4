#include "scene/answerfit.h"
#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/answerfield.h"
#include "ui/layoutscale.h"
#include "ui/sourcechoice.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The self-check mode's answer fields show what was typed, whole, from its first character, at
// every zoom of the window (the tests run on screens of device pixel ratio 1, 1.5 and 2): a field
// outgrows its cell within its reach or gets a smaller font (scene/answerfit.h), and neither the
// field nor its mark's sign covers another value, the row's other fields or the drawing's row
// headings; the sign stays clear of every focus ring.

namespace {

constexpr std::array kColumns { ControlName::cli1, ControlName::cli2, ControlName::cli3 };

// The zooms the window's layout takes, and answers as students type them: with a unit, with many
// decimals, and twelve characters, the most a field shows whole.
constexpr double kZooms[] = { 1.0, 1.25, 1.5, 1.73, 2.0, 2.5, 3.0 };
const char* const kAnswers[] = { "-9,41 mA", "-0,00098", "-0,00259 A", "-12345,678mA" };

void settle()
{
    QApplication::processEvents();
}

void zoomTo(Form1& window, double zoom)
{
    window.resize(static_cast<int>(std::ceil(kClientWidthPixels * zoom)),
        static_cast<int>(std::ceil(kClientHeightPixels * zoom)));
    settle();
}

AnswerField* field(Form1& window, ControlName column, int row)
{
    return window.answerField({ column, row });
}

// Typed into each of the row's fields as a student types it, one key at a time, so that the line
// edit scrolls as it goes, then checked.
void typeAndCheck(Form1& window, int row, const QString& answer)
{
    for (const ControlName column : kColumns) {
        AnswerField* f = field(window, column, row);
        f->clear();
        f->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(f, answer);
    }
    window.exercise().Check_Click();
    settle();
}

// What else the window shows in the client area's coordinates, which a field or a sign must not
// cover: every visible label with a caption (values, results, names) and the step buttons.
std::vector<std::pair<std::string, QRect>> otherValues(Form1& window)
{
    std::vector<std::pair<std::string, QRect>> rects;
    for (const ControlRow& row : kControlTable) {
        QWidget* widget = window.control(row.id);
        const bool label = row.kind == ControlKind::Label && !window.caption(row.id).isEmpty();
        if (widget->isVisible() && (label || row.kind == ControlKind::StepButton))
            rects.emplace_back(controlIdText(row.id), widget->geometry());
    }
    return rects;
}

QImage grabDevice(Form1& window)
{
    return window.grab().toImage();
}

// A rectangle of the window in its image's device pixels.
QRect devicePixels(const Form1& window, const QRect& logical)
{
    const double ratio = window.devicePixelRatioF();
    const auto at = [&](int v) { return static_cast<int>(std::floor(v * ratio)); };
    return QRect(QPoint(at(logical.left()), at(logical.top())),
        QPoint(at(logical.right() + 1) - 1, at(logical.bottom() + 1) - 1));
}

// Where the row's heading of the drawing ("1" to "3", "Gesamt:") has ink left of the row's first
// field, in the window's logical pixels, with no field focused: its ink ends before the field's
// focus ring would begin.
std::optional<int> headingInkRight(Form1& window, const AnswerField& first)
{
    const QImage image = grabDevice(window);
    const LayoutScale layout = LayoutScale::fitting(window.size());
    const circuit::Text& heading = circuit::kTexts.at(7); // TableRow1: every heading starts there
    const int left = layout.mapOriginalPixel(circuitPixel(heading.anchor.x, 0)).x() - 2;
    const QRect band(QPoint(left, first.geometry().top()),
        QPoint(first.geometry().left() - 1, first.geometry().bottom()));
    const auto ink = inkColumns(image, devicePixels(window, band));
    if (!ink)
        return std::nullopt;
    return static_cast<int>(std::floor(ink->second / window.devicePixelRatioF()));
}

// The row opened: step 1 by its button and the sources' replacement shown, or, after every step
// shown, the total.
void openRow(WindowFixture& f, int row)
{
    f.revealExercise();
    f.window().chooseMode(ExerciseMode::Practice);
    Exercise& exercise = f.window().exercise();
    for (int step = 0; step < row; ++step) {
        f.clickButton(step);
        exercise.Reveal_Click();
        exercise.Reveal_Click();
    }
    f.clickButton(row);
    if (row < kLastResultRow)
        exercise.Reveal_Click();
    settle();
}

void expectWholeTextsWithoutOverlaps(int row)
{
    WindowFixture f(workedExampleDraws());
    openRow(f, row);
    Form1& window = f.window();
    for (const double zoom : kZooms) {
        zoomTo(window, zoom);
        for (const char* answer : kAnswers) {
            SCOPED_TRACE(testing::Message()
                << "row " << row << ", zoom " << zoom << ", \"" << answer << "\" in every field");
            typeAndCheck(window, row, QString::fromUtf8(answer));
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            settle();
            // Painted: the line edits have laid out and scrolled their texts.
            const auto heading = headingInkRight(window, *field(window, ControlName::cli1, row));

            std::vector<std::pair<std::string, QRect>> shown = otherValues(window);
            for (const ControlName column : kColumns) {
                AnswerField* a = field(window, column, row);
                ASSERT_TRUE(a->isVisible());
                ASSERT_NE(a->mark(), AnswerMark::None);
                const std::string name = controlIdText(a->resultLabel());
                // The whole text fits the line, and it shows from its first character to its
                // last.
                EXPECT_LE(a->textNeeds(), a->textRoom()) << name;
                const int line = a->textMargins().left() + 2;
                const int middle = a->height() / 2;
                EXPECT_EQ(a->cursorPositionAt({ line, middle }), 0) << name;
                EXPECT_EQ(a->cursorPositionAt({ a->width() - line - 1, middle }), a->text().size())
                    << name;
                // Within the client area, and its sign too.
                const QRect client = LayoutScale::fitting(window.size()).clientRect();
                EXPECT_TRUE(client.contains(a->geometry())) << name;
                EXPECT_TRUE(client.contains(a->signRect())) << name;
                shown.emplace_back(name, a->geometry());
                shown.emplace_back("sign of " + name, a->signRect());
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                        << shown[i].first << " and " << shown[j].first;
                }
            }
            // No sign meets a field's focus ring, its own or a neighbour's, nor does a ring
            // reach the drawing's heading of the row.
            for (const ControlName column : kColumns) {
                const AnswerField* ringed = field(window, column, row);
                for (const ControlName other : kColumns) {
                    EXPECT_FALSE(
                        ringed->focusRingRect().intersects(field(window, other, row)->signRect()))
                        << "the ring of " << controlIdText(ringed->resultLabel())
                        << " and the sign of " << controlIdText({ other, row });
                }
            }
            ASSERT_TRUE(heading) << "the row's heading";
            EXPECT_LT(*heading, field(window, ControlName::cli1, row)->focusRingRect().left());
        }
    }
}

TEST(AnswerFields, StepRowsShowWholeTextsWithoutOverlapsAtEveryZoom)
{
    expectWholeTextsWithoutOverlaps(0);
}

TEST(AnswerFields, TheTotalRowShowsWholeTextsWithoutOverlapsAtEveryZoom)
{
    expectWholeTextsWithoutOverlaps(kLastResultRow);
}

bool isRingBlue(QRgb p)
{
    return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90;
}

// The field with the keyboard shows its ring, and the sign beside it has none of it; so does a
// source's choice, whose dotted frame goes round the sign in its corner.
TEST(AnswerFields, TheFocusRingShowsAndStaysClearOfTheSign)
{
    WindowFixture f(workedExampleDraws());
    f.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window()));
    openRow(f, 0);
    Form1& window = f.window();
    for (const double zoom : kZooms) {
        zoomTo(window, zoom);
        typeAndCheck(window, 0, QStringLiteral("-12345,678mA"));
        for (const ControlName column : kColumns) {
            AnswerField* a = field(window, column, 0);
            SCOPED_TRACE(
                testing::Message() << controlIdText(a->resultLabel()) << ", zoom " << zoom);
            a->setFocus(Qt::OtherFocusReason);
            settle();
            ASSERT_TRUE(a->hasFocus());
            const QImage image = grabDevice(window);
            // The middle of the ring's line above the field, in device pixels.
            const QRect ring = a->focusRingRect();
            const double width = std::max(1.0, std::round(kAnswerFit.focusRingWidth * zoom));
            const double ratio = window.devicePixelRatioF();
            const QPoint top(static_cast<int>(ring.center().x() * ratio),
                static_cast<int>((ring.top() + width / 2) * ratio));
            EXPECT_TRUE(isRingBlue(image.pixel(top))) << "the ring above the field";
            EXPECT_EQ(countPixels(image, devicePixels(window, a->signRect()), isRingBlue), 0)
                << "ring in the sign";
        }
    }

    // Step 1 again, its sources left as they are and checked: each idle source is marked
    // missing, its sign in its corner; Tab gives it the keyboard.
    WindowFixture g(workedExampleDraws());
    g.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g.window()));
    g.revealExercise();
    g.window().chooseMode(ExerciseMode::Practice);
    g.clickButton(0);
    g.window().exercise().Check_Click();
    for (const double zoom : kZooms) {
        zoomTo(g.window(), zoom);
        for (const int source : { 1, 2 }) {
            SourceChoice* choice = g.window().sourceChoice(source);
            SCOPED_TRACE(testing::Message() << "source " << source << ", zoom " << zoom);
            ASSERT_NE(choice->mark(), AnswerMark::None);
            choice->setFocus(Qt::TabFocusReason);
            settle();
            ASSERT_TRUE(choice->hasFocus());
            const QImage image = grabDevice(g.window());
            const QRect sign = choice->signRect().translated(choice->pos());
            EXPECT_EQ(countPixels(image, devicePixels(g.window(), sign), isBlack), 0)
                << "the dotted frame in the sign";
            // The frame is there, along the choice's left side.
            const QRect left = devicePixels(g.window(),
                QRect(choice->x(), choice->y() + choice->height() / 3, choice->width() / 8,
                    choice->height() / 3));
            EXPECT_GT(countPixels(image, left, isBlack), 0) << "the dotted frame";
        }
    }
}

} // namespace
