/*
 * Builds the self-check mode's messages from templates that textFor picks by TextId and language,
 * with fillIn putting the values in. The functions keep no state, so a text depends only on the
 * arguments and the constant tables. Several tables are indexed by a source number or an enum's
 * value, which ties the order of their entries to those numbers. Texts of several lines are joined
 * by a bare carriage return between the lines, with none at the end. Feedback is filled in two
 * passes, because kindText hands on names it has no value for and feedbackText supplies them.
 */
#include "logic/practicewording.h"

#include "logic/answer.h"
#include "logic/exercise.h"
#include "logic/exerciserules.h"
#include "logic/noderules.h"
#include "logic/numberformat.h"
#include "scene/texts.h"

#include <algorithm>

namespace {

// Indexed by the column counted from 0, so column 0 is "I1".
constexpr std::array<std::string_view, kCurrentCount> kFieldNames { "I1", "I2", "I3" };

// The rows of each worked solution, in the order they are shown.
constexpr std::array<std::array<TextId, 5>, kStepCount> kSolutionLines { {
    { TextId::Step1I1, TextId::LoopResistance, TextId::Step1I2, TextId::Step1I3,
        TextId::Step1WhyNotR0R1 },
    { TextId::Step2I1, TextId::LoopResistance, TextId::Step2I2, TextId::Step2I3,
        TextId::OpenSourceWhyNotR0R1 },
    { TextId::Step3I1, TextId::LoopResistance, TextId::Step3I2, TextId::Step3I3,
        TextId::OpenSourceWhyNotR0R1 },
    { TextId::LoopResistance, TextId::TotalI1, TextId::TotalI2, TextId::TotalI3,
        TextId::TotalWhyNotR0R1 },
} };

// A formula shows its minus as the typographic sign, the table's "-" would read as a hyphen.
std::string withMinusSign(std::string number)
{
    // front() needs a character to read, hence the test for empty first. Only a leading minus is
    // exchanged, so "-2,59" changes its first character and a positive number passes through as it
    // is.
    if (!number.empty() && number.front() == '-')
        number.replace(0, 1, "\u2212");
    return number;
}

// The text may still hold names in braces; feedbackText fills them after kindText has passed it
// on. None has no text of its own and shares the general one.
std::string_view problemText(AnswerProblem problem, Language language)
{
    switch (problem) {
    case AnswerProblem::Empty:
        return textFor(TextId::ParseEmpty, language);
    case AnswerProblem::GroupSeparator:
        return textFor(TextId::ParseGroupSeparator, language);
    case AnswerProblem::TwoSeparators:
        return textFor(TextId::ParseTwoSeparators, language);
    case AnswerProblem::Letters:
        return textFor(TextId::ParseLetters, language);
    case AnswerProblem::LookAlikeDigits:
        return textFor(TextId::ParseLookAlikeDigits, language);
    case AnswerProblem::None:
    case AnswerProblem::NotANumber:
        break;
    }
    return textFor(TextId::ParseNotANumber, language);
}

// The text of a verdict that names nothing but its kind.
TextId plainKindText(AnswerKind kind)
{
    // The kinds listed last either get their text in kindText or, being right, are skipped by
    // feedbackText. They stand here so that the switch names each kind without a default, which
    // lets a compiler warn when a new one is added.
    switch (kind) {
    case AnswerKind::Sign:
        return TextId::KindSign;
    case AnswerKind::Unit:
        return TextId::KindUnit;
    case AnswerKind::UnitMicro:
        return TextId::KindUnitMicro;
    case AnswerKind::Coarse:
        return TextId::KindCoarse;
    case AnswerKind::Divider:
        return TextId::KindDivider;
    case AnswerKind::Series:
        return TextId::KindSeries;
    case AnswerKind::Empty:
    case AnswerKind::NotANumber:
    case AnswerKind::Correct:
    case AnswerKind::RoundedSum:
    case AnswerKind::Replacement:
    case AnswerKind::PartialSign:
    case AnswerKind::MissingStep:
    case AnswerKind::Unknown:
        break;
    }
    return TextId::KindUnknown;
}

// Indexed by source number: 0 is the current source, 1 and 2 are the voltage sources.
constexpr std::array<TextId, kSourceCount> kWronglyReplaced { TextId::ReplacedCurrentSource,
    TextId::ReplacedVoltageSource1, TextId::ReplacedVoltageSource2 };

// "2", "1 oder 2", "1, 2 oder 3": the steps counted from 1.
std::string stepList(const std::vector<int>& steps, Language language)
{
    // Steps come in counted from 0. For {0, 1, 2} the loop makes "1, 2" and leaves "3" as the
    // last; for {1} the list stays empty and the bare "2" is returned.
    std::string list;
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // vector.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        list += (list.empty() ? "" : ", ") + std::to_string(steps[i] + 1);
    const std::string last = steps.empty() ? "" : std::to_string(steps.back() + 1);
    if (list.empty())
        return last;
    return fillIn(textFor(TextId::StepsEither, language), { { "Steps", list }, { "Last", last } });
}

// "Spannungsquelle 1 geöffnet", or two such joined: what the wrong replacement did.
std::string wrongReplacement(const std::vector<int>& sources, Language language)
{
    // Just a pair is joined by the template. One source gives its phrase alone, and an empty list
    // gives an empty string, which then fills {Replaced} with nothing.
    std::vector<std::string> parts;
    for (const int source : sources)
        parts.emplace_back(textFor(kWronglyReplaced[static_cast<std::size_t>(source)], language));
    if (parts.size() == 2)
        return fillIn(textFor(TextId::ReplacedBoth, language),
            { { "First", parts[0] }, { "Second", parts[1] } });
    return parts.empty() ? std::string() : parts.front();
}

// The text of a verdict that is not right.
std::string kindText(const FieldVerdict& verdict, Language language)
{
    // Cases that return here need values from the verdict; those that break take the fixed text of
    // plainKindText at the end.
    switch (verdict.kind) {
    case AnswerKind::Empty:
    case AnswerKind::NotANumber:
        return std::string(problemText(verdict.problem, language));
    case AnswerKind::PartialSign:
    case AnswerKind::MissingStep:
        // When the total adds two steps, a missing one has its own wording: stepCount 2 with steps
        // {0} takes KindMissingStepOfTwo and fills {Steps} with "1".
        return fillIn(textFor(verdict.kind == AnswerKind::PartialSign ? TextId::KindPartialSign
                              : verdict.stepCount == 2                ? TextId::KindMissingStepOfTwo
                                                                      : TextId::KindMissingStep,
                          language),
            { { "Steps", stepList(verdict.steps, language) } });
    case AnswerKind::Sign:
        if (verdict.ownArrows)
            return std::string(textFor(TextId::KindSignArrows, language));
        break;
    case AnswerKind::Replacement: {
        std::string text = fillIn(textFor(TextId::KindReplacement, language),
            { { "Replaced", wrongReplacement(verdict.wrongSources, language) } });
        // The second sentence is appended without a separator, so any space between the two has to
        // come from its template. A countedIn of 2 is shown as "R2".
        if (verdict.countedIn)
            text += fillIn(textFor(TextId::KindReplacementCountsIn, language),
                { { "Resistor", "R" + std::to_string(*verdict.countedIn) } });
        return text;
    }
    case AnswerKind::Correct:
    case AnswerKind::RoundedSum:
    case AnswerKind::Coarse:
    case AnswerKind::Unit:
    case AnswerKind::UnitMicro:
    case AnswerKind::Divider:
    case AnswerKind::Series:
    case AnswerKind::Unknown:
        break;
    }
    return std::string(textFor(plainKindText(verdict.kind), language));
}

// Same index order as kWronglyReplaced; the two must be changed together.
constexpr std::array<TextId, kSourceCount> kSourceNames { TextId::DescribeCurrentSource,
    TextId::DescribeVoltageSource1, TextId::DescribeVoltageSource2 };

constexpr std::array kReplacementStates { TextId::ReplacementNone, TextId::ReplacementShort,
    TextId::ReplacementOpen };
// Checks the number of entries, not their order: a reordered Replacement would still compile and
// show the wrong state.
static_assert(kReplacementStates.size() == kReplacementCount);

// The number the parser's messages give as an example, in the separator the numbers show, which
// the parser reads; in the language's own where that one could not be typed.
std::string exampleNumber(const Locale& locale)
{
    // Both branches yield just the separator; with a comma the example reads "-2,59". Its minus
    // stays the plain hyphen, as withMinusSign is not applied here.
    const std::string_view separator = isTypeableSeparator(locale.decimalSeparator)
        ? std::string_view(locale.decimalSeparator)
        : languageName(locale.language).decimalSeparator;
    return "-2" + std::string(separator) + "59";
}

// The exact total for the feedback: four decimals tell it from the table's two.
std::string exactTotal(double value, std::string_view decimalSeparator)
{
    // Rounded before formatting, so 1.23456 is shown as 1.2346 with the given separator.
    return withMinusSign(FormatGeneral(roundedHalfAway(value, 4), decimalSeparator));
}

} // namespace

