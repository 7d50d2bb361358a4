/*
 * Makes the font of a label at a zoom and, on request, narrows it until a text stays on one line.
 * labelFont picks the family, stretch and pixel size; fittedLabelFont takes such a font and
 * changes a copy, giving up width first and size only when the narrowest stretch is not enough.
 */
#include "labelfont.h"

#include "fontfamilies.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

const QString kDesignFace = QStringLiteral("MS Sans Serif");

const QStringList& labelFamilies()
{
    return installedFamily({ kDesignFace, QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial"), QStringLiteral("sans-serif") });
}

double widthOf(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Laid out as the label lays it out, wrapped at its width, the text takes one line.
bool fits(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    const QRect laidOut = metrics.boundingRect(
        QRect(0, 0, width, 1 << 16), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // The height shows whether the text wrapped; the width is tested too, since a single long word
    // cannot wrap and would run past the edge.
    return laidOut.height() < 2 * metrics.lineSpacing() && laidOut.width() <= width;
}

} // namespace

QFont labelFont(const LabelStyle& style, double zoom)
{
    QFont font;
    const QStringList& families = labelFamilies();
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    if (families.front() != kDesignFace)
        font.setStretch(kSubstituteStretch);
    // Qt takes only pixel sizes above zero, hence the lower bound of 1 at tiny zooms.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(labelPixelSize(style) * zoom))));
    font.setBold(style.bold);
    return font;
}

QFont fittedLabelFont(const QFont& font, const QString& text, int width)
{
    if (text.isEmpty() || fits(font, text, width))
        return font;
    // Width follows the stretch nearly in proportion; the loops only correct the rounding of
    // glyph advances.
    QFont fitted = font;
    // A font whose stretch was never set reports 0, which would make the product below 0; it
    // counts as the normal 100.
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    // At stretch 94, a text 36 pixels wide for a label of 32 gives 94 * 32 / 36 = 83.6, so 83.
    const int fittingStretch = static_cast<int>(std::floor(stretch * width / widthOf(font, text)));
    fitted.setStretch(std::clamp(fittingStretch, kNarrowestLabelStretch, stretch));
    while (!fits(fitted, text, width) && fitted.stretch() > kNarrowestLabelStretch)
        fitted.setStretch(fitted.stretch() - 1);
    // The size stops at one pixel, so in a label that is narrower still the text can remain too
    // wide.
    while (!fits(fitted, text, width) && fitted.pixelSize() > 1)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}
