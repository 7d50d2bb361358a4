#include "exercisefixture.h"
#include "pdftext.h"
#include "processrunner.h"
#include "scripteddraws.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The worksheet tool as a program: the PDF it writes, read back with poppler's tools, and how it
// takes bad arguments and places it cannot write. The expected table values come from the logic
// run as the window runs it, and for the worked example from the figures worked out by hand.

namespace fs = std::filesystem;

namespace {

class WorksheetTool : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sheet shows numbers as the window does, in the user's locale.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        std::string pattern = (fs::temp_directory_path() / "arbeitsblatt-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        fs::remove_all(m_folder);
        setenv("LC_ALL", "C.UTF-8", 1);
    }

    ProcessResult tool(const std::vector<std::string>& args)
    {
        return runProgram(WORKSHEET_PROGRAM, args);
    }

    QImage page(const fs::path& pdf, int number)
    {
        const fs::path prefix = m_folder / "page";
        const std::string n = std::to_string(number);
        const ProcessResult r = runProgram(PDFTOPPM_PROGRAM,
            { "-png", "-r", "50", "-f", n, "-l", n, "-singlefile", pdf.string(), prefix.string() });
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QImage(QString::fromStdString(prefix.string() + ".png"));
    }

    std::set<std::string> folderContents() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_folder;
};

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
    const char* rowNames[] = { "1", "2", "3", "Gesamt:" };
    for (int row = 0; row < 4; ++row)
        expected.rows.push_back(std::string(rowNames[row]) + " " + f.caption(ControlName::cli1, row)
            + " " + f.caption(ControlName::cli2, row) + " " + f.caption(ControlName::cli3, row));
    return expected;
}