// One pass from left to right. Inserted values are not searched again, so braces inside a value
// come out literally.
std::string fillIn(std::string_view text, const TextValues& values)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // With no opening brace, close takes over npos, so the one test below covers both a text
        // without names and a brace that is never closed. In either case the rest is copied
        // unchanged. The search takes the first closing brace: in "{a{B}" the name is "a{B", and B
        // is not replaced.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(),
            [name](const auto& entry) { return entry.first == name; });
        // An unknown name is written back with its braces, which is what lets a later fillIn call
        // replace it.
        if (value != values.end())
            out += value->second;
        else
            out += text.substr(open, close - open + 1);
        at = close + 1;
    }
    return out;
}

std::string answerFieldName(int column, int row, Language language)
{
    // The column is used as an index unchecked and must be 0 to 2. Rows count from 0 but are
    // spoken from 1: column 1 in row 0 gives Field "I2" and Step "1".
    const std::string field(kFieldNames[static_cast<std::size_t>(column)]);
    if (row == kTotalRow)
        return fillIn(textFor(TextId::FieldNameInTotal, language), { { "Field", field } });
    return fillIn(textFor(TextId::FieldNameInStep, language),
        { { "Field", field }, { "Step", std::to_string(row + 1) } });
}

// Works through the fields in column order, then adds at most one closing line: the praise if all
// are right, or the node rule's reminder if it applies.
std::string feedbackText(const std::array<FieldVerdict, kCurrentCount>& verdicts,
    const std::array<double, kCurrentCount>& numbers, const Locale& locale, int circuitNumber,
    double iq)
{
    const Language language = locale.language;
    const std::string example = exampleNumber(locale);
    std::string text;
    // Puts the separator before each line but the first, so the text never starts or ends with an
    // empty line.
    const auto addLine = [&text](std::string_view line) {
        if (!text.empty())
            text += '\r';
        text += line;
    };
    bool allRight = true;
    bool allNumbers = true;
    for (std::size_t c = 0; c < verdicts.size(); ++c) {
        const FieldVerdict& verdict = verdicts[c];
        const std::string field(kFieldNames[c]);
        const std::string prefix
            = fillIn(textFor(TextId::FieldPrefix, language), { { "Field", field } });
        // Must come before the two continue statements below, so that right fields are counted
        // too.
        allNumbers = allNumbers && verdict.problem == AnswerProblem::None;
        // A total added up from rounded partials counts as right: allRight stays true, and the
        // line only shows the more exact value.
        if (verdict.kind == AnswerKind::RoundedSum) {
            addLine(prefix
                + fillIn(textFor(TextId::KindRoundedSum, language),
                    { { "Field", field },
                        { "Exact", exactTotal(verdict.right, locale.decimalSeparator) } }));
            continue;
        }
        if (verdict.kind == AnswerKind::Correct) {
            // A right answer gets a line only if it was given in amperes or microamperes.
            if (verdict.unit == AnswerUnit::Ampere || verdict.unit == AnswerUnit::MicroAmpere)
                addLine(prefix + std::string(textFor(TextId::OtherUnit, language)));
            continue;
        }
        allRight = false;
        // The second pass: kindText has filled its own names, and {Example} is replaced now where
        // the text has it.
        addLine(prefix + fillIn(kindText(verdict, language), { { "Example", example } }));
    }
    if (allRight)
        addLine(textFor(TextId::AllRight, language));
    else if (allNumbers) {
        // Reached only when some field is wrong and all three could be read, since the equations
        // need three real numbers. No line is added when nodeRuleReminder has nothing to say.
        if (const auto reminder = nodeRuleReminder(circuitNumber, numbers, iq, language))
            addLine(*reminder);
    }
    return text;
}

