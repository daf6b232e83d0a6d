// Counting the characters of a UTF-8 text.
#pragma once

#include <cstddef>
#include <string>

namespace q2k {

// The characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t charCount(const std::string& text);

}  // namespace q2k
