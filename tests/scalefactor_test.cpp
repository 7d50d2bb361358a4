#include "logic/randomsource.h"
#include "scene/controlstate.h"
#include "scene/controltable.h"
#include "scene/language.h"
#include "tests/pixelprobes.h"
#include "tools/scripteddraws.h"
#include "tools/windowclicks.h"
#include "ui/form1.h"
#include "ui/layoutscale.h"
#include "ui/mainwindow.h"
#include "ui/menubarmetrics.h"
#include "ui/qttranslation.h"
#include "ui/smallscale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

// The program's window as a user starts it with QT_SCALE_FACTOR, and under the locale of the
// environment: the tests run at several factors, below 1 among them, and under an Arabic locale.
// Its main takes the factor as the program's does. Every place is checked in device pixels,
// where the layout's original pixels stand at the factor asked for.

namespace {

// What the environment asked for, and what the window is opened with.
double g_askedScale = 1.0;
double g_openingZoom = 1.0;

Locale environmentLocale()
{
    const Language language = preferredLanguage(environmentLanguageTags([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    }));
    return { language, QLocale::system().decimalPoint().toStdString() };
}

// Where a control of the original layout stands in the window's image when the client area,
// below the menu bar, is zoomed by deviceScale device pixels a layout pixel.
QRect deviceRect(ControlId id, double deviceScale, int menuBarDevicePixels)
{
    const QRect original = originalPixels(controlRow(id).rect());
    const auto at
        = [deviceScale](int pixels) { return static_cast<int>(std::lround(pixels * deviceScale)); };
    return QRect(QPoint(at(original.left()), at(original.top()) + menuBarDevicePixels),
        QPoint(at(original.right() + 1) - 1, at(original.bottom() + 1) + menuBarDevicePixels - 1));
}

// Whether a black line runs along the given edge near where it is expected: some black device
// pixel within a few pixels of the place, on a line through the middle of the other side.
bool blackNear(const QImage& image, QPoint expected, QPoint across)
{
    for (int offset = -3; offset <= 3; ++offset) {
        const QPoint p = expected + across * offset;
        if (image.rect().contains(p) && isBlack(image.pixel(p)))
            return true;
    }
    return false;
}

// The five step buttons stand inside the image at their zoomed places, each framed by its
// black border on all four sides; the first row of the table holds its values.
void expectLaidOut(const QImage& image, double deviceScale, int menuBar, const char* when)
{
    for (int i = 0; i < kStepButtonCount; ++i) {
        const QRect button = deviceRect({ ControlName::Label1, i }, deviceScale, menuBar);
        EXPECT_TRUE(image.rect().contains(button)) << when << ", button " << i;
        const QPoint middle = button.center();
        EXPECT_TRUE(blackNear(image, { button.left(), middle.y() }, { 1, 0 }))
            << when << ", left border of button " << i;
        EXPECT_TRUE(blackNear(image, { button.right(), middle.y() }, { 1, 0 }))
            << when << ", right border of button " << i;
        EXPECT_TRUE(blackNear(image, { middle.x(), button.top() }, { 0, 1 }))
            << when << ", top border of button " << i;
        EXPECT_TRUE(blackNear(image, { middle.x(), button.bottom() }, { 0, 1 }))
            << when << ", bottom border of button " << i;
    }
    for (const ControlName column : { ControlName::cli1, ControlName::cli2, ControlName::cli3 }) {
        const QRect cell = deviceRect({ column, 0 }, deviceScale, menuBar);
        EXPECT_TRUE(image.rect().contains(cell)) << when;
        // Inside the cell's border, clear of it by a few pixels: the value's ink alone.
        const int clear = static_cast<int>(std::ceil(deviceScale)) + 2;
        EXPECT_GT(countPixels(image, cell.adjusted(clear, clear, -clear, -clear), isInk), 0)
            << when << ", no value drawn in " << controlIdText({ column, 0 });
    }
}

// The worked example revealed, step 1 done.
class ScaledWindow
{
public:
    ScaledWindow()
        : m_source(workedExampleDraws())
        , m_window(m_source, environmentLocale(), g_openingZoom)
    {
        m_shown = showExposed(m_window);
        m_window.form().revealExercise();
        auto* step
            = static_cast<QAbstractButton*>(m_window.form().control({ ControlName::Label1, 0 }));
        step->click();
        QApplication::processEvents();
    }

    bool shown() const { return m_shown; }
    MainWindow& window() { return m_window; }
    QImage grab() { return m_window.grab().toImage(); }
    // Qt's own scale for the menu bar, which Qt paints at no less than 1.
    int menuBarDevicePixels() const
    {
        return static_cast<int>(std::lround(kMenuBarHeight * std::max(1.0, g_askedScale)));
    }

private:
    ScriptedSource m_source;
    MainWindow m_window;
    bool m_shown = false;
};

TEST(ScaleFactor, TheWindowOpensAtTheFactorWithTheLayoutInProportion)
{
    ScaledWindow f;
    ASSERT_TRUE(f.shown());
    const QImage image = f.grab();
    const int menuBar = f.menuBarDevicePixels();
    EXPECT_NEAR(image.width(), kClientWidthPixels * g_askedScale, 1.0);
    EXPECT_NEAR(image.height(), menuBar + kClientHeightPixels * g_askedScale, 1.0);
    expectLaidOut(image, g_askedScale, menuBar, "as opened");
}

TEST(ScaleFactor, AnEnlargedWindowZoomsTheWholeLayout)
{
    ScaledWindow f;
    ASSERT_TRUE(f.shown());
    // Half as large again, in the window's own units: the client area zooms by 1.5.
    const QSize opened = f.window().size();
    const int menuBar = f.window().height() - f.window().centralWidget()->height();
    f.window().resize(opened.width() * 3 / 2, menuBar + (opened.height() - menuBar) * 3 / 2);
    QApplication::processEvents();
    const QImage image = f.grab();
    expectLaidOut(image, 1.5 * g_askedScale, f.menuBarDevicePixels(), "enlarged");
}

// Only a number between 0 and 1 is taken from Qt; anything else is left for Qt to read or refuse.
TEST(ScaleFactor, OnlyAFactorBelowOneIsTakenFromQt)
{
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    const struct
    {
        const char* set;
        double zoom;
        bool taken;
    } cases[] = { { "0.5", 0.5, true }, { "0.75", 0.75, true }, { " 0.25 ", 0.25, true },
        { "1", 1.0, false }, { "2", 1.0, false }, { "0", 1.0, false }, { "-0.5", 1.0, false },
        { "0,5", 1.0, false }, { "", 1.0, false } };
    for (const auto& c : cases) {
        qputenv("QT_SCALE_FACTOR", c.set);
        EXPECT_EQ(takeScaleFactorBelowOne(), c.zoom) << "'" << c.set << "'";
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !c.taken) << "'" << c.set << "'";
    }
    qunsetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(takeScaleFactorBelowOne(), 1.0) << "none set";
    if (!before.isNull())
        qputenv("QT_SCALE_FACTOR", before);
}

// The application object exists only while tests run, so that listing the tests needs no
// display.
class QtEnvironment : public testing::Environment
{
public:
    QtEnvironment(int& argc, char** argv)
        : m_argc(argc)
        , m_argv(argv)
    { }
    void SetUp() override
    {
        g_askedScale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        g_openingZoom = takeScaleFactorBelowOne();
        m_app = new QApplication(m_argc, m_argv);
        installQtTranslation(environmentLocale().language);
    }
    void TearDown() override { delete m_app; }

private:
    int& m_argc;
    char** m_argv;
    QApplication* m_app = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new QtEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
