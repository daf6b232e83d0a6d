#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/numbers.h"

namespace fs = std::filesystem;

namespace ui {

// ---------------------------------------------------------------------------------------
// Places.

namespace {

fs::path& configOverride() {
    static fs::path p;
    return p;
}

fs::path& dataOverride() {
    static fs::path p;
    return p;
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return fs::path(home);
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback.
fs::path xdgFolder(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') {
        fs::path p(value);
        if (p.is_absolute()) return p;
    }
    return fallback;
}

const fs::path& ensureFolder(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) fs::create_directories(p, ec);
    return p;
}

}  // namespace

fs::path windowsDirectory() {
    if (!configOverride().empty()) return ensureFolder(configOverride());
    return ensureFolder(xdgFolder("XDG_CONFIG_HOME", homeFolder() / ".config"));
}

fs::path programFolder() {
    if (!dataOverride().empty()) return ensureFolder(dataOverride());
    return ensureFolder(xdgFolder("XDG_DATA_HOME", homeFolder() / ".local" / "share") / "quarnel2000");
}

fs::path cDrive() { return programFolder(); }

void setFolders(const fs::path& config, const fs::path& data) {
    configOverride() = config;
    dataOverride() = data;
}

// ---------------------------------------------------------------------------------------
// Encoding.

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined bytes map to the C1 controls.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80-0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88-0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90-0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98-0x9F
};

// The byte of a code point above 0x7F, or '?' when the code page has none.
char encodeCp1252(char32_t cp) {
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// The UTF-8 form of each byte 0x80 to 0xFF (two or three bytes), built once.
struct HighBytes {
    std::array<std::array<char, 3>, 128> utf8{};
    std::array<unsigned char, 128> length{};
    HighBytes() {
        for (std::size_t b = 0x80; b <= 0xFF; ++b) {
            const char32_t cp = b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b);
            auto& out = utf8[b - 0x80];
            if (cp < 0x800) {
                out[0] = static_cast<char>(0xC0 | (cp >> 6));
                out[1] = static_cast<char>(0x80 | (cp & 0x3F));
                length[b - 0x80] = 2;
            } else {
                out[0] = static_cast<char>(0xE0 | (cp >> 12));
                out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out[2] = static_cast<char>(0x80 | (cp & 0x3F));
                length[b - 0x80] = 3;
            }
        }
    }
};

const HighBytes& highBytes() {
    static const HighBytes table;
    return table;
}

// The length of the run of plain ASCII bytes at the start of the text (eight bytes a step).
std::size_t asciiRun(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if ((word & 0x8080808080808080ULL) != 0) break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    return i;
}

}  // namespace

