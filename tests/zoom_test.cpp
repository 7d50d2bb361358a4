#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/sourcechoice.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Points of the original 622 x 444 layout whose colour is solid: wires, leads, the short-circuit
// lines, button fills and borders, the white of a cover. A zoomed window must show the same
// colour at the zoomed place.
std::vector<QPoint> solidProbes()
{
    std::vector<QPoint> probes;
    for (const circuit::Wire& wire : circuit::kWires) {
        const auto a = wire.points[0];
        const auto b = wire.points[1];
        probes.push_back(circuitPixel((a.x + b.x) / 2.0, (a.y + b.y) / 2.0));
    }
    for (int i = 0; i < 5; ++i) {
        const QRect button = originalPixels(controlRow({ ControlName::Label1, i }).rect());
        probes.push_back({ button.left() + 3, button.bottom() - 3 });
        probes.push_back({ button.left(), button.center().y() });
        probes.push_back({ button.center().x(), button.bottom() });
    }
    // The short-circuit lines over the voltage sources.
    for (const circuit::Source& s : { circuit::kSources[1], circuit::kSources[2] })
        probes.push_back(circuitPixel(s.centre.x, s.centre.y));
    return probes;
}

void resizeAndSettle(Form1& window, QSize size)
{
    window.resize(size);
    QApplication::processEvents();
}

TEST(Zoom, AnEnlargedWindowShowsTheSameLayoutAtTheZoomedPlaces)
{
    struct Case
    {
        QSize window;
        double scale;
        QPoint origin;
    };
    const Case cases[] = {
        { { 1244, 888 }, 2.0, { 0, 0 } },
        { { 933, 666 }, 1.5, { 0, 0 } },
        { { 1000, 444 }, 1.0, { 189, 0 } }, // wider than the layout: centred on white
        { { 1244, 1000 }, 2.0, { 0, 56 } },
    };
    for (const Case& c : cases) {
        WindowFixture f(workedExampleDraws());
        f.revealExercise();
        f.clickButton(0);
        const QImage original = f.grab();
        resizeAndSettle(f.window(), c.window);
        const QImage zoomed = f.grab();
        ASSERT_EQ(zoomed.size(), c.window);
        for (const QPoint& p : solidProbes()) {
            // The pixel's zoomed square, widened by one pixel: at the original size every place
            // is rounded to whole pixels, which zooming turns into up to a pixel of difference.
            const QRect square(QPoint(c.origin.x() + static_cast<int>(p.x() * c.scale) - 1,
                                   c.origin.y() + static_cast<int>(p.y() * c.scale) - 1),
                QPoint(c.origin.x() + static_cast<int>((p.x() + 1) * c.scale),
                    c.origin.y() + static_cast<int>((p.y() + 1) * c.scale)));
            const QRgb expected = original.pixel(p);
            bool found = false;
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    found = found || zoomed.pixel(x, y) == expected;
            EXPECT_TRUE(found) << "window " << c.window.width() << "x" << c.window.height()
                               << ", probe " << p.x() << "," << p.y() << " "
                               << QColor(expected).name().toStdString();
        }
        if (c.origin.x() > 0) {
            EXPECT_EQ(zoomed.pixel(c.origin.x() / 2, 200), qRgb(255, 255, 255)) << "white margin";
        }
    }
}

TEST(Zoom, ClicksLandOnTheZoomedButtons)
{
    WindowFixture f(workedExampleDraws());
    resizeAndSettle(f.window(), { 1244, 888 });
    f.doubleClickAt(controlCentre({ ControlName::Picture1 }) * 2);
    ASSERT_FALSE(f.window().control({ ControlName::Picture1 })->isVisible());
    // Where Schritt 2 was at the original size now lies Schritt 1.
    f.clickAt(controlCentre({ ControlName::Label1, 1 }));
    EXPECT_EQ(f.label(ControlName::cli1, 0)->caption(), QString());
    f.clickAt(controlCentre({ ControlName::Label1, 0 }) * 2);
    EXPECT_EQ(f.label(ControlName::cli1, 0)->caption(), QStringLiteral("12"));
}

TEST(Zoom, FontsGrowWithTheLayoutAndReturnAtTheOriginalSize)
{
    WindowFixture f(workedExampleDraws());
    const QImage original = f.grab();
    resizeAndSettle(f.window(), { 1244, 888 });
    EXPECT_EQ(f.label(ControlName::clr, 0)->font().pixelSize(), 22);
    EXPECT_EQ(f.button(0)->font().pixelSize(), 26);
    resizeAndSettle(f.window(), { kClientWidthPixels, kClientHeightPixels });
    EXPECT_EQ(f.label(ControlName::clr, 0)->font().pixelSize(), 11);
    EXPECT_EQ(f.grab(), original) << "pixel for pixel as before";
}

// The widest texts each label can show: the largest values, and every caption of a button.
std::vector<std::pair<ControlId, QString>> widestTexts()
{
    std::vector<std::pair<ControlId, QString>> texts;
    for (int i = 0; i < 5; ++i)
        texts.push_back({ { ControlName::clr, i }, QStringLiteral("6,8 kOhm") });
    texts.push_back({ { ControlName::cle, 0 }, QStringLiteral("24 mA") });
    for (int i = 1; i < 3; ++i)
        texts.push_back({ { ControlName::cle, i }, QStringLiteral("24 V") });
    for (int row = 0; row < 4; ++row) {
        texts.push_back({ { ControlName::cli1, row }, QStringLiteral("24,00") });
        texts.push_back({ { ControlName::cli2, row }, QStringLiteral("-16,00") });
        texts.push_back({ { ControlName::cli3, row }, QStringLiteral("-16,00") });
    }
    return texts;
}

