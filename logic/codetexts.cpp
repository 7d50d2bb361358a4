#include "logic/codetexts.h"

#include "logic/practicewording.h"

namespace {

// "U+200B": how a character is named whether or not it can be seen.
std::string codePointName(char32_t point)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    for (int shift = point > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        hex += kDigits[(point >> shift) & 0xF];
    return "U+" + hex;
}

// Characters a reader cannot see, or that would move or break the text around them, are named by
// their code point alone.
bool showsItself(char32_t point)
{
    return point > 0x20 && point != 0x7F && !(point >= 0x80 && point < 0xA1) && point != 0xAD
        && !(point >= 0x2000 && point <= 0x200F) && !(point >= 0x2028 && point <= 0x202F)
        && !(point >= 0x2060 && point <= 0x206F) && point != 0xFEFF && point != 0xFFFD;
}

} // namespace

std::string codeProblemMessage(std::string_view typed, CodeProblem problem, Language language)
{
    if (problem != CodeProblem::UnknownCharacter)
        return std::string(codeProblemText(problem, language));
    const auto foreign = firstForeignCharacter(typed);
    if (!foreign)
        return std::string(codeProblemText(problem, language));
    const std::string name = showsItself(foreign->codePoint)
        ? fillIn(textFor(TextId::CodeCharacterShown, language),
            { { "Character", foreign->text }, { "CodePoint", codePointName(foreign->codePoint) } })
        : codePointName(foreign->codePoint);
    return fillIn(
        textFor(foreign->lookAlike ? TextId::CodeLookAlikeCharacter : TextId::CodeForeignCharacter,
            language),
        { { "Character", name }, { "Position", std::to_string(foreign->position) } });
}
