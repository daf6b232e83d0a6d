// Box views, mesh file, construction drawing and its preview.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class PictureBox;
}

namespace q2k {

void redrawViews();
void drawSideView();
void drawFrontPorts();
void drawSidePorts();
void addMeshBox(std::int32_t xw1, std::int32_t yw1, std::int32_t xw2, std::int32_t yw2, std::int32_t xw3,
             std::int32_t yw3, std::int32_t xw4, std::int32_t yw4, std::int16_t boxDepth);
void writeMeshFile();

// The millimetre window of a box view (the least area shown, same scale on both axes) and the
// pixel transform of mapQuadToPixels; clears the picture with retained drawing on.
void setBoxViewWindow(ui::PictureBox& picture, double left, double top, double right, double bottom);
void mapQuadToPixels();
void rotateQuad(float cx, float cy, float angle, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                std::int32_t& y2, std::int32_t& x3, std::int32_t& y3, std::int32_t& x4, std::int32_t& y4);
void drawDriverSection(std::int16_t mode, float x, float y, float angle);
void emitDriverSection(int file, float x, float y, float angle);
void emitSideDriverSection(int file, float x, float y, float angle);
void emitFrontPortTubes();
void emitSidePortTubes();
void emitPartsList();
void emitBoardPiece(int file);
void emitPieceHeightAndCount(int file);

// What became of a build of the drawing file "ritning.dxf".
enum class DrawingOutcome {
    Written,     // the file holds the drawing of the current design
    TooLarge,    // the box is too large for the drawing's coordinates; the last file stays
    NotWritten,  // the file could not be made or written, or a build was running; the last file stays
};
// Builds the drawing file of the current design in the form of the request word. A failure ends
// the build; the caller goes on.
DrawingOutcome buildDrawingFile();
// The construction drawing's frame lies this far outside everything drawn, and the drawing's
// extents as far again outside the frame.
constexpr double kDrawingFrameGap = 70;
void emitSideSection();
void bindDrawingHandlers();  // the construction-drawing commands of the main window (the DXF export)
struct DrawingMeasures { double D = 0, E = 0, W = 0, H = 0, t = 0; };  // depth, extra, width, height (mm), board
DrawingMeasures readDrawingMeasures();  // the construction drawing's measures, inches turned into mm
std::string drawingLengthText(double v);  // a dimension's text: whole mm, or inches to a tenth with "in"
void emitHorizontalDimension(double a, double b, double r, double k, const std::string& text);  // x = a..b at level r, offset k
void emitVerticalDimension(double s, double a, double b, const std::string& text);  // y = a..b at reference x = s
enum class RingSet { Slanted, SlantedPair, DriverFace, PairFace };  // the circle sets of a driver seen face-on
void emitRingSet(RingSet set, double x, double y0, bool side);  // through emitCircle, or emitSideCircle when side
// The point size of the drawing's texts on a surface of `pixelsPerUnit` pixels a drawing
// millimetre and `twipsPerPixel`: the height the exported file gives them (that of their
// capitals), in the surface's scale. Fails when the size overflows.
float drawingTextPoints(double pixelsPerUnit, double twipsPerPixel);
void togglePreview();
void plotDrawingPreview();
// The preview's plot of a drawing file's text (its bytes as stored), as plotDrawingPreview plots
// the file "ritning.dxf".
void plotDrawingPreviewText(std::string_view fileBytes);

}  // namespace q2k