std::string_view sourceName(int source, Language language)
{
    return textFor(kSourceNames[static_cast<std::size_t>(source)], language);
}

std::string sourceChoiceName(int source, bool acting, Replacement choice, Language language)
{
    // For the acting source the choice is ignored, as it is not one to be replaced.
    const TextId state
        = acting ? TextId::SourceActing : kReplacementStates[static_cast<std::size_t>(choice)];
    return fillIn(textFor(TextId::SourceChoiceName, language),
        { { "Source", std::string(sourceName(source, language)) },
            { "State", std::string(textFor(state, language)) } });
}

std::string replacementFeedback(
    const std::vector<std::pair<int, ReplacementKind>>& verdicts, Language language)
{
    // Indexed by ReplacementKind. The loop skips Correct, so its entry is never read and merely
    // keeps the others in their places.
    constexpr std::array kTexts { TextId::ReplacementAllRight, TextId::ReplacementEmpty,
        TextId::ReplacementOpened, TextId::ReplacementShorted };
    static_assert(kTexts.size() == kReplacementKindCount);
    std::string text;
    for (const auto& [source, kind] : verdicts) {
        if (kind == ReplacementKind::Correct)
            continue;
        if (!text.empty())
            text += '\r';
        // Reuses the prefix of the answer fields, with the source's name in place of a current's.
        text += fillIn(textFor(TextId::FieldPrefix, language),
                    { { "Field", std::string(sourceName(source, language)) } })
            + std::string(textFor(kTexts[static_cast<std::size_t>(kind)], language));
    }
    return text;
}

