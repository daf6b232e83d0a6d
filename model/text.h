// Counting and cutting the characters of a UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace q2k {

// The characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t charCount(const std::string& text);

// The length of the UTF-8 character that starts at text[i]; 0 when the bytes there are not a
// well-formed character (the caller then takes the one byte).
std::size_t characterLength(std::string_view text, std::size_t i);

// The first `count` characters (code points) of a UTF-8 text; an invalid byte counts as one
// character.
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace q2k
