// Where the vent tubes of both port sets sit, written once for every picture of the box that
// shows them: the front and side views of the main window and the front and side sections of
// the construction drawing. The layout functions are pure: they take the design values in
// millimetres (PortInputs) and return the tubes as shapes in drawing order (quads with their
// corners rounded to whole millimetres, circles and ellipses unrounded); the callers only store
// and draw or write them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/constants.h"
#include "model/state.h"

namespace ui {
class PictureBox;
}

namespace q2k {

// The most tubes drawn of one port set in one spread. A count above it (thousands typed, or
// read from a file) is shown by this many tubes chosen evenly from the whole row, the first and
// the last included, at their true positions; the drawing keeps its extent and stays quick.
inline constexpr int kMaxTubesPerSpread = 100;

// Which picture a layout is made for; a few blocks differ between them.
enum class PortPicture { FrontView, SideView, FrontSection, SideSection };

// The design values that place the tubes, all lengths in millimetres.
struct PortInputs {
    double W = 0, H = 0, D = 0, E = 0;  // outer width, height, depth and extra length of the slope
    double t = 0;                       // board thickness (millimetres in both unit modes)
    double N1 = 0, N2 = 0;              // tube counts (may carry a fraction)
    double D1 = 0, D2 = 0;              // inner tube diameters
    double L1 = 0, L2 = 0;              // tube lengths (10 x the lengths in centimetres)
    std::int16_t U = 1;                 // driver units
    double T1 = 0;                      // driver outer diameter
    std::int16_t V1 = 0, V2 = 0;        // chamber volumes, litres
    float Vt = 0;                       // total volume, litres
    float a = static_cast<float>(kRightAngle);  // slant angle: atan(H / E), or the right angle when E is 0
    bool baffle1 = true, baffle2 = false, baffle3 = false;  // baffle placement ("Typ 1" to "Typ 3")
    BoxType userType = BoxType::Vented;  // the user's box type (not the family)
    int maxTubes = kMaxTubesPerSpread;  // cap of one spread (see above)
};

// Reads the inputs from the design state and the main window (depth from depthBox; dimensions
// times 25.4 when "Tum" is checked). A value that fails to convert throws StatementFailed.
PortInputs readPortInputs();

// The slant angle as every box picture computes it: atan(H / E) in single precision, or
// 1.57075 when E is 0.
float portSlantAngle(double H, double E);

// The family a box type's ports are drawn as in a picture; nullopt for the types without ports
// (-1, 0, 8) and codes that do not occur.
std::optional<BoxType> portFamily(BoxType userType, PortPicture picture);

// One step of a port drawing.
struct PortShape {
    enum class Kind { Quad, Circle };
    // How a quad is turned (by rotateQuad about the midpoint of its corners 1 and 2) before it is
    // filled: not at all, in millimetres, or after it has been mapped to pixels.
    enum class Turn { None, Millimetres, Pixels };
    // The picture's outline colour set before this shape (the slanted tubes of the front view).
    enum class Outline { Keep, Grey, Black };

    Kind kind = Kind::Quad;
    int portSet = 1;  // 1 or 2
    std::array<GeometryPoint, 4> corners{};  // Quad: corners 1 to 4, whole millimetres
    Turn turn = Turn::None;
    float turnAngle = 0;                     // radians, for rotateQuad
    double x = 0, y = 0, r = 0;              // Circle: centre and (horizontal) radius
    double aspect = 1;                       // Circle: vertical radius / horizontal radius
    Outline outline = Outline::Keep;
};

struct PortLayout {
    std::vector<PortShape> shapes;
    // false when a computation failed (a chamber volume of 0 to divide by, a partition height
    // without a real solution, a coordinate out of range): the shapes before it stand, the rest
    // are not drawn.
    bool complete = true;
};

// The tubes of the front view (x across the width, y up the height) or of the front section.
// `family` is portFamily(in.userType, ...) of that picture.
PortLayout frontPortLayout(const PortInputs& in, BoxType family, PortPicture picture);
// The tubes of the side view (x along the depth: the slope from 0 to E, the straight part from
// E to E + D) or of the side section.
PortLayout sidePortLayout(const PortInputs& in, BoxType family, PortPicture picture);

// The k values (1, 2, ... while k <= n) of a spread of n tubes, at most `cap` of them: above the
// cap an even choice that keeps the first and the last.
std::vector<double> spreadIndices(double n, int cap);

// ---- Drawing the shapes into a box view

// Fills the quad of geometryPoints (already in pixels) on a picture: filled with the fill
// colour when the fill style is solid, outlined in the foreground colour.
void fillGeometryQuad(ui::PictureBox& picture);
// Draws a layout into a box view whose window and pixel transform are set (quads through
// geometryPoints, mapQuadToPixels and the polygon fill; circles with the picture's circle).
void drawPortShapes(ui::PictureBox& picture, const PortLayout& layout);

}  // namespace q2k
