/*
 * Stands in for the form by doing two things on each setter call: it appends a Call to one ordered
 * list and updates the matching state in memory. The queries read only that state and record
 * nothing, so clearing the list leaves what the form shows untouched. Controls and answer fields
 * are found through controlSlot, source choices through the source's number. transcriptLine is
 * separate from the object and turns one recorded Call into a line of text that can be compared.
 */
#include "logic/recordingsurface.h"

#include <array>
#include <cassert>
#include <string_view>

// Sets the starting states directly, without the setters, so the list of calls begins empty. The
// states are stored by slot, the same index that stateFor and state look up.
RecordingSurface::RecordingSurface(Language language)
{
    for (std::size_t slot = 0; slot < kControlCount; ++slot)
        m_states[slot] = initialControlState(controlAtSlot(slot), language);
}

void RecordingSurface::SetCaption(ControlId id, const std::string& text)
{
    m_calls.push_back({ Call::Kind::Caption, id, text });
    stateFor(id).caption = text;
}

void RecordingSurface::SetEnabled(ControlId id, bool enabled)
{
    // The values go to Call's members by position: kind, id, text, flag. The empty braces fill the
    // text so that enabled lands in flag; a new member among these four would shift them.
    m_calls.push_back({ Call::Kind::Enabled, id, {}, enabled });
    stateFor(id).enabled = enabled;
}

void RecordingSurface::SetVisible(ControlId id, bool visible)
{
    m_calls.push_back({ Call::Kind::Visible, id, {}, visible });
    stateFor(id).visible = visible;
}

void RecordingSurface::SetMode(ExerciseMode mode)
{
    // Named members must keep the order in which Call declares them. Those left out take their
    // defaults, which keeps two recordings of the same call equal under ==.
    m_calls.push_back({ .kind = Call::Kind::Mode, .mode = mode });
    m_mode = mode;
}

void RecordingSurface::OpenAnswerField(ControlId resultLabel, const std::string& accessibleName)
{
    m_calls.push_back({ Call::Kind::OpenAnswerField, resultLabel, accessibleName });
    // Replaces the whole field, so opening one again also drops the mark it had.
    fieldFor(resultLabel) = { true, accessibleName, AnswerMark::None };
}

void RecordingSurface::CloseAnswerField(ControlId resultLabel)
{
    m_calls.push_back({ Call::Kind::CloseAnswerField, resultLabel });
    fieldFor(resultLabel) = {};
}

void RecordingSurface::SetAnswerMark(ControlId resultLabel, AnswerMark mark)
{
    m_calls.push_back({ .kind = Call::Kind::AnswerMark, .id = resultLabel, .mark = mark });
    // Does not ask whether the field is open; a mark set on a closed one is kept until the field
    // is next opened or closed.
    fieldFor(resultLabel).mark = mark;
}

void RecordingSurface::SetFeedback(const std::string& text)
{
    m_calls.push_back({ .kind = Call::Kind::Feedback, .text = text });
    m_feedback = text;
}

void RecordingSurface::SetWorkedSolution(const std::string& text)
{
    m_calls.push_back({ .kind = Call::Kind::WorkedSolution, .text = text });
    m_workedSolution = text;
}

void RecordingSurface::SetHints(const std::string& text)
{
    m_calls.push_back({ .kind = Call::Kind::Hints, .text = text });
    m_hints = text;
}

void RecordingSurface::SetPracticeEnabled(PracticeButton button, bool enabled)
{
    m_calls.push_back({ .kind = Call::Kind::PracticeEnabled, .flag = enabled, .button = button });
    m_practiceEnabled[static_cast<std::size_t>(button)] = enabled;
}

void RecordingSurface::OpenSourceChoice(int source, const std::string& accessibleName, bool acting)
{
    // The flag carries acting here, which transcriptLine writes as "acting" or "idle".
    m_calls.push_back({ .kind = Call::Kind::OpenSourceChoice,
        .text = accessibleName,
        .flag = acting,
        .source = source });
    // at() throws std::out_of_range for a number that is no source, a negative one included, as
    // the cast makes it huge. The call is already in the list by then. The mark is not named and
    // so starts again at None.
    m_sourceChoices.at(static_cast<std::size_t>(source))
        = { .open = true, .acting = acting, .name = accessibleName };
}

void RecordingSurface::SetSourceChoiceName(int source, const std::string& accessibleName)
{
    m_calls.push_back(
        { .kind = Call::Kind::SourceChoiceName, .text = accessibleName, .source = source });
    // Changes only the name; open, acting and mark stay as they were.
    m_sourceChoices.at(static_cast<std::size_t>(source)).name = accessibleName;
}

void RecordingSurface::SetDrawingMarks(const std::vector<DrawingMark>& marks)
{
    // The new marks replace the former ones, so an empty list clears the drawing.
    m_drawingMarks = marks;
    m_calls.push_back({ .kind = Call::Kind::DrawingMarks, .marks = marks });
}

void RecordingSurface::SetSourceMark(int source, AnswerMark mark)
{
    m_calls.push_back({ .kind = Call::Kind::SourceMark, .mark = mark, .source = source });
    m_sourceChoices.at(static_cast<std::size_t>(source)).mark = mark;
}

