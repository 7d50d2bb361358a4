#pragma once

#include "controlstate.h"
#include "formsurface.h"

#include <array>
#include <string>
#include <vector>

// A FormSurface without a window: keeps every call in order and the current state of every
// control, so that the logic can be run and checked headless.
class RecordingSurface : public FormSurface
{
public:
    struct Call
    {
        enum class Kind { Caption, Enabled, Visible };
        Kind kind;
        ControlId id;
        std::string text; // for Caption
        bool flag = false; // for Enabled and Visible

        friend bool operator==(const Call&, const Call&) = default;
    };

    RecordingSurface();

    void SetCaption(ControlId id, const std::string& text) override;
    void SetEnabled(ControlId id, bool enabled) override;
    void SetVisible(ControlId id, bool visible) override;

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    const ControlState& state(ControlId id) const;
    const std::string& caption(ControlId id) const { return state(id).caption; }
    bool isEnabled(ControlId id) const { return state(id).enabled; }
    bool isVisible(ControlId id) const { return state(id).visible; }

private:
    ControlState& stateFor(ControlId id);

    std::vector<Call> m_calls;
    std::array<ControlState, kControlCount> m_states;
};

// One call as a line of the replay transcript, for example  SetCaption clr(2) "2,2 kOhm"  with
// backslash, double quote and carriage return escaped as \\, \" and \r.
std::string transcriptLine(const RecordingSurface::Call& call);
