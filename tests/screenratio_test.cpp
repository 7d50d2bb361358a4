#include "scene/circuitshapes.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/mainwindow.h"
#include "ui/menubarmetrics.h"

#include <QApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

// On screens of device pixel ratio 1, 1.5 and 2 (the tests run at each): every one-pixel line of
// the window is drawn as the same whole number of device pixels at any zoom, a short-circuit
// line lies on the device pixels of the wire it continues, and the window fits the screen.

namespace {

struct Run
{
    int first;
    int length;
    friend bool operator==(const Run&, const Run&) = default;
};

// The first run of black device pixels along a row (or column) from a start, within a span.
std::optional<Run> blackRun(const QImage& image, QPoint start, QPoint step, int span)
{
    QPoint p = start;
    for (int i = 0; i < span; ++i, p += step) {
        if (!image.rect().contains(p) || !isBlack(image.pixel(p)))
            continue;
        const int first = i;
        int length = 0;
        while (image.rect().contains(p) && isBlack(image.pixel(p))) {
            ++length;
            p += step;
        }
        return Run { (step.x() != 0 ? start.x() : start.y()) + first, length };
    }
    return std::nullopt;
}

QImage grabDevice(Form1& window)
{
    return window.grab().toImage();
}

int expectedWidth(const Form1& window, const LayoutScale& layout)
{
    return layout.deviceLineWidth(window.devicePixelRatioF());
}

// A logical place in the window as a device pixel.
int device(const Form1& window, double logical)
{
    return static_cast<int>(std::floor(logical * window.devicePixelRatioF()));
}

TEST(LineWidth, WiresShortCircuitLinesAndBordersAreEquallyWide)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    f.clickButton(0); // voltage sources covered: their short-circuit lines show
    const QImage image = grabDevice(f.window());
    const LayoutScale layout = LayoutScale::fitting(f.window().size());
    const int width = expectedWidth(f.window(), layout);

    // Across the middle wire above R(2), and across Line1(0) over the cover of source 1.
    const QPoint wireAbove = layout.mapOriginalPixel(circuitPixel(8000, 7000));
    const auto wire
        = blackRun(image, { device(f.window(), wireAbove.x()), device(f.window(), wireAbove.y()) },
            { 1, 0 }, device(f.window(), 20));
    const TwipsLine line = controlRow({ ControlName::Line1, 0 }).line();
    const int lineY = layout.y((line.y1 + line.y2) / 2);
    const auto shortCircuit
        = blackRun(image, { device(f.window(), layout.x(line.x1) - 10), device(f.window(), lineY) },
            { 1, 0 }, device(f.window(), 20));
    ASSERT_TRUE(wire && shortCircuit);
    EXPECT_EQ(wire->length, width);
    EXPECT_EQ(shortCircuit->length, width);
    EXPECT_EQ(wire->first, shortCircuit->first) << "the line continues the wire";

    // The four borders of every button.
    for (int i = 0; i < 5; ++i) {
        const QRect button = f.button(i)->geometry();
        const int midX = device(f.window(), button.center().x());
        const int midY = device(f.window(), button.center().y());
        const int outside = device(f.window(), 3);
        const auto left = blackRun(
            image, { device(f.window(), button.left()) - outside, midY }, { 1, 0 }, 2 * outside);
        const auto right = blackRun(image,
            { device(f.window(), button.right() + 1) - outside, midY }, { 1, 0 }, 2 * outside);
        const auto top = blackRun(
            image, { midX, device(f.window(), button.top()) - outside }, { 0, 1 }, 2 * outside);
        const auto bottom = blackRun(image,
            { midX, device(f.window(), button.bottom() + 1) - outside }, { 0, 1 }, 2 * outside);
        ASSERT_TRUE(left && right && top && bottom) << "button " << i;
        EXPECT_EQ(left->length, width) << "left border of button " << i;
        EXPECT_EQ(right->length, width) << "right border of button " << i;
        EXPECT_EQ(top->length, width) << "top border of button " << i;
        EXPECT_EQ(bottom->length, width) << "bottom border of button " << i;
    }
}

