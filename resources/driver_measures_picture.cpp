// The driver's measures in section: flange, cone, basket and magnet, with arrowed dimension
// lines and their short names.
#include "resources/driver_measures_picture.h"

namespace q2k {

namespace {

// A dimension line from (x1, y1) to (x2, y2) with an arrow head at each end.
std::string dimension(int x1, int y1, int x2, int y2) {
    // Integers only, so std::to_string gives plain digits with no decimal point to depend on the
    // locale.
    auto n = [](int v) { return std::to_string(v); };
    // Both ends use marker 'a' from driverMeasuresSvg's defs. With orient auto-start-reverse, the
    // start head is turned round, so both heads point outward at the line's ends. Without that
    // defs block the lines have no heads.
    return "<line x1='" + n(x1) + "' y1='" + n(y1) + "' x2='" + n(x2) + "' y2='" + n(y2) +
           "' stroke='#c00000' stroke-width='1' marker-start='url(#a)' marker-end='url(#a)'/>";
}

// The text goes into the SVG unescaped, so callers pass plain names with no '<' or '&'. The y
// value is the text's baseline.
std::string label(int x, int y, const char* text) {
    return "<text x='" + std::to_string(x) + "' y='" + std::to_string(y) +
           "' font-family='sans-serif' font-size='11' font-style='italic' fill='#c00000'>" + text + "</text>";
}

}  // namespace

// Only the width and height attributes follow the arguments; the viewBox stays 240 x 140, so
// driverMeasuresSvg(480, 280) draws everything twice as large. A zero or negative size falls back
// to the sketch's own size.
std::string driverMeasuresSvg(int widthPx, int heightPx) {
    const std::string w = std::to_string(widthPx > 0 ? widthPx : kDriverMeasuresWidth);
    const std::string h = std::to_string(heightPx > 0 ? heightPx : kDriverMeasuresHeight);
    // The white background rect is written as 240 x 140, so it must be changed together with the
    // size constants.
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " +
        std::to_string(kDriverMeasuresWidth) + " " + std::to_string(kDriverMeasuresHeight) + "'>"
        "<defs><marker id='a' viewBox='0 0 8 8' refX='4' refY='4' markerWidth='6' markerHeight='6' "
        "orient='auto-start-reverse'><path d='M0,0 L8,4 L0,8 z' fill='#c00000'/></marker></defs>"
        "<rect x='0' y='0' width='240' height='140' fill='#ffffff'/>"
        // The baffle board the driver sits on, and the flange.
        "<rect x='10' y='30' width='20' height='8' fill='#e0d2b0' stroke='#806040'/>"
        "<rect x='200' y='30' width='20' height='8' fill='#e0d2b0' stroke='#806040'/>"
        "<rect x='30' y='26' width='170' height='6' fill='#505050'/>"
        // Cone and dust cap.
        "<path d='M42,32 L92,78 L138,78 L188,32' fill='none' stroke='#202020' stroke-width='2'/>"
        "<path d='M100,78 Q115,62 130,78' fill='none' stroke='#202020' stroke-width='1.5'/>"
        // Basket.
        "<path d='M34,32 L86,80 M196,32 L144,80' stroke='#707070' stroke-width='1.5'/>"
        // Magnet.
        "<rect x='82' y='80' width='66' height='30' fill='#303030'/>"
        "<rect x='100' y='110' width='30' height='4' fill='#606060'/>"
        // Extension lines.
        "<g stroke='#909090' stroke-width='0.7' stroke-dasharray='3,2'>"
        "<line x1='30' y1='26' x2='30' y2='10'/><line x1='200' y1='26' x2='200' y2='10'/>"
        "<line x1='200' y1='26' x2='232' y2='26'/><line x1='148' y1='114' x2='232' y2='114'/>"
        "<line x1='30' y1='32' x2='6' y2='32'/><line x1='30' y1='26' x2='6' y2='26'/>"
        "<line x1='82' y1='110' x2='82' y2='130'/><line x1='148' y1='110' x2='148' y2='130'/>"
        "</g>";
    // t1 spans the flange from x 30 to 200, above the extension lines that rise from its ends to y
    // 10.
    svg += dimension(30, 14, 200, 14) + label(108, 11, "t1");
    // The flange is only 6 units thick (y 26 to 32), too little room for the heads. Two short
    // lines, 14 to 26 above and 44 to 32 below, meet its faces from outside.
    svg += dimension(8, 14, 8, 26) + dimension(8, 44, 8, 32) + label(12, 52, "t2");
    // d1 runs from the flange face at y 26 down to the bottom of the pole plate at y 114.
    svg += dimension(226, 26, 226, 114) + label(206, 74, "d1");
    // m1 spans the magnet's width, 82 to 148, below the sketch; its label's baseline at 138 sits
    // just inside the 140-unit height.
    svg += dimension(82, 126, 148, 126) + label(108, 138, "m1");
    svg += "</svg>";
    return svg;
}

}  // namespace q2k
