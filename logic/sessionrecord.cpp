/*
 * Logs what happened in each exercise, scores it and writes both out as text lines.
 * exerciseStarted lays out all scored items in advance; each later report appends events to the
 * newest exercise and updates the matching items. Before the first exercise, and after a clear
 * until the next one starts, reports are dropped. recordLines only reads this data and works out
 * the score anew on each call.
 */
#include "logic/sessionrecord.h"

#include "logic/circuits.h"
#include "logic/practicewording.h"
#include "logic/terminaltext.h"
#include "scene/texts.h"

#include <array>
#include <ctime>

RecordTime LocalRecordClock::now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local {};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 2 become March 2024.
    // Seconds are dropped.
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min };
}

namespace {

// Takes plain digits only, no sign or space, so "07" gives 7 and "+7" gives nothing. It does not
// check the length: the caller must make sure that start + count lies within the text.
std::optional<int> digitsAt(std::string_view text, std::size_t start, std::size_t count)
{
    int value = 0;
    for (std::size_t i = start; i < start + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The month must be 1 to 12, since it indexes the table. Century years are leap years only when
// divisible by 400: February has 29 days in 2000 but 28 in 1900.
int daysInMonth(int year, int month)
{
    constexpr std::array<int, 12> kDays { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

RecordItem newItem(int row, RecordPhase phase, int index)
{
    RecordItem item;
    item.row = row;
    item.phase = phase;
    item.index = index;
    return item;
}

// Fields that do not belong to the event's kind keep their defaults, and the caller fills in the
// rest.
RecordEvent newEvent(RecordEvent::Kind kind, int row, int index)
{
    RecordEvent event;
    event.kind = kind;
    event.row = row;
    event.index = index;
    return event;
}

} // namespace

std::optional<RecordTime> parseRecordTime(std::string_view text)
{
    // The length is tested first, so that the fixed positions here and in digitsAt lie within the
    // text.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    // The order matters: missing numbers are ruled out before any is read, and the month is
    // checked before daysInMonth indexes with it. 2023-02-29T10:00 fails here because 29 is more
    // than 28, while the same day in 2024 passes.
    if (!year || !month || !day || !hour || !minute || *year < 1 || *month < 1 || *month > 12
        || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59)
        return std::nullopt;
    return RecordTime { *year, *month, *day, *hour, *minute };
}

void SessionRecord::exerciseStarted(
    int circuit, std::string code, const std::vector<RecordRowShape>& rows, int fieldCount)
{
    RecordedExercise exercise { .circuit = circuit,
        .code = std::move(code),
        .started = m_clock.now(),
        .events = {},
        .items = {} };
    // Items exist before anything is answered, so what the student never reaches still counts as 0
    // in the mean. With three fields, three steps of two idle sources each and a total give 3 * 5
    // + 3 = 18 items.
    for (const RecordRowShape& shape : rows) {
        for (const int source : shape.idleSources)
            exercise.items.push_back(newItem(shape.row, RecordPhase::Replacement, source));
        for (int column = 0; column < fieldCount; ++column)
            exercise.items.push_back(newItem(shape.row, RecordPhase::Answers, column));
    }
    m_exercises.push_back(std::move(exercise));
}

// Searches the newest exercise only. The pointer leads into its vector, so use it at once and do
// not keep it past the next exerciseStarted or clear. A null result means the row's shape had no
// such item; the event is then logged but not scored.
RecordItem* SessionRecord::item(int row, RecordPhase phase, int index)
{
    if (m_exercises.empty())
        return nullptr;
    for (RecordItem& item : m_exercises.back().items) {
        if (item.row == row && item.phase == phase && item.index == index)
            return &item;
    }
    return nullptr;
}

// The first check that finds the item filled in is its first; the first that finds it right
// fixes its score.
void SessionRecord::judged(RecordItem& item, bool empty, bool right)
{
    // Tests whether a score is present, not its value: a 0 from a shown solution is settled too.
    // An empty field does not use up the first check.
    if (item.halves || empty)
        return;
    const bool first = !item.checked;
    item.checked = true;
    // Right at the first filled-in check without a hint earns 2 halves; right later or after a
    // hint earns 1. Wrong and then right gives 1, and firstWrong stays set.
    if (right)
        item.halves = first && !item.hinted ? 2 : 1;
    else if (first)
        item.firstWrong = true;
}

void SessionRecord::replacementChecked(int step,
    const std::vector<std::pair<int, Replacement>>& choices,
    const std::vector<std::pair<int, ReplacementKind>>& verdicts)
{
    if (m_exercises.empty())
        return;
    // Choices and verdicts belong together by position, and the loop stops at the shorter list.
    for (std::size_t i = 0; i < verdicts.size() && i < choices.size(); ++i) {
        const auto [source, kind] = verdicts[i];
        RecordEvent event = newEvent(RecordEvent::Kind::Replacement, step, source);
        event.choice = choices[i].second;
        event.replacementKind = kind;
        m_exercises.back().events.push_back(event);
        if (RecordItem* found = item(step, RecordPhase::Replacement, source))
            judged(*found, kind == ReplacementKind::Empty, kind == ReplacementKind::Correct);
    }
}

void SessionRecord::answersChecked(
    int row, const std::vector<std::pair<std::string, AnswerKind>>& fields)
{
    if (m_exercises.empty())
        return;
    // A field's position is its column. Every check logs all fields, even empty ones and those
    // already right; judged alone decides what affects the score.
    for (std::size_t column = 0; column < fields.size(); ++column) {
        const auto& [text, kind] = fields[column];
        RecordEvent event = newEvent(RecordEvent::Kind::Answer, row, static_cast<int>(column));
        event.text = text;
        event.answerKind = kind;
        m_exercises.back().events.push_back(event);
        if (RecordItem* found = item(row, RecordPhase::Answers, static_cast<int>(column)))
            judged(*found, kind == AnswerKind::Empty, isRightKind(kind));
    }
}

void SessionRecord::hintTaken(int row, RecordPhase phase)
{
    if (m_exercises.empty())
        return;
    m_exercises.back().events.push_back(newEvent(RecordEvent::Kind::Hint, row, 0));
    // A hint concerns the whole phase of the row, so it lowers every item there that is not
    // settled yet; those already right keep their score.
    for (RecordItem& item : m_exercises.back().items) {
        if (item.row == row && item.phase == phase && !item.halves)
            item.hinted = true;
    }
}

void SessionRecord::solutionShown(int row, RecordPhase phase)
{
    if (m_exercises.empty())
        return;
    m_exercises.back().events.push_back(newEvent(RecordEvent::Kind::Solution, row, 0));
    // Items already right keep their halves. The others are fixed at 0, so a later check cannot
    // raise them.
    for (RecordItem& item : m_exercises.back().items) {
        if (item.row == row && item.phase == phase && !item.halves)
            item.halves = 0;
    }
}

int scoreHundredths(const RecordedExercise& exercise)
{
    const auto count = static_cast<long long>(exercise.items.size());
    // Without items there is no mean, and the division below would be by zero.
    if (count == 0)
        return 0;
    long long halves = 0;
    for (const RecordItem& item : exercise.items)
        halves += item.halves.value_or(0);
    // halves / 2 / count as a percentage, in hundredths, rounded half up in whole numbers.
    return static_cast<int>((halves * 10000 + count) / (2 * count));
}

std::string percentText(int hundredths, std::string_view separator)
{
    std::string text = std::to_string(hundredths / 100);
    // The tenths digit is written even when it is 0, so 9505 keeps its place value as 95,05; only
    // a zero in the hundredths is dropped. Expects a value that is not negative, as
    // scoreHundredths gives.
    const int rest = hundredths % 100;
    if (rest == 0)
        return text;
    text += separator;
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0)
        text += static_cast<char>('0' + rest % 10);
    return text;
}

namespace {

constexpr std::array<TextId, 4> kRecordRowNames { TextId::Schritt1, TextId::Schritt2,
    TextId::Schritt3, TextId::Gesamt };

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string timeText(const RecordTime& time, Language language)
{
    std::string year = std::to_string(time.year);
    // Pads to four digits, so year 7 becomes 0007. The size test keeps the unsigned subtraction
    // from wrapping around for longer years.
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return fillIn(textFor(TextId::RecordTime, language),
        { { "Year", year }, { "Month", twoDigits(time.month) }, { "Day", twoDigits(time.day) },
            { "Hour", twoDigits(time.hour) }, { "Minute", twoDigits(time.minute) } });
}

std::string rowName(int row, Language language)
{
    return std::string(textFor(kRecordRowNames[static_cast<std::size_t>(row)], language));
}

std::string fieldName(int column)
{
    return "I" + std::to_string(column + 1);
}

std::string choiceName(Replacement choice, Language language)
{
    switch (choice) {
    case Replacement::Short:
        return std::string(textFor(TextId::ReplacementShort, language));
    case Replacement::Open:
        return std::string(textFor(TextId::ReplacementOpen, language));
    default:
        return std::string(textFor(TextId::ReplacementNone, language));
    }
}

std::string eventLine(const RecordEvent& event, Language language)
{
    const std::string row = rowName(event.row, language);
    switch (event.kind) {
    case RecordEvent::Kind::Replacement:
        // The choice is worded in the record's language, but the verdict's name takes no language
        // and reads the same in every record.
        return fillIn(textFor(TextId::RecordReplacement, language),
            { { "Row", row }, { "Source", std::string(sourceName(event.index, language)) },
                { "Choice", choiceName(event.choice, language) },
                { "Kind", std::string(replacementKindName(event.replacementKind)) } });
    case RecordEvent::Kind::Answer:
        return fillIn(textFor(TextId::RecordAnswer, language),
            { { "Row", row }, { "Field", fieldName(event.index) },
                { "Text", terminalText(event.text) },
                { "Kind", std::string(answerKindName(event.answerKind)) } });
    case RecordEvent::Kind::Hint:
        return fillIn(textFor(TextId::RecordHint, language), { { "Row", row } });
    case RecordEvent::Kind::Solution:
        return fillIn(textFor(TextId::RecordSolution, language), { { "Row", row } });
    }
    return {};
}

std::string itemName(const RecordItem& item, Language language)
{
    // The phase decides what index means: a source for a replacement, a column for an answer,
    // where column 0 is "I1".
    return rowName(item.row, language) + ' '
        + (item.phase == RecordPhase::Replacement ? std::string(sourceName(item.index, language))
                                                  : fieldName(item.index));
}

} // namespace

std::vector<std::string> recordLines(const SessionRecord& record, const Locale& locale)
{
    const Language language = locale.language;
    std::vector<std::string> lines { std::string(textFor(TextId::RecordHeading, language)) };
    int number = 0;
    for (const RecordedExercise& exercise : record.exercises()) {
        // An exercise posed but not worked on has nothing to tell.
        if (exercise.events.empty())
            continue;
        // Counted after the skip, so the printed numbers run on without gaps even when posed
        // exercises were left untouched.
        ++number;
        lines.push_back(fillIn(textFor(TextId::RecordExercise, language),
            { { "Number", std::to_string(number) }, { "Circuit", std::to_string(exercise.circuit) },
                { "Name", std::string(textFor(circuitOf(exercise.circuit).name, language)) },
                { "Code", exercise.code }, { "Time", timeText(exercise.started, language) } }));
        for (const RecordEvent& event : exercise.events)
            lines.push_back(eventLine(event, language));
        lines.push_back(fillIn(textFor(TextId::RecordScore, language),
            { { "Percent", percentText(scoreHundredths(exercise), locale.decimalSeparator) } }));
        // Lists items in the order they were laid out, row by row, not in the order the mistakes
        // were made. An item put right later is still listed.
        std::string wrong;
        for (const RecordItem& item : exercise.items) {
            if (item.firstWrong)
                wrong += (wrong.empty() ? "" : ", ") + itemName(item, language);
        }
        if (!wrong.empty())
            lines.push_back(
                fillIn(textFor(TextId::RecordFirstWrong, language), { { "Items", wrong } }));
    }
    // No exercise had events, so a notice follows the heading instead of leaving it alone.
    if (number == 0)
        lines.push_back(std::string(textFor(TextId::RecordNothing, language)));
    return lines;
}
