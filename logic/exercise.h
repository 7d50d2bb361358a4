#pragma once

#include "logic/circuit.h"
#include "logic/circuitsolver.h"
#include "logic/diagnosis.h"
#include "logic/exercisecode.h"
#include "logic/formsurface.h"
#include "logic/replacement.h"
#include "scene/controlid.h"
#include "scene/language.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SessionRecord;
class UniformSource;

// The numbers of one exercise. Units: kOhm, mA and V, so that V / kOhm = mA. Row 0..2 of the
// currents are the three steps, row 3 the total.
struct ExerciseValues
{
    std::array<std::uint8_t, kSourceCount> E {}; // current source in mA, voltage sources in V
    std::array<double, kResistorCount> R {};
    std::array<double, kStepCount> I1 {};
    std::array<double, kStepCount> I2 {};
    // Single precision on purpose: the digits shown for I3, and for I2 in step 3, are those of a
    // float, so its rounding is part of what the student sees.
    std::array<float, kStepCount> I3 {};
};

// The logic of the window: draws exercises, computes the superposition steps and sequences the
// five step buttons. It sees the window only through a FormSurface. The circuit, one of
// kCircuits by its number from 1, is fixed for the object's life: "Wiederholen" keeps it.
//
// One class over nine sources, one per concern: exercise.cpp the constructor, newexercise.cpp
// NewExercise, steps.cpp the step formulas SolveStep1 to SolveTotal, solvedsteps.cpp the steps
// of the other circuits (by circuitsteps.h), events.cpp the three events and the button
// sequencing, selfcheck.cpp the self-check mode, hints.cpp its "Tipp", exercisekey.cpp the
// exercise of a code, exerciserecord.cpp what the session record is told.
class Exercise
{
public:
    Exercise(FormSurface& surface, UniformSource& source, Locale locale,
        ExerciseMode mode = ExerciseMode::Demonstration, int circuitNumber = 1);

    // The window's three events.
    void Form_Load();
    // The load event with a code's exercise in place of a new one; the key must be on this
    // exercise's circuit. A code on another circuit is started by a new Exercise on that circuit.
    void Form_Load(const ExerciseKey& key);
    void Label1_Click(int index);
    void Picture1_DblClick();

    // The self-check mode's events: the mode switch (a change starts a new exercise, as
    // "Wiederholen" does), a change of an answer field's text, "Prüfen" and "Lösung zeigen".
    void Mode_Click(ExerciseMode mode);
    void Answer_Change(ControlId field, const std::string& text);
    void Check_Click();
    void Reveal_Click();
    // "Tipp": the next rung of help for the open phase, shown below the earlier ones; after the
    // last rung the phase's solution, as "Lösung zeigen" gives it. It acts where "Prüfen" does.
    void Hint_Click();
    // The replacement of the idle sources before a step's currents: a click on a source (0 the
    // current source, 1 and 2 the voltage sources) chooses its next replacement, or says that it
    // is the one that acts; a choice can also be set at once. Outside the replacement phase, and
    // for the acting source, a choice changes nothing.
    void Source_Click(int source);
    void Replace_Change(int source, Replacement choice);

    ExerciseMode mode() const { return m_mode; }
    int circuitNumber() const { return m_circuitNumber; }
    const Circuit& circuit() const;
    const Locale& locale() const { return m_locale; }
    // What "Prüfen" would find now in each field of the open row; empty when no row is open.
    std::vector<std::pair<ControlId, AnswerKind>> answerVerdicts() const;
    // Whether the self-check's exercise holds any of the student's work, checked or not, that a
    // mode switch, a language switch or a code would throw away: a typed answer, a replacement
    // chosen, a finished row. Once the total row is right or shown the exercise is done, and
    // nothing is lost.
    bool holdsWork() const;
    // The step whose idle sources are being replaced, or nothing outside that phase.
    std::optional<int> replacementStep() const;
    // Whether "Tipp" has anything to help with now: a replacement or a row is open.
    bool offersHint() const;
    // How many times "Tipp" helped in this exercise, the solution it gives at the end included.
    int hintsTaken() const { return m_hintsTaken; }
    // What "Prüfen" would find now for each idle source, in source order; empty outside the
    // replacement phase.
    std::vector<std::pair<int, ReplacementKind>> replacementVerdicts() const;

    void NewExercise();
    // The exercise of a code, started as a click on "Wiederholen" starts a new one: the step
    // buttons, the instruction and the covers as after "Wiederholen", then the same calls as
    // NewExercise makes, with the code's values in place of the draws. Allowed at any step; the
    // key must be on this exercise's circuit.
    void StartExercise(const ExerciseKey& key);
    void SolveStep1();
    void SolveStep2();
    void SolveStep3();
    void SolveTotal();

    // The session record the self-check reports to, or none; the caller keeps it alive.
    void setRecord(SessionRecord* record) { m_record = record; }

