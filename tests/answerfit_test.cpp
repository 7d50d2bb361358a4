/*
 * Runs fitAnswer on cases read from a JSON file and compares the left edge, width and pixel size
 * it returns. Each case names a control, whose cell and reach come from the program's own tables
 * and are scaled by the case's zoom before the call. A second test compares those reaches with the
 * cells directly, in unscaled twips.
 */
#include "scene/answerfit.h"
#include "scene/controltable.h"
#include "ui/layoutscale.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The cases the web page's test checks too, from the one file both read.
QJsonObject answerFitCases()
{
    QFile file(QStringLiteral(ANSWER_FIT_CASES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Matches on the printed id, such as "cli2(3)". A name without a match gives nullopt, and the test
// stops there because it needs the id for both rectangles.
std::optional<ControlId> cellNamed(const QString& name)
{
    for (const ControlRow& row : kControlTable) {
        if (QString::fromStdString(controlIdText(row.id)) == name)
            return row.id;
    }
    return std::nullopt;
}

} // namespace

TEST(AnswerFit, EveryCaseFitsAsTheSharedTableSays)
{
    const QJsonArray cases = answerFitCases().value("cases").toArray();
    // An unreadable file or broken JSON arrives here as an empty array; without this check the
    // loop would run zero times and the test would pass.
    ASSERT_FALSE(cases.isEmpty()) << "no cases in " << ANSWER_FIT_CASES;
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const std::string name = c.value("name").toString().toStdString();
        const auto id = cellNamed(c.value("control").toString());
        ASSERT_TRUE(id) << name;
        const LayoutScale layout(c.value("zoom").toDouble(), {});
        const QRect cell = layout.map(controlRow(*id).rect());
        const QRect reach = layout.map(answerReach(*id));
        const double perPixel = c.value("widthPerPixel").toDouble();
        // The text width is a plain multiple of the size instead of a font's measure: at 6.5 per
        // pixel, size 12 is 78 wide. No font is needed for it.
        const AnswerFit fit = fitAnswer(cell.left(), cell.width(), reach.left(), reach.width(),
            c.value("frame").toInt(), c.value("pixelSize").toInt(),
            [&](int pixelSize) { return perPixel * pixelSize; });
        EXPECT_EQ(fit.left, c.value("left").toInt()) << name;
        EXPECT_EQ(fit.width, c.value("width").toInt()) << name;
        EXPECT_EQ(fit.pixelSize, c.value("fittedPixelSize").toInt()) << name;
    }
}

// The reaches lie in the client area and hold their cells at every row.
TEST(AnswerFit, EveryReachHoldsItsCell)
{
    for (const AnswerReach& reach : kAnswerReaches) {
        for (int row = 0; row <= kLastResultRow; ++row) {
            const ControlId id { reach.column, row };
            const TwipsRect cell = controlRow(id).rect();
            const TwipsRect r = answerReach(id);
            EXPECT_LE(r.left, cell.left) << controlIdText(id);
            EXPECT_GE(r.left + r.width, cell.left + cell.width) << controlIdText(id);
            EXPECT_EQ(r.top, cell.top) << controlIdText(id);
            EXPECT_EQ(r.height, cell.height) << controlIdText(id);
            EXPECT_LE(r.left + r.width, kClientWidthTwips) << controlIdText(id);
        }
    }
}
