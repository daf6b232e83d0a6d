// The decimal-comma repair. Numbers are written into the program's files with the regional
// decimal mark, so every reader first turns each "," into "." and then reads with "." as the
// decimal point. The repair works on the text in memory; the settings file is rewritten with
// its repaired text through a new file renamed over it, so a failed write leaves it whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state.h"
#include "platform/files.h"
#include "shell/file_lines.h"
#include "shell/shell.h"

namespace q2k {

namespace {

// The settings file is cut to its first 2001 characters by the repair.
constexpr std::size_t kSettingsRepairLimit = 2001;

// The file's single-byte characters, as they stand, no more of them than the reader can use;
// nullopt when it cannot be read (or is not a regular file).
std::optional<std::string> fileBytes(const std::string& path, std::size_t maxBytes = ui::kWholeFile,
                                     std::size_t maxLines = ui::kWholeFile) {
    if (path.empty()) return std::nullopt;
    return ui::readFileBytes(std::filesystem::path(path), maxBytes, maxLines);
}

std::string repaired(std::string_view bytes, std::size_t limit) {
    std::string out(bytes.substr(0, limit));
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

}  // namespace

std::vector<std::string> filelines::repairedTextLines(std::string_view bytes, std::size_t limit) {
    return ui::splitLines(ui::cp1252ToUtf8(repaired(bytes, limit)));
}

std::optional<std::string> filelines::readFileBytes(const std::string& path, std::size_t maxBytes,
                                                    std::size_t maxLines) {
    return fileBytes(path, maxBytes, maxLines);
}

std::optional<std::vector<std::string>> filelines::repairedLines(const std::string& path, std::size_t limit,
                                                                 std::size_t maxLines) {
    std::optional<std::string> bytes = fileBytes(path, limit, maxLines);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines = repairedTextLines(*bytes, limit);
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

std::vector<std::string> decimalCommaRepairLines(const std::string& path, std::size_t limit) {
    return filelines::repairedLines(path, limit).value_or(std::vector<std::string>{});
}

std::vector<std::string> filelines::settingsFileLines() {
    return decimalCommaRepairLines(shell().settingsPath, kSettingsRepairLimit);
}

std::vector<std::string> filelines::settingsTextLines(std::string_view bytes) {
    return repairedTextLines(bytes, kSettingsRepairLimit);
}

void repairSettingsFile() {
    const std::string& path = shell().settingsPath;
    // One character past the limit tells whether the file is longer.
    std::optional<std::string> bytes = fileBytes(path, kSettingsRepairLimit + 1);
    // A missing file stays missing: the reader treats it as an empty one.
    if (!bytes) return;
    const std::string fixed = repaired(*bytes, kSettingsRepairLimit);
    if (fixed == *bytes) return;
    ui::writeTextFileAtomic(std::filesystem::path(path), ui::cp1252ToUtf8(fixed));
}

}  // namespace q2k
