#include "scene/introductiontext.h"

#include "scene/circuitlayouts.h"
#include "scene/germantexts.h"
#include "scene/steprows.h"

#include <algorithm>
#include <cmath>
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
    return lineOf(textFor(line.text, Language::German), line.number);
}

namespace {

// The words of a paragraph on lines no wider than most, each line as full as it goes; a word
// wider than that stands on a line of its own.
std::vector<std::string> wrapped(
    std::string_view paragraph, double most, int height, int x, const TextWidth& width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        const std::size_t space = paragraph.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        const std::string_view word = paragraph.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        const std::string longer
            = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && x + width(longer, height) > most) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

constexpr double kPitch = 57.5;

} // namespace

TextId textOn(TextId text, int circuitNumber)
{
    if (text == TextId::IntroductionButtons
        && circuit::stepCount(circuit::layoutOf(circuitNumber)) == 2)
        return TextId::IntroductionButtonsTwoSteps;
    return text;
}

std::vector<PlacedLine> placedLines(Language language, const TextWidth& width, int circuitNumber)
{
    std::vector<PlacedLine> placed;
    const bool german = language == Language::German;
    const auto fixed
        = [&](const Line& line) { return german && textOn(line.text, circuitNumber) == line.text; };
    if (std::all_of(kLines.begin(), kLines.end(), fixed)) {
        for (const Line& line : kLines)
            placed.push_back({ line.top, line.x, line.height, std::string(lineText(line)),
                line.role, line.colour });
        return placed;
    }
    double most = 0;
    for (const Line& line : kLines)
        most = std::max(most, line.x + width(lineText(line), line.height));
    // A German line may run past the panel's edge, where it is cut off; none of these does.
    most = std::min(most, kWidth);

    // Where the German introduction put the previous paragraph's first line and its lowest one so
    // far, and where this language's went.
    int germanFirst = 0, germanLast = 0, first = 0, last = 0;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line& line = kLines[i];
        if (line.number != 1)
            continue;
        // The paragraph's German lines, this one first.
        std::vector<Line> germanLines { line };
        for (std::size_t j = i + 1; j < kLines.size(); ++j) {
            if (kLines[j].text == line.text && kLines[j].number > 1)
                germanLines.push_back(kLines[j]);
            else if (kLines[j].text == line.text)
                break;
        }
        int germanEnd = line.top;
        for (const Line& german : germanLines)
            germanEnd = std::max(germanEnd, german.top);
        int top = line.top;
        if (i > 0 && line.top == germanFirst)
            top = first; // beside its list number, on the number's row
        else if (i > 0)
            top = std::max(line.top, last + (line.top - germanLast));
        if (fixed(line)) {
            for (const Line& german : germanLines) {
                const int lineTop = top + (german.top - line.top);
                placed.push_back({ lineTop, german.x, german.height, std::string(lineText(german)),
                    german.role, german.colour });
                last = std::max(last, lineTop);
            }
        } else {
            const std::vector<std::string> lines
                = wrapped(textFor(textOn(line.text, circuitNumber), language), most, line.height,
                    line.x, width);
            for (std::size_t n = 0; n < lines.size(); ++n) {
                const int lineTop
                    = top + static_cast<int>(std::lround(static_cast<double>(n) * kPitch));
                placed.push_back({ lineTop, line.x, line.height, lines[n],
                    n == 0 ? line.role : Role::Continued, line.colour });
                last = std::max(last, lineTop);
            }
        }
        germanFirst = line.top;
        germanLast = std::max(germanLast, germanEnd);
        first = top;
    }
    return placed;
}

std::string title(Language language)
{
    const auto line = std::find_if(
        kLines.begin(), kLines.end(), [](const Line& l) { return l.role == Role::Title; });
    return line == kLines.end() ? std::string() : std::string(textFor(line->text, language));
}

// Each text once, at its first line; its own line breaks read as spaces.
std::string plainText(Language language, int circuitNumber)
{
    std::string text;
    for (const Line& line : kLines) {
        if (line.number != 1)
            continue;
        if (!text.empty())
            text += line.role == Role::Continued ? ' ' : '\n';
        const std::string_view paragraph = textFor(textOn(line.text, circuitNumber), language);
        std::replace_copy(paragraph.begin(), paragraph.end(), std::back_inserter(text), '\r', ' ');
    }
    return text;
}

} // namespace introduction