// Whether text, laid out as a label lays it out, stays on one line inside width.
bool staysOnOneLine(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    const QRect laidOut = metrics.boundingRect(
        QRect(0, 0, width, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return laidOut.height() < 2 * metrics.lineSpacing() && laidOut.width() <= width;
}

// Run with the installed fonts and again with a font set-up that offers only DejaVu, whose faces
// are much wider than the ones the labels were sized for.
TEST(Zoom, EveryOneLineLabelKeepsItsWholeTextAtEveryZoom)
{
    WindowFixture f(workedExampleDraws());
    const auto texts = widestTexts();
    for (const auto& [id, text] : texts)
        f.label(id.name, id.index)->setCaption(text);
    for (double zoom = 1.0; zoom <= 3.0; zoom += 0.01) {
        resizeAndSettle(f.window(),
            { static_cast<int>(std::ceil(kClientWidthPixels * zoom)),
                static_cast<int>(std::ceil(kClientHeightPixels * zoom)) });
        for (const auto& [id, text] : texts) {
            ControlLabel* label = f.label(id.name, id.index);
            ASSERT_TRUE(staysOnOneLine(label->paintedFont(), text, label->width()))
                << controlIdText(id) << " \"" << text.toStdString() << "\" at zoom " << zoom;
        }
        for (int i = 0; i < 5; ++i) {
            StepButton* button = f.button(i);
            ASSERT_TRUE(staysOnOneLine(button->paintedFont(), button->caption(), button->width()))
                << button->caption().toStdString() << " at zoom " << zoom;
        }
    }
}

// What the self-check mode shows that could collide, in the client area's coordinates: every
// visible label with a caption (the names among them), the step buttons, and the signs of the
// sources' marks.
std::vector<std::pair<std::string, QRect>> shownRects(WindowFixture& f)
{
    std::vector<std::pair<std::string, QRect>> rects;
    for (const ControlRow& row : kControlTable) {
        QWidget* widget = f.window().control(row.id);
        const bool label = row.kind == ControlKind::Label && !f.window().caption(row.id).isEmpty();
        if (widget->isVisible() && (label || row.kind == ControlKind::StepButton))
            rects.emplace_back(controlIdText(row.id), widget->geometry());
    }
    for (int source = 0; source < 3; ++source) {
        const SourceChoice* choice = f.window().sourceChoice(source);
        if (choice != nullptr && choice->isVisible() && choice->mark() != AnswerMark::None)
            rects.emplace_back("sign of source " + std::to_string(source),
                choice->signRect().translated(choice->pos()));
    }
    return rects;
}

// In the self-check mode, with the names beside the values and the sources' marks after a check
// with nothing chosen (the current source's in step 2, the voltage sources' in step 1), nothing
// shown overlaps anything else at any zoom; each name stays left of its resistance's value or
// above its source's, and each source's choice lies on its cover.
TEST(Zoom, InTheSelfCheckModeNothingShownOverlapsAtAnyZoom)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    f.window().chooseMode(ExerciseMode::Practice);
    Exercise& exercise = f.window().exercise();
    for (const int step : { 0, 1 }) {
        f.clickButton(step);
        exercise.Check_Click();
        for (const double zoom : { 1.0, 1.25, 1.5, 1.73, 2.0, 2.5, 3.0 }) {
            resizeAndSettle(f.window(),
                { static_cast<int>(std::ceil(kClientWidthPixels * zoom)),
                    static_cast<int>(std::ceil(kClientHeightPixels * zoom)) });
            SCOPED_TRACE(testing::Message() << "step " << step + 1 << ", zoom " << zoom);
            const auto rects = shownRects(f);
            // The instruction, five buttons, eight values, eight names, two signs, and the
            // results of the rows before.
            EXPECT_EQ(rects.size(), 24u + 3u * static_cast<unsigned>(step));
            for (std::size_t i = 0; i < rects.size(); ++i) {
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    EXPECT_FALSE(rects[i].second.intersects(rects[j].second))
                        << rects[i].first << " and " << rects[j].first;
                }
            }
            const auto geometry = [&](ControlName name, int index) {
                return f.window().control({ name, index })->geometry();
            };
            for (int r = 0; r < 5; ++r) {
                const QRect name = geometry(ControlName::clrName, r);
                const QRect value = geometry(ControlName::clr, r);
                EXPECT_TRUE(f.window().control({ ControlName::clrName, r })->isVisible());
                EXPECT_LT(name.right(), value.left()) << "R" << r;
                EXPECT_TRUE(name.top() <= value.bottom() && value.top() <= name.bottom())
                    << "R" << r;
            }
            for (int e = 0; e < 3; ++e) {
                const QRect name = geometry(ControlName::cleName, e);
                const QRect value = geometry(ControlName::cle, e);
                EXPECT_TRUE(f.window().control({ ControlName::cleName, e })->isVisible());
                EXPECT_LT(name.bottom(), value.top()) << "source " << e;
                EXPECT_TRUE(name.left() <= value.right() && value.left() <= name.right())
                    << "source " << e;
                EXPECT_EQ(f.window().sourceChoice(e)->geometry(), geometry(ControlName::Label2, e));
            }
        }
        exercise.Reveal_Click();
        exercise.Reveal_Click();
        resizeAndSettle(f.window(), { kClientWidthPixels, kClientHeightPixels });
    }
}

} // namespace
