// The construction drawing: the DXF export and the drawing preview.
#include <benchmark/benchmark.h>

#include "bench/world.h"
#include "drawing/drawing.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k::bench {
namespace {

// The menu item "Exportera DXF-fil": the whole construction drawing written as "ritning.dxf".
void BM_DxfExport(benchmark::State& state) {
    MainWindow& f = mainWindow();
    for (auto _ : state) f.exportDxfItem.userClick();
}
BENCHMARK(BM_DxfExport);

// The preview's plot of the compact drawing file (read back from "ritning.dxf").
void BM_DrawingPreviewPlot(benchmark::State& state) {
    buildDrawingFile();  // the compact form: the request word is not "dxf"
    for (auto _ : state) plotDrawingPreview();
}
BENCHMARK(BM_DrawingPreviewPlot);

// The preview switched on (compact build and plot) and off again (box views and graph).
void BM_DrawingPreviewToggle(benchmark::State& state) {
    for (auto _ : state) {
        togglePreview();
        togglePreview();
    }
    if (drawing().drawingViewShown == -1) togglePreview();
}
BENCHMARK(BM_DrawingPreviewToggle);

}  // namespace
}  // namespace q2k::bench
