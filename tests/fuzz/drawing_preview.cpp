// The compact drawing file as the drawing preview reads it back and plots it.
#include <cstdint>
#include <string_view>

#include "drawing/drawing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace q2k;
    static const bool loaded = [] {
        fuzz::world();
        fuzz::loadWithSettings({});
        return true;
    }();
    (void)loaded;
    plotDrawingPreviewText(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::backToStartFolder();
    fuzz::requireFiniteDesignState("after the preview");
    return 0;
}
