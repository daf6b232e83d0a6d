// The mesh file: the box cavity as a prism in the text form of the .x mesh format, written to
// "quarnel.x" after every complete redraw of the box views. The side view hands its first
// quadrilateral of each redraw (the cavity's side section) to addMeshBox, which extrudes it across
// the box width; writeMeshFile then writes the stored vertices, the faces (each in both windings, so
// that the cavity shows from inside and outside) and one white material.
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"

namespace q2k {

namespace {

// The vertices of one face of the prism.
constexpr int kFaceVertices = 4;

void storeVertex(DrawingState& d, int i, std::int32_t x, std::int32_t y, std::int16_t z) {
    d.meshX.at(static_cast<std::size_t>(i)) = x;
    d.meshY.at(static_cast<std::size_t>(i)) = y;
    d.meshZ.at(static_cast<std::size_t>(i)) = z;
}

std::string vertexLine(const DrawingState& d, int i, bool last) {
    const auto idx = static_cast<std::size_t>(i);
    return formatPattern(d.meshX[idx], "0") + ".000000;" + formatPattern(d.meshY[idx], "0") + ".000000;" +
           formatPattern(d.meshZ[idx], "0") + ".000000;" + (last ? ";" : ",");
}

std::string faceLine(int a, int b, int c, int e, bool last) {
    return "4;" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ", " +
           std::to_string(e) + ";" + (last ? ";" : ",");
}

}  // namespace

void addMeshBox(std::int32_t xw1, std::int32_t yw1, std::int32_t xw2, std::int32_t yw2, std::int32_t xw3,
             std::int32_t yw3, std::int32_t xw4, std::int32_t yw4, std::int16_t boxDepth) {
    DrawingState& d = drawing();
    // Only the first quadrilateral of a redraw (the cavity) becomes the mesh.
    if (d.meshCount > 1) return;
    const int n = d.meshCount;
    const std::int32_t px[4] = {xw1, xw2, xw3, xw4};
    const std::int32_t py[4] = {yw1, yw2, yw3, yw4};
    // Near side (z = 0), the four edges from z = 0 to the depth, far side (z = depth).
    for (int k = 0; k < 4; ++k) storeVertex(d, n + 1 + k, px[k], py[k], 0);
    for (int e = 0; e < 4; ++e) {
        const int a = e, b = (e + 1) % 4, base = n + 5 + 4 * e;
        storeVertex(d, base, px[a], py[a], 0);
        storeVertex(d, base + 1, px[b], py[b], 0);
        storeVertex(d, base + 2, px[b], py[b], boxDepth);
        storeVertex(d, base + 3, px[a], py[a], boxDepth);
    }
    for (int k = 0; k < 4; ++k) storeVertex(d, n + 21 + k, px[k], py[k], boxDepth);
    d.meshCount = static_cast<std::int16_t>(n + 24);
}

// The layout of a valid text .x file: the vertex list, the face list, then the material list
// inside the mesh; each list ends with ";;". A file that cannot be written is left as it was;
// nothing is reported.
void writeMeshFile() {
    const DrawingState& d = drawing();
    const int vertices = d.meshCount > 0 ? d.meshCount : 0;
    const int faces = vertices / kFaceVertices;  // each listed twice, once in each winding

    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(vertices + 2 * faces + 40));
    lines.emplace_back("xof 0303txt 0032");
    lines.emplace_back("Mesh CubeMesh {");
    lines.push_back(std::to_string(vertices) + ";");
    for (int i = 1; i <= vertices; ++i) lines.push_back(vertexLine(d, i, i == vertices));
    lines.emplace_back("");
    lines.push_back(std::to_string(2 * faces) + ";");
    for (int v = 1; v <= faces; ++v) {
        const int a = 4 * v - 4;
        lines.push_back(faceLine(a, a + 1, a + 2, a + 3, false));
        lines.push_back(faceLine(a + 3, a + 2, a + 1, a, v == faces));
    }
    lines.emplace_back("");
    // One material, used by every face.
    lines.emplace_back("MeshMaterialList {");
    lines.emplace_back("1;");
    lines.push_back(std::to_string(2 * faces) + ";");
    for (int f = 1; f <= 2 * faces; ++f) lines.emplace_back(f == 2 * faces ? "0;;" : "0,");
    lines.emplace_back("");
    for (const char* line : {"Material {", "1.000000;1.000000;1.000000;1.000000;;", "0.000000;",
                             "0.000000;0.000000;0.000000;;", "0.000000;0.000000;0.000000;;", "}", "}"})
        lines.emplace_back(line);
    lines.emplace_back("}");

    // A redraw that changed nothing in the box leaves the file (and the disk) alone.
    ui::writeTextFileIfChanged(ui::cDrive() / "quarnel.x", ui::joinLines(lines));
}

}  // namespace q2k
