// The vent tubes of both port sets in the construction drawing: emitFrontPortTubes writes them
// into the front section, emitSidePortTubes into the side section. Where the tubes go is the
// layout's (port_layout.cpp, the same rules as the box views); this file writes each shape as
// a drawing block through the drawing-file writers, which pick the file's form themselves.
//
// The two routines have no error handling of their own: a computation that fails ends the
// routine, the shapes written so far stay in the file, and the failure (StatementFailed) goes
// on to the builder. The user's box type is back in `boxType` on every way out.
#include <optional>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/family_scope.h"
#include "drawing/port_layout.h"
#include "model/checked.h"
#include "model/state.h"

namespace q2k {

namespace {

// The file the construction-drawing builder keeps open.
constexpr int kDrawingFile = 1;
// The DXF colour of every port shape (the fill of a solid and of a circle's wedges).
constexpr std::int16_t kPortColour = 9;

// Turns the quad of geometryPoints about the midpoint of its corners 1 and 2.
void turnStoredQuad(float angle) {
    GeometryQuad& g = drawing().geometryPoints;
    const double cx = (static_cast<double>(g[1].x) + g[2].x) / 2;
    const double cy = (static_cast<double>(g[1].y) + g[2].y) / 2;
    rotateQuad(toSingle(cx), toSingle(cy), angle, g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y);
}

// One shape as one drawing block.
void emitShape(const PortShape& s, PortPicture section) {
    const bool side = section == PortPicture::SideSection;
    emitBlockStart();
    if (s.kind == PortShape::Kind::Circle) {
        if (side) emitSideCircle(kDrawingFile, s.x, s.y, s.r, kPortColour);
        else emitCircle(kDrawingFile, s.x, s.y, s.r, kPortColour);
    } else {
        GeometryQuad& g = drawing().geometryPoints;
        for (int k = 0; k < 4; ++k) g[k + 1] = s.corners[k];
        // The sections are written in millimetres: a turned tube is turned there.
        if (s.turn != PortShape::Turn::None) turnStoredQuad(s.turnAngle);
        if (side) {
            emitSideSolid(kDrawingFile, kPortColour);
            emitSidePolygon(kDrawingFile);
        } else {
            emitSolid(kDrawingFile, kPortColour);
            emitPolygon(kDrawingFile);
        }
    }
    emitBlockEnd();
}

void emitPortTubes(PortPicture section) {
    BoxTypeFamilyScope family;  // puts the user's type back however the routine ends
    const PortInputs in = readPortInputs();
    results().slantAngle = in.a;
    const std::optional<BoxType> drawnAs = portFamily(in.userType, section);
    if (!drawnAs) return;  // -1, 0, 8: no ports
    family.drawAs(*drawnAs);
    const PortLayout layout = section == PortPicture::FrontSection ? frontPortLayout(in, *drawnAs, section)
                                                                   : sidePortLayout(in, *drawnAs, section);
    for (const PortShape& s : layout.shapes) emitShape(s, section);
    // The layout stopped at a failing computation: the routine ends there, and so does the build.
    if (!layout.complete) failStatement();
}

}  // namespace

void emitFrontPortTubes() { emitPortTubes(PortPicture::FrontSection); }

void emitSidePortTubes() { emitPortTubes(PortPicture::SideSection); }

}  // namespace q2k
