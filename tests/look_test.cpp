#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include <optional>

// How the labels and buttons look: colours under any desktop scheme, alignment, greying.

namespace {

int darkestIn(const QImage& image, const QRect& rect)
{
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The inside of a control, clear of its border.
QRect inside(ControlId id)
{
    return originalPixels(controlRow(id).rect()).adjusted(2, 2, -2, -2);
}

// A dark desktop scheme as a platform theme hands it to the application: near-white text on
// near-black windows and buttons.
QPalette darkScheme()
{
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    return dark;
}

// The source values, the enabled caption and the button borders are dark on their light
// backgrounds, whatever the desktop's palette.
void expectDarkTextsAndBorders()
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    const QImage image = f.grab();
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(darkestIn(image, inside({ ControlName::cle, i })), 100) << "cle(" << i << ")";
    EXPECT_LT(darkestIn(image, inside({ ControlName::Label1, 0 })), 100) << "Schritt 1";
    const QRect button = originalPixels(controlRow({ ControlName::Label1, 0 }).rect());
    EXPECT_TRUE(isBlack(image.pixel(button.left(), button.center().y()))) << "its border";
    EXPECT_EQ(image.pixel(button.center().x(), button.bottom() - 2), qRgb(0xC0, 0xFF, 0xC0));
}

bool isDark(const QPalette& palette)
{
    return qGray(palette.color(QPalette::Window).rgb()) < 100
        && qGray(palette.color(QPalette::WindowText).rgb()) > 155;
}

TEST(Look, UnderADarkDesktopSchemeValuesCaptionsAndBordersStayDark)
{
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(darkScheme());
    expectDarkTextsAndBorders();
    QApplication::setPalette(desktop);
}

// Run by darkscheme_test.sh on a real X server under a KDE desktop whose colour scheme is dark,
// which Qt's own platform theme reads; elsewhere the desktop's palette is whatever it is.
TEST(Look, UnderTheDesktopsOwnSchemeValuesCaptionsAndBordersStayDark)
{
    if (qEnvironmentVariableIsSet("EXPECT_DARK_DESKTOP")) {
        ASSERT_TRUE(isDark(QApplication::palette())) << "the desktop's dark scheme is not in force";
    }
    expectDarkTextsAndBorders();
}

TEST(Look, DisabledCaptionsAreGreyAndTheEnabledOneIsBlack)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    const QImage image = f.grab();
    EXPECT_LT(darkestIn(image, inside({ ControlName::Label1, 0 })), 60);
    for (int i = 1; i < 5; ++i) {
        const int darkest = darkestIn(image, inside({ ControlName::Label1, i }));
        EXPECT_GE(darkest, 100) << "button " << i;
        EXPECT_LE(darkest, 160) << "button " << i << " still readable";
    }
}

void expectAlignedCaptions(WindowFixture& f);

// In the demonstration after a whole exercise, and in the self-check mode, which shows the
// components' names too.
TEST(Look, CentredCaptionsAreCentredAndTheOthersStartAtTheLeft)
{
    for (const ExerciseMode mode : { ExerciseMode::Demonstration, ExerciseMode::Practice }) {
        WindowFixture f(workedExampleDraws());
        f.revealExercise();
        if (mode == ExerciseMode::Practice)
            f.window().chooseMode(mode);
        else {
            for (int i = 0; i < 4; ++i)
                f.clickButton(i);
        }
        expectAlignedCaptions(f);
    }
}

void expectAlignedCaptions(WindowFixture& f)
{
    const QImage image = f.grab();
    int checked = 0;
    for (const ControlRow& row : kControlTable) {
        if (!row.style || f.window().caption(row.id).isEmpty() || row.id.name == ControlName::text1
            || !f.window().control(row.id)->isVisible())
            continue;
        ++checked;
        const QRect rect = inside(row.id);
        const auto ink = inkColumns(image, rect);
        ASSERT_TRUE(ink) << controlIdText(row.id);
        const int leftMargin = ink->first - rect.left();
        const int rightMargin = rect.right() - ink->second;
        if (row.style->alignment == TextAlignment::Centre)
            EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << controlIdText(row.id);
        else
            EXPECT_LE(leftMargin, 1) << controlIdText(row.id);
    }
    EXPECT_GE(checked, 14) << "at least the step buttons, the resistances and the sources";
}

} // namespace
