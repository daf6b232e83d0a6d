// The crossover: the component values of a four-way filter as a plain computation, and the
// crossover graph of the filter view.
#include <benchmark/benchmark.h>

#include "bench/world.h"
#include "crossover/crossover.h"
#include "crossover/values.h"
#include "forms/main_window.h"
#include "forms/main_view.h"
#include "model/enums.h"
#include "model/state.h"

namespace q2k::bench {
namespace {

// The filter view entered as the toolbar does it, with the four-way type chosen by its button.
// Leaving puts the box view back, and the filter state as it was before.
class FourWayFilterView {
public:
    FourWayFilterView() : saved_(filter()) {
        toggleFilterView();
        mainWindow().filterTypeButtons[static_cast<int>(FilterType::FourWay) - 1].userClick();
    }
    ~FourWayFilterView() {
        if (mainView() == MainView::FilterView) toggleFilterView();
        filter() = saved_;
    }
    FourWayFilterView(const FourWayFilterView&) = delete;
    FourWayFilterView& operator=(const FourWayFilterView&) = delete;

private:
    FilterDesign saved_;
};

// crossoverPanelLines for the four-way filter of the view's defaults, with the L-pad and the
// conjugate link on: the four panels' capacitors, inductors and their lines.
void BM_FourWayCrossoverValues(benchmark::State& state) {
    CrossoverInputs in;
    {
        const FourWayFilterView view;
        in = readCrossoverInputs();
    }
    if (in.filterType != static_cast<int>(FilterType::FourWay)) state.SkipWithError("no four-way filter");
    in.lpadOn = true;
    in.conjugateOn = true;
    for (auto _ : state) benchmark::DoNotOptimize(crossoverPanelLines(in));
}
BENCHMARK(BM_FourWayCrossoverValues);

// drawCrossoverGraph in the filter view on the four-way filter: the grid and the curves of
// every section.
void BM_FourWayCrossoverGraph(benchmark::State& state) {
    const FourWayFilterView view;
    if (mainView() != MainView::FilterView || filter().filterType != static_cast<int>(FilterType::FourWay))
        state.SkipWithError("not the four-way filter view");
    for (auto _ : state) drawCrossoverGraph();
}
BENCHMARK(BM_FourWayCrossoverGraph);

}  // namespace
}  // namespace q2k::bench
