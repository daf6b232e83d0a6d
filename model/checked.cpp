/*
 * Checked arithmetic, conversions and text-to-number reading, where any invalid or non-finite
 * result throws StatementFailed through failStatement instead of yielding NaN or infinity. The
 * c-prefixed functions check their inputs and, where the result can overflow, their outputs too.
 * textToNumber reads a number written with the regional decimal mark, and textToInt16 and
 * textToFlag build on it. In sub_measures_dialog.cpp, stmt returns false when its statement
 * throws, leaving the target unchanged.
 */
#include "model/checked.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "model/numbers.h"

namespace q2k {

void failStatement() { throw StatementFailed(); }

// Passes a finite value through unchanged, so callers can nest it around operands and results.
double cfinite(double x) {
    if (!std::isfinite(x)) failStatement();
    return x;
}

double cdiv(double a, double b) {
    // A zero or NaN divisor fails; an overflowing quotient such as 1e308 / 1e-10 fails in the
    // outer cfinite.
    if (b == 0.0 || std::isnan(b)) failStatement();
    return cfinite(cfinite(a) / b);
}

double csqrt(double x) {
    // Written as !(x >= 0.0) so that NaN fails along with negatives.
    if (!(x >= 0.0) || std::isinf(x)) failStatement();
    return std::sqrt(x);
}

double cpow(double a, double b) { return cfinite(std::pow(cfinite(a), cfinite(b))); }

double clog(double x) {
    // Zero fails here rather than giving -infinity.
    if (!(x > 0.0) || std::isinf(x)) failStatement();
    return std::log(x);
}

double cexp(double x) { return cfinite(std::exp(cfinite(x))); }

// Only the argument is checked, since atan, sin and cos of a finite value are finite.
double catan(double x) { return std::atan(cfinite(x)); }

double csin(double x) { return std::sin(cfinite(x)); }

double ccos(double x) { return std::cos(cfinite(x)); }

std::int16_t toInt16(double x) { return roundHalfEven16(x); }

std::int32_t toInt32(double x) { return roundHalfEven32(x); }

float toSingle(double x) {
    cfinite(x);
    constexpr double largest = static_cast<double>(std::numeric_limits<float>::max());
    if (std::fabs(x) > largest) {
        // Up to half a unit above the largest single the value still rounds to it.
        constexpr double limit = 0x1.ffffffp+127;
        if (std::fabs(x) >= limit) failStatement();
        // The sign of x is kept, so -3.5e38 gives the most negative single.
        return static_cast<float>(x < 0 ? -largest : largest);
    }
    return static_cast<float>(x);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// Example with ',' as the mark: " -,5E2 " becomes "-0.5e2", giving -50; "d" and "D" also mark the
// exponent.
double textToNumber(std::string_view text) {
    std::string_view s = trimBlanks(text);
    const char mark = regionalDecimalMark();
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool digits = false, point = false;
    std::string mantissa;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            mantissa += c;
            digits = true;
        } else if (c == mark && !point) {
            mantissa += '.';
            point = true;
        } else {
            // A second mark or any other character ends the mantissa; unless an exponent follows,
            // the end-of-text check below fails.
            break;
        }
    }
    // A lone sign or mark has no digits and fails.
    if (!digits) failStatement();
    if (mantissa.front() == '.') mantissa.insert(0, 1, '0');
    number += mantissa;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        number += 'e';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-') number += '-';
            ++i;
        }
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            number += s[i];
            expDigits = true;
        }
        // "1E" or "1E+" fails.
        if (!expDigits) failStatement();
    }
    if (i != s.size()) failStatement();
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as 0; too large fails.
        std::size_t e = number.find('e');
        // Only underflow in a written negative exponent ("1e-400") reads as 0.
        if (e != std::string::npos && number.size() > e + 1 && number[e + 1] == '-') return 0.0;
        failStatement();
    }
    if (res.ec != std::errc() || res.ptr != number.data() + number.size()) failStatement();
    return cfinite(value);
}

std::int16_t textToInt16(std::string_view text) { return toInt16(textToNumber(text)); }

// Case-insensitive "true" gives -1 and "false" gives 0; otherwise any non-zero number gives -1
// ("2" gives -1), and unreadable text fails.
std::int16_t textToFlag(std::string_view text) {
    std::string_view s = trimBlanks(text);
    if (equalsNoCase(s, "true")) return -1;
    if (equalsNoCase(s, "false")) return 0;
    return textToNumber(s) != 0.0 ? -1 : 0;
}

}  // namespace q2k
