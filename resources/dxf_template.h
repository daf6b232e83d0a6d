// The DXF template "header.dll" that opens every exported construction drawing: the header and
// the tables the drawing's entities refer to (the line type CONTINUOUS, the layers "0" and
// "SKIKT01", the text style MONOTXT), ending inside the open BLOCKS section with a line "0", so
// that the first block header follows directly.
#pragma once

#include <string_view>

namespace q2k {

// The template's text: DXF R12, ASCII only, CR LF line ends.
std::string_view dxfTemplateText();

}  // namespace q2k
