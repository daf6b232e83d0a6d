// The printouts: the calculation page drawn on the printer's recording pages.
#include <benchmark/benchmark.h>

#include "platform/printer.h"
#include "printing/printing.h"

namespace q2k::bench {
namespace {

// printCalculationPage and the end of the document, drawn into the recorder (no device); the
// pages of the iteration before are dropped outside the timing.
void BM_PrintCalculationPage(benchmark::State& state) {
    ui::Printer& printer = ui::Printer::instance();
    for (auto _ : state) {
        state.PauseTiming();
        printer.useRecorder(true);
        state.ResumeTiming();
        printCalculationPage();
        printer.endDoc();
    }
    printer.useRecorder(false);
}
BENCHMARK(BM_PrintCalculationPage);

}  // namespace
}  // namespace q2k::bench
