/*
 * Tests the checked operations (cdiv, csqrt, cpow, clog, cexp, catan, cfinite) and the conversions
 * (toSingle, toInt16, toInt32, cint), which throw StatementFailed when a result is not finite or
 * does not fit its target type. stmt runs a statement and returns false when StatementFailed
 * escapes from it. Because the throw happens while the right-hand side is being worked out, the
 * assignment never runs, so a failed statement leaves its target as it was. textToNumber and
 * textToInt16 accept only the regional decimal mark, which the test sets and then puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "model/checked.h"
#include "model/numbers.h"

using namespace q2k;

namespace {

// Non-finite inputs for the cases that must fail at catan, cfinite and toInt16.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A target that a statement stores into; a failed statement must leave it unchanged.
struct Target {
    // Both fields start at 7. No case in the failing list can store 7, so still reading 7
    // afterwards shows that nothing was written.
    float single = 7.0f;
    std::int16_t integer = 7;
};

}  // namespace

// Each case fails in a different way: division by zero, a negative square root, a log of 0 or
// below, a negative base with a fractional exponent, a NaN or infinite input, or a result beyond
// the target's range. For example, 1e39 is above the float maximum of about 3.4e38, and 40000 is
// above the int16 maximum of 32767.
TEST(Stmt, AFailingStatementStoresNothing) {
    Target t;
    const struct {
        const char* name;
        std::function<void(Target&)> statement;
    } cases[] = {
        {"cdiv by 0", [](Target& x) { x.single = toSingle(cdiv(1, 0)); }},
        {"cdiv 0 by 0", [](Target& x) { x.single = toSingle(cdiv(0, 0)); }},
        {"csqrt(-1)", [](Target& x) { x.single = toSingle(csqrt(-1)); }},
        {"toInt16(40000)", [](Target& x) { x.integer = toInt16(40000); }},
        {"toInt16(-32769)", [](Target& x) { x.integer = toInt16(-32769); }},
        {"toSingle overflow", [](Target& x) { x.single = toSingle(1e39); }},
        {"clog(0)", [](Target& x) { x.single = toSingle(clog(0)); }},
        {"clog(-2)", [](Target& x) { x.single = toSingle(clog(-2)); }},
        {"cexp overflow", [](Target& x) { x.single = toSingle(cexp(1000)); }},
        {"cpow 0 to -1", [](Target& x) { x.single = toSingle(cpow(0, -1)); }},
        {"cpow negative base", [](Target& x) { x.single = toSingle(cpow(-8, 1.0 / 3.0)); }},
        {"cpow overflow", [](Target& x) { x.single = toSingle(cpow(10, 400)); }},
        {"cdiv overflow", [](Target& x) { x.single = toSingle(cdiv(1e308, 1e-308)); }},
        {"catan(NaN)", [](Target& x) { x.single = toSingle(catan(kNaN)); }},
        {"cfinite(inf)", [](Target& x) { x.single = toSingle(cfinite(kInf)); }},
        {"toInt16 of a failed quotient", [](Target& x) { x.integer = toInt16(cdiv(5, 0)); }},
        {"toInt16(NaN)", [](Target& x) { x.integer = toInt16(kNaN); }},
    };
    for (const auto& c : cases) {
        // A fresh Target for every case, so one case's state cannot hide another case's store.
        t = Target{};
        EXPECT_FALSE(stmt([&] { c.statement(t); })) << c.name;
        EXPECT_EQ(t.single, 7.0f) << c.name;
        EXPECT_EQ(t.integer, 7) << c.name;
    }
}

TEST(Stmt, ASucceedingStatementStoresAndReturnsTrue) {
    Target t;
    // cdiv(1, 4) is 0.25, which a float holds exactly. csqrt(16) + cpow(2, 3) is 4 + 8 = 12, which
    // fits an int16.
    EXPECT_TRUE(stmt([&] { t.single = toSingle(cdiv(1, 4)); }));
    EXPECT_EQ(t.single, 0.25f);
    EXPECT_TRUE(stmt([&] { t.integer = toInt16(csqrt(16) + cpow(2, 3)); }));
    EXPECT_EQ(t.integer, 12);
}

TEST(Stmt, OnlyStatementFailedIsSwallowed) {
    // An exception other than StatementFailed passes through stmt, so it is not treated as a
    // failed statement.
    EXPECT_THROW(stmt([] { throw std::runtime_error("other"); }), std::runtime_error);
}

TEST(Checked, ValuesOfTheSucceedingOperations) {
    EXPECT_DOUBLE_EQ(cdiv(-3, 2), -1.5);
    EXPECT_DOUBLE_EQ(csqrt(0), 0);
    EXPECT_DOUBLE_EQ(cpow(-2, 3), -8);  // a negative base with a whole exponent is fine
    EXPECT_DOUBLE_EQ(cpow(0, 0), 1);
    EXPECT_DOUBLE_EQ(clog(std::exp(2.0)), 2);
    EXPECT_DOUBLE_EQ(cexp(0), 1);
    EXPECT_DOUBLE_EQ(catan(1), std::atan(1.0));
    // Conversions round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and
    // 40000.5 gives 40000. A value of 3e9 is past the int32 maximum of about 2.1e9, so the
    // conversion throws.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(cint(-2.5), -2);
    EXPECT_EQ(toInt32(40000.5), 40000);
    EXPECT_THROW(toInt32(3e9), StatementFailed);
}

// The float maximum itself converts, while -1e39 lies below the float minimum. A NaN fails like an
// overflow.
TEST(Checked, ToSingleRoundsToSinglePrecision) {
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(1.0 / 3.0), 1.0f / 3.0f);
    EXPECT_EQ(toSingle(-1e38), -1e38f);
    EXPECT_EQ(toSingle(static_cast<double>(std::numeric_limits<float>::max())),
              std::numeric_limits<float>::max());
    EXPECT_THROW(toSingle(-1e39), StatementFailed);
    EXPECT_THROW(toSingle(kNaN), StatementFailed);
}

TEST(Checked, TextToNumberUsesTheRegionalMarkOnly) {
    // The regional mark is shared state that other tests read, so its old value is saved here and
    // set back at the end.
    const char saved = regionalDecimalMark();
    setRegionalDecimalMark('.');
    EXPECT_DOUBLE_EQ(textToNumber(" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(textToNumber("-80"), -80);
    EXPECT_DOUBLE_EQ(textToNumber("1E3"), 1000);
    EXPECT_DOUBLE_EQ(textToNumber(".5"), 0.5);
    EXPECT_THROW(textToNumber(""), StatementFailed);
    EXPECT_THROW(textToNumber("  "), StatementFailed);
    EXPECT_THROW(textToNumber("12 mm"), StatementFailed);
    EXPECT_THROW(textToNumber("1e"), StatementFailed);
    EXPECT_THROW(textToNumber("1e999"), StatementFailed);
    // Under ',' the text "12.5" fails, because a '.' is not accepted once the mark is ','.
    setRegionalDecimalMark(',');
    EXPECT_DOUBLE_EQ(textToNumber("12,5"), 12.5);
    EXPECT_THROW(textToNumber("12.5"), StatementFailed);
    EXPECT_EQ(textToInt16(" -1 "), -1);
    EXPECT_THROW(textToInt16("40000"), StatementFailed);
    setRegionalDecimalMark(saved);
}

TEST(Checked, TextToFlag) {
    // The words are matched without regard to case and with blanks trimmed, and "True" gives -1.
    // Any nonzero number also gives -1, as "2" shows. Other words, and empty text, fail the
    // statement.
    EXPECT_EQ(textToFlag("True"), -1);
    EXPECT_EQ(textToFlag("False"), 0);
    EXPECT_EQ(textToFlag(" TRUE "), -1);
    EXPECT_EQ(textToFlag(" -1 "), -1);
    EXPECT_EQ(textToFlag("2"), -1);
    EXPECT_EQ(textToFlag("0"), 0);
    EXPECT_THROW(textToFlag(""), StatementFailed);
    EXPECT_THROW(textToFlag("Yes"), StatementFailed);
}
