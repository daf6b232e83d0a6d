// Small helpers shared by the printouts: the printer's drawing surface, pen widths given in
// millimetres of paper, the font rule "Arial, then Tahoma", and lines kept inside a rectangle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace q2k {

// The page of the print job being drawn.
ui::Graphics& printPage();

// A pen width in device pixels for a line `mm` millimetres wide on paper (at least 1 pixel),
// so that line weights read the same on any printer resolution.
int penWidthForMm(ui::Graphics& g, double mm);

// "Arial", then "Tahoma": Tahoma where the system has it, Arial otherwise.
std::string arialThenTahoma();

// The part of the segment (x1, y1)-(x2, y2) inside the rectangle [left, right] x [top, bottom]
// (top < bottom or the other way round, either works); nothing when it lies wholly outside or
// a coordinate is not finite.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<Segment> clipSegment(Segment s, double left, double top, double right, double bottom);

// The text broken into lines no wider than `room` (as `width` measures them): at blanks where it
// can, inside a word that is wider than the room by itself. Lines after the first begin with
// `indent`. Nothing of the text is lost; a text that fits is one line as it stands.
std::vector<std::string> wrapToWidth(const std::string& text, double room,
                                     const std::function<double(const std::string&)>& width,
                                     const std::string& indent = "");

// Prints the text with its first line's top left corner at (x, y), inside a box `room` wide and
// `height` high: at the font's size on one line where it fits; otherwise smaller, in steps down
// to `leastPoints`, until it fits, on a further line or more where that lets it keep a larger
// size (broken as wrapToWidth breaks it). Nothing of the text is lost; one that does not fit
// even at `leastPoints` runs on below the box. The font's size is left as it was.
void printInBox(ui::Graphics& g, double x, double y, const std::string& text, double room, double height,
                double leastPoints);

// The text's last `count` characters (UTF-8 characters, not bytes); the whole text when shorter.
std::string lastCharacters(const std::string& text, std::size_t count);
// The text without its last `count` characters; empty when it has no more than that.
std::string withoutLastCharacters(const std::string& text, std::size_t count);

}  // namespace q2k
