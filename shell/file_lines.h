// The line forms shared by the settings file and the box files: writing one value per line and
// reading the lines back, and their common first 26 lines (the box design and its boxes).
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/checked.h"
#include "model/numbers.h"

namespace q2k::filelines {

// Collects the lines of a file being written. A value that fails to convert is written as an
// empty line, so the lines after it keep their places.
class LineSink {
public:
    template <class F>
    void add(F&& make) {
        std::string line;
        if (!stmt([&] { line = make(); })) line.clear();
        // A line break inside a text would move every later value to the wrong line.
        for (char& c : line)
            if (c == '\r' || c == '\n') c = ' ';
        lines_.push_back(std::move(line));
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// What an empty line does to its value.
enum class Empty { Keep, Apply };

// The lines of a file being read, numbered from 1. A missing line keeps its value.
class LineSource {
public:
    explicit LineSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool has(int n) const { return n >= 1 && static_cast<std::size_t>(n) <= lines_.size(); }
    // Line n read as one field (blanks before it skipped, quotes removed).
    std::string field(int n) const;
    // Line n applied by `apply(field)` when it exists (and, with Empty::Keep, is not empty); a
    // value that fails to convert leaves the previous one. True when the line was applied.
    template <class F>
    bool read(int n, Empty empty, F&& apply) const {
        if (!has(n)) return false;
        const std::string f = field(n);
        if (empty == Empty::Keep && f.empty()) return false;
        return stmt([&] { apply(f); });
    }
    std::size_t size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

// Conversions of a read field.
inline bool flagValue(std::string_view s) { return textToFlag(s) != 0; }
inline std::int16_t flagOf(bool on) { return on ? -1 : 0; }
// A whole number read as a number: rounded half to even into 16 bits; an empty field is 0.
inline std::int16_t roundedField(std::string_view s) { return roundHalfEven16(leadingNumber(s)); }
inline float singleField(std::string_view s) { return toSingle(leadingNumber(s)); }

// The decimal-comma repair of a file, in memory: its lines with every "," turned into ".", from
// at most its first `limit` characters and at most `maxLines` lines (no more of the file is
// read); nullopt when the file cannot be read or is not a regular file.
std::optional<std::vector<std::string>> repairedLines(const std::string& path,
                                                      std::size_t limit = std::string::npos,
                                                      std::size_t maxLines = std::string::npos);

// The repair of a file's text (its bytes, Windows-1252) in memory: its lines, decoded.
std::vector<std::string> repairedTextLines(std::string_view bytes, std::size_t limit = std::string::npos);
// A file's bytes as they stand, no more of them than `maxBytes` bytes and `maxLines` lines;
// nullopt when it cannot be read or is not a regular file.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes = std::string::npos,
                                         std::size_t maxLines = std::string::npos);

// The settings file's lines as the repair leaves them (read in memory, so they are the same
// whether or not the repaired file could be written back).
std::vector<std::string> settingsFileLines();
// The same for a settings file's text (its bytes): cut to the repair's 2001 characters.
std::vector<std::string> settingsTextLines(std::string_view bytes);

// Lines 1 to 26 of both files. In the filter view the dimension lines come from the texts kept
// on entering it, and the enabled lines say what the box view will show again.
void writeDesignHead(LineSink& out);
// Reads lines 1 to 26; the caption of line 15 only when `readCaption`.
void readDesignHead(const LineSource& in, Empty empty, bool readCaption);

}  // namespace q2k::filelines
