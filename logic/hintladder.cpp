/*
 * Turns step numbers, a worked solution and partial currents into the wording of hints. One part
 * is a constant table of circuits with one source acting, searched by circuit and source. The
 * other takes a worked solution apart as plain text: lines end at "\r", the members of a chain of
 * equalities are parted by " = ", and the line of the wanted current is gathered with the earlier
 * lines it rests on. A total has no such line here, so its sum is written from the partial
 * currents. Apart from the table nothing is kept between calls.
 */
#include "logic/hintladder.h"

#include "logic/formulawriter.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

// The resistor numbers in the pairs and lists count from 0, and so does acting, where 0 is the
// current source. A list left out of an entry stays empty.
const std::vector<StepPath>& stepPaths()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<StepPath> kPaths {
        { .circuit = 1,
            .acting = 0,
            .text = TextId::HintPath1Iq,
            .series = { { 3, 4 } },
            .noEffect = { 0, 1 } },
        { .circuit = 1,
            .acting = 1,
            .text = TextId::HintPath1Uq1,
            .series = { { 2, 3 }, { 3, 4 } },
            .noCurrent = { 0, 1 } },
        { .circuit = 1,
            .acting = 2,
            .text = TextId::HintPath1Uq2,
            .series = { { 2, 3 }, { 3, 4 } },
            .noCurrent = { 0, 1 } },
        { .circuit = 2, .acting = 1, .text = TextId::HintPath2Uq1, .parallel = { { 1, 2 } } },
        { .circuit = 2, .acting = 2, .text = TextId::HintPath2Uq2, .parallel = { { 0, 1 } } },
        { .circuit = 3,
            .acting = 0,
            .text = TextId::HintPath3Iq,
            .parallel = { { 0, 1 } },
            .noEffect = { 2 } },
        { .circuit = 3,
            .acting = 1,
            .text = TextId::HintPath3Uq1,
            .series = { { 0, 1 } },
            .noCurrent = { 2 } },
        { .circuit = 4, .acting = 1, .text = TextId::HintPath4Uq1, .parallel = { { 3, 4 } } },
        { .circuit = 4, .acting = 2, .text = TextId::HintPath4Uq2, .parallel = { { 0, 1 } } },
        { .circuit = 5,
            .acting = 0,
            .text = TextId::HintPath5Iq,
            .parallel = { { 0, 1 }, { 1, 2 } },
            .noEffect = { 3 } },
        { .circuit = 5,
            .acting = 1,
            .text = TextId::HintPath5Uq1,
            .parallel = { { 1, 2 } },
            .noCurrent = { 3 } },
        { .circuit = 5,
            .acting = 2,
            .text = TextId::HintPath5Uq2,
            .parallel = { { 0, 1 } },
            .noCurrent = { 3 } },
        { .circuit = 6,
            .acting = 0,
            .text = TextId::HintPath6Iq,
            .parallel = { { 1, 2 } },
            .noCurrent = { 0 } },
        { .circuit = 6,
            .acting = 1,
            .text = TextId::HintPath6Uq1,
            .series = { { 1, 2 } },
            .noEffect = { 0 } },
        { .circuit = 7, .acting = 0, .text = TextId::HintPath7Iq, .series = { { 1, 2 } } },
        { .circuit = 7,
            .acting = 1,
            .text = TextId::HintPath7Uq1,
            .series = { { 0, 1 }, { 1, 2 } } },
    };
    return kPaths;
}

// Gives the text of the first entry that fits both numbers. Not each pair has one: circuit 2 has
// entries for sources 1 and 2 only, so (2, 0) gives nothing, and nextRowHint then goes on to the
// fields.
std::optional<TextId> stepPathText(int circuitNumber, int acting)
{
    for (const StepPath& path : stepPaths()) {
        if (path.circuit == circuitNumber && path.acting == acting)
            return path.text;
    }
    return std::nullopt;
}

namespace {

// The spaces belong to the separator: an equals sign without them does not split a line.
constexpr std::string_view kEquals = " = ";

// Empty parts are kept and the result has at least one part, even for an empty text, so callers
// may use front() unchecked. The separator must not be empty, because the search would then never
// move on.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// The cast is needed because isalnum is undefined for negative values, which the bytes of a UTF-8
// minus sign can be where char is signed. The apostrophe counts as part of a name, so R1' does not
// mention R1.
bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '\'';
}

