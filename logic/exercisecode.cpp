#include "logic/exercisecode.h"

#include "logic/utf8.h"

#include <cassert>

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
constexpr int kNumberDigits = 6;
constexpr int kCodeLength = kNumberDigits + 1;
static_assert(kCodeLength == kCodeCharacters);

// Every exercise has a number of six digits: room for nine circuits' blocks.
static_assert(choicesOf(kBase, kNumberDigits) >= kCodeNumberCount);
static_assert(choicesOf(kBase, kNumberDigits) / kCircuitNumberBlock == 9);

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

namespace {

constexpr auto kE6Base = static_cast<std::uint32_t>(kE6Count);
constexpr auto kSourceBase = static_cast<std::uint32_t>(kSourceValueCount);

// How many value numbers a circuit's exercises take in its block: every choice of the resistors
// and sources it has.
std::uint32_t valueNumberCount(const Circuit& circuit)
{
    return choicesOf(kE6Count, resistorCount(circuit))
        * choicesOf(kSourceValueCount, sourceCount(circuit));
}

} // namespace

// The resistors of every circuit are R0 up to one less than their count.
std::uint32_t exerciseNumber(const ExerciseKey& key)
{
    assert(isCircuitNumber(key.circuit));
    const Circuit& circuit = circuitOf(key.circuit);
    std::uint32_t number = 0;
    for (int i = 0; i < resistorCount(circuit); ++i) {
        const int k = key.e6Positions[static_cast<std::size_t>(i)];
        assert(k >= 0 && k < kE6Count);
        number = number * kE6Base + static_cast<std::uint32_t>(k);
    }
    for (const int source : stepSources(circuit)) {
        const int e = key.sources[static_cast<std::size_t>(source)];
        assert(e >= kLowestSourceValue && e <= kHighestSourceValue);
        number = number * kSourceBase + static_cast<std::uint32_t>(e - kLowestSourceValue);
    }
    return static_cast<std::uint32_t>(key.circuit - 1) * kCircuitNumberBlock + number;
}

std::optional<ExerciseKey> exerciseKey(std::uint64_t number)
{
    if (number >= kCodeNumberCount)
        return std::nullopt;
    ExerciseKey key;
    key.circuit = static_cast<int>(number / kCircuitNumberBlock) + 1;
    const Circuit& circuit = circuitOf(key.circuit);
    auto values = static_cast<std::uint32_t>(number % kCircuitNumberBlock);
    if (values >= valueNumberCount(circuit))
        return std::nullopt;
    const std::vector<int> sources = stepSources(circuit);
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        key.sources[static_cast<std::size_t>(*source)]
            = static_cast<int>(values % kSourceBase) + kLowestSourceValue;
        values /= kSourceBase;
    }
    for (int i = resistorCount(circuit) - 1; i >= 0; --i) {
        key.e6Positions[static_cast<std::size_t>(i)] = static_cast<int>(values % kE6Base);
        values /= kE6Base;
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
    if (number >= kCodeNumberCount)
        return CodeProblem::NumberOutOfRange;
    const std::optional<ExerciseKey> key = exerciseKey(number);
    if (!key)
        return CodeProblem::NumberBetweenCircuits;
    return *key;
}
