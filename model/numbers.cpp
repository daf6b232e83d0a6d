/*
 * Converts between numbers and text. leadingNumber reads a number at the start of a text, with '.'
 * as the point. roundHalfEven16/32 round into integers and fail when out of range. The number
 * formatters share one path: toDecimal rounds the value to 7 (float) or 15 (double) significant
 * digits, layout places the mark or an exponent, and withSign adds the sign. Only the variants
 * differ, in the mark, the zero before the mark and the blanks around the result. The regional
 * decimal mark is read once from the environment's numeric locale and can be overwritten by
 * setRegionalDecimalMark.
 */
#include "model/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <langinfo.h>
#include <locale.h>

#include "model/checked.h"

namespace q2k {

namespace {

// leadingNumber skips these anywhere inside a number, even between digits, so "1 2.5" reads as
// 12.5.
bool isIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal in scientific form: value = d0.d1d2... x 10^exponent, digits without trailing
// zeros ("0" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Example: 1234.5 with 7 digits prints as "1.234500e+03", which gives digits "12345" and exponent
// 3. A NaN or infinity fails the statement.
template <class T>
Decimal toDecimal(T value, int significant) {
    if (!std::isfinite(value)) failStatement();
    Decimal d;
    d.negative = value < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (isDigit(text[i])) d.digits += text[i];
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    int exp = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exp);
    d.exponent = exp;
    // Zero, including -0.0, is always unsigned, so no formatter prints "-0".
    if (d.digits == "0") {
        d.exponent = 0;
        d.negative = false;
    }
    return d;
}

// Lays out a decimal: fixed form unless the exponent is at least `significant` or below -4.
std::string layout(const Decimal& d, int significant, char mark, bool zeroBeforeMark) {
    std::string body;
    if (d.digits == "0") {
        body = "0";
    } else if (d.exponent >= significant || d.exponent < -4) {
        body += d.digits[0];
        if (d.digits.size() > 1) {
            body += mark;
            body += d.digits.substr(1);
        }
        body += 'E';
        body += d.exponent < 0 ? '-' : '+';
        std::string e = std::to_string(std::abs(d.exponent));
        if (e.size() < 2) e.insert(0, 1, '0');
        body += e;
    } else if (d.exponent >= 0) {
        // Digits "12" with exponent 3 pad to "1200": the integer part is filled with zeros up to
        // exponent + 1 digits.
        std::size_t intLen = static_cast<std::size_t>(d.exponent) + 1;
        std::string intPart = d.digits.substr(0, std::min(intLen, d.digits.size()));
        if (intPart.size() < intLen) intPart.append(intLen - intPart.size(), '0');
        body = intPart;
        if (d.digits.size() > intLen) {
            body += mark;
            body += d.digits.substr(intLen);
        }
    } else {
        if (zeroBeforeMark) body += '0';
        body += mark;
        body.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        body += d.digits;
    }
    return body;
}

std::string withSign(const Decimal& d, std::string body, bool blankWhenPositive) {
    if (d.negative) return "-" + body;
    return blankWhenPositive ? " " + body : body;
}

// The mark is set on first use. An empty locale name means the environment's LC_NUMERIC; a radix
// that is not exactly one character, or a locale that cannot be made, leaves '.'.
char& markStorage() {
    static char mark = [] {
        char m = '.';
        locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
        if (loc != static_cast<locale_t>(nullptr)) {
            const char* radix = nl_langinfo_l(RADIXCHAR, loc);
            if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') m = radix[0];
            freelocale(loc);
        }
        return m;
    }();
    return mark;
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

}  // namespace

// Stops at the first character that cannot continue the number, and the point here is always '.'.
// A text with no digit, such as "", "-" or "abc", gives 0. An exponent letter without digits after
// it is ignored.
double leadingNumber(std::string_view text) {
    std::string mantissa;  // digits of the mantissa without the point
    std::string number;    // the normalised number for from_chars
    bool negative = false;
    bool pointSeen = false, anyDigit = false;
    int pointPos = -1;  // count of mantissa digits before the point
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isIgnoredBlank(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    for (;; ++i) {
        skip();
        if (i >= text.size()) break;
        char c = text[i];
        if (isDigit(c)) {
            mantissa += c;
            anyDigit = true;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            pointPos = static_cast<int>(mantissa.size());
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;
    if (!pointSeen) pointPos = static_cast<int>(mantissa.size());

    // Exponent: a letter, an optional sign and at least one digit; otherwise ignored.
    long long exponent = 0;
    bool expNegative = false;
    std::string expDigits;
    skip();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        auto skipJ = [&] {
            while (j < text.size() && isIgnoredBlank(text[j])) ++j;
        };
        skipJ();
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        for (;; ++j) {
            skipJ();
            if (j >= text.size() || !isDigit(text[j])) break;
            expDigits += text[j];
            // The capped value only sizes the magnitude test on overflow, while expDigits keeps
            // every digit for from_chars.
            if (exponent < 1000000000LL) exponent = exponent * 10 + (text[j] - '0');
        }
    }

    number = negative ? "-" : "";
    number += mantissa.substr(0, static_cast<std::size_t>(pointPos));
    // A mantissa that starts at the point, such as ".5", is written "0.5".
    if (pointPos == 0) number += '0';
    if (static_cast<std::size_t>(pointPos) < mantissa.size()) {
        number += '.';
        number += mantissa.substr(static_cast<std::size_t>(pointPos));
    }
    if (!expDigits.empty()) {
        number += expNegative ? "e-" : "e";
        number += expDigits;
    }
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // The magnitude is taken from the first significant digit. "12e400" has pointPos 2, first
    // digit 0 and exponent 400, so 402, and fails. "0.001e-400" gives 1 - 3 - 400 = -402, so
    // underflow, and returns 0.
    if (res.ec == std::errc::result_out_of_range) {
        std::size_t first = mantissa.find_first_not_of('0');
        if (first == std::string::npos) return 0.0;
        // Decimal magnitude of the first significant digit.
        long long magnitude = static_cast<long long>(pointPos) - static_cast<long long>(first) +
                              (expNegative ? -exponent : exponent);
        if (magnitude > 0) failStatement();  // overflow
        return 0.0;                          // underflow
    }
    if (res.ec != std::errc()) return 0.0;
    if (!std::isfinite(value)) failStatement();
    // A parsed -0 comes back as +0.
    return value == 0.0 ? 0.0 : value;
}

char regionalDecimalMark() { return markStorage(); }

void setRegionalDecimalMark(char mark) { markStorage() = mark; }

// Always uses '.' with no zero before it, and gives positives a leading blank: 0.5 gives " .5" and
// -0.25 gives "-.25".
std::string numberText(double value) {
    Decimal d = toDecimal(value, kDoubleDigits);
    return withSign(d, layout(d, kDoubleDigits, '.', false), true);
}

std::string shownNumberText(double value) {
    std::string s = numberText(value);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

std::string numberText(float value) {
    Decimal d = toDecimal(value, kSingleDigits);
    return withSign(d, layout(d, kSingleDigits, '.', false), true);
}

std::string numberTextInteger(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// Uses the regional mark with a zero before it and no blank: 0.5 gives "0,5" when the mark is ','.
std::string plainNumberText(double value) {
    Decimal d = toDecimal(value, kDoubleDigits);
    return withSign(d, layout(d, kDoubleDigits, regionalDecimalMark(), true), false);
}

std::string plainNumberText(float value) {
    Decimal d = toDecimal(value, kSingleDigits);
    return withSign(d, layout(d, kSingleDigits, regionalDecimalMark(), true), false);
}

std::string plainNumberTextInteger(long long value) { return std::to_string(value); }

// Like numberText with the regional mark, plus one trailing blank: 0.5 gives " ,5 " when the mark
// is ','.
std::string printNumberText(double value) {
    Decimal d = toDecimal(value, kDoubleDigits);
    return withSign(d, layout(d, kDoubleDigits, regionalDecimalMark(), false), true) + " ";
}

std::string printNumberText(float value) {
    Decimal d = toDecimal(value, kSingleDigits);
    return withSign(d, layout(d, kSingleDigits, regionalDecimalMark(), false), true) + " ";
}

std::string printNumberTextInteger(long long value) { return numberTextInteger(value) + " "; }

namespace {

// Exact halves go to the even neighbour. 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives
// -2.
double roundHalfEvenValue(double value) {
    if (std::isnan(value)) failStatement();
    if (std::isinf(value)) failStatement();
    double f = std::floor(value);
    double diff = value - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

}  // namespace

std::int16_t roundHalfEven16(double value) {
    double r = roundHalfEvenValue(value);
    // The range is checked after rounding, so 32767.4 gives 32767 while 32767.5 rounds to 32768
    // and fails.
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        failStatement();
    return static_cast<std::int16_t>(r);
}

std::int32_t roundHalfEven32(double value) {
    double r = roundHalfEvenValue(value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        failStatement();
    return static_cast<std::int32_t>(r);
}

// The pattern allows only '0', '#' and one '.'. A bad pattern throws std::invalid_argument, which
// stmt does not catch. A '0' before the point sets the minimum integer digits, and a '#' there
// does nothing. After the point, a '0' places a decimal that is always shown, while a '#' places
// one shown only when a later digit is shown or its own digit is nonzero.
std::string formatPattern(double value, std::string_view pattern) {
    // Parse the pattern.
    int intZeros = 0;
    bool hasPoint = false;
    std::string decimals;  // the placeholders after the point
    for (char c : pattern) {
        if (c == '.') {
            if (hasPoint) throw std::invalid_argument("formatPattern: two points in the pattern");
            hasPoint = true;
        } else if (c == '0' || c == '#') {
            if (hasPoint)
                decimals += c;
            else if (c == '0')
                ++intZeros;
        } else {
            throw std::invalid_argument("formatPattern: unsupported pattern character");
        }
    }

    Decimal d = toDecimal(value, kDoubleDigits);
    // Fixed digits of |value|: integer part and the whole fraction.
    std::string intPart, frac;
    if (d.digits != "0") {
        if (d.exponent >= 0) {
            std::size_t intLen = static_cast<std::size_t>(d.exponent) + 1;
            intPart = d.digits.substr(0, std::min(intLen, d.digits.size()));
            if (intPart.size() < intLen) intPart.append(intLen - intPart.size(), '0');
            if (d.digits.size() > intLen) frac = d.digits.substr(intLen);
        } else {
            frac.assign(static_cast<std::size_t>(-d.exponent - 1), '0');
            frac += d.digits;
        }
    }
    // Round half away from zero to the number of decimals.
    const std::size_t places = decimals.size();
    // Only the first dropped digit decides, so rounding is half away from zero in magnitude. 0.999
    // with "0.00" carries through "99" to "100", which gives "1.00".
    bool roundUp = frac.size() > places && frac[places] >= '5';
    if (frac.size() > places) frac.resize(places);
    frac.append(places - frac.size(), '0');
    if (roundUp) {
        std::string all = intPart + frac;
        int k = static_cast<int>(all.size()) - 1;
        while (k >= 0 && all[static_cast<std::size_t>(k)] == '9') {
            all[static_cast<std::size_t>(k)] = '0';
            --k;
        }
        if (k >= 0)
            ++all[static_cast<std::size_t>(k)];
        else
            all.insert(0, 1, '1');
        intPart = all.substr(0, all.size() - places);
        frac = all.substr(all.size() - places);
    }
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    // With no '0' before the point, a zero integer part disappears: 0.5 with ".0" gives ",5" when
    // the mark is ','.
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    bool isZero = intPart.empty() && frac.find_first_not_of('0') == std::string::npos;

    std::string out;
    // A value that rounds to zero loses its sign: -0.004 with "0.00" gives "0.00", not "-0.00".
    if (d.negative && !isZero) out += '-';
    if (intPart.size() < static_cast<std::size_t>(intZeros))
        intPart.insert(0, static_cast<std::size_t>(intZeros) - intPart.size(), '0');
    out += intPart;
    if (hasPoint) {
        out += regionalDecimalMark();
        std::size_t shown = 0;
        for (std::size_t k = 0; k < places; ++k)
            if (decimals[k] == '0' || frac[k] != '0') shown = k + 1;
        out += frac.substr(0, shown);
    }
    return out;
}

}  // namespace q2k
