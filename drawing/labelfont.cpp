/*
 * Makes a label's font in two stages: labelFont sets face, weight and zoomed size, then
 * fittedLabelFont narrows a copy until fits accepts the text at the given width.
 */
#include "drawing/labelfont.h"

#include "drawing/fontfamilies.h"
#include "scene/captionfit.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {

const QString kDesignFace = QStringLiteral("MS Sans Serif");

const QStringList& labelFamilies()
{
    return installedFamily({ kDesignFace, QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial"), QStringLiteral("sans-serif") });
}

// Laid out as the label lays it out, wrapped at its width, the text takes one line no wider than
// the label: the page's "no wider than its box", in the desktop's own layout.
bool fits(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    const QRect laidOut = metrics.boundingRect(
        QRect(0, 0, width, 1 << 16), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // A height under two line spacings means one line; the width test catches a single long word,
    // which word wrap cannot break.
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
        font.setStretch(kCaptionFit.substituteStretch);
    // Rounds to whole pixels, 13.75 to 14, and stays at 1 or more because Qt rejects a pixel size
    // of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(labelPixelSize(style) * zoom))));
    font.setBold(style.bold);
    return font;
}

QFont fittedLabelFont(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    if (text.isEmpty())
        return fitted;
    // AnyStretch is 0, so stepping down from it would end the narrowing loop at once; Unstretched
    // is 100.
    if (fitted.stretch() == QFont::AnyStretch)
        fitted.setStretch(QFont::Unstretched);
    const auto tooWide = [&] { return !fits(fitted, text, width); };
    while (tooWide() && fitted.stretch() - kCaptionFit.stretchStep >= kCaptionFit.narrowestStretch)
        fitted.setStretch(fitted.stretch() - kCaptionFit.stretchStep);
    // Shrinks only once narrowing is used up; at the smallest size the text may still be too wide.
    while (tooWide() && fitted.pixelSize() > kCaptionFit.smallestPixelSize)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}
