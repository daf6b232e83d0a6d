// The register table "spekar.txt" over any text: a record for each line that is not blank, at
// most 1001 of them in one import (the text repeated until it holds more than that), and every
// record what the import may write (see speaker_checks.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/speaker_files.h"
#include "tests/fuzz/speaker_checks.h"

namespace {

constexpr std::size_t kMostRecords = 1001;
constexpr std::size_t kMostRepeatedBytes = 1 << 18;

// A fixed choice of one input in 16 for the long check (it reads over a thousand lines).
bool takesTheLongCheck(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % 16 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace q2k;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const speakerfiles::RegisterRead read = speakerfiles::parseRegisterTable(text);
    if (read.incomplete != 0) fuzz::speakerCheckFailed("the table has a record cut short");

    std::size_t filled = 0;
    for (const std::string& l : fuzz::textLines(text))
        if (!fuzz::blankLine(l)) ++filled;
    const std::size_t expected = filled < kMostRecords ? filled : kMostRecords;
    if (read.records.size() != expected)
        fuzz::speakerCheckFailed("the table gave " + std::to_string(read.records.size()) + " records for " +
                                 std::to_string(filled) + " lines that are not blank");
    for (const speakerfiles::RegisterRecord& r : read.records) {
        fuzz::checkRegisterRecord(r, false);
        if (speakerfiles::firstCharacters(r.brand, 8) != r.brand)
            fuzz::speakerCheckFailed("a brand longer than its 8 columns");
        if (speakerfiles::firstCharacters(r.name, 8) != r.name)
            fuzz::speakerCheckFailed("a model longer than its 8 columns");
    }

    // The same lines many times over: one import stops after 1001 records.
    if (filled > 0 && filled < kMostRecords && takesTheLongCheck(text)) {
        const std::size_t copies = kMostRecords / filled + 2;
        if (copies * (size + 1) <= kMostRepeatedBytes) {
            std::string many;
            many.reserve(copies * (size + 1));
            for (std::size_t k = 0; k < copies; ++k) {
                many.append(text);
                many += '\n';
            }
            const speakerfiles::RegisterRead big = speakerfiles::parseRegisterTable(many);
            if (big.records.size() != kMostRecords)
                fuzz::speakerCheckFailed("one import of the table took " + std::to_string(big.records.size()) +
                                         " records, not 1001");
        }
    }
    return 0;
}
