// Texts laid out along the narrow bands around a graph's plotting area (a column of numbers
// beside it, a row under it): each text as near its own place as its neighbours allow, whole
// and inside the picture, and apart from the others. Shared by the response graph and the
// crossover graph.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ui {
class Graphics;
}

namespace q2k {

// A number or a caption label of a drawn graph: its text, its font and its box in pixels of the
// surface (a number's box is where it is printed, a label's where the label was put).
struct GraphText {
    std::string text;
    ui::Font font;
    double left = 0, top = 0, width = 0, height = 0;
    std::string name;     // the label's name; empty for a number printed into the picture
    bool opaque = false;      // a label on the picture's background, over the plotting area
    bool alignRight = false;  // a label whose caption ends at its right edge
};

// The steps by which the texts of a band shrink, loosest first: a factor on the size and the
// width of the letters in per cent.
struct Squeeze {
    double size;
    int stretch;
};
inline constexpr std::array<Squeeze, 8> kSqueezes = {
    {{1, 100}, {1, 90}, {1, 80}, {0.9, 80}, {0.85, 75}, {0.8, 70}, {0.75, 65}, {0.7, 60}}};

// The narrowest letters that read as easily as the face's own; narrower ones are the last resort.
inline constexpr int kLegibleStretch = 75;
// Pixels kept free between the letters of neighbouring texts.
inline constexpr double kTextGap = 1;
// Where the letters of a line of digits and capitals lie within its line height, from the top.
inline constexpr double kInkTop = 0.16, kInkHeight = 0.64;

struct PlacedText {
    GraphText text;
    double want = 0;  // where the centre of its letters should be along its band, in pixels
    double slack = std::numeric_limits<double>::infinity();  // how far they may move from there

    double inkTop() const { return text.top + kInkTop * text.height; }
    double inkBottom() const { return inkTop() + kInkHeight * text.height; }
    // Along a band: the start and size of the whole text, and the offset and size of its letters.
    double start(bool across) const { return across ? text.left : text.top; }
    double extent(bool across) const { return across ? text.width : text.height; }
    double inkOffset(bool across) const { return across ? 0 : kInkTop * text.height; }
    double inkExtent(bool across) const { return across ? text.width : kInkHeight * text.height; }
    void setStart(bool across, double v) { (across ? text.left : text.top) = v; }
};

// True when the letters of two texts meet.
bool lettersOverlap(const PlacedText& a, const PlacedText& b);

// Places the texts of one band along it (across: left to right, otherwise top to bottom) with
// each whole text within [lo, hi], their letters apart, and each as near its wanted place as
// the others allow: neighbours that touch are pushed apart, a label giving way before a number.
// False when they do not fit so or a number would leave its line by more than its slack; they
// are placed as well as they go anyway.
bool fitBand(std::vector<PlacedText*> texts, double lo, double hi, bool across);

// Prints the numbers among the texts (those without a label's name) where their layout put them,
// each in its own font; the surface keeps the font of the last one printed.
void printGraphNumbers(ui::Graphics& g, const std::vector<GraphText>& texts);

}  // namespace q2k
