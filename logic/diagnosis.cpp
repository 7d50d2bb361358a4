#include "logic/diagnosis.h"

#include "logic/exercise.h"
#include "logic/numberformat.h"

#include <algorithm>
#include <cmath>

namespace {

// One branch between the upper middle node and the bottom wire.
struct Branch
{
    enum class Kind { Open, CurrentSource, Resistive };
    Kind kind = Kind::Open;
    double current = 0.0; // CurrentSource: pushed into the node
    double resistance = 0.0; // Resistive
    double voltage = 0.0; // Resistive: the source behind the resistance, lifting the node
};

// One nodal equation for the middle node against the bottom wire; nothing when a current source
// finds no closed path.
std::optional<Currents> solve(const std::array<Branch, kCurrentCount>& branches)
{
    double conductance = 0.0;
    double injected = 0.0;
    bool currentSource = false;
    for (const Branch& branch : branches) {
        if (branch.kind == Branch::Kind::Resistive) {
            conductance += 1.0 / branch.resistance;
            injected += branch.voltage / branch.resistance;
        } else if (branch.kind == Branch::Kind::CurrentSource) {
            currentSource = true;
            injected += branch.current;
        }
    }
    if (conductance == 0.0) {
        if (currentSource)
            return std::nullopt;
        return Currents {};
    }
    const double node = injected / conductance;
    Currents currents {};
    for (std::size_t i = 0; i < branches.size(); ++i) {
        const Branch& branch = branches[i];
        if (branch.kind == Branch::Kind::Resistive)
            currents[i] = (branch.voltage - node) / branch.resistance;
        else if (branch.kind == Branch::Kind::CurrentSource)
            currents[i] = branch.current;
    }
    return currents;
}

} // namespace

std::string_view answerKindName(AnswerKind kind)
{
    constexpr auto kNames = std::to_array<std::string_view>(
        { "empty", "notanumber", "correct", "roundedsum", "coarse", "sign", "unit", "unit",
            "divider", "series", "replacement", "partialsign", "missingstep", "unknown" });
    static_assert(kNames.size() == kAnswerKindCount);
    return kNames[static_cast<std::size_t>(kind)];
}

std::vector<ReplacementVariant> replacementVariants(int step, const ExerciseValues& values)
{
    const auto& E = values.E;
    const auto& R = values.R;
    // Source 0 feeds the left branch (I1), source 1 the middle one (I3), source 2 the right one
    // (I2); the branches below are in the order I1, I2, I3.
    const auto branchesFor = [&](std::array<bool, kSourceCount> wrong) {
        std::array<Branch, kCurrentCount> b;
        if (step == 0)
            b[0] = { .kind = Branch::Kind::CurrentSource, .current = double(E[0]) };
        else if (wrong[0])
            b[0] = { .kind = Branch::Kind::Resistive, .resistance = R[0] + R[1] };
        if (!wrong[2])
            b[1] = { .kind = Branch::Kind::Resistive,
                .resistance = R[3] + R[4],
                .voltage = step == 2 ? double(E[2]) : 0.0 };
        if (!wrong[1])
            b[2] = { .kind = Branch::Kind::Resistive,
                .resistance = R[2],
                .voltage = step == 1 ? double(E[1]) : 0.0 };
        return b;
    };
    std::vector<ReplacementVariant> variants;
    std::array<int, kSourceCount - 1> idle {};
    std::size_t count = 0;
    for (int source = 0; source < kSourceCount; ++source) {
        if (source != step)
            idle[count++] = source;
    }
    for (const int mask : { 1, 2, 3 }) {
        std::array<bool, kSourceCount> wrong {};
        wrong[static_cast<std::size_t>(idle[0])] = (mask & 1) != 0;
        wrong[static_cast<std::size_t>(idle[1])] = (mask & 2) != 0;
        if (const auto currents = solve(branchesFor(wrong))) {
            std::vector<int> wrongSources;
            for (int source = 0; source < kSourceCount; ++source) {
                if (wrong[static_cast<std::size_t>(source)])
                    wrongSources.push_back(source);
            }
            variants.push_back({ .wrongSources = wrongSources, .currents = *currents });
        }
    }
    return variants;
}

std::array<FieldReferences, kCurrentCount> referencesForRow(int row, const ExerciseValues& values)
{
    const auto r = static_cast<std::size_t>(row);
    const Currents right { values.I1[r], values.I2[r], static_cast<double>(values.I3[r]) };
    std::array<FieldReferences, kCurrentCount> fields;
    for (std::size_t c = 0; c < fields.size(); ++c)
        fields[c].right = right[c];
    if (row == kTotalRow) {
        // The partials as the table shows them: the steps' I1 whole, the rest to two decimals,
        // read back as a student reads them off the table.
        for (std::size_t step = 0; step < kTotalRow; ++step) {
            const Currents partial { values.I1[step], values.I2[step],
                static_cast<double>(values.I3[step]) };
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const std::string shown
                    = c == 0 ? FormatGeneral(partial[c], ".") : FormatFixed2(partial[c], ".");
                fields[c].shownSum = fields[c].shownSum.value_or(0.0) + parseAnswer(shown).value;
                fields[c].partials.push_back(partial[c]);
            }
        }
        return fields;
    }

    const auto& E = values.E;
    const auto& R = values.R;
    const double loop = R[2] + R[3] + R[4];
    const double seriesLoop = loop + R[0] + R[1];
    Currents series {};
    if (row == 0) {
        const Currents divider { double(E[0]), -E[0] * (R[3] + R[4]) / loop, -E[0] * R[2] / loop };
        for (std::size_t c = 0; c < fields.size(); ++c)
            fields[c].divider = divider[c];
        series = { double(E[0]), -E[0] * R[2] / seriesLoop, -E[0] * (R[3] + R[4]) / seriesLoop };
    } else if (row == 1) {
        series = { 0.0, -E[1] / seriesLoop, E[1] / seriesLoop };
    } else {
        series = { 0.0, E[2] / seriesLoop, -E[2] / seriesLoop };
    }
    const std::vector<ReplacementVariant> variants = replacementVariants(row, values);
    for (std::size_t c = 0; c < fields.size(); ++c) {
        fields[c].series = series[c];
        for (const ReplacementVariant& variant : variants)
            fields[c].replacement.push_back(
                { .value = variant.currents[c], .wrongSources = variant.wrongSources });
    }
    return fields;
}

