// Cutting a UTF-8 text after a number of characters, as the dimension boxes and the brand and
// speaker names are cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

#include "model/text.h"

using namespace q2k;

namespace {

struct CutCase {
    std::string text;
    std::size_t count;
    std::string expected;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << '"' << c.text << "\" to " << c.count; }

class FirstCharacters : public ::testing::TestWithParam<CutCase> {};

TEST_P(FirstCharacters, KeepsWholeCharacters) {
    const CutCase& c = GetParam();
    EXPECT_EQ(firstCharacters(c.text, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstCharacters,
    ::testing::Values(
        // Text as the boxes and the input boxes give it (well-formed UTF-8).
        CutCase{"", 4, ""}, CutCase{"123456", 4, "1234"}, CutCase{"12.5", 4, "12.5"}, CutCase{"ab", 8, "ab"},
        CutCase{"1234", 0, ""}, CutCase{"åäöüé", 4, "åäöü"}, CutCase{"€12,5", 2, "€1"},
        CutCase{"\xF0\x9D\x84\x9Ex", 1, "\xF0\x9D\x84\x9E"},  // a character of four bytes
        // Bytes that are no character each count as one.
        CutCase{"\xFF" "ab", 2, "\xFF" "a"}, CutCase{"\x80\x80" "ab", 2, "\x80\x80"},
        CutCase{"\xC0\x80" "a", 1, "\xC0"},         // an overlong form
        CutCase{"a\xC3", 2, "a\xC3"},               // a character cut off at the end
        CutCase{"\xE2\x82" "a", 2, "\xE2\x82"},     // a lead byte whose continuation is missing
        CutCase{"\xF5\x80\x80\x80", 1, "\xF5"}));  // past the last code point

// The dimension boxes count the characters of a text with charCount and cut it with
// firstCharacters: on well-formed text the two agree, so the cut text holds what it is cut to.
TEST(FirstCharacters, AgreesWithTheCharacterCountOnWellFormedText) {
    for (const std::string text : {"", "7", "123456", "Höga Ljud", "€€€ 12,5 mm", "\xF0\x9D\x84\x9E" "ab"})
        for (std::size_t n = 0; n <= 10; ++n)
            EXPECT_EQ(charCount(firstCharacters(text, n)), std::min(n, charCount(text))) << text << " " << n;
}

}  // namespace
