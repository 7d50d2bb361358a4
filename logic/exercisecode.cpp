#include "logic/exercisecode.h"

#include "logic/utf8.h"

#include <cassert>

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
constexpr int kNumberDigits = 6;
constexpr int kCodeLength = kNumberDigits + 1;
static_assert(kCodeLength == kCodeCharacters);

// Every exercise has a number of six digits.
static_assert(choicesOf(kBase, kNumberDigits) >= kExerciseNumberCount);

// Arithmetic in GF(32), the field of 32 elements, with the reduction polynomial x^5 + x^2 + 1: a
// digit is a field element by its five bits, addition is exclusive or.
int fieldProduct(int a, int b)
{
    constexpr int kReduction = 0b100101;
    int product = 0;
    while (b != 0) {
        if ((b & 1) != 0)
            product ^= a;
        b >>= 1;
        a <<= 1;
        if ((a & kBase) != 0)
            a ^= kReduction;
    }
    return product;
}

// c = a^1 d0 + a^2 d1 + ... + a^6 d5 with a = x, the element 2. The weights a^1 .. a^6 are distinct
// and none is 0, so one wrong character (the check character included) always changes the sum;
// two neighbours swapped change it by (a^i + a^(i+1)) (d_i + d_(i+1)), which is 0 only when they
// are equal. Every single substitution and every neighbour swap is caught.
int checkDigit(const std::array<int, kNumberDigits>& digits)
{
    int check = 0;
    int weight = 1;
    for (const int digit : digits) {
        weight = fieldProduct(weight, 2);
        check ^= fieldProduct(weight, digit);
    }
    return check;
}

// The digit a typed character stands for; -1 for none. Characters a reader easily confuses with
// a digit read as that digit.
int digitOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L')
        c = '1';
    else if (c == 'O')
        c = '0';
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// What a copied code or a keyboard of another script brings along in place of a code's own
// characters.
bool looksLikeACodeCharacter(char32_t c)
{
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return in(0x0391, 0x03A9) // Greek capitals: Α, Β, Ε, Κ, Μ, Ο, Ρ, Τ, Χ ...
        || in(0x0400, 0x045F) // Cyrillic: А, В, Е, К, М, Н, О, Р, С, Т, Х ...
        || in(0xFF10, 0xFF19) || in(0xFF21, 0xFF3A) || in(0xFF41, 0xFF5A) // full-width
        || c == 0x00A0 || in(0x2000, 0x200D) || c == 0x202F || c == 0x2060 || c == 0xFEFF
        || in(0x2010, 0x2015) || c == 0x2212;
}

} // namespace

std::optional<ForeignCharacter> firstForeignCharacter(std::string_view text)
{
    int position = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto [length, read] = readUtf8Character(text.substr(at));
        // A byte that starts no character is named as the replacement character.
        const char32_t point = read.value_or(0xFFFD);
        ++position;
        const bool allowed = point == ' ' || point == '-'
            || (point < 0x80 && digitOf(static_cast<char>(point)) >= 0);
        if (!allowed)
            return ForeignCharacter { .text = std::string(text.substr(at, length)),
                .codePoint = point,
                .position = position,
                .lookAlike = looksLikeACodeCharacter(point) };
        at += length;
    }
    return std::nullopt;
}

// The number's digits: the E6 positions in base kE6Count, then the sources' values in base
// kSourceValueCount.
std::uint32_t exerciseNumber(const ExerciseKey& key)
{
    constexpr auto kE6Base = static_cast<std::uint32_t>(kE6Count);
    constexpr auto kSourceBase = static_cast<std::uint32_t>(kSourceValueCount);
    std::uint32_t resistances = 0;
    for (const int k : key.e6Positions) {
        assert(k >= 0 && k < kE6Count);
        resistances = resistances * kE6Base + static_cast<std::uint32_t>(k);
    }
    std::uint32_t sources = 0;
    for (const int e : key.sources) {
        assert(e >= kLowestSourceValue && e <= kHighestSourceValue);
        sources = sources * kSourceBase + static_cast<std::uint32_t>(e - kLowestSourceValue);
    }
    return resistances * kSourceChoices + sources;
}

ExerciseKey exerciseKey(std::uint32_t number)
{
    assert(number < kExerciseNumberCount);
    constexpr auto kE6Base = static_cast<std::uint32_t>(kE6Count);
    constexpr auto kSourceBase = static_cast<std::uint32_t>(kSourceValueCount);
    ExerciseKey key;
    std::uint32_t sources = number % kSourceChoices;
    std::uint32_t resistances = number / kSourceChoices;
    for (auto e = key.sources.rbegin(); e != key.sources.rend(); ++e) {
        *e = static_cast<int>(sources % kSourceBase) + kLowestSourceValue;
        sources /= kSourceBase;
    }
    for (auto k = key.e6Positions.rbegin(); k != key.e6Positions.rend(); ++k) {
        *k = static_cast<int>(resistances % kE6Base);
        resistances /= kE6Base;
    }
    return key;
}

std::string exerciseCode(const ExerciseKey& key)
{
    std::uint32_t number = exerciseNumber(key);
    std::array<int, kNumberDigits> digits {};
    for (int i = kNumberDigits - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<int>(number % kBase);
        number /= kBase;
    }
    std::string code;
    for (int i = 0; i < kNumberDigits; ++i) {
        if (i == 4)
            code += '-';
        code += kAlphabet[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)])];
    }
    code += kAlphabet[static_cast<std::size_t>(checkDigit(digits))];
    return code;
}

std::variant<ExerciseKey, CodeProblem> readExerciseCode(std::string_view text)
{
    // Every character is checked before the length, so that a stray character is named as such
    // and not only counted.
    std::array<int, kCodeLength> digits {};
    std::size_t length = 0;
    for (const char c : text) {
        if (c == ' ' || c == '-')
            continue;
        const int digit = digitOf(c);
        if (digit < 0)
            return CodeProblem::UnknownCharacter;
        if (length < digits.size())
            digits[length] = digit;
        ++length;
    }
    if (length != kCodeLength)
        return CodeProblem::WrongLength;

    std::array<int, kNumberDigits> numberDigits {};
    std::uint64_t number = 0;
    for (int i = 0; i < kNumberDigits; ++i) {
        numberDigits[static_cast<std::size_t>(i)] = digits[static_cast<std::size_t>(i)];
        number = number * kBase + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)]);
    }
    if (checkDigit(numberDigits) != digits[kNumberDigits])
        return CodeProblem::WrongCheckCharacter;
    if (number >= kExerciseNumberCount)
        return CodeProblem::NumberOutOfRange;
    return exerciseKey(static_cast<std::uint32_t>(number));
}