// At many window sizes, odd zooms among them, each short-circuit line lies on the device pixels
// of the wire above its source.
TEST(LineWidth, ShortCircuitLinesLieOnTheirWiresAtEverySize)
{
    const QSize sizes[] = { { 622, 444 }, { 700, 500 }, { 710, 507 }, { 933, 666 }, { 1280, 914 },
        { 1555, 1110 }, { 1866, 1332 }, { 2560, 1440 }, { 1001, 777 } };
    // Each line with a point on the wire above it.
    const struct
    {
        int line;
        circuit::Point wire;
    } branches[] = { { 0, { 8470, 7000 } }, { 1, { 15480, 7000 } } };
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    f.clickButton(0);
    f.clickButton(1);
    f.clickButton(2); // Gesamt is next: no cover, lines over the sources' symbol lines
    f.clickButton(3);
    f.clickButton(4);
    f.clickButton(0); // both voltage sources covered again
    for (const QSize& size : sizes) {
        f.window().resize(size);
        QApplication::processEvents();
        const QImage image = grabDevice(f.window());
        const LayoutScale layout = LayoutScale::fitting(size);
        for (const auto& branch : branches) {
            const TwipsLine line = controlRow({ ControlName::Line1, branch.line }).line();
            const QPoint wirePoint = layout.mapOriginalPixel(
                circuitPixel(branch.wire.x, branch.wire.y) - QPoint(10, 0));
            const int search = device(f.window(), 20 * layout.scale());
            const auto wire = blackRun(image,
                { device(f.window(), wirePoint.x()), device(f.window(), wirePoint.y()) }, { 1, 0 },
                search);
            const int lineY = layout.y((line.y1 + line.y2) / 2);
            const auto shortCircuit = blackRun(image,
                { device(f.window(), wirePoint.x()), device(f.window(), lineY) }, { 1, 0 }, search);
            ASSERT_TRUE(wire && shortCircuit)
                << size.width() << "x" << size.height() << ", Line1(" << branch.line << ")";
            EXPECT_EQ(*wire, *shortCircuit)
                << size.width() << "x" << size.height() << ", Line1(" << branch.line << ")";
        }
    }
}

// The offscreen test screen is 800 x 600 device pixels: at a ratio of 1.5 it offers less than
// the original 622 x 444, and the whole exercise must still be reachable.
TEST(ScreenRatio, TheWindowOpensNoLargerThanTheScreenInTheLayoutsProportions)
{
    ScriptedSource source(workedExampleDraws());
    Form1 window(source, localeOf(Language::German));
    ASSERT_TRUE(showExposed(window));
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());
    EXPECT_NEAR(static_cast<double>(window.width()) / window.height(),
        static_cast<double>(kClientWidthPixels) / kClientHeightPixels, 0.01);
    if (available.width() >= kClientWidthPixels && available.height() >= kClientHeightPixels) {
        EXPECT_EQ(window.size(), QSize(kClientWidthPixels, kClientHeightPixels));
    }
    // Every step button lies inside the window.
    for (int i = 0; i < 5; ++i) {
        const QWidget* button = window.control({ ControlName::Label1, i });
        EXPECT_TRUE(window.rect().contains(button->geometry())) << "button " << i;
    }
}

// The program's window, its menu bar above the exercise, fits the screen as a whole in both
// languages, whose menus differ; on the low screen of 800 x 600 device pixels too, where at a
// ratio of 1.5 the exercise alone would take the whole height.
TEST(ScreenRatio, TheProgramsWindowWithItsMenuBarOpensNoLargerThanTheScreen)
{
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    for (const LanguageName& name : kLanguages) {
        ScriptedSource source(workedExampleDraws());
        MainWindow window(source, localeOf(name.language));
        ASSERT_TRUE(showExposed(window));
        EXPECT_LE(window.width(), available.width()) << name.code;
        EXPECT_LE(window.height(), available.height()) << name.code;
        if (available.width() >= kClientWidthPixels
            && available.height() >= kClientHeightPixels + kMenuBarHeight) {
            EXPECT_EQ(
                window.size(), QSize(kClientWidthPixels, kClientHeightPixels + kMenuBarHeight))
                << name.code;
        }
    }
}

} // namespace
