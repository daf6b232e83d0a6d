// The settings file read by the main window's load: the decimal-comma repair, the 77 lines read
// back, and the rest of the load (the first calculation, the views, the graph). The design state
// stays finite and the files written afterwards have their line counts.
#include <cstdint>
#include <string_view>

#include "shell/shell.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace q2k;
    fuzz::world();
    fuzz::loadWithSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::requireFiniteDesignState("after the load");
    fuzz::requireLines(composeSettingsLines(), 77, "the settings file");
    fuzz::requireLines(composeBoxLines(), 64, "a box file");
    return 0;
}
