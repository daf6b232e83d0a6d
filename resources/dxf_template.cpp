#include "resources/dxf_template.h"

#include <array>
#include <string>

namespace q2k {

namespace {

// Group code and value, line by line. No handles: the drawing's own records carry none either.
constexpr std::array kTemplateLines = {
    // Header: the format version and the code page of the texts.
    "0", "SECTION",
    "2", "HEADER",
    "9", "$ACADVER",
    "1", "AC1009",
    "9", "$DWGCODEPAGE",
    "3", "ANSI_1252",
    "9", "$INSBASE",
    "10", "0.0",
    "20", "0.0",
    "30", "0.0",
    "9", "$LUNITS",
    "70", "2",
    "9", "$LUPREC",
    "70", "1",
    "0", "ENDSEC",
    // Tables.
    "0", "SECTION",
    "2", "TABLES",
    // Line types.
    "0", "TABLE",
    "2", "LTYPE",
    "70", "1",
    "0", "LTYPE",
    "2", "CONTINUOUS",
    "70", "0",
    "3", "Solid line",
    "72", "65",
    "73", "0",
    "40", "0.0",
    "0", "ENDTAB",
    // Layers: "0" for the block headers, "SKIKT01" for every entity.
    "0", "TABLE",
    "2", "LAYER",
    "70", "2",
    "0", "LAYER",
    "2", "0",
    "70", "0",
    "62", "7",
    "6", "CONTINUOUS",
    "0", "LAYER",
    "2", "SKIKT01",
    "70", "0",
    "62", "7",
    "6", "CONTINUOUS",
    "0", "ENDTAB",
    // Text styles.
    "0", "TABLE",
    "2", "STYLE",
    "70", "1",
    "0", "STYLE",
    "2", "MONOTXT",
    "70", "0",
    "40", "0.0",
    "41", "1.0",
    "50", "0.0",
    "71", "0",
    "42", "2.5",
    "3", "txt",
    "4", "",
    "0", "ENDTAB",
    "0", "ENDSEC",
    // The block definitions: the drawing's blocks follow.
    "0", "SECTION",
    "2", "BLOCKS",
    "0",
};

std::string joinTemplate() {
    std::string text;
    for (const char* line : kTemplateLines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::string_view dxfTemplateText() {
    static const std::string text = joinTemplate();
    return text;
}

}  // namespace q2k
