#include "logic/decimaldigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace decimal {
namespace {

// A natural number in base 2^32, its least significant word first, without leading zero words.
class Natural
{
public:
    explicit Natural(std::uint64_t value)
        : m_words { static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32) }
    {
        trim();
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& word : m_words) {
            const std::uint64_t product = std::uint64_t { word } * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            m_words.push_back(static_cast<std::uint32_t>(carry));
    }

    void shiftLeft(int bits)
    {
        if (m_words.empty())
            return;
        m_words.insert(m_words.begin(), static_cast<std::size_t>(bits / 32), 0);
        if (bits % 32 != 0)
            multiply(std::uint32_t { 1 } << (bits % 32));
    }

    // Its decimal digits, without leading zeros; "0" for zero.
    std::string digits() const
    {
        constexpr std::uint32_t kChunk = 1'000'000'000;
        std::vector<std::uint32_t> chunks; // of nine digits, the least significant first
        std::vector<std::uint32_t> words = m_words;
        while (!words.empty()) {
            std::uint64_t remainder = 0;
            for (auto word = words.rbegin(); word != words.rend(); ++word) {
                const std::uint64_t part = (remainder << 32) | *word;
                *word = static_cast<std::uint32_t>(part / kChunk);
                remainder = part % kChunk;
            }
            chunks.push_back(static_cast<std::uint32_t>(remainder));
            while (!words.empty() && words.back() == 0)
                words.pop_back();
        }
        if (chunks.empty())
            return "0";
        std::string out = std::to_string(chunks.back());
        for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
            const std::string part = std::to_string(*chunk);
            out.append(9 - part.size(), '0');
            out += part;
        }
        return out;
    }

private:
    void trim()
    {
        while (!m_words.empty() && m_words.back() == 0)
            m_words.pop_back();
    }

    std::vector<std::uint32_t> m_words;
};

// A double as it is: its digits times ten to the power of minus `scale`.
struct Exact
{
    bool negative;
    std::string digits; // without leading zeros; "0" for zero
    int scale; // digits after the point
};

Exact exactly(double value)
{
    assert(std::isfinite(value));
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t { 1 } << 52) - 1);
    int exponent = -1074; // of the subnormals and zero
    if (biased != 0) {
        mantissa |= std::uint64_t { 1 } << 52;
        exponent = biased - 1075;
    }
    Natural number(mantissa);
    int scale = 0;
    if (exponent >= 0) {
        number.shiftLeft(exponent);
    } else {
        // m / 2^k is m * 5^k / 10^k: k digits after the point, and 5^13 is the largest power of
        // five in a word.
        scale = -exponent;
        constexpr std::array<std::uint32_t, 14> kPowersOfFive { 1, 5, 25, 125, 625, 3125, 15625,
            78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125 };
        for (int left = scale; left > 0; left -= 13)
            number.multiply(kPowersOfFive[static_cast<std::size_t>(std::min(left, 13))]);
    }
    return { (bits >> 63) != 0, number.digits(), scale };
}

// The first `keep` of `digits`, rounded by the digits after them; a carry out of the first digit
// makes one digit more.
std::string rounded(const std::string& digits, std::size_t keep, Ties ties)
{
    std::string out = digits.substr(0, keep);
    if (keep >= digits.size())
        return out;
    const char next = digits[keep];
    bool up = next > '5';
    if (next == '5') {
        const bool beyondHalf = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        const bool odd = !out.empty() && (out.back() - '0') % 2 == 1;
        up = beyondHalf || ties == Ties::AwayFromZero || odd;
    }
    if (!up)
        return out;
    auto digit = out.rbegin();
    for (; digit != out.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == out.rend())
        out.insert(out.begin(), '1');
    else
        ++*digit;
    return out;
}

// The digits rounded to `significant` ones, exactly that many, and the power of ten of the first.
struct Significant
{
    std::string digits;
    int exponent;
};

Significant significant(const Exact& exact, int count)
{
    const auto wanted = static_cast<std::size_t>(count);
    if (exact.digits == "0")
        return { std::string(wanted, '0'), 0 };
    int exponent = static_cast<int>(exact.digits.size()) - 1 - exact.scale;
    std::string digits = rounded(exact.digits, wanted, Ties::ToEven);
    if (digits.size() > wanted) {
        digits.pop_back();
        ++exponent;
    }
    digits.append(wanted - digits.size(), '0');
    return { digits, exponent };
}

std::string scientific(bool negative, const Significant& s)
{
    std::string out = negative ? "-" : "";
    out += s.digits.front();
    if (s.digits.size() > 1) {
        out += '.';
        out.append(s.digits, 1);
    }
    out += s.exponent < 0 ? "e-" : "e+";
    const std::string power = std::to_string(std::abs(s.exponent));
    out.append(power.size() < 2 ? 2 - power.size() : 0, '0');
    return out + power;
}

// Drops trailing zeros after the point, and then a bare point.
std::string withoutTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string fixed(const Exact& exact, int decimals, Ties ties)
{
    assert(decimals >= 0);
    std::string digits = exact.digits;
    if (decimals >= exact.scale) {
        digits.append(static_cast<std::size_t>(decimals - exact.scale), '0');
    } else {
        // At least one digit is kept, a leading zero if need be, so that a value below the last
        // kept place still rounds up to it.
        const auto dropped = static_cast<std::size_t>(exact.scale - decimals);
        if (digits.size() <= dropped)
            digits.insert(0, dropped + 1 - digits.size(), '0');
        digits = rounded(digits, digits.size() - dropped, ties);
    }
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    const std::size_t leadingZeros
        = std::min(digits.find_first_not_of('0'), digits.size() - fraction - 1);
    digits.erase(0, leadingZeros);
    if (fraction > 0)
        digits.insert(digits.size() - fraction, 1, '.');
    return exact.negative ? "-" + digits : digits;
}

} // namespace

std::string Fixed(double value, int decimals, Ties ties)
{
    return fixed(exactly(value), decimals, ties);
}

std::string Scientific(double value, int fractionDigits)
{
    assert(fractionDigits >= 0);
    const Exact exact = exactly(value);
    return scientific(exact.negative, significant(exact, fractionDigits + 1));
}

std::string General(double value, int significantDigits)
{
    const int count = std::max(significantDigits, 1);
    const Exact exact = exactly(value);
    const Significant s = significant(exact, count);
    if (s.exponent >= -4 && s.exponent < count)
        return withoutTrailingZeros(fixed(exact, count - 1 - s.exponent, Ties::ToEven));
    const std::string text = scientific(exact.negative, s);
    const std::size_t e = text.find('e');
    return withoutTrailingZeros(text.substr(0, e)) + text.substr(e);
}

} // namespace decimal
