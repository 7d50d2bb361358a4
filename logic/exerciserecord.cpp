#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/exercisecode.h"
#include "logic/sessionrecord.h"

#include <string>
#include <vector>

// What the self-check tells the session record. The record watches; nothing here reaches the
// window, so a run with a record makes the same calls as one without.

void Exercise::recordPhase(bool hint)
{
    if (!m_record || (!m_replacement && !m_openRow))
        return;
    const int row = m_replacement ? m_replacement->step : m_openRow->row;
    const RecordPhase phase = m_replacement ? RecordPhase::Replacement : RecordPhase::Answers;
    if (hint)
        m_record->hintTaken(row, phase);
    else
        m_record->solutionShown(row, phase);
}

void Exercise::recordExercise()
{
    if (!m_record || m_mode != ExerciseMode::Practice)
        return;
    std::vector<RecordRowShape> rows;
    const std::vector<int> sources = stepSources(circuit());
    for (std::size_t step = 0; step < sources.size(); ++step) {
        RecordRowShape shape { .row = static_cast<int>(step), .idleSources = {} };
        const int acting = actingSource(static_cast<int>(step)).value_or(static_cast<int>(step));
        for (const int source : sources) {
            if (source != acting)
                shape.idleSources.push_back(source);
        }
        rows.push_back(std::move(shape));
    }
    rows.push_back({ .row = kTotalRow, .idleSources = {} });
    m_record->exerciseStarted(m_circuitNumber, key() ? exerciseCode(*key()) : std::string(), rows,
        static_cast<int>(kCurrentColumns.size()));
}