void RecordingSurface::CloseSourceChoice(int source)
{
    m_calls.push_back({ .kind = Call::Kind::CloseSourceChoice, .source = source });
    // Back to closed, without name or mark, as before the first opening.
    m_sourceChoices.at(static_cast<std::size_t>(source)) = {};
}

bool RecordingSurface::isAnswerFieldOpen(ControlId id) const
{
    return field(id).open;
}

AnswerMark RecordingSurface::answerMark(ControlId id) const
{
    return field(id).mark;
}

const std::string& RecordingSurface::answerFieldName(ControlId id) const
{
    return field(id).name;
}

// The id must be one that has a slot. The assert checks this only in builds without NDEBUG, and
// the dereference below relies on it. There is an entry for every control, so no field has to be
// opened before it can be read.
RecordingSurface::AnswerField& RecordingSurface::fieldFor(ControlId id)
{
    const auto slot = controlSlot(id);
    assert(slot);
    return m_fields[*slot];
}

const RecordingSurface::AnswerField& RecordingSurface::field(ControlId id) const
{
    const auto slot = controlSlot(id);
    assert(slot);
    return m_fields[*slot];
}

const ControlState& RecordingSurface::state(ControlId id) const
{
    const auto slot = controlSlot(id);
    assert(slot);
    return m_states[*slot];
}

// The writable counterpart of state(), for the setters; the same condition on the id holds.
ControlState& RecordingSurface::stateFor(ControlId id)
{
    const auto slot = controlSlot(id);
    assert(slot);
    return m_states[*slot];
}

namespace {

// The backslash is escaped as well, so that a carriage return, written \r, can be told from a
// backslash followed by the letter r, written \\r.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        // Texts of several lines are joined by this character; left as it is, it could break the
        // one line per call.
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

std::string_view markName(AnswerMark mark)
{
    constexpr auto kNames
        = std::to_array<std::string_view>({ "none", "right", "wrong", "unreadable", "missing" });
    // Guards the count only; the names must also follow the order of AnswerMark.
    static_assert(kNames.size() == kAnswerMarkCount);
    return kNames[static_cast<std::size_t>(mark)];
}

std::string drawingMarksText(const std::vector<DrawingMark>& marks)
{
    if (marks.empty())
        return "none";
    constexpr std::array<std::string_view, 3> kParts { "arrow", "resistor", "source" };
    std::string text;
    for (const DrawingMark& mark : marks) {
        if (!text.empty())
            text += ", ";
        // Index 1 of part 0 with asked set gives "arrow(1) asked"; further marks follow after a
        // comma.
        text += std::string(kParts[static_cast<std::size_t>(mark.part)]) + '('
            + std::to_string(mark.index) + ')' + (mark.asked ? " asked" : "");
    }
    return text;
}

} // namespace

std::string transcriptLine(const RecordingSurface::Call& call)
{
    // Both are built for every call, also where the kind uses neither; the defaults of id and
    // source then go in and the result is dropped.
    const std::string target = controlIdText(call.id);
    const std::string source = "source(" + std::to_string(call.source) + ')';
    switch (call.kind) {
    case RecordingSurface::Call::Kind::Caption:
        return "SetCaption " + target + ' ' + quoted(call.text);
    case RecordingSurface::Call::Kind::Enabled:
        return "SetEnabled " + target + (call.flag ? " true" : " false");
    case RecordingSurface::Call::Kind::Visible:
        return "SetVisible " + target + (call.flag ? " true" : " false");
    case RecordingSurface::Call::Kind::Mode:
        return call.mode == ExerciseMode::Practice ? "SetMode practice" : "SetMode demonstration";
    case RecordingSurface::Call::Kind::OpenAnswerField:
        return "OpenAnswerField " + target + ' ' + quoted(call.text);
    case RecordingSurface::Call::Kind::CloseAnswerField:
        return "CloseAnswerField " + target;
    case RecordingSurface::Call::Kind::AnswerMark:
        return "SetAnswerMark " + target + ' ' + std::string(markName(call.mark));
    case RecordingSurface::Call::Kind::Feedback:
        return "SetFeedback " + quoted(call.text);
    case RecordingSurface::Call::Kind::WorkedSolution:
        return "SetWorkedSolution " + quoted(call.text);
    case RecordingSurface::Call::Kind::Hints:
        return "SetHints " + quoted(call.text);
    case RecordingSurface::Call::Kind::PracticeEnabled:
        // The explicit string is needed because two character pointers cannot be added with +.
        return std::string("SetPracticeEnabled ")
            + (call.button == PracticeButton::Check ? "check" : "reveal")
            + (call.flag ? " true" : " false");
    case RecordingSurface::Call::Kind::DrawingMarks:
        return "SetDrawingMarks " + drawingMarksText(call.marks);
    case RecordingSurface::Call::Kind::OpenSourceChoice:
        return "OpenSourceChoice " + source + ' ' + quoted(call.text)
            + (call.flag ? " acting" : " idle");
    case RecordingSurface::Call::Kind::SourceChoiceName:
        return "SetSourceChoiceName " + source + ' ' + quoted(call.text);
    case RecordingSurface::Call::Kind::SourceMark:
        return "SetSourceMark " + source + ' ' + std::string(markName(call.mark));
    case RecordingSurface::Call::Kind::CloseSourceChoice:
        return "CloseSourceChoice " + source;
    }
    // Reached only by a value outside the enumerators, as each listed kind returns above.
    return {};
}
