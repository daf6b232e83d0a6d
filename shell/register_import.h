// The speaker register import: "quarnel.ocx" (a list, ten lines a speaker) and "spekar.txt" (a
// fixed-width table, a speaker a line) delivered into the program folder become brand folders
// of speaker parameter files, and the import files are then removed. Records whose brand or
// name cannot be a folder or file name inside the program folder are skipped. A delivery is
// imported once: when some of its records could not be written, the import file is rewritten
// with just those records (as they stood), so the next start tries them again and never writes
// the others a second time over files the user may have changed since. The import works on its
// own values: the design is not touched.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/speaker_files.h"

namespace q2k {

struct ImportReport {
    int written = 0;  // speaker files written
    int skipped = 0;  // records with an unsafe brand or name, or cut short
    int failed = 0;   // records whose folder or file could not be written
    int dropped = 0;  // of the failed ones, those the import file could not be kept with
    // The failed records by their place in the read (writeRegisterRecords only).
    std::vector<std::size_t> failedRecords;
};

// Writes each safe record into <programFolder>/<brand>/<file name> (the brand folder made when
// missing, a file of the same name replaced).
ImportReport writeRegisterRecords(const std::filesystem::path& programFolder,
                                  const speakerfiles::RegisterRead& read);
// The list "quarnel.ocx" of the program folder (with its scratch copy "quarnel.tmp"). Each import
// removes its file, or rewrites it with the records that failed.
ImportReport importRegisterList(const std::filesystem::path& programFolder);
// The table "spekar.txt" of the program folder.
ImportReport importRegisterTable(const std::filesystem::path& programFolder);

// The progress line's report after an import ("" when every record was written).
std::string importReportText(const ImportReport& report, bool english);

// The splash window's import (läggupp): the progress line, the list (lägg2), then the table.
void importSpeakerRegister();
// The list's part of the import, called by importSpeakerRegister.
ImportReport importRegisterFromProgramFolder();

}  // namespace q2k
