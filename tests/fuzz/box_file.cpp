// A box file opened over the first-run design ("Hämta låda" once the file is chosen): its 64
// lines, the set-up of the window, the spinners' recalculations, the graph and the views.
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/shell.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace q2k;
    fuzz::world();
    fuzz::loadWithSettings({});
    openBoxText(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::backToStartFolder();
    fuzz::requireFiniteDesignState("after the box file");
    fuzz::requireLines(composeBoxLines(), 64, "a box file");
    fuzz::requireLines(composeSettingsLines(), 77, "the settings file");
    return 0;
}
