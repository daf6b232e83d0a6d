/*
 * Walks UTF-8 bytes: counting skips continuation bytes, and cutting steps one well-formed
 * character at a time, taking a single byte wherever characterLength reports a malformed sequence.
 */
#include "model/text.h"

namespace q2k {

std::size_t charCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::size_t characterLength(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    if (b < 0x80) return 1;
    // Lead bytes 0xC0, 0xC1 and those above 0xF4 fall through to length 0.
    if ((b & 0xE0) == 0xC0 && b >= 0xC2) n = 2;
    else if ((b & 0xF0) == 0xE0) n = 3;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) n = 4;
    else return 0;
    // A sequence cut short by the text's end also gives 0.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < count && i < text.size(); ++k) {
        const std::size_t n = characterLength(text, i);
        i += n == 0 ? 1 : n;
    }
    return std::string(text.substr(0, i));
}

}  // namespace q2k
