// A design value that holds either the text as typed or chosen, or a number.
//
// Dimensions, Vas, Fs, F-3dB and the port counts and diameters are kept as the user typed
// them ("800", " 1", "f3.45" already turned into litres ...) and are converted with
// leadingNumber wherever they enter arithmetic; some code paths store a plain number
// instead (the defaults of the port sets, values read back as numbers). Which of the two
// it holds matters for the files: a text is written as it stands, a number as a number.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

#include "model/numbers.h"

namespace q2k {

class TextOrNumber {
public:
    TextOrNumber() : value_(std::string()) {}
    TextOrNumber(std::string text) : value_(std::move(text)) {}
    TextOrNumber(std::string_view text) : value_(std::string(text)) {}
    TextOrNumber(const char* text) : value_(std::string(text)) {}
    TextOrNumber(double number) : value_(number) {}
    template <std::integral I>
    TextOrNumber(I number) : value_(static_cast<double>(number)) {}

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return !isNumber(); }

    // The value for arithmetic: the number, or leadingNumber of the text (0 for a text
    // without a number; a text whose number overflows fails the statement).
    double value() const {
        return isNumber() ? std::get<double>(value_) : leadingNumber(std::get<std::string>(value_));
    }

    // The text: the text as held, or for a number its decimal text without a leading blank,
    // with "." as the decimal point and a "0" before the point of a value below 1, up to 15
    // significant digits ("70", "0.35", "-2.5"). The regional mark is deliberately not used
    // here, so that a number shown in a dimension box reads back with leadingNumber.
    std::string text() const {
        if (isText()) return std::get<std::string>(value_);
        std::string t = plainNumberText(std::get<double>(value_));
        const char mark = regionalDecimalMark();
        if (mark != '.')
            for (char& c : t)
                if (c == mark) c = '.';
        return t;
    }

    // The held number (only meaningful when isNumber()); 0 for a text.
    double number() const { return isNumber() ? std::get<double>(value_) : 0.0; }

    // Same kind and same content: the text "70" and the number 70 differ.
    friend bool operator==(const TextOrNumber& a, const TextOrNumber& b) { return a.value_ == b.value_; }
    // Compares text(): true when the held text is exactly `s`, or the number's text is `s`.
    friend bool operator==(const TextOrNumber& a, std::string_view s) { return a.text() == s; }
    friend bool operator==(const TextOrNumber& a, const char* s) { return a.text() == std::string_view(s); }
    // Compares value(): the text "70 mm" equals 70.
    friend bool operator==(const TextOrNumber& a, double d) { return a.value() == d; }
    template <std::integral I>
    friend bool operator==(const TextOrNumber& a, I n) {
        return a.value() == static_cast<double>(n);
    }

private:
    std::variant<std::string, double> value_;
};

}  // namespace q2k
