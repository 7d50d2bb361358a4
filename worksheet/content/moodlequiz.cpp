#include "worksheet/content/moodlequiz.h"

#include "logic/circuits.h"
#include "logic/codetexts.h"
#include "logic/decimaldigits.h"
#include "logic/diagnosis.h"
#include "logic/practicewording.h"
#include "scene/texts.h"
#include "worksheet/content/circuitsvg.h"
#include "worksheet/content/tableheadings.h"
#include "worksheet/content/textmarkup.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Below this a current is a rounding error of a sum that is exactly 0.
constexpr double kNoCurrent = 1e-6;

// Numbers in Cloze answers are read with a decimal point, whatever the platform's language or the
// process's C locale, and never in exponent form: Moodle shows a student the right answer as it
// stored it, and 6.8E-8 would be its way of saying 0.
std::string plain(double value, int significantDigits)
{
    if (std::fabs(value) <= kNoCurrent)
        return "0";
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    std::string text = decimal::Fixed(value, std::max(0, significantDigits - leading));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// Moodle makes a Cloze field as wide as its longest answer (plus a random bit), so a field sized
// by its own answer would tell "0" from "-12.37373737". Every field therefore ends in an answer
// worth nothing that is longer than any real one: this number, of 14 significant digits, which
// Moodle keeps as written when it stores an answer as a floating-point number, and which nobody
// types for a current of a few milliamperes.
constexpr std::string_view kWidthAnswer = "-99999999.999999";

// {1:NUMERICAL:=w:tolerance~...}: the full mark for each number the self-check marks right, at
// its tolerance. The total's shown sum has an answer of its own only where it comes to another
// hundredth than the total itself: otherwise the right value's answer holds it already. The
// answer that gives every field the same width comes last.
std::string numericalAnswer(const FieldReferences& field)
{
    std::string answer = "{1:NUMERICAL:";
    std::string_view separator;
    for (const RightAnswer& right : rightAnswers(field)) {
        if (right.kind == AnswerKind::RoundedSum
            && std::fabs(right.value - roundedHalfAway(field.right, 2)) <= kShownSumTolerance)
            continue;
        answer += std::string(separator) + "=" + plain(right.value, 10) + ":"
            + plain(right.tolerance, 6);
        separator = "~";
    }
    return answer + "~%0%" + std::string(kWidthAnswer) + ":0}";
}

// The result table as the sheets draw it, each cell of the circuit's rows made by cell(row,
// column): twelve for three sources, nine for two.
template <typename Cell>
std::string resultTable(const ExerciseSolution& exercise, const Cell& cell, Language language)
{
    std::string html = "<table border=\"1\">\n<tr>";
    for (int column = 0; column < kTableColumns; ++column)
        html += "<th>" + escapedMarkup(tableHeading(column, language)) + "</th>";
    html += "</tr>\n";
    for (const int row : solutionRows(exercise)) {
        html += "<tr><td>" + escapedMarkup(tableRowName(row, language)) + "</td>";
        for (int column = 0; column < kCurrentCount; ++column)
            html += "<td>" + cell(row, column) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// The instruction of a step as HTML: its heading, a line break, the text.
std::string instructionHtml(const std::string& instruction)
{
    std::string out = escapedMarkup(instruction);
    const std::size_t lineBreak = out.find('\r');
    if (lineBreak != std::string::npos)
        out.replace(lineBreak, 1, "</strong><br>");
    else
        out += "</strong>";
    return "<strong>" + out;
}

std::string pictureName(const ExerciseSolution& exercise, Language language)
{
    return fillIn(textFor(TextId::QuizPictureFile, language), { { "Code", exercise.code } });
}

// "Schaltung 4: Kettenschaltung"
std::string circuitName(const ExerciseSolution& exercise, Language language)
{
    return fillIn(textFor(TextId::QuizCircuit, language),
        { { "Number", std::to_string(exercise.key.circuit) },
            { "Name", std::string(textFor(circuitOf(exercise.key.circuit).name, language)) } });
}

// A quiz of circuit 1 alone names its questions by their codes, as it always has; once a quiz
// holds another circuit, each question says its circuit in its name, where a lecturer picks it
// from the question bank, and above its picture.
std::string questionName(const ExerciseSolution& exercise, bool namesCircuit, Language language)
{
    if (!namesCircuit)
        return exercise.code;
    return fillIn(textFor(TextId::QuizQuestionName, language),
        { { "Code", exercise.code }, { "Circuit", circuitName(exercise, language) } });
}

std::string questionHtml(const ExerciseSolution& exercise, bool namesCircuit, Language language)
{
    std::string html = "<p>"
        + escapedMarkup(std::string(textFor(TextId::CodeLabel, language)) + " " + exercise.code)
        + "</p>\n";
    if (namesCircuit)
        html += "<p>" + escapedMarkup(circuitName(exercise, language)) + "</p>\n";
    const std::string pictureText = exercise.key.circuit == 1
        ? std::string(textFor(TextId::QuizPictureText, language))
        : circuitName(exercise, language);
    html += "<p><img src=\"@@PLUGINFILE@@/" + escapedMarkup(pictureName(exercise, language))
        + "\" alt=\"" + escapedMarkup(pictureText) + "\"></p>\n<p>"
        + escapedMarkup(textFor(TextId::QuizTask, language)) + "</p>\n<ol>\n";
    for (const int row : solutionRows(exercise))
        html += "<li>" + instructionHtml(exercise.instructions[static_cast<std::size_t>(row)])
            + "</li>\n";
    // A Moodle in English reads "2,59" as 259, one in German reads "2.59" as 2,59.
    html += "</ol>\n<p>" + escapedMarkup(textFor(TextId::QuizDecimalPoint, language)) + "</p>\n";
    return html
        + resultTable(
            exercise,
            [&](int row, int column) {
                // The currents the self-check compares each field with, the total's shown sum among
                // them.
                return numericalAnswer(
                    solutionReferences(exercise, row)[static_cast<std::size_t>(column)]);
            },
            language);
}

// The filled table, as on the solution sheet, then the worked solution of every step.
std::string feedbackHtml(const ExerciseSolution& exercise, Language language)
{
    std::string html = resultTable(
        exercise,
        [&](int row, int column) {
            return escapedMarkup(
                exercise.table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        },
        language);
    for (const int step : solutionRows(exercise)) {
        std::string worked
            = escapedMarkup(exercise.workedSolutions[static_cast<std::size_t>(step)]);
        for (std::size_t at = worked.find('\r'); at != std::string::npos; at = worked.find('\r'))
            worked.replace(at, 1, "<br>");
        const std::string& instruction = exercise.instructions[static_cast<std::size_t>(step)];
        html += "<p><strong>" + escapedMarkup(textFor(TextId::SheetWorkedSolution, language)) + ", "
            + escapedMarkup(instruction.substr(0, instruction.find('\r'))) + "</strong>"
            + (worked.empty() ? "" : "<br>" + worked) + "</p>\n";
    }
    return html;
}

} // namespace

std::string moodleQuiz(const std::vector<ExerciseSolution>& exercises, Language language)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    const bool namesCircuits = std::ranges::any_of(
        exercises, [](const ExerciseSolution& exercise) { return exercise.key.circuit != 1; });
    for (const ExerciseSolution& exercise : exercises) {
        xml += "<question type=\"cloze\">\n<name><text>"
            + escapedMarkup(questionName(exercise, namesCircuits, language))
            + "</text></name>\n<questiontext format=\"html\">\n<text>"
            + escapedMarkup(questionHtml(exercise, namesCircuits, language))
            + "</text>\n<file name=\"" + escapedMarkup(pictureName(exercise, language))
            + "\" path=\"/\" encoding=\"base64\">" + base64(circuitSvg(exercise, language))
            + "</file>\n</questiontext>\n" + "<generalfeedback format=\"html\">\n<text>"
            + escapedMarkup(feedbackHtml(exercise, language))
            + "</text>\n</generalfeedback>\n<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n"
            + "</question>\n";
    }
    return xml + "</quiz>\n";
}
