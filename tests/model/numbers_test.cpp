/*
 * Tests the number text routines. leadingNumber reads the number at the start of a text, ignoring
 * blanks, tabs and line feeds. numberText writes a number with a leading blank when it is not
 * negative, no zero before the point, and up to 15 significant digits for a double or 7 for a
 * single, switching to E form past that. plainNumberText and printNumberText use the regional
 * decimal mark. roundHalfEven16/32 round halves to even and fail outside their range.
 * formatPattern fills "#" and "0" patterns. The DecimalMark fixture saves and restores the
 * regional mark around each case that changes it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "model/checked.h"
#include "model/numbers.h"

using namespace q2k;

namespace {

// Restores the regional decimal mark after a case that changes it.
class DecimalMark : public ::testing::Test {
protected:
    // gtest runs TearDown after the test body even when an expectation fails, so the next test
    // always sees the mark it started with.
    void SetUp() override { saved_ = regionalDecimalMark(); }
    void TearDown() override { setRegionalDecimalMark(saved_); }
    char saved_ = '.';
};

struct LeadingCase {
    const char* text;
    double value;
};

}  // namespace

// Trace of the first case: taking out the blanks from " 1 2.5e1x" leaves "12.5e1x", and reading
// stops at "x", giving 125. "1D2" reads D as an exponent, giving 100. "1e-400" underflows to 0
// rather than failing.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const LeadingCase cases[] = {
        {" 1 2.5e1x", 125},  // blanks anywhere are ignored: "12.5e1"
        {"", 0},
        {"-.5", -0.5},
        {"1e", 1},      // an exponent without digits is ignored
        {"1e+", 1},
        {"+3x", 3},
        {"\t4\n2", 42},  // tabs and line feeds are ignored too
        {"1.2.3", 1.2},  // a second point stops
        {"12,5", 12},    // a comma stops: "." is the only decimal point
        {"abc", 0},
        {"e5", 0},
        {"-", 0},
        {".", 0},
        {"- 5", -5},
        {"1D2", 100},
        {"2.5E-1", 0.25},
        {"19 mm", 19},
        {"1e-400", 0},  // too small reads as 0
        {"\r5", 0},     // a carriage return is not a blank
    };
    // The text is printed in quotes so that blanks and control characters show in a failure
    // message.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// Overflow throws instead of giving an infinity. Four hundred 9s is about 1e400.
TEST(LeadingNumber, OverflowFailsTheStatement) {
    EXPECT_THROW(leadingNumber("1e400"), StatementFailed);
    EXPECT_THROW(leadingNumber(std::string(400, '9')), StatementFailed);
}

struct TextCase {
    double value;
    const char* text;
};

// A non-negative value gets a blank where a minus sign would stand, and -0.0 prints as " 0". The
// value 1e15 needs 16 digits, so it switches to E form. The exponent is written with a sign and at
// least two digits, as in "E-05".
TEST(NumberText, DoubleHasLeadingBlankNoZeroAndUpTo15Digits) {
    const TextCase cases[] = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-80, "-80"},
        {12, " 12"},
        {0, " 0"},
        {-0.0, " 0"},
        {612.5, " 612.5"},
        {1.0 / 3.0, " .333333333333333"},
        {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"},
        {1.5e20, " 1.5E+20"},
        {1e-5, " 1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {0.0001, " .0001"},
        {1e100, " 1E+100"},
        {999999999999999.9, " 1E+15"},  // rounds up into the E form
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, SingleHasAtMost7Digits) {
    // A single is written from its 7 significant digits, so 0.35f prints as ".35". 12345678 has 8
    // digits, so it goes to E form, rounded to 1.234568.
    EXPECT_EQ(numberText(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(numberText(0.35f), " .35");  // not the float's binary tail
    EXPECT_EQ(numberText(1234567.0f), " 1234567");
    EXPECT_EQ(numberText(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(numberText(-97.6f), "-97.6");
}

TEST(NumberText, Integers) {
    // Integers follow the same sign rule, with no point and no E form.
    EXPECT_EQ(numberText(12), " 12");
    EXPECT_EQ(numberText(static_cast<std::int16_t>(-80)), "-80");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(2000000000LL), " 2000000000");
}

TEST(NumberText, NonFiniteFailsTheStatement) {
    // A non-finite value has no text, so the statement fails.
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), StatementFailed);
    EXPECT_THROW(numberText(std::numeric_limits<float>::quiet_NaN()), StatementFailed);
}

// Compared with numberText, there is no leading blank, a zero stands before the mark, and the
// regional mark also appears inside E form, as in "1,5E+20".
TEST_F(DecimalMark, PlainNumberTextHasZeroBeforeTheRegionalMark) {
    setRegionalDecimalMark('.');
    EXPECT_EQ(plainNumberText(500.0), "500");
    EXPECT_EQ(plainNumberText(500), "500");
    EXPECT_EQ(plainNumberText(0.5), "0.5");
    EXPECT_EQ(plainNumberText(-0.25f), "-0.25");
    setRegionalDecimalMark(',');
    EXPECT_EQ(plainNumberText(0.5), "0,5");
    EXPECT_EQ(plainNumberText(612.5f), "612,5");
    EXPECT_EQ(plainNumberText(1.5e20), "1,5E+20");
    EXPECT_EQ(plainNumberText(-3), "-3");
}

// This is numberText's text with the regional mark in place of '.' and one blank added after it,
// so ".35" becomes " ,35 " without a leading zero.
TEST_F(DecimalMark, PrintNumberTextHasOneTrailingBlankAndTheRegionalMark) {
    setRegionalDecimalMark('.');
    EXPECT_EQ(printNumberText(12), " 12 ");
    EXPECT_EQ(printNumberText(-80), "-80 ");
    EXPECT_EQ(printNumberText(612.5), " 612.5 ");
    setRegionalDecimalMark(',');
    EXPECT_EQ(printNumberText(612.5), " 612,5 ");
    EXPECT_EQ(printNumberText(0.35f), " ,35 ");
    EXPECT_EQ(printNumberText(static_cast<std::int16_t>(51)), " 51 ");
    // numberText itself keeps "."
    EXPECT_EQ(numberText(612.5), " 612.5");
}

TEST(RegionalDecimalMark, ReadFromTheLocaleWithoutChangingTheGlobalOne) {
    // The tests run under LC_ALL=C.UTF-8, whose mark is ".".
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    std::string saved = before ? before : "";
    EXPECT_EQ(regionalDecimalMark(), '.');
    const char* after = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(saved, after ? after : "");
}

// Only an exact half goes to the even neighbour: 2.4999 gives 2 and 2.5001 gives 3. Every case
// here lies in the int16 range, so both widths must agree.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                 {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {32767.4, 32767}, {-32768, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven16(c.value), c.rounded) << c.value;
        EXPECT_EQ(roundHalfEven32(c.value), c.rounded) << c.value;
    }
}

// Ties go to even, so 32767.5 rounds to 32768, which is one past the int16 maximum. The 32-bit
// version still takes 40000, but 3e9, a NaN and an infinity fail.
TEST(RoundHalfEven, OutOfRangeFailsTheStatement) {
    EXPECT_THROW(roundHalfEven16(32767.5), StatementFailed);  // rounds to 32768
    EXPECT_THROW(roundHalfEven16(-32768.6), StatementFailed);
    EXPECT_THROW(roundHalfEven16(40000), StatementFailed);
    EXPECT_EQ(roundHalfEven32(40000), 40000);
    EXPECT_THROW(roundHalfEven32(3e9), StatementFailed);
    EXPECT_THROW(roundHalfEven32(std::numeric_limits<double>::quiet_NaN()), StatementFailed);
    EXPECT_THROW(roundHalfEven16(std::numeric_limits<double>::infinity()), StatementFailed);
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

// "#" digits show only when significant, and a pattern with a point keeps the mark even
// when no decimal digit follows it: "##.#" of 16 gives "16." (with the regional mark).
TEST_F(DecimalMark, FormatPatternRoundsHalfAwayFromZero) {
    // Worked cases: "##" of 0 or 0.4 gives empty text, and a negative value that rounds to zero
    // loses its sign. "0" forces a digit, so 2.5 gives "3". With "##.#", 9.96 rounds up into a new
    // whole digit, giving "10.".
    setRegionalDecimalMark('.');
    const PatternCase cases[] = {
        {0, "##", ""},
        {0.4, "##", ""},
        {16.5, "##", "17"},
        {-16.5, "##", "-17"},
        {-0.4, "##", ""},  // no sign on a value that rounds to zero
        {1234, "##", "1234"},
        {78.3, "##", "78"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "0", "0"},
        {2.5, "0", "3"},
        {16, "##.#", "16."},
        {16.25, "##.#", "16.3"},
        {16.04, "##.#", "16."},
        {0.25, "##.#", ".3"},
        {9.96, "##.#", "10."},
        {0, "0.00", "0.00"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},  // decided on the decimal text, not the binary tail
        {-1.005, "0.00", "-1.01"},
        {3.14159, "0.00", "3.14"},
        {99.999, "0.00", "100.00"},
        {-0.001, "0.00", "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// Only the mark in the output changes; the rounding is the same as under '.'.
TEST_F(DecimalMark, FormatPatternUsesTheRegionalMark) {
    setRegionalDecimalMark(',');
    EXPECT_EQ(formatPattern(16, "##.#"), "16,");
    EXPECT_EQ(formatPattern(16.25, "##.#"), "16,3");
    EXPECT_EQ(formatPattern(0.125, "0.00"), "0,13");
}

// A pattern containing ',' throws std::invalid_argument rather than StatementFailed, while a
// non-finite value fails the statement as the other routines do.
TEST(FormatPattern, NonFiniteFailsAndABadPatternIsRejected) {
    EXPECT_THROW(formatPattern(std::numeric_limits<double>::infinity(), "##"), StatementFailed);
    EXPECT_THROW(formatPattern(1, "#,##"), std::invalid_argument);
}
