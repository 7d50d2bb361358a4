/*
 * Drives the real window on the offscreen platform with clicks routed by Qt, and checks what it
 * holds and paints. Scripted draws give known values; the tests read widget states, probe pixels
 * of a grabbed image or compare snapshots of all controls in the table. The two overloads of
 * snapshot, for the window and for the recording surface, give the same type, so the window can be
 * held against the logic running alone. A panel covers the exercise until revealExercise
 * double-clicks it, and clicks on the step buttons have an effect only after that.
 */
#include "scene/controltable.h"
#include "tests/exercisefixture.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The rectangle comes from the control table and not from the widget, so a control painted in the
// wrong place fails the pixel checks.
QRect pixelsOf(ControlId id)
{
    return originalPixels(controlRow(id).rect());
}

// Whether any pixel of the rectangle is darker than light grey: text or lines drawn there.
bool hasInk(const QImage& image, const QRect& rect)
{
    return countPixels(image, rect, isInk) > 0;
}

// The state of the controls, keyed by controlIdText, such as "cli1(0)", so that one comparison
// covers them all.
struct Snapshot
{
    // Only for controls whose table row has a style. Both overloads of snapshot must apply the
    // same condition, or the maps would differ in their keys.
    std::map<std::string, QString> captions;
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> visible;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const Form1& window)
{
    Snapshot s;
    for (const ControlRow& row : kControlTable) {
        const std::string name = controlIdText(row.id);
        QWidget* widget = window.control(row.id);
        if (row.style)
            s.captions[name] = window.caption(row.id);
        s.enabled[name] = widget->isEnabled();
        // Asks whether the control would show if the window did, so the answer does not depend on
        // the window being on screen. A control that lies under the panel still counts as visible:
        // covered is not hidden.
        s.visible[name] = widget->isVisibleTo(&const_cast<Form1&>(window));
    }
    return s;
}

TEST(Window, HasTheTitleAndTheClientSize)
{
    WindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    EXPECT_EQ(f.window().windowTitle(), QStringLiteral("Überlagerungssatz - Übung 1"));
    EXPECT_EQ(f.window().size(), QSize(622, 444));
    const QList<QSize> iconSizes = f.window().windowIcon().availableSizes();
    for (const int size : { 16, 32, 48 })
        EXPECT_TRUE(iconSizes.contains(QSize(size, size))) << "icon of " << size << " pixels";
}

TEST(Window, IconShowsThePictureOfEachSize)
{
    WindowFixture f(workedExampleDraws());
    for (const int size : { 16, 32, 48 }) {
        // Both images are brought to one pixel format, since images of different formats do not
        // compare equal.
        const QImage expected
            = QImage(QStringLiteral(":/icons/ueberlagerungssatz-%1.png").arg(size))
                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        const QImage shown = f.window()
                                 .windowIcon()
                                 .pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, expected) << "icon of " << size << " pixels";
    }
}

TEST(Window, LoadFillsTheValueLabelsBeforeTheWindowIsShown)
{
    WindowFixture f(workedExampleDraws());
    EXPECT_EQ(f.label(ControlName::clr, 2)->caption(), QStringLiteral("2,2 kOhm"));
    EXPECT_EQ(f.label(ControlName::cle, 0)->caption(), QStringLiteral("12 mA"));
    // The load leaves the panel in place; only the double-click takes it away.
    EXPECT_TRUE(f.window().control({ ControlName::Picture1 })->isVisible());
}

// Found by walking the window's children, as a screen reader does, not through control(), which
// would make the controls on the spot.
TEST(Window, EveryControlIsThereAndLoadedOnceTheWindowIsShown)
{
    WindowFixture f(workedExampleDraws());
    ASSERT_TRUE(f.exposed());
    for (const ControlRow& row : kControlTable) {
        const QString name = QString::fromStdString(controlIdText(row.id));
        // The search goes by object name and stops at direct children, so a control nested in
        // another widget, or one without its controlIdText as name, counts as absent.
        EXPECT_NE(f.window().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly), nullptr)
            << name.toStdString();
    }
    const auto* resistor = f.window().findChild<ControlLabel*>(QStringLiteral("clr(2)"));
    ASSERT_NE(resistor, nullptr);
    EXPECT_EQ(resistor->caption(), QStringLiteral("2,2 kOhm"));
}

TEST(Window, PixelsShowButtonsBordersLinesAndCovers)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    QImage before = f.grab();
    ASSERT_EQ(before.size(), QSize(622, 444));

    const QRect button = pixelsOf({ ControlName::Label1, 0 });
    // Between the border and the focus frame that the enabled button shows.
    EXPECT_EQ(before.pixel(button.left() + 2, button.bottom() - 2), qRgb(0xC0, 0xFF, 0xC0));
    EXPECT_LT(qGray(before.pixel(button.left(), button.center().y())), 80) << "left border";
    EXPECT_LT(qGray(before.pixel(button.center().x(), button.bottom())), 80) << "bottom border";
    EXPECT_EQ(before.pixel(164, 280), qRgb(0, 0, 0)) << "Line1(0)";
    EXPECT_EQ(before.pixel(300, 280), qRgb(0, 0, 0)) << "Line1(1)";

    const QRect source1 = pixelsOf({ ControlName::cle, 1 });
    // Without ink before the click, its absence afterwards would prove nothing.
    ASSERT_TRUE(hasInk(before, source1));
    // The first step shows the covers Label2(1) and Label2(2) and hides Label2(0), so the values
    // of cle 1 and 2 disappear and that of cle 0 stays.
    f.clickButton(0);
    const QImage after = f.grab();
    EXPECT_FALSE(hasInk(after, source1)) << "the cover hides the value of voltage source 1";
    EXPECT_FALSE(hasInk(after, pixelsOf({ ControlName::cle, 2 })));
    EXPECT_TRUE(hasInk(after, pixelsOf({ ControlName::cle, 0 })));
    EXPECT_EQ(after.pixel(164, 280), qRgb(0, 0, 0)) << "the short circuit stays over the cover";
}

