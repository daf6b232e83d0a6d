/*
 * Tests TextOrNumber, which holds either text as typed or a number. Text reads as its leading
 * number, or 0 when there is none. A number's text always uses "." whatever the regional mark.
 * Text that overflows throws StatementFailed only when it is read.
 */
#include <gtest/gtest.h>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/textnum.h"

using namespace q2k;

TEST(TextOrNumber, HoldsTextAsTyped) {
    TextOrNumber v = " 19 mm";
    EXPECT_TRUE(v.isText());
    EXPECT_FALSE(v.isNumber());
    EXPECT_EQ(v.text(), " 19 mm");
    EXPECT_DOUBLE_EQ(v.value(), 19);
    v = std::string("f");
    EXPECT_DOUBLE_EQ(v.value(), 0);
    TextOrNumber empty;
    EXPECT_TRUE(empty.isText());
    EXPECT_EQ(empty.text(), "");
    EXPECT_DOUBLE_EQ(empty.value(), 0);
}

TEST(TextOrNumber, HoldsNumberAndShowsItWithPoint) {
    // The regional mark is saved and put back at the end so that the ',' set here does not carry
    // into later tests.
    const char saved = regionalDecimalMark();
    setRegionalDecimalMark(',');  // the text of a number keeps "." whatever the region
    TextOrNumber v = 70;
    EXPECT_TRUE(v.isNumber());
    EXPECT_EQ(v.text(), "70");
    v = 0.35;
    EXPECT_EQ(v.text(), "0.35");
    EXPECT_DOUBLE_EQ(v.value(), 0.35);
    v = -2.5;
    EXPECT_EQ(v.text(), "-2.5");
    EXPECT_DOUBLE_EQ(leadingNumber(v.text()), -2.5);
    v = static_cast<std::int16_t>(3);
    EXPECT_EQ(v.text(), "3");
    setRegionalDecimalMark(saved);
}

// Against a string the texts are compared, so "0" differs from "0.0". Against a number the values
// are compared, so "70 mm" equals 70. Two TextOrNumbers must also be of the same kind.
TEST(TextOrNumber, Equality) {
    TextOrNumber text = "70", number = 70;
    EXPECT_FALSE(text == number);  // different kinds
    EXPECT_TRUE(text == TextOrNumber("70"));
    EXPECT_TRUE(number == TextOrNumber(70.0));
    EXPECT_TRUE(text == "70");
    EXPECT_TRUE(number == "70");
    EXPECT_TRUE(number == 70);
    EXPECT_TRUE(TextOrNumber("70 mm") == 70.0);
    EXPECT_FALSE(TextOrNumber("0") == "0.0");
}

TEST(TextOrNumber, OverflowingTextFailsWhenUsed) {
    TextOrNumber v = "1e999";
    // The failure comes on reading, since "1e999" overflows a double.
    EXPECT_THROW(v.value(), StatementFailed);
}
