#pragma once

#include "scene/colour.h"
#include "scene/texts.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The introduction as data, in its own logical space of 1917 x 1715 units, y downwards. Every
// line names its paragraph's or list item's text (texts.h) and which of that text's lines it is,
// and says where it stands in the text read aloud. Every line is
// "Times New Roman" bold; its anchor is the top-left corner of its first character, its
// height the character height. Empty lines lie at y = 67, 412, 642, 1102, 1160, 1447, 1505 and
// 1562; the pitch is 57 or 58 units.

namespace introduction {

inline constexpr double kWidth = 1917;
inline constexpr double kHeight = 1715;

inline constexpr Rgb kBackground = kWhite;

// Where a line stands in the text as it is read: the title, the first line of a paragraph, the
// number of a list item, or a line that goes on with the paragraph or item before it.
enum class Role { Title, Paragraph, ListNumber, Continued };

struct Line
{
    int top;
    int x;
    int height; // character height
    TextId text; // the whole paragraph or list item
    int number; // which of its lines, from 1
    Role role;
    Rgb colour = kBlack;
};

// The filled bar under the title.
inline constexpr int kBarLeft = 0, kBarTop = 60, kBarRight = 1229, kBarBottom = 66;
inline constexpr Rgb kBarColour = kBlack;

// clang-format off
inline constexpr std::array<Line, 26> kLines { {
    { 0, 0, 58, TextId::IntroductionTitle, 1, Role::Title },

    { 125, 0, 50, TextId::IntroductionAbout, 1, Role::Paragraph },
    { 182, 0, 50, TextId::IntroductionAbout, 2, Role::Continued },
    { 240, 0, 50, TextId::IntroductionAbout, 3, Role::Continued },
    { 297, 0, 50, TextId::IntroductionAbout, 4, Role::Continued },
    { 355, 0, 50, TextId::IntroductionAbout, 5, Role::Continued },

    { 470, 0, 50, TextId::IntroductionAlgorithm, 1, Role::Paragraph },
    { 527, 0, 50, TextId::IntroductionAlgorithm, 2, Role::Continued },
    { 585, 0, 50, TextId::IntroductionAlgorithm, 3, Role::Continued },

    { 700, 0, 50, TextId::ListNumber1, 1, Role::ListNumber },
    { 700, 147, 50, TextId::ChooseSource, 1, Role::Continued },
    { 757, 0, 50, TextId::ListNumber2, 1, Role::ListNumber },
    { 757, 150, 50, TextId::DeactivateOthers, 1, Role::Continued },
    { 815, 150, 50, TextId::DeactivateOthers, 2, Role::Continued },
    // The second list numbers from 1 again.
    { 872, 0, 50, TextId::ListNumber1, 1, Role::ListNumber },
    { 872, 150, 50, TextId::ComputeEffect, 1, Role::Continued },
    { 930, 0, 50, TextId::ListNumber2, 1, Role::ListNumber },
    { 930, 150, 50, TextId::NextSource, 1, Role::Continued },
    { 987, 0, 50, TextId::ListNumber3, 1, Role::ListNumber },
    { 987, 150, 50, TextId::AddPartialResults, 1, Role::Continued },
    { 1045, 150, 50, TextId::AddPartialResults, 2, Role::Continued },

    { 1217, 0, 50, TextId::IntroductionButtons, 1, Role::Paragraph },
    { 1275, 0, 50, TextId::IntroductionButtons, 2, Role::Continued },
    { 1332, 0, 50, TextId::IntroductionButtons, 3, Role::Continued },
    { 1390, 0, 50, TextId::IntroductionButtons, 4, Role::Continued },

    { 1622, 973, 83, TextId::StartRequest, 1, Role::Paragraph, kRed },
} };
// clang-format on

// The line of a text whose lines part at carriage returns, by its number from 1; empty past the
// text's last line.
constexpr std::string_view lineOf(std::string_view text, int number)
{
    for (int n = 1; n < number; ++n) {
        const std::size_t end = text.find('\r');
        if (end == std::string_view::npos)
            return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\r'));
}

// How many lines a text has, one more than its carriage returns.
constexpr int lineCount(std::string_view text)
{
    int count = 1;
    for (const char c : text)
        count += c == '\r';
    return count;
}

// What one line of the introduction shows: its line of its text.
std::string_view lineText(const Line& line);

// A line as a language's introduction draws it.
struct PlacedLine
{
    int top;
    int x;
    int height; // character height
    std::string text;
    Role role;
    Rgb colour;
};

// How wide a text is drawn at a character height, both in the introduction's units.
using TextWidth = std::function<double(std::string_view text, int height)>;

// The text a line of kLines stands for on a circuit: the sentence on the step buttons names the
// buttons the circuit has, "Schritt 3" only where it has three sources.
TextId textOn(TextId text, int circuitNumber);

// The introduction of a language on a circuit, line by line. The German one of circuit 1 is
// kLines, exactly. Any other keeps its paragraphs and list items, their order, places and faces;
// a German paragraph that kLines places keeps its lines, and every other paragraph breaks at
// spaces wherever a line would reach past the German introduction's widest line or the panel's
// edge. A paragraph with more lines than the German one pushes the ones below it down, each
// keeping its distance from the line above it, and one with fewer leaves the next at its German
// place. Broken lines follow at 57.5 units.
std::vector<PlacedLine> placedLines(
    Language language, const TextWidth& width, int circuitNumber = 1);

// The title, for a screen reader's name of the panel.
std::string title(Language language);

// The introduction on a circuit as plain text, for a screen reader: the title and every
// paragraph and list item on a line of its own, the lines of each joined with a space.
std::string plainText(Language language, int circuitNumber = 1);

} // namespace introduction
