#include "logic/solution.h"
#include "worksheet/content/sheethtml.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

// A worksheet whose exercises lie on different circuits: each exercise's table has a row for each
// of its circuit's steps and the total, and its solution the circuit's own values and working.

namespace {

using Row = std::vector<std::string>; // the row's name, then its cells

// The sheet's articles of one class, in order.
std::vector<std::string> articles(const std::string& html, const std::string& kind)
{
    std::vector<std::string> found;
    const std::string start = "<article class=\"" + kind + "\">";
    for (std::size_t at = html.find(start); at != std::string::npos; at = html.find(start, at + 1))
        found.push_back(html.substr(at, html.find("</article>", at) - at));
    return found;
}

// The table's rows below its headings.
std::vector<Row> bodyRows(const std::string& article)
{
    const std::regex row(R"(<tr[^>]*><th>([^<]*)</th>((?:<td>[^<]*</td>)*)</tr>)");
    const std::regex cell(R"(<td>([^<]*)</td>)");
    std::vector<Row> rows;
    for (std::sregex_iterator it(article.begin(), article.end(), row); it != std::sregex_iterator();
         ++it) {
        Row r { (*it)[1] };
        const std::string cells = (*it)[2];
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != std::sregex_iterator();
             ++c)
            r.push_back((*c)[1]);
        rows.push_back(r);
    }
    return rows;
}

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Circuit 1's worked example, and circuit 2 with R = (1, 2,2, 4,7) kOhm, Uq1 = 12 V, Uq2 = 6 V,
// worked by hand: K = (12/1 + 6/4,7) / (1/1 + 1/2,2 + 1/4,7) for both sources, one at a time.
const ExerciseKey kFirst { { 0, 1, 2, 3, 4 }, { 12, 10, 5 }, 1 };
const ExerciseKey kSecond { { 0, 2, 4, 0, 0 }, { 0, 12, 6 }, 2 };

TEST(MixedSheet, EachExerciseHasItsCircuitsStepRowsAndItsSolution)
{
    const Locale german { Language::German, "," };
    const std::string html = worksheetHtml(
        { solveExercise(kFirst, german), solveExercise(kSecond, german) }, Language::German);
    const std::vector<std::string> exercises = articles(html, "sheet-exercise");
    const std::vector<std::string> solutions = articles(html, "sheet-solution");
    ASSERT_EQ(exercises.size(), 2U);
    ASSERT_EQ(solutions.size(), 2U);

    const std::vector<Row> empty1 = bodyRows(exercises[0]);
    const std::vector<Row> empty2 = bodyRows(exercises[1]);
    EXPECT_EQ(empty1,
        (std::vector<Row> { { "1", "", "", "" }, { "2", "", "", "" }, { "3", "", "", "" },
            { "Gesamt:", "", "", "" } }));
    EXPECT_EQ(empty2,
        (std::vector<Row> { { "1", "", "", "" }, { "2", "", "", "" }, { "Gesamt:", "", "", "" } }));

    EXPECT_EQ(bodyRows(solutions[0]),
        (std::vector<Row> { { "1", "12", "-2,59", "-9,41" }, { "2", "0", "-0,98", "0,98" },
            { "3", "0", "0,49", "-0,49" }, { "Gesamt:", "12,00", "-3,08", "-8,92" } }));
    EXPECT_EQ(bodyRows(solutions[1]),
        (std::vector<Row> { { "1", "4,80", "-1,53", "-3,27" }, { "2", "-0,77", "1,11", "-0,35" },
            { "Gesamt:", "4,04", "-0,42", "-3,62" } }));

    // Circuit 2's two steps and the sum, with no fourth; its working through the T network's Rg.
    EXPECT_EQ(countOf(exercises[1], "<p class=\"sheet-step\">"), 3);
    EXPECT_NE(exercises[1].find("<strong>3. Schritt:</strong><br>Teilströme addieren."),
        std::string::npos);
    EXPECT_EQ(exercises[1].find("4. Schritt"), std::string::npos);
    EXPECT_EQ(countOf(solutions[1], "<p class=\"sheet-step\">"), 3);
    EXPECT_NE(solutions[1].find("Rg = R0 + R1 · R2 / (R1 + R2)"), std::string::npos);
    EXPECT_EQ(countOf(exercises[0], "<p class=\"sheet-step\">"), 4);
}

} // namespace
