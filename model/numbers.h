// Number texts: reading the leading number of a text and writing numbers in the program's
// text forms (shown values, file lines, formatted patterns).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace q2k {

// The number at the start of a text. Blanks, tabs and line feeds anywhere in the text are
// ignored; "." is the decimal point; an optional sign, digits, a decimal part and an
// exponent ("E", "e", "D" or "d" with an optional sign) are read, and reading stops at the
// first other character. A text without a number gives 0 ("", "x", "e5"); an exponent
// without digits is ignored ("1e" gives 1). A number too large for a double fails the
// statement (StatementFailed, checked.h); one too small gives 0.
double leadingNumber(std::string_view text);

// The regional decimal mark: read once from the system's locale settings (LC_NUMERIC,
// without touching the program's global locale); "." when it cannot be read or is not a
// single character. setRegionalDecimalMark replaces it (for tests).
char regionalDecimalMark();
void setRegionalDecimalMark(char mark);

// Decimal text of a number: one leading blank when not negative, "-" when negative, "."
// as the decimal point, no "0" before the point of a value below 1 (" .5", "-.5"); a float
// (single) has at most 7 significant digits, a double 15. Values whose decimal exponent is
// at least the number of digits, or below -4, use the E form (" 1.5E+20", " 1E-05",
// "-1.234568E+07"). A non-finite value fails the statement.
std::string numberText(double value);
std::string numberText(float value);
// numberText(double) without its leading blank; a minus sign stays ("12", "-.5"): the form a
// number takes where code writes it into a box.
std::string shownNumberText(double value);
std::string numberTextInteger(long long value);
template <std::integral I>
std::string numberText(I value) {
    return numberTextInteger(static_cast<long long>(value));
}

// Decimal text without the leading blank, with the regional decimal mark and with a "0"
// before the mark of a value below 1 ("500", "0,5", "-0,5", "1,5E+20"); digits as numberText.
std::string plainNumberText(double value);
std::string plainNumberText(float value);
std::string plainNumberTextInteger(long long value);
template <std::integral I>
std::string plainNumberText(I value) {
    return plainNumberTextInteger(static_cast<long long>(value));
}

// The form of a number written as one line of a text file: numberText with the regional
// decimal mark in place of "." and one blank after the number (" 12 ", "-80 ", " 612,5 ").
std::string printNumberText(double value);
std::string printNumberText(float value);
std::string printNumberTextInteger(long long value);
template <std::integral I>
std::string printNumberText(I value) {
    return printNumberTextInteger(static_cast<long long>(value));
}

// Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). A result out of range, or a NaN, fails the statement.
std::int16_t roundHalfEven16(double value);
std::int32_t roundHalfEven32(double value);

// The value formatted with a digit pattern such as "0", "00", "##", "##.#" or "0.00":
// rounded to the pattern's number of decimals, halves away from zero (decided on the
// value's 15-digit decimal text, so 2.675 with "0.00" gives "2.68"); a "0" is a digit
// always shown, a "#" a digit shown only when significant. The integer part shows all its
// digits, at least as many as the "0"s before the point. Where the pattern has a point,
// the regional decimal mark is written, also when no decimal digit follows it:
//   "##" of 0 -> "", "##" of 16.5 -> "17", "00" of 5 -> "05", "0.00" of 0.125 -> "0.13",
//   "##.#" of 16 -> "16." (with the mark), "##.#" of 16.25 -> "16.3".
// A negative value has a "-" in front unless it rounds to zero. The pattern is made of
// "0", "#" and at most one "." (anything else throws std::invalid_argument: a fault of
// the caller, not of the data). A non-finite value fails the statement.
std::string formatPattern(double value, std::string_view pattern);

}  // namespace q2k
