/*
 * Turns the verdicts on a row's three fields into a list of parts to mark, and such a list into
 * one sentence. Both go through the parts in one order: the first function sorts its list, and the
 * second names the marks as they come. No state is kept between calls.
 */
#include "logic/drawingmarks.h"

#include "logic/circuitreferences.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <algorithm>
#include <cstddef>

namespace {

void addMark(std::vector<DrawingMark>& marks, MarkedPart part, int index, bool asked = false)
{
    // Two fields can point at the same part, so a known mark is merged, not repeated. Once asked,
    // it stays asked, whichever field comes first.
    const auto known = std::ranges::find_if(
        marks, [&](const DrawingMark& mark) { return mark.part == part && mark.index == index; });
    if (known == marks.end())
        marks.push_back({ .part = part, .index = index, .asked = asked });
    else
        known->asked = known->asked || asked;
}

constexpr std::array kCurrentNames { TextId::CircuitI1, TextId::CircuitI2, TextId::CircuitI3 };

// The sources as a sentence names them inside, as the replacement's instruction does.
constexpr std::array kSourceNames { TextId::ChooseActingCurrentSource,
    TextId::ChooseActingVoltageSource1, TextId::ChooseActingVoltageSource2 };

} // namespace

std::vector<DrawingMark> drawingMarks(int circuitNumber, std::optional<int> acting,
    const std::array<Diagnosis, kCurrentCount>& fields)
{
    std::vector<DrawingMark> marks;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const int field = static_cast<int>(f);
        const Diagnosis& diagnosis = fields[f];
        switch (diagnosis.kind) {
        case AnswerKind::Sign:
            addMark(marks, MarkedPart::CurrentArrow, field);
            break;
        case AnswerKind::Divider:
            // Both lookups below need the acting source, so without one a divider verdict marks
            // nothing.
            if (acting) {
                for (const int branch : dividerBranches(circuitNumber, *acting, field))
                    addMark(marks, MarkedPart::CurrentArrow, branch, branch == field);
                if (const auto other = dividerOtherResistor(circuitNumber, *acting, field))
                    addMark(marks, MarkedPart::Resistor, *other);
            }
            break;
        case AnswerKind::Replacement:
            for (const int source : diagnosis.wrongSources)
                addMark(marks, MarkedPart::Source, source);
            if (const auto resistor = countedInResistor(circuitNumber, diagnosis.wrongSources))
                addMark(marks, MarkedPart::Resistor, *resistor);
            break;
        // The other kinds, such as a right, empty or coarsely rounded answer, point at no part.
        default:
            break;
        }
    }
    // No two marks share both part and index here, so the order is fully determined although the
    // sort isn't stable.
    std::ranges::sort(marks, [](const DrawingMark& a, const DrawingMark& b) {
        return a.part != b.part ? a.part < b.part : a.index < b.index;
    });
    return marks;
}

std::string drawingMarksSentence(const std::vector<DrawingMark>& marks, Language language)
{
    if (marks.empty())
        return {};
    std::string parts;
    for (const DrawingMark& mark : marks) {
        // The joining text goes before each part but the first: three marks get two joins.
        if (!parts.empty())
            parts += textFor(TextId::DrawingMarksJoin, language);
        switch (mark.part) {
        case MarkedPart::CurrentArrow:
            // An arrow's index is its field's, 0 to 2, so 0 is named by CircuitI1; a resistor's
            // index is printed as it is, 3 giving R3.
            parts += fillIn(
                textFor(mark.asked ? TextId::DrawingMarkAskedArrow : TextId::DrawingMarkArrow,
                    language),
                { { "Current",
                    std::string(textFor(
                        kCurrentNames[static_cast<std::size_t>(mark.index)], language)) } });
            break;
        case MarkedPart::Resistor:
            parts += "R" + std::to_string(mark.index);
            break;
        case MarkedPart::Source:
            parts += textFor(kSourceNames[static_cast<std::size_t>(mark.index)], language);
            break;
        }
    }
    return fillIn(textFor(TextId::DrawingMarksSentence, language), { { "Parts", parts } });
}
