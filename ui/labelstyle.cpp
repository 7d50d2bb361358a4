#include "labelstyle.h"

#include "fontfamilies.h"

#include <algorithm>
#include <cmath>

namespace {

// Liberation Sans (like Arial) sets the labels' texts a few per cent wider than MS Sans Serif, for
// which the labels were sized: "12 mA" would no longer fit its 32 pixels and wrap. Condensing the
// substitute a little keeps every value on its line.
constexpr int kSubstituteStretch = 94;

const QString kOriginalFace = QStringLiteral("MS Sans Serif");

const QStringList& labelFamilies()
{
    return installedFamily({ kOriginalFace, QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial"), QStringLiteral("sans-serif") });
}

} // namespace

QFont labelFont(const LabelStyle& style, double zoom)
{
    QFont font;
    const QStringList& families = labelFamilies();
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    if (families.front() != kOriginalFace)
        font.setStretch(kSubstituteStretch);
    // 8.25 pt is 11 px and 9.75 pt is 13 px at 96 pixels per inch.
    const double pixels = std::round(style.pointsTimes100 * 96.0 / 7200.0);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * zoom))));
    font.setBold(style.bold);
    return font;
}

QColor textColour(TextColour colour, const QPalette& palette)
{
    switch (colour) {
    case TextColour::Red:
        return QColor(0xFF, 0x00, 0x00);
    case TextColour::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case TextColour::Black:
        break;
    }
    return Qt::black;
}
