// Speaker parameter files and the speaker register as plain records (see speaker_files.h).
#include "shell/speaker_files.h"

#include <array>
#include <cctype>
#include <utility>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/text.h"
#include "platform/files.h"
#include "shell/file_lines.h"

namespace q2k::speakerfiles {

namespace {

// Records of the table and the list that one import takes at most: the record counter is
// tested before each record, so one more than the limit goes in.
constexpr int kTableLimit = 1000;
constexpr int kListLimit = 10000;
constexpr std::size_t kListFields = 10;

// The byte offsets of the first N character boundaries of a UTF-8 text: bounds[k] is where
// character k (from 0) starts, the text's size for a character past its end; an invalid byte is
// a character of its own. Only the characters asked for are looked at, however long the text.
template <std::size_t N>
std::array<std::size_t, N> characterBounds(std::string_view text) {
    std::array<std::size_t, N> bounds{};
    std::size_t i = 0;
    for (std::size_t k = 0; k < N; ++k) {
        bounds[k] = i;
        if (i < text.size()) {
            const std::size_t n = characterLength(text, i);
            i += n == 0 ? 1 : n;
        }
    }
    return bounds;
}

// One line of a text and where it lies: `end` is past its line end.
struct Line {
    std::string_view text;
    std::size_t begin = 0, end = 0;
};

// The line that starts at `pos`, split as ui::splitLines splits (CR LF, a lone CR and a lone LF
// each end a line; a line end at the very end starts no other line); nullopt at the text's end.
std::optional<Line> lineAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return std::nullopt;
    const std::size_t stop = text.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) return Line{text.substr(pos), pos, text.size()};
    const std::size_t end = stop + 1 + (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n');
    return Line{text.substr(pos, stop - pos), pos, end};
}

// The decimal-comma repair in memory: every "," becomes ".".
std::string commasToPoints(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The register table trims blanks only (a tab is part of the name).
std::string trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// A whole field that is a number with "." as the decimal point: sign, digits, a decimal part,
// an exponent.
bool readsAsNumber(std::string_view s) {
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// A line read into a value that takes a number or a text: a quoted field is a text; a field
// that reads as a number is that number; anything else is the field's text.
TextOrNumber numberOrText(std::string_view line) {
    const std::string field = ui::readField(line);
    if (!trimBlanks(line).starts_with('"')) {
        const std::string_view bare = trimBlanks(field);
        if (readsAsNumber(bare)) {
            double v = 0;
            if (stmt([&] { v = leadingNumber(bare); })) return TextOrNumber(v);
        }
    }
    return TextOrNumber(field);
}

// The register table reads no character past column 69; the bounds go one further.
constexpr std::size_t kTableColumns = 70;
using TableBounds = std::array<std::size_t, kTableColumns + 1>;

// Characters [start, start + count) of a line, counted from 1; what lies past the line's end is
// empty.
std::string columns(std::string_view line, const TableBounds& bounds, std::size_t start, std::size_t count) {
    const std::size_t from = bounds[start - 1];
    return std::string(line.substr(from, bounds[start - 1 + count] - from));
}

bool endsWithSpc(std::string_view name) {
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".spc";
}

}  // namespace

bool isSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = characterLength(name, i);
        if (n == 0) return false;  // not a well-formed character
        const auto b = static_cast<unsigned char>(name[i]);
        if (n == 1 && (b < 0x20 || b == 0x7F || b == '/' || b == '\\' || b == ':')) return false;
        // U+0080 ... U+009F, the second set of control characters.
        if (n == 2 && b == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0) return false;
        i += n;
    }
    return true;
}

SpeakerFile parseSpeakerFile(std::string_view text) {
    const std::vector<std::string> lines = ui::splitLines(commasToPoints(text));
    auto has = [&](std::size_t n) { return n <= lines.size(); };
    auto field = [&](std::size_t n) { return ui::readField(lines[n - 1]); };
    SpeakerFile f;
    if (has(1)) f.vas = numberOrText(lines[0]);
    if (has(2)) f.fs = numberOrText(lines[1]);
    if (has(3)) stmt([&] { f.size = filelines::roundedField(field(3)); });
    std::optional<float>* singles[] = {&f.qts, &f.subT1, &f.subT2, &f.subD1, &f.subM1};
    for (std::size_t k = 0; k < 5; ++k) {
        const std::size_t n = 4 + k;
        if (has(n)) stmt([&] { *singles[k] = filelines::singleField(field(n)); });
    }
    return f;
}

std::vector<std::string> savedSpeakerFileLines(const std::string& vasText, const std::string& fsText,
                                               float size, bool typedSize, const std::string& qtsText,
                                               float subT1, float subT2, float subD1, float subM1) {
    filelines::LineSink out;
    out.add([&] { return vasText; });
    out.add([&] { return fsText; });
    out.add([&] {
        return typedSize ? ui::printForm(size) : ui::printFormInteger(roundHalfEven16(size));
    });
    out.add([&] { return qtsText; });
    for (float m : {subT1, subT2, subD1, subM1}) out.add([&] { return ui::printForm(m); });
    return out.lines();
}

