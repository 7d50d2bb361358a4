/*
 * Checks the escaping of text for markup and the Base64 encoding against literal results.
 */
#include "worksheet/content/textmarkup.h"

#include <gtest/gtest.h>

namespace {

TEST(TextMarkup, EscapesEveryCharacterThatMarkupReads)
{
    EXPECT_EQ(escapedMarkup("a<b & \"c\" > 'd'"), "a&lt;b &amp; &quot;c&quot; &gt; &#39;d&#39;");
    EXPECT_EQ(escapedMarkup("Überlagerungssatz"), "Überlagerungssatz");
}

// The test vectors of RFC 4648.
TEST(TextMarkup, Base64OfTheStandardsVectors)
{
    const std::pair<const char*, const char*> vectors[]
        = { { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" },
              { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" } };
    for (const auto& [bytes, encoded] : vectors)
        EXPECT_EQ(base64(bytes), encoded) << bytes;
    // The length keeps the zero byte, which a plain literal would end at. The bytes ff fe 00 split
    // into the six-bit values 63, 63, 56 and 0, hence //4A.
    EXPECT_EQ(base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

} // namespace