// Both conversions go over the text once: runs of plain ASCII (nearly all of every file the
// program writes) are copied as they stand, and only the other characters are looked at one by one.
std::string cp1252ToUtf8(std::string_view bytes) {
    std::size_t run = asciiRun(bytes);
    if (run == bytes.size()) return std::string(bytes);
    const HighBytes& high = highBytes();
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8 + 16);
    while (!bytes.empty()) {
        out.append(bytes.data(), run);
        bytes.remove_prefix(run);
        if (bytes.empty()) break;
        const auto b = static_cast<unsigned char>(bytes.front());
        out.append(high.utf8[b - 0x80].data(), high.length[b - 0x80]);
        bytes.remove_prefix(1);
        run = asciiRun(bytes);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::size_t run = asciiRun(utf8);
    if (run == utf8.size()) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        out.append(utf8.data(), run);
        utf8.remove_prefix(run);
        if (utf8.empty()) break;
        const auto b = static_cast<unsigned char>(utf8.front());
        std::size_t len = 0;
        char32_t cp = 0, min = 0;
        if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        }
        bool ok = len != 0 && len <= utf8.size();  // a stray continuation byte or an invalid lead byte: not ok
        for (std::size_t k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(utf8[k]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cb & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += '?';  // malformed: this byte is replaced, the next one starts afresh
            utf8.remove_prefix(1);
        } else {
            out += encodeCp1252(cp);
            utf8.remove_prefix(len);
        }
        run = asciiRun(utf8);
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Whole files.

namespace {

// Opens a regular file for reading; -1 for anything else. The open does not wait for a writer
// (a pipe would block it), and a file that is not regular is closed again at once.
int openRegularFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The end of the `maxLines`-th line within `bytes` (the index after its line end), searching
// from `from` with `found` line ends counted so far; npos when the text holds fewer.
std::size_t endOfLines(std::string_view bytes, std::size_t from, std::size_t maxLines, std::size_t& found) {
    for (std::size_t i = from; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' && i > 0 && bytes[i - 1] == '\r') continue;  // the LF of a CR LF
        if (c != '\r' && c != '\n') continue;
        if (++found == maxLines) return i + 1 + (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n');
    }
    return std::string_view::npos;
}

// Syncs a folder's entries to disk. A file system that cannot sync a folder (EINVAL) keeps its
// entries as it can. A folder that can be entered and written but not read (a drop folder) cannot
// be opened for its sync: what was renamed into it stands, its bytes synced before the rename.
// A failed sync of the folder itself counts.
bool syncFolder(const fs::path& folder) {
    const fs::path f = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::string> readFileBytes(const fs::path& path, std::size_t maxBytes, std::size_t maxLines) {
    const int fd = openRegularFile(path);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    std::size_t linesFound = 0;
    bool failed = false;
    char buf[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buf, maxBytes - bytes.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) break;
        const std::size_t from = bytes.size();
        bytes.append(buf, static_cast<std::size_t>(n));
        if (maxLines != kWholeFile) {
            // A CR LF split between two reads: its LF is seen as the start of this chunk.
            const std::size_t end = endOfLines(bytes, from, maxLines, linesFound);
            if (end != std::string::npos) {
                bytes.resize(end);
                break;
            }
        }
    }
    ::close(fd);
    if (failed) return std::nullopt;
    return bytes;
}

std::optional<std::string> readTextFile(const fs::path& path, std::size_t maxBytes) {
    std::optional<std::string> bytes = readFileBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    if (asciiRun(*bytes) == bytes->size()) return bytes;  // plain ASCII reads as it stands: no copy
    return cp1252ToUtf8(*bytes);
}

std::vector<std::string> splitLines(std::string_view t) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t i = 0;
    while (i < t.size()) {
        char c = t[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::optional<std::vector<std::string>> readLines(const fs::path& path, std::size_t maxLines, std::size_t maxBytes) {
    std::optional<std::string> bytes = readFileBytes(path, maxBytes, maxLines);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines = splitLines(cp1252ToUtf8(*bytes));
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

bool writeTextFileAtomic(const fs::path& path, std::string_view utf8Text) {
    return writeBytesFileAtomic(path, utf8ToCp1252(utf8Text));
}

namespace {

// A write's temporary file (see tempFileName): ".<name>.<16 hex digits>.tmp", or in its shortened
// form ".<start of name>.<8 hex digits>-<16 hex digits>.tmp".
constexpr std::size_t kTempHexDigits = 16;
constexpr std::size_t kHashHexDigits = 8;
constexpr std::string_view kTempTail = ".tmp";
// The bytes of the shortened form besides the start of the name.
constexpr std::size_t kShortenedFixed = 1 + 1 + kHashHexDigits + 1 + kTempHexDigits + kTempTail.size();
// No limit known: the plain form.
constexpr std::size_t kAnyLength = static_cast<std::size_t>(-1);

bool allHex(std::string_view digits) {
    for (char c : digits)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The name of the file whose temporary file the entry is, or in the shortened form the start of
// that name; empty for any other entry name.
std::string_view tempFileOwner(std::string_view entry) {
    if (!entry.starts_with('.') || !entry.ends_with(kTempTail)) return {};
    std::string_view body = entry.substr(1, entry.size() - 1 - kTempTail.size());
    if (body.size() < kTempHexDigits + 2 || !allHex(body.substr(body.size() - kTempHexDigits))) return {};
    body.remove_suffix(kTempHexDigits);
    const char mark = body.back();
    body.remove_suffix(1);
    if (mark == '.') return body;  // ".<name>.<hex>.tmp"
    if (mark != '-' || body.size() < kHashHexDigits + 2 || !allHex(body.substr(body.size() - kHashHexDigits)))
        return {};
    body.remove_suffix(kHashHexDigits);
    if (body.back() != '.') return {};
    body.remove_suffix(1);
    return body;  // ".<start>.<hash>-<hex>.tmp"
}

// Removes a temporary file left by a write that never finished. Only a regular file is removed
// (a link is never followed, so nothing outside the folder is touched), and only when no write
// holds its lock: a write in progress, in this program or another copy of it, keeps its temporary
// file locked until the rename, and the lock of a killed one is gone with it. True when the name
// is free afterwards (removed, or not there).
bool removeIfStale(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT;
    struct stat held {};
    struct stat now {};
    const bool removed = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::lstat(p.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino &&
                         ::unlink(p.c_str()) == 0;
    ::close(fd);
    return removed;
}

// Writes all the bytes to the descriptor.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

TempFileCalls& tempFileCalls() {
    static TempFileCalls calls;
    return calls;
}

// The longest entry name the folder says it takes.
std::size_t folderNameMax(const fs::path& folder) {
    const char* f = folder.empty() ? "." : folder.c_str();
    const long n = tempFileCalls().nameMax ? tempFileCalls().nameMax(f) : ::pathconf(f, _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : NAME_MAX;
}

int createFile(const fs::path& p) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    return tempFileCalls().create ? tempFileCalls().create(p.c_str(), kFlags, 0666) : ::open(p.c_str(), kFlags, 0666);
}

// The name limit for the temporary names once the folder has refused the plain one (`refused`
// bytes long, for the reason `error`); kAnyLength when the refusal was not for its length. A
// name refused as too long is shortened whatever limit the folder reports: FAT file systems
// report 1530 bytes (255 characters of up to six bytes each) and take 255 bytes of ASCII. Some of
// them refuse an over-long name as not permitted or invalid: a name longer than any shortened
// one is tried shortened once more before the write fails.
std::size_t limitAfterRefusal(const fs::path& folder, int error, std::size_t refused) {
    const std::size_t reported = std::min<std::size_t>(folderNameMax(folder), NAME_MAX);
    if (error == ENAMETOOLONG) return std::min(reported, refused - 1);
    if ((error == EPERM || error == EINVAL) && refused > NAME_MAX) return reported;
    return kAnyLength;
}

// Makes a new temporary file for `target`, locked, in the first free slot, and removes the stale
// ones of the later slots; -1 when none can be made. A name that a write in progress holds is
// passed over for the next; a stale one is removed and made anew. The lock marks the file as in
// use until it is closed (see removeIfStale): one that a sweep took for stale and removed between
// its creation and the lock (its name gone, or another file's) is made anew. `held` is the new
// file's status.
int createTempFile(const fs::path& target, fs::path& temp, struct stat& held) {
    const fs::path folder = target.parent_path();
    const std::string name = target.filename().string();
    // The plain name first: only a folder that refuses it is asked for its limit.
    std::size_t nameMax = kAnyLength;
    int slot = 0;
    for (int attempt = 0; slot < kTempFileSlots && attempt < 4 * kTempFileSlots; ++attempt) {
        const std::string entry = tempFileName(name, slot, nameMax);
        if (entry.empty()) return -1;
        temp = folder / entry;
        // Exclusive: never someone else's file.
        const int fd = createFile(temp);
        if (fd < 0) {
            const int error = errno;
            if (nameMax == kAnyLength && error != EEXIST) {
                nameMax = limitAfterRefusal(folder, error, entry.size());
                if (nameMax == kAnyLength) return -1;
            } else if (error != EEXIST) {
                return -1;
            } else if (!removeIfStale(temp)) {
                ++slot;
            }
            continue;
        }
        struct stat now {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(temp.c_str(), &now) == 0 &&
            now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
            for (int later = slot + 1; later < kTempFileSlots; ++later)
                removeIfStale(folder / tempFileName(name, later, nameMax));
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// A small hash of a file name (FNV-1a), telling apart the shortened names of files whose names
// begin alike.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace

void setTempFileCalls(TempFileCalls calls) { tempFileCalls() = std::move(calls); }

std::string tempFileName(std::string_view name, int slot, std::size_t nameMax) {
    char digits[kTempHexDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(slot));
    std::string entry;
    if (name.size() + 2 + kTempHexDigits + kTempTail.size() <= nameMax) {
        entry.append(".").append(name).append(".").append(digits).append(kTempTail);
        return entry;
    }
    if (nameMax <= kShortenedFixed) return {};
    std::size_t keep = std::min(name.size(), nameMax - kShortenedFixed);
    // Not inside a character: back to the start of the one that the cut falls in.
    for (int back = 0; back < 3 && keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80; ++back) --keep;
    if (keep == 0) return {};
    char hash[kHashHexDigits + 1];
    std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(nameHash(name)));
    entry.append(".").append(name.substr(0, keep)).append(".").append(hash).append("-").append(digits).append(kTempTail);
    return entry;
}

void removeStaleTempFiles(const fs::path& folder, std::string_view namePrefix) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const std::string_view owner = tempFileOwner(entry);
        if (owner.empty() || !owner.starts_with(namePrefix)) continue;
        std::error_code sec;
        if (!it->is_symlink(sec) && it->is_regular_file(sec)) removeIfStale(it->path());
    }
}

bool writeBytesFileAtomic(const fs::path& path, std::string_view bytes) {
    fs::path target = path;
    struct stat st {};
    bool exists = ::lstat(target.c_str(), &st) == 0;
    // Write through a symbolic link to the file it names, keeping the link.
    if (exists && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return false;
        target = resolved;
        exists = ::stat(target.c_str(), &st) == 0;
    }
    // Only a regular file is replaced: a folder, a pipe, a device or a socket of that name is not
    // the file (opened, a pipe would wait for a reader; renamed over, it would be gone).
    if (exists && !S_ISREG(st.st_mode)) return false;

    fs::path temp;
    struct stat held {};
    const int fd = createTempFile(target, temp, held);
    if (fd < 0) return false;
    // Keep the permissions of the file being replaced.
    const mode_t keep = st.st_mode & 07777;
    if (exists && (held.st_mode & 07777) != keep) (void)::fchmod(fd, keep);
    bool ok = writeAll(fd, bytes);
    ok = ::fsync(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    // Closed after the rename: the lock covers the temporary file for as long as it has its name.
    ::close(fd);
    if (!ok) return false;
    // The file holds the new bytes, synced before the rename; the rename is an entry of the
    // folder, on disk once the folder is synced.
    return syncFolder(target.parent_path());
}

namespace {

// True when the file holds exactly these bytes (read no further than one byte past them). Only a
// regular file is read, and the open does not wait (a pipe holds nothing).
bool fileHolds(const fs::path& path, std::string_view bytes) {
    const std::optional<std::string> held = readFileBytes(path, bytes.size() + 1);
    return held && *held == bytes;
}

}  // namespace

bool writeTextFileIfChanged(const fs::path& path, std::string_view utf8Text) {
    const std::string bytes = utf8ToCp1252(utf8Text);
    if (fileHolds(path, bytes)) return true;
    return writeBytesFileAtomic(path, bytes);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool writeLinesAtomic(const fs::path& path, const std::vector<std::string>& lines) {
    return writeTextFileAtomic(path, joinLines(lines));
}

// ---------------------------------------------------------------------------------------
// Line forms.

std::string printForm(double value) { return q2k::printNumberText(value); }
std::string printForm(float value) { return q2k::printNumberText(value); }
std::string printFormInteger(long long value) { return q2k::printNumberText(value); }

std::string printForm(const q2k::TextOrNumber& value) {
    return value.isNumber() ? q2k::printNumberText(value.number()) : value.text();
}

std::string flagText(std::int16_t flag) { return flag != 0 ? "True" : "False"; }

namespace {

std::string bare(std::string text) {
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

}  // namespace

std::string writeForm(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::string writeForm(double value) { return bare(q2k::numberText(value)); }
std::string writeForm(float value) { return bare(q2k::numberText(value)); }
std::string writeFormInteger(long long value) { return bare(q2k::numberText(value)); }

std::string writeForm(const q2k::TextOrNumber& value) {
    return value.isNumber() ? writeForm(value.number()) : writeForm(value.text());
}

std::vector<std::string> readFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                field.assign(line.substr(i + 1));
                i = line.size();
            } else {
                field.assign(line.substr(i + 1, close - i - 1));
                std::size_t comma = line.find(',', close + 1);
                i = comma == std::string_view::npos ? line.size() : comma;
            }
        } else {
            std::size_t comma = line.find(',', i);
            std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field.assign(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) break;
        ++i;  // past the comma: another field follows (empty at the end of the line)
    }
    return fields;
}

std::string readField(std::string_view line) { return readFields(line).front(); }

}  // namespace ui
