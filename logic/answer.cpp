#include "logic/answer.h"

#include "logic/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

enum class Token {
    Digit,
    Separator,
    Space,
    GroupMark,
    Sign,
    Minus,
    Letter,
    Micro,
    ForeignDigit,
    Other
};

struct Piece
{
    Token token;
    char ascii; // the character for ASCII pieces, 0 for the others (the shown separator too)
};

struct Spelling
{
    std::string_view bytes;
    Token token;
};

// The characters beyond ASCII a student's keyboard or a copied number brings along.
constexpr std::array<Spelling, 9> kWideCharacters { {
    { "\u2212", Token::Minus }, // minus sign
    { "\u2013", Token::Minus }, // en dash, what many fonts show for a minus
    { "\u00a0", Token::Space }, // no-break space
    { "\u2009", Token::Space }, // thin space
    { "\u202f", Token::Space }, // narrow no-break space, the grouping of many locales
    { "\u2019", Token::GroupMark }, // right single quotation mark, the Swiss grouping
    { "\u00b5", Token::Micro }, // micro sign
    { "\u03bc", Token::Micro }, // Greek small mu, what many keyboards give for it
    { "\u039c", Token::Micro }, // Greek capital mu, both of them in capitals
} };

// Digits of other scripts, which look like digits but are not the ones the answer is read in:
// Arabic-Indic U+0660..0669, extended Arabic-Indic U+06F0..06F9 and full-width U+FF10..FF19.
bool isForeignDigit(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() >= 2 && byte(0) == 0xD9 && byte(1) >= 0xA0 && byte(1) <= 0xA9)
        return true;
    if (text.size() >= 2 && byte(0) == 0xDB && byte(1) >= 0xB0 && byte(1) <= 0xB9)
        return true;
    return text.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90
        && byte(2) <= 0x99;
}

// Lead bytes of the Latin-1 letters and of Greek, so that "µA" or "Ω" read as letters.
bool isLetterLeadByte(unsigned char c)
{
    return c == 0xC3 || c == 0xCE || c == 0xCF;
}

std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The shown separator, when one is given, comes before any other reading of its bytes.
std::vector<Piece> piecesOf(std::string_view text, std::string_view shownSeparator)
{
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!shownSeparator.empty() && text.substr(at).starts_with(shownSeparator)) {
            pieces.push_back({ Token::Separator, 0 });
            at += shownSeparator.size();
            continue;
        }
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            Token token = Token::Other;
            if (c >= '0' && c <= '9')
                token = Token::Digit;
            else if (c == ',' || c == '.')
                token = Token::Separator;
            else if (c == ' ' || c == '\t')
                token = Token::Space;
            else if (c == '\'')
                token = Token::GroupMark;
            else if (c == '+')
                token = Token::Sign;
            else if (c == '-')
                token = Token::Minus;
            else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                token = Token::Letter;
            pieces.push_back({ token, c });
            ++at;
            continue;
        }
        Token token = isLetterLeadByte(byte) ? Token::Letter : Token::Other;
        std::size_t length = std::min(utf8Length(byte), text.size() - at);
        if (isForeignDigit(text.substr(at)))
            token = Token::ForeignDigit;
        for (const Spelling& wide : kWideCharacters) {
            if (text.substr(at).starts_with(wide.bytes)) {
                token = wide.token;
                length = wide.bytes.size();
                break;
            }
        }
        pieces.push_back({ token, 0 });
        at += length;
    }
    return pieces;
}

bool isUnitLetter(const Piece& piece, char lower)
{
    return piece.token == Token::Letter && (piece.ascii | 0x20) == lower;
}

// Takes the unit off the end of the pieces: mA, A, µA or uA, in any case.
AnswerUnit takeUnit(std::vector<Piece>& pieces)
{
    const std::size_t n = pieces.size();
    if (n == 0 || !isUnitLetter(pieces[n - 1], 'a'))
        return AnswerUnit::None;
    if (n >= 2 && isUnitLetter(pieces[n - 2], 'm')) {
        pieces.resize(n - 2);
        return AnswerUnit::MilliAmpere;
    }
    if (n >= 2 && (isUnitLetter(pieces[n - 2], 'u') || pieces[n - 2].token == Token::Micro)) {
        pieces.resize(n - 2);
        return AnswerUnit::MicroAmpere;
    }
    pieces.resize(n - 1);
    return AnswerUnit::Ampere;
}

int decimalsOf(const std::vector<Piece>& pieces)
{
    const auto separator = std::find_if(pieces.begin(), pieces.end(),
        [](const Piece& piece) { return piece.token == Token::Separator; });
    if (separator == pieces.end())
        return 0;
    return static_cast<int>(std::count_if(
        separator, pieces.end(), [](const Piece& piece) { return piece.token == Token::Digit; }));
}

double inMilliAmpere(double value, AnswerUnit unit)
{
    if (unit == AnswerUnit::Ampere)
        return value * 1000.0;
    if (unit == AnswerUnit::MicroAmpere)
        return value / 1000.0;
    return value;
}

void trimSpaces(std::vector<Piece>& pieces)
{
    while (!pieces.empty() && pieces.back().token == Token::Space)
        pieces.pop_back();
    const auto first = std::find_if(pieces.begin(), pieces.end(),
        [](const Piece& piece) { return piece.token != Token::Space; });
    pieces.erase(pieces.begin(), first);
}

