// The line forms shared by the settings file and the box files: writing one value per line and
// reading the lines back, and their common first 26 lines (the box design and its boxes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/types.h"
#include "forms/main_window.h"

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

// ---- The files' own lines, as tables of rows

// What reading a file's lines gathers on the way: the window's place and size, taken together
// once all four are read, and whether the status text came from the file.
struct LineReading {
    MainWindow& f;
    ui::Rect window{};
    bool statusTextRead = false;
};

// A value a file stores as one line: how the line is written and how a read line sets it.
struct LineField {
    std::string (*write)(const MainWindow&);
    void (*read)(LineReading&, const std::string&) = nullptr;  // nullptr: written only
    // Runs ahead of the line's read whether the line is there or not.
    void (*before)(LineReading&) = nullptr;
};

// Which lines of the settings file a box file named on the command line leaves to it.
enum class LinePart { Design, Window, Tips, Print, Unit };

// One line of a file: its number, the value it holds, what an empty line does and its part.
struct FileLine {
    int line;
    LineField field;
    Empty empty = Empty::Apply;
    LinePart part = LinePart::Design;
};

// True when the rows hold the lines first, first + 1, ... in order (the writer writes them in
// the table's order, so a number out of place would be a line in the wrong place).
template <class Row, std::size_t N>
constexpr bool numberedFrom(const std::array<Row, N>& rows, int first) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].line != first + static_cast<int>(i)) return false;
    return true;
}

// Writes every row, in order.
void writeLines(LineSink& out, std::span<const FileLine> rows);
// Reads one row: its `before`, then its line when it is there.
void readLine(const LineSource& in, const FileLine& row, LineReading& reading);
// Reads every row, in order.
void readLines(const LineSource& in, std::span<const FileLine> rows, LineReading& reading);
// The number of the line that holds the value `field` reads, or 0.
int lineOf(std::span<const FileLine> rows, const LineField& field);

// The record of the design state a member belongs to.
template <class R>
R& stateRecord();
template <>
inline DriverParameters& stateRecord<DriverParameters>() { return driver(); }
template <>
inline BoxDesign& stateRecord<BoxDesign>() { return box(); }
template <>
inline BoxResults& stateRecord<BoxResults>() { return results(); }
template <>
inline ShellState& stateRecord<ShellState>() { return shell(); }

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

// A read field into a stored value: a whole number rounded into 16 bits, a single, a text as
// it stands (an empty whole number or single is 0).
inline void assignField(std::int16_t& v, const std::string& s) { v = roundedField(s); }
inline void assignField(float& v, const std::string& s) { v = singleField(s); }
inline void assignField(std::string& v, const std::string& s) { v = s; }

// A value of the design state, written in print form.
template <auto member>
inline constexpr LineField stored{
    [](const MainWindow&) { return ui::printForm(stateRecord<typename MemberOf<decltype(member)>::Record>().*member); },
    [](LineReading&, const std::string& s) {
        assignField(stateRecord<typename MemberOf<decltype(member)>::Record>().*member, s);
    }};

// A check mark of a menu item, written as a flag.
template <ui::MenuItem MainWindow::*item>
inline constexpr LineField checkMark{
    [](const MainWindow& f) { return ui::flagText(flagOf((f.*item).checked())); },
    [](LineReading& r, const std::string& s) { (r.f.*item).setChecked(flagValue(s)); }};

// The volume text of the main window.
inline constexpr LineField volumeText{
    [](const MainWindow& f) { return f.totalVolumeLabel.caption(); },
    [](LineReading& r, const std::string& s) { r.f.totalVolumeLabel.setCaption(s); }};

// The status summary; a read one is noted, as the load keeps a summary read back.
inline constexpr LineField statusText{
    [](const MainWindow& f) { return f.statusBar.text(); },
    [](LineReading& r, const std::string& s) {
        r.f.statusBar.setText(s);
        r.statusTextRead = true;
    }};

// Lines 1 to 26 of both files. In the filter view the dimension lines come from the texts kept
// on entering it, and the enabled lines say what the box view will show again.
void writeDesignHead(LineSink& out);
// Reads lines 1 to 26; the caption of line 15 only when `readCaption`.
void readDesignHead(const LineSource& in, Empty empty, bool readCaption);

}  // namespace q2k::filelines
