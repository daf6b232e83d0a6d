// Checks shared by the fuzz targets of the speaker files and the speaker register: what every
// record of an import must hold, and what a speaker file must read back as. A check that fails
// prints what failed and aborts.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/textnum.h"
#include "platform/files.h"
#include "shell/speaker_files.h"

namespace q2k::fuzz {

[[noreturn]] inline void speakerCheckFailed(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void requireFinite(double v, const char* name) {
    if (!std::isfinite(v)) speakerCheckFailed(std::string(name) + " is not finite");
}

inline void requireFinite(const TextOrNumber& v, const char* name) {
    if (v.isNumber()) requireFinite(v.number(), name);
}

// A name that can only become one entry directly inside its folder, judged byte by byte: not
// empty, ".", "..", and no "/", "\", ":", control character (C0, DEL, or C1 in UTF-8 form).
inline bool plainEntryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F || b == '/' || b == '\\' || b == ':') return false;
        if (b == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(name[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

inline bool endsWithSpcAnyCase(std::string_view s) {
    if (s.size() < 4) return false;
    std::string tail(s.substr(s.size() - 4));
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == ".spc";
}

// Two numbers the same but for the 7 significant digits a single is written with.
inline bool nearlyEqual(double a, double b) {
    return a == b || std::fabs(a - b) <= 1e-6 * std::fmax(std::fabs(a), std::fabs(b));
}

inline void requireReadBack(const char* name, const std::optional<float>& read, float written) {
    if (!read) speakerCheckFailed(std::string(name) + " of a written speaker file does not read back");
    if (!nearlyEqual(*read, written))
        speakerCheckFailed(std::string(name) + " reads back as " + std::to_string(*read) + ", written " +
                           std::to_string(written));
}

inline void requireReadBack(const char* name, const std::optional<TextOrNumber>& read, const TextOrNumber& written) {
    if (!read) speakerCheckFailed(std::string(name) + " of a written speaker file does not read back");
    if (written.isNumber()) {
        if (!read->isNumber() || !nearlyEqual(read->number(), written.number()))
            speakerCheckFailed(std::string(name) + " reads back as another number");
    } else if (written.text().find_first_of("\",") == std::string::npos && !read->isText()) {
        speakerCheckFailed(std::string(name) + " written as a text reads back as a number");
    }
}

// Every check on one record of a register read; `fromList` is what the reader must have set.
inline void checkRegisterRecord(const speakerfiles::RegisterRecord& r, bool fromList) {
    using namespace speakerfiles;
    if (r.fromList != fromList) speakerCheckFailed("a record says it comes from the other reader");
    if (isSafeRecord(r) && (!plainEntryName(r.brand) || !plainEntryName(r.name) || !plainEntryName(r.fileName)))
        speakerCheckFailed("a record with an unsafe brand or name passes as safe: \"" + r.brand + "\" / \"" +
                           r.name + "\"");
    if (!endsWithSpcAnyCase(r.fileName)) speakerCheckFailed("a file name without \".spc\": " + r.fileName);
    if (r.fileName != r.name && r.fileName != r.name + ".spc")
        speakerCheckFailed("the file name is neither the name nor the name with \".spc\"");
    requireFinite(r.vas, "vas");
    requireFinite(r.fs, "fs");
    requireFinite(r.qts, "qts");
    for (float m : {r.subT1, r.subT2, r.subD1, r.subM1}) requireFinite(m, "a sub-measure");

    const std::vector<std::string> lines = registerFileLines(r);
    const std::size_t want = fromList ? 8 : 4;
    if (lines.size() != want)
        speakerCheckFailed("a record's speaker file has " + std::to_string(lines.size()) + " lines, not " +
                           std::to_string(want));
    for (const std::string& l : lines)
        if (l.find_first_of("\r\n") != std::string::npos) speakerCheckFailed("a line break inside a speaker file line");

    // The file the import writes reads back as the record's values.
    const SpeakerFile back = parseSpeakerFile(ui::joinLines(lines));
    requireReadBack("vas", back.vas, r.vas);
    requireReadBack("fs", back.fs, r.fs);
    if (!back.size || *back.size != r.size) speakerCheckFailed("the size reads back as another size");
    requireReadBack("qts", back.qts, r.qts);
    if (fromList) {
        requireReadBack("subT1", back.subT1, r.subT1);
        requireReadBack("subT2", back.subT2, r.subT2);
        requireReadBack("subD1", back.subD1, r.subD1);
        requireReadBack("subM1", back.subM1, r.subM1);
    } else if (back.subT1) {
        speakerCheckFailed("a table record's file reads back with sub-measures");
    }
}

// The lines of a text split as the readers split them: at CR LF, a lone LF or a lone CR; a line
// end at the very end starts no line.
inline std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

inline bool blankLine(std::string_view l) {
    for (char c : l)
        if (c != ' ' && c != '\t') return false;
    return true;
}

}  // namespace q2k::fuzz