TEST_F(WorksheetTool, SheetAndSolutionShowEveryCodeValueAndTableEntry)
{
    const std::vector<ExpectedExercise> exercises {
        windowShows("042Z-CWE", workedExampleDraws()),
        windowShows("32DA-1EF", drawsFor({ 5, 4, 3, 2, 1 }, { 1, 24, 7 })),
        windowShows("33S4-Y6Y", drawsFor({ 5, 5, 0, 1, 2 }, { 24, 1, 7 })),
    };
    // The worked example as worked out by hand.
    ASSERT_EQ(exercises[0].rows[0], "1 12 -2,59 -9,41");
    ASSERT_EQ(exercises[0].rows[3], "Gesamt: 12,00 -3,08 -8,92");

    const fs::path pdf = m_folder / "blatt.pdf";
    const ProcessResult r
        = tool({ "--codes", "042z-cwe, 32DA-1EF,33S4 Y6Y", "--output", pdf.string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(folderContents(), std::set<std::string> { "blatt.pdf" });

    // Two exercises a page: pages 1 and 2 are the sheet, the solutions follow.
    const std::string sheet = pdfText(pdf, { "-l", "2" });
    const std::string solutions = pdfText(pdf, { "-f", "3" });
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const ExpectedExercise& e = exercises[i];
        const std::string number = std::to_string(i + 1);
        const std::size_t task = sheet.find("Aufgabe " + number);
        ASSERT_NE(task, std::string::npos) << number;
        EXPECT_NE(sheet.find("Code " + e.code, task), std::string::npos) << e.code;
        // The value labels are as narrow as in the window; poppler may read their space as none.
        const std::string compactSheet = withoutSpaces(sheet);
        const std::size_t compactTask = compactSheet.find("Aufgabe" + number);
        for (const std::string& label : e.labels)
            EXPECT_NE(compactSheet.find(withoutSpaces(label), compactTask), std::string::npos)
                << e.code << ": " << label;

        const std::size_t solution
            = solutions.find("Lösung zu Aufgabe " + number + " Code " + e.code);
        ASSERT_NE(solution, std::string::npos) << e.code << "\n" << solutions;
        std::size_t at = solution;
        for (const std::string& row : e.rows) {
            at = solutions.find(row, at);
            EXPECT_NE(at, std::string::npos) << e.code << ": " << row << "\n" << solutions;
        }
    }
    // Every step of every exercise explains itself, the worked example's first step as a student
    // would write it out.
    const std::string compactSolutions = withoutSpaces(solutions);
    EXPECT_NE(compactSolutions.find(withoutSpaces(
                  "I2 = −Iq · R2 / (R2 + R3 + R4) = −12 mA · 2,2 kΩ / 10,2 kΩ = −2,59 mA")),
        std::string::npos)
        << solutions;
    std::size_t explanations = 0;
    for (std::size_t at = solutions.find("R0 und R1"); at != std::string::npos;
         at = solutions.find("R0 und R1", at + 1))
        ++explanations;
    EXPECT_EQ(explanations, 4 * exercises.size());
    // The sheet leaves its tables empty.
    EXPECT_EQ(sheet.find("-2,59"), std::string::npos);
    EXPECT_NE(sheet.find("1. Schritt:"), std::string::npos);
    EXPECT_NE(sheet.find("Teilströme addieren."), std::string::npos);
}

TEST_F(WorksheetTool, RandomExercisesEachShowTheirCodeOnTheSheetAndTheSolution)
{
    const fs::path pdf = m_folder / "zufall.pdf";
    const ProcessResult r = tool({ "--count", "10", "--output", pdf.string() });
    ASSERT_EQ(r.exitCode, 0) << r.err;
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
    EXPECT_EQ(sheetCodes.size(), 10U);
    EXPECT_EQ(solutionCodes, sheetCodes);
}

int countPixels(const QImage& image, const QRect& area, bool (*wanted)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool isBlue(QRgb p)
{
    return qBlue(p) > 180 && qRed(p) < 100 && qGreen(p) < 100;
}

// The longest run of dark pixels in a row of the area.
int longestDarkRun(const QImage& image, const QRect& area)
{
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
    ASSERT_EQ(tool({ "--codes", "042Z-CWE", "--output", pdf.string() }).exitCode, 0);
    const QImage sheet = page(pdf, 1);
    const QImage solution = page(pdf, 2);
    ASSERT_FALSE(sheet.isNull());
    ASSERT_FALSE(solution.isNull());
    // 50 dpi on A4: about 413 x 585 pixels; the circuit lies on the left, below the header's rule
    // and the heading, above the instructions.
    ASSERT_NEAR(sheet.width(), 413, 2);
    const QRect circuitArea(0, sheet.height() / 10, sheet.width() / 2, sheet.height() * 3 / 10);
    // The bottom wire runs across the whole circuit, some 70 mm: 140 pixels.
    EXPECT_GT(longestDarkRun(sheet, circuitArea), 120);
    // The blue numbers of the two voltage sources.
    EXPECT_GT(countPixels(sheet, circuitArea, isBlue), 20);
    EXPECT_EQ(countPixels(solution, solution.rect(), isBlue), 0);
}

struct Refused
{
    const char* name;
    std::vector<std::string> args;
    const char* said;
};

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
    const ProcessResult r = tool(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("ueberlagerungssatz-arbeitsblatt: ")) << r.err;
    EXPECT_NE(r.err.find(GetParam().said), std::string::npos) << r.err;
    EXPECT_TRUE(folderContents().empty());
}

INSTANTIATE_TEST_SUITE_P(Arguments, WorksheetToolRefuses,
    testing::Values(Refused { "NoExercises", { "--output", "OUT" }, "--count N oder --codes" },
        Refused { "NoOutput", { "--count", "3" }, "--output" },
        Refused { "CountZero", { "--count", "0", "--output", "OUT" }, "1 bis 40" },
        Refused { "CountAboveForty", { "--count", "41", "--output", "OUT" }, "1 bis 40" },
        Refused { "CountNotANumber", { "--count", "zehn", "--output", "OUT" }, "\"zehn\"" },
        Refused { "CountWithSign", { "--count", "+3", "--output", "OUT" }, "\"+3\"" },
        Refused { "BadSecondCode", { "--codes", "042Z-CWE,042Z-CWF", "--output", "OUT" },
            "Code 2 \"042Z-CWF\": Das Prüfzeichen" },
        Refused { "EmptyCode", { "--codes", "042Z-CWE,", "--output", "OUT" },
            "Ein Code hat sieben Zeichen" },
        Refused { "FortyOneCodes",
            { "--codes",
                [] {
                    std::string list = "042Z-CWE";
                    for (int i = 0; i < 40; ++i)
                        list += ",042Z-CWE";
                    return list;
                }(),
                "--output", "OUT" },
            "höchstens 40" },
        Refused { "CountAndCodes", { "--count", "2", "--codes", "042Z-CWE", "--output", "OUT" },
            "nicht zusammen" },
        Refused {
            "OutputTwice", { "--count", "2", "--output", "OUT", "--output", "OUT" }, "doppelt" },
        Refused { "QuizOverTheSheet", { "--count", "2", "--output", "OUT", "--moodle", "OUT" },
            "dieselbe Datei" },
        Refused { "EmptyOutput", { "--count", "2", "--output", "" }, "Dateiname fehlt" },
        Refused {
            "UnknownOption", { "--count", "2", "--output", "OUT", "--farbe" }, "\"--farbe\"" },
        Refused { "OptionWithoutValue", { "--count", "2", "--output" }, "braucht einen Wert" }),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(WorksheetTool, AnOutputItCannotWriteIsStatusOneAndLeavesNothingBehind)
{
    // A folder where the file should go: the finished file cannot take its place.
    fs::create_directory(m_folder / "blatt.pdf");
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

TEST_F(WorksheetTool, HelpGoesToStandardOutput)
{
    const ProcessResult r = tool({ "--help" });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("--count N"), std::string::npos);
    EXPECT_NE(r.out.find("--codes"), std::string::npos);
}

} // namespace