// The digits and the one separator as a double. Up to 15 significant digits the result is the
// double nearest to the decimal, since both the digits and the power of ten are exact then; past
// that it may be one unit in the last place off, which no tolerance here can notice.
double valueOf(const std::vector<Piece>& pieces)
{
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool afterSeparator = false;
    for (const Piece& piece : pieces) {
        if (piece.token == Token::Separator) {
            afterSeparator = true;
            continue;
        }
        const auto digit = static_cast<std::uint64_t>(piece.ascii - '0');
        if (significant < 18) {
            if (digits != 0 || digit != 0) {
                digits = digits * 10 + digit;
                ++significant;
            }
            if (afterSeparator)
                --exponent;
        } else if (!afterSeparator) {
            ++exponent;
        }
    }
    // Powers of ten up to 10^22 are exact doubles.
    constexpr std::array<double, 23> kExactPowers { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    const double mantissa = static_cast<double>(digits);
    const auto magnitude = static_cast<std::size_t>(exponent < 0 ? -exponent : exponent);
    if (magnitude < kExactPowers.size())
        return exponent < 0 ? mantissa / kExactPowers[magnitude]
                            : mantissa * kExactPowers[magnitude];
    return mantissa * std::pow(10.0, exponent);
}

} // namespace

ParsedAnswer parseAnswer(std::string_view text, std::string_view shownSeparator)
{
    // The comma and the point are read as ever; a shown one of another kind besides them.
    if (shownSeparator == "," || shownSeparator == "." || !isTypeableSeparator(shownSeparator))
        shownSeparator = {};
    std::vector<Piece> pieces = piecesOf(text, shownSeparator);
    trimSpaces(pieces);
    if (pieces.empty())
        return { AnswerProblem::Empty };

    if (std::any_of(pieces.begin(), pieces.end(),
            [](const Piece& piece) { return piece.token == Token::ForeignDigit; }))
        return { AnswerProblem::LookAlikeDigits };
    const AnswerUnit unit = takeUnit(pieces);
    if (unit != AnswerUnit::None) {
        trimSpaces(pieces);
        if (pieces.empty())
            return { AnswerProblem::NotANumber };
    }
    const auto has = [&](Token token) {
        return std::any_of(pieces.begin(), pieces.end(),
            [token](const Piece& piece) { return piece.token == token; });
    };
    if (has(Token::Letter) || has(Token::Micro))
        return { AnswerProblem::Letters };

    double sign = 1.0;
    if (pieces.front().token == Token::Sign || pieces.front().token == Token::Minus) {
        sign = pieces.front().token == Token::Minus ? -1.0 : 1.0;
        pieces.erase(pieces.begin());
        trimSpaces(pieces);
    }
    if (pieces.empty() || has(Token::Other) || has(Token::Sign) || has(Token::Minus))
        return { AnswerProblem::NotANumber };

    const auto commas = std::count_if(
        pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.ascii == ','; });
    const auto points = std::count_if(
        pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.ascii == '.'; });
    const auto shown = std::count_if(pieces.begin(), pieces.end(),
        [](const Piece& piece) { return piece.token == Token::Separator && piece.ascii == 0; });
    // Two kinds of separator in one number: one of them groups the digits.
    if ((commas > 0) + (points > 0) + (shown > 0) > 1)
        return { AnswerProblem::GroupSeparator };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Token token = pieces[i].token;
        if (token != Token::Space && token != Token::GroupMark)
            continue;
        // Trimmed at both ends, so a gap always has neighbours.
        if (pieces[i - 1].token == Token::Digit && pieces[i + 1].token == Token::Digit)
            return { AnswerProblem::GroupSeparator };
        return { AnswerProblem::NotANumber };
    }
    if (commas + points + shown > 1)
        return { AnswerProblem::TwoSeparators };
    if (!has(Token::Digit))
        return { AnswerProblem::NotANumber };
    return { .problem = AnswerProblem::None,
        .value = inMilliAmpere(sign * valueOf(pieces), unit),
        .unit = unit,
        .decimals = decimalsOf(pieces) };
}

bool isTypeableSeparator(std::string_view separator)
{
    if (separator.empty())
        return false;
    for (std::size_t at = 0; at < separator.size();) {
        const Utf8Character character = readUtf8Character(separator.substr(at));
        if (!character.codePoint)
            return false;
        const char32_t c = *character.codePoint;
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        // Unicode's Bidi_Control characters: each turns the text around it.
        const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
            || (c >= 0x2066 && c <= 0x2069);
        if (control || bidi)
            return false;
        at += character.length;
    }
    const std::vector<Piece> pieces = piecesOf(separator, {});
    return std::all_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return piece.token == Token::Other || piece.token == Token::Separator;
    });
}

double tolerance(double w)
{
    return std::max(0.01, 0.01 * std::fabs(w));
}

bool liesWithin(double x, double w, double allowed)
{
    return std::fabs(x - w) <= allowed + kBinarySlack;
}

bool matchesWithinTolerance(double x, double w)
{
    return liesWithin(x, w, tolerance(w));
}