TEST(Window, OnlyTheEnabledButtonReactsToARealClick)
{
    WindowFixture f(workedExampleDraws());
    const Snapshot covered = snapshot(f.window());
    for (int button = 0; button < 5; ++button)
        f.clickButton(button);
    EXPECT_EQ(snapshot(f.window()), covered) << "the panel lies over the buttons";

    f.revealExercise();
    EXPECT_FALSE(f.window().control({ ControlName::Picture1 })->isVisible());
    EXPECT_FALSE(f.window().control({ ControlName::Label3 })->isVisible());

    const Snapshot start = snapshot(f.window());
    // Only button 0 is enabled at the start, so clicks on the other four must leave the snapshot
    // as it was.
    for (const int disabled : { 1, 2, 3, 4 })
        f.clickButton(disabled);
    EXPECT_EQ(snapshot(f.window()), start);

    f.clickButton(0);
    const Snapshot afterStep1 = snapshot(f.window());
    // Shows that clicks do arrive; if none did, the comparisons for equality in this test would
    // pass for no reason.
    EXPECT_NE(afterStep1, start);
    EXPECT_EQ(afterStep1.captions.at("cli1(0)"), QStringLiteral("12"));
    f.clickButton(0);
    EXPECT_EQ(snapshot(f.window()), afterStep1) << "a button disables itself";
}

TEST(Window, SingleClicksOnThePanelDoNothing)
{
    WindowFixture f(workedExampleDraws());
    const Snapshot start = snapshot(f.window());
    // The same point that revealExercise double-clicks, so only the kind of click differs.
    f.clickAt(controlCentre({ ControlName::Picture1 }));
    EXPECT_EQ(snapshot(f.window()), start);
}

// The same states as the logic alone leaves them on a recording surface.
Snapshot snapshot(const RecordingSurface& surface)
{
    // Mirrors the overload for the window: the same rows, keys and condition on the style. A field
    // added to Snapshot has to be filled in both.
    Snapshot s;
    for (const ControlRow& row : kControlTable) {
        const std::string name = controlIdText(row.id);
        const ControlState& state = surface.state(row.id);
        if (row.style)
            s.captions[name] = QString::fromStdString(state.caption);
        s.enabled[name] = state.enabled;
        s.visible[name] = state.visible;
    }
    return s;
}

TEST(Window, AWholeExerciseByRealClicksEndsAsTheLogicAloneDoes)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    for (int button = 0; button < 4; ++button)
        f.clickButton(button);
    const Snapshot window = snapshot(f.window());
    // A known value comes first, so that two sides that both did nothing could not pass as equal.
    EXPECT_EQ(window.captions.at("cli3(3)"), QStringLiteral("-8,92"));

    // The logic gets the same draws afresh and goes through the same events as the window: load,
    // double-click, four buttons.
    ExerciseFixture logic(workedExampleDraws());
    logic.exercise.Form_Load();
    logic.exercise.Picture1_DblClick();
    for (int button = 0; button < 4; ++button)
        logic.exercise.Label1_Click(button);
    EXPECT_EQ(window, snapshot(logic.surface));
}

TEST(Window, TheTotalRowIsBoldAndTheStepRowsAreNot)
{
    WindowFixture f(workedExampleDraws());
    for (const ControlName column : { ControlName::cli1, ControlName::cli2, ControlName::cli3 }) {
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(f.label(column, row)->font().bold(), row == 3)
                << controlIdText({ column, row });
    }
}

TEST(Window, TheInstructionBreaksAfterItsHeadingAndWrapsInsideText1)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    f.clickButton(0);
    const QImage image = f.grab();
    const QRect text1 = pixelsOf({ ControlName::text1 });

    // Rows with red pixels, grouped into text lines, with the right end of each line.
    std::vector<int> lineRightEnds;
    // Whether the pixel row above had red in it; this tells the start of a text line from its
    // continuation.
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        // Stays -1 in a row without red. As x only rises, the last red pixel found is the
        // rightmost one.
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Picks out the red of the instruction: black fails on its red part, white and the
            // green of the buttons on their green part.
            if (qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 120) {
                EXPECT_TRUE(text1.contains(x, y)) << "red outside text1 at " << x << "," << y;
                right = x;
            }
        }
        // The first red row after a blank one opens a text line, and the rows that follow can only
        // move its right end outwards: right ends 40, 52 and 47 in three successive rows give one
        // entry of 52. A blank row closes the line.
        if (right >= 0 && !inLine)
            lineRightEnds.push_back(right);
        else if (right >= 0)
            lineRightEnds.back() = std::max(lineRightEnds.back(), right);
        inLine = right >= 0;
    }
    ASSERT_GE(lineRightEnds.size(), 3U) << "heading plus an instruction wrapped over two lines";
    // Had the line break after the heading been lost, the instruction would follow it at once and
    // push this right end far past a third of the width.
    EXPECT_LT(lineRightEnds[0] - text1.left(), text1.width() / 3) << "the heading stands alone";
    EXPECT_GT(lineRightEnds[1] - text1.left(), text1.width() / 2) << "the instruction fills lines";
}

} // namespace