RegisterRead parseRegisterTable(std::string_view text) {
    RegisterRead read;
    // A value that fails to convert keeps the one before it, as each statement of the import does.
    double vas = 0, fs = 0;
    float qts = 0;
    std::int16_t size = 0;
    int done = 0;
    // Line by line in place: a line of any length costs only the columns that are read.
    for (std::optional<Line> line = lineAt(text, 0); line; line = lineAt(text, line->end)) {
        if (trimBlanks(line->text).empty()) continue;  // a blank line holds no record
        if (done > kTableLimit) break;
        const TableBounds bounds = characterBounds<kTableColumns + 1>(line->text);
        auto column = [&](std::size_t start, std::size_t count) { return columns(line->text, bounds, start, count); };
        RegisterRecord r;
        r.brand = trimSpaces(column(9, 8));
        r.name = trimSpaces(column(20, 8));
        r.fileName = r.name + ".spc";
        stmt([&] { qts = toSingle(leadingNumber(column(31, 7))); });
        stmt([&] { vas = leadingNumber(column(41, 7)); });
        stmt([&] { fs = leadingNumber(column(53, 7)); });
        stmt([&] { size = roundHalfEven16(leadingNumber(column(66, 4))); });
        r.vas = vas;
        r.fs = fs;
        r.qts = qts;
        r.size = size;
        r.sourceBegin = line->begin;
        r.sourceEnd = line->end;
        read.records.push_back(std::move(r));
        ++done;
    }
    return read;
}

RegisterRead parseRegisterList(std::string_view text) {
    RegisterRead read;
    // Blank lines at the end hold no field: the list ends with its last line that is not blank.
    std::size_t contentEnd = 0;
    for (std::optional<Line> line = lineAt(text, 0); line; line = lineAt(text, line->end))
        if (!trimBlanks(line->text).empty()) contentEnd = line->end;
    // A value that fails to convert keeps the one before it, as each statement of the import does.
    std::int16_t size = 0;
    float qts = 0, t1 = 0, t2 = 0, d1 = 0, m1 = 0;
    int done = 0;
    std::size_t pos = 0;
    while (pos < contentEnd) {
        if (done > kListLimit) break;
        // The record's ten lines, each repaired on its own (every "," read as ".").
        std::array<std::string, kListFields> lines;
        const std::size_t begin = pos;
        std::size_t got = 0;
        for (; got < kListFields && pos < contentEnd; ++got) {
            const std::optional<Line> line = lineAt(text, pos);
            lines[got] = commasToPoints(line->text);
            pos = line->end;
        }
        if (got < kListFields) {
            // The file ends inside a record: what is there is no whole speaker.
            read.incomplete = 1;
            break;
        }
        auto field = [&](std::size_t k) { return ui::readField(lines[k]); };
        RegisterRecord r;
        r.fromList = true;
        r.brand = field(0);
        r.name = field(1);
        r.fileName = endsWithSpc(r.name) ? r.name : r.name + ".spc";
        r.vas = numberOrText(lines[2]);
        r.fs = numberOrText(lines[3]);
        stmt([&] { size = filelines::roundedField(field(4)); });
        stmt([&] { qts = filelines::singleField(field(5)); });
        stmt([&] { t1 = filelines::singleField(field(6)); });
        stmt([&] { t2 = filelines::singleField(field(7)); });
        stmt([&] { d1 = filelines::singleField(field(8)); });
        stmt([&] { m1 = filelines::singleField(field(9)); });
        r.size = size;
        r.qts = qts;
        r.subT1 = t1;
        r.subT2 = t2;
        r.subD1 = d1;
        r.subM1 = m1;
        r.sourceBegin = begin;
        r.sourceEnd = pos;
        read.records.push_back(std::move(r));
        ++done;
    }
    return read;
}

std::vector<std::string> registerFileLines(const RegisterRecord& r) {
    filelines::LineSink out;
    out.add([&] { return ui::writeForm(r.vas); });
    out.add([&] { return ui::writeForm(r.fs); });
    out.add([&] { return ui::writeForm(r.size); });
    out.add([&] { return ui::writeForm(r.qts); });
    if (r.fromList)
        for (float m : {r.subT1, r.subT2, r.subD1, r.subM1}) out.add([&] { return ui::writeForm(m); });
    return out.lines();
}

bool isSafeRecord(const RegisterRecord& r) {
    return isSafeName(r.brand) && isSafeName(r.name) && isSafeName(r.fileName);
}

}  // namespace q2k::speakerfiles
