// The speaker register import of the splash window. See register_import.h.
#include "shell/register_import.h"

#include <optional>
#include <system_error>

#include "model/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "forms/form3.h"

namespace fs = std::filesystem;

namespace q2k {

namespace {

ImportReport& operator+=(ImportReport& a, const ImportReport& b) {
    a.written += b.written;
    a.skipped += b.skipped;
    a.failed += b.failed;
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
        if (ui::writeLinesAtomic(folder / r.fileName, speakerfiles::registerFileLines(r)))
            ++report.written;
        else
            ++report.failed;
    }
    return report;
}

ImportReport importRegisterList(const fs::path& programFolder) {
    const fs::path list = programFolder / "quarnel.ocx";
    const std::optional<std::string> text = importText(list);
    if (!text) return {};
    // The decimal commas are repaired in memory (parseRegisterList); a scratch copy left by an
    // earlier import goes with the list.
    const ImportReport report = writeRegisterRecords(programFolder, speakerfiles::parseRegisterList(*text));
    if (report.failed == 0) {
        removeFile(list);
        removeFile(programFolder / "quarnel.tmp");
    }
    return report;
}

ImportReport importRegisterTable(const fs::path& programFolder) {
    const fs::path table = programFolder / "spekar.txt";
    const std::optional<std::string> text = importText(table);
    if (!text) return {};
    const ImportReport report = writeRegisterRecords(programFolder, speakerfiles::parseRegisterTable(*text));
    if (report.failed == 0) removeFile(table);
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
    if (r.failed > 0) {
        if (!text.empty()) text += ' ';
        text += english ? std::to_string(r.failed) + " could not be written; the register is kept for the next start."
                        : std::to_string(r.failed) + " kunde inte skrivas; registret ligger kvar till nästa start.";
    }
    return text;
}

ImportReport lagg2() { return importRegisterList(ui::programFolder()); }

void laggupp() {
    Form3& splash = form3();
    const bool english = shell().englishUi != 0;
    // 1. The progress line, painted before the work starts.
    setProgressLook(splash.Label2, true);
    splash.Label2.setCaption(english ? "Building speaker register..." : "Genererar Högtalarregister...");
    splash.Label2.setVisible(true);
    ui::doEvents();
    // 2. The list, then 3. - 4. the table.
    ImportReport report = lagg2();
    report += importRegisterTable(ui::programFolder());
    // 5. - 7. The progress line goes, unless it has something to report.
    setProgressLook(splash.Label2, false);
    const std::string said = importReportText(report, english);
    splash.Label2.setCaption(said);
    splash.Label2.setVisible(!said.empty());
    ui::doEvents();
}

}  // namespace q2k
