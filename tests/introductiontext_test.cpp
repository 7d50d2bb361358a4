#include "introductiontext.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, std::string_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

// Read aloud, the introduction is its title, three paragraphs, two numbered lists of two and
// three items, and the request to start, each on a line of its own.
TEST(IntroductionText, ReadsAsTitleParagraphsListItemsAndRequest)
{
    const std::vector<std::string> lines = linesOf(introduction::plainText(Language::German));
    const std::vector<std::string_view> starts {
        "Netzwerkanalyse nach dem Überlagerungsprinzip",
        "In diesem Modul lernen Sie",
        "Ein Ingenieur muss",
        "1. Quelle n auswählen",
        "2. Alle Quellen <> n deaktivieren",
        "1. Wirkung der n-ten Quellen",
        "2. n = n+1",
        "3. Nach Berechnung des Einflusses",
        "Das Programm führt das Prinzip",
        "<Start durch Doppelklick>",
    };
    ASSERT_EQ(lines.size(), starts.size()) << introduction::plainText(Language::German);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_TRUE(startsWith(lines[i], starts[i])) << lines[i];
    // A line that wraps inside an item goes on after a space.
    EXPECT_NE(lines[4].find("durch Unterbrechnung, Spannungsquellen durch Kurzschluss ersetzt."),
        std::string::npos)
        << lines[4];
    EXPECT_EQ(
        introduction::title(Language::German), "Netzwerkanalyse nach dem Überlagerungsprinzip");
}

} // namespace
