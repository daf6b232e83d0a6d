// The design core and the box views: the calculation with its graph, the graph alone, the redraw
// of the box views, and a design command end to end.
#include <benchmark/benchmark.h>

#include "bench/world.h"
#include "design/design.h"
#include "drawing/drawing.h"
#include "forms/main_window.h"

namespace q2k::bench {
namespace {

// recalcBox(Estimate::Fresh): both passes, each with the response graph, the partitions and the solver.
void BM_RecalcBox(benchmark::State& state) {
    for (auto _ : state) recalcBox(Estimate::Fresh);
}
BENCHMARK(BM_RecalcBox);

void BM_DrawResponseGraph(benchmark::State& state) {
    for (auto _ : state) drawResponseGraph();
}
BENCHMARK(BM_DrawResponseGraph);

// The front view, the side view, their ports and the mesh file.
void BM_RedrawViews(benchmark::State& state) {
    for (auto _ : state) redrawViews();
}
BENCHMARK(BM_RedrawViews);

// The menu item "Basreflex" on the vented design: type set-up, the calculation with its graph,
// the rating and the views, as a click runs them.
void BM_TypeMenuItem(benchmark::State& state) {
    MainWindow& f = mainWindow();
    for (auto _ : state) f.ventedItem.userClick();
}
BENCHMARK(BM_TypeMenuItem);

// A real change of type each time: "Sluten" and "Basreflex" in turn (the views and the mesh file
// change with every click).
void BM_TypeChange(benchmark::State& state) {
    MainWindow& f = mainWindow();
    bool closed = false;
    for (auto _ : state) {
        closed = !closed;
        (closed ? f.sealedItem : f.ventedItem).userClick();
    }
    restoreFirstRunDesign();
}
BENCHMARK(BM_TypeChange);

}  // namespace
}  // namespace q2k::bench
