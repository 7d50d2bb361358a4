#pragma once

#include "colour.h"
#include "texts.h"

#include <array>
#include <string>

// The introduction as data, in its own logical space of 1917 x 1715 units, y downwards. Every
// line names its text (texts.h) and says where it stands in the text read aloud. Every line is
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
    TextId text;
    Role role;
    Rgb colour = kBlack;
};

// The filled bar under the title.
inline constexpr int kBarLeft = 0, kBarTop = 60, kBarRight = 1229, kBarBottom = 66;
inline constexpr Rgb kBarColour = kBlack;

// clang-format off
inline constexpr std::array<Line, 26> kLines { {
    { 0, 0, 58, TextId::IntroductionTitle, Role::Title },

    { 125, 0, 50, TextId::IntroductionAbout1, Role::Paragraph },
    { 182, 0, 50, TextId::IntroductionAbout2, Role::Continued },
    { 240, 0, 50, TextId::IntroductionAbout3, Role::Continued },
    { 297, 0, 50, TextId::IntroductionAbout4, Role::Continued },
    { 355, 0, 50, TextId::IntroductionAbout5, Role::Continued },

    { 470, 0, 50, TextId::IntroductionAlgorithm1, Role::Paragraph },
    { 527, 0, 50, TextId::IntroductionAlgorithm2, Role::Continued },
    { 585, 0, 50, TextId::IntroductionAlgorithm3, Role::Continued },

    { 700, 0, 50, TextId::ListNumber1, Role::ListNumber },
    { 700, 147, 50, TextId::ChooseSource, Role::Continued },
    { 757, 0, 50, TextId::ListNumber2, Role::ListNumber },
    { 757, 150, 50, TextId::DeactivateOthers1, Role::Continued },
    { 815, 150, 50, TextId::DeactivateOthers2, Role::Continued },
    // The second list numbers from 1 again.
    { 872, 0, 50, TextId::ListNumber1, Role::ListNumber },
    { 872, 150, 50, TextId::ComputeEffect, Role::Continued },
    { 930, 0, 50, TextId::ListNumber2, Role::ListNumber },
    { 930, 150, 50, TextId::NextSource, Role::Continued },
    { 987, 0, 50, TextId::ListNumber3, Role::ListNumber },
    { 987, 150, 50, TextId::AddPartialResults1, Role::Continued },
    { 1045, 150, 50, TextId::AddPartialResults2, Role::Continued },

    { 1217, 0, 50, TextId::IntroductionButtons1, Role::Paragraph },
    { 1275, 0, 50, TextId::IntroductionButtons2, Role::Continued },
    { 1332, 0, 50, TextId::IntroductionButtons3, Role::Continued },
    { 1390, 0, 50, TextId::IntroductionButtons4, Role::Continued },

    { 1622, 973, 83, TextId::StartRequest, Role::Paragraph, kRed },
} };
// clang-format on

// The title, for a screen reader's name of the panel.
std::string title(Language language);

// The introduction as plain text, for a screen reader: the title and every paragraph and list
// item on a line of its own, the lines of each joined with a space.
std::string plainText(Language language);

} // namespace introduction
