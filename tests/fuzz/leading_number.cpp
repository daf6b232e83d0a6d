// leadingNumber over any text: a finite number or a failed statement, and the same answer with
// the blanks, tabs and line feeds taken out (they are ignored wherever they stand).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/checked.h"
#include "model/numbers.h"

namespace {

std::optional<double> read(std::string_view text) {
    try {
        return q2k::leadingNumber(text);
    } catch (const q2k::StatementFailed&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = read(text);
    if (value && !std::isfinite(*value)) {
        std::fprintf(stderr, "fuzz check failed: leadingNumber gave a non-finite value\n");
        std::abort();
    }
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    const std::optional<double> again = read(packed);
    if (value.has_value() != again.has_value() || (value && *value != *again)) {
        std::fprintf(stderr, "fuzz check failed: blanks changed what leadingNumber read\n");
        std::abort();
    }
    return 0;
}
