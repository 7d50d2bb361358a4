#pragma once

#include "tests/processrunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

// The text of a PDF as poppler's pdftotext reads it, with its layout kept; pages as pdftotext's
// options, such as { "-f", "3" }.
inline std::string pdfText(
    const std::filesystem::path& pdf, const std::vector<std::string>& pages = {})
{
    std::vector<std::string> args = pages;
    args.insert(args.end(), { "-layout", pdf.string(), "-" });
    const ProcessResult r = runProgram(PDFTOTEXT_PROGRAM, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // One space for every run of blanks, so that a table row reads as its cells in order.
    return std::regex_replace(r.out, std::regex("[ \\t]+"), " ");
}
