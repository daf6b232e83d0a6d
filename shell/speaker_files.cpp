// Speaker parameter files and the speaker register as plain records (see speaker_files.h).
#include "shell/speaker_files.h"

#include <cctype>
#include <utility>

#include "model/checked.h"
#include "model/numbers.h"
#include "platform/files.h"
#include "shell/file_lines.h"

namespace q2k::speakerfiles {

namespace {

// Records of the table and the list that one import takes at most: the record counter is
// tested before each record, so one more than the limit goes in.
constexpr int kTableLimit = 1000;
constexpr int kListLimit = 10000;
constexpr std::size_t kListFields = 10;

// The length of the UTF-8 character that starts at text[i]; 0 when the bytes there are not a
// well-formed character (the caller then takes the one byte).
std::size_t characterLength(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0 && b >= 0xC2) n = 2;
    else if ((b & 0xF0) == 0xE0) n = 3;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) n = 4;
    else return 0;
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

// The characters of a UTF-8 text, each as its bytes; an invalid byte is a character of its own.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = characterLength(text, i);
        if (n == 0) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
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

// Characters [start, start + count) of a line's characters, counted from 1; what lies past the
// line's end is empty.
std::string columns(const std::vector<std::string_view>& chars, std::size_t start, std::size_t count) {
    std::string out;
    for (std::size_t k = start - 1; k < start - 1 + count && k < chars.size(); ++k) out += chars[k];
    return out;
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

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::string out;
    const std::vector<std::string_view> chars = characters(text);
    for (std::size_t k = 0; k < count && k < chars.size(); ++k) out += chars[k];
    return out;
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
    for (const std::string& line : ui::splitLines(text)) {
        if (trimBlanks(line).empty()) continue;  // a blank line holds no record
        if (done > kTableLimit) break;
        const std::vector<std::string_view> chars = characters(line);
        RegisterRecord r;
        r.brand = trimSpaces(columns(chars, 9, 8));
        r.name = trimSpaces(columns(chars, 20, 8));
        r.fileName = r.name + ".spc";
        stmt([&] { qts = toSingle(leadingNumber(columns(chars, 31, 7))); });
        stmt([&] { vas = leadingNumber(columns(chars, 41, 7)); });
        stmt([&] { fs = leadingNumber(columns(chars, 53, 7)); });
        stmt([&] { size = roundHalfEven16(leadingNumber(columns(chars, 66, 4))); });
        r.vas = vas;
        r.fs = fs;
        r.qts = qts;
        r.size = size;
        read.records.push_back(std::move(r));
        ++done;
    }
    return read;
}

RegisterRead parseRegisterList(std::string_view text) {
    RegisterRead read;
    std::vector<std::string> lines = ui::splitLines(commasToPoints(text));
    while (!lines.empty() && trimBlanks(lines.back()).empty()) lines.pop_back();
    // A value that fails to convert keeps the one before it, as each statement of the import does.
    std::int16_t size = 0;
    float qts = 0, t1 = 0, t2 = 0, d1 = 0, m1 = 0;
    int done = 0;
    for (std::size_t i = 0; i < lines.size(); i += kListFields) {
        if (done > kListLimit) break;
        if (lines.size() - i < kListFields) {
            // The file ends inside a record: what is there is no whole speaker.
            read.incomplete = 1;
            break;
        }
        auto field = [&](std::size_t k) { return ui::readField(lines[i + k]); };
        RegisterRecord r;
        r.fromList = true;
        r.brand = field(0);
        r.name = field(1);
        r.fileName = endsWithSpc(r.name) ? r.name : r.name + ".spc";
        r.vas = numberOrText(lines[i + 2]);
        r.fs = numberOrText(lines[i + 3]);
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
