// A speaker parameter file over any text: its values finite, the same values with every "," in
// place of "." (commas are read as points), then the file opened over the first-run design as
// "Hämta parameterDialog" opens it, with a finite design state after it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "shell/shell.h"
#include "shell/speaker_files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/speaker_checks.h"

namespace fs = std::filesystem;

namespace {

using q2k::TextOrNumber;
using q2k::speakerfiles::SpeakerFile;

bool same(const std::optional<TextOrNumber>& a, const std::optional<TextOrNumber>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->isNumber() != b->isNumber()) return false;
    return a->isNumber() ? a->number() == b->number() : a->text() == b->text();
}

bool sameFile(const SpeakerFile& a, const SpeakerFile& b) {
    return same(a.vas, b.vas) && same(a.fs, b.fs) && a.size == b.size && a.qts == b.qts && a.subT1 == b.subT1 &&
           a.subT2 == b.subT2 && a.subD1 == b.subD1 && a.subM1 == b.subM1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace q2k;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SpeakerFile read = speakerfiles::parseSpeakerFile(text);
    if (read.vas) fuzz::requireFinite(*read.vas, "vas");
    if (read.fs) fuzz::requireFinite(*read.fs, "fs");
    for (const std::optional<float>* v : {&read.qts, &read.subT1, &read.subT2, &read.subD1, &read.subM1})
        if (*v) fuzz::requireFinite(**v, "qts or a sub-measure");

    std::string points(text);
    for (char& c : points)
        if (c == ',') c = '.';
    if (!sameFile(read, speakerfiles::parseSpeakerFile(points)))
        fuzz::speakerCheckFailed("a comma and a point read differently");

    // Opened from its brand folder as the button opens it.
    fuzz::world();
    fuzz::loadWithSettings({});
    const fs::path file = ui::programFolder() / "Fuzz" / "fuzz.spc";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    {
        // The bytes as they stand, unsynced: a file of this run only.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) fuzz::speakerCheckFailed("the speaker file could not be written");
    }
    ui::ScriptedHost host;
    ui::HostScope scope(host);
    host.fileAnswers.push_back({file.string(), "fuzz.spc"});
    loadSpeakerParameters();
    fuzz::backToStartFolder();
    fuzz::requireFiniteDesignState("after the speaker file");
    fuzz::requireLines(composeSettingsLines(), 77, "the settings file");
    return 0;
}
