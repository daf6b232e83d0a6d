// Places and text files.
//
// The program's text files are single-byte Windows-1252 with CR LF line ends; inside the
// program every text is UTF-8. The helpers here read and write whole files, convert
// between the two encodings and build and split the lines of the settings, box, speaker
// and drawing files.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/textnum.h"

namespace ui {

// ---------------------------------------------------------------------------------------
// Places.

// Where the settings file lives: $XDG_CONFIG_HOME, or ~/.config (created when missing).
std::filesystem::path windowsDirectory();
// The program folder: ($XDG_DATA_HOME or ~/.local/share)/quarnel2000, created when missing.
// Brand folders, the drawing file, the scratch file and the import files live here.
std::filesystem::path programFolder();
// The program's "c:\" (where the mesh file goes): the program folder.
std::filesystem::path cDrive();
// Replaces the two places (for tests); an empty path goes back to the default. `data` is
// the program folder itself.
void setFolders(const std::filesystem::path& config, const std::filesystem::path& data);

// ---------------------------------------------------------------------------------------
// Encoding.

// Windows-1252 bytes to UTF-8. All 256 byte values are decoded (the five bytes that
// Windows-1252 leaves undefined, 0x81, 0x8D, 0x8F, 0x90, 0x9D, become U+0081 ... so that
// every byte comes back unchanged).
std::string cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252. A character that Windows-1252 has no byte for, and every byte of
// malformed UTF-8, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// ---------------------------------------------------------------------------------------
// Whole files.

// Reading. Only a regular file is read: anything else (a folder, a pipe, a device) is treated
// as a file that is not there, and opening it never waits for a writer. A reader takes no more
// of a file than its format can use: it stops after `maxBytes` bytes, or after the line end of
// line `maxLines` (CR LF, a lone LF and a lone CR each end a line).
inline constexpr std::size_t kWholeFile = static_cast<std::size_t>(-1);

// The file's bytes as they stand, within the bounds; nullopt when it cannot be read or is not a
// regular file.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::size_t maxBytes = kWholeFile,
                                         std::size_t maxLines = kWholeFile);
// The file decoded to UTF-8 (at most `maxBytes` of it); nullopt as readFileBytes.
std::optional<std::string> readTextFile(const std::filesystem::path& path, std::size_t maxBytes = kWholeFile);
// The file's lines (decoded), split at CR LF, at a lone LF and at a lone CR. A line end at
// the very end does not start another line: "a\r\nb\r\n" gives "a", "b"; an empty file
// gives no lines. At most `maxLines` lines from at most `maxBytes` bytes; nullopt as
// readFileBytes.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                  std::size_t maxLines = kWholeFile,
                                                  std::size_t maxBytes = kWholeFile);
