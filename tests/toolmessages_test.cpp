#include "tests/processrunner.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the two command-line tools print on standard error, run as programs: nothing on a run
// that goes well, and given text escaped where a message repeats it.

namespace fs = std::filesystem;

namespace {

class ToolMessages : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "meldungen-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // As in a terminal without a desktop session, or in CI; the platform is offscreen there
        // too, as for every test.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
            m_runtime = runtime;
        unsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        if (m_runtime)
            setenv("XDG_RUNTIME_DIR", m_runtime->c_str(), 1);
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
    std::optional<std::string> m_runtime;
};

struct QuietRun
{
    const char* name;
    const char* program;
    std::vector<std::string> args; // {} stands for the test's folder
};

void PrintTo(const QuietRun& run, std::ostream* out)
{
    *out << run.name;
}

class QuietRunTest : public ToolMessages, public testing::WithParamInterface<QuietRun>
{ };

TEST_P(QuietRunTest, PrintsNothingOnStandardError)
{
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg.starts_with("{}") ? (m_folder / arg.substr(3)).string() : arg);
    const ProcessResult r = runProgram(GetParam().program, args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Tools, QuietRunTest,
    testing::Values(QuietRun { "Replay", REPLAY_PROGRAM, { "load", "click:0", "dblclick" } },
        QuietRun { "WorksheetPdfAndQuiz", WORKSHEET_PROGRAM,
            { "--codes", "042Z-CWS", "--output", "{}/blatt.pdf", "--moodle", "{}/quiz.xml" } },
        QuietRun {
            "WorksheetRandom", WORKSHEET_PROGRAM, { "--count", "2", "--moodle", "{}/q.xml" } }),
    [](const testing::TestParamInfo<QuietRun>& info) { return std::string(info.param.name); });

struct EscapedMessage
{
    const char* name;
    const char* program;
    std::vector<std::string> args; // {} stands for the test's folder
    std::string said; // a part of the message, the folder as {}
};

void PrintTo(const EscapedMessage& message, std::ostream* out)
{
    *out << message.name;
}

class EscapedMessageTest : public ToolMessages, public testing::WithParamInterface<EscapedMessage>
{ };

// Only the tool's name, the message and its line break: no control character, override or stray
// byte of the given text reaches the terminal.
TEST_P(EscapedMessageTest, ReachesTheTerminalEscaped)
{
    const std::string folder = m_folder.string();
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg.starts_with("{}") ? folder + arg.substr(2) : arg);
    const ProcessResult r = runProgram(GetParam().program, args);
    EXPECT_NE(r.exitCode, 0);
    std::string said = GetParam().said;
    if (const std::size_t at = said.find("{}"); at != std::string::npos)
        said.replace(at, 2, folder);
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    for (const char c : r.err.substr(0, r.err.size() - 1))
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << r.err;
    EXPECT_EQ(r.err.find("\xe2\x80\xae"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("\xff"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Tools, EscapedMessageTest,
    testing::Values(EscapedMessage { "ReplayEvent", REPLAY_PROGRAM,
                        { "load",
                            "click:\xe2\x80\xae"
                            "1\x1b[2J" },
                        "'click:\\u{202E}1\\x1b[2J'" },
        EscapedMessage {
            "ReplayInvalidUtf8", REPLAY_PROGRAM, { "--x\xff\xc3" }, "'--x\\xff\\xc3'" },
        EscapedMessage { "WorksheetArgument", WORKSHEET_PROGRAM, { "--zahl\xe2\x80\xae\xff", "1" },
            "\"--zahl\\u{202E}\\xff\"" },
        // The path comes back in the file's message whole, not as an argument cut short.
        EscapedMessage { "WorksheetPath", WORKSHEET_PROGRAM,
            { "--count", "1", "--output", "{}/fehlt\x1b]0;\xe2\x80\xae/blatt\n.pdf" },
            "{}/fehlt\\x1b]0;\\u{202E}/blatt\\x0a.pdf" },
        // Bytes that are no UTF-8 come back as they were given, each escaped.
        EscapedMessage { "WorksheetPathBytes", WORKSHEET_PROGRAM,
            { "--count", "1", "--output", "{}/fehlt/a\xff\xfe.pdf" }, "{}/fehlt/a\\xff\\xfe.pdf" }),
    [](const testing::TestParamInfo<EscapedMessage>& info) {
        return std::string(info.param.name);
    });

} // namespace
