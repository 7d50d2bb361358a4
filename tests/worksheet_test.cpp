/*
 * Runs the worksheet program as a child process and judges it by its exit status, its two output
 * streams, the files it leaves, and the text, word boxes and pixels read back from its PDF.
 * WorksheetTool gives each test a temporary folder of its own; the parameterised suites and the
 * small-disk suite build on it. Expected values come from ExerciseFixture, fed with the draws that
 * belong to a code, so a code and its draws have to be changed together. Status 0 means written, 2
 * means arguments refused before writing, and 1 means a target that could not be written. The SVG
 * test alone calls the drawing code directly, without a process.
 */
#include "logic/exercisecode.h"
#include "scene/controltable.h"
#include "tests/exercisefixture.h"
#include "tests/germanwords.h"
#include "tests/pdftext.h"
#include "tests/processrunner.h"
#include "tools/scripteddraws.h"
#include "worksheet/content/circuitsvg.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <variant>
#include <vector>

// The worksheet tool as a program: the PDF it writes, read back with poppler's tools, and how it
// takes bad arguments and places it cannot write. The expected table values come from the logic
// run as the window runs it, and for the worked example from the figures worked out by hand.

namespace fs = std::filesystem;

namespace {

// The folder starts empty for each test, which lets a test compare the complete list of names in
// it afterwards and so notice a leftover temporary file.
class WorksheetTool : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sheet shows numbers as the window does, in the user's locale.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // mkdtemp replaces the six X in place and creates the folder, so it needs a writable
        // buffer. m_folder is set after it has succeeded, so TearDown does not act on the bare
        // pattern.
        std::string pattern = (fs::temp_directory_path() / "arbeitsblatt-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // Removes symbolic links themselves, not what they point to, so the links that tests
        // create lead to no deletion outside the folder.
        fs::remove_all(m_folder);
        setenv("LC_ALL", "C.UTF-8", 1);
    }

    ProcessResult tool(const std::vector<std::string>& args)
    {
        return runProgram(WORKSHEET_PROGRAM, args);
    }

    // Renders one page, counted from 1, at 50 dpi. With -singlefile the name is page.png without a
    // number, so a later call overwrites it; the image has been loaded by then. The file stays in
    // the folder and would show up in folderContents(). If it cannot be read the image is null,
    // which callers check.
    QImage page(const fs::path& pdf, int number)
    {
        const fs::path prefix = m_folder / "page";
        const std::string n = std::to_string(number);
        const ProcessResult r = runProgram(PDFTOPPM_PROGRAM,
            { "-png", "-r", "50", "-f", n, "-l", n, "-singlefile", pdf.string(), prefix.string() });
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QImage(QString::fromStdString(prefix.string() + ".png"));
    }

    // Lists the names directly in the folder, hidden ones included, without going into subfolders.
    // A leftover ".blatt.pdf….tmp" would therefore be seen.
    std::set<std::string> folderContents() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_folder;
};

// Removes ordinary spaces but neither line breaks nor no-break spaces. Text and search term both
// have to go through it before they are compared.
std::string withoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

struct ExpectedExercise
{
    std::string code;
    std::vector<std::string> labels; // resistances and sources
    std::vector<std::string> rows; // "1 12 -2,59 -9,41" .. "Gesamt: 12,00 -3,08 -8,92"
};

// What the window shows for the exercise of these draws after its four steps.
ExpectedExercise windowShows(const std::string& code, const std::vector<double>& draws)
{
    // The code is merely carried along; nothing here checks that it belongs to the draws. The
    // table entries are empty after the load and are filled by the four step buttons, clicked in
    // order, so the captions are read last.
    ExerciseFixture f(draws);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    for (int step = 0; step < 4; ++step)
        f.exercise.Label1_Click(step);
    ExpectedExercise expected { code, {}, {} };
    for (int i = 0; i < 5; ++i)
        expected.labels.push_back(f.caption(ControlName::clr, i));
    for (int i = 0; i < 3; ++i)
        expected.labels.push_back(f.caption(ControlName::cle, i));
    // Row names as printed at the start of a table line. Together with the three captions, joined
    // by single spaces, they give the line as pdftotext writes it.
    const char* rowNames[] = { "1", "2", "3", "Gesamt:" };
    for (int row = 0; row < 4; ++row)
        expected.rows.push_back(std::string(rowNames[row]) + " " + f.caption(ControlName::cli1, row)
            + " " + f.caption(ControlName::cli2, row) + " " + f.caption(ControlName::cli3, row));
    return expected;
}