// Splits a text as readLines does.
std::vector<std::string> splitLines(std::string_view text);
// The text encoded to Windows-1252 (as it stands: no line ends are added or changed),
// written to a new file in the same folder, synced to disk, renamed over `path`, and the
// folder synced, so that a power loss right after the write cannot lose the rename (a folder
// that can be written but not read, such as a drop folder, cannot be opened to be synced: the
// write stands with the file's own sync).
// Only a regular file is replaced: a folder, a pipe, a device or a socket of that name fails the
// write, untouched, and the write never waits on it.
// Returns false on any failure; the old file then stays whole and no new file is left, except
// when only the folder's own sync fails: the new file is then in place but not known to be on
// disk.
// The new file has a temporary name beside `path` (tempFileName), locked while it is written;
// a write takes the first of the file's kTempFileSlots names that no other write holds, and
// removes those of them that earlier writes left when they were cut short (a few look-ups of
// those names, no listing of the folder; removeStaleTempFiles clears a whole folder). A folder
// that refuses the plain temporary name as too long (or one over 255 bytes as not permitted or
// invalid, as some FAT file systems do) gets the shortened one (see tempFileName), whatever
// limit it reports.
bool writeTextFileAtomic(const std::filesystem::path& path, std::string_view utf8Text);
// The bytes as they stand (text already in Windows-1252), written as writeTextFileAtomic does.
bool writeBytesFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// As writeTextFileAtomic, but a file that already holds exactly the encoded text is left as it
// is (not written, not synced). True when the file holds the text afterwards. The file is looked
// at as readFileBytes reads it: a pipe or a device of that name is not waited on, and fails.
bool writeTextFileIfChanged(const std::filesystem::path& path, std::string_view utf8Text);
// The lines, each ended by CR LF, written as writeTextFileAtomic does.
bool writeLinesAtomic(const std::filesystem::path& path, const std::vector<std::string>& lines);
// How many writes of one file can run at once (in this program and in other copies of it): each
// holds one of the file's temporary names, and a write that finds them all held fails.
inline constexpr int kTempFileSlots = 3;
// The temporary name of slot `slot` (0 to kTempFileSlots - 1) of the file `name`, in a folder
// that takes entry names of at most `nameMax` bytes: ".<name>.<16 hex digits>.tmp", the digits
// the slot's number. Where that is longer than `nameMax`, it is shortened to
// ".<start of name>.<8 hex digits>-<16 hex digits>.tmp": the start of the name as long as fits,
// cut between characters (UTF-8), and the 8 digits a hash of the whole name, so that files whose
// names begin alike have names of their own. Empty when not even that fits.
std::string tempFileName(std::string_view name, int slot, std::size_t nameMax);
// Removes what writes into `folder` left behind when they were cut short (the program killed in
// the middle): the temporary files ".<name>.<16 hex digits>.tmp" and
// ".<start of name>.<8 hex digits>-<16 hex digits>.tmp" whose <name> (or start) begins with
// `namePrefix`, whatever their digits. Only regular files directly in the folder go, never
// through a link, and none that a write in progress still holds.
void removeStaleTempFiles(const std::filesystem::path& folder, std::string_view namePrefix = {});
// The lines joined, each ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// For tests of folders that take shorter names than they report (FAT file systems report 1530
// bytes and take 255): the call that creates a write's temporary file, in place of open(2), and
// the name limit a folder reports, in place of pathconf(_PC_NAME_MAX). An empty function gives
// the system's own call back.
struct TempFileCalls {
    std::function<int(const char* path, int flags, unsigned mode)> create;
    std::function<long(const char* folder)> nameMax;
};
void setTempFileCalls(TempFileCalls calls);

// ---------------------------------------------------------------------------------------
// Line forms.
//
// Print form (a file line written as a value is printed): a number in printNumberText
// form (" 12 ", "-80 ", " .35 " with the regional decimal mark), a text as it stands, a
// flag as "True" or "False". Integer lines pass the integer overloads, decimal (single)
// lines a float, so a single has at most 7 significant digits.
std::string printForm(double value);
std::string printForm(float value);
std::string printFormInteger(long long value);
template <std::integral I>
std::string printForm(I value) {
    return printFormInteger(static_cast<long long>(value));
}
inline std::string printForm(std::string_view text) { return std::string(text); }
inline std::string printForm(const std::string& text) { return text; }
inline std::string printForm(const char* text) { return std::string(text); }
// A text or number: the text as it stands, or the number in printNumberText form.
std::string printForm(const q2k::TextOrNumber& value);
// A flag: "True" when not 0 (-1), "False" for 0.
std::string flagText(std::int16_t flag);

// Write form (a file line written as a value is written out as data, the "quoted" lines):
// a text in double quotes ("RQN"), a number bare, with "." as the decimal point, no blank
// and no "0" before the point of a value below 1 ("12", "-80", ".35", "1.5E+20").
std::string writeForm(std::string_view text);
inline std::string writeForm(const std::string& text) { return writeForm(std::string_view(text)); }
inline std::string writeForm(const char* text) { return writeForm(std::string_view(text)); }
std::string writeForm(double value);
std::string writeForm(float value);
std::string writeFormInteger(long long value);
template <std::integral I>
std::string writeForm(I value) {
    return writeFormInteger(static_cast<long long>(value));
}
// A text or number: quoted text, or the bare number.
std::string writeForm(const q2k::TextOrNumber& value);

// Reading fields as a sequential-file input reads them: the line is split into
// comma-separated fields; blanks and tabs before a field are skipped; a field that begins
// with a double quote runs to the next double quote and loses both quotes (it may hold
// commas; what follows the closing quote up to the next comma is dropped); any other field
// runs to the next comma or the end of the line, as it stands. An empty line gives one
// empty field; a comma at the end gives an empty last field.
std::vector<std::string> readFields(std::string_view line);
// The first field of the line (a line read as one value).
std::string readField(std::string_view line);

}  // namespace ui
