#include "introductiontext.h"

#include <algorithm>

namespace introduction {

std::string title(Language language)
{
    const auto line = std::find_if(
        kLines.begin(), kLines.end(), [](const Line& l) { return l.role == Role::Title; });
    return line == kLines.end() ? std::string() : std::string(textFor(line->text, language));
}

std::string plainText(Language language)
{
    std::string text;
    for (const Line& line : kLines) {
        if (!text.empty())
            text += line.role == Role::Continued ? ' ' : '\n';
        text += textFor(line.text, language);
    }
    return text;
}

} // namespace introduction
