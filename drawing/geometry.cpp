// The shared four-point buffer and its helpers: mapping a quadrilateral from millimetres to the
// pixels of a box view, turning it about a centre, and the driver cross-section symbol, which
// is eight quadrilaterals drawn into a box view or written into the drawing file.
//
// None of these routines has error handling of its own: a computation that fails throws
// StatementFailed, which ends the routine (what was drawn or written so far stays) and goes to
// the caller, which decides whether to go on.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// The file the construction-drawing builder keeps open.
constexpr int kDrawingFile = 1;

// The picture of a screen mode; nullptr for the drawing-file modes and unknown modes.
ui::PictureBox* modePicture(std::int16_t mode) {
    if (mode == code(DriverSectionMode::FrontPicture)) return &mainWindow().frontView;
    if (mode == code(DriverSectionMode::SidePicture)) return &mainWindow().sideView;
    return nullptr;
}

// The system polygon fill of geometryPoints (already in pixels) on a picture: filled with the
// picture's fill colour, outlined in its foreground colour.
void fillQuadOn(ui::PictureBox& picture) {
    const GeometryQuad& g = drawing().geometryPoints;
    std::vector<ui::PointF> points;
    points.reserve(4);
    for (int k = 1; k <= 4; ++k) points.push_back({static_cast<double>(g[k].x), static_cast<double>(g[k].y)});
    picture.graphics.polygonPixels(points);
}

// One quadrilateral of the symbol: corners before turning, its grey on screen (set before the
// quadrilateral when `setsGrey`), and its colour in the drawing file.
struct SymbolPart {
    std::array<double, 8> corners;
    bool setsGrey;
    ui::Color grey;
    std::int16_t drawingColour;
};

}  // namespace

void mapQuadToPixels() {
    DrawingState& d = drawing();
    for (int k = 1; k <= 4; ++k) {
        d.geometryPoints[k].x = toInt32(cdiv(d.geometryPoints[k].x, d.pixelScaleX) + d.pixelOffsetX);
        d.geometryPoints[k].y = toInt32(cdiv(d.geometryPoints[k].y, d.pixelScaleY) + d.pixelOffsetY);
    }
}

// Not a plain turn: the principal arctangent folds every point above the centre through it, so
// a point below or level with the centre is mirrored in the vertical through the centre and
// turned counter-clockwise by the angle, and a point above gets a further half turn. For the
// driver symbol, which lies wholly below its mounting point and is mirror-symmetric, this is a
// plain turn: 0 keeps it pointing down, 1.57075 points it to +x, 3.1415 up.
void rotateQuad(float cx, float cy, float angle, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                std::int32_t& y2, std::int32_t& x3, std::int32_t& y3, std::int32_t& x4, std::int32_t& y4) {
    const float phi0 = toSingle(angle - kRightAngle);
    std::array<float, 4> X{static_cast<float>(x1), static_cast<float>(x2), static_cast<float>(x3),
                           static_cast<float>(x4)};
    std::array<float, 4> Y{static_cast<float>(y1), static_cast<float>(y2), static_cast<float>(y3),
                           static_cast<float>(y4)};
    for (std::size_t k = 0; k < 4; ++k) {
        const double dx = static_cast<double>(cx) - X[k];
        const double dy = static_cast<double>(cy) - Y[k];
        const float rho = toSingle(csqrt(dx * dx + dy * dy));
        const float beta = toSingle(catan(cdiv(dx, dy + 1e-8)));
        const double turn = static_cast<double>(phi0) + beta;
        X[k] = toSingle(cx + rho * ccos(turn));
        Y[k] = toSingle(cy + rho * csin(turn));
    }
    x1 = toInt32(X[0]);
    y1 = toInt32(Y[0]);
    x2 = toInt32(X[1]);
    y2 = toInt32(Y[1]);
    x3 = toInt32(X[2]);
    y3 = toInt32(Y[2]);
    x4 = toInt32(X[3]);
    y4 = toInt32(Y[3]);
}