std::string workedSolution(int row, const ExerciseValues& values, const Locale& locale)
{
    const Language language = locale.language;
    const std::string_view decimalSeparator = locale.decimalSeparator;
    // Rows 0 to 2 are the steps and 3 is the total, matching kSolutionLines; the row is not
    // checked.
    const auto r = static_cast<std::size_t>(row);
    // E[0] is Iq, E[1] and E[2] are Uq1 and Uq2. R is indexed by the resistor's own number, so
    // R[2] is R2.
    const auto& E = values.E;
    const auto& R = values.R;
    const auto general
        = [&](double value) { return withMinusSign(FormatGeneral(value, decimalSeparator)); };
    // Takes the text from the table's own cell instead of formatting the value anew, so solution
    // and table cannot round differently.
    const auto shown
        = [&](int column) { return withMinusSign(cellText(row, column, values, locale)); };
    // The unit as the drawing writes it, so that a German sheet says kOhm throughout; the
    // solution keeps its own no-break space before it.
    std::string_view kiloOhm = textFor(TextId::UnitKiloOhm, language);
    // find_first_not_of gives npos for a text that is empty or all spaces; the min limits that to
    // the length, since remove_prefix may not go beyond it. " kOhm" loses one character.
    kiloOhm.remove_prefix(std::min(kiloOhm.find_first_not_of(' '), kiloOhm.size()));
    // The results as the table shows them.
    const TextValues numbers {
        { "kOhm", std::string(kiloOhm) },
        { "Iq", general(E[0]) },
        { "Uq1", general(E[1]) },
        { "Uq2", general(E[2]) },
        { "R2", general(R[2]) },
        { "R3", general(R[3]) },
        { "R4", general(R[4]) },
        { "R34", general(R[3] + R[4]) },
        { "S", general((R[2] + R[3]) + R[4]) },
        { "I1", shown(0) },
        { "I2", shown(1) },
        { "I3", shown(2) },
    };
    std::string text;
    // Each template gets the whole list of values and uses the ones it names.
    for (const TextId line : kSolutionLines[r]) {
        if (!text.empty())
            text += '\r';
        text += fillIn(textFor(line, language), numbers);
    }
    return text;
}
