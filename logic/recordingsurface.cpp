#include "recordingsurface.h"

#include <cassert>

RecordingSurface::RecordingSurface()
{
    for (std::size_t slot = 0; slot < kControlCount; ++slot)
        m_states[slot] = initialControlState(controlAtSlot(slot));
}

void RecordingSurface::SetCaption(ControlId id, const std::string& text)
{
    m_calls.push_back({ Call::Kind::Caption, id, text });
    stateFor(id).caption = text;
}

void RecordingSurface::SetEnabled(ControlId id, bool enabled)
{
    m_calls.push_back({ Call::Kind::Enabled, id, {}, enabled });
    stateFor(id).enabled = enabled;
}

void RecordingSurface::SetVisible(ControlId id, bool visible)
{
    m_calls.push_back({ Call::Kind::Visible, id, {}, visible });
    stateFor(id).visible = visible;
}

const ControlState& RecordingSurface::state(ControlId id) const
{
    const auto slot = controlSlot(id);
    assert(slot);
    return m_states[*slot];
}

ControlState& RecordingSurface::stateFor(ControlId id)
{
    const auto slot = controlSlot(id);
    assert(slot);
    return m_states[*slot];
}

namespace {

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
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

} // namespace

std::string transcriptLine(const RecordingSurface::Call& call)
{
    const std::string target = controlIdText(call.id);
    switch (call.kind) {
    case RecordingSurface::Call::Kind::Caption:
        return "SetCaption " + target + ' ' + quoted(call.text);
    case RecordingSurface::Call::Kind::Enabled:
        return "SetEnabled " + target + (call.flag ? " true" : " false");
    case RecordingSurface::Call::Kind::Visible:
        return "SetVisible " + target + (call.flag ? " true" : " false");
    }
    return {};
}
