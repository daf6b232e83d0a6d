// Box views, mesh file, construction drawing and its preview.
#pragma once

#include <cstdint>

namespace q2k {

void redrawViews();
void drawSideView();
void drawFrontPorts();
void drawSidePorts();
void wrmlbox(std::int32_t xw1, std::int32_t yw1, std::int32_t xw2, std::int32_t yw2, std::int32_t xw3,
             std::int32_t yw3, std::int32_t xw4, std::int32_t yw4, std::int16_t djup);
void vrmlfil();

void mapQuadToPixels();
void rotateQuad(float cx, float cy, float angle, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                std::int32_t& y2, std::int32_t& x3, std::int32_t& y3, std::int32_t& x4, std::int32_t& y4);
void drawDriverSection(std::int16_t mode, float x, float y, float angle);
void emitDriverSection(int file, float x, float y, float angle);
void emitSideDriverSection(int file, float x, float y, float angle);

void buildDrawingFile();
void togglePreview();
void plotDrawingPreview();

}  // namespace q2k
