// Speaker parameter files and the speaker register, as plain functions over the files' texts:
// what a file holds becomes plain records here, and nothing in this header touches a folder or
// the design state. The register import and the speaker-file commands put the records to use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text.h"
#include "model/textnum.h"

namespace q2k::speakerfiles {

// A name that may become one folder or file directly inside its parent: not empty, not "." or
// "..", and holding no "/", "\", ":", NUL or other control character.
bool isSafeName(std::string_view name);

// The first `count` characters of a text (model/text.h), as the names of brands and speakers are
// cut.
using q2k::firstCharacters;

// A speaker parameter file as read: each value only when its line was there and converted.
// subT1 present means the sub-measures were read.
struct SpeakerFile {
    std::optional<TextOrNumber> vas;  // litres: a number when the line reads as one, else the text
    std::optional<TextOrNumber> fs;   // Hz, as vas
    std::optional<std::int16_t> size;  // nominal size, inches
    std::optional<float> qts;
    std::optional<float> subT1, subT2, subD1, subM1;  // mm
};

// Reads the text of a speaker parameter file (8 or 4 lines), every "," taken as ".".
SpeakerFile parseSpeakerFile(std::string_view text);

// The 8 lines of a speaker parameter file saved from the parameter dialog: the three typed texts
// as lines 1, 2 and 4, the size as line 3 (an integer line, or a decimal line for a size typed
// under "Annan:"), the four sub-measures as decimal lines 5 to 8.
std::vector<std::string> savedSpeakerFileLines(const std::string& vasText, const std::string& fsText,
                                               float size, bool typedSize, const std::string& qtsText,
                                               float subT1, float subT2, float subD1, float subM1);

// One speaker of the register: its brand folder, its file and the values of the file.
struct RegisterRecord {
    std::string brand;
    std::string name;      // the table's model, or the list's file name as given
    std::string fileName;  // the speaker file's name: name with ".spc" where it has none
    TextOrNumber vas;
    TextOrNumber fs;
    std::int16_t size = 0;
    float qts = 0;
    bool fromList = false;  // list records carry the four sub-measures
    float subT1 = 0, subT2 = 0, subD1 = 0, subM1 = 0;
    // Where the record stands in the text it was read from: its lines, line ends included.
    std::size_t sourceBegin = 0, sourceEnd = 0;
};

struct RegisterRead {
    std::vector<RegisterRecord> records;
    int incomplete = 0;  // a list's last record cut short: not a speaker, skipped
};

// The register table "spekar.txt": one fixed-width record a line (brand in characters 9-16,
// model 20-27, Qts 31-37, Vas 41-47, Fs 53-59, size 66-69), at most 1001 records.
RegisterRead parseRegisterTable(std::string_view text);
// The register list "quarnel.ocx": ten lines a record, every "," taken as ".", at most 10001.
RegisterRead parseRegisterList(std::string_view text);
// The lines of a record's speaker file: 4 for a table record, 8 for a list record.
std::vector<std::string> registerFileLines(const RegisterRecord& record);
// True when both the brand and the name of the record are safe folder and file names.
bool isSafeRecord(const RegisterRecord& record);

}  // namespace q2k::speakerfiles
