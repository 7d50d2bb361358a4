#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"

#include <cmath>
#include <gtest/gtest.h>

// Runs with QT_SCALE_FACTOR=2: a device pixel ratio of 2, as on a dense screen.

namespace {

TEST(DenseScreen, TheWindowIsDrawnAtDeviceResolution)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    const QPixmap grabbed = f.window().grab();
    ASSERT_EQ(grabbed.devicePixelRatio(), 2.0);
    const QImage image = grabbed.toImage();
    ASSERT_EQ(image.size(), QSize(kClientWidthPixels, kClientHeightPixels) * 2);

    // Across the middle branch between R(2) and voltage source 1: two device pixels of pure
    // black, white on both sides, no grey of an image scaled up.
    const circuit::Resistor& r2 = circuit::kResistors[2];
    const QPoint wire
        = circuitPixel(r2.lead2[0].x,
              (r2.bottom + circuit::kSources[1].centre.y - circuit::kSourceRadius) / 2)
        * 2;
    std::vector<QRgb> row;
    for (int x = wire.x() - 10; x < wire.x() + 10; ++x)
        row.push_back(image.pixel(x, wire.y()));
    int black = 0;
    for (const QRgb p : row) {
        EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255))
            << QColor(p).name().toStdString();
        black += p == qRgb(0, 0, 0);
    }
    EXPECT_EQ(black, 2);

    // Text is rendered at device resolution: its strokes reach pure black somewhere.
    const QRect button = originalPixels(controlRow({ ControlName::Label1, 0 }).rect());
    int darkest = 255;
    for (int yy = button.top() * 2 + 2; yy < button.bottom() * 2 - 2; ++yy)
        for (int x = button.left() * 2 + 2; x < button.right() * 2 - 2; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, yy)));
    EXPECT_LT(darkest, 100) << "the caption of Schritt 1";
}

} // namespace
