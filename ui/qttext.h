#pragma once

#include "texts.h"

#include <QString>

// A text of the text table as Qt takes it.
inline QString qtText(TextId id, Language language)
{
    const std::string_view text = textFor(id, language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
