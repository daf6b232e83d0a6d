// The splash pictures, built as SVG text in a 499 x 299 user space and scaled to the pixel size
// asked for. Both share one drawing; only the paints differ.
#include "resources/splash_pictures.h"

namespace q2k {

namespace {

struct SplashPaints {
    std::string defs;         // gradients, when the picture has them
    std::string background;   // the field
    std::string band;         // the dark band under the drawing, where the labels stand
    std::string rings;        // the sound rings
    std::string cabinet;      // the box
    std::string edge;         // outlines
    std::string surround;     // the driver's rubber edge
    std::string cone;
    std::string cap;          // the dust cap
    std::string port;         // the port opening
    std::string name;         // "Quarnel"
    std::string year;         // "2000"
    std::string curve;        // the response curve under the name
};

std::string drawing(int widthPx, int heightPx, const SplashPaints& p) {
    const std::string w = std::to_string(widthPx > 0 ? widthPx : 499);
    const std::string h = std::to_string(heightPx > 0 ? heightPx : 299);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
           "' viewBox='0 0 499 299' preserveAspectRatio='none'>" + p.defs +
           "<rect x='0' y='0' width='499' height='299' fill='" + p.background + "'/>"
           "<rect x='0' y='214' width='499' height='85' fill='" + p.band + "'/>"
           // Sound rings spreading from the driver.
           "<g fill='none' stroke='" + p.rings + "' stroke-width='3'>"
           "<path d='M 170 40 A 80 80 0 0 1 170 152'/>"
           "<path d='M 186 24 A 104 104 0 0 1 186 168'/>"
           "<path d='M 202 8 A 128 128 0 0 1 202 184'/></g>"
           // The box, its driver and its port.
           "<rect x='34' y='22' width='122' height='170' rx='6' fill='" + p.cabinet + "' stroke='" + p.edge +
           "' stroke-width='3'/>"
           "<circle cx='95' cy='86' r='50' fill='" + p.surround + "' stroke='" + p.edge + "' stroke-width='2'/>"
           "<circle cx='95' cy='86' r='40' fill='" + p.cone + "'/>"
           "<circle cx='95' cy='86' r='15' fill='" + p.cap + "' stroke='" + p.edge + "' stroke-width='1.5'/>"
           "<circle cx='95' cy='162' r='16' fill='" + p.port + "' stroke='" + p.edge + "' stroke-width='3'/>"
           // The name and the curve under it, in one named family (a list of families would be
           // taken for one unknown name and drawn in the system's default face).
           "<text x='232' y='96' font-family='Arial' font-size='50' "
           "font-weight='bold' fill='" + p.name + "'>Quarnel</text>"
           "<text x='234' y='150' font-family='Arial' font-size='44' "
           "font-weight='bold' fill='" + p.year + "'>2000</text>"
           "<path d='M 350 150 C 370 118 392 116 412 126 S 448 140 476 138' fill='none' stroke='" + p.curve +
           "' stroke-width='3'/>"
           "<line x1='232' y1='172' x2='476' y2='172' stroke='" + p.curve + "' stroke-width='2'/>"
           "</svg>";
}

}  // namespace

std::string splashFullColourSvg(int widthPx, int heightPx) {
    SplashPaints p;
    p.defs =
        "<defs>"
        "<linearGradient id='field' x1='0' y1='0' x2='0' y2='1'>"
        "<stop offset='0' stop-color='#123a66'/><stop offset='1' stop-color='#081a30'/></linearGradient>"
        "<radialGradient id='cone' cx='0.42' cy='0.38' r='0.7'>"
        "<stop offset='0' stop-color='#9aa4b0'/><stop offset='1' stop-color='#2c3138'/></radialGradient>"
        "<linearGradient id='cabinet' x1='0' y1='0' x2='1' y2='1'>"
        "<stop offset='0' stop-color='#4a5560'/><stop offset='1' stop-color='#1e242b'/></linearGradient>"
        "</defs>";
    p.background = "url(#field)";
    p.band = "#06121f";
    p.rings = "#2f6aa0";
    p.cabinet = "url(#cabinet)";
    p.edge = "#b8c6d8";
    p.surround = "#15191e";
    p.cone = "url(#cone)";
    p.cap = "#3a4048";
    p.port = "#05080c";
    p.name = "#ffffff";
    p.year = "#f2c14e";
    p.curve = "#7fb3e6";
    return drawing(widthPx, heightPx, p);
}

std::string splashFewColoursSvg(int widthPx, int heightPx) {
    // Palette colours only: navy 1, black 0, grey 8, light grey 7, white 15, yellow 14, teal 3.
    SplashPaints p;
    p.background = "#000080";
    p.band = "#000000";
    p.rings = "#008080";
    p.cabinet = "#808080";
    p.edge = "#c0c0c0";
    p.surround = "#000000";
    p.cone = "#c0c0c0";
    p.cap = "#808080";
    p.port = "#000000";
    p.name = "#ffffff";
    p.year = "#ffff00";
    p.curve = "#00ffff";
    return drawing(widthPx, heightPx, p);
}

}  // namespace q2k
