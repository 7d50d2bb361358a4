/*
 * Builds the printable worksheet as one HTML string: an outer sheet element holding the pages of
 * exercises, then the pages of solutions. worksheetHtml walks the list twice and lets placeOnPage
 * say when a page begins; PageWriter opens, numbers and closes the pages, and exerciseHtml and
 * solutionHtml make the articles put into them. Plain text is escaped where it is joined to
 * markup, so the helpers must be handed raw text, or it would be escaped twice. The SVG picture
 * and finished articles go in as they are.
 */
#include "worksheet/content/sheethtml.h"

#include "logic/codetexts.h"
#include "scene/texts.h"
#include "worksheet/content/circuitsvg.h"
#include "worksheet/content/tableheadings.h"
#include "worksheet/content/textmarkup.h"

#include <string_view>

namespace {

std::string escaped(std::string_view text)
{
    return escapedMarkup(text);
}

// Escaped, with the logic's one line break, a carriage return, as a line break of the markup.
std::string lines(std::string_view text)
{
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\r', start);
        // For the last piece end is npos, and substr simply stops at the end of the text. "a\rb"
        // becomes "a<br>b"; an empty text gives an empty string.
        out += escaped(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return out;
        out += "<br>";
        start = end + 1;
    }
}

std::string_view headingOf(std::string_view instruction)
{
    // Without a line break find gives npos, and the whole instruction is the heading.
    return instruction.substr(0, instruction.find('\r'));
}

std::string_view bodyOf(std::string_view instruction)
{
    const std::size_t lineBreak = instruction.find('\r');
    // npos + 1 would wrap round to 0 and return the heading again as the body, hence the case of
    // its own.
    return lineBreak == std::string_view::npos ? std::string_view()
                                               : instruction.substr(lineBreak + 1);
}

// The picture without its XML declaration, which has no place inside an HTML document.
std::string inlineCircuit(const ExerciseSolution& exercise, Language language)
{
    std::string svg = circuitSvg(exercise, language);
    // The declaration is taken to fill the first line, which goes together with its line break.
    if (svg.starts_with("<?xml"))
        svg.erase(0, svg.find('\n') + 1);
    return svg;
}

std::string heading(
    std::string_view word, int number, const ExerciseSolution& exercise, Language language)
{
    return "<h2 class=\"sheet-heading\"><span>" + escaped(word) + " " + std::to_string(number)
        + "</span><span class=\"sheet-code\">" + escaped(textFor(TextId::CodeLabel, language)) + " "
        + escaped(exercise.code) + "</span></h2>\n";
}

// The result table of the exercise's circuit, a row for each step and the total; its cells hold
// the values or stay empty to be filled in.
std::string table(const ExerciseSolution& exercise, bool filled, Language language)
{
    std::string out = "<table class=\"sheet-table\">\n<tr>";
    for (int column = 0; column < kTableColumns; ++column)
        out += "<th>" + escaped(tableHeading(column, language)) + "</th>";
    out += "</tr>\n";
    // A row's number, not its place in this list, picks its name and values, so a circuit that
    // skips a step still gets the right ones.
    for (const int row : solutionRows(exercise)) {
        out += row == kTotalRow ? "<tr class=\"sheet-total\">" : "<tr>";
        out += "<th>" + escaped(tableRowName(row, language)) + "</th>";
        for (std::size_t column = 0; column < kCurrentCount; ++column)
            out += "<td>"
                + (filled ? escaped(exercise.table[static_cast<std::size_t>(row)][column]) : "")
                + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

// A step's heading in bold, then its text.
std::string stepText(std::string_view headingLine, std::string_view body)
{
    std::string out = "<p class=\"sheet-step\"><strong>" + escaped(headingLine) + "</strong>";
    // An instruction of a single line has no body and gets no line break after its heading.
    if (!body.empty())
        out += "<br>" + lines(body);
    return out + "</p>\n";
}

std::string exerciseHtml(int number, const ExerciseSolution& exercise, Language language)
{
    std::string out = "<article class=\"sheet-exercise\">\n"
        + heading(textFor(TextId::SheetExercise, language), number, exercise, language)
        + "<div class=\"sheet-columns\">\n" + "<figure class=\"sheet-circuit\">\n"
        + inlineCircuit(exercise, language) + "</figure>\n" + "<div class=\"sheet-task\">\n<p>"
        + escaped(textFor(TextId::SheetTask, language)) + "</p>\n"
        + table(exercise, false, language) + "</div>\n</div>\n";
    for (const int row : solutionRows(exercise)) {
        const std::string& instruction = exercise.instructions[static_cast<std::size_t>(row)];
        out += stepText(headingOf(instruction), bodyOf(instruction));
    }
    return out + "</article>\n";
}

std::string solutionHtml(int number, const ExerciseSolution& exercise, Language language)
{
    std::string out = "<article class=\"sheet-solution\">\n"
        + heading(textFor(TextId::SheetSolution, language), number, exercise, language)
        + table(exercise, true, language);
    for (const int row : solutionRows(exercise)) {
        const auto step = static_cast<std::size_t>(row);
        // The heading comes from the step's instruction, its first line only, and the body from
        // the worked solution. The joined string is a temporary that lives until stepText has
        // returned, so the view of it stays valid.
        out += stepText(std::string(textFor(TextId::SheetWorkedSolution, language)) + ", "
                + std::string(headingOf(exercise.instructions[step])),
            exercise.workedSolutions[step]);
    }
    return out + "</article>\n";
}

// Keeps the page elements balanced: m_page counts the pages begun, m_finished is the number of the
// last one closed, and the two differ just while a page is open.
class PageWriter
{
public:
    explicit PageWriter(Language language)
        : m_language(language)
    { }

    void start(std::string_view header, bool nameField)
    {
        // Closes the page before, if there is one, so callers never end a page themselves.
        finish();
        ++m_page;
        m_out += "<section class=\"sheet-page\">\n<header class=\"sheet-header\"><span>"
            + escaped(header) + "</span>";
        if (nameField)
            m_out += "<span>" + escaped(textFor(TextId::SheetNameField, m_language)) + "</span>";
        m_out += "</header>\n";
    }

    // Takes finished markup and does not escape it. Before the first start it lands outside any
    // page, as the sheet's opening tag must.
    void add(const std::string& content) { m_out += content; }

    // The last call on a writer: it closes the open page and moves the text out.
    std::string result()
    {
        finish();
        return std::move(m_out);
    }

private:
    void finish()
    {
        // Nothing to close before the first page, or when the current one has its footer already.
        if (m_page == 0 || m_finished == m_page)
            return;
        m_out += "<footer class=\"sheet-footer\">" + escaped(textFor(TextId::SheetPage, m_language))
            + " " + std::to_string(m_page) + "</footer>\n</section>\n";
        m_finished = m_page;
    }

    Language m_language;
    std::string m_out;
    int m_page = 0;
    int m_finished = 0;
};

} // namespace

std::string worksheetHtml(
    const std::vector<ExerciseSolution>& exercises, Language language, SheetLayout layout)
{
    const int perPage = exercisesPerPage(layout);
    PageWriter pages(language);
    pages.add("<div class=\"sheet\" data-title=\""
        + escaped(textFor(TextId::SheetDocumentTitle, language)) + "\">\n");
    const int count = static_cast<int>(exercises.size());
    for (int index = 0; index < count; ++index) {
        // Index 0 is at place 0, so a page is open before the first article. Three exercises at
        // two a page start pages at indexes 0 and 2.
        if (placeOnPage(index, perPage) == 0)
            pages.start(textFor(TextId::SheetHeader, language), true);
        pages.add(exerciseHtml(index + 1, exercises[static_cast<std::size_t>(index)], language));
    }
    // Numbering runs on from the exercises: three of them at two a page fill pages 1 and 2, their
    // solutions pages 3 and 4. The first start here also closes the last exercise page.
    for (int index = 0; index < count; ++index) {
        if (placeOnPage(index, sheetpage::kSolutionsPerPage) == 0)
            pages.start(textFor(TextId::SheetSolutionHeader, language), false);
        pages.add(solutionHtml(index + 1, exercises[static_cast<std::size_t>(index)], language));
    }
    // result() puts the last footer in before the sheet element closes. An empty list gives that
    // element with no pages.
    return pages.result() + "</div>\n";
}