double roundedHalfAway(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::floor(std::fabs(value) * scale + 0.5) / scale;
    return value < 0 ? -magnitude : magnitude;
}

std::vector<RightAnswer> rightAnswers(const FieldReferences& references)
{
    std::vector<RightAnswer> answers { { .kind = AnswerKind::Correct,
        .value = references.right,
        .tolerance = tolerance(references.right) } };
    if (references.shownSum)
        answers.push_back({ .kind = AnswerKind::RoundedSum,
            .value = *references.shownSum,
            .tolerance = kShownSumTolerance });
    return answers;
}

namespace {

// The mistakes that every row shares, tried after the right value: the right value rounded too
// coarsely, the sign, and the unit.
std::optional<AnswerKind> slipOf(const ParsedAnswer& answer, double v)
{
    const double x = answer.value;
    // What the student typed as a number, with no unit or mA: a unit slip or a rounding of the
    // number meant in mA.
    const bool asMilliAmpere
        = answer.unit == AnswerUnit::None || answer.unit == AnswerUnit::MilliAmpere;
    // A typed 0 is a rounding only of a value that is 0 at one decimal too: a bare 0 for
    // 0,09 mA may well be the dead branch of a source replaced the wrong way.
    const bool roundsToZero = roundedHalfAway(v, 1) == 0.0;
    if (asMilliAmpere && answer.decimals < 2 && (x != 0.0 || roundsToZero)
        && liesWithin(x, roundedHalfAway(v, answer.decimals), 0.0))
        return AnswerKind::Coarse;
    if (matchesWithinTolerance(-x, v))
        return AnswerKind::Sign;
    if (asMilliAmpere) {
        if (liesWithin(1000.0 * x, v, std::max(0.01, 0.05 * std::fabs(v))))
            return AnswerKind::Unit;
        // No absolute floor here, or every small number would match a right value of 0.
        if (v != 0.0 && std::fabs(x / 1000.0 - v) <= 0.05 * std::fabs(v))
            return AnswerKind::UnitMicro;
    }
    return std::nullopt;
}

// A mistaken value of exactly 0 (no current in that branch) matches only a typed 0: otherwise
// every small number would be taken for that mistake.
bool fitsMistake(double x, double w)
{
    return w == 0.0 ? x == 0.0 : matchesWithinTolerance(x, w);
}

// The mistakes of the total, in the order they are tried: a partial added with the wrong sign
// takes it twice from the right total, a step left out once.
struct TotalMistake
{
    AnswerKind kind;
    double partialsOff;
};
constexpr std::array kTotalMistakes { TotalMistake { AnswerKind::PartialSign, 2.0 },
    TotalMistake { AnswerKind::MissingStep, 1.0 } };

// Every step whose partial fits, not just the first: where two partials are nearly equal, the
// feedback cannot tell which one the student got wrong.
Diagnosis diagnoseTotal(double x, const FieldReferences& references)
{
    const double w = references.right;
    for (const TotalMistake& mistake : kTotalMistakes) {
        Diagnosis diagnosis { .kind = mistake.kind };
        for (std::size_t step = 0; step < references.partials.size(); ++step) {
            const double p = references.partials[step];
            if (p != 0.0 && matchesWithinTolerance(x, w - mistake.partialsOff * p))
                diagnosis.steps.push_back(static_cast<int>(step));
        }
        if (!diagnosis.steps.empty())
            return diagnosis;
    }
    return {};
}

} // namespace

Diagnosis diagnoseInFull(const ParsedAnswer& answer, const FieldReferences& references)
{
    if (answer.problem == AnswerProblem::Empty)
        return { .kind = AnswerKind::Empty };
    if (answer.problem != AnswerProblem::None)
        return { .kind = AnswerKind::NotANumber };
    const double x = answer.value;
    for (const RightAnswer& right : rightAnswers(references)) {
        if (liesWithin(x, right.value, right.tolerance))
            return { .kind = right.kind };
    }
    const double v = references.right;
    if (const auto slip = slipOf(answer, v))
        return { .kind = *slip };
    if (references.shownSum)
        return diagnoseTotal(x, references);
    const auto fits = [x](std::optional<double> w) { return w && fitsMistake(x, *w); };
    if (fits(references.divider))
        return { .kind = AnswerKind::Divider };
    if (fits(references.series))
        return { .kind = AnswerKind::Series };
    const auto replacement
        = std::find_if(references.replacement.begin(), references.replacement.end(),
            [x](const ReplacementMistake& mistake) { return fitsMistake(x, mistake.value); });
    if (replacement != references.replacement.end())
        return { .kind = AnswerKind::Replacement, .wrongSources = replacement->wrongSources };
    return {};
}

AnswerKind diagnose(const ParsedAnswer& answer, const FieldReferences& references)
{
    return diagnoseInFull(answer, references).kind;
}