// With --language en the sheets and the quiz are English through and through: no German word in
// the PDF's text or in the quiz's file, the numbers with the point.
TEST_F(WorksheetTool, InEnglishTheSheetsAndTheQuizHoldNoGermanWord)
{
    const fs::path pdf = m_folder / "sheet.pdf";
    const fs::path quiz = m_folder / "quiz.xml";
    const ProcessResult r = tool({ "--language", "en", "--codes", "042Z-CWS,32DA-1EY", "--output",
        pdf.string(), "--moodle", quiz.string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(quiz);
    // The parentheses around the first iterator keep this from being parsed as the declaration of
    // a function.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [what, text] :
        { std::pair { "sheet", pdfText(pdf) }, std::pair { "quiz", xml } }) {
        const std::vector<std::string> german = germanWordsIn(text);
        // front() is evaluated when the check fails, and then the list has at least one word.
        EXPECT_TRUE(german.empty()) << what << ": " << german.front();
    }
    // The worked example's I2 of the first step, once with the point and once with the comma: the
    // first shows that the table is there, the second that no German number slipped in.
    EXPECT_NE(pdfText(pdf).find("-2.59"), std::string::npos);
    EXPECT_EQ(pdfText(pdf).find("-2,59"), std::string::npos);
}

TEST_F(WorksheetTool, SheetAndSolutionShowEveryCodeValueAndTableEntry)
{
    // The numbers given to drawsFor are positions in the E6 series for R0 to R4, then the values
    // of Iq, Uq1 and Uq2. The codes beside them stand for the same exercises.
    const std::vector<ExpectedExercise> exercises {
        windowShows("042Z-CWS", workedExampleDraws()),
        windowShows("32DA-1EY", drawsFor({ 5, 4, 3, 2, 1 }, { 1, 24, 7 })),
        windowShows("33S4-Y66", drawsFor({ 5, 5, 0, 1, 2 }, { 24, 1, 7 })),
    };
    // The worked example as worked out by hand.
    ASSERT_EQ(exercises[0].rows[0], "1 12 -2,59 -9,41");
    ASSERT_EQ(exercises[0].rows[3], "Gesamt: 12,00 -3,08 -8,92");

    const fs::path pdf = m_folder / "blatt.pdf";
    // The codes are given in lower case, with a space after the comma and with a space for the
    // hyphen. The sheet must still print them in the one form that exercises[i].code holds.
    const ProcessResult r
        = tool({ "--codes", "042z-cws, 32DA-1EY,33S4 Y66", "--output", pdf.string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Besides the PDF nothing may remain, in particular no temporary file.
    EXPECT_EQ(folderContents(), std::set<std::string> { "blatt.pdf" });

    // Two exercises a page: pages 1 and 2 are the sheet, the solutions follow.
    const std::string sheet = pdfText(pdf, { "-l", "2" });
    // Three exercises at two a page fill pages 1 and 2, so the solutions start on page 3.
    const std::string solutions = pdfText(pdf, { "-f", "3" });
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const ExpectedExercise& e = exercises[i];
        const std::string number = std::to_string(i + 1);
        // The heading's position is where the searches for code and labels start, so a match in an
        // earlier exercise does not count.
        const std::size_t task = sheet.find("Aufgabe " + number);
        ASSERT_NE(task, std::string::npos) << number;
        EXPECT_NE(sheet.find("Code " + e.code, task), std::string::npos) << e.code;
        // The value labels are as narrow as in the window; poppler may read their space as none.
        const std::string compactSheet = withoutSpaces(sheet);
        // Removing the spaces shifts all positions, so the heading is looked up again in the
        // compact text, where it reads "Aufgabe2" for the second exercise.
        const std::size_t compactTask = compactSheet.find("Aufgabe" + number);
        for (const std::string& label : e.labels)
            EXPECT_NE(compactSheet.find(withoutSpaces(label), compactTask), std::string::npos)
                << e.code << ": " << label;

        const std::size_t solution
            = solutions.find("Lösung zu Aufgabe " + number + " Code " + e.code);
        ASSERT_NE(solution, std::string::npos) << e.code << "\n" << solutions;
        std::size_t at = solution;
        // Each search goes on from where the last row was found, so the rows must come in table
        // order. A missing row leaves npos, and the rows after it then fail as well.
        for (const std::string& row : e.rows) {
            at = solutions.find(row, at);
            EXPECT_NE(at, std::string::npos) << e.code << ": " << row << "\n" << solutions;
        }
    }
    // Every step of every exercise explains itself, the worked example's first step as a student
    // would write it out.
    const std::string compactSolutions = withoutSpaces(solutions);
    EXPECT_NE(compactSolutions.find(withoutSpaces(
                  "I2 = −Iq · R2 / (R2 + R3 + R4) = −12 mA · 2,2 kOhm / 10,2 kOhm = −2,59 mA")),
        std::string::npos)
        << solutions;
    // A German sheet writes the unit as its drawing does, in the solutions too.
    EXPECT_EQ((sheet + solutions).find("\u03a9"), std::string::npos) << solutions;
    // The sentence about R0 and R1 occurs once in each of an exercise's four rows: with three
    // exercises that makes twelve.
    std::size_t explanations = 0;
    for (std::size_t at = solutions.find("R0 und R1"); at != std::string::npos;
         at = solutions.find("R0 und R1", at + 1))
        ++explanations;
    EXPECT_EQ(explanations, 4 * exercises.size());
    // The sheet leaves its tables empty.
    EXPECT_EQ(sheet.find("-2,59"), std::string::npos);
    // The instructions belong to the sheet, although the results they lead to do not.
    EXPECT_NE(sheet.find("1. Schritt:"), std::string::npos);
    EXPECT_NE(sheet.find("Teilströme addieren."), std::string::npos);
}

// A word of a PDF page as poppler's pdftotext -bbox places it, in points.
struct PlacedWord
{
    std::string text;
    // The vertical axis runs down the page, so top is smaller than bottom.
    double left, top, right, bottom;
};

// The words of each page in reading order.
std::vector<std::vector<PlacedWord>> placedWords(const fs::path& pdf)
{
    const ProcessResult r = runProgram(PDFTOTEXT_PROGRAM, { "-bbox", pdf.string(), "-" });
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Matches either the start of a page or a whole word with its box. The groups are set for a
    // word alone, which is how the loop below tells the two apart.
    const std::regex item(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                          R"re(yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<std::vector<PlacedWord>> pages;
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), item); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            // A page starts a new list even if no word follows, so the index stays the page number
            // less one. It also has to come before the first word, which goes into pages.back().
            pages.emplace_back();
            continue;
        }
        pages.back().push_back(
            { m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]) });
    }
    return pages;
}

// The distance between the nearest edges of two boxes, zero where they touch or overlap. Where
// they overlap in one direction the other counts alone; boxes 3 apart across and 4 down are 5
// apart.
double gapBetween(const PlacedWord& a, const PlacedWord& b)
{
    const double dx = std::max({ 0.0, a.left - b.right, b.left - a.right });
    const double dy = std::max({ 0.0, a.top - b.bottom, b.top - a.bottom });
    return std::hypot(dx, dy);
}

// The components' names as the worked solutions call them, R0 .. R4, Iq, Uq1, Uq2: the same
// order as the value labels.
const std::vector<std::string> kComponentNames { "R0", "R1", "R2", "R3", "R4", "Iq", "Uq1", "Uq2" };

TEST_F(WorksheetTool, EachComponentIsNamedNextToItsOwnValueAndNoWordCoversAnotherOrTheFooter)
{
    const std::vector<ExpectedExercise> exercises {
        windowShows("042Z-CWS", workedExampleDraws()),
        windowShows("32DA-1EY", drawsFor({ 5, 4, 3, 2, 1 }, { 1, 24, 7 })),
    };
    // Two exercises fit on one page of the sheet and their solutions on one more, hence two pages
    // in all.
    const fs::path pdf = m_folder / "blatt.pdf";
    ASSERT_EQ(tool({ "--codes", "042Z-CWS,32DA-1EY", "--output", pdf.string() }).exitCode, 0);
    const auto pages = placedWords(pdf);
    ASSERT_EQ(pages.size(), 2U);

    // Both exercises stand on the first page, the second from its heading on.
    const std::vector<PlacedWord>& sheet = pages[0];
    // This finds the first exercise's heading; the search after it starts one word on and finds
    // the second's. The check in between keeps that step from going past the end.
    const auto second = std::find_if(
        sheet.begin(), sheet.end(), [](const PlacedWord& w) { return w.text == "Aufgabe"; });
    ASSERT_NE(second, sheet.end());
    const auto secondTop = std::find_if(
        second + 1, sheet.end(), [](const PlacedWord& w) { return w.text == "Aufgabe"; });
    ASSERT_NE(secondTop, sheet.end());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        // The top edge of the second heading divides the page: words at or below it belong to
        // exercise index 1, those above to index 0.
        const ExpectedExercise& e = exercises[i];
        const auto inExercise
            = [&](const PlacedWord& w) { return (w.top >= secondTop->top) == (i == 1); };
        // A value label is its number followed by its unit, "2,2" "kOhm".
        std::vector<PlacedWord> values;
        for (const std::string& label : e.labels) {
            const std::string number = label.substr(0, label.find(' '));
            const std::string unit = label.substr(label.find(' ') + 1);
            std::vector<PlacedWord> found;
            // Number and unit are neighbours in reading order, so a "1" that belongs to an
            // instruction is not taken for "1 mA". Writing w + 1 < size also copes with an empty
            // page, where size − 1 would wrap around.
            for (std::size_t w = 0; w + 1 < sheet.size(); ++w) {
                if (inExercise(sheet[w]) && sheet[w].text == number && sheet[w + 1].text == unit)
                    found.push_back(sheet[w]);
            }
            // Exactly one match is needed, because values[n] must be the value of component n.
            // Exercises used here therefore must not show the same value with the same unit twice.
            ASSERT_EQ(found.size(), 1U) << e.code << ": " << label;
            values.push_back(found[0]);
        }
        for (std::size_t n = 0; n < kComponentNames.size(); ++n) {
            std::vector<PlacedWord> named;
            std::copy_if(sheet.begin(), sheet.end(), std::back_inserter(named),
                [&](const PlacedWord& w) { return inExercise(w) && w.text == kComponentNames[n]; });
            ASSERT_EQ(named.size(), 1U) << e.code << ": " << kComponentNames[n];
            // Values and names share one order, so the nearest value to name n must have index n.
            // For "Uq1", index 6, that is the second of the three sources. On a tie the earlier
            // value wins.
            std::size_t nearest = 0;
            for (std::size_t v = 1; v < values.size(); ++v) {
                if (gapBetween(named[0], values[v]) < gapBetween(named[0], values[nearest]))
                    nearest = v;
            }
            EXPECT_EQ(nearest, n) << e.code << ": " << kComponentNames[n] << " is nearest to "
                                  << e.labels[nearest];
        }
    }

    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Words other than "Seite" rank as −1, so the maximum is the lowest "Seite" of the page.
        // Without such a word max_element gives the first word, and on an empty page the end; the
        // check below catches both.
        const std::vector<PlacedWord>& words = pages[p];
        // Everything stands above the footer, "Seite N": two solutions fit on their page.
        const auto footer = std::max_element(
            words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
                return (a.text == "Seite" ? a.top : -1.0) < (b.text == "Seite" ? b.top : -1.0);
            });
        ASSERT_TRUE(footer != words.end() && footer->text == "Seite") << "page " << p + 1;
        for (const PlacedWord& word : words) {
            // The page number shares the footer's line, with its top at the same height up to a
            // tenth of a point, and must not be reported itself.
            const bool inFooter = std::fabs(word.top - footer->top) < 0.1;
            EXPECT_TRUE(inFooter || word.bottom <= footer->top)
                << "page " << p + 1 << ": " << word.text << " reaches the footer";
        }
        for (std::size_t a = 0; a < words.size(); ++a) {
            for (std::size_t b = a + 1; b < words.size(); ++b) {
                // Width and height of the area that two boxes share; a negative number is a gap.
                // Both have to exceed a tenth of a point to count as covering, so boxes that just
                // touch are accepted.
                const double across = std::min(words[a].right, words[b].right)
                    - std::max(words[a].left, words[b].left);
                const double down = std::min(words[a].bottom, words[b].bottom)
                    - std::max(words[a].top, words[b].top);
                EXPECT_FALSE(across > 0.1 && down > 0.1)
                    << "page " << p + 1 << ": " << words[a].text << " and " << words[b].text;
            }
        }
    }
}

