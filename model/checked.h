// Checked arithmetic: "a failing statement is skipped".
//
// The calculation, the views and the file routines run with errors ignored: a statement
// whose arithmetic fails (division by zero, square root of a negative, overflow, a value
// out of range for its target) is skipped and the routine goes on. Every such operation
// goes through the helpers below, which throw StatementFailed instead of producing a NaN,
// an infinity or a wrapped integer; `stmt` runs one statement and swallows the failure, so
// nothing is stored when any part of the statement fails:
//
//     stmt([&] { results().totalVolume = toSingle(cdiv(a, b)); });
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

namespace q2k {

// Thrown by every checked operation; caught by `stmt` (or by a routine that ends on failure).
class StatementFailed : public std::exception {
public:
    const char* what() const noexcept override { return "statement failed"; }
};

// Throws StatementFailed.
[[noreturn]] void failStatement();

// x itself when it is finite; fails on NaN or infinity.
double cfinite(double x);

// a / b; fails when b is 0 (also 0 / 0) or the quotient is not finite.
double cdiv(double a, double b);
// Square root; fails for a negative or non-finite argument.
double csqrt(double x);
// a raised to b; fails when the result is not finite (0 to a negative power, a negative
// base with a fractional exponent, overflow).
double cpow(double a, double b);
// Natural logarithm; fails for x <= 0.
double clog(double x);
// e to the x; fails on overflow.
double cexp(double x);
// Arctangent in radians; fails for a non-finite argument.
double catan(double x);
// Sine and cosine; fail for a non-finite argument.
double csin(double x);
double ccos(double x);

// Round half to even into a 16-bit / 32-bit signed integer; fails when out of range or NaN.
// (The same rounding as roundHalfEven16 / roundHalfEven32 of numbers.h.)
std::int16_t toInt16(double x);
std::int32_t toInt32(double x);
// Alias of toInt16: a value stored into a 16-bit integer field, rounded half to even.
inline std::int16_t cint(double x) { return toInt16(x); }
// The value rounded to single precision; fails when it overflows a single (or is not finite).
float toSingle(double x);
// The value as a double; fails when not finite.
inline double toDouble(double x) { return cfinite(x); }

// Conversion of a stored text that enters arithmetic directly: the text must be a number
// written with the regional decimal mark (regionalDecimalMark(), numbers.h); blanks and
// tabs before and after it are allowed, so is a sign and an exponent ("E", "e", "D", "d").
// An empty text, any other character (a "." where the regional mark is ",", for example)
// or an overflow fails.
double textToNumber(std::string_view text);
// textToNumber rounded half to even into a 16-bit integer.
std::int16_t textToInt16(std::string_view text);
// A flag read from a text: "True" gives -1 and "False" 0 (either in any letter case,
// blanks around allowed); otherwise textToNumber, and -1 when that is not 0. An empty or
// otherwise unconvertible text fails.
std::int16_t textToFlag(std::string_view text);

// Runs one statement; returns true when it completed and false when it failed (the
// StatementFailed is swallowed, so whatever the statement had not yet stored stays as it was).
template <class F>
bool stmt(F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const StatementFailed&) {
        return false;
    }
}

}  // namespace q2k
