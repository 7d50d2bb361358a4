#include "introductiontext.h"

#include "germantexts.h"

#include <algorithm>
#include <iterator>

namespace introduction {

namespace {

// Whether kLines places every line of the German texts it shows, and names no line a text does
// not have. A list number may stand more than once.
constexpr bool placesEveryLine(const TextTable& table)
{
    const auto placed = [](TextId text, int number) {
        return std::any_of(kLines.begin(), kLines.end(),
            [&](const Line& line) { return line.text == text && line.number == number; });
    };
    for (const Line& line : kLines) {
        const int count = lineCount(table[static_cast<std::size_t>(line.text)].text);
        if (line.number < 1 || line.number > count)
            return false;
        for (int number = 1; number <= count; ++number) {
            if (!placed(line.text, number))
                return false;
        }
    }
    return true;
}

static_assert(placesEveryLine(kGermanTexts));

} // namespace

std::string_view lineText(const Line& line)
{
    return lineOf(textFor(line.text), line.number);
}

std::string title()
{
    const auto line = std::find_if(
        kLines.begin(), kLines.end(), [](const Line& l) { return l.role == Role::Title; });
    return line == kLines.end() ? std::string() : std::string(textFor(line->text));
}

// Each text once, at its first line; its own line breaks read as spaces.
std::string plainText()
{
    std::string text;
    for (const Line& line : kLines) {
        if (line.number != 1)
            continue;
        if (!text.empty())
            text += line.role == Role::Continued ? ' ' : '\n';
        const std::string_view paragraph = textFor(line.text);
        std::replace_copy(paragraph.begin(), paragraph.end(), std::back_inserter(text), '\r', ' ');
    }
    return text;
}

} // namespace introduction
