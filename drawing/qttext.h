#pragma once

#include "scene/texts.h"

#include <QString>
#include <string_view>

// A text of the text table as Qt takes it.
inline QString qtText(TextId id, Language language)
{
    const std::string_view text = textFor(id, language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the text table, or a part of one such as a line, as Qt takes it.
inline QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
