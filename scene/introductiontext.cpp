#include "introductiontext.h"

#include <algorithm>

namespace introduction {

std::string title()
{
    const auto line = std::find_if(
        kLines.begin(), kLines.end(), [](const Line& l) { return l.role == Role::Title; });
    return line == kLines.end() ? std::string() : std::string(textFor(line->text));
}

std::string plainText()
{
    std::string text;
    for (const Line& line : kLines) {
        if (!text.empty())
            text += line.role == Role::Continued ? ' ' : '\n';
        text += textFor(line.text);
    }
    return text;
}

} // namespace introduction
