// Routines whose bodies have not landed yet: each does nothing until its own file replaces it.
// Remove a routine's line here when its real body lands.
#include "drawing/drawing.h"

namespace q2k {

void redrawViews() {}
void drawSideView() {}
void drawFrontPorts() {}
void drawSidePorts() {}
void wrmlbox(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
             std::int32_t, std::int16_t) {}
void vrmlfil() {}
void mapQuadToPixels() {}
void rotateQuad(float, float, float, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                std::int32_t&, std::int32_t&, std::int32_t&) {}
void drawDriverSection(std::int16_t, float, float, float) {}
void emitDriverSection(int, float, float, float) {}
void emitSideDriverSection(int, float, float, float) {}
void buildDrawingFile() {}
void togglePreview() {}
void plotDrawingPreview() {}

}  // namespace q2k
