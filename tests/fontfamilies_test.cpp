/*
 * Runs installedFamily over a table of preference lists and compares the families it returns, in
 * order, with the expected ones.
 */
#include "drawing/fontfamilies.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The Liberation faces come with the program's packages; the other names are installed nowhere.
TEST(FontFamilies, TheFirstInstalledFaceIsChosenAloneAndNoneKeepsTheList)
{
    struct Case
    {
        const char* name;
        QStringList preferred;
        std::string chosen; // the families, joined by "|"
    };
    // The comparison is case-sensitive, so the third row also pins the spelling: the name comes
    // back as the caller wrote it.
    const Case cases[] = {
        { "a missing face is passed over",
            { "Keine Schrift A", "Liberation Sans", "Liberation Serif" }, "Liberation Sans" },
        { "the first installed of several wins", { "Liberation Serif", "Liberation Sans" },
            "Liberation Serif" },
        { "a name matches in any case", { "Keine Schrift B", "liberation mono" },
            "liberation mono" },
        { "with none installed the whole list stays", { "Keine Schrift C", "Keine Schrift D" },
            "Keine Schrift C|Keine Schrift D" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Joining checks number and order at once: a second family left behind "Liberation Sans"
        // would add a bar and fail.
        EXPECT_EQ(installedFamily(c.preferred).join(u'|').toStdString(), c.chosen);
    }
}

} // namespace
