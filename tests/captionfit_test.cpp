/*
 * Gives LabelFace a caption and a label size for each JSON case and compares the stretch and pixel
 * size of the font it picks. The style and the default size come from the control table; the case
 * supplies the caption, the expected numbers and, where it needs one, another width.
 */
#include "scene/controltable.h"
#include "ui/labelface.h"

#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The cases the web page's browser test checks too, from the one file both read.
QJsonObject captionFitCases()
{
    QFile file(QStringLiteral(CAPTION_FIT_CASES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::optional<ControlRow> rowNamed(const QString& name)
{
    for (const ControlRow& row : kControlTable) {
        if (QString::fromStdString(controlIdText(row.id)) == name)
            return row;
    }
    return std::nullopt;
}

} // namespace

TEST(CaptionFit, EveryCaseFitsAsTheSharedTableSays)
{
    const QJsonObject table = captionFitCases();
    const QJsonArray cases = table.value("cases").toArray();
    ASSERT_FALSE(cases.isEmpty()) << "no cases in " << CAPTION_FIT_CASES;
    // A table without this entry reads as 0, and the stretch would then have to match exactly.
    const int tolerance = table.value("stretchTolerance").toInt();
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const std::string name = c.value("name").toString().toStdString();
        const auto row = rowNamed(c.value("control").toString());
        // The row gives the size and the style builds the face; a row may have no style, so both
        // are checked before they are dereferenced.
        ASSERT_TRUE(row && row->style) << name;

        LabelFace face(*row->style);
        // The cases are worked out for the substitute face the tests' machine has.
        ASSERT_EQ(QFontInfo(face.font()).family(), QStringLiteral("Liberation Sans")) << name;
        face.setCaption(c.value("caption").toString());
        QWidget label;
        const int height = row->rect().height / kTwipsPerPixel;
        label.resize(c.value("width").toInt(row->rect().width / kTwipsPerPixel), height);
        const QFont& font = face.fontFor(label);
        // A font with no stretch set reports AnyStretch, which is 0. Counted as 100, the
        // unstretched width, it can be compared with the table's percentages.
        const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
        EXPECT_NEAR(stretch, c.value("stretch").toInt(), tolerance) << name;
        EXPECT_EQ(font.pixelSize(), c.value("pixelSize").toInt()) << name;
    }
}
