// The register list "quarnel.ocx" over any text: ten lines a record (blank lines at the end
// dropped), a record cut short at the end counted as incomplete and not read, at most 10001
// records in one import (none when the record repeated is all blank lines), and every record what
// the import may write (see speaker_checks.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/speaker_files.h"
#include "tests/fuzz/speaker_checks.h"

namespace {

constexpr std::size_t kFields = 10;
constexpr std::size_t kMostRecords = 10001;
constexpr std::size_t kMostRecordBytes = 100;

// A fixed choice of one input in 128 for the long check (it reads over 100 000 lines).
bool takesTheLongCheck(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % 128 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace q2k;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const speakerfiles::RegisterRead read = speakerfiles::parseRegisterList(text);

    std::vector<std::string> lines = fuzz::textLines(text);
    while (!lines.empty() && fuzz::blankLine(lines.back())) lines.pop_back();
    const std::size_t whole = lines.size() / kFields;
    const int cutShort = lines.size() % kFields != 0 ? 1 : 0;
    if (read.records.size() != whole || read.incomplete != cutShort)
        fuzz::speakerCheckFailed("the list gave " + std::to_string(read.records.size()) + " records and " +
                                 std::to_string(read.incomplete) + " cut short for " + std::to_string(lines.size()) +
                                 " lines");
    for (const speakerfiles::RegisterRecord& r : read.records) fuzz::checkRegisterRecord(r, true);

    // The first record many times over: one import stops after 10001 records.
    if (whole > 0 && takesTheLongCheck(text)) {
        std::string record;
        for (std::size_t k = 0; k < kFields; ++k) record += lines[k] + "\r\n";
        if (record.size() <= kMostRecordBytes) {
            std::string many;
            many.reserve(record.size() * (kMostRecords + 2));
            for (std::size_t k = 0; k < kMostRecords + 2; ++k) many += record;
            // A record of ten blank lines repeated is blank lines only: the list holds no record.
            bool blank = true;
            for (std::size_t k = 0; k < kFields; ++k) blank = blank && fuzz::blankLine(lines[k]);
            const std::size_t expected = blank ? 0 : kMostRecords;
            const speakerfiles::RegisterRead big = speakerfiles::parseRegisterList(many);
            if (big.records.size() != expected || big.incomplete != 0)
                fuzz::speakerCheckFailed("one import of the list took " + std::to_string(big.records.size()) +
                                         " records, not " + std::to_string(expected));
        }
    }
    return 0;
}