// The quiz's picture in twips of Form1: every value and every name stands where its label is, its
// text starting at the label's left edge and its baseline inside the label.
TEST(CircuitSvg, EveryValueAndNameStandsAtItsLabelsPlace)
{
    // The result is a variant: the key of the exercise for a valid code, something else for a bad
    // one. It is checked before std::get, which throws on the wrong alternative.
    const auto key = readExerciseCode("32DA-1EY");
    ASSERT_TRUE(std::holds_alternative<ExerciseKey>(key));
    const ExerciseSolution exercise
        = solveExercise(std::get<ExerciseKey>(key), localeOf(Language::German));
    struct Label
    {
        ControlId id;
        std::string text;
    };
    // Sixteen labels, a value and a name for each of eight components. In kComponentNames the
    // sources follow the five resistors, so source i has its name at 5 + i.
    std::vector<Label> labels;
    for (int i = 0; i < 5; ++i) {
        labels.push_back({ { ControlName::clr, i }, exercise.resistances[std::size_t(i)] });
        labels.push_back({ { ControlName::clrName, i }, kComponentNames[std::size_t(i)] });
    }
    for (int i = 0; i < 3; ++i) {
        labels.push_back({ { ControlName::cle, i }, exercise.sources[std::size_t(i)] });
        labels.push_back({ { ControlName::cleName, i }, kComponentNames[std::size_t(5 + i)] });
    }

    const std::string svg = circuitSvg(exercise, Language::German);
    // Relies on x and y being the first two attributes of a text element, in this order; anything
    // may stand between them and the closing bracket.
    const std::regex text(R"re(<text x="([\d.]+)" y="([\d.]+)"[^>]*>([^<]*)</text>)re");
    for (const Label& label : labels) {
        std::vector<std::pair<double, double>> places;
        for (std::sregex_iterator it(svg.begin(), svg.end(), text); it != std::sregex_iterator();
             ++it) {
            if ((*it)[3] == label.text)
                places.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        }
        // The labels are told apart by their text alone, so a value shown twice in the picture
        // would fail here too.
        ASSERT_EQ(places.size(), 1U) << label.text;
        const TwipsRect& r = controlRow(label.id).rect();
        // The left edge must agree exactly, without tolerance, while the baseline may lie anywhere
        // strictly between the label's top and bottom.
        EXPECT_EQ(places[0].first, r.left) << label.text;
        EXPECT_GT(places[0].second, r.top) << label.text;
        EXPECT_LT(places[0].second, r.top + r.height) << label.text;
    }
}

