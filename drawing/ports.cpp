// The vent tubes in the two box views of the main window: drawFrontPorts into the front view
// (frontView), drawSidePorts into the side view (sideView). Where the tubes go is the layout's
// (port_layout.cpp); this file stores and draws the shapes.
//
// The two routines have no error handling of their own: a computation that fails ends the
// routine, the tubes drawn so far stay and the caller goes on. The user's box type is back in
// `boxType` on every way out.
#include <vector>

#include "drawing/drawing.h"
#include "drawing/view_colours.h"
#include "model/family_scope.h"
#include "drawing/port_layout.h"
#include "model/checked.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

const ui::Color kTubeFill{128, 128, 128};

// The rotation centre: the midpoint of corners 1 and 2 of geometryPoints.
void turnStoredQuad(float angle) {
    GeometryQuad& g = drawing().geometryPoints;
    const double cx = (static_cast<double>(g[1].x) + g[2].x) / 2;
    const double cy = (static_cast<double>(g[1].y) + g[2].y) / 2;
    rotateQuad(toSingle(cx), toSingle(cy), angle, g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y);
}

void drawPorts(ui::PictureBox& picture, PortPicture view) {
    BoxTypeFamilyScope family;
    try {
        const PortInputs in = readPortInputs();
        results().slantAngle = in.a;
        picture.graphics.fillColor = kTubeFill;
        const std::optional<BoxType> drawnAs = portFamily(in.userType, view);
        if (!drawnAs) return;
        family.drawAs(*drawnAs);
        const PortLayout layout = view == PortPicture::FrontView ? frontPortLayout(in, *drawnAs, view)
                                                                 : sidePortLayout(in, *drawnAs, view);
        drawPortShapes(picture, layout);
    } catch (const StatementFailed&) {
        // Ends the routine; what was drawn stays.
    }
}

}  // namespace

void fillGeometryQuad(ui::PictureBox& picture) {
    const GeometryQuad& g = drawing().geometryPoints;
    std::vector<ui::PointF> points;
    points.reserve(4);
    for (int k = 1; k <= 4; ++k) points.push_back({static_cast<double>(g[k].x), static_cast<double>(g[k].y)});
    picture.graphics.polygonPixels(points);
}

void drawPortShapes(ui::PictureBox& picture, const PortLayout& layout) {
    ui::Graphics& gr = picture.graphics;
    for (const PortShape& s : layout.shapes) {
        if (s.outline == PortShape::Outline::Grey) gr.foreColor = kGrey;
        if (s.outline == PortShape::Outline::Black) gr.foreColor = kBlack;
        if (s.kind == PortShape::Kind::Circle) {
            gr.circle(s.x, s.y, s.r, {}, {}, {}, s.aspect);
            continue;
        }
        GeometryQuad& g = drawing().geometryPoints;
        for (int k = 0; k < 4; ++k) g[k + 1] = s.corners[k];
        if (s.turn == PortShape::Turn::Millimetres) turnStoredQuad(s.turnAngle);
        mapQuadToPixels();
        if (s.turn == PortShape::Turn::Pixels) turnStoredQuad(s.turnAngle);
        fillGeometryQuad(picture);
    }
}

void drawFrontPorts() { drawPorts(mainWindow().frontView, PortPicture::FrontView); }

void drawSidePorts() { drawPorts(mainWindow().sideView, PortPicture::SideView); }

}  // namespace q2k