void drawDriverSection(std::int16_t mode, float x, float y, float angle) {
    const DriverParameters& drv = driver();
    const double t1 = drv.subT1, t2 = drv.subT2, d1 = drv.subD1, m1 = drv.subM1;
    const double X = x;

    // Depth lines of the unturned symbol, which hangs from (x, y) towards -y.
    const float yF = toSingle(y - t2);                               // back of the flange
    const float yN = toSingle(y - d1 + d1 / 4 + d1 / 5 - t2);       // neck: t2 + 0.55 d1 down
    const float yA = toSingle(y - d1 - t2 + d1 / 4 + d1 / 10);      // magnet front: t2 + 0.65 d1
    const float yB = toSingle(y - d1 - t2 + d1 / 10);               // magnet back: t2 + 0.9 d1
    const float yR = toSingle(y - t2 - d1);                          // rear
    const double yFront = y - t1 / 200;                             // front edge of the flange

    const ui::Color light{192, 192, 192}, mid{128, 128, 128}, dark{64, 64, 64};
    const std::array<SymbolPart, 8> parts{{
        // flange
        {{X - t1 / 2, yFront, X - t1 / 2, yF, X + t1 / 2, yF, X + t1 / 2, yFront}, true, light, 9},
        // magnet
        {{X - m1 / 2, yA, X + m1 / 2, yA, X + m1 / 2, yB, X - m1 / 2, yB}, false, light, 9},
        // rear plate
        {{X - m1 / 2 * 0.9, yB, X + m1 / 2 * 0.9, yB, X + m1 / 2 * 0.9, yR, X - m1 / 2 * 0.9, yR}, true, mid, 8},
        // front plate
        {{X - m1 / 2 * 0.9, yA, X + m1 / 2 * 0.9, yA, X + m1 / 2 * 0.9, yN, X - m1 / 2 * 0.9, yN}, false, mid, 8},
        // cone
        {{X - t1 / 2 * 0.9, yF, X + t1 / 2 * 0.9, yF, X + m1 / 5, yN, X - m1 / 5, yN}, true, dark, 7},
        // left basket arm
        {{X - t1 / 2 * 0.9, yF, X - t1 / 2 * 0.7, yF, X - m1 / 2 * 0.7, yN, X - m1 / 2 * 0.8, yN}, true, light, 9},
        // right basket arm
        {{X + t1 / 2 * 0.9, yF, X + t1 / 2 * 0.7, yF, X + m1 / 2 * 0.7, yN, X + m1 / 2 * 0.8, yN}, false, light, 9},
        // centre piece
        {{X + t1 / 7, yF, X - t1 / 7, yF, X - m1 / 8, yN, X + m1 / 8, yN}, false, light, 9},
    }};

    ui::PictureBox* picture = modePicture(mode);
    GeometryQuad& g = drawing().geometryPoints;
    for (const SymbolPart& part : parts) {
        if (picture != nullptr && part.setsGrey) picture->graphics.fillColor = part.grey;
        for (int k = 1; k <= 4; ++k) {
            g[k].x = toInt32(part.corners[2 * (k - 1)]);
            g[k].y = toInt32(part.corners[2 * (k - 1) + 1]);
        }
        rotateQuad(x, y, angle, g[1].x, g[1].y, g[2].x, g[2].y, g[3].x, g[3].y, g[4].x, g[4].y);
        if (mode == code(DriverSectionMode::DrawingFront)) {
            emitSolid(kDrawingFile, part.drawingColour);
            emitPolygon(kDrawingFile);
        } else if (mode == code(DriverSectionMode::DrawingSide)) {
            emitSideSolid(kDrawingFile, part.drawingColour);
            emitSidePolygon(kDrawingFile);
        }
        if (picture != nullptr) {
            mapQuadToPixels();
            fillQuadOn(*picture);
        }
    }
}

// The file number is the callers' habit; the symbol always goes to the builder's open file.
void emitDriverSection(int /*file*/, float x, float y, float angle) {
    drawDriverSection(code(DriverSectionMode::DrawingFront), x, y, angle);
}

void emitSideDriverSection(int /*file*/, float x, float y, float angle) {
    drawDriverSection(code(DriverSectionMode::DrawingSide), x, y, angle);
}

// Sets the millimetre window of a box view and the pixel transform of mapQuadToPixels. Both
// axes get the same millimetres per pixel, so the drawing keeps its proportions at any picture
// size: the window given is the least that is shown, anchored at its bottom-left corner, and it
// grows to the right or upwards to fill the picture. The picture is cleared with retained
// drawing on.
void setBoxViewWindow(ui::PictureBox& picture, double left, double top, double right, double bottom) {
    ui::Graphics& g = picture.graphics;
    g.scale(left, top, right, bottom);
    double L = g.scaleLeft(), Tw = g.scaleTop(), SW = g.scaleWidth(), SH = g.scaleHeight();
    g.setScaleMode(ui::ScaleMode::Pixels);
    const double PW = g.scaleWidth(), PH = g.scaleHeight();
    stmt([&] {
        const double k = std::max(cdiv(std::abs(SW), PW), cdiv(std::abs(SH), PH));
        const double windowBottom = Tw + SH;
        const double sw = cfinite(std::copysign(k * PW, SW));
        const double sh = cfinite(std::copysign(k * PH, SH));
        SW = sw;
        SH = sh;
        Tw = windowBottom - sh;
    });
    g.scale(L, Tw, L + SW, Tw + SH);
    g.setAutoRedraw(true);
    g.cls();
    DrawingState& d = drawing();
    stmt([&] { d.pixelScaleX = cdiv(SW, PW); });
    stmt([&] { d.pixelOffsetX = cdiv(-L, d.pixelScaleX); });
    stmt([&] { d.pixelScaleY = cdiv(SH, PH); });
    stmt([&] { d.pixelOffsetY = toSingle(cdiv(-Tw, d.pixelScaleY)); });
}

}  // namespace q2k