// Whether the name stands in the text as a whole name, not as part of a longer one.
bool mentions(std::string_view text, std::string_view name)
{
    // A rejected find does not end the search. For "R1" in "R12 + R1" the find at 0 fails because
    // a 2 follows, and the one at 6 ends the text and counts.
    for (std::size_t at = text.find(name); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        const bool startsName = at == 0 || !isNameCharacter(text[at - 1]);
        const std::size_t end = at + name.size();
        if (startsName && (end == text.size() || !isNameCharacter(text[end])))
            return true;
    }
    return false;
}

// A line that gives a quantity other formulas use: "Rg = R0 + ...", "UK = ...".
bool isHelperLine(const std::vector<std::string>& segments)
{
    const std::string& target = segments.front();
    return segments.size() >= 3 && !target.empty() && target.front() != 'I'
        && target.find(' ') == std::string::npos;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

} // namespace

// Symbols take the first two segments of each line, numbers the whole line. With "Rg = R1 + R2 = 1
// + 2 = 3" above "I1 = U / Rg = 6 / 3 = 2", column 0 gives the symbols "Rg = R1 + R2; I1 = U / Rg"
// and as numbers both full lines, joined by "; ".
FieldFormula fieldFormula(const std::string& workedSolution, int column)
{
    const std::vector<std::string> lines = split(workedSolution, "\r");
    const std::string target = "I" + std::to_string(column + 1);
    const auto own = std::ranges::find_if(lines,
        [&](const std::string& line) { return line.starts_with(target + std::string(kEquals)); });
    // Without a line for this current both members stay unset: symbols is empty and numbers has no
    // value.
    if (own == lines.end())
        return {};
    const std::vector<std::string> segments = split(*own, kEquals);
    // A line such as "I1 = 0" has two segments and so no separate step with numbers. It is passed
    // on whole, and the missing numbers tell nextRowHint that this field has one rung less.
    if (segments.size() < 3)
        return { .symbols = *own };
    // The helpers the formula stands on, walked backwards: a helper names only earlier ones.
    std::vector<std::string> symbols { segments[0] + std::string(kEquals) + segments[1] };
    std::vector<std::string> numbers { *own };
    // The reverse iterator made from own points at the line before it, so the walk starts just
    // above the field's line and ends at once if that line is the first.
    for (auto line = std::make_reverse_iterator(own); line != lines.rend(); ++line) {
        const std::vector<std::string> parts = split(*line, kEquals);
        if (!isHelperLine(parts))
            continue;
        // The search covers the helpers already taken as well as the field's own formula, so a
        // helper that only another helper needs is found too.
        const bool used = std::ranges::any_of(
            symbols, [&](const std::string& text) { return mentions(text, parts.front()); });
        if (!used)
            continue;
        // Inserting at the front undoes the backward walk, so the lines read in the order of the
        // worked solution.
        symbols.insert(symbols.begin(), parts[0] + std::string(kEquals) + parts[1]);
        numbers.insert(numbers.begin(), *line);
    }
    // A rung is one paragraph: the lines it needs stand in it one after the other.
    return { .symbols = joined(symbols, "; "), .numbers = joined(numbers, "; ") };
}

// The text ends with the last partial; the result of the sum is not added.
std::string totalSum(int column, const std::vector<double>& partials, const ExerciseValues& values,
    const Locale& locale)
{
    const worked::Writer writer(values, locale);
    std::string text = "I" + std::to_string(column + 1) + std::string(kEquals);
    for (std::size_t s = 0; s < partials.size(); ++s) {
        const std::string shown = writer.quantity(partials[s], false, worked::Unit::MilliAmpere);
        // The test is for the typographic minus U+2212, not the ASCII hyphen. A negative first
        // partial follows the equals sign and needs no brackets; a later one would otherwise put a
        // plus and a minus side by side.
        const bool bracketed = s > 0 && shown.starts_with("\u2212");
        text += (s == 0 ? "" : " + ") + (bracketed ? "(" + shown + ")" : shown);
    }
    return text;
}