TEST_F(WorksheetTool, RandomExercisesEachShowTheirCodeOnTheSheetAndTheSolution)
{
    const fs::path pdf = m_folder / "zufall.pdf";
    const ProcessResult r = tool({ "--count", "10", "--output", pdf.string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Ten exercises at two a page: the sheet is pages 1 to 5, the solutions start on page 6.
    const std::string sheet = pdfText(pdf, { "-l", "5" });
    const std::string solutions = pdfText(pdf, { "-f", "6" });
    const std::regex code("Code ([0-9A-Z]{4}-[0-9A-Z]{3})");
    std::vector<std::string> sheetCodes;
    for (std::sregex_iterator it(sheet.begin(), sheet.end(), code); it != std::sregex_iterator();
         ++it)
        sheetCodes.push_back((*it)[1]);
    std::vector<std::string> solutionCodes;
    for (std::sregex_iterator it(solutions.begin(), solutions.end(), code);
         it != std::sregex_iterator(); ++it)
        solutionCodes.push_back((*it)[1]);
    // The number is checked first, since two empty lists would also be equal. Comparing the lists
    // as a whole then shows that the solutions come in the order of the sheet.
    EXPECT_EQ(sheetCodes.size(), 10U);
    EXPECT_EQ(solutionCodes, sheetCodes);
}

// A value as a German label shows it, without its space: "2,2kOhm", "12mA".
std::string germanValue(double value, const char* unit)
{
    // to_string writes six decimals: 2.2 gives "2.200000", then "2.2" and "2,2". For 10 the
    // stripping stops at the point, which leaves "10." and then "10", so zeros before the point
    // survive.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    std::replace(text.begin(), text.end(), '.', ',');
    return text + unit;
}

// --circuit 5 draws every exercise on circuit 5: the sheet's codes name it, and the pictures show
// its four resistors and three sources with their values; without --circuit the exercises stay on
// circuit 1.
TEST_F(WorksheetTool, CircuitDrawsTheRandomExercisesOnIt)
{
    const std::regex code("Code ([0-9A-Z]{4}-[0-9A-Z]{3})");
    for (const int circuit : { 5, 1 }) {
        const fs::path pdf = m_folder / ("schaltung" + std::to_string(circuit) + ".pdf");
        std::vector<std::string> args { "--count", "2", "--output", pdf.string() };
        // Circuit 1 is requested by leaving the option out, so the second pass tests the default.
        if (circuit != 1)
            args.insert(args.end(), { "--circuit", std::to_string(circuit) });
        const ProcessResult r = tool(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string sheet = pdfText(pdf, { "-l", "1" });
        // pdftotext drops the space of a label set narrow: "7V".
        std::string tight = sheet;
        std::erase(tight, ' ');
        // Looks a label up in the text without spaces, which is why germanValue joins number and
        // unit directly.
        const auto shows
            = [&](const std::string& label) { return tight.find(label) != std::string::npos; };
        std::vector<ExerciseKey> keys;
        for (std::sregex_iterator it(sheet.begin(), sheet.end(), code);
             it != std::sregex_iterator(); ++it) {
            // The printed code is read back into a key, so circuit and values are checked against
            // what the code itself says, not against numbers known beforehand.
            const auto key = readExerciseCode((*it)[1].str());
            ASSERT_TRUE(std::holds_alternative<ExerciseKey>(key)) << (*it)[1];
            keys.push_back(std::get<ExerciseKey>(key));
        }
        ASSERT_EQ(keys.size(), 2U) << sheet;
        for (const ExerciseKey& key : keys) {
            EXPECT_EQ(key.circuit, circuit);
            // Circuit 5 has R0 to R3, circuit 1 has R4 as well. A key holds positions in the E6
            // series, not resistances, hence the lookup in kE6Series.
            for (int i = 0; i < (circuit == 5 ? 4 : 5); ++i)
                EXPECT_TRUE(shows(
                    germanValue(kE6Series[std::size_t(key.e6Positions[std::size_t(i)])], "kOhm")))
                    << "R" << i << "\n"
                    << sheet;
            EXPECT_TRUE(shows(germanValue(key.sources[0], "mA"))) << sheet;
            // Source 0 is the current source in mA; sources 1 and 2 are the voltage sources.
            for (const std::size_t source : { 1U, 2U })
                EXPECT_TRUE(shows(germanValue(key.sources[source], "V"))) << sheet;
        }
        for (const char* name : { "R0", "R1", "R2", "R3", "Iq", "Uq1", "Uq2" })
            EXPECT_NE(sheet.find(name), std::string::npos) << name << "\n" << sheet;
        // Compares two truth values: R4 must be there on circuit 1 and must be absent on circuit
        // 5.
        EXPECT_EQ(sheet.find("R4") != std::string::npos, circuit == 1) << sheet;
    }
}

// bottom() and right() of a QRect are the last row and column inside it, hence the <= in both
// loops. The area has to lie within the image.
int countPixels(const QImage& image, const QRect& area, bool (*wanted)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Black, grey and white have nearly equal channels and so cannot pass both the high limit for blue
// and the low ones for red and green.
bool isBlue(QRgb p)
{
    return qBlue(p) > 180 && qRed(p) < 100 && qGreen(p) < 100;
}

// The longest run of dark pixels in a row of the area.
int longestDarkRun(const QImage& image, const QRect& area)
{
    // The run starts anew in each row and drops to 0 at a light pixel, so dark pixels add up when
    // they are neighbours in one row: 3 dark, 1 light, 5 dark gives 5.
    int longest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST_F(WorksheetTool, ThePagesShowTheCircuitAndTheSolutionPagesNone)
{
    const fs::path pdf = m_folder / "blatt.pdf";
    ASSERT_EQ(tool({ "--codes", "042Z-CWS", "--output", pdf.string() }).exitCode, 0);
    // With a single exercise the sheet is page 1 and its solution page 2.
    const QImage sheet = page(pdf, 1);
    const QImage solution = page(pdf, 2);
    ASSERT_FALSE(sheet.isNull());
    ASSERT_FALSE(solution.isNull());
    // 50 dpi on A4: about 413 x 585 pixels; the circuit lies on the left, below the header's rule
    // and the heading, above the instructions.
    ASSERT_NEAR(sheet.width(), 413, 2);
    // The left half of the page, from one tenth to four tenths of its height.
    const QRect circuitArea(0, sheet.height() / 10, sheet.width() / 2, sheet.height() * 3 / 10);
    // The bottom wire runs across the whole circuit, some 70 mm: 140 pixels.
    EXPECT_GT(longestDarkRun(sheet, circuitArea), 120);
    // The blue numbers of the two voltage sources.
    EXPECT_GT(countPixels(sheet, circuitArea, isBlue), 20);
    // The whole solution page is searched: the drawing's blue must not appear anywhere on it.
    EXPECT_EQ(countPixels(solution, solution.rect(), isBlue), 0);
}

bool isDark(QRgb p)
{
    return qGray(p) < 160;
}

// The sheet's pages, one by one as pdftotext reads them: which exercises each shows.
std::vector<std::vector<std::string>> exercisesByPage(const fs::path& pdf, int pages)
{
    // "Aufgabe 2  Code ..." at the start of a line: the sheet's heading, not a solution's.
    const std::regex heading("(^|\n)Aufgabe (\\d+) +Code");
    std::vector<std::vector<std::string>> found;
    // Each page is read in a run of its own, since the pages' texts would otherwise have to be
    // parted again. A page without a heading adds an empty list, so the result has one entry per
    // page asked for.
    for (int number = 1; number <= pages; ++number) {
        const std::string n = std::to_string(number);
        const std::string text = pdfText(pdf, { "-f", n, "-l", n });
        std::vector<std::string> onPage;
        for (std::sregex_iterator it(text.begin(), text.end(), heading);
             it != std::sregex_iterator(); ++it)
            onPage.push_back((*it)[2]);
        found.push_back(onPage);
    }
    return found;
}

TEST_F(WorksheetTool, WithSpaceEachExerciseHasAPageOfItsOwnAndTheSolutionsStayAsTheyAre)
{
    const std::string codes = "042Z-CWS,32DA-1EY,33S4-Y66";
    const fs::path twoAPage = m_folder / "zwei.pdf";
    const fs::path oneAPage = m_folder / "eine.pdf";
    // The same codes are printed twice, with --space as the one difference, so any change in the
    // solutions must come from that option.
    ASSERT_EQ(tool({ "--codes", codes, "--output", twoAPage.string() }).exitCode, 0);
    ASSERT_EQ(tool({ "--space", "--codes", codes, "--output", oneAPage.string() }).exitCode, 0);

    // Three exercises: on pages 1, 1 and 2, or on 1, 2 and 3; two pages of solutions follow.
    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(exercisesByPage(twoAPage, 4), (Pages { { "1", "2" }, { "3" }, {}, {} }));
    EXPECT_EQ(exercisesByPage(oneAPage, 5), (Pages { { "1" }, { "2" }, { "3" }, {}, {} }));
    // The same solution pages but for their numbers.
    const auto solutions = [](const fs::path& pdf, int first) {
        // The solutions run from the given page to the end. They start on page 3 in one file and
        // page 4 in the other, so the numbers after "Seite" are dropped before the comparison.
        const std::string text = pdfText(pdf, { "-f", std::to_string(first) });
        return std::regex_replace(text, std::regex("Seite \\d+"), "Seite");
    };
    const std::string twoAPageSolutions = solutions(twoAPage, 3);
    // pdftotext ends each page with a form feed, so two of them mean two pages of solutions.
    EXPECT_EQ(std::count(twoAPageSolutions.begin(), twoAPageSolutions.end(), '\f'), 2);
    EXPECT_NE(twoAPageSolutions.find("Lösung zu Aufgabe 3"), std::string::npos);
    EXPECT_TRUE(solutions(oneAPage, 4) == twoAPageSolutions);

    // The lower half of a page: the second exercise's, or free for working but for the footer.
    for (const auto& [pdf, free] :
        { std::pair { twoAPage, false }, std::pair { oneAPage, true } }) {
        const QImage sheet = page(pdf, 1);
        ASSERT_FALSE(sheet.isNull());
        // From the middle down to 94 hundredths of the height, which leaves out the footer: on 585
        // rows, it starts at row 292 and takes 257.
        const QRect lowerHalf(0, sheet.height() / 2, sheet.width(), sheet.height() * 44 / 100);
        const int dark = countPixels(sheet, lowerHalf, isDark);
        if (free)
            EXPECT_EQ(dark, 0) << pdf;
        else
            EXPECT_GT(dark, 1000) << pdf;
    }
}

// A command line that the program must refuse. An argument that is exactly "OUT" stands for a file
// in the test's folder, which does not exist yet when the table is built; said is a part of the
// expected message.
struct Refused
{
    const char* name;
    std::vector<std::string> args;
    const char* said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a parameter would be printed as raw bytes.
void PrintTo(const Refused& refused, std::ostream* out)
{
    *out << refused.name;
}

class WorksheetToolRefuses : public WorksheetTool, public testing::WithParamInterface<Refused>
{ };

TEST_P(WorksheetToolRefuses, WithOneLineAndStatusTwoBeforeWritingAnything)
{
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "OUT")
            arg = (m_folder / "blatt.pdf").string();
    // Status 2, one line on standard error, nothing on standard output and an empty folder belong
    // together: the arguments are judged before a file is created, a temporary one included.
    const ProcessResult r = tool(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("ueberlagerungssatz-arbeitsblatt: ")) << r.err;
    EXPECT_NE(r.err.find(GetParam().said), std::string::npos) << r.err;
    EXPECT_TRUE(folderContents().empty());
}

// --codes reads a list as the desktop's dialog and the page do: a tab parts two codes, spaces
// join the words of one.
TEST_F(WorksheetTool, ReadsACodeListPartedByTabsOrSpaces)
{
    // The name of each question in the quiz is its exercise code, so the names show how the list
    // was parted. They come out with the hyphen however the code was typed.
    const std::regex name("<name><text>([^<]*)</text></name>");
    // The middle list has spaces alone: its four words have to be joined in pairs to give two
    // codes. All three lists must lead to the same result.
    for (const char* list : { "042Z-CWS\t32DA-1EY", "042Z CWS 32DA 1EY", "042Z CWS,32DA 1EY" }) {
        const fs::path quiz = m_folder / "quiz.xml";
        const ProcessResult r = tool({ "--codes", list, "--moodle", quiz.string() });
        ASSERT_EQ(r.exitCode, 0) << list << r.err;
        std::ifstream file(quiz);
        const std::string xml { std::istreambuf_iterator<char>(file), {} };
        std::vector<std::string> names;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), name);
             it != std::sregex_iterator(); ++it)
            names.push_back((*it)[1]);
        EXPECT_EQ(names, (std::vector<std::string> { "042Z-CWS", "32DA-1EY" })) << list;
    }
}

// Every bad code of the list on a line of its own, with its place, before anything is written.
TEST_F(WorksheetTool, NamesEveryBadCodeOnALineOfItsOwn)
{
    const ProcessResult r = tool({ "--codes", "042Z-CWF,042Z-CWS,0\u041e2Z-CWS,042Z", "--output",
        (m_folder / "blatt.pdf").string() });
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
        "ueberlagerungssatz-arbeitsblatt: --codes, Code 1 \"042Z-CWF\": Das Prüfzeichen am Ende "
        "passt nicht: ein Zeichen ist wohl vertippt oder vertauscht.\n"
        "ueberlagerungssatz-arbeitsblatt: --codes, Code 3 \"0\u041e2Z-CWS\": Das Zeichen "
        "„\u041e“ (U+041E) an Stelle 2 sieht aus wie ein Zeichen eines Codes, ist aber keines: "
        "Bitte den Code mit der Tastatur eintippen, mit 0 bis 9 und A bis Z außer U.\n"
        "ueberlagerungssatz-arbeitsblatt: --codes, Code 4 \"042Z\": Ein Code hat sieben Zeichen, "
        "zum Beispiel 042Z-CWS. (siehe --help)\n");
    EXPECT_TRUE(folderContents().empty());
}

// The name of an entry becomes part of the test's name, so it must be unique and consist of
// letters and digits. Where several entries share a cause, such as the counts 0 and 41, they stand
// on either side of the allowed range 1 to 40.
INSTANTIATE_TEST_SUITE_P(Arguments, WorksheetToolRefuses,
    testing::Values(Refused { "NoExercises", { "--output", "OUT" }, "--count N oder --codes" },
        Refused { "NoOutput", { "--count", "3" }, "--output" },
        Refused { "CountZero", { "--count", "0", "--output", "OUT" }, "1 bis 40" },
        Refused { "CountAboveForty", { "--count", "41", "--output", "OUT" }, "1 bis 40" },
        Refused { "CountNotANumber", { "--count", "zehn", "--output", "OUT" }, "\"zehn\"" },
        Refused { "CountWithSign", { "--count", "+3", "--output", "OUT" }, "\"+3\"" },
        Refused { "CircuitZero", { "--count", "2", "--circuit", "0", "--output", "OUT" },
            "--circuit \"0\": erwartet wird eine Schaltung von 1 bis 7." },
        Refused { "CircuitEight", { "--count", "2", "--circuit", "8", "--output", "OUT" },
            "--circuit \"8\": erwartet wird eine Schaltung von 1 bis 7." },
        Refused { "CircuitNotANumber", { "--circuit", "x", "--count", "2", "--output", "OUT" },
            "--circuit \"x\": erwartet" },
        Refused { "CircuitEmpty", { "--count", "2", "--circuit", "", "--output", "OUT" },
            "--circuit \"\": erwartet" },
        Refused { "CircuitWithoutValue", { "--count", "2", "--output", "OUT", "--circuit" },
            "--circuit braucht einen Wert" },
        Refused { "CircuitTwice",
            { "--count", "2", "--circuit", "2", "--circuit", "3", "--output", "OUT" },
            "--circuit ist doppelt" },
        Refused { "CircuitWithCodes",
            { "--codes", "042Z-CWS", "--circuit", "2", "--output", "OUT" },
            "ein Code trägt seine Schaltung selbst" },
        Refused { "BadSecondCode", { "--codes", "042Z-CWS,042Z-CWF", "--output", "OUT" },
            "Code 2 \"042Z-CWF\": Das Prüfzeichen" },
        Refused { "ShortCode", { "--codes", "042Z-CWS,042Z", "--output", "OUT" },
            "Ein Code hat sieben Zeichen" },
        Refused { "FortyOneCodes",
            { "--codes",
                [] {
                    // One code and forty more make 41, one above the limit, by repeating a valid
                    // code so that the number is the one thing wrong.
                    std::string list = "042Z-CWS";
                    for (int i = 0; i < 40; ++i)
                        list += ",042Z-CWS";
                    return list;
                }(),
                "--output", "OUT" },
            "höchstens 40" },
        Refused { "CountAndCodes", { "--count", "2", "--codes", "042Z-CWS", "--output", "OUT" },
            "nicht zusammen" },
        Refused {
            "OutputTwice", { "--count", "2", "--output", "OUT", "--output", "OUT" }, "doppelt" },
        Refused { "QuizOverTheSheet", { "--count", "2", "--output", "OUT", "--moodle", "OUT" },
            "dieselbe Datei" },
        Refused { "EmptyOutput", { "--count", "2", "--output", "" }, "Dateiname fehlt" },
        Refused {
            "UnknownOption", { "--count", "2", "--output", "OUT", "--farbe" }, "\"--farbe\"" },
        Refused { "OptionWithoutValue", { "--count", "2", "--output" }, "braucht einen Wert" },
        Refused { "SpaceTwice", { "--count", "2", "--space", "--output", "OUT", "--space" },
            "--space ist doppelt" },
        Refused { "SpaceWithoutSheet", { "--count", "2", "--space", "--moodle", "OUT" },
            "--space gilt für das Arbeitsblatt" }),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(WorksheetTool, AnOutputItCannotWriteIsStatusOneAndLeavesNothingBehind)
{
    // A folder where the file should go: the finished file cannot take its place.
    fs::create_directory(m_folder / "blatt.pdf");
    // The first place lies in a folder that does not exist, the second is the folder just made.
    // The program must neither create "fehlt" nor replace or fill the folder "blatt.pdf".
    const std::vector<fs::path> places { m_folder / "fehlt" / "blatt.pdf", m_folder / "blatt.pdf" };
    for (const fs::path& place : places) {
        for (const char* option : { "--output", "--moodle" }) {
            const ProcessResult r = tool({ "--count", "2", option, place.string() });
            EXPECT_EQ(r.exitCode, 1) << place;
            EXPECT_NE(r.err.find("ueberlagerungssatz-arbeitsblatt: Die Datei " + place.string()),
                std::string::npos)
                << r.err;
            EXPECT_EQ(folderContents(), std::set<std::string> { "blatt.pdf" }) << place;
        }
    }
    EXPECT_TRUE(fs::is_empty(m_folder / "blatt.pdf"));
}

// The reasons in German alone, none of the system's English; the file's name, which the message
// names and which may hold any word (a temporary folder "with space"), is left out of the search.
void expectGermanReason(const ProcessResult& r, const fs::path& place, const std::string& reason)
{
    // A file that cannot be written is status 1, unlike refused arguments, which are status 2.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
    std::string message = r.err;
    const std::string name = place.string();
    // After an erase the rest of the text moves up to the same position, so the search goes on
    // there and not one further. The name must not be empty, or the loop would not end.
    for (std::size_t at = message.find(name); at != std::string::npos; at = message.find(name, at))
        message.erase(at, name.size());
    // "rror" covers both "Error" and "error".
    for (const char* english : { "No such", "denied", "space", "canceled", "Read-only", "rror" })
        EXPECT_EQ(message.find(english), std::string::npos) << r.err;
}

TEST_F(WorksheetTool, AFileItCannotWriteNamesTheReasonInGerman)
{
    // Sets up two of the cases: a folder with the name of the target, and a regular file that a
    // path then uses as if it were a folder.
    fs::create_directory(m_folder / "ordner.pdf");
    std::ofstream(m_folder / "datei") << "x";
    const struct
    {
        fs::path place;
        const char* reason;
    } cases[] = {
        { m_folder / "fehlt" / "blatt.pdf", "Den Ordner gibt es nicht." },
        { m_folder / "ordner.pdf", "Unter diesem Namen liegt ein Ordner." },
        { m_folder / "datei" / "blatt.pdf", "Ein Teil des Pfads ist kein Ordner." },
        { m_folder / (std::string(300, 'n') + ".pdf"), "Der Name ist zu lang." },
        // The system's own folder is there, yet says there is no such file.
        { "/proc/blatt.pdf", "Der Ordner nimmt keine neuen Dateien auf." },
    };
    // Sheet and quiz are tried on each place, since both outputs have to give the same reasons.
    for (const auto& c : cases)
        for (const char* option : { "--output", "--moodle" })
            expectGermanReason(
                tool({ "--codes", "042Z-CWS", option, c.place.string() }), c.place, c.reason);
    // After ten failed runs there is just what the test itself made.
    EXPECT_EQ(folderContents(), (std::set<std::string> { "datei", "ordner.pdf" }));
}

// Something other than a regular file at the target: made by the test, never opened by the
// tool (a named pipe would block it), and there as it was afterwards.
struct SpecialFile
{
    const char* name;
    std::function<bool(const fs::path&)> make; // false where this system does not allow it
};

void PrintTo(const SpecialFile& special, std::ostream* out)
{
    *out << special.name;
}

class WorksheetToolLeavesAlone : public WorksheetTool,
                                 public testing::WithParamInterface<SpecialFile>
{ };

TEST_P(WorksheetToolLeavesAlone, WhatIsNoRegularFileWithStatusOne)
{
    const fs::path special = m_folder / "ziel";
    if (!GetParam().make(special))
        GTEST_SKIP() << "this system does not let the test make " << GetParam().name;
    // The word struct is needed, because a function named stat hides the type of the same name.
    struct stat before
    { };
    // lstat describes the entry itself and does not open it, so a pipe cannot block the test here.
    ASSERT_EQ(lstat(special.c_str(), &before), 0);
    const fs::path link = m_folder / "verweis.pdf";
    fs::create_symlink(special, link);
    const fs::path good = m_folder / "gut.xml";
    // The target is given directly, through a link, and beside a second output that could be
    // written. In the last two runs that second file must not appear, whichever option comes
    // first.
    const std::vector<std::vector<std::string>> runs {
        { "--output", special.string() },
        { "--moodle", special.string() },
        { "--output", link.string() },
        // The other file is not written either.
        { "--moodle", good.string(), "--output", special.string() },
        { "--output", (m_folder / "gut.pdf").string(), "--moodle", link.string() },
    };
    // Taken by value, because the codes are put in front of each run's own arguments.
    for (std::vector<std::string> args : runs) {
        args.insert(args.begin(), { "--codes", "042Z-CWS" });
        const ProcessResult r = tool(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("ist keine gewöhnliche Datei"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        struct stat after
        { };
        ASSERT_EQ(lstat(special.c_str(), &after), 0);
        // The mode includes the kind of file, the inode changes if a new file takes the name, and
        // st_rdev holds the numbers of a device. Together they show that the entry is still the
        // same one.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(folderContents(), (std::set<std::string> { "ziel", "verweis.pdf" }));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, WorksheetToolLeavesAlone,
    testing::Values(
        SpecialFile { "NamedPipe", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; } },
        SpecialFile { "Socket",
            [](const fs::path& p) {
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                // sun_path is a short fixed array and needs room for the closing zero byte, so a
                // path of exactly its size is already too long. The copy below relies on this
                // check.
                if (p.string().size() >= sizeof address.sun_path)
                    return false;
                std::strcpy(address.sun_path, p.c_str());
                const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                const bool bound
                    = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                // bind has created the entry in the folder, and it stays there after the
                // descriptor is closed.
                close(s);
                return bound;
            } },
        // The null device's numbers, under the test's own name: only the superuser may make it.
        SpecialFile { "Device",
            [](const fs::path& p) {
                return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            } }),
    [](const testing::TestParamInfo<SpecialFile>& info) { return std::string(info.param.name); });

// Two names of one file: the sheet would overwrite the quiz. Each pair is made by the test in
// its folder; "x" is there before the run where its second name needs it.
struct TwoNames
{
    const char* name;
    bool existing; // blatt.pdf is there before the run
    // May create a link in the folder as well as return the name, so the test calls it once,
    // before it lists the folder.
    std::function<std::string(const fs::path& folder)> second; // the name besides folder/blatt.pdf
};

void PrintTo(const TwoNames& names, std::ostream* out)
{
    *out << names.name;
}

class WorksheetToolSameFile : public WorksheetTool, public testing::WithParamInterface<TwoNames>
{ };

TEST_P(WorksheetToolSameFile, ByTwoNamesIsStatusTwoBeforeWritingAnything)
{
    const fs::path first = m_folder / "blatt.pdf";
    if (GetParam().existing)
        std::ofstream(first) << "alt";
    // Has to come before the folder is listed: a link it makes belongs to the state that the runs
    // must leave unchanged.
    const std::string second = GetParam().second(m_folder);
    const std::set<std::string> before = folderContents();
    // Both ways round, so the answer cannot depend on which option gets the plain name and which
    // the other.
    for (const auto& [output, moodle] :
        { std::pair { first.string(), second }, std::pair { second, first.string() } }) {
        const ProcessResult r = tool({ "--count", "1", "--output", output, "--moodle", moodle });
        EXPECT_EQ(r.exitCode, 2) << output << " " << moodle;
        EXPECT_NE(r.err.find("dieselbe Datei"), std::string::npos) << r.err;
        EXPECT_EQ(folderContents(), before);
    }
    if (GetParam().existing) {
        // The old content proves that the existing file was not even emptied.
        std::ifstream kept(first);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "alt");
    }
}

// The cases go from spellings of one path, over links in the name or in a folder, to a hard link.
// Some have no file yet, so a comparison of existing files alone would not find them.
INSTANTIATE_TEST_SUITE_P(Names, WorksheetToolSameFile,
    testing::Values(TwoNames { "WithDot", false,
                        [](const fs::path& f) { return (f / "." / "blatt.pdf").string(); } },
        TwoNames { "ThroughTheParent", true,
            [](const fs::path& f) { return (f / ".." / f.filename() / "blatt.pdf").string(); } },
        TwoNames { "RelativeAndAbsolute", false,
            [](const fs::path& f) {
                // A relative name counts from the current folder, so this relies on the program
                // running in the same one as the test.
                return fs::relative(f / "blatt.pdf", fs::current_path()).string();
            } },
        TwoNames { "RelativeAndAbsoluteExisting", true,
            [](const fs::path& f) {
                return fs::relative(f / "blatt.pdf", fs::current_path()).string();
            } },
        TwoNames { "SymbolicLink", true,
            [](const fs::path& f) {
                // The link's target is relative and counts from the folder the link lies in, not
                // from the current one.
                fs::create_symlink("blatt.pdf", f / "verweis.xml");
                return (f / "verweis.xml").string();
            } },
        TwoNames { "SymbolicLinkToAFileYetToCome", false,
            [](const fs::path& f) {
                // The link points to a file that does not exist yet; both outputs would first meet
                // when they are written.
                fs::create_symlink(f / "blatt.pdf", f / "verweis.xml");
                return (f / "verweis.xml").string();
            } },
        TwoNames { "LinkedFolder", false,
            [](const fs::path& f) {
                // "hier" points to the folder that holds it, so hier/blatt.pdf is folder/blatt.pdf
                // by way of a link in the middle of the path.
                fs::create_directory_symlink(".", f / "hier");
                return (f / "hier" / "blatt.pdf").string();
            } },
        TwoNames { "HardLink", true,
            [](const fs::path& f) {
                // Two names of equal rank for one inode: neither is a link to be followed, so
                // resolving the paths does not bring them together.
                fs::create_hard_link(f / "blatt.pdf", f / "zweiter.xml");
                return (f / "zweiter.xml").string();
            } }),
    [](const testing::TestParamInfo<TwoNames>& info) { return std::string(info.param.name); });

// The reverse of the cases above: names that resemble each other but belong to different files
// must not be refused. One pair shares the folder, one the file name, and one differs in a single
// byte.
TEST_F(WorksheetTool, TwoFilesOfOneFolderAndOneNameInTwoFoldersAreBothWritten)
{
    fs::create_directory(m_folder / "a");
    fs::create_directory(m_folder / "b");
    fs::create_directory(m_folder / "c");
    const std::vector<std::pair<fs::path, fs::path>> pairs {
        { m_folder / "blatt.pdf", m_folder / "blatt.xml" },
        { m_folder / "a" / "x", m_folder / "b" / "x" },
        // Names that are no UTF-8 are bytes all the same, two bytes two names.
        { m_folder / "c" / "a\xff", m_folder / "c" / "a\xfe" },
    };
    for (const auto& [output, moodle] : pairs) {
        const ProcessResult r
            = tool({ "--count", "1", "--output", output.string(), "--moodle", moodle.string() });
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(fs::is_regular_file(output) && fs::is_regular_file(moodle)) << output;
    }
    // The names are read back from the folder as bytes, which shows that neither was replaced by
    // some readable form and that the two did not become one.
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(m_folder / "c"))
        written.insert(entry.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string> { "a\xff", "a\xfe" }));
}

// A writer killed mid-write leaves its file beside the target; the next write into the folder
// removes those whose writer is gone and that are older than a write could be, whichever file
// they were for, and nothing else.
TEST_F(WorksheetTool, AWriteRemovesWhatAKilledWriterLeftAndNothingElse)
{
    // No process has the number pid_max: every one is below it.
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    // Fails the test if the limit cannot be read, because a made-up number could belong to a
    // running process.
    ASSERT_TRUE(limit >> pidMax);
    const std::string gone = std::to_string(pidMax);
    const std::string running = std::to_string(getpid());
    // A temporary file is named by a dot, the target, a dot, the writer's process number, a
    // hyphen, digits and ".tmp". One of these was meant for quiz.xml, which this run does not
    // write; it has to go all the same.
    const std::set<std::string> left { ".blatt.pdf." + gone + "-123.tmp",
        ".quiz.xml." + gone + "-7.tmp" };
    // Each of these misses one condition: its writer, the test itself, is running; it has no
    // process number; it has no leading dot; or a letter stands where the digits belong.
    const std::set<std::string> kept { ".blatt.pdf." + running + "-5.tmp", ".notizen.tmp",
        "blatt.pdf." + gone + "-1.tmp", ".blatt.pdf." + gone + "-x.tmp" };
    // Written a minute ago: perhaps by a writer on another machine that shares the folder.
    const std::string recent = ".blatt.pdf." + gone + "-9.tmp";
    for (const std::set<std::string>& names : { left, kept })
        for (const std::string& name : names)
            std::ofstream(m_folder / name) << "x";
    std::ofstream(m_folder / recent) << "x";
    // The ages are set after the files have been written, since writing would make them new again.
    // An hour counts as left behind, a minute does not.
    const auto now = fs::file_time_type::clock::now();
    for (const std::set<std::string>& names : { left, kept })
        for (const std::string& name : names)
            fs::last_write_time(m_folder / name, now - std::chrono::hours(1));
    fs::last_write_time(m_folder / recent, now - std::chrono::minutes(1));

    const ProcessResult r
        = tool({ "--codes", "042Z-CWS", "--output", (m_folder / "blatt.pdf").string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // What should remain is the files to keep, the recent one and the new PDF. Both names in left
    // are missing from it, and so is any temporary file of this run.
    std::set<std::string> expected = kept;
    expected.insert({ "blatt.pdf", recent });
    EXPECT_EQ(folderContents(), expected);
}

// Gives an empty string for a file that cannot be opened, so callers that look for a beginning
// such as "%PDF" fail in that case too.
std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(WorksheetTool, ALinkStaysALinkAndTheFileItPointsToIsReplaced)
{
    fs::create_directory(m_folder / "ziel");
    std::ofstream(m_folder / "ziel" / "quiz.xml") << "alt";
    // A mode that differs from what a new file gets under the usual umask 022, 0644, so the check
    // at the end shows that it was taken over.
    fs::permissions(m_folder / "ziel" / "quiz.xml", fs::perms(0640));
    fs::create_symlink("ziel/quiz.xml", m_folder / "verweis.xml");
    // A link to a link, and one to a file yet to come.
    fs::create_symlink("verweis.xml", m_folder / "verweis2.xml");
    fs::create_symlink(m_folder / "ziel" / "neu.pdf", m_folder / "neu.pdf");
    // The quiz goes through two links to an existing file, the sheet through one link to a name
    // that is still free.
    const ProcessResult r = tool({ "--codes", "042Z-CWS", "--moodle",
        (m_folder / "verweis2.xml").string(), "--output", (m_folder / "neu.pdf").string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A file moved onto the name as given would take the link's place. The program therefore has
    // to find the end of the chain first and replace the file there.
    EXPECT_TRUE(fs::is_symlink(m_folder / "verweis.xml"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "verweis2.xml"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "neu.pdf"));
    EXPECT_EQ(fs::read_symlink(m_folder / "verweis.xml"), "ziel/quiz.xml");
    EXPECT_TRUE(contents(m_folder / "ziel" / "quiz.xml").starts_with("<?xml"));
    EXPECT_EQ(fs::status(m_folder / "ziel" / "quiz.xml").permissions(), fs::perms(0640));
    EXPECT_TRUE(contents(m_folder / "ziel" / "neu.pdf").starts_with("%PDF"));
    // No new name in the folder of the links, so no temporary file was left next to them.
    EXPECT_EQ(folderContents(),
        (std::set<std::string> { "ziel", "verweis.xml", "verweis2.xml", "neu.pdf" }));
}

TEST_F(WorksheetTool, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask)
{
    const fs::path file = m_folder / "quiz.xml";
    for (const unsigned mode : { 0600U, 0640U, 0604U, 0755U, 0620U }) {
        // From the second pass on this overwrites the quiz of the pass before, so that finding
        // "<?xml" below again proves a fresh write.
        std::ofstream(file) << "alt";
        fs::permissions(file, fs::perms(mode));
        const ProcessResult r = tool({ "--count", "1", "--moodle", file.string() });
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(contents(file).starts_with("<?xml")) << std::oct << mode;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(mode)) << std::oct << mode;
        EXPECT_EQ(folderContents(), std::set<std::string> { "quiz.xml" });
    }
    fs::remove(file);
    // A new file gets 0666 less the bits of the mask: 022 leaves 0644, 077 leaves 0600 and 002
    // leaves 0664.
    for (const auto& [mask, mode] :
        { std::pair { 022U, 0644U }, std::pair { 077U, 0600U }, std::pair { 002U, 0664U } }) {
        // The mask belongs to the whole process and is inherited by the program it starts. It is
        // put back before the check that may leave the test, so later tests do not run under it.
        const mode_t old = umask(mask);
        const ProcessResult r = tool({ "--count", "1", "--moodle", file.string() });
        umask(old);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(mode)) << std::oct << mask;
        // Removed again so that the next mask meets a new file and not one whose mode would be
        // kept.
        fs::remove(file);
    }
}

// A small file system of the test's own, full or read-only: only where the test may mount one.
class WorksheetToolOnSmallDisk : public WorksheetTool
{
protected:
    void mountSmall(const char* options)
    {
        // The mount point lies inside the test's folder. m_mounted is set after a successful
        // mount, so TearDown unmounts just what was mounted here.
        m_disk = m_folder / "platte";
        fs::create_directory(m_disk);
        if (geteuid() != 0 || mount("tmpfs", m_disk.c_str(), "tmpfs", 0, options) != 0)
            GTEST_SKIP() << "a small tmpfs needs the superuser and mount(2): "
                         << std::strerror(errno);
        m_mounted = true;
    }
    void TearDown() override
    {
        // The file system has to go before the base class deletes the folder, because a folder
        // that is still a mount point cannot be removed. MNT_DETACH takes it out of the tree at
        // once, even if something still uses it.
        if (m_mounted)
            umount2(m_disk.c_str(), MNT_DETACH);
        WorksheetTool::TearDown();
    }

    // The counterpart of folderContents() for the mounted folder, whose entries that one does not
    // see.
    std::set<std::string> diskContents() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_disk))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_disk;
    bool m_mounted = false;
};

TEST_F(WorksheetToolOnSmallDisk, AFullDiskIsNamedAndTheOldFileKept)
{
    // Three pages of 4 KiB: a few lines fit, a worksheet or a quiz of ten exercises does not.
    mountSmall("size=12k,mode=0755");
    std::ofstream(m_disk / "alt.xml") << "alt";
    for (const char* option : { "--output", "--moodle" }) {
        // A name that is free and one that is taken: in neither case may a half-written file
        // remain.
        for (const char* name : { "neu", "alt.xml" }) {
            const ProcessResult r = tool({ "--count", "10", option, (m_disk / name).string() });
            expectGermanReason(r, m_disk / name,
                "lässt sich nicht schreiben: Auf dem Datenträger ist kein Platz "
                "mehr frei.");
            EXPECT_EQ(diskContents(), std::set<std::string> { "alt.xml" }) << option;
            // The old content must survive a write that fails partway, so the new content cannot
            // have been written over it directly.
            EXPECT_EQ(contents(m_disk / "alt.xml"), "alt");
        }
    }
}

TEST_F(WorksheetToolOnSmallDisk, AReadOnlyDiskIsNamed)
{
    // Mounted writable at first, because the old file has to be created before the remount below
    // forbids it.
    mountSmall("size=12k,mode=0755");
    std::ofstream(m_disk / "alt.xml") << "alt";
    // Remounts the same file system with its files kept; it becomes read-only for the superuser
    // too, whom file permissions alone would not stop.
    ASSERT_EQ(mount("tmpfs", m_disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=12k"), 0)
        << std::strerror(errno);
    for (const char* option : { "--output", "--moodle" })
        for (const char* name : { "neu", "alt.xml" })
            expectGermanReason(tool({ "--count", "1", option, (m_disk / name).string() }),
                m_disk / name, "Der Datenträger ist nur zum Lesen eingebunden.");
    EXPECT_EQ(contents(m_disk / "alt.xml"), "alt");
}

TEST_F(WorksheetTool, HelpGoesToStandardOutput)
{
    // Help that was asked for is a success: status 0 and standard output, unlike a refusal, which
    // goes to standard error.
    const ProcessResult r = tool({ "--help" });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("--count N"), std::string::npos);
    EXPECT_NE(r.out.find("--codes"), std::string::npos);
    EXPECT_NE(r.out.find("de, en (sonst de)"), std::string::npos) << r.out;
    // The usage's lines reach the terminal as lines: seventeen, each ended by a newline alone.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    // The number of lines is fixed here, so a new option in the usage text means changing it.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 17);
    EXPECT_TRUE(r.out.ends_with("diesen Text\n"));
}

// --language chooses the language of every message, wherever it stands among the arguments; one
// that names no language of the program is refused in German.
TEST_F(WorksheetTool, SpeaksTheLanguageItIsGiven)
{
    // The language comes after --help and still applies to it, so it has to be known before the
    // first text is printed.
    const ProcessResult help = tool({ "--help", "--language", "en" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: ueberlagerungssatz-arbeitsblatt")) << help.out;
    EXPECT_TRUE(help.out.ends_with("shows this text\n")) << help.out;

    const std::string pdf = (m_folder / "a.pdf").string();
    // Here the faulty count comes first and the language last, and the refusal must be in English
    // all the same, down to its pointer to --help.
    const ProcessResult count = tool({ "--count", "0", "--output", pdf, "--language", "en" });
    EXPECT_EQ(count.exitCode, 2);
    EXPECT_NE(count.err.find("(see --help)"), std::string::npos) << count.err;
    EXPECT_EQ(count.err.find("siehe"), std::string::npos) << count.err;

    const ProcessResult circuit
        = tool({ "--count", "1", "--circuit", "9", "--output", pdf, "--language", "en" });
    EXPECT_EQ(circuit.exitCode, 2);
    EXPECT_NE(circuit.err.find("--circuit \"9\": a circuit from 1 to 7 is expected. (see --help)"),
        std::string::npos)
        << circuit.err;

    // "fr" names none of the languages, so there is no chosen one to answer in and the message
    // falls back to German. It lists the languages that are accepted.
    const ProcessResult bad = tool({ "--language", "fr", "--count", "1", "--output", pdf });
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--language \"fr\": erwartet wird eine der Sprachen de, en."),
        std::string::npos)
        << bad.err;
    // None of the three refused runs above may have created the file that they share as their
    // output.
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