    const ExerciseValues& values() const { return m_values; }
    // The current exercise as a code's key; nothing before the first exercise is drawn.
    std::optional<ExerciseKey> key() const;

private:
    // The row of the table whose answer fields are open, and what the student typed there.
    struct OpenRow
    {
        int row = 0;
        std::array<std::string, kCurrentCount> answers {};
        std::array<AnswerMark, kCurrentCount> marks {};
        // What the last check laid each field's mistake to, until the field changes.
        std::array<std::optional<Diagnosis>, kCurrentCount> checked {};
    };

    // The step whose idle sources the student is replacing, and the choices so far.
    struct ReplacementPhase
    {
        int step = 0;
        int acting = 0; // the source that acts in the step
        std::array<Replacement, kSourceCount> choices {};
        std::array<AnswerMark, kSourceCount> marks {};
    };

    // How far "Tipp" has gone in the open phase: rung 1 (the rule, or the step's circuit), the
    // idle sources named, the mistake each field's rung answered, and each field's formula: 1
    // once in symbols, 2 once with the numbers.
    struct HintLadder
    {
        std::vector<std::string> rungs {};
        bool opened = false;
        std::array<bool, kSourceCount> sources {};
        std::array<std::optional<AnswerKind>, kCurrentCount> mistakes {};
        std::array<int, kCurrentCount> formulas {};
    };

    void showExercise(const ExerciseKey& key);
    // In the self-check mode, the mode and the components' names, as the load event shows them.
    void showMode();
    // The first circuit keeps its own formulas and wording; the others are solved as data.
    bool isFirstCircuit() const { return m_circuitNumber == 1; }
    // The source whose step fills a row, or nothing for the total and rows the circuit lacks.
    std::optional<int> actingSource(int row) const;
    // The row by the circuit's own rule: circuit 1 by its formulas, the others by the solver.
    void solveRow(int row);
    void computeSolvedRow(int row);
    void showSolvedRow(int row);
    std::string solvedInstruction(int row) const;

    // A step in three parts, so that the self-check mode can show the row later than it
    // computes it (computeRow of exerciserules.h). Row 0..2 the steps, 3 the total.
    void showRow(int row);
    void showInstruction(int row);
    std::string instruction(int row) const;

    void openRow(int row);
    void openAnswerFields(int row);
    void closeRow(const std::string& feedback);
    // The last finished row's feedback and worked solution, each under its row's name, beside
    // the next row, whose instruction heads the feedback.
    void showFinishedRow(std::string_view nextInstruction);
    void openReplacement(int step);
    std::string chooseInstruction(int step) const;
    std::array<FieldReferences, kCurrentCount> rowReferences(int row) const;
    std::string rowWorkedSolution(int row) const;
    void closeReplacement(const std::string& feedback);
    void checkReplacement();
    // Draws a source as replaced: the cover over it and the short-circuit line across its place.
    void showReplacement(int source, Replacement choice);
    // The components' names beside their values, which the self-check mode shows.
    void showNames(bool visible);
    void clearPracticePanel();
    void showDrawingMarks(const std::vector<DrawingMark>& marks);
    // The worked solution of a finished step stays beside the next step until that is checked.
    void clearWorkedSolution();
    // Whichever step is due, its button goes out and "Schritt 1" comes on, the instruction is
    // emptied and every source uncovered, as before a new exercise.
    void resetSteps();
    void startOver();
    // The self-check mode's open row and panel, put away before the mode or the exercise changes.
    void leaveOpenRow();
    std::optional<std::string> nextReplacementHint();
    std::optional<std::string> nextRowHint();
    std::optional<std::string> mistakeHint(std::size_t column);
    std::string sourceHint(int source) const;
    std::vector<double> partialsOf(std::size_t column) const;
    // The hints go with the phase they helped in; a phase without any leaves the window alone.
    void clearHints();
    // The session record's part: a new exercise of the self-check, and the phase now open.
    void recordExercise();
    void recordPhase(bool hint);

    FormSurface& m_surface;
    UniformSource& m_source;
    Locale m_locale;
    ExerciseMode m_mode;
    int m_circuitNumber;
    ExerciseValues m_values;
    // The rows of a circuit other than the first at full precision, as the solver gives them.
    std::array<AskedCurrents, kStepCount> m_solvedRows {};
    std::optional<OpenRow> m_openRow;
    std::optional<ReplacementPhase> m_replacement;
    bool m_showsWorkedSolution = false;
    // What the drawing marks now: told to the surface only when it changes.
    std::vector<DrawingMark> m_drawingMarks;
    // How many rows of this exercise the self-check has closed, and the last one's feedback.
    int m_finishedRows = 0;
    std::string m_lastFeedback;
    HintLadder m_hints;
    int m_hintsTaken = 0;
    SessionRecord* m_record = nullptr;
};
