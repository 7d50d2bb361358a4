#pragma once

#include "logic/diagnosis.h"
#include "logic/replacement.h"
#include "scene/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The session record: what the student did in the self-check, exercise by exercise, for the
// student to keep and the lecturer to read. The Exercise reports to it; it never sees a window.

// A minute of the local calendar, as the record shows it.
struct RecordTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    friend bool operator==(const RecordTime&, const RecordTime&) = default;
};

class RecordClock
{
public:
    virtual ~RecordClock() = default;
    virtual RecordTime now() = 0;
};

// The system's local time.
class LocalRecordClock : public RecordClock
{
public:
    RecordTime now() override;
};

// Always the same minute, so that a replay's record can be compared line by line.
class FixedRecordClock : public RecordClock
{
public:
    explicit FixedRecordClock(RecordTime time)
        : m_time(time)
    { }
    RecordTime now() override { return m_time; }

private:
    RecordTime m_time;
};

// YYYY-MM-DDTHH:MM, a day that the calendar has; nothing for anything else.
std::optional<RecordTime> parseRecordTime(std::string_view text);

enum class RecordPhase { Replacement, Answers };

// One scored thing: an idle source's replacement in a step, or an answer field of a row.
struct RecordItem
{
    int row = 0;
    RecordPhase phase = RecordPhase::Answers;
    int index = 0; // the source, or the field's column
    bool checked = false; // its first check has been
    bool firstWrong = false; // that first check did not find it right
    bool hinted = false; // a hint was shown while it was not yet right
    std::optional<int> halves; // its score in halves, fixed once right or shown
};

// A row's shape for the record: the step's idle sources (none for the total).
struct RecordRowShape
{
    int row = 0;
    std::vector<int> idleSources;
};

struct RecordEvent
{
    enum class Kind { Replacement, Answer, Hint, Solution } kind = Kind::Answer;
    int row = 0;
    int index = 0; // the source or the field's column
    Replacement choice = Replacement::None;
    ReplacementKind replacementKind = ReplacementKind::Empty;
    std::string text; // as typed
    AnswerKind answerKind = AnswerKind::Empty;
};

struct RecordedExercise
{
    int circuit = 1;
    std::string code;
    RecordTime started;
    std::vector<RecordEvent> events;
    std::vector<RecordItem> items;
};

class SessionRecord
{
public:
    explicit SessionRecord(RecordClock& clock)
        : m_clock(clock)
    { }

    // A new exercise in the self-check: its circuit, code and rows.
    void exerciseStarted(
        int circuit, std::string code, const std::vector<RecordRowShape>& rows, int fieldCount);
    // A check of a step's replacement: each idle source's choice and verdict.
    void replacementChecked(int step, const std::vector<std::pair<int, Replacement>>& choices,
        const std::vector<std::pair<int, ReplacementKind>>& verdicts);
    // A check of a row: each field's text as typed and its verdict, by column.
    void answersChecked(int row, const std::vector<std::pair<std::string, AnswerKind>>& fields);
    void hintTaken(int row, RecordPhase phase);
    // "Lösung zeigen", or the hint ladder's last rung, for the open phase.
    void solutionShown(int row, RecordPhase phase);

    const std::vector<RecordedExercise>& exercises() const { return m_exercises; }
    // Everything recorded so far goes, for the next student at a shared computer. An exercise
    // still open is not recorded further: the next one starts the record again.
    void clear() { m_exercises.clear(); }

private:
    RecordItem* item(int row, RecordPhase phase, int index);
    void judged(RecordItem& item, bool empty, bool right);

    RecordClock& m_clock;
    std::vector<RecordedExercise> m_exercises;
};

// The exercise's score as a percentage in hundredths, rounded half up: the mean of its items.
int scoreHundredths(const RecordedExercise& exercise);

// A percentage in hundredths with at most two decimals and the given separator: 9545 as 95,45,
// 5000 as 50, 8750 as 87,5.
std::string percentText(int hundredths, std::string_view separator);

// The record as lines of plain text in a language, heading first. Typed text is escaped where
// a terminal or a layout would act on it.
std::vector<std::string> recordLines(const SessionRecord& record, const Locale& locale);
