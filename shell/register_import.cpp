// The speaker register import of the splash window. See register_import.h.
#include "shell/register_import.h"

#include <optional>
#include <system_error>

#include "model/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "forms/splash_window.h"

namespace fs = std::filesystem;

namespace q2k {

namespace {

ImportReport& operator+=(ImportReport& a, const ImportReport& b) {
    a.written += b.written;
    a.skipped += b.skipped;
    a.failed += b.failed;
    a.dropped += b.dropped;
    return a;
}

// The import file read whole; nullopt when it is missing (that source is skipped quietly).
std::optional<std::string> importText(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    // No import holds more than its records can use: 1001 table lines or 10001 list records of
    // ten lines; a larger delivery is read as far as that.
    constexpr std::size_t kImportMaxBytes = 16u << 20;
    return ui::readTextFile(file, kImportMaxBytes);
}

void removeFile(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

void setProgressLook(ui::Label& label, bool working) {
    label.setFontSize(working ? 12 : 8);
    label.setFontBold(working);
}

}  // namespace

ImportReport writeRegisterRecords(const fs::path& programFolder, const speakerfiles::RegisterRead& read) {
    ImportReport report;
    report.skipped = read.incomplete;
    for (const speakerfiles::RegisterRecord& r : read.records) {
        if (!speakerfiles::isSafeRecord(r)) {
            ++report.skipped;
            continue;
        }
        const fs::path folder = programFolder / r.brand;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) fs::create_directory(folder, ec);
        if (ui::writeLinesAtomic(folder / r.fileName, speakerfiles::registerFileLines(r))) {
            ++report.written;
        } else {
            ++report.failed;
            report.failedRecords.push_back(static_cast<std::size_t>(&r - read.records.data()));
        }
    }
    return report;
}

namespace {

// After a pass over an import file: the file goes when nothing failed; otherwise it is rewritten
// with only the records that failed, each as it stood in `text`, so the records written now are
// never written again. When it cannot be rewritten it goes all the same (its failed records are
// then given up): a later start must not write the others once more.
void settleImportFile(const fs::path& file, std::string_view text, const speakerfiles::RegisterRead& read,
                      ImportReport& report) {
    if (report.failed == 0) {
        removeFile(file);
        return;
    }
    std::string kept;
    for (std::size_t k : report.failedRecords) {
        const speakerfiles::RegisterRecord& r = read.records[k];
        kept.append(text.substr(r.sourceBegin, r.sourceEnd - r.sourceBegin));
        if (!kept.empty() && kept.back() != '\n' && kept.back() != '\r') kept += "\r\n";  // the file's last line had no end
    }
    if (!ui::writeTextFileAtomic(file, kept)) {
        removeFile(file);
        report.dropped = report.failed;
    }
}

}  // namespace

ImportReport importRegisterList(const fs::path& programFolder) {
    const fs::path list = programFolder / "quarnel.ocx";
    const std::optional<std::string> text = importText(list);
    if (!text) return {};
    // The decimal commas are repaired in memory (parseRegisterList); a scratch copy left by an
    // earlier import goes.
    removeFile(programFolder / "quarnel.tmp");
    const speakerfiles::RegisterRead read = speakerfiles::parseRegisterList(*text);
    ImportReport report = writeRegisterRecords(programFolder, read);
    settleImportFile(list, *text, read, report);
    return report;
}

ImportReport importRegisterTable(const fs::path& programFolder) {
    const fs::path table = programFolder / "spekar.txt";
    const std::optional<std::string> text = importText(table);
    if (!text) return {};
    const speakerfiles::RegisterRead read = speakerfiles::parseRegisterTable(*text);
    ImportReport report = writeRegisterRecords(programFolder, read);
    settleImportFile(table, *text, read, report);
    return report;
}

std::string importReportText(const ImportReport& r, bool english) {
    std::string text;
    if (r.skipped > 0) {
        const bool one = r.skipped == 1;
        text += std::to_string(r.skipped) +
                (english ? (one ? " speaker record" : " speaker records") + std::string(" with an unusable name skipped.")
                         : (one ? " högtalarpost" : " högtalarposter") + std::string(" med oanvändbart namn hoppades över."));
    }
    auto add = [&](const std::string& part) {
        if (!text.empty()) text += ' ';
        text += part;
    };
    const int kept = r.failed - r.dropped;
    if (kept > 0) {
        const bool one = kept == 1;
        add(std::to_string(kept) +
            (english ? (one ? " could not be written; it is kept for the next start."
                            : " could not be written; they are kept for the next start.")
                     : (one ? " kunde inte skrivas; den ligger kvar till nästa start."
                            : " kunde inte skrivas; de ligger kvar till nästa start.")));
    }
    if (r.dropped > 0)
        add(std::to_string(r.dropped) +
            (english ? " could not be written and were given up." : " kunde inte skrivas och gavs upp."));
    return text;
}

ImportReport importRegisterFromProgramFolder() { return importRegisterList(ui::programFolder()); }

void importSpeakerRegister() {
    SplashWindow& splash = splashWindow();
    const bool english = q2k::english();
    // The progress line, painted before the work starts.
    setProgressLook(splash.importProgressLabel, true);
    splash.importProgressLabel.setCaption(english ? "Building speaker register..." : "Genererar Högtalarregister...");
    splash.importProgressLabel.setVisible(true);
    ui::doEvents();
    // The list, then the table.
    ImportReport report = importRegisterFromProgramFolder();
    report += importRegisterTable(ui::programFolder());
    // The progress line goes, unless it has something to report.
    setProgressLook(splash.importProgressLabel, false);
    const std::string said = importReportText(report, english);
    splash.importProgressLabel.setCaption(said);
    splash.importProgressLabel.setVisible(!said.empty());
    ui::doEvents();
}

}  // namespace q2k
